#ifndef TESK_CORE_MEDIACHECK_H
#define TESK_CORE_MEDIACHECK_H

#include "tesk_core_global.h"

#include <QObject>
#include <QScopedPointer>

// Asks ffmpeg whether a file is readable media ("-v error -i <file>").
class TESK_CORE_EXPORT MediaCheck : public QObject
{
    Q_OBJECT
public:
    explicit MediaCheck(QObject* parent = nullptr);
    ~MediaCheck() override;

    bool start(const QString& file);
    // As start, without waiting for the tool to run: a tool that cannot
    // start ends as a failed run, with process_finished after the caller
    // has returned.
    bool begin(const QString& file);
    bool run(const QString& file, int msecs);
    bool wait(int msecs);
    void stop();

    bool isValidMedia();
    bool error();

    static bool available();

signals:
    void process_finished();

private slots:
    void m_proc_started();
    void m_proc_finished(int exitCode);

private:
    struct Private;
    QScopedPointer<Private> d;
};

#endif // TESK_CORE_MEDIACHECK_H
