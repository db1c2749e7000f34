/*
 * Carries reports from the threads that make them to the functions the host registered. Each
 * report function wraps its arguments in a closure and posts it under the task's id; a single
 * detached thread, started by the first accepted post, takes the closures out one by one and runs
 * them. Silencing works on both ends: it removes what is queued and makes later posts of the same
 * ids return at once. One mutex guards the queue's state, while the table of callbacks is read
 * through atomics.
 */
#include "callbacks.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace callbacks {
namespace {

struct Report {
    int id;
    std::function<void()> deliver;
};

// One thread delivers every report, in the order they were queued.
class ReportQueue
{
public:
    void post(int id, std::function<void()> deliver)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A worker may still report after its task was silenced, so the check is made here
            // too, under the same lock that silence() takes.
            if (m_silenced.count(id) || id <= m_silencedUpTo)
                return;
            m_reports.push_back(Report{id, std::move(deliver)});
            if (!m_started) {
                m_started = true;
                // The new thread first takes m_mutex, so it starts its loop only after this block
                // has released it.
                std::thread([this] { run(); }).detach();
            }
        }
        m_wake.notify_one();
    }

    // Ids stay in the set for good, so a silenced id cannot be used again for a new task. Unlike
    // silenceAll, this does not wait for a report that is being delivered.
    void silence(int id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_silenced.insert(id);
        for (auto it = m_reports.begin(); it != m_reports.end();)
            it = it->id == id ? m_reports.erase(it) : it + 1;
    }

    // Also waits for a report being delivered, so that the host may let go
    // of what its callbacks use once this returns.
    void silenceAll(int highestId)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The limit only rises: after a call with 7, a later call with 5 still leaves ids up to 7
        // silenced, while id 8 gets through.
        m_silencedUpTo = std::max(m_silencedUpTo, highestId);
        m_reports.clear();
        // A callback that ends everything must not wait for itself.
        if (std::this_thread::get_id() != m_reporter)
            m_delivered.wait(lock, [this] { return !m_delivering; });
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Set under the lock, before the first delivery, so silenceAll can compare it from inside
        // a callback.
        m_reporter = std::this_thread::get_id();
        for (;;) {
            m_wake.wait(lock, [this] { return !m_reports.empty(); });
            Report report = std::move(m_reports.front());
            m_reports.pop_front();
            if (m_silenced.count(report.id) || report.id <= m_silencedUpTo)
                continue;
            // Marks the time the lock is open for the callback; silenceAll waits for it to end.
            // The callback must run unlocked, because it may call back into the library and so
            // post or silence, which would deadlock on m_mutex.
            m_delivering = true;
            lock.unlock();
            report.deliver();
            lock.lock();
            m_delivering = false;
            // Sent after each delivery, since a thread in silenceAll may be waiting for just this
            // one.
            m_delivered.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_delivered;
    std::thread::id m_reporter;
    bool m_delivering = false;
    std::deque<Report> m_reports;
    std::unordered_set<int> m_silenced;
    // Ids up to and including this one are silenced; 0 lets through the ids from 1 on.
    int m_silencedUpTo = 0;
    bool m_started = false;
};

// Lives until the process ends: the report thread may still run at exit.
ReportQueue& queue()
{
    static ReportQueue* reports = new ReportQueue;
    return *reports;
}

} // namespace

Table& table()
{
    // Not destroyed at exit either, because the report thread reads it on each delivery.
    static Table* callbacks = new Table;
    return *callbacks;
}

void downloading(int id, int threadIdx, int64_t total, int64_t block, int64_t downloaded, int speed)
{
    // The closure copies the arguments. The callback is looked up at delivery, not at posting, and
    // loaded once into a local, so a change of registration between the test and the call cannot
    // make it null. With none registered the report is dropped.
    queue().post(id, [=] {
        if (auto callback = table().downloading.load())
            callback(id, threadIdx, total, block, downloaded, speed);
    });
}

void begin(int id, int code, int64_t total)
{
    queue().post(id, [=] {
        if (auto callback = table().begin.load())
            callback(id, code, total);
    });
}

void done(int id, int code)
{
    queue().post(id, [=] {
        if (auto callback = table().done.load())
            callback(id, code);
    });
}

void operateState(int id, int code)
{
    queue().post(id, [=] {
        if (auto callback = table().operateState.load())
            callback(id, code);
    });
}

void parseUtubedl(int id, int httpCode, const std::string& json)
{
    // The closure owns a copy of the string, so the caller's may go away at once, and the pointer
    // given to the host is valid until the callback returns.
    queue().post(id, [=] {
        if (auto callback = table().parseUtubedl.load())
            callback(id, httpCode, json.c_str());
    });
}

void remoteAnswer(int id, int httpError, const std::string& text)
{
    queue().post(id, [=] {
        if (auto callback = table().remoteAnswer.load())
            callback(id, httpError, text.c_str());
    });
}

void searchResult(int id, int httpCode, const std::string& json)
{
    queue().post(id, [=] {
        if (auto callback = table().searchResult.load())
            callback(id, httpCode, json.c_str());
    });
}

void associate(int id, const std::string& json)
{
    queue().post(id, [=] {
        if (auto callback = table().associate.load())
            callback(id, json.c_str());
    });
}

void associateHistory(int id, const std::string& json)
{
    queue().post(id, [=] {
        if (auto callback = table().associateHistory.load())
            callback(id, json.c_str());
    });
}

void performRemote(int id, int httpError, const std::string& text)
{
    queue().post(id, [=] {
        if (auto callback = table().performRemote.load())
            callback(id, httpError, text.c_str());
    });
}

void convertProgress(int id, int filetype, int progress)
{
    queue().post(id, [=] {
        if (auto callback = table().convertProgress.load())
            callback(id, filetype, progress);
    });
}

void subtitleToLyrics(int id, const std::string& path)
{
    queue().post(id, [=] {
        if (auto callback = table().subtitleToLyrics.load())
            callback(id, path.c_str());
    });
}

void videoToMp3(int id, const std::string& path)
{
    queue().post(id, [=] {
        if (auto callback = table().videoToMp3.load())
            callback(id, path.c_str());
    });
}

void silence(int id)
{
    queue().silence(id);
}

void silenceAll(int highestId)
{
    queue().silenceAll(highestId);
}

} // namespace callbacks
