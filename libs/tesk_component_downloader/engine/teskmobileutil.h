/*
 * Wraps a library loaded at run time: requests go out through function pointers kept as members,
 * and answers come back through the on... methods and leave as Qt signals. An integer id ties an
 * answer to its request. Where a signal carries more than the callback delivers, a request record
 * holds the rest in between. Since callbacks run on the library's threads, the counters, parse
 * records, search records and address cache are each declared with a mutex of their own.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H
#define TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H

#include "tesk_component_downloader_global.h"

#include "teskmobileutil_api.h"

#include <QLibrary>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>

// The bridge to the online-video library (libteskmobileutil.so in the program
// folder). One instance, made by the program at start and never deleted;
// deleting it ends all of the library's work.
// Without the library, or without an entry point, nothing is called: id calls
// answer -1, yes/no calls false and text calls "".
class TESK_COMPONENT_DOWNLOADER_EXPORT Teskmobileutil : public QObject
{
    Q_OBJECT
public:
    // Media kind of a parse request; music and video share the filetype bits.
    enum FILE_TYPE {
        // The values are separate bits, so kinds can be combined in one int: music and video
        // together give 1 | 2 = 3, which still has the photo bit 8 clear.
        FILE_DOWNLOADING_MUSIC = 1,
        FILE_DOWNLOADING_VIDEO = 2,
        FILE_DOWNLOADING_PHOTO = 8,
    };

    // Page asking for standby links; a search list never gets any.
    enum PAGE_TYPE {
        // These bits do not overlap those of FILE_TYPE, so a kind and a page fit in the same int:
        // 2 | 64 = 66.
        PAGE_SEARCH_LIST = 32,
        PAGE_DOWNLOADER = 64,
    };

    // Holds what the library does not hand back: onParseUtubedlUrl() gets an id, a code and the
    // JSON, while sParseUtubedlUrl also carries page and downloadIdx.
    struct ParseUtubedlRequest
    {
        // -1 marks a number that has not been filled in; 0 could be taken for a real index.
        int page = -1;
        int downloadIdx = -1;
        int callbackId = -1;
        QString url;
    };

    // Translates between two ids: the callback names a search by callbackId, but sSearchResult
    // names it by searchIndxId and has no callbackId at all.
    struct SearchRequest
    {
        int searchIndxId = -1;
        int datetime = -1;
        int callbackId = -1;
        int searchSiteType = -1;
    };

    // Held by shared pointer in the cache, so code that has copied the pointer keeps the entry
    // alive even if the map replaces it.
    struct UrlParseInfo
    {
        // quality -> standby addresses joined by ";"
        QMap<int, QString> standbyUrls;
    };

    explicit Teskmobileutil(QObject *parent = nullptr);
    // Loads the library from the given file (tests, alternative builds).
    explicit Teskmobileutil(const QString &libraryFile, QObject *parent = nullptr);
    ~Teskmobileutil() override;

    // The instance stored by the constructor; null before one exists.
    static Teskmobileutil *Instance();
    static QString defaultLibraryFile();

    // True says only that the library file is loaded. An entry point can still be missing, so a
    // call may do nothing even then; boundEntryPoints() tells more.
    bool isLoaded() const { return m_library.isLoaded(); }
    // How many of the library's entry points were found.
    int boundEntryPoints() const;

    // The result is an id, not the answer; the JSON array comes separately through sAssociate.
    int Associate(const QString &text);
    int AssociateHistory();
    void SaveAssociateHistory(const QString &text);
    void EraseAssociateHistory(const QString &text);

    // The pause, resume, cancel and stop calls return nothing; sDownloadOperateState carries an
    // operate code for a callbackId.
    void PauseDownload(int id);
    void GoonDownload(int id);
    void CancelDownoad(int id);
    void StopDownload(int id);
    void SetDownloadTask(int maxTasks);
    // Ends all of the library's work.
    void TerminationAll();
    // Lets the library update its helper components.
    void CheckUpdateYoutbueDl(const QString &param);
    void SetProxyServer(const QString &server, const QString &credentials);

    void Unzipfile(const QString &path);
    int GetMediaDuration(const QString &path);
    int ConvertSubtitleToLyrics(const QString &path);
    int ConvertVideoToMp3(const QString &path, int a, int b);
    // For this and the other yes/no calls, false can also mean that the library could not be
    // asked, so it does not prove a mismatch.
    bool IsLoginCookiesTagMatched(const QString &site, const QString &cookieName);
    bool IsSearchlistUrl(const QString &url);
    bool IsSearchMixedUlr(const QString &url);
    bool IsUrlInSupportedSites(const QString &url);
    bool SetMediaMetadatas(const QString &a, const QString &b);
    int PerformRemoteUrl(const QString &a, const QString &b, bool flag);
    // Check for an empty result before using it, here and in RsaDecrypt(), as it also stands for a
    // call that was not made.
    QString RsaEncrypt(const QString &text);
    QString RsaDecrypt(const QString &text);

    int DownloadFile(const QString &url, const QString &savePath, const QString &standbyUrls, bool flag, int flags,
                     int quality);
    int ParseUrl(int type, const QString &url, int quality, const QString &subtitleFormat,
                 const QString &subtitleLanguage, const QString &savePath, bool flag, const QString &param);
    // The library's id is known only once its call returns, so page and downloadIdx can be stored
    // under that id only afterwards. The answer may already have come by then, which is what
    // EarlyAnswer is for.
    int ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag);
    int RequestFromRemoteWwebServer(const QString &url);
    // Returns the search index id that the answer will carry.
    int Search(const QString &url, int searchSiteType, int datetime);

    // Standby addresses cached for a parsed page, joined by ";".
    QString getParseUrl(int page, const QString &url, int quality);

    // Static, so it can be used before the one instance exists.
    static QString make_batch_parse_param_for_url(const QString &url, const QString &quality, const QString &type,
                                                  const QString &subtitleLan);
    static QString remove_batch_parse_param_in_url(const QString &url);

    // What each library callback does; they run on the library's threads.
    void onDownloading(int callbackId, int threadIdx, qint64 totalSize, qint64 threadBlockSize,
                       qint64 downloadedSize, int downloadSpeed);
    // The callback has no isHttpLive argument although sDownloadBegin carries one, so that value
    // has to be made on this side.
    void onDownloadBegin(int callbackId, int code, qint64 totalSize);
    void onDownloadDone(int callbackId, int doneCode);
    void onDownloadOperateState(int callbackId, int operateCode);
    void onParseUtubedlUrl(int callbackId, int httpCode, const char *json);
    void onRequestFromRemoteWwebServer(int callbackId, int httpError, const char *response);
    void onPerformRemoteUrl(int callbackId, int httpError, const char *response);
    void onSearchResultCallback(int callbackId, int httpCode, const char *json);
    void onAssociateCallback(int callbackId, const char *arrayJson);
    void onAssociateHistoryCallback(int callbackId, const char *historyArrayJson);
    void onConvertProgressCallback(int callbackId, int filetype, int progress);
    void onConvertSubtitleToLyricsCallback(int callbackId, const char *lyricFile);
    void onConvertVideoToMp3Callback(int callbackId, const char *mp3File);
    void onSitesLoginUrlInfoCallback(const char *json);

    // One slot for the whole process: two live instances cannot both be found through Instance().
    static Teskmobileutil *SteskmobileutilIns;

signals:
    // The signals pass numbers, bool and QString, types that Qt can queue between threads without
    // registration. Text leaves as QString, so a receiver on another thread does not depend on the
    // callback's char buffer.
    void sDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totoalSize, qlonglong threadBlocksize,
                      qlonglong downloadedSize, int downloadSpeed);
    void sDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void sDownloadDone(int callbackId, int threadIdx);
    void sDownloadOperateState(int callbackId, int operatecode);
    void sParseUtubedlUrl(int callbackId, int httpcode, QString response, int page, int downloadIdx);
    void sRequestFromRemoteWwebServer(int callbackId, int httperror, QString response);
    void sSearchResult(int searchIndxId, int datetime, int searchSiteType, int httpcode, QString response);
    void sConvertProgress(int callbackId, int filetype, int progress);
    void sAssociate(int callbackId, QString arrayJson);
    void sAssociateHistory(int callbackId, QString historyArrayJson);
    void sPerformRemoteUrl(int callbackId, int httperror, QString response);
    void sConvertSubtitleToLyric(int callbackId, QString resultLyricFile);
    void sConvertVideoToMp3(int callbackId, QString resultMp3File);
    void sSitesLoginUrlInfo(QString json);

private:
    // An answer that came before its request's record was stored.
    struct EarlyAnswer
    {
        // Code and text are what both answerParseUtubedlUrl() and answerSearch() need besides the
        // id, so one struct serves both kinds of request.
        int code = 0;
        QString text;
    };

    void loadLibrary(const QString &libraryFile);
    // Needs the m_set...Callback pointers, which are null until the library is loaded and
    // resolved, so it has to come after loadLibrary().
    void registerCallbacks();
    void pushUrlParseInfo(const QString &url, const QString &json);
    int newSearchIndexId();
    int newTimeIndexId();
    void pushParseUtubedlRequest(int callbackId, int page, int downloadIdx, const QString &url);
    void pushSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType);
    void answerParseUtubedlUrl(int callbackId, int httpCode, const QString &json);
    void answerSearch(int callbackId, int httpCode, const QString &json);
    static QString cookiesFor(const QString &url);

    // Counting up is a read and a write: without a lock two threads could both read 4 and both
    // hand out 5.
    QMutex m_counterLock;
    int m_searchIndexCounter = 0;
    int m_timeIndexCounter = 0;

    QMutex m_parseLock;
    QMap<int, QSharedPointer<ParseUtubedlRequest>> m_parseRequests;
    // Belongs with m_earlyParseAnswers: an answer without a record can be an early one only while
    // a parse call is still under way.
    int m_parseCallsInFlight = 0;
    QMap<int, EarlyAnswer> m_earlyParseAnswers;

    QMutex m_searchLock;
    // The two search maps can share one record under different keys. The record holds both ids, so
    // whoever finds it in one map can also remove it from the other; it is freed when the last
    // pointer goes.
    QMap<int, QSharedPointer<SearchRequest>> m_searchByCallback;
    QMap<int, QSharedPointer<SearchRequest>> m_searchByIndex;
    int m_searchCallsInFlight = 0;
    QMap<int, EarlyAnswer> m_earlySearchAnswers;

    QMutex m_cacheLock;
    QMap<QString, QSharedPointer<UrlParseInfo>> m_parseInfoCache;

    // The function pointers below are addresses inside this library, so unloading it would leave
    // them dangling.
    QLibrary m_library;

    // This and the pointers after it start as null and may stay null one by one, so test the
    // pointer itself before a call, not just isLoaded().
    TmuDownloadFile m_downloadFile = nullptr;
    TmuPauseDownload m_pauseDownload = nullptr;
    TmuGoonDownload m_goonDownload = nullptr;
    TmuCancelDownoad m_cancelDownoad = nullptr;
    TmuStopDownload m_stopDownload = nullptr;
    TmuTerminationAll m_terminationAll = nullptr;
    TmuUnzipfile m_unzipfile = nullptr;
    TmuCheckUpdateYoutbueDl m_checkUpdateYoutbueDl = nullptr;
    TmuParseUtubedlUrl m_parseUtubedlUrl = nullptr;
    TmuRequestFromRemoteWwebServer m_requestFromRemoteWwebServer = nullptr;
    TmuSetProxyServer m_setProxyServer = nullptr;
    TmuSearch m_search = nullptr;
    TmuAssociate m_associate = nullptr;
    TmuAssociateHistory m_associateHistory = nullptr;
    TmuSaveAssociateHistory m_saveAssociateHistory = nullptr;
    TmuEraseAssociateHistory m_eraseAssociateHistory = nullptr;
    TmuSetDownloadTask m_setDownloadTask = nullptr;
    TmuParseUrl m_parseUrl = nullptr;
    TmuRsaEncrypt m_rsaEncrypt = nullptr;
    TmuRsaDecrypt m_rsaDecrypt = nullptr;
    TmuPerformRemoteUrl m_performRemoteUrl = nullptr;
    TmuGetMediaDuration m_getMediaDuration = nullptr;
    TmuIsSearchlistUrl m_isSearchlistUrl = nullptr;
    TmuIsSearchMixedUlr m_isSearchMixedUlr = nullptr;
    TmuIsUrlInSupportedSites m_isUrlInSupportedSites = nullptr;
    TmuConvertSubtitleToLyrics m_convertSubtitleToLyrics = nullptr;
    TmuConvertVideoToMp3 m_convertVideoToMp3 = nullptr;
    TmuIsLoginCookiesTagMatched m_isLoginCookiesTagMatched = nullptr;
    TmuSetDownloadingCallback m_setDownloadingCallback = nullptr;
    TmuSetDownloadBeginCallback m_setDownloadBeginCallback = nullptr;
    TmuSetDownloadDoneCallback m_setDownloadDoneCallback = nullptr;
    TmuSetDownloadOperateStateCallback m_setDownloadOperateStateCallback = nullptr;
    TmuSetParseUtubedlUrlCallback m_setParseUtubedlUrlCallback = nullptr;
    TmuSetRequestFromRemoteWwebServerCallback m_setRequestFromRemoteWwebServerCallback = nullptr;
    TmuSetSearchResultCallback m_setSearchResultCallback = nullptr;
    TmuSetAssociateCallback m_setAssociateCallback = nullptr;
    TmuSetAssociateHistoryCallback m_setAssociateHistoryCallback = nullptr;
    TmuSetPerformRemoteUrlCallback m_setPerformRemoteUrlCallback = nullptr;
    TmuSetConvertProgressCallback m_setConvertProgressCallback = nullptr;
    TmuSetConvertSubtitleToLyricsCallback m_setConvertSubtitleToLyricsCallback = nullptr;
    TmuSetConvertVideoToMp3Callback m_setConvertVideoToMp3Callback = nullptr;
    TmuSetSitesLoginUrlInfoCallback m_setSitesLoginUrlInfoCallback = nullptr;
    TmuSetMediaMetadatas m_setMediaMetadatas = nullptr;
    int m_bound = 0;
};

#endif // TESK_COMPONENT_DOWNLOADER_TESKMOBILEUTIL_H
