#include "requestpool.h"

#include <algorithm>

namespace picturemill {

namespace {
const int kFirstId = 2;
const int kLastId = 946656000;
}

RequestPool& RequestPool::instance()
{
    static RequestPool pool;
    return pool;
}

RequestPool::~RequestPool()
{
    stop();
}

void RequestPool::stop()
{
    stopWorkers();
}

void RequestPool::cancelAll()
{
    stopWorkers();
    std::lock_guard<std::mutex> lock(mutex_);
    if (workers_.empty())
        stopping_ = false;
}

void RequestPool::stopWorkers()
{
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        queue_.clear();
        workers.swap(workers_);
    }
    wake_.notify_all();
    for (std::thread& t : workers) {
        // A callback ending the program runs on a worker, which cannot wait for itself.
        if (t.get_id() == std::this_thread::get_id())
            t.detach();
        else if (t.joinable())
            t.join();
    }
}

int RequestPool::nextId()
{
    int current = lastId_.load();
    int next;
    do {
        next = current >= kLastId ? kFirstId : current + 1;
    } while (!lastId_.compare_exchange_weak(current, next));
    return next;
}

void RequestPool::startWorkers()
{
    // Called with mutex_ held. Each picture job is single-threaded and memory
    // hungry on big photos, so a few workers are enough.
    if (!workers_.empty())
        return;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned count = std::clamp(cores / 2, 1u, 4u);
    for (unsigned i = 0; i < count; ++i)
        workers_.emplace_back(&RequestPool::work, this);
}

int RequestPool::submit(Job job)
{
    const int id = nextId();
    auto returned = std::make_shared<std::atomic<bool>>(false);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (stopping_)
            return id;
        startWorkers();
        queue_.push_back(Entry{id, std::move(job), returned});
    }
    wake_.notify_one();
    returned->store(true);
    return id;
}

void RequestPool::work()
{
    for (;;) {
        Entry entry;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            entry = std::move(queue_.front());
            queue_.pop_front();
        }
        // The caller must hold the id before any answer can reach it.
        while (!entry.returned->load())
            std::this_thread::yield();
        entry.job(entry.id, stopping_);
    }
}

} // namespace picturemill
