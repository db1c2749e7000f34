/*
 * Carries one download order through: run picks the kind, and fetch brings in a single file,
 * resuming where it can and trying standby addresses. Two flags set together under m_writeMutex
 * govern halting: m_stop ends transfers, and m_writesHalted bars guarded file changes. rearm
 * clears both before the task can run again. Progress and results reach the host through the
 * callbacks, and the outcome of a run is completed, halted or failed.
 */
#include "downloadtask.h"

#include "callbacks.h"
#include "filetransfer.h"
#include "progressmeter.h"
#include "resumerecord.h"
#include "teskmobileutil_api.h"
#include "tmulog.h"

#include "curlapi.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes the target file however the run ends.
class TargetFile
{
public:
    TargetFile() = default;
    ~TargetFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    // With keep, existing bytes stay and writing continues at their end; without it the file is
    // emptied.
    bool open(const std::string& path, bool keep)
    {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (keep ? 0 : O_TRUNC), 0644);
        if (m_fd >= 0 && keep) {
            const off_t end = lseek(m_fd, 0, SEEK_END);
            m_size = end > 0 ? end : 0;
        }
        return m_fd >= 0;
    }
    int fd() const { return m_fd; }
    int64_t size() const { return m_size; }
    bool restart() { return truncate(0); }
    // ftruncate leaves the write position where it was, so it is moved too; otherwise the next
    // write after a cut would leave a gap of zeros.
    bool truncate(int64_t size)
    {
        m_size = size;
        return ftruncate(m_fd, off_t(size)) == 0 && lseek(m_fd, off_t(size), SEEK_SET) == off_t(size);
    }

private:
    int m_fd = -1;
    int64_t m_size = 0;
};

// The main address comes first, then the standby ones in their order, without empty entries or
// repeats, so a refused address is not asked twice.
std::vector<std::string> addressesOf(const DownloadOrder& order)
{
    std::vector<std::string> urls{order.url};
    for (const std::string& standby : order.standbyUrls) {
        if (!standby.empty() && std::find(urls.begin(), urls.end(), standby) == urls.end())
            urls.push_back(standby);
    }
    return urls;
}

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

DownloadTask::DownloadTask(int id, DownloadOrder order)
    : m_id(id)
    , m_order(std::move(order))
{
}

// Taking the mutex waits for a write in progress. Once this returns, nothing more goes through
// writeAt or unlessHalted, so the caller may remove the files.
void DownloadTask::halt()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    m_writesHalted = true;
    m_stop = true;
}

void DownloadTask::rearm()
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    m_writesHalted = false;
    m_stop = false;
    m_finishLive = false;
}

// step runs with m_writeMutex held, so it must not call writeAt, halt or rearm, which lock the
// same mutex. False means either halted or a failed step; callers needing the difference keep a
// flag or look at m_stop.
bool DownloadTask::unlessHalted(const std::function<bool()>& step)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    return !m_writesHalted && step();
}

bool DownloadTask::writeAt(int fd, const char* data, size_t size)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    if (m_writesHalted)
        return false;
    // write may take fewer bytes than asked, so the rest is tried again. The lock is held for the
    // whole chunk, so a halt falls between chunks and not inside one.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            tmuLog("task %d: cannot write: %s", m_id, std::strerror(errno));
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

// The order of the tests decides: a ".lrc" save path wins over everything, and a semicolon in the
// address wins over the stream flags.
RunOutcome DownloadTask::run(bool resuming)
{
    if (endsWith(m_order.savePath, ".lrc"))
        return runLyrics(resuming);
    if (m_order.url.find(';') != std::string::npos)
        return runPair(resuming);
    if (m_order.flags & (TESKMOBILEUTIL_FLAG_HLS | TESKMOBILEUTIL_FLAG_DASH))
        return runStream(resuming);
    if (m_order.flag && (m_order.flags & TESKMOBILEUTIL_FLAG_MUSIC))
        return runMusic(resuming);
    return runDirect(resuming);
}

DownloadTask::Fetch DownloadTask::fetch(const std::vector<std::string>& urls, const std::string& path, bool keep,
                                        ProgressMeter& meter, const BeginHook& onBegin)
{
    Fetch result;
    // Bytes on disk continue when this run paused them, or when an earlier
    // run (also of an earlier program) left them with a record of the file.
    ResumeRecord record(path);
    TargetFile file;
    // Once halted, the task makes no file: its host may have removed them
    // already (a cancelled picture's copy and record).
    bool opening = false;
    unlessHalted([&] {
        opening = true;
        if (!file.open(path, keep || record.exists()))
            return false;
        // A complete file asks for its last byte again, so the server still
        // confirms what is on disk.
        if (record.exists() && record.total() > 0 && file.size() >= record.total())
            file.truncate(record.total() - 1);
        return true;
    });
    // opening is set inside the step, which tells a halted task from a failed open; unlessHalted
    // returns false for both.
    if (!opening) {
        result.kind = Fetch::Halted;
        return result;
    }
    if (file.fd() < 0) {
        tmuLog("task %d: cannot open %s: %s", m_id, path.c_str(), std::strerror(errno));
        result.kind = Fetch::CannotOpen;
        result.code = TESKMOBILEUTIL_FAIL_OPEN_FILE;
        return result;
    }
    // What the meter already counted, such as the video of a pair; this file's bytes are added on
    // top.
    const int64_t doneBefore = meter.done();
    bool writeFailed = false;
    bool changedOnServer = false;
    TransferHooks hooks;
    hooks.onHead = [&](const TransferHead& head) {
        // A 206 continues the bytes on disk, so it must describe the same file as the record, or
        // old and new content would be mixed.
        if (head.status == 206 && file.size() > 0 && record.exists() && !record.matches(head)) {
            changedOnServer = true;
            return false;
        }
        const bool kept = unlessHalted([&] {
            if (head.restarted && !file.restart())
                return false;
            record.store(head);
            return true;
        });
        if (!kept)
            return false;
        // size() is the length at opening or after a cut, as writes do not raise it. It therefore
        // gives exactly the bytes kept from before.
        meter.setDone(doneBefore + file.size());
        if (onBegin)
            onBegin(head.status, head.total);
        return true;
    };
    hooks.onData = [&](const char* data, size_t size) {
        if (!writeAt(file.fd(), data, size)) {
            // A write refused because of a halt is no disk error, so it must not end up as Broken.
            writeFailed = !m_stop;
            return false;
        }
        meter.add(int64_t(size));
        return true;
    };
    hooks.shouldStop = [this] { return m_stop.load(); };
    // A stalled body still reports, so the speed falls to 0.
    hooks.onTick = [&meter] { meter.report(); };

    TransferOutcome outcome;
    for (const std::string& url : urls) {
        // The file's size is the resume offset. A complete file of 1000 bytes was cut to 999
        // above, so only its last byte is requested.
        outcome = runTransfer(url, file.size(), hooks);
        if (changedOnServer && !m_stop) {
            tmuLog("task %d: %s changed on the server; starting over (nothing is lost but time)", m_id, url.c_str());
            changedOnServer = false;
            record.remove();
            if (!unlessHalted([&file] { return file.restart(); })) {
                if (m_stop) {
                    result.kind = Fetch::Halted;
                    return result;
                }
                result.kind = Fetch::CannotOpen;
                result.code = TESKMOBILEUTIL_FAIL_OPEN_FILE;
                return result;
            }
            // The file is now empty, so the check against the record in onHead cannot reject this
            // second answer.
            outcome = runTransfer(url, 0, hooks);
        }
        if (m_stop) {
            result.kind = Fetch::Halted;
            return result;
        }
        // Standby addresses are tried only until one has its head accepted; a break after that
        // ends the loop and counts as Broken.
        if (outcome.headAccepted)
            break;
        // The HTTP status when there was an answer, such as 404, else libcurl's code. If all
        // addresses refuse, the last one's code is returned.
        result.code = outcome.status != 0 ? outcome.status : outcome.curlCode;
        tmuLog("task %d: %s refused (%d)", m_id, url.c_str(), result.code);
    }
    if (!outcome.headAccepted) {
        result.kind = Fetch::Refused;
        return result;
    }
    if (outcome.curlCode != CURLE_OK || writeFailed) {
        tmuLog("task %d: transfer broke off: %s", m_id,
               writeFailed ? "the file cannot be written" : curlErrorText(outcome.curlCode));
        result.kind = Fetch::Broken;
        result.code = writeFailed ? int(CURLE_WRITE_ERROR) : outcome.curlCode;
        return result;
    }
    // The record marks an unfinished file, so it goes only once the body is whole; the Broken
    // return above leaves it for a later run.
    record.remove();
    return result;
}

// The begin report carries the failure's code, also after an earlier begin
// report: that is how the host learns what went wrong.
RunOutcome DownloadTask::failed(bool begun, int code)
{
    // A code of 0 means no particular cause is known, and the general failure code takes its
    // place.
    callbacks::begin(m_id, code != 0 ? code : TESKMOBILEUTIL_FAIL_DOWNLOAD, 0);
    if (begun)
        callbacks::operateState(m_id, TESKMOBILEUTIL_STATE_FAILED);
    return RunOutcome::Failed;
}

RunOutcome DownloadTask::completed()
{
    callbacks::done(m_id, TESKMOBILEUTIL_DONE_COMPLETE);
    return RunOutcome::Completed;
}

// Writes straight to the save path. Nothing is removed on a halt or failure, so the bytes there
// can serve a later resume.
RunOutcome DownloadTask::runDirect(bool resuming)
{
    ProgressMeter meter(m_id, -1, 0);
    const Fetch result = fetch(addressesOf(m_order), m_order.savePath, resuming, meter, [&](int status, int64_t total) {
        meter.setTotal(total);
        callbacks::begin(m_id, status, total);
    });
    switch (result.kind) {
    case Fetch::Halted:
        return RunOutcome::Halted;
    case Fetch::CannotOpen:
    case Fetch::Broken:
        return failed(true, result.code);
    case Fetch::Refused:
        return failed(false, result.code);
    case Fetch::Ok:
        break;
    }
    meter.report(true);
    return completed();
}
