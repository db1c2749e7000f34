/*
 * Runs the task on the thread unless the mutex-guarded stop flag is already set; the destructor
 * sets it, waits for run to end, then calls threadStop.
 */
#include "shell/widgets/stdthread.h"

#include <QMutexLocker>

Stdthread::Stdthread()
    : QThread(nullptr)
{
}

Stdthread::~Stdthread()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stop = true;
    }
    wait();
    if (m_task)
        m_task->threadStop();
}

bool Stdthread::isStopped() const
{
    QMutexLocker locker(&m_mutex);
    return m_stop;
}

void Stdthread::setStopped(bool stop)
{
    QMutexLocker locker(&m_mutex);
    m_stop = stop;
}

void Stdthread::run()
{
    if (isStopped() || !m_task)
        return;
    m_task->threadCallbackFunc();
}
