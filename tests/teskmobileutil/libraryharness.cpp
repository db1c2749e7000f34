/*
 * Loads the library under test at run time and turns its callbacks into a list that tests can
 * search. load() resolves the entry points into static pointers and registers one callback for
 * each kind of report; the callbacks append to a shared record under a mutex. Tests start work
 * through the pointers or startDownload(), then use the returned id with waitFor() and reports()
 * to see what the library said about it.
 */
#include "libraryharness.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include <dlfcn.h>

#include <cstring>

// These pointers stay null until load() has filled them, so load() has to succeed before a test
// calls through one.
TmuDownloadFile LibraryHarness::downloadFile = nullptr;
TmuPauseDownload LibraryHarness::pauseDownload = nullptr;
TmuGoonDownload LibraryHarness::goonDownload = nullptr;
TmuCancelDownoad LibraryHarness::cancelDownoad = nullptr;
TmuStopDownload LibraryHarness::stopDownload = nullptr;
TmuTerminationAll LibraryHarness::terminationAll = nullptr;
TmuParseUrl LibraryHarness::parseUrl = nullptr;
TmuParseUtubedlUrl LibraryHarness::parseUtubedlUrl = nullptr;
TmuRequestFromRemoteWwebServer LibraryHarness::requestFromRemoteWwebServer = nullptr;
TmuSetDownloadTask LibraryHarness::setDownloadTask = nullptr;
TmuGetMediaDuration LibraryHarness::getMediaDuration = nullptr;
TmuConvertSubtitleToLyrics LibraryHarness::convertSubtitleToLyrics = nullptr;
TmuConvertVideoToMp3 LibraryHarness::convertVideoToMp3 = nullptr;
TmuIsLoginCookiesTagMatched LibraryHarness::isLoginCookiesTagMatched = nullptr;
TmuSearch LibraryHarness::search = nullptr;

namespace {

// Guards record, which the library's threads append to while the test thread reads or clears it.
QMutex recordMutex;
QList<Report> record;

void add(Report report)
{
    QMutexLocker lock(&recordMutex);
    record.append(report);
}

// Keeps three of the numbers: a call with id 7, threadIdx -1, total 1000 and downloaded 400 is
// stored as a = -1, b = 1000, c = 400. The two unnamed parameters are dropped.
void onDownloading(int id, int threadIdx, int64_t total, int64_t, int64_t downloaded, int)
{
    add(Report{Report::Downloading, id, threadIdx, total, downloaded, QString()});
}

void onBegin(int id, int code, int64_t total)
{
    add(Report{Report::Begin, id, code, total, 0, QString()});
}

void onDone(int id, int code)
{
    add(Report{Report::Done, id, code, 0, 0, QString()});
}

void onOperate(int id, int code)
{
    add(Report{Report::OperateState, id, code, 0, 0, QString()});
}

// fromUtf8() copies the text, so the report does not depend on the library's buffer once the
// callback has returned.
void onParseUtubedl(int id, int code, const char* text)
{
    add(Report{Report::ParseUtubedl, id, code, 0, 0, QString::fromUtf8(text)});
}

void onRemote(int id, int code, const char* text)
{
    add(Report{Report::RemoteAnswer, id, code, 0, 0, QString::fromUtf8(text)});
}

// The file type goes into a and the progress into b; c is not used for this kind.
void onConvert(int id, int filetype, int progress)
{
    add(Report{Report::ConvertProgress, id, filetype, progress, 0, QString()});
}

void onLyrics(int id, const char* path)
{
    add(Report{Report::Lyrics, id, 0, 0, 0, QString::fromUtf8(path)});
}

void onMp3(int id, const char* path)
{
    add(Report{Report::Mp3, id, 0, 0, 0, QString::fromUtf8(path)});
}

// Fn is deduced from the target pointer, so dlsym()'s untyped address is cast to whatever type the
// caller declared. Nothing checks that this type fits the real function; the declarations have to
// match the library.
template <typename Fn>
bool resolve(void* handle, const char* name, Fn& target, QString* error)
{
    target = reinterpret_cast<Fn>(dlsym(handle, name));
    if (!target)
        *error = QStringLiteral("missing entry point %1").arg(QLatin1String(name));
    return target != nullptr;
}

} // namespace

bool LibraryHarness::load(QString* error)
{
    // Outlives the call, so a later load() returns early and does not register the callbacks
    // again. After a failed dlopen() it is still null and the next call tries once more.
    static void* handle = nullptr;
    if (handle)
        return true;
    // RTLD_NOW binds the library's undefined functions here, so a missing one fails with a message
    // instead of at its first use. RTLD_LOCAL keeps its symbols out of the lookups of libraries
    // loaded later.
    handle = dlopen(TESKMOBILEUTIL_FILE, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        *error = QString::fromLocal8Bit(dlerror());
        return false;
    }
    // The setters are needed only during this call, so they are locals and not members like the
    // entry points.
    TmuSetDownloadingCallback setDownloading = nullptr;
    TmuSetDownloadBeginCallback setBegin = nullptr;
    TmuSetDownloadDoneCallback setDone = nullptr;
    TmuSetDownloadOperateStateCallback setOperate = nullptr;
    TmuSetParseUtubedlUrlCallback setParseUtubedl = nullptr;
    TmuSetRequestFromRemoteWwebServerCallback setRemote = nullptr;
    TmuSetConvertProgressCallback setConvert = nullptr;
    TmuSetConvertSubtitleToLyricsCallback setLyrics = nullptr;
    TmuSetConvertVideoToMp3Callback setMp3 = nullptr;
    // The chain stops at the first name that is missing, and error names that one.
    const bool ok = resolve(handle, "downloadFile", downloadFile, error)
                    && resolve(handle, "pauseDownload", pauseDownload, error)
                    && resolve(handle, "goonDownload", goonDownload, error)
                    && resolve(handle, "cancelDownoad", cancelDownoad, error)
                    && resolve(handle, "stopDownload", stopDownload, error)
                    && resolve(handle, "terminationAll", terminationAll, error)
                    && resolve(handle, "parseUrl", parseUrl, error)
                    && resolve(handle, "parseUtubedlUrl", parseUtubedlUrl, error)
                    && resolve(handle, "requestFromRemoteWwebServer", requestFromRemoteWwebServer, error)
                    && resolve(handle, "setDownloadTask", setDownloadTask, error)
                    && resolve(handle, "getMediaDuration", getMediaDuration, error)
                    && resolve(handle, "convertSubtitleToLyrics", convertSubtitleToLyrics, error)
                    && resolve(handle, "convertVideoToMp3", convertVideoToMp3, error)
                    && resolve(handle, "isLoginCookiesTagMatched", isLoginCookiesTagMatched, error)
                    && resolve(handle, "search", search, error)
                    && resolve(handle, "setDownloadingCallback", setDownloading, error)
                    && resolve(handle, "setDownloadBeginCallback", setBegin, error)
                    && resolve(handle, "setDownloadDoneCallback", setDone, error)
                    && resolve(handle, "setDownloadOperateStateCallback", setOperate, error)
                    && resolve(handle, "setParseUtubedlUrlCallback", setParseUtubedl, error)
                    && resolve(handle, "setRequestFromRemoteWwebServerCallback", setRemote, error)
                    && resolve(handle, "setConvertProgressCallback", setConvert, error)
                    && resolve(handle, "setConvertSubtitleToLyricsCallback", setLyrics, error)
                    && resolve(handle, "setConvertVideoToMp3Callback", setMp3, error);
    if (!ok)
        return false;
    setDownloading(onDownloading);
    setBegin(onBegin);
    setDone(onDone);
    setOperate(onOperate);
    setParseUtubedl(onParseUtubedl);
    setRemote(onRemote);
    setConvert(onConvert);
    setLyrics(onLyrics);
    setMp3(onMp3);
    return true;
}

QList<Report> LibraryHarness::reports(int id)
{
    QMutexLocker lock(&recordMutex);
    QList<Report> matching;
    // qAsConst() keeps the loop from detaching the shared list, which would copy it.
    for (const Report& report : qAsConst(record))
        if (report.id == id)
            matching.append(report);
    return matching;
}

// Takes no lock itself: reports(id) locks and returns a copy, and recordMutex is not recursive, so
// locking here as well would deadlock.
QList<Report> LibraryHarness::reports(int id, Report::Kind kind)
{
    QList<Report> matching;
    for (const Report& report : reports(id))
        if (report.kind == kind)
            matching.append(report);
    return matching;
}

// Returns at once if such a report is already recorded. To wait for a second one of the same kind,
// a test has to clear() first or count the reports itself.
bool LibraryHarness::waitFor(int id, Report::Kind kind, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (reports(id, kind).isEmpty()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Forgets the reports of every id, also those of tasks still running, whose later reports are
// recorded as usual.
void LibraryHarness::clear()
{
    QMutexLocker lock(&recordMutex);
    record.clear();
}

int startDownload(const QString& url, const QString& path, bool flag, int flags, int quality, const QString& standby)
{
    char buffer[TESKMOBILEUTIL_SAVE_PATH_BUFFER] = {};
    const QByteArray local = path.toLocal8Bit();
    // Copies at most one byte less than the buffer holds, so the zero fill always leaves a
    // terminator; a longer path is cut off. The temporaries in the call below live until
    // downloadFile returns.
    std::memcpy(buffer, local.constData(), size_t(qMin(local.size(), int(sizeof buffer) - 1)));
    return LibraryHarness::downloadFile(url.toLocal8Bit().constData(), buffer, flag, flags, quality,
                                        standby.toLocal8Bit().constData());
}
