// A worker object on a real QThread of its own, stopped and deleted the way
// the pages do it: the thread's finished signal deletes the worker.
#pragma once

#include <QObject>
#include <QPointer>
#include <QThread>

template <typename Worker>
class WorkerThread
{
public:
    WorkerThread()
    {
        worker = new Worker();
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start(QThread::InheritPriority);
    }
    ~WorkerThread() { stop(); }

    void stop()
    {
        if (!thread.isRunning())
            return;
        thread.quit();
        thread.wait();
    }

    QThread thread;
    QPointer<Worker> worker;
};
