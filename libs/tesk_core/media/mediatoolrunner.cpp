/*
 * Drives one child process at a time and reports its end as a single number. start() and begin()
 * share launch() but differ in how they report a tool that cannot start: the first by its return
 * value, the second by a queued finished(-1). m_reportStartFailure carries that choice to the
 * error handler.
 */
#include "media/mediatoolrunner.h"

#include "media/media_tools.h"
#include "platform/process_priority.h"

MediaToolRunner::MediaToolRunner(QObject* parent)
    : QObject(parent)
{
    connect(&m_proc, &QProcess::started, this, &MediaToolRunner::started);
    connect(&m_proc, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this](int exitCode, QProcess::ExitStatus status) {
                // A crashed tool reports 0 as its code; it must not pass for a good run.
                emit finished(status == QProcess::CrashExit ? -1 : exitCode);
            });
    connect(&m_proc, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are passed over here: a crash also raises QProcess::finished, and reporting
        // both would answer twice.
        if (error != QProcess::FailedToStart || !m_reportStartFailure)
            return;
        m_reportStartFailure = false;
        // Never inside begin(): its caller may not be ready for the answer.
        QMetaObject::invokeMethod(this, [this] { emit finished(-1); }, Qt::QueuedConnection);
    });
}

MediaToolRunner::~MediaToolRunner()
{
    stop();
}

bool MediaToolRunner::launch(const QString& tool, const QStringList& arguments,
                             QProcess::ProcessChannel readChannel)
{
    if (m_proc.state() != QProcess::NotRunning)
        return false;
    m_proc.setProcessChannelMode(QProcess::SeparateChannels);
    m_proc.setReadChannel(readChannel);
    m_proc.start(media_tool_path(tool), arguments, QIODevice::ReadWrite);
    return true;
}

bool MediaToolRunner::start(const QString& tool, const QStringList& arguments,
                            QProcess::ProcessChannel readChannel)
{
    m_reportStartFailure = false;
    return launch(tool, arguments, readChannel) && m_proc.waitForStarted(3000);
}

bool MediaToolRunner::begin(const QString& tool, const QStringList& arguments,
                            QProcess::ProcessChannel readChannel)
{
    if (m_proc.state() != QProcess::NotRunning)
        return false;
    // Set before launch(), as the error can arrive while the process is being started.
    m_reportStartFailure = true;
    return launch(tool, arguments, readChannel);
}

// When this returns true, finished() has already been emitted. A tool that is still starting gives
// false at once.
bool MediaToolRunner::wait(int msecs)
{
    if (m_proc.state() != QProcess::Running)
        return false;
    return m_proc.waitForFinished(msecs);
}

// QProcess counts the kill as a crash, so finished(-1) is emitted before this returns.
void MediaToolRunner::stop()
{
    if (m_proc.state() == QProcess::NotRunning)
        return;
    m_proc.kill();
    m_proc.waitForFinished(-1);
}

// Needs a started process, since the process id is 0 before that.
void MediaToolRunner::raisePriority()
{
    set_process_priority(m_proc.processId(), ProcessPriority::High);
}

// Takes the bytes out of the buffer, so a second call does not return them again.
QByteArray MediaToolRunner::readOutput()
{
    return m_proc.readAll();
}
