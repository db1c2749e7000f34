/*
 * Tests how a worker thread runs a task object that it does not own: one callback per start, no
 * extra run for a start during a run, and one stop call when the thread object is destroyed. The
 * task counts in atomics because its callback writes on the worker thread while the test reads on
 * its own. Its two semaphores tell a test that a run has begun and hold the run there.
 */
#include "shell/widgets/stdthread.h"

#include <QSemaphore>
#include <QtTest>

#include <atomic>
#include <thread>

namespace {
// Counts runs; each run may block until released.
class CountingTask : public threadRunClass
{
public:
    void threadCallbackFunc() override
    {
        ++runs;
        // Given before the blocking acquire, so a test that takes this permit knows the run is in
        // progress.
        started.release();
        if (block)
            release.acquire();
    }
    void threadStop() override { ++stops; }

    std::atomic<int> runs{0};
    std::atomic<int> stops{0};
    bool block = false;
    QSemaphore started;
    QSemaphore release;
};
} // namespace

class TestStdthread : public QObject
{
    Q_OBJECT
private slots:
    void startWithoutTaskEndsAtOnce();
    void runsOncePerStart();
    void startWhileRunningDoesNothing();
    void destructionWaitsAndCallsThreadStop();
    void neverStartedStillCallsThreadStop();
};

void TestStdthread::startWithoutTaskEndsAtOnce()
{
    Stdthread thread;
    thread.start();
    QVERIFY(thread.wait(60000));
    // A run that simply ends does not count as stopped.
    QVERIFY(!thread.isStopped());
}

void TestStdthread::runsOncePerStart()
{
    CountingTask task;
    {
        Stdthread thread;
        thread.setRunClass(&task);
        for (int i = 0; i < 3; ++i) {
            thread.start();
            QVERIFY(thread.wait(60000));
        }
        QCOMPARE(task.runs.load(), 3);
        QCOMPARE(task.stops.load(), 0);
    }
    QCOMPARE(task.stops.load(), 1);
}

void TestStdthread::startWhileRunningDoesNothing()
{
    CountingTask task;
    task.block = true;
    Stdthread thread;
    thread.setRunClass(&task);
    thread.start();
    QVERIFY(task.started.tryAcquire(1, 5000));
    thread.start(); // already running
    // One permit is enough for one run; a second run would block on the semaphore and make the
    // wait below fail.
    task.release.release();
    QVERIFY(thread.wait(60000));
    QCOMPARE(task.runs.load(), 1);
}

void TestStdthread::destructionWaitsAndCallsThreadStop()
{
    CountingTask task;
    task.block = true;
    auto* thread = new Stdthread;
    thread->setRunClass(&task);
    thread->start();
    QVERIFY(task.started.tryAcquire(1, 5000));
    // Let the run finish shortly after destruction has begun.
    std::thread releaser([&task] {
        // The counts checked below hold even if the release comes before the delete.
        QThread::msleep(50);
        task.release.release();
    });
    delete thread; // waits for the running work, then calls threadStop
    releaser.join();
    QCOMPARE(task.runs.load(), 1);
    QCOMPARE(task.stops.load(), 1);
}

void TestStdthread::neverStartedStillCallsThreadStop()
{
    CountingTask task;
    {
        Stdthread thread;
        thread.setRunClass(&task);
    }
    QCOMPARE(task.runs.load(), 0);
    QCOMPARE(task.stops.load(), 1);
}

QTEST_GUILESS_MAIN(TestStdthread)
#include "tst_stdthread.moc"
