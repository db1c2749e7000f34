#include "platform/child_process.h"

#include "child_guard.h"

#include <QDeadlineTimer>
#include <QGlobalStatic>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

#include <csignal>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

struct ChildRegistry
{
    static ChildRegistry* instance();

    QMutex mutex;
    QList<ChildProcess*> children;

    QList<qint64> runningPids()
    {
        QMutexLocker lock(&mutex);
        QList<qint64> pids;
        for (ChildProcess* child : children) {
            const qint64 pid = child->m_runningPid.load();
            if (pid > 0)
                pids.append(pid);
        }
        return pids;
    }

    QList<QPointer<ChildProcess>> ofThread(QThread* thread)
    {
        QMutexLocker lock(&mutex);
        QList<QPointer<ChildProcess>> own;
        for (ChildProcess* child : children) {
            if (child->thread() == thread && child->m_runningPid.load() > 0)
                own.append(child);
        }
        return own;
    }
};

namespace {

// Children may still be destroyed by other static objects after this one.
Q_GLOBAL_STATIC(ChildRegistry, g_registry)

} // namespace

ChildRegistry* ChildRegistry::instance()
{
    return g_registry.isDestroyed() ? nullptr : g_registry();
}

namespace {

QList<qint64> running_pids()
{
    ChildRegistry* registry = ChildRegistry::instance();
    return registry ? registry->runningPids() : QList<qint64>();
}

void signal_all(const QList<qint64>& pids, int sig)
{
    for (qint64 pid : pids)
        ::kill(pid_t(pid), sig);
}

// Reaps the calling thread's children as they end, until the deadline.
void wait_for_own(const QDeadlineTimer& deadline)
{
    ChildRegistry* registry = ChildRegistry::instance();
    if (!registry)
        return;
    for (const QPointer<ChildProcess>& child : registry->ofThread(QThread::currentThread())) {
        if (child && child->state() != QProcess::NotRunning)
            child->waitForFinished(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

// The others' children end in their own threads; wait until none is listed.
void wait_for_all(const QDeadlineTimer& deadline)
{
    while (!running_pids().isEmpty() && !deadline.hasExpired())
        QThread::msleep(10);
}

} // namespace

ChildProcess::ChildProcess(QObject* parent)
    : QProcess(parent)
    , m_parentPid(::getpid())
{
    connect(this, &QProcess::stateChanged, this, &ChildProcess::onStateChanged);
    if (ChildRegistry* registry = ChildRegistry::instance()) {
        QMutexLocker lock(&registry->mutex);
        registry->children.append(this);
    }
}

ChildProcess::~ChildProcess()
{
    // QProcess's own destructor kills and reaps a child that still runs;
    // by then this part of the object is gone and must hear nothing.
    disconnect(this, &QProcess::stateChanged, this, &ChildProcess::onStateChanged);
    if (ChildRegistry* registry = ChildRegistry::instance()) {
        QMutexLocker lock(&registry->mutex);
        registry->children.removeOne(this);
    }
}

void ChildProcess::setChildPriority(ProcessPriority priority)
{
    m_priorityWanted = true;
    m_priority = priority;
}

void ChildProcess::setupChildProcess()
{
    // Between fork and exec: only async-signal-safe calls.
    if (!child_guard_arm(pid_t(m_parentPid)))
        ::_exit(127);
    if (m_priorityWanted)
        set_own_process_priority(m_priority);
}

void ChildProcess::onStateChanged(QProcess::ProcessState state)
{
    m_runningPid = state == QProcess::Running ? processId() : 0;
}

namespace platform {

void end_child_processes(int msecs)
{
    QDeadlineTimer deadline(msecs);
    signal_all(running_pids(), SIGTERM);
    wait_for_own(deadline);
    wait_for_all(deadline);
    // Whatever ignored the request must not outlive the program.
    signal_all(running_pids(), SIGKILL);
    wait_for_own(QDeadlineTimer(1000));
}

QList<qint64> running_child_processes()
{
    return running_pids();
}

void keep_from_children(void *address, size_t size)
{
    if (!address || size == 0)
        return;
    const auto page = uintptr_t(::sysconf(_SC_PAGESIZE));
    const uintptr_t start = uintptr_t(address) & ~(page - 1);
    const uintptr_t end = (uintptr_t(address) + size + page - 1) & ~(page - 1);
    ::madvise(reinterpret_cast<void *>(start), end - start, MADV_DONTFORK);
}

} // namespace platform
