#include "downloadtask.h"

#include "callbacks.h"
#include "filetransfer.h"
#include "progressmeter.h"
#include "teskmobileutil_api.h"
#include "tmulog.h"

#include <curl/curl.h>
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
    TargetFile(const std::string& path, bool keep)
    {
        m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (keep ? 0 : O_TRUNC), 0644);
        if (m_fd >= 0 && keep) {
            const off_t end = lseek(m_fd, 0, SEEK_END);
            m_size = end > 0 ? end : 0;
        }
    }
    ~TargetFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    TargetFile(const TargetFile&) = delete;
    TargetFile& operator=(const TargetFile&) = delete;

    int fd() const { return m_fd; }
    int64_t size() const { return m_size; }
    bool restart()
    {
        m_size = 0;
        return ftruncate(m_fd, 0) == 0 && lseek(m_fd, 0, SEEK_SET) == 0;
    }

private:
    int m_fd = -1;
    int64_t m_size = 0;
};

std::vector<std::string> addressesOf(const DownloadSpec& spec)
{
    std::vector<std::string> urls{spec.url};
    for (const std::string& standby : spec.standbyUrls) {
        if (!standby.empty() && std::find(urls.begin(), urls.end(), standby) == urls.end())
            urls.push_back(standby);
    }
    return urls;
}

} // namespace

DownloadTask::DownloadTask(int id, DownloadSpec spec)
    : m_id(id)
    , m_spec(std::move(spec))
{
}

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

bool DownloadTask::writeAt(int fd, const char* data, size_t size)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    if (m_writesHalted)
        return false;
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            tmuLog("task %d: cannot write %s: %s", m_id, m_spec.savePath.c_str(), std::strerror(errno));
            return false;
        }
        data += written;
        size -= size_t(written);
    }
    return true;
}

RunOutcome DownloadTask::run(bool resuming)
{
    const bool pair = m_spec.url.find(';') != std::string::npos;
    const bool stream = (m_spec.flags & (TESKMOBILEUTIL_FLAG_HLS | TESKMOBILEUTIL_FLAG_DASH)) != 0;
    const std::string& path = m_spec.savePath;
    const bool lyrics = path.size() > 4 && path.compare(path.size() - 4, 4, ".lrc") == 0;
    if (pair || stream || lyrics) {
        tmuLog("task %d: stream pairs, playlists and lyrics are not handled yet", m_id);
        callbacks::operateState(m_id, TESKMOBILEUTIL_STATE_FAILED);
        return RunOutcome::Failed;
    }
    return runDirect(resuming);
}

RunOutcome DownloadTask::runDirect(bool resuming)
{
    TargetFile file(m_spec.savePath, resuming);
    if (file.fd() < 0) {
        tmuLog("task %d: cannot open %s: %s", m_id, m_spec.savePath.c_str(), std::strerror(errno));
        callbacks::operateState(m_id, TESKMOBILEUTIL_STATE_FAILED);
        return RunOutcome::Failed;
    }

    ProgressMeter meter(m_id, -1, file.size());
    bool writeFailed = false;
    TransferHooks hooks;
    hooks.onHead = [&](int status, int64_t total, bool restarted) {
        if (restarted && !file.restart())
            return false;
        meter.setDone(file.size());
        meter.setTotal(total);
        callbacks::begin(m_id, status, total);
        return true;
    };
    hooks.onData = [&](const char* data, size_t size) {
        if (!writeAt(file.fd(), data, size)) {
            writeFailed = !m_stop;
            return false;
        }
        meter.add(int64_t(size));
        return true;
    };
    hooks.shouldStop = [this] { return m_stop.load(); };

    TransferOutcome outcome;
    int refusal = 0;
    for (const std::string& url : addressesOf(m_spec)) {
        outcome = runTransfer(url, file.size(), hooks);
        if (m_stop)
            return RunOutcome::Halted;
        if (outcome.headAccepted)
            break;
        refusal = outcome.status != 0 ? outcome.status : outcome.curlCode;
        tmuLog("task %d: %s refused (%d)", m_id, url.c_str(), refusal);
    }
    if (!outcome.headAccepted) {
        callbacks::begin(m_id, refusal, 0);
        return RunOutcome::Failed;
    }
    if (outcome.curlCode != CURLE_OK || writeFailed) {
        tmuLog("task %d: transfer broke off: %s", m_id, curl_easy_strerror(CURLcode(outcome.curlCode)));
        callbacks::operateState(m_id, TESKMOBILEUTIL_STATE_FAILED);
        return RunOutcome::Failed;
    }
    meter.report(true);
    callbacks::done(m_id, TESKMOBILEUTIL_DONE_COMPLETE);
    return RunOutcome::Completed;
}
