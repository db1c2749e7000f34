#ifndef TESKMOBILEUTIL_CALLBACKS_H
#define TESKMOBILEUTIL_CALLBACKS_H

#include "teskmobileutil_api.h"

#include <atomic>
#include <cstdint>
#include <string>

// The callbacks the host registered. Reports are queued and delivered in
// order by the library's report thread, so no callback ever runs inside an
// entry-point call. Reports of a task cancelled meanwhile are dropped.
namespace callbacks {

struct Table {
    std::atomic<TmuDownloadingCallback> downloading{nullptr};
    std::atomic<TmuDownloadBeginCallback> begin{nullptr};
    std::atomic<TmuDownloadDoneCallback> done{nullptr};
    std::atomic<TmuDownloadOperateStateCallback> operateState{nullptr};
    std::atomic<TmuParseUtubedlUrlCallback> parseUtubedl{nullptr};
    std::atomic<TmuRequestFromRemoteWwebServerCallback> remoteAnswer{nullptr};
    std::atomic<TmuSearchResultCallback> searchResult{nullptr};
    std::atomic<TmuAssociateCallback> associate{nullptr};
    std::atomic<TmuAssociateHistoryCallback> associateHistory{nullptr};
    std::atomic<TmuPerformRemoteUrlCallback> performRemote{nullptr};
    std::atomic<TmuConvertProgressCallback> convertProgress{nullptr};
    std::atomic<TmuConvertSubtitleToLyricsCallback> subtitleToLyrics{nullptr};
    std::atomic<TmuConvertVideoToMp3Callback> videoToMp3{nullptr};
    std::atomic<TmuSitesLoginUrlInfoCallback> sitesLoginInfo{nullptr};
};

Table& table();

void downloading(int id, int threadIdx, int64_t total, int64_t block, int64_t downloaded, int speed);
void begin(int id, int code, int64_t total);
void done(int id, int code);
void operateState(int id, int code);
void parseUtubedl(int id, int httpCode, const std::string& json);
void remoteAnswer(int id, int httpError, const std::string& text);
void searchResult(int id, int httpCode, const std::string& json);
void associate(int id, const std::string& json);
void associateHistory(int id, const std::string& json);
void performRemote(int id, int httpError, const std::string& text);
void convertProgress(int id, int filetype, int progress);
void subtitleToLyrics(int id, const std::string& path);
void videoToMp3(int id, const std::string& path);

// From now on no report of id is delivered, queued ones included.
void silence(int id);
// Drops every queued report and silences every id handed out so far; once
// it returns, no callback is running (unless called from one).
void silenceAll(int highestId);

} // namespace callbacks

#endif // TESKMOBILEUTIL_CALLBACKS_H
