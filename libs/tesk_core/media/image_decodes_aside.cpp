/*
 * Runs image_decodes() on a worker thread while a local event loop keeps the caller's thread
 * responsive; the final wait() makes sure the worker has ended before its result is read and its
 * QThread deleted.
 */
#include "media/image_decodes_aside.h"

#include "media/image_utils.h"

#include <QEventLoop>
#include <QThread>

#include <memory>

bool image_decodes_aside(const QString& path)
{
    bool decodes = false;
    const std::unique_ptr<QThread> worker(QThread::create([&decodes, path] { decodes = image_decodes(path); }));
    QEventLoop wait;
    // Queued: an answer that comes before exec() still ends the wait.
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit, Qt::QueuedConnection);
    worker->start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    return decodes;
}
