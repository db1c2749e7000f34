/*
 * A repeating timer stores the time of its last beat, and a second thread compares that time with
 * the limit. The beat is atomic, while the mutex guards the stop flag and the last action.
 * Construct it on the GUI thread, whose id is kept as the target of the abort signal.
 */
#include "walkwatchdog.h"

#include <QDateTime>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

qint64 nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// Time for a watching parent to take the stacks before the abort.
constexpr int kStackGraceMs = 30000;

} // namespace

WalkWatchdog::WalkWatchdog(int limitMs, QObject* parent)
    : QObject(parent)
    , m_limitMs(limitMs)
    , m_guiThread(pthread_self())
{
    m_beat.setInterval(100);
    connect(&m_beat, &QTimer::timeout, this, [this] { m_lastBeat = nowMs(); });
}

WalkWatchdog::~WalkWatchdog()
{
    stop();
}

void WalkWatchdog::start()
{
    // Set before the thread starts: a beat of 0 would read as silence since 1970.
    m_lastBeat = nowMs();
    m_beat.start();
    m_thread = std::thread([this] { watch(); });
}

void WalkWatchdog::stop()
{
    m_beat.stop();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // The destructor calls stop() again, when the thread is already joined or was never started.
    if (m_thread.joinable())
        m_thread.join();
}

void WalkWatchdog::setLastAction(const QString& action)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastAction = action.toUtf8();
}

void WalkWatchdog::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        m_wake.wait_for(lock, std::chrono::milliseconds(500));
        const qint64 silent = nowMs() - m_lastBeat;
        if (m_stopping || silent < m_limitMs)
            continue;
        m_hung = true;
        // Made without the heap and written past stdio: the stuck thread
        // may hold the lock of either.
        char said[1024];
        const int length = std::snprintf(said, sizeof said, "%s the event loop has been silent for %lld s; last action: %s\n",
                                         kHangMarker, static_cast<long long>(silent / 1000), m_lastAction.constData());
        // Unlocked while writing, so a slow pipe cannot block setLastAction() or stop().
        lock.unlock();
        // snprintf returns the untruncated length, hence the bound.
        const ssize_t written = ::write(STDERR_FILENO, said, size_t(qBound(0, length, int(sizeof said) - 1)));
        Q_UNUSED(written)
        lock.lock();
        if (m_wake.wait_for(lock, std::chrono::milliseconds(kStackGraceMs), [this] { return m_stopping; }))
            return;
        // A loop that beat again during the grace time is spared, and watching goes on.
        if (nowMs() - m_lastBeat >= m_limitMs) {
            pthread_kill(m_guiThread, SIGABRT);
            return;
        }
    }
}
