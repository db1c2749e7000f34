#ifndef TESKMOBILEUTIL_DOWNLOADTASK_H
#define TESKMOBILEUTIL_DOWNLOADTASK_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

class ProgressMeter;

// What downloadFile was asked for.
struct DownloadOrder {
    std::string url;
    std::string savePath;
    std::vector<std::string> standbyUrls;
    bool flag = false;   // a media download of the pipeline (counts against the limit)
    int flags = 0;       // kind bits of the header
    int quality = 0;
};

// How one run of a task ended.
enum class RunOutcome { Completed, Failed, Halted };

// One download task: a plain file, a music file converted to MP3, a video
// and audio pair joined into one file, an HLS or DASH recording, or lyrics
// made from subtitles. The library's lock guards the scheduling fields; the
// write lock guards the bytes that reach the file, so that once a pause or a
// cancel returns, nothing more is written.
class DownloadTask
{
public:
    DownloadTask(int id, DownloadOrder order);

    int id() const { return m_id; }
    const DownloadOrder& order() const { return m_order; }

    // Runs the task once, on a worker thread, from where an earlier run
    // stopped when resuming.
    RunOutcome run(bool resuming);

    // Stops the running work at once; no byte is written and no file made
    // after it returns.
    void halt();
    // Clears the halt before the next run.
    void rearm();
    // A live recording ends cleanly (its file stays playable).
    void finishLive() { m_finishLive = true; }

    // Scheduling state, guarded by the library's lock.
    enum class State { Waiting, Running, Paused, Ended };
    State state = State::Waiting;
    bool workerActive = false;
    bool everStarted = false;

private:
    struct Fetch {
        enum Kind { Ok, CannotOpen, Refused, Broken, Halted } kind = Ok;
        int code = 0; // status or libcurl error of a refusal
    };
    using BeginHook = std::function<void(int status, int64_t total)>;

    RunOutcome runDirect(bool resuming);
    RunOutcome runMusic(bool resuming);
    RunOutcome runPair(bool resuming);
    RunOutcome runStream(bool resuming);
    RunOutcome runLyrics(bool resuming);

    Fetch fetch(const std::vector<std::string>& urls, const std::string& path, bool keep, ProgressMeter& meter,
                const BeginHook& onBegin);
    // Runs step under the write lock unless the task is halted; false when
    // halted or when step fails.
    bool unlessHalted(const std::function<bool()>& step);
    bool writeAt(int fd, const char* data, size_t size);
    RunOutcome failed(bool begun, int code);
    RunOutcome completed();

    int m_id;
    DownloadOrder m_order;
    std::mutex m_writeMutex;
    bool m_writesHalted = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finishLive{false};

    // Steps already finished by an earlier run (only the one worker of the
    // task touches them).
    bool m_firstFetched = false;
    bool m_secondFetched = false;
};

#endif // TESKMOBILEUTIL_DOWNLOADTASK_H
