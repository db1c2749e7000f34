#ifndef TESKMOBILEUTIL_API_H
#define TESKMOBILEUTIL_API_H

// Call interface of the online-video library (libteskmobileutil.so). The
// downloader's bridge resolves these names at run time; the library includes
// this header so both sides agree on every signature.
//
// Texts are NUL-terminated byte strings that live only for the call: paths
// and download addresses in the local 8-bit encoding, page addresses,
// cookies and parse parameters in UTF-8. A request returns an id from one
// counter shared by parses and downloads, starting at 1; its reports arrive
// later on one of the library's own threads, never inside the call, through
// the callbacks registered below. Texts handed to a callback are UTF-8 and
// live only for that callback.

#ifdef __cplusplus
#include <cstdint>
extern "C" {
#else
#include <stdbool.h>
#include <stdint.h>
#endif

#if defined(TESKMOBILEUTIL_BUILD_LIBRARY)
#  define TESKMOBILEUTIL_API __attribute__((visibility("default")))
#else
#  define TESKMOBILEUTIL_API
#endif

/* Size of the zero-filled save-path buffer handed to downloadFile. */
#define TESKMOBILEUTIL_SAVE_PATH_BUFFER 2160
/* Size of the zero-filled answer buffer of rsaEncrypt and rsaDecrypt. */
#define TESKMOBILEUTIL_RSA_BUFFER 4096

/* downloadFile flags: kind of the target (music 1, video 2) and of the source
   (4 an HLS playlist, 8 a DASH manifest). */
#define TESKMOBILEUTIL_FLAG_MUSIC 1
#define TESKMOBILEUTIL_FLAG_VIDEO 2
#define TESKMOBILEUTIL_FLAG_HLS 4
#define TESKMOBILEUTIL_FLAG_DASH 8

/* Begin codes above this value mark a live recording: code - 10000 is the
   HTTP status. */
#define TESKMOBILEUTIL_LIVE_BEGIN_BASE 10000
/* Done code of a completed task. */
#define TESKMOBILEUTIL_DONE_COMPLETE (-1)
/* Operate states reported through the operate-state callback. */
#define TESKMOBILEUTIL_STATE_FAILED 64
/* A task that fails after its begin report sends a second begin report with
   the failure's code, then the operate state 64. The code is libcurl's (18 the
   body ended early, 23 the file could not be written, 28 the server stopped
   sending) or one of these. */
#define TESKMOBILEUTIL_FAIL_OPEN_FILE 98
#define TESKMOBILEUTIL_FAIL_DOWNLOAD 3007
/* Convert-progress file types: a music conversion, a stream merge. */
#define TESKMOBILEUTIL_CONVERT_MUSIC 1
#define TESKMOBILEUTIL_CONVERT_MERGE 2

/* Callbacks, in the order the bridge registers them. threadIdx -1 in the
   progress report stands for the whole task. */
typedef void (*TmuDownloadingCallback)(int callbackId, int threadIdx, int64_t totalSize,
                                       int64_t threadBlockSize, int64_t downloadedSize, int downloadSpeed);
typedef void (*TmuDownloadBeginCallback)(int callbackId, int code, int64_t totalSize);
typedef void (*TmuDownloadDoneCallback)(int callbackId, int doneCode);
typedef void (*TmuDownloadOperateStateCallback)(int callbackId, int operateCode);
typedef void (*TmuParseUtubedlUrlCallback)(int callbackId, int httpCode, const char* json);
typedef void (*TmuRequestFromRemoteWwebServerCallback)(int callbackId, int httpError, const char* response);
typedef void (*TmuSearchResultCallback)(int callbackId, int httpCode, const char* json);
typedef void (*TmuAssociateCallback)(int callbackId, const char* arrayJson);
typedef void (*TmuAssociateHistoryCallback)(int callbackId, const char* historyArrayJson);
typedef void (*TmuPerformRemoteUrlCallback)(int callbackId, int httpError, const char* response);
typedef void (*TmuConvertProgressCallback)(int callbackId, int filetype, int progress);
typedef void (*TmuConvertSubtitleToLyricsCallback)(int callbackId, const char* lyricFile);
typedef void (*TmuConvertVideoToMp3Callback)(int callbackId, const char* mp3File);
typedef void (*TmuSitesLoginUrlInfoCallback)(const char* json);

/* Entry points, numbered in the order the bridge keeps their pointers. */
typedef int (*TmuDownloadFile)(const char* url, const char* savePath, bool flag, int flags, int quality,
                               const char* standbyUrls);                                          /*  1 */
typedef void (*TmuPauseDownload)(int id);                                                       /*  2 */
typedef void (*TmuGoonDownload)(int id);                                                        /*  3 */
typedef void (*TmuCancelDownoad)(int id);                                                       /*  4 */
typedef void (*TmuStopDownload)(int id);                                                        /*  5 */
typedef void (*TmuTerminationAll)(void);                                                        /*  6 */
typedef void (*TmuUnzipfile)(const char* path);                                                 /*  7 */
typedef void (*TmuCheckUpdateYoutbueDl)(const char* text);                                      /*  8 */
typedef int (*TmuParseUtubedlUrl)(const char* url, const char* cookies);                        /*  9 */
typedef int (*TmuRequestFromRemoteWwebServer)(const char* url, const char* cookies);            /* 10 */
typedef void (*TmuSetProxyServer)(const char* server, const char* credentials);                 /* 11 */
typedef int (*TmuSearch)(const char* url, const char* cookies);                                 /* 12 */
typedef int (*TmuAssociate)(const char* text);                                                  /* 13 */
typedef int (*TmuAssociateHistory)(void);                                                       /* 14 */
typedef void (*TmuSaveAssociateHistory)(const char* text);                                      /* 15 */
typedef void (*TmuEraseAssociateHistory)(const char* text);                                     /* 16 */
typedef void (*TmuSetDownloadTask)(int maxTasks);                                               /* 17 */
typedef int (*TmuParseUrl)(int fileType, const char* url, int quality, const char* subtitleFormat,
                           const char* subtitleLanguage, const char* savePath, const char* cookies, bool flag,
                           const char* param);                                                    /* 18 */
typedef void (*TmuRsaEncrypt)(const char* text, char* out);                                     /* 19 */
typedef void (*TmuRsaDecrypt)(const char* text, char* out);                                     /* 20 */
typedef int (*TmuPerformRemoteUrl)(const char* first, const char* second, bool flag);           /* 21 */
typedef int (*TmuGetMediaDuration)(const char* path);                                           /* 22 */
typedef bool (*TmuIsSearchlistUrl)(const char* url);                                            /* 23 */
typedef bool (*TmuIsSearchMixedUlr)(const char* url);                                           /* 24 */
typedef bool (*TmuIsUrlInSupportedSites)(const char* url);                                      /* 25 */
typedef int (*TmuConvertSubtitleToLyrics)(const char* path);                                    /* 26 */
typedef int (*TmuConvertVideoToMp3)(int b, const char* path, int a);                            /* 27 */
typedef bool (*TmuIsLoginCookiesTagMatched)(const char* site, const char* cookieName);          /* 28 */
typedef void (*TmuSetDownloadingCallback)(TmuDownloadingCallback callback);                     /* 29 */
typedef void (*TmuSetDownloadBeginCallback)(TmuDownloadBeginCallback callback);                 /* 30 */
typedef void (*TmuSetDownloadDoneCallback)(TmuDownloadDoneCallback callback);                   /* 31 */
typedef void (*TmuSetDownloadOperateStateCallback)(TmuDownloadOperateStateCallback callback);   /* 32 */
typedef void (*TmuSetParseUtubedlUrlCallback)(TmuParseUtubedlUrlCallback callback);             /* 33 */
typedef void (*TmuSetRequestFromRemoteWwebServerCallback)(TmuRequestFromRemoteWwebServerCallback callback); /* 34 */
typedef void (*TmuSetSearchResultCallback)(TmuSearchResultCallback callback);                   /* 35 */
typedef void (*TmuSetAssociateCallback)(TmuAssociateCallback callback);                         /* 36 */
typedef void (*TmuSetAssociateHistoryCallback)(TmuAssociateHistoryCallback callback);           /* 37 */
typedef void (*TmuSetPerformRemoteUrlCallback)(TmuPerformRemoteUrlCallback callback);           /* 38 */
typedef void (*TmuSetConvertProgressCallback)(TmuConvertProgressCallback callback);             /* 39 */
typedef void (*TmuSetConvertSubtitleToLyricsCallback)(TmuConvertSubtitleToLyricsCallback callback); /* 40 */
typedef void (*TmuSetConvertVideoToMp3Callback)(TmuConvertVideoToMp3Callback callback);         /* 41 */
typedef void (*TmuSetSitesLoginUrlInfoCallback)(TmuSitesLoginUrlInfoCallback callback);         /* 42 */
typedef bool (*TmuSetMediaMetadatas)(const char* first, const char* second);                    /* 43 */

/* Prototypes for the library's own definitions; the bridge never links them. */
TESKMOBILEUTIL_API int downloadFile(const char* url, const char* savePath, bool flag, int flags, int quality,
                                    const char* standbyUrls);
TESKMOBILEUTIL_API void pauseDownload(int id);
TESKMOBILEUTIL_API void goonDownload(int id);
TESKMOBILEUTIL_API void cancelDownoad(int id);
TESKMOBILEUTIL_API void stopDownload(int id);
TESKMOBILEUTIL_API void terminationAll(void);
TESKMOBILEUTIL_API void unzipfile(const char* path);
TESKMOBILEUTIL_API void checkUpdateYoutbueDl(const char* text);
TESKMOBILEUTIL_API int parseUtubedlUrl(const char* url, const char* cookies);
TESKMOBILEUTIL_API int requestFromRemoteWwebServer(const char* url, const char* cookies);
TESKMOBILEUTIL_API void setProxyServer(const char* server, const char* credentials);
TESKMOBILEUTIL_API int search(const char* url, const char* cookies);
TESKMOBILEUTIL_API int associate(const char* text);
TESKMOBILEUTIL_API int associateHistory(void);
TESKMOBILEUTIL_API void saveAssociateHistory(const char* text);
TESKMOBILEUTIL_API void eraseAssociateHistory(const char* text);
TESKMOBILEUTIL_API void setDownloadTask(int maxTasks);
TESKMOBILEUTIL_API int parseUrl(int fileType, const char* url, int quality, const char* subtitleFormat,
                                const char* subtitleLanguage, const char* savePath, const char* cookies, bool flag,
                                const char* param);
TESKMOBILEUTIL_API void rsaEncrypt(const char* text, char* out);
TESKMOBILEUTIL_API void rsaDecrypt(const char* text, char* out);
TESKMOBILEUTIL_API int performRemoteUrl(const char* first, const char* second, bool flag);
TESKMOBILEUTIL_API int getMediaDuration(const char* path);
TESKMOBILEUTIL_API bool isSearchlistUrl(const char* url);
TESKMOBILEUTIL_API bool isSearchMixedUlr(const char* url);
TESKMOBILEUTIL_API bool isUrlInSupportedSites(const char* url);
TESKMOBILEUTIL_API int convertSubtitleToLyrics(const char* path);
TESKMOBILEUTIL_API int convertVideoToMp3(int b, const char* path, int a);
TESKMOBILEUTIL_API bool isLoginCookiesTagMatched(const char* site, const char* cookieName);
TESKMOBILEUTIL_API void setDownloadingCallback(TmuDownloadingCallback callback);
TESKMOBILEUTIL_API void setDownloadBeginCallback(TmuDownloadBeginCallback callback);
TESKMOBILEUTIL_API void setDownloadDoneCallback(TmuDownloadDoneCallback callback);
TESKMOBILEUTIL_API void setDownloadOperateStateCallback(TmuDownloadOperateStateCallback callback);
TESKMOBILEUTIL_API void setParseUtubedlUrlCallback(TmuParseUtubedlUrlCallback callback);
TESKMOBILEUTIL_API void setRequestFromRemoteWwebServerCallback(TmuRequestFromRemoteWwebServerCallback callback);
TESKMOBILEUTIL_API void setSearchResultCallback(TmuSearchResultCallback callback);
TESKMOBILEUTIL_API void setAssociateCallback(TmuAssociateCallback callback);
TESKMOBILEUTIL_API void setAssociateHistoryCallback(TmuAssociateHistoryCallback callback);
TESKMOBILEUTIL_API void setPerformRemoteUrlCallback(TmuPerformRemoteUrlCallback callback);
TESKMOBILEUTIL_API void setConvertProgressCallback(TmuConvertProgressCallback callback);
TESKMOBILEUTIL_API void setConvertSubtitleToLyricsCallback(TmuConvertSubtitleToLyricsCallback callback);
TESKMOBILEUTIL_API void setConvertVideoToMp3Callback(TmuConvertVideoToMp3Callback callback);
TESKMOBILEUTIL_API void setSitesLoginUrlInfoCallback(TmuSitesLoginUrlInfoCallback callback);
TESKMOBILEUTIL_API bool setMediaMetadatas(const char* first, const char* second);

#ifdef __cplusplus
}
#endif

#endif // TESKMOBILEUTIL_API_H
