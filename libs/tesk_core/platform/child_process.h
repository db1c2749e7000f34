#ifndef TESK_CORE_PLATFORM_CHILD_PROCESS_H
#define TESK_CORE_PLATFORM_CHILD_PROCESS_H

#include "tesk_core_global.h"
#include "platform/process_priority.h"

#include <QList>
#include <QProcess>

#include <atomic>

// The one way the program starts a child that works for it (ffmpeg,
// ffprobe, system tools). The child inherits no descriptor beyond standard
// input, output and error, and is killed when the thread that started it
// ends, which for the GUI thread means when the program ends however it
// ends. A thread that starts a child therefore lives until the child is
// gone (waitForFinished, or an event loop that handles its end).
// Every running child is listed, so quitting ends them all in order
// (end_child_processes).
class TESK_CORE_EXPORT ChildProcess : public QProcess
{
    Q_OBJECT
public:
    explicit ChildProcess(QObject* parent = nullptr);
    ~ChildProcess() override;

    // Set in the child before the program runs, so all its threads have it.
    void setChildPriority(ProcessPriority priority);

protected:
    void setupChildProcess() override;

private:
    void onStateChanged(QProcess::ProcessState state);

    bool m_priorityWanted = false;
    ProcessPriority m_priority = ProcessPriority::Normal;
    qint64 m_parentPid = 0;
    std::atomic<qint64> m_runningPid{0};

    friend struct ChildRegistry;
};

namespace platform {

// Asks every running child to end (SIGTERM), waits at most msecs in all,
// then kills whatever still runs. Children of the calling thread are reaped
// here; those of other threads by their owners once they see the end.
TESK_CORE_EXPORT void end_child_processes(int msecs);

// The process ids of the children running now.
TESK_CORE_EXPORT QList<qint64> running_child_processes();

// Keeps a block of shared memory out of every child started from now on. A
// child holds what it inherited until its exec; one caught there when this
// process is killed keeps the block attached, so it looks in use.
TESK_CORE_EXPORT void keep_from_children(void *address, size_t size);

} // namespace platform

#endif // TESK_CORE_PLATFORM_CHILD_PROCESS_H
