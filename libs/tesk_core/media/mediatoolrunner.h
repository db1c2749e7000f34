#ifndef TESK_CORE_MEDIATOOLRUNNER_H
#define TESK_CORE_MEDIATOOLRUNNER_H

#include <QByteArray>
#include <QObject>
#include "platform/child_process.h"

#include <QProcess>
#include <QStringList>

// One run of an outside media tool (ffmpeg, ffprobe) at a time, for
// MediaCheck and MediaProbe. Internal to the library.
class MediaToolRunner : public QObject
{
    Q_OBJECT
public:
    explicit MediaToolRunner(QObject* parent = nullptr);
    ~MediaToolRunner() override;

    // Starts the named tool (see media_tool_path) and waits until it runs;
    // false while an earlier run is going or when it cannot start.
    bool start(const QString& tool, const QStringList& arguments, QProcess::ProcessChannel readChannel);
    // Starts the named tool and returns at once, so a GUI thread does not
    // wait for the tool's program to load; a tool that cannot start reports
    // finished(-1) after the caller has returned. False only while an
    // earlier run is going.
    bool begin(const QString& tool, const QStringList& arguments, QProcess::ProcessChannel readChannel);
    bool wait(int msecs);
    void stop();

    void raisePriority();
    // Everything the tool wrote on the channel given to start().
    QByteArray readOutput();

signals:
    void started();
    // The tool's exit code, -1 when it crashed.
    void finished(int exitCode);

private:
    bool launch(const QString& tool, const QStringList& arguments, QProcess::ProcessChannel readChannel);

    ChildProcess m_proc;
    bool m_reportStartFailure = false;
};

#endif // TESK_CORE_MEDIATOOLRUNNER_H
