#ifndef SHELL_STDTHREAD_H
#define SHELL_STDTHREAD_H

#include <QMutex>
#include <QThread>

// The work an owner runs on a Stdthread. No virtual destructor on purpose:
// owners inherit it beside their own bases and never delete through it.
class threadRunClass
{
public:
    // Runs on the thread, once per start.
    virtual void threadCallbackFunc() = 0;
    // Runs on the destroying thread after the thread has finished for good.
    virtual void threadStop() = 0;

protected:
    ~threadRunClass() = default;
};

// A parentless thread that runs one threadRunClass task per start.
class Stdthread : public QThread
{
    Q_OBJECT
public:
    Stdthread();
    ~Stdthread() override;

    void setRunClass(threadRunClass* task) { m_task = task; }

    // Read by the task to end early; only looked at when a run begins.
    bool isStopped() const;
    // An owner that stopped its task may let it run again.
    void setStopped(bool stop);

protected:
    void run() override;

private:
    threadRunClass* m_task = nullptr;
    bool m_stop = false;
    mutable QMutex m_mutex;
};

#endif // SHELL_STDTHREAD_H
