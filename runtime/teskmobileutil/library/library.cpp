/*
 * Schedules downloads and background jobs on detached threads. A download enters the task table
 * and the waiting list, and pumpLocked starts it when a slot is free; whatever may free a slot or
 * change the queue calls pumpLocked again. Jobs skip the queue and start at once, each with a stop
 * flag. One lock guards the tables and the scheduling state, and a second one guards the count of
 * live threads, on which terminateAll waits. Methods ending in Locked expect the caller to hold
 * the first lock.
 */
#include "library.h"

#include "callbacks.h"
#include "tmulog.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

namespace {
constexpr int kTerminationWaitMs = 10000;
}

Library& Library::instance()
{
    // Never destroyed: detached threads may still finish after exit begins.
    static Library* library = new Library;
    return *library;
}

int Library::nextId()
{
    return ++m_lastId;
}

// The task is in the table before its id is queued, since pumpLocked drops ids it cannot find
// there.
int Library::addDownload(DownloadOrder order)
{
    const int id = nextId();
    auto task = std::make_shared<DownloadTask>(id, std::move(order));
    std::lock_guard<std::mutex> lock(m_mutex);
    m_tasks[id] = task;
    m_waiting.push_back(id);
    pumpLocked();
    return id;
}

int Library::runningLimitedLocked() const
{
    int running = 0;
    for (const auto& entry : m_tasks) {
        const DownloadTask& task = *entry.second;
        // A paused task whose worker is still winding down keeps its slot, so a pause does not
        // briefly allow more workers than the limit.
        if (isLimited(task) && (task.state == DownloadTask::State::Running || task.workerActive))
            ++running;
    }
    return running;
}

void Library::pumpLocked()
{
    // With a limit of 2, one media task running and media B, media C and a picture D waiting, B
    // starts, C stays queued and D starts, as the loop goes on past blocked entries.
    int running = runningLimitedLocked();
    for (auto it = m_waiting.begin(); it != m_waiting.end();) {
        const auto found = m_tasks.find(*it);
        // Paused tasks lose their queue entry here, so a later resume can add the id again without
        // a duplicate.
        if (found == m_tasks.end() || found->second->state != DownloadTask::State::Waiting) {
            it = m_waiting.erase(it);
            continue;
        }
        const std::shared_ptr<DownloadTask>& task = found->second;
        // Small fetches (pictures, subtitles) never wait behind media.
        const bool limited = isLimited(*task);
        // A task resumed before its old worker has ended must wait, or two workers would write the
        // same file. The pump in finished picks it up.
        if (task->workerActive || (limited && running >= m_maxTasks)) {
            ++it;
            continue;
        }
        if (limited)
            ++running;
        launchLocked(task);
        it = m_waiting.erase(it);
    }
}

void Library::launchLocked(const std::shared_ptr<DownloadTask>& task)
{
    const bool resuming = task->everStarted;
    task->everStarted = true;
    task->state = DownloadTask::State::Running;
    task->workerActive = true;
    // The halt is cleared here and not in resume, so an old worker that is still ending stays
    // halted.
    task->rearm();
    // Counted before the thread exists, so terminateAll cannot see zero while one is about to
    // start. The lambda's shared pointer keeps the task alive after a cancel removes it from the
    // table.
    threadStarted();
    std::thread([this, task, resuming] {
        const RunOutcome outcome = task->run(resuming);
        finished(task, outcome);
        threadEnded();
    }).detach();
}

void Library::finished(const std::shared_ptr<DownloadTask>& task, RunOutcome outcome)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    task->workerActive = false;
    // A halted task that was paused, or resumed meanwhile, stays in the table for its next run.
    // Any other result ends it, even if a pause came just as the work completed.
    if (outcome != RunOutcome::Halted || task->state == DownloadTask::State::Running) {
        task->state = DownloadTask::State::Ended;
        m_tasks.erase(task->id());
    }
    pumpLocked();
}

void Library::pause(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tasks.find(id);
    if (found == m_tasks.end())
        return;
    DownloadTask& task = *found->second;
    if (task.state == DownloadTask::State::Waiting) {
        task.state = DownloadTask::State::Paused;
    } else if (task.state == DownloadTask::State::Running) {
        task.state = DownloadTask::State::Paused;
        task.halt();
    }
    pumpLocked();
}

void Library::resume(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tasks.find(id);
    if (found == m_tasks.end() || found->second->state != DownloadTask::State::Paused)
        return;
    found->second->state = DownloadTask::State::Waiting;
    m_waiting.push_back(id);
    pumpLocked();
}

void Library::cancel(int id)
{
    // Silenced before the work is stopped, so that its last steps are not reported to the host.
    callbacks::silence(id);
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto task = m_tasks.find(id);
    if (task != m_tasks.end()) {
        task->second->state = DownloadTask::State::Ended;
        task->second->halt();
        m_tasks.erase(task);
    }
    const auto job = m_jobs.find(id);
    if (job != m_jobs.end()) {
        // The thread holds its own reference to the job, so the flag stays valid after the entry
        // is gone.
        job->second->stop = true;
        m_jobs.erase(job);
    }
    pumpLocked();
}

void Library::stopLive(int id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_tasks.find(id);
    if (found != m_tasks.end())
        found->second->finishLive();
}

void Library::setMaxTasks(int maxTasks)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Raising the limit starts waiting tasks at once; lowering it stops nothing that already runs.
    m_maxTasks = std::max(1, maxTasks);
    pumpLocked();
}

void Library::startJob(int id, std::function<void(const std::atomic<bool>& stop)> work)
{
    auto job = std::make_shared<Job>();
    {
        // Registered before the thread starts, so a cancel arriving right away finds the job. The
        // lock is released first, as the thread takes it when it ends.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs[id] = job;
    }
    threadStarted();
    std::thread([this, id, job, work = std::move(work)] {
        // Nothing a job meets may end the host program.
        try {
            work(job->stop);
        } catch (const std::exception& error) {
            tmuLog("job %d ended by an error: %s", id, error.what());
        } catch (...) {
            tmuLog("job %d ended by an unknown error", id);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto found = m_jobs.find(id);
            // A cancel or termination may have removed the entry already; only the job's own entry
            // is erased.
            if (found != m_jobs.end() && found->second == job)
                m_jobs.erase(found);
        }
        threadEnded();
    }).detach();
}

void Library::startBackgroundJob(std::function<void(const std::atomic<bool>& stop)> work)
{
    // Negative ids never meet the ids handed to the host.
    startJob(-(++m_lastBackgroundId), std::move(work));
}

void Library::terminateAll()
{
    {
        // Held just for the stopping. Ending threads need this lock themselves, so waiting below
        // with it held would run into the time limit.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_tasks) {
            entry.second->state = DownloadTask::State::Ended;
            entry.second->halt();
        }
        m_tasks.clear();
        m_waiting.clear();
        for (auto& entry : m_jobs)
            entry.second->stop = true;
        m_jobs.clear();
    }
    callbacks::silenceAll(m_lastId.load());
    std::unique_lock<std::mutex> lock(m_threadsMutex);
    // Gives up after kTerminationWaitMs, so a stuck thread cannot block the host for good; it then
    // goes on in the background.
    if (!m_threadsDone.wait_for(lock, std::chrono::milliseconds(kTerminationWaitMs), [this] { return m_threads == 0; }))
        tmuLog("termination: %d threads still ending", m_threads);
}

void Library::threadStarted()
{
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    ++m_threads;
}

// Must be the last thing a thread does with the library, because a count of zero tells
// terminateAll that no thread will touch the tables again.
void Library::threadEnded()
{
    {
        std::lock_guard<std::mutex> lock(m_threadsMutex);
        --m_threads;
    }
    m_threadsDone.notify_all();
}
