#ifndef TESTS_E2E_WALKWATCHDOG_H
#define TESTS_E2E_WALKWATCHDOG_H

#include <QObject>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <pthread.h>
#include <thread>

// Notices a window that stops answering: a timer on the GUI thread beats, a
// thread of its own watches the beat. When the event loop has been silent
// for the limit, it says so on standard error (a watching parent takes the
// threads' stacks then), waits a little, and aborts the GUI thread so the
// program's crash report holds that thread's stack.
class WalkWatchdog : public QObject
{
public:
    explicit WalkWatchdog(int limitMs, QObject* parent = nullptr);
    ~WalkWatchdog() override;

    void start();
    // Ends the watch: the beat needs the event loop, and what runs after the
    // loop (the program's shutdown) is bounded by the watching parent.
    void stop();
    // What the walk last did, said with the hang (kept by the GUI thread).
    void setLastAction(const QString& action);
    // True once a silence has been reported, even when the loop came back.
    bool hung() const { return m_hung; }

    static constexpr const char* kHangMarker = "walk: HANG:";

private:
    void watch();

    const int m_limitMs;
    QTimer m_beat;
    std::atomic<qint64> m_lastBeat{0};
    std::atomic<bool> m_hung{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    QByteArray m_lastAction;
    pthread_t m_guiThread;
    std::thread m_thread;
};

#endif // TESTS_E2E_WALKWATCHDOG_H
