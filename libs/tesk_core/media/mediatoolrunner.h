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
    ChildProcess m_proc;
};

#endif // TESK_CORE_MEDIATOOLRUNNER_H
