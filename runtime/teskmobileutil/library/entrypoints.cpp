// The exported call interface: each entry point turns its arguments into a
// request of the library and returns at once; results come through the
// registered callbacks from the library's threads.
#include "teskmobileutil_api.h"

#include "batchaddress.h"
#include "boundednumbers.h"
#include "callbacks.h"
#include "library.h"
#include "conversions.h"
#include "logincookies.h"
#include "mediasignature.h"
#include "mediatools.h"
#include "netsettings.h"
#include "parsejobs.h"
#include "tmulog.h"
#include "ytdlp.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>

namespace {

// The code that search and performRemoteUrl report through their callbacks, together with the JSON
// text below.
constexpr int kNotSupported = 501;
// How long after the host's start-up call the page reader's version is read.
constexpr int kVersionCheckDelayMs = 3000;
const char kNotSupportedJson[] = "{\"code\":{\"error\":\"10501\",\"msg\":\"not supported\"}}";

// A null argument becomes an empty string, because building a std::string from null is undefined.
// The result is a copy, so a job can go on using it after the host has freed its own buffer.
std::string textOf(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Reads a save path from a fixed-size buffer that need not hold a terminating zero.
std::string savePathOf(const char* buffer)
{
    if (!buffer)
        return std::string();
    // strnlen stops at the first zero or at the buffer size, so a completely filled buffer is not
    // read past its end.
    return std::string(buffer, strnlen(buffer, TESKMOBILEUTIL_SAVE_PATH_BUFFER));
}

// Splits at semicolons and drops empty parts: "a;;b;" gives "a" and "b", and an empty text gives
// an empty list.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The start may equal the size once, after a trailing semicolon. For "a;" the second round has
    // start 2 and end 2, adds nothing and moves start to 3, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

extern "C" {

// Copies every argument into an order before the task is queued, so the host may free its strings
// on return. A free slot lets the worker start before the id is back with the host, so a callback
// can name an id the host has not yet stored.
int downloadFile(const char* url, const char* savePath, bool flag, int flags, int quality, const char* standbyUrls)
{
    DownloadOrder order;
    order.url = textOf(url);
    order.savePath = savePathOf(savePath);
    order.standbyUrls = splitList(textOf(standbyUrls));
    order.flag = flag;
    order.flags = flags;
    order.quality = quality;
    return Library::instance().addDownload(std::move(order));
}

// Works on a waiting or a running download and ignores other ids. A running one is halted before
// this returns, but its place in the library is kept for goonDownload.
void pauseDownload(int id)
{
    Library::instance().pause(id);
}

// Takes effect on a paused download only. It joins the end of the queue again, so it may have to
// wait for a free slot.
void goonDownload(int id)
{
    Library::instance().resume(id);
}

// Takes the ids of parse and conversion jobs as well as those of downloads, because both kinds
// draw from the same counter.
void cancelDownoad(int id)
{
    Library::instance().cancel(id);
}

// Unlike a cancel this leaves the task running and its callbacks alive; the task is just told to
// finish its recording.
void stopDownload(int id)
{
    Library::instance().stopLive(id);
}

// Blocks until the library's threads have ended or its time limit has passed. Call it from outside
// those threads: a callback running on one of them would be waiting for itself until the limit.
void terminationAll(void)
{
    Library::instance().terminateAll();
}

void unzipfile(const char* path)
{
    (void)path;
    tmuLog("unzipfile: not supported");
}

void checkUpdateYoutbueDl(const char* text)
{
    // Nothing is downloaded or run from elsewhere: the page reader comes
    // from the system's packages. Its version is noted off the caller's
    // thread, as a job that terminationAll ends with everything else. The
    // host calls this while it starts: the reader (a Python program) runs
    // a few seconds later, so it does not compete with the host's windows.
    (void)text;
    // The background job gets an id the host never sees, so cancelDownoad is no way to end it.
    Library::instance().startBackgroundJob([](const std::atomic<bool>& stop) {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(kVersionCheckDelayMs);
        // Sleeps in slices of 50 ms instead of one long wait, so that a termination during the
        // delay is noticed quickly and does not hold up terminationAll.
        while (!stop && std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (stop)
            return;
        const std::string version = ytdlpVersion(stop);
        // Checked again because a stop during the read may leave the version empty, which would
        // otherwise be logged as a missing page reader.
        if (stop)
            return;
        if (version.empty())
            tmuLog("page reader yt-dlp not found: web pages cannot be read");
        else
            tmuLog("page reader yt-dlp %s", version.c_str());
    });
}

// The id is taken before the job starts, as the work needs it to label its results. The lambda
// holds its own copies of both strings, since it runs after this call has returned.
int parseUtubedlUrl(const char* url, const char* cookies)
{
    const int id = Library::instance().nextId();
    const std::string address = textOf(url);
    const std::string cookieText = textOf(cookies);
    Library::instance().startJob(id, [id, address, cookieText](const std::atomic<bool>& stop) {
        runFormatsParse(id, address, cookieText, stop);
    });
    return id;
}

// The address is decoded on the caller's thread into the same MediaRequest that parseUrl fills by
// hand; from there both run the same parse job.
int requestFromRemoteWwebServer(const char* url, const char* cookies)
{
    const int id = Library::instance().nextId();
    const MediaRequest request = decodeBatchAddress(textOf(url));
    const std::string cookieText = textOf(cookies);
    Library::instance().startJob(id, [id, request, cookieText](const std::atomic<bool>& stop) {
        runMediaParse(id, request, cookieText, stop);
    });
    return id;
}

// The log line names the server argument only; the credentials are kept out of it.
void setProxyServer(const char* server, const char* credentials)
{
    net::setProxy(textOf(server), textOf(credentials));
    tmuLog("proxy set: %s", textOf(server).c_str());
}

// Starts no job: the refusal is issued before the id is returned, so the host should be ready for
// an answer to an id it does not know yet.
int search(const char* url, const char* cookies)
{
    (void)url;
    (void)cookies;
    const int id = Library::instance().nextId();
    callbacks::searchResult(id, kNotSupported, kNotSupportedJson);
    return id;
}

// Answers with an empty JSON list, so a host that parses the text finds valid JSON without
// entries.
int associate(const char* text)
{
    (void)text;
    const int id = Library::instance().nextId();
    callbacks::associate(id, "[]");
    return id;
}

int associateHistory(void)
{
    const int id = Library::instance().nextId();
    callbacks::associateHistory(id, "[]");
    return id;
}

void saveAssociateHistory(const char* text)
{
    (void)text;
}

void eraseAssociateHistory(const char* text)
{
    (void)text;
}

// Values below 1 count as 1, so downloads cannot be blocked altogether by a limit of 0.
void setDownloadTask(int maxTasks)
{
    Library::instance().setMaxTasks(maxTasks);
}

// Gathers the arguments into one request and leaves the work to a job; the returned id labels its
// results. Unlike in downloadFile, the save path is read up to its terminating zero, so it must
// have one.
int parseUrl(int fileType, const char* url, int quality, const char* subtitleFormat, const char* subtitleLanguage,
             const char* savePath, const char* cookies, bool flag, const char* param)
{
    (void)flag;
    MediaRequest request;
    request.fileType = fileType;
    request.url = textOf(url);
    request.quality = quality;
    request.subtitleFormat = textOf(subtitleFormat);
    request.subtitleLanguage = textOf(subtitleLanguage);
    request.savePath = textOf(savePath);
    request.param = textOf(param);
    const std::string cookieText = textOf(cookies);
    const int id = Library::instance().nextId();
    Library::instance().startJob(id, [id, request, cookieText](const std::atomic<bool>& stop) {
        runMediaParse(id, request, cookieText, stop);
    });
    return id;
}

// Leaves an empty string in the caller's buffer, so the host never reads what was there before.
// The buffer needs room for one byte; null is accepted.
void rsaEncrypt(const char* text, char* out)
{
    (void)text;
    if (out)
        out[0] = '\0';
}

void rsaDecrypt(const char* text, char* out)
{
    (void)text;
    if (out)
        out[0] = '\0';
}

int performRemoteUrl(const char* first, const char* second, bool flag)
{
    (void)first;
    (void)second;
    (void)flag;
    const int id = Library::instance().nextId();
    callbacks::performRemote(id, kNotSupported, kNotSupportedJson);
    return id;
}

// Works on the caller's thread and blocks it while the file is probed. An empty path or a file
// without a media signature gives 0 without starting the probe.
int getMediaDuration(const char* path)
{
    const std::string file = textOf(path);
    // ffprobe takes a noticeable while to start and refuses what is no media.
    if (file.empty() || !media::hasMediaSignature(file))
        return 0;
    // Rounds to the nearest whole number, so 12.6 becomes 13. The bounding comes before the cast
    // because converting a floating value that does not fit an int is undefined.
    return int(bounded::toInt64(std::round(media::probeDuration(file)), 0, INT32_MAX));
}

bool isSearchlistUrl(const char* url)
{
    (void)url;
    return false;
}

bool isSearchMixedUlr(const char* url)
{
    (void)url;
    return false;
}

// There is no list of sites: an address passes when net::isHttpUrl accepts it, whatever its host.
bool isUrlInSupportedSites(const char* url)
{
    return net::isHttpUrl(textOf(url));
}

// This job does not look at its stop flag, so a cancel cannot cut the conversion short; the
// library silences the id instead, and terminationAll has to wait for the work to end.
int convertSubtitleToLyrics(const char* path)
{
    const int id = Library::instance().nextId();
    const std::string subtitles = textOf(path);
    Library::instance().startJob(id, [id, subtitles](const std::atomic<bool>&) {
        callbacks::subtitleToLyrics(id, convertSubtitles(subtitles));
    });
    return id;
}

// The two numbers arrive as b first and a last but are passed on as a, b. Keep that order when
// touching the call: both are ints, so the compiler would not notice a swap.
int convertVideoToMp3(int b, const char* path, int a)
{
    const int id = Library::instance().nextId();
    const std::string source = textOf(path);
    Library::instance().startJob(id, [id, source, a, b](const std::atomic<bool>& stop) {
        callbacks::videoToMp3(id, convertToMp3(id, source, a, b, stop));
    });
    return id;
}

bool isLoginCookiesTagMatched(const char* site, const char* cookieName)
{
    return isLoginCookie(textOf(site), textOf(cookieName));
}

// Like the setters below, this fills one slot of the shared callback table, and a later call
// replaces the earlier pointer. Register before starting work, since a worker thread may report as
// soon as it runs.
void setDownloadingCallback(TmuDownloadingCallback callback)
{
    callbacks::table().downloading = callback;
}

void setDownloadBeginCallback(TmuDownloadBeginCallback callback)
{
    callbacks::table().begin = callback;
}

void setDownloadDoneCallback(TmuDownloadDoneCallback callback)
{
    callbacks::table().done = callback;
}

void setDownloadOperateStateCallback(TmuDownloadOperateStateCallback callback)
{
    callbacks::table().operateState = callback;
}

void setParseUtubedlUrlCallback(TmuParseUtubedlUrlCallback callback)
{
    callbacks::table().parseUtubedl = callback;
}

void setRequestFromRemoteWwebServerCallback(TmuRequestFromRemoteWwebServerCallback callback)
{
    callbacks::table().remoteAnswer = callback;
}

void setSearchResultCallback(TmuSearchResultCallback callback)
{
    callbacks::table().searchResult = callback;
}

void setAssociateCallback(TmuAssociateCallback callback)
{
    callbacks::table().associate = callback;
}

void setAssociateHistoryCallback(TmuAssociateHistoryCallback callback)
{
    callbacks::table().associateHistory = callback;
}

void setPerformRemoteUrlCallback(TmuPerformRemoteUrlCallback callback)
{
    callbacks::table().performRemote = callback;
}

void setConvertProgressCallback(TmuConvertProgressCallback callback)
{
    callbacks::table().convertProgress = callback;
}

void setConvertSubtitleToLyricsCallback(TmuConvertSubtitleToLyricsCallback callback)
{
    callbacks::table().subtitleToLyrics = callback;
}

void setConvertVideoToMp3Callback(TmuConvertVideoToMp3Callback callback)
{
    callbacks::table().videoToMp3 = callback;
}

void setSitesLoginUrlInfoCallback(TmuSitesLoginUrlInfoCallback callback)
{
    callbacks::table().sitesLoginInfo = callback;
}

// The false result tells the host that no metadata was written.
bool setMediaMetadatas(const char* first, const char* second)
{
    (void)first;
    (void)second;
    return false;
}

} // extern "C"
