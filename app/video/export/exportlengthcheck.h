#ifndef VIDEO_EXPORT_EXPORTLENGTHCHECK_H
#define VIDEO_EXPORT_EXPORTLENGTHCHECK_H

#include "media/mediaprobe.h"

#include <QObject>
#include <QString>

#include <functional>

// After an export ffmpeg called a success: a source whose data ends before
// its header says (a download cut short) gives an output shorter than the
// source's probed duration, and ffmpeg still exits with 0. The output is
// probed without blocking and compared.
class ExportLengthCheck : public QObject
{
    Q_OBJECT
public:
    explicit ExportLengthCheck(QObject* parent = nullptr);

    // finished() follows once, also when nothing can be compared.
    void start(const QString& output, qint64 sourceMillis);

    // Checks output and hands done the after-export message: successText, or
    // what a short output says instead. The check belongs to owner.
    static void report(QObject* owner, const QString& output, qint64 sourceMillis, const QString& successText,
                       std::function<void(const QString&)> done);

    // More than 5 % short of a known source duration.
    static bool isShort(qint64 outputMillis, qint64 sourceMillis);
    // What the after-export dialog says of a short output.
    static QString shortMessage(qint64 outputMillis, qint64 sourceMillis);

signals:
    void finished(qint64 outputMillis, qint64 sourceMillis, bool shorter);

private:
    void onProbed();

    MediaProbe probe;
    qint64 source = 0;
};

#endif // VIDEO_EXPORT_EXPORTLENGTHCHECK_H
