#ifndef TESKMOBILEUTIL_LIBRARY_H
#define TESKMOBILEUTIL_LIBRARY_H

#include "downloadtask.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

// The library's state: one id counter for every request, the download tasks
// with their queue (at most maxTasks media downloads at once), and the
// background jobs (parses, conversions) that a cancel or a termination stops.
class Library
{
public:
    static Library& instance();

    int nextId();

    int addDownload(DownloadOrder order);
    void pause(int id);
    void resume(int id);
    // Stops a download or a job; nothing of it is reported afterwards.
    void cancel(int id);
    // Ends a live recording cleanly; any other download is cancelled.
    void stopLive(int id);
    void setMaxTasks(int maxTasks);

    // Runs work on a thread of its own under id; its stop flag is raised by
    // cancel(id) and terminateAll().
    void startJob(int id, std::function<void(const std::atomic<bool>& stop)> work);
    // The same for the library's own work, which answers to no id.
    void startBackgroundJob(std::function<void(const std::atomic<bool>& stop)> work);

    // Stops everything and waits (bounded) for the threads to end.
    void terminateAll();

private:
    Library() = default;

    struct Job {
        std::atomic<bool> stop{false};
    };

    void pumpLocked();
    void launchLocked(const std::shared_ptr<DownloadTask>& task);
    void finished(const std::shared_ptr<DownloadTask>& task, RunOutcome outcome);
    void threadStarted();
    void threadEnded();
    int runningLimitedLocked() const;
    static bool isLimited(const DownloadTask& task) { return task.order().flag; }

    std::atomic<int> m_lastId{0};
    std::atomic<int> m_lastBackgroundId{0};
    std::mutex m_mutex;
    std::map<int, std::shared_ptr<DownloadTask>> m_tasks;
    std::deque<int> m_waiting;
    std::map<int, std::shared_ptr<Job>> m_jobs;
    int m_maxTasks = 3;

    std::mutex m_threadsMutex;
    std::condition_variable m_threadsDone;
    int m_threads = 0;
};

#endif // TESKMOBILEUTIL_LIBRARY_H
