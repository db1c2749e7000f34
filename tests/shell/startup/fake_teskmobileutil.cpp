// Stands in for the online-video library: records each call it gets, one
// line per call, in the file named by FAKE_TESKMOBILEUTIL_LOG, and lets a
// test fire any callback from a thread of its own (the fake_* exports).
// Built a second time with FAKE_WITHOUT_SEARCH to miss one entry point.
#include "teskmobileutil_api.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

// Plain C names with default visibility, so a lookup by name in the built library finds them even
// if other symbols are hidden.
#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One counter serves every kind of request, so an id is never given twice, whichever call asked
// for it. It starts at 1, and atomic steps keep ids distinct across threads.
std::atomic<int> g_nextId{1};
// Guards the log file and g_loginCookie. It is not recursive, so record() must never be called
// while it is held.
std::mutex g_lock;
std::string g_loginCookie;
bool g_earlyAnswers = false;

// These stay null until the matching setter is called. The fake_fire_* exports call them without a
// check, so a test must have them registered first.
TmuDownloadingCallback g_downloading = nullptr;
TmuDownloadBeginCallback g_begin = nullptr;
TmuDownloadDoneCallback g_done = nullptr;
TmuDownloadOperateStateCallback g_operate = nullptr;
TmuParseUtubedlUrlCallback g_parseUtubedl = nullptr;
TmuRequestFromRemoteWwebServerCallback g_remote = nullptr;
TmuSearchResultCallback g_search = nullptr;
TmuAssociateCallback g_associate = nullptr;
TmuAssociateHistoryCallback g_associateHistory = nullptr;
TmuPerformRemoteUrlCallback g_perform = nullptr;
TmuConvertProgressCallback g_convert = nullptr;
TmuConvertSubtitleToLyricsCallback g_lyrics = nullptr;
TmuConvertVideoToMp3Callback g_mp3 = nullptr;
TmuSitesLoginUrlInfoCallback g_sites = nullptr;

// Writes the call's name and then its arguments, separated by '|', so pauseDownload(3) becomes
// "pauseDownload|3". A null argument is left out together with its separator, while an empty one
// still leaves its '|'.
void record(const char *call, const char *first = nullptr, const char *second = nullptr, const char *third = nullptr)
{
    // Looked up on every call, so a test can switch to another log while the library stays loaded.
    // Without the variable nothing is recorded.
    const char *path = std::getenv("FAKE_TESKMOBILEUTIL_LOG");
    if (!path)
        return;
    // Keeps the pieces of one line together when several threads call in at once.
    std::lock_guard<std::mutex> lock(g_lock);
    // Opened for appending and closed again within the call, so a test can read the line as soon
    // as the call has returned.
    if (FILE *log = std::fopen(path, "ab")) {
        std::fprintf(log, "%s", call);
        for (const char *arg : {first, second, third}) {
            if (arg)
                std::fprintf(log, "|%s", arg);
        }
        std::fprintf(log, "\n");
        std::fclose(log);
    }
}

// Runs the function on a new thread and waits for it to end. The callback thus arrives on a
// foreign thread, yet is over when the caller goes on. A callback that waits for the calling
// thread would block both.
template <typename Fn>
void onThread(Fn fn)
{
    std::thread(fn).join();
}

} // namespace

// ---- the library's entry points ------------------------------------------

FAKE_EXPORT int downloadFile(const char *url, const char *savePath, bool flag, int flags, int quality,
                             const char *standbyUrls)
{
    // record() takes three arguments at most, so the rest is joined with commas: flag true, flags
    // 2, quality 3 and standby "s" give "1,2,3,s". standbyUrls must not be null, since it is
    // appended to a std::string.
    const std::string details = std::to_string(flag) + "," + std::to_string(flags) + "," + std::to_string(quality);
    record("downloadFile", url, savePath, (details + "," + standbyUrls).c_str());
    return g_nextId++;
}
FAKE_EXPORT void pauseDownload(int id) { record("pauseDownload", std::to_string(id).c_str()); }
FAKE_EXPORT void goonDownload(int id) { record("goonDownload", std::to_string(id).c_str()); }
FAKE_EXPORT void cancelDownoad(int id) { record("cancelDownoad", std::to_string(id).c_str()); }
FAKE_EXPORT void stopDownload(int id) { record("stopDownload", std::to_string(id).c_str()); }
FAKE_EXPORT void terminationAll() { record("terminationAll"); }
FAKE_EXPORT void unzipfile(const char *path) { record("unzipfile", path); }
FAKE_EXPORT void checkUpdateYoutbueDl(const char *param) { record("checkUpdateYoutbueDl", param); }

FAKE_EXPORT int parseUtubedlUrl(const char *url, const char *cookies)
{
    record("parseUtubedlUrl", url, cookies);
    // The id is taken before the early answer goes out, so the answer carries the very id that is
    // returned afterwards. The caller meets an answer for an id it does not know yet.
    const int id = g_nextId++;
    // Without a registered callback the early answer is simply dropped.
    if (g_earlyAnswers && g_parseUtubedl)
        onThread([id] { g_parseUtubedl(id, 200, "{\"early\":true}"); });
    return id;
}

FAKE_EXPORT int requestFromRemoteWwebServer(const char *url, const char *cookies)
{
    record("requestFromRemoteWwebServer", url, cookies);
    return g_nextId++;
}

FAKE_EXPORT void setProxyServer(const char *server, const char *credentials)
{
    record("setProxyServer", server, credentials);
}

#ifndef FAKE_WITHOUT_SEARCH
// Only this function depends on the macro; setSearchResultCallback() stays exported in both
// builds, so exactly one name is absent.
FAKE_EXPORT int search(const char *url, const char *cookies)
{
    record("search", url, cookies);
    const int id = g_nextId++;
    if (g_earlyAnswers && g_search)
        onThread([id] { g_search(id, 200, "early"); });
    return id;
}
#endif

FAKE_EXPORT int associate(const char *text)
{
    record("associate", text);
    return g_nextId++;
}
FAKE_EXPORT int associateHistory()
{
    record("associateHistory");
    return g_nextId++;
}
FAKE_EXPORT void saveAssociateHistory(const char *text) { record("saveAssociateHistory", text); }
FAKE_EXPORT void eraseAssociateHistory(const char *text) { record("eraseAssociateHistory", text); }
FAKE_EXPORT void setDownloadTask(int maxTasks) { record("setDownloadTask", std::to_string(maxTasks).c_str()); }

FAKE_EXPORT int parseUrl(int fileType, const char *url, int quality, const char *subtitleFormat,
                         const char *subtitleLanguage, const char *savePath, const char *cookies, bool flag,
                         const char *param)
{
    // Nine parameters are packed into three fields: type 2, url "u", quality 720, "srt", "en" and
    // flag true give "2,u,720,srt,en,1", followed by the save path and then cookies and param
    // joined by a comma. Apart from savePath the strings must not be null.
    const std::string head = std::to_string(fileType) + "," + url + "," + std::to_string(quality) + ","
                             + subtitleFormat + "," + subtitleLanguage + "," + std::to_string(flag);
    record("parseUrl", head.c_str(), savePath, (std::string(cookies) + "," + param).c_str());
    return g_nextId++;
}

FAKE_EXPORT void rsaEncrypt(const char *text, char *out)
{
    // The caller's buffer must hold TESKMOBILEUTIL_RSA_BUFFER bytes. Longer results are cut and
    // still end with a zero byte.
    std::snprintf(out, TESKMOBILEUTIL_RSA_BUFFER, "enc(%s)", text);
}
FAKE_EXPORT void rsaDecrypt(const char *text, char *out)
{
    // Does not undo rsaEncrypt(): "a" sent through both becomes "dec(enc(a))", which shows a test
    // which calls were made and in what order.
    std::snprintf(out, TESKMOBILEUTIL_RSA_BUFFER, "dec(%s)", text);
}
FAKE_EXPORT int performRemoteUrl(const char *first, const char *second, bool flag)
{
    record("performRemoteUrl", first, second, flag ? "1" : "0");
    return g_nextId++;
}
FAKE_EXPORT int getMediaDuration(const char *path)
{
    record("getMediaDuration", path);
    // A fixed answer whatever the path, so no media file is needed.
    return 42;
}
// The three URL questions look for a word anywhere in the text, so a test picks the answer by its
// URL: "playlist" counts as a list. They leave no line in the log.
FAKE_EXPORT bool isSearchlistUrl(const char *url) { return std::strstr(url, "list") != nullptr; }
FAKE_EXPORT bool isSearchMixedUlr(const char *url) { return std::strstr(url, "mixed") != nullptr; }
FAKE_EXPORT bool isUrlInSupportedSites(const char *url) { return std::strstr(url, "example") != nullptr; }
FAKE_EXPORT int convertSubtitleToLyrics(const char *path)
{
    record("convertSubtitleToLyrics", path);
    return g_nextId++;
}
FAKE_EXPORT int convertVideoToMp3(int b, const char *path, int a)
{
    // Logged in the order of the parameters, with b before the path and a after it.
    record("convertVideoToMp3", std::to_string(b).c_str(), path, std::to_string(a).c_str());
    return g_nextId++;
}
FAKE_EXPORT bool isLoginCookiesTagMatched(const char *site, const char *cookieName)
{
    // Recorded before the lock is taken, because record() locks the same mutex and would otherwise
    // wait for itself forever.
    record("isLoginCookiesTagMatched", site, cookieName);
    std::lock_guard<std::mutex> lock(g_lock);
    // Only the cookie name decides; the site is merely logged. While no name is set nothing
    // matches, not even an empty cookie name.
    return !g_loginCookie.empty() && g_loginCookie == cookieName;
}

// The setters only store the pointer and write no log line. A later call replaces the earlier
// callback, and null removes it.
FAKE_EXPORT void setDownloadingCallback(TmuDownloadingCallback callback) { g_downloading = callback; }
FAKE_EXPORT void setDownloadBeginCallback(TmuDownloadBeginCallback callback) { g_begin = callback; }
FAKE_EXPORT void setDownloadDoneCallback(TmuDownloadDoneCallback callback) { g_done = callback; }
FAKE_EXPORT void setDownloadOperateStateCallback(TmuDownloadOperateStateCallback callback) { g_operate = callback; }
FAKE_EXPORT void setParseUtubedlUrlCallback(TmuParseUtubedlUrlCallback callback) { g_parseUtubedl = callback; }
FAKE_EXPORT void setRequestFromRemoteWwebServerCallback(TmuRequestFromRemoteWwebServerCallback callback)
{
    g_remote = callback;
}
FAKE_EXPORT void setSearchResultCallback(TmuSearchResultCallback callback) { g_search = callback; }
FAKE_EXPORT void setAssociateCallback(TmuAssociateCallback callback) { g_associate = callback; }
FAKE_EXPORT void setAssociateHistoryCallback(TmuAssociateHistoryCallback callback) { g_associateHistory = callback; }
FAKE_EXPORT void setPerformRemoteUrlCallback(TmuPerformRemoteUrlCallback callback) { g_perform = callback; }
FAKE_EXPORT void setConvertProgressCallback(TmuConvertProgressCallback callback) { g_convert = callback; }
FAKE_EXPORT void setConvertSubtitleToLyricsCallback(TmuConvertSubtitleToLyricsCallback callback)
{
    g_lyrics = callback;
}
FAKE_EXPORT void setConvertVideoToMp3Callback(TmuConvertVideoToMp3Callback callback) { g_mp3 = callback; }
FAKE_EXPORT void setSitesLoginUrlInfoCallback(TmuSitesLoginUrlInfoCallback callback) { g_sites = callback; }
FAKE_EXPORT bool setMediaMetadatas(const char *first, const char *second)
{
    record("setMediaMetadatas", first, second);
    return true;
}

// ---- what tests use to drive the callbacks -------------------------------

// The id the last request got.
FAKE_EXPORT int fake_last_id() { return g_nextId - 1; }

FAKE_EXPORT void fake_set_login_cookie(const char *name)
{
    std::lock_guard<std::mutex> lock(g_lock);
    // Null clears the name, after which no cookie matches any more.
    g_loginCookie = name ? name : "";
}

// Parse and search answers fire from a library thread before the call returns.
FAKE_EXPORT void fake_set_early_answers(bool on) { g_earlyAnswers = on; }

FAKE_EXPORT void fake_fire_downloading(int id, int threadIdx, int64_t total, int64_t block, int64_t done, int speed)
{
    // The values are captured by copy, so the new thread does not depend on this function's
    // parameters.
    onThread([=] { g_downloading(id, threadIdx, total, block, done, speed); });
}
FAKE_EXPORT void fake_fire_begin(int id, int code, int64_t total)
{
    onThread([=] { g_begin(id, code, total); });
}
FAKE_EXPORT void fake_fire_done(int id, int code)
{
    onThread([=] { g_done(id, code); });
}
FAKE_EXPORT void fake_fire_operate(int id, int code)
{
    onThread([=] { g_operate(id, code); });
}
FAKE_EXPORT void fake_fire_parse_utubedl(int id, int code, const char *text)
{
    // The text is copied because the lambda owns its captures. The pointer is captured too, but
    // only to tell null from empty: null reaches the callback as null, "" as an empty string.
    const std::string copy = text ? text : "";
    onThread([=] { g_parseUtubedl(id, code, text ? copy.c_str() : nullptr); });
}
FAKE_EXPORT void fake_fire_remote(int id, int code, const char *text)
{
    const std::string copy = text ? text : "";
    onThread([=] { g_remote(id, code, text ? copy.c_str() : nullptr); });
}
FAKE_EXPORT void fake_fire_search(int id, int code, const char *text)
{
    const std::string copy = text ? text : "";
    // Unlike the parse and remote answers, a null text arrives here as an empty string.
    onThread([=] { g_search(id, code, copy.c_str()); });
}
FAKE_EXPORT void fake_fire_convert(int id, int filetype, int progress)
{
    onThread([=] { g_convert(id, filetype, progress); });
}
FAKE_EXPORT void fake_fire_lyrics(int id, const char *file)
{
    // Null becomes an empty file name here as well, so the receiver always gets a valid string.
    const std::string copy = file ? file : "";
    onThread([=] { g_lyrics(id, copy.c_str()); });
}
FAKE_EXPORT void fake_fire_texts(int id)
{
    // Five callbacks run one after another on a single thread, so all five must be registered. The
    // last one takes no id.
    onThread([=] {
        // The null text is deliberate input: the receiver has to cope with an answer that carries
        // none.
        g_associate(id, nullptr);
        g_associateHistory(id, "[\"h\"]");
        g_perform(id, 500, "p");
        g_mp3(id, "/m.mp3");
        g_sites("{\"s\":1}");
    });
}
