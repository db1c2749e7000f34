// The library's own worker threads. A request is queued and its id returned
// at once; the job runs later on a worker and never answers before the
// request function has returned.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace picturemill {

class RequestPool
{
public:
    // The job gets its id and a flag that turns true when the library shuts down.
    using Job = std::function<void(int id, const std::atomic<bool>& stopping)>;

    static RequestPool& instance();

    // Queues job and returns its id: positive, from 2 to 946656000, then round again.
    int submit(Job job);

    // Drops queued jobs, flags running ones to stop and waits for them; later
    // requests are not run. Safe to call more than once.
    void stop();

    // The same, but later requests run again: the host is shutting the
    // library's work down before it ends, and must not end while a job still
    // uses what the host tears down.
    void cancelAll();

    ~RequestPool();

private:
    struct Entry
    {
        int id;
        Job job;
        std::shared_ptr<std::atomic<bool>> returned;
    };

    RequestPool() = default;
    void startWorkers();
    void stopWorkers();
    void work();
    int nextId();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Entry> queue_;
    std::vector<std::thread> workers_;
    std::atomic<bool> stopping_{false};
    std::atomic<int> lastId_{1};
};

} // namespace picturemill
