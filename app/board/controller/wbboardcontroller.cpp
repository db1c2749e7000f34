#include "board/controller/wbboardcontroller.h"

#include "shell/backendlink/system_facts.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

WbBoardController::WbBoardController(QObject* page, const QString& objectName, bool isSource)
    : WbDocumentContainer(page)
    , m_page(page)
    , m_isSource(isSource)
    , m_worker(new Stdthread())
    , m_memoryProbe(&WbBoardController::processMemoryGB)
    , m_availableMemory(&get_available_memory_mb)
{
    setObjectName(objectName);
    m_worker->setRunClass(this);
}

WbBoardController::~WbBoardController()
{
    disconnect();
    m_stopping.storeRelease(1);
    {
        // Wake a running pause so the worker sees the stop at once.
        QMutexLocker locker(&m_waitMutex);
        m_waitCondition.wakeAll();
    }
    delete m_worker;
    m_worker = nullptr;
}

double WbBoardController::relativeScale() const
{
    return 1.0;
}

bool WbBoardController::isStopping() const
{
    return m_stopping.loadAcquire() != 0 || (m_worker && m_worker->isStopped());
}

void WbBoardController::queueTask(int code)
{
    QMutexLocker locker(&m_queueMutex);
    m_taskQueue.append(code);
}

void WbBoardController::queueTaskAndStart(int code)
{
    queueTask(code);
    startWorker();
}

int WbBoardController::pendingTaskCount() const
{
    QMutexLocker locker(&m_queueMutex);
    return m_taskQueue.size();
}

void WbBoardController::startWorker()
{
    {
        QMutexLocker locker(&m_queueMutex);
        if (m_running || isStopping())
            return;
        m_running = true;
    }
    // A run that decided to end may still be leaving its thread.
    m_worker->wait();
    m_worker->start(QThread::InheritPriority);
}

void WbBoardController::threadCallbackFunc()
{
    for (;;) {
        int code = 0;
        {
            QMutexLocker locker(&m_queueMutex);
            if (m_taskQueue.isEmpty() || isStopping()) {
                m_running = false;
                return;
            }
            code = m_taskQueue.takeFirst();
        }
        m_takenTasks.fetchAndAddOrdered(1);
        if (runTask(code)) {
            QMutexLocker locker(&m_queueMutex);
            m_running = false;
            return;
        }
    }
}

// Runs one task; true ends the run.
bool WbBoardController::runTask(int code)
{
    switch (code) {
    case MergeBrushTask:
        emit sMergeChanged();
        return false;
    case ChangeColorTask:
        emit sThreadChangeColor();
        return false;
    case MattingOverlayTask:
        emit sThreadDepartMatImg();
        return false;
    default:
        // Codes above 12 are taken and ignored; the image tasks arrive with
        // the board's image operations.
        return false;
    }
}

void WbBoardController::pause(int milliseconds)
{
    if (milliseconds <= 0)
        return;
    // The stop is checked under the same lock the destructor wakes with, so
    // no wake-up is missed.
    QMutexLocker locker(&m_waitMutex);
    if (isStopping())
        return;
    m_waitCondition.wait(&m_waitMutex, ulong(milliseconds));
}

bool WbBoardController::waitForMemory()
{
    double used = m_memoryProbe();
    const qint64 available = m_availableMemory() / 1024;
    const double limit = (available > 0 && available < 2) ? double(available) : 2.0;
    if (used <= limit)
        return true;
    for (int pass = 0;; ++pass) {
        if (isStopping())
            return false;
        if (pass > 10)
            return true;
        pause(1000 * m_waitSeconds);
        used = m_memoryProbe();
        if (used < limit) {
            pause(500 * m_waitSeconds);
            used = m_memoryProbe();
        }
        if (used <= limit)
            return true;
    }
}

double WbBoardController::processMemoryGB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    const QString text = QString::fromLatin1(status.readAll());
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("VmRSS:\\s*(\\d+)\\s*kB")).match(text);
    const double kib = match.hasMatch() ? match.captured(1).toDouble() : 0;
    return kib / 1024 / 1024;
}
