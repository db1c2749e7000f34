#ifndef TESKMOBILEUTIL_DOWNLOADTASK_H
#define TESKMOBILEUTIL_DOWNLOADTASK_H

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

// What downloadFile was asked for.
struct DownloadSpec {
    std::string url;
    std::string savePath;
    std::vector<std::string> standbyUrls;
    bool flag = false;   // a media download of the pipeline (counts against the limit)
    int flags = 0;       // kind bits of the header
    int quality = 0;
};

// How one run of a task ended.
enum class RunOutcome { Completed, Failed, Halted };

// One download task. The library's lock guards the scheduling fields; the
// write lock guards the bytes that reach the file, so that once a pause or a
// cancel returns, nothing more is written.
class DownloadTask
{
public:
    DownloadTask(int id, DownloadSpec spec);

    int id() const { return m_id; }
    const DownloadSpec& spec() const { return m_spec; }

    // Runs the task once, on a worker thread, from where an earlier run
    // stopped when resuming.
    RunOutcome run(bool resuming);

    // Stops the running work at once; no byte is written after it returns.
    void halt();
    // Clears the halt before the next run.
    void rearm();
    bool halted() const { return m_stop.load(); }
    // A live recording ends cleanly (its file stays playable).
    void finishLive() { m_finishLive = true; }
    bool finishLiveRequested() const { return m_finishLive.load(); }

    // Writes under the write lock; false when halted or the disk refuses.
    bool writeAt(int fd, const char* data, size_t size);

    // Scheduling state, guarded by the library's lock.
    enum class State { Waiting, Running, Paused, Ended };
    State state = State::Waiting;
    bool workerActive = false;
    bool everStarted = false;

    const std::atomic<bool>& stopFlag() const { return m_stop; }

private:
    RunOutcome runDirect(bool resuming);

    int m_id;
    DownloadSpec m_spec;
    std::mutex m_writeMutex;
    bool m_writesHalted = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finishLive{false};
};

#endif // TESKMOBILEUTIL_DOWNLOADTASK_H
