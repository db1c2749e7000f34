#ifndef ARIAQUEUE_H
#define ARIAQUEUE_H

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

// Element of every queue of the request manager. A default element
// (id 0, empty data) stands for "the queue was empty".
template <typename T>
struct AriaQueueData {
    int id = 0;
    T data{};
};

// Blocking first-in-first-out queue shared by producers and one consumer.
template <typename T>
class AriaQueue {
public:
    void push(AriaQueueData<T> element)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            items.push_back(std::move(element));
        }
        ready.notify_one();
    }

    AriaQueueData<T> pop()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (items.empty())
            return AriaQueueData<T>();
        AriaQueueData<T> front = std::move(items.front());
        items.pop_front();
        return front;
    }

    // Takes the front element when there is one; never blocks.
    bool tryPop(AriaQueueData<T> &element)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (items.empty())
            return false;
        element = std::move(items.front());
        items.pop_front();
        return true;
    }

    // Blocks until an element is queued or `stopping` is set.
    void wait(const std::atomic<bool> &stopping)
    {
        std::unique_lock<std::mutex> lock(mutex);
        ready.wait(lock, [&] { return !items.empty() || stopping.load(); });
    }

    // Wakes every waiter so it can look at the stop flag again.
    void wakeAll()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ready.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<AriaQueueData<T>> items;
};

#endif // ARIAQUEUE_H
