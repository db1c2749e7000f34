/*
 * Binds a native download library at run time and turns its C callbacks into Qt signals. Wrapper
 * methods convert text to bytes and call the bound function, or give a fallback such as -1, false
 * or an empty string when it is not bound. Callbacks come in on the library's threads and reach
 * the one current instance through a static pointer. Parse and search calls also store what was
 * asked under the id the library returns, so that the answer can be matched to it; an answer that
 * beats its id is held and replayed through the event loop. Separate mutexes guard the parse
 * requests, the searches, the counters and the cache.
 */
#include "engine/teskmobileutil.h"

#include "engine/cookiesmanage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>

#include <cstring>

// The C callbacks carry no pointer to an object, so they find the bridge through this one. It is
// set before the library loads and cleared when the current bridge is destroyed.
Teskmobileutil *Teskmobileutil::SteskmobileutilIns = nullptr;

namespace {

const char kQualityMarker[] = "&dorvek_quality=";
// The start of the text that make_batch_parse_param_for_url() appends, and the place where
// remove_batch_parse_param_in_url() cuts. The two must change together.
const char kBatchMarker[] = "\"quality";
// Used only in the log line after loading; keep it equal to the number of resolveInto() calls in
// loadLibrary().
const int kEntryPoints = 43;

// Looks up one symbol and counts it when found. A missing one is only logged and leaves the
// pointer null, which the wrappers test before they call. The cast is not checked, so the member's
// type must match the library's real signature.
template <typename Fn>
void resolveInto(QLibrary &library, const char *name, Fn &target, int &bound)
{
    target = reinterpret_cast<Fn>(library.resolve(name));
    if (target)
        ++bound;
    else
        qWarning("[Teskmobileutil] entry point missing: %s", name);
}

// Makes a deep copy, so the text stays valid in queued signals and held answers after the
// library's buffer is gone. A null pointer becomes a null string.
QString fromLibrary(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

// The callbacks the library calls on its own threads.
void downloadingCallback(int callbackId, int threadIdx, int64_t totalSize, int64_t threadBlockSize,
                         int64_t downloadedSize, int downloadSpeed)
{
    // With no bridge alive the report is dropped; the other callbacks below do the same.
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onDownloading(callbackId, threadIdx, totalSize, threadBlockSize, downloadedSize, downloadSpeed);
}

void downloadBeginCallback(int callbackId, int code, int64_t totalSize)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onDownloadBegin(callbackId, code, totalSize);
}

void downloadDoneCallback(int callbackId, int doneCode)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onDownloadDone(callbackId, doneCode);
}

void downloadOperateStateCallback(int callbackId, int operateCode)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onDownloadOperateState(callbackId, operateCode);
}

void parseUtubedlUrlCallback(int callbackId, int httpCode, const char *json)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onParseUtubedlUrl(callbackId, httpCode, json);
}

void requestFromRemoteWwebServerCallback(int callbackId, int httpError, const char *response)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onRequestFromRemoteWwebServer(callbackId, httpError, response);
}

void searchResultCallback(int callbackId, int httpCode, const char *json)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onSearchResultCallback(callbackId, httpCode, json);
}

void associateCallback(int callbackId, const char *arrayJson)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onAssociateCallback(callbackId, arrayJson);
}

void associateHistoryCallback(int callbackId, const char *historyArrayJson)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onAssociateHistoryCallback(callbackId, historyArrayJson);
}

void performRemoteUrlCallback(int callbackId, int httpError, const char *response)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onPerformRemoteUrl(callbackId, httpError, response);
}

void convertProgressCallback(int callbackId, int filetype, int progress)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onConvertProgressCallback(callbackId, filetype, progress);
}

void convertSubtitleToLyricsCallback(int callbackId, const char *lyricFile)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onConvertSubtitleToLyricsCallback(callbackId, lyricFile);
}

void convertVideoToMp3Callback(int callbackId, const char *mp3File)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onConvertVideoToMp3Callback(callbackId, mp3File);
}

void sitesLoginUrlInfoCallback(const char *json)
{
    if (Teskmobileutil *bridge = Teskmobileutil::SteskmobileutilIns)
        bridge->onSitesLoginUrlInfoCallback(json);
}

} // namespace

Teskmobileutil::Teskmobileutil(QObject *parent)
    : Teskmobileutil(defaultLibraryFile(), parent)
{
}

Teskmobileutil::Teskmobileutil(const QString &libraryFile, QObject *parent)
    : QObject(parent)
{
    // Must come before loadLibrary(), which hands over the callbacks: from then on the library may
    // call, and without the pointer those calls would be lost.
    SteskmobileutilIns = this;
    loadLibrary(libraryFile);
    CookiesManage::Instance();
}

// The library's callbacks reach the instance: before it goes, the library's
// work is ended and no callback is left running or queued. The library
// itself stays loaded, as its threads may still be winding down.
Teskmobileutil::~Teskmobileutil()
{
    // A bridge made later takes over the pointer. The older one must then neither end the newer
    // one's work nor clear its pointer.
    if (SteskmobileutilIns != this)
        return;
    TerminationAll();
    SteskmobileutilIns = nullptr;
}

// Creates nothing: the result is null before a bridge is constructed and after the current one is
// destroyed, so callers have to test it.
Teskmobileutil *Teskmobileutil::Instance()
{
    return SteskmobileutilIns;
}

QString Teskmobileutil::defaultLibraryFile()
{
    // Only the program's own folder: a library picked up from the working
    // directory could be anybody's code.
    const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return dir + QStringLiteral("/libteskmobileutil.so");
}

int Teskmobileutil::boundEntryPoints() const
{
    return m_bound;
}

void Teskmobileutil::loadLibrary(const QString &libraryFile)
{
    // An absent library is logged as plain information, one that exists but fails to load as a
    // warning. In both cases no entry point is resolved and no callback is handed over.
    if (!QFileInfo::exists(libraryFile)) {
        qInfo() << "[Teskmobileutil] no library at" << libraryFile;
        return;
    }
    m_library.setFileName(libraryFile);
    if (!m_library.load()) {
        qWarning() << "[Teskmobileutil] cannot load" << libraryFile << m_library.errorString();
        return;
    }
    // An alias, so each resolveInto() call raises the member that boundEntryPoints() reports.
    int &n = m_bound;
    resolveInto(m_library, "downloadFile", m_downloadFile, n);
    resolveInto(m_library, "pauseDownload", m_pauseDownload, n);
    resolveInto(m_library, "goonDownload", m_goonDownload, n);
    // Symbols are looked up letter by letter, so odd spellings such as this one must not be tidied
    // here alone.
    resolveInto(m_library, "cancelDownoad", m_cancelDownoad, n);
    resolveInto(m_library, "stopDownload", m_stopDownload, n);
    resolveInto(m_library, "terminationAll", m_terminationAll, n);
    resolveInto(m_library, "unzipfile", m_unzipfile, n);
    resolveInto(m_library, "checkUpdateYoutbueDl", m_checkUpdateYoutbueDl, n);
    resolveInto(m_library, "parseUtubedlUrl", m_parseUtubedlUrl, n);
    resolveInto(m_library, "requestFromRemoteWwebServer", m_requestFromRemoteWwebServer, n);
    resolveInto(m_library, "setProxyServer", m_setProxyServer, n);
    resolveInto(m_library, "search", m_search, n);
    resolveInto(m_library, "associate", m_associate, n);
    resolveInto(m_library, "associateHistory", m_associateHistory, n);
    resolveInto(m_library, "saveAssociateHistory", m_saveAssociateHistory, n);
    resolveInto(m_library, "eraseAssociateHistory", m_eraseAssociateHistory, n);
    resolveInto(m_library, "setDownloadTask", m_setDownloadTask, n);
    resolveInto(m_library, "parseUrl", m_parseUrl, n);
    resolveInto(m_library, "rsaEncrypt", m_rsaEncrypt, n);
    resolveInto(m_library, "rsaDecrypt", m_rsaDecrypt, n);
    resolveInto(m_library, "performRemoteUrl", m_performRemoteUrl, n);
    resolveInto(m_library, "getMediaDuration", m_getMediaDuration, n);
    resolveInto(m_library, "isSearchlistUrl", m_isSearchlistUrl, n);
    resolveInto(m_library, "isSearchMixedUlr", m_isSearchMixedUlr, n);
    resolveInto(m_library, "isUrlInSupportedSites", m_isUrlInSupportedSites, n);
    resolveInto(m_library, "convertSubtitleToLyrics", m_convertSubtitleToLyrics, n);
    resolveInto(m_library, "convertVideoToMp3", m_convertVideoToMp3, n);
    resolveInto(m_library, "isLoginCookiesTagMatched", m_isLoginCookiesTagMatched, n);
    resolveInto(m_library, "setDownloadingCallback", m_setDownloadingCallback, n);
    resolveInto(m_library, "setDownloadBeginCallback", m_setDownloadBeginCallback, n);
    resolveInto(m_library, "setDownloadDoneCallback", m_setDownloadDoneCallback, n);
    resolveInto(m_library, "setDownloadOperateStateCallback", m_setDownloadOperateStateCallback, n);
    resolveInto(m_library, "setParseUtubedlUrlCallback", m_setParseUtubedlUrlCallback, n);
    resolveInto(m_library, "setRequestFromRemoteWwebServerCallback", m_setRequestFromRemoteWwebServerCallback, n);
    resolveInto(m_library, "setSearchResultCallback", m_setSearchResultCallback, n);
    resolveInto(m_library, "setAssociateCallback", m_setAssociateCallback, n);
    resolveInto(m_library, "setAssociateHistoryCallback", m_setAssociateHistoryCallback, n);
    resolveInto(m_library, "setPerformRemoteUrlCallback", m_setPerformRemoteUrlCallback, n);
    resolveInto(m_library, "setConvertProgressCallback", m_setConvertProgressCallback, n);
    resolveInto(m_library, "setConvertSubtitleToLyricsCallback", m_setConvertSubtitleToLyricsCallback, n);
    resolveInto(m_library, "setConvertVideoToMp3Callback", m_setConvertVideoToMp3Callback, n);
    resolveInto(m_library, "setSitesLoginUrlInfoCallback", m_setSitesLoginUrlInfoCallback, n);
    resolveInto(m_library, "setMediaMetadatas", m_setMediaMetadatas, n);
    qInfo("[Teskmobileutil] %d of %d entry points bound", m_bound, kEntryPoints);
    // Comes last because it calls the setter functions resolved above.
    registerCallbacks();
}

void Teskmobileutil::registerCallbacks()
{
    // Each setter is tested by itself, so a library that lacks one loses only that kind of report
    // and the rest still work.
    if (m_setDownloadingCallback)
        m_setDownloadingCallback(downloadingCallback);
    if (m_setDownloadBeginCallback)
        m_setDownloadBeginCallback(downloadBeginCallback);
    if (m_setDownloadDoneCallback)
        m_setDownloadDoneCallback(downloadDoneCallback);
    if (m_setDownloadOperateStateCallback)
        m_setDownloadOperateStateCallback(downloadOperateStateCallback);
    if (m_setParseUtubedlUrlCallback)
        m_setParseUtubedlUrlCallback(parseUtubedlUrlCallback);
    if (m_setRequestFromRemoteWwebServerCallback)
        m_setRequestFromRemoteWwebServerCallback(requestFromRemoteWwebServerCallback);
    if (m_setSearchResultCallback)
        m_setSearchResultCallback(searchResultCallback);
    if (m_setAssociateCallback)
        m_setAssociateCallback(associateCallback);
    if (m_setAssociateHistoryCallback)
        m_setAssociateHistoryCallback(associateHistoryCallback);
    if (m_setPerformRemoteUrlCallback)
        m_setPerformRemoteUrlCallback(performRemoteUrlCallback);
    if (m_setConvertProgressCallback)
        m_setConvertProgressCallback(convertProgressCallback);
    if (m_setConvertSubtitleToLyricsCallback)
        m_setConvertSubtitleToLyricsCallback(convertSubtitleToLyricsCallback);
    if (m_setConvertVideoToMp3Callback)
        m_setConvertVideoToMp3Callback(convertVideoToMp3Callback);
    if (m_setSitesLoginUrlInfoCallback)
        m_setSitesLoginUrlInfoCallback(sitesLoginUrlInfoCallback);
}

// ---------------------------------------------------------------------------
// Plain calls
// ---------------------------------------------------------------------------

int Teskmobileutil::Associate(const QString &text)
{
    // The UTF-8 bytes are a temporary that lives until the call returns, so the pointer is good
    // only for the duration of the call. The same holds for the other text arguments converted in
    // place.
    return m_associate ? m_associate(text.toUtf8().constData()) : -1;
}

int Teskmobileutil::AssociateHistory()
{
    return m_associateHistory ? m_associateHistory() : -1;
}

void Teskmobileutil::SaveAssociateHistory(const QString &text)
{
    if (m_saveAssociateHistory)
        m_saveAssociateHistory(text.toUtf8().constData());
}

void Teskmobileutil::EraseAssociateHistory(const QString &text)
{
    if (m_eraseAssociateHistory)
        m_eraseAssociateHistory(text.toUtf8().constData());
}

void Teskmobileutil::PauseDownload(int id)
{
    if (m_pauseDownload)
        m_pauseDownload(id);
}

void Teskmobileutil::GoonDownload(int id)
{
    if (m_goonDownload)
        m_goonDownload(id);
}

void Teskmobileutil::CancelDownoad(int id)
{
    if (m_cancelDownoad)
        m_cancelDownoad(id);
}

void Teskmobileutil::StopDownload(int id)
{
    if (m_stopDownload)
        m_stopDownload(id);
}

void Teskmobileutil::SetDownloadTask(int maxTasks)
{
    if (m_setDownloadTask)
        m_setDownloadTask(maxTasks);
}

// Besides outside callers, the destructor uses this to end the library's work before it clears the
// instance pointer.
void Teskmobileutil::TerminationAll()
{
    if (m_terminationAll)
        m_terminationAll();
}

void Teskmobileutil::CheckUpdateYoutbueDl(const QString &param)
{
    // Local 8-bit text, where the association calls send UTF-8. In a Latin-1 locale an é goes out
    // as one byte instead of two, so swapping the conversions changes what the library receives.
    if (m_checkUpdateYoutbueDl)
        m_checkUpdateYoutbueDl(param.toLocal8Bit().constData());
}

void Teskmobileutil::SetProxyServer(const QString &server, const QString &credentials)
{
    if (m_setProxyServer)
        m_setProxyServer(server.toLocal8Bit().constData(), credentials.toLocal8Bit().constData());
}

void Teskmobileutil::Unzipfile(const QString &path)
{
    if (m_unzipfile)
        m_unzipfile(path.toLocal8Bit().constData());
}

int Teskmobileutil::GetMediaDuration(const QString &path)
{
    return m_getMediaDuration ? m_getMediaDuration(path.toLocal8Bit().constData()) : -1;
}

int Teskmobileutil::ConvertSubtitleToLyrics(const QString &path)
{
    return m_convertSubtitleToLyrics ? m_convertSubtitleToLyrics(path.toLocal8Bit().constData()) : -1;
}

int Teskmobileutil::ConvertVideoToMp3(const QString &path, int a, int b)
{
    // The library takes the arguments in another order: b comes first, then the path, then a.
    return m_convertVideoToMp3 ? m_convertVideoToMp3(b, path.toLocal8Bit().constData(), a) : -1;
}

bool Teskmobileutil::IsLoginCookiesTagMatched(const QString &site, const QString &cookieName)
{
    // Without the entry point the answer is false, which a caller cannot tell from a real
    // mismatch. The URL tests below behave the same way.
    return m_isLoginCookiesTagMatched
           && m_isLoginCookiesTagMatched(site.toLocal8Bit().constData(), cookieName.toLocal8Bit().constData());
}

bool Teskmobileutil::IsSearchlistUrl(const QString &url)
{
    return m_isSearchlistUrl && m_isSearchlistUrl(url.toUtf8().constData());
}

bool Teskmobileutil::IsSearchMixedUlr(const QString &url)
{
    return m_isSearchMixedUlr && m_isSearchMixedUlr(url.toUtf8().constData());
}

bool Teskmobileutil::IsUrlInSupportedSites(const QString &url)
{
    return m_isUrlInSupportedSites && m_isUrlInSupportedSites(url.toUtf8().constData());
}

bool Teskmobileutil::SetMediaMetadatas(const QString &a, const QString &b)
{
    return m_setMediaMetadatas && m_setMediaMetadatas(a.toUtf8().constData(), b.toUtf8().constData());
}

int Teskmobileutil::PerformRemoteUrl(const QString &a, const QString &b, bool flag)
{
    return m_performRemoteUrl ? m_performRemoteUrl(a.toUtf8().constData(), b.toUtf8().constData(), flag) : -1;
}

QString Teskmobileutil::RsaEncrypt(const QString &text)
{
    if (!m_rsaEncrypt)
        return QString();
    // The library writes its answer straight into this buffer and is not told the size, so the
    // constant has to cover its longest answer. The zero fill ends a shorter answer that comes
    // without a terminator.
    QByteArray answer(TESKMOBILEUTIL_RSA_BUFFER, '\0');
    m_rsaEncrypt(text.toUtf8().constData(), answer.data());
    // The length is bounded by the buffer, so reading stops there even when no zero byte is found.
    // An answer that holds a zero byte ends at it.
    return QString::fromUtf8(answer.constData(), int(qstrnlen(answer.constData(), size_t(answer.size()))));
}

QString Teskmobileutil::RsaDecrypt(const QString &text)
{
    if (!m_rsaDecrypt)
        return QString();
    // Same buffer contract as in RsaEncrypt(): fixed size, filled with zeros, and read up to the
    // first zero byte.
    QByteArray answer(TESKMOBILEUTIL_RSA_BUFFER, '\0');
    m_rsaDecrypt(text.toUtf8().constData(), answer.data());
    return QString::fromUtf8(answer.constData(), int(qstrnlen(answer.constData(), size_t(answer.size()))));
}

int Teskmobileutil::DownloadFile(const QString &url, const QString &savePath, const QString &standbyUrls, bool flag,
                                 int flags, int quality)
{
    if (!m_downloadFile)
        return -1;
    QString address = url;
    const QString marker = QLatin1String(kQualityMarker);
    // Cuts from the last marker on, so of two markers the first stays:
    // "u&dorvek_quality=1&dorvek_quality=2" becomes "u&dorvek_quality=1". An address that begins
    // with the marker is left whole, as the test asks for a position above 0.
    if (address.indexOf(marker) > 0)
        address = address.left(address.lastIndexOf(marker));

    // A path that does not fit is refused rather than cut: the download
    // would land somewhere else.
    const QByteArray path = savePath.toLocal8Bit();
    // Measured in bytes after conversion, not in characters. The test is >= because one byte must
    // remain for the terminator: a buffer of N bytes takes a path of at most N - 1.
    if (path.size() >= TESKMOBILEUTIL_SAVE_PATH_BUFFER) {
        qWarning("[Teskmobileutil] save path too long: %d bytes", int(path.size()));
        return -1;
    }
    // The library gets a buffer of the full fixed size instead of the bare path. The zeros behind
    // the copied bytes terminate it.
    QByteArray buffer(TESKMOBILEUTIL_SAVE_PATH_BUFFER, '\0');
    std::memcpy(buffer.data(), path.constData(), size_t(path.size()));
    // The returned id is the one later callbacks carry; SubtitleDownloader, for one, files its
    // task under it and takes a negative value as not started.
    return m_downloadFile(address.toLocal8Bit().constData(), buffer.constData(), flag, flags, quality,
                          standbyUrls.toLocal8Bit().constData());
}

// ---------------------------------------------------------------------------
// Requests that carry the site's cookies
// ---------------------------------------------------------------------------

QString Teskmobileutil::cookiesFor(const QString &url)
{
    // Filled through the reference argument; it stays empty when the call writes nothing, and the
    // library then gets an empty string.
    QString cookies;
    CookiesManage::Instance()->getCookies(url, cookies);
    return cookies;
}

int Teskmobileutil::ParseUrl(int type, const QString &url, int quality, const QString &subtitleFormat,
                             const QString &subtitleLanguage, const QString &savePath, bool flag,
                             const QString &param)
{
    // Tested before the cookies are fetched, so no look-up is made for a call that cannot happen.
    if (!m_parseUrl)
        return -1;
    const QString cookies = cookiesFor(url);
    return m_parseUrl(type, url.toUtf8().constData(), quality, subtitleFormat.toUtf8().constData(),
                      subtitleLanguage.toUtf8().constData(), savePath.toUtf8().constData(),
                      cookies.toUtf8().constData(), flag, param.toUtf8().constData());
}

int Teskmobileutil::RequestFromRemoteWwebServer(const QString &url)
{
    if (!m_requestFromRemoteWwebServer)
        return -1;
    const QString cookies = cookiesFor(url);
    return m_requestFromRemoteWwebServer(url.toUtf8().constData(), cookies.toUtf8().constData());
}

int Teskmobileutil::ParseUtubedlUrl(const QString &url, int page, int downloadIdx, bool flag)
{
    Q_UNUSED(flag)
    if (!m_parseUtubedlUrl)
        return -1;
    // Fetched before the lock is taken, so m_parseLock is not held while CookiesManage works.
    const QString cookies = cookiesFor(url);
    {
        QMutexLocker lock(&m_parseLock);
        // Raised before the library is called, because the answer may come on another thread
        // before the id is known. While the count is above 0, answerParseUtubedlUrl() keeps
        // answers with unknown ids instead of dropping them.
        ++m_parseCallsInFlight;
    }
    const int id = m_parseUtubedlUrl(url.toUtf8().constData(), cookies.toUtf8().constData());
    // Has to follow every counted call, also one that returned an error id, because it lowers the
    // count again.
    pushParseUtubedlRequest(id, page, downloadIdx, url);
    return id;
}

void Teskmobileutil::pushParseUtubedlRequest(int callbackId, int page, int downloadIdx, const QString &url)
{
    bool early = false;
    EarlyAnswer answer;
    {
        QMutexLocker lock(&m_parseLock);
        // Lowering the count, storing the request and looking for an early answer happen under one
        // lock. An answering thread therefore sees either a call in flight or the stored request,
        // never a gap between them. If the answer for id 7 came first, it waits in
        // m_earlyParseAnswers and is taken out here.
        --m_parseCallsInFlight;
        auto request = QSharedPointer<ParseUtubedlRequest>::create();
        request->page = page;
        request->downloadIdx = downloadIdx;
        request->callbackId = callbackId;
        request->url = url;
        m_parseRequests.insert(callbackId, request);
        if (m_earlyParseAnswers.contains(callbackId)) {
            early = true;
            answer = m_earlyParseAnswers.take(callbackId);
        }
        // With no call in flight, whatever is still held belongs to nobody. Clearing it keeps an
        // old answer from being matched to a later request with the same id. While another call
        // runs, its answer may be among them, so they stay.
        if (m_parseCallsInFlight == 0)
            m_earlyParseAnswers.clear();
    }
    if (early) {
        // Queued, not called directly: a caller on this object's thread gets the id back before
        // the signal that uses it. It also runs after the lock is released, which
        // answerParseUtubedlUrl() takes itself.
        QMetaObject::invokeMethod(
            this, [this, callbackId, answer] { answerParseUtubedlUrl(callbackId, answer.code, answer.text); },
            Qt::QueuedConnection);
    }
}

int Teskmobileutil::Search(const QString &url, int searchSiteType, int datetime)
{
    qDebug("search url: %s", url.toUtf8().constData());
    // This number, not the library's callback id, is what the caller gets back and what
    // sSearchResult reports. It is drawn before the library is tested, so a search that returns -1
    // still uses one up.
    const int searchIndxId = newSearchIndexId();
    if (!m_search)
        return -1;
    QString cookies;
    // Cookies go along only when the URL ends in one of these two exact spellings, with or without
    // the spaces. A marker followed by further parameters does not count, and the library then
    // gets an empty cookie string.
    if (url.endsWith(QLatin1String("&QuintavoxSearch = 1")) || url.endsWith(QLatin1String("&QuintavoxSearch=1")))
        cookies = cookiesFor(url);
    else
        qDebug("[Cookies check failed]");
    {
        QMutexLocker lock(&m_searchLock);
        // The same counting as for parse requests, with its own lock, so searches and parses do
        // not wait for each other.
        ++m_searchCallsInFlight;
    }
    const int id = m_search(url.toUtf8().constData(), cookies.toUtf8().constData());
    pushSearchRequest(id, searchIndxId, datetime, searchSiteType);
    return searchIndxId;
}

void Teskmobileutil::pushSearchRequest(int callbackId, int searchIndxId, int datetime, int searchSiteType)
{
    bool early = false;
    EarlyAnswer answer;
    {
        QMutexLocker lock(&m_searchLock);
        --m_searchCallsInFlight;
        // A fresh index finds nothing here and gets a new record; a known one has its record
        // filled in again. Both maps then share the same object, one keyed by index and one by
        // callback id.
        QSharedPointer<SearchRequest> request = m_searchByIndex.value(searchIndxId);
        if (!request) {
            request = QSharedPointer<SearchRequest>::create();
            m_searchByIndex.insert(searchIndxId, request);
        }
        request->searchIndxId = searchIndxId;
        request->datetime = datetime;
        request->callbackId = callbackId;
        request->searchSiteType = searchSiteType;
        m_searchByCallback.insert(callbackId, request);
        if (m_earlySearchAnswers.contains(callbackId)) {
            early = true;
            answer = m_earlySearchAnswers.take(callbackId);
        }
        // As with parse answers, leftovers are dropped once no search call is waiting for its id.
        if (m_searchCallsInFlight == 0)
            m_earlySearchAnswers.clear();
    }
    if (early) {
        // Goes through the event loop so that Search(), when called on this object's thread, has
        // returned its index before the result is signalled.
        QMetaObject::invokeMethod(
            this, [this, callbackId, answer] { answerSearch(callbackId, answer.code, answer.text); },
            Qt::QueuedConnection);
    }
}

int Teskmobileutil::newSearchIndexId()
{
    // Guards the increment, so two threads cannot draw the same number.
    QMutexLocker lock(&m_counterLock);
    return ++m_searchIndexCounter;
}

int Teskmobileutil::newTimeIndexId()
{
    // A separate counter under the same lock; drawing a time index does not move the search index.
    QMutexLocker lock(&m_counterLock);
    return ++m_timeIndexCounter;
}

// ---------------------------------------------------------------------------
// Standby links and batch addresses
// ---------------------------------------------------------------------------

void Teskmobileutil::pushUrlParseInfo(const QString &url, const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Text that is not a JSON object is ignored, and an older cache entry for the URL stays as it
    // was.
    if (!document.isObject())
        return;
    const QJsonObject root = document.object();
    // Only the string "0000" passes; a numeric 0 or a missing field does not compare equal.
    if (root.value(QStringLiteral("code")).toObject().value(QStringLiteral("error")) != QJsonValue(QStringLiteral("0000")))
        return;
    auto info = QSharedPointer<UrlParseInfo>::create();
    const QJsonArray videos = root.value(QStringLiteral("data")).toObject().value(QStringLiteral("videos")).toArray();
    for (const QJsonValue &video : videos) {
        QString note = video.toObject().value(QStringLiteral("formatNote")).toString();
        // Drops the one-letter unit: "720p" becomes "720" and then 720. A note that is no number
        // after the cut, such as "audio", gives 0, so such entries share the key 0.
        note.chop(1);
        const int quality = note.toInt();
        for (const QJsonValue &item : video.toObject().value(QStringLiteral("standby_items")).toArray()) {
            const QString standby = item.toObject().value(QStringLiteral("url")).toString();
            // The reference creates an empty entry on first use. Links of the same quality are
            // joined in the order met: "a" and then "b" give "a;b", also when they come from
            // different videos.
            QString &entry = info->standbyUrls[quality];
            entry = entry.isEmpty() ? standby : entry + QLatin1Char(';') + standby;
        }
    }
    // Taken only now, so parsing the JSON does not hold up readers of the cache. A newer answer
    // replaces the whole entry for its URL.
    QMutexLocker lock(&m_cacheLock);
    m_parseInfoCache.insert(url, info);
}

QString Teskmobileutil::getParseUrl(int page, const QString &url, int quality)
{
    QMutexLocker lock(&m_cacheLock);
    // An unknown URL gives a null pointer, which is tested before use. The search list page gets
    // an empty string even when links are cached.
    const QSharedPointer<UrlParseInfo> info = m_parseInfoCache.value(url);
    if (!info || page == PAGE_SEARCH_LIST)
        return QString();
    // A quality with no standby links gives an empty string too, so callers see a single kind of
    // "none".
    return info->standbyUrls.value(quality);
}

// For "u", "720", "video" and "en" the result is u"quality*720"type*video"subtitleLan*en"param*
// with nothing after the last mark.
QString Teskmobileutil::make_batch_parse_param_for_url(const QString &url, const QString &quality,
                                                       const QString &type, const QString &subtitleLan)
{
    // Joined rather than filled in with arg(): a "%1" inside a value stays.
    return url + QStringLiteral("\"quality*") + quality + QStringLiteral("\"type*") + type
           + QStringLiteral("\"subtitleLan*") + subtitleLan + QStringLiteral("\"param*");
}

QString Teskmobileutil::remove_batch_parse_param_in_url(const QString &url)
{
    // Cuts at the first marker, which removes all the appended fields at once. A URL without one
    // comes back unchanged, so calling this twice does no harm.
    const int at = url.indexOf(QLatin1String(kBatchMarker));
    return at < 0 ? url : url.left(at);
}

// ---------------------------------------------------------------------------
// Callbacks
// ---------------------------------------------------------------------------

void Teskmobileutil::onDownloading(int callbackId, int threadIdx, qint64 totalSize, qint64 threadBlockSize,
                                   qint64 downloadedSize, int downloadSpeed)
{
    qDebug() << "onDownloading threadIdx: " << threadIdx << ", totoalSize:" << totalSize
             << ", threadBlocksize:" << threadBlockSize << ", downloadedSize:" << downloadedSize
             << ",downloadSpeed:" << downloadSpeed;
    // One bit per thread: index 3 gives 8. Index 0, negative ones and those from 32 on give no
    // bit, as a shift that wide is undefined for an int, but the index itself is still passed on.
    const int threadbits = threadIdx > 0 && threadIdx < 32 ? (1 << threadIdx) : 0;
    // Emitted on the thread the library called from; receivers that live in another thread get it
    // queued under the automatic connection type.
    emit sDownloading(callbackId, threadbits, threadIdx, totalSize, threadBlockSize, downloadedSize, downloadSpeed);
}

void Teskmobileutil::onDownloadBegin(int callbackId, int code, qint64 totalSize)
{
    // A live stream is announced by adding the base to the HTTP code. Given a base above 200, base
    // + 200 comes out as live with code 200, while a plain 200 stays as it is. The base itself
    // does not count as live.
    const bool live = code > TESKMOBILEUTIL_LIVE_BEGIN_BASE;
    const int httpCode = live ? code % TESKMOBILEUTIL_LIVE_BEGIN_BASE : code;
    emit sDownloadBegin(callbackId, httpCode, totalSize, live);
}

void Teskmobileutil::onDownloadDone(int callbackId, int doneCode)
{
    emit sDownloadDone(callbackId, doneCode);
}

void Teskmobileutil::onDownloadOperateState(int callbackId, int operateCode)
{
    emit sDownloadOperateState(callbackId, operateCode);
}

void Teskmobileutil::onParseUtubedlUrl(int callbackId, int httpCode, const char *json)
{
    // Converted before anything else, since the answer may be held longer than the library keeps
    // its text.
    answerParseUtubedlUrl(callbackId, httpCode, fromLibrary(json));
}

void Teskmobileutil::answerParseUtubedlUrl(int callbackId, int httpCode, const QString &json)
{
    ParseUtubedlRequest taken;
    {
        QMutexLocker lock(&m_parseLock);
        // Looked up under the lock, because pushParseUtubedlRequest() may be storing this very
        // request on another thread.
        const QSharedPointer<ParseUtubedlRequest> request = m_parseRequests.value(callbackId);
        if (!request || request->callbackId != callbackId) {
            // The library may answer before the call that asked has returned.
            if (m_parseCallsInFlight > 0)
                m_earlyParseAnswers.insert(callbackId, EarlyAnswer{httpCode, json});
            return;
        }
        // Copied out so that the signal below can use the values without the lock. Removing the
        // request makes a second answer for the same id find nothing.
        taken = *request;
        *request = ParseUtubedlRequest();
        m_parseRequests.remove(callbackId);
    }
    // Sent after the lock is released: a slot that runs directly may start another parse, and that
    // takes the same lock.
    emit sParseUtubedlUrl(callbackId, httpCode, json, taken.page, taken.downloadIdx);
    // Failed answers come through here as well; pushUrlParseInfo() filters them by the status
    // inside the JSON, not by the HTTP code.
    pushUrlParseInfo(taken.url, json);
}

void Teskmobileutil::onRequestFromRemoteWwebServer(int callbackId, int httpError, const char *response)
{
    emit sRequestFromRemoteWwebServer(callbackId, httpError, fromLibrary(response));
}

void Teskmobileutil::onPerformRemoteUrl(int callbackId, int httpError, const char *response)
{
    emit sPerformRemoteUrl(callbackId, httpError, fromLibrary(response));
}

void Teskmobileutil::onSearchResultCallback(int callbackId, int httpCode, const char *json)
{
    answerSearch(callbackId, httpCode, fromLibrary(json));
}

void Teskmobileutil::answerSearch(int callbackId, int httpCode, const QString &json)
{
    SearchRequest taken;
    {
        QMutexLocker lock(&m_searchLock);
        const QSharedPointer<SearchRequest> request = m_searchByCallback.value(callbackId);
        if (!request || request->callbackId != callbackId) {
            // An unknown id is kept only while some search call has yet to store its id. Otherwise
            // nobody can claim it and it is dropped.
            if (m_searchCallsInFlight > 0)
                m_earlySearchAnswers.insert(callbackId, EarlyAnswer{httpCode, json});
            return;
        }
        // Copied before the fields are set to -1, because the record is shared with
        // m_searchByIndex and the signal still needs the old values.
        taken = *request;
        request->searchIndxId = -1;
        request->datetime = -1;
        request->searchSiteType = -1;
        m_searchByCallback.remove(callbackId);
    }
    // Carries the index that Search() returned in place of the library's callback id, so receivers
    // compare it with that return value.
    emit sSearchResult(taken.searchIndxId, taken.datetime, taken.searchSiteType, httpCode, json);
}

void Teskmobileutil::onAssociateCallback(int callbackId, const char *arrayJson)
{
    const QString text = fromLibrary(arrayJson);
    qDebug() << text;
    emit sAssociate(callbackId, text);
}

void Teskmobileutil::onAssociateHistoryCallback(int callbackId, const char *historyArrayJson)
{
    const QString text = fromLibrary(historyArrayJson);
    qDebug() << text;
    emit sAssociateHistory(callbackId, text);
}

void Teskmobileutil::onConvertProgressCallback(int callbackId, int filetype, int progress)
{
    emit sConvertProgress(callbackId, filetype, progress);
}

void Teskmobileutil::onConvertSubtitleToLyricsCallback(int callbackId, const char *lyricFile)
{
    // SubtitleDownloader waits for this signal before it renames a subtitle that is not vtt.
    emit sConvertSubtitleToLyric(callbackId, fromLibrary(lyricFile));
}

void Teskmobileutil::onConvertVideoToMp3Callback(int callbackId, const char *mp3File)
{
    emit sConvertVideoToMp3(callbackId, fromLibrary(mp3File));
}

// Has no callback id, so receivers cannot tie the answer to a particular request.
void Teskmobileutil::onSitesLoginUrlInfoCallback(const char *json)
{
    emit sSitesLoginUrlInfo(fromLibrary(json));
}
