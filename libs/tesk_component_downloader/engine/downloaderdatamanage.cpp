/*
 * Takes a download task from its link to the finished file, between the native library behind
 * Teskmobileutil and the database. A parse answer makes or refreshes a task, startDownload hands
 * it to the library, whose reports update it, and finishDownload checks the file and moves it into
 * the storage folder. Three maps under m_mutex find a live task by file id, request id or callback
 * id; database calls and emits stay outside that lock. A timer starts clean-up passes that scan
 * the finished records on a worker thread and drop those whose file was deleted.
 */
#include "engine/downloaderdatamanage.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatabase.h"
#include "engine/downloadersetting.h"
#include "engine/downloaderstoragepath.h"
#include "engine/mediasignature.h"
#include "engine/subtitledownloader.h"
#include "engine/teskmobileutil.h"

#include "analytics/ganalytics.h"
#include "utils.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QThreadPool>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QUrl>
#include <QUuid>

using namespace TeskComponent;

namespace {

const int kCleanupMsecs = 1000;
const int kRemovalsPerTurn = 20;
// Codes of our own failures, shown through LibraryItem::errorText.
const int kCallRefused = 2;  // "FAILED INIT": the library took no request
const int kNoMedia = 10002;  // what arrived is no media (a sign-in page, an error page)
// Joins the audio quality to the audio link, so that it travels inside the address: link A at
// quality 128 becomes "A&dorvek_quality=128".
const char kQualityMarker[] = "&dorvek_quality=";

// Paused, Failed and Initial are left out, so isFilesDownloading passes over tasks that still sit
// in a map but stand still.
bool isActive(int state)
{
    return state == Downloading || state == Waiting || state == ConvertingMusic || state == MergingVideo
           || state == LibraryActive || state == Reparsing;
}

// An extension from a parse answer becomes part of a file name.
bool isSafeExtension(const QString &ext)
{
    // "mp4" passes; "tar.gz", "a/b" and ".." do not, since neither a dot nor a slash is in the
    // set. An empty string fails too, so a caller that allows one has to test for it first.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    return pattern.match(ext).hasMatch();
}

// A finished file the user deleted or moved leaves the list. Its folder must
// still be there: a storage drive that is briefly away wipes nothing.
bool isDeletedFile(const QString &path)
{
    return !file_exists(path) && QFileInfo(QFileInfo(path).absolutePath()).isDir();
}

// The id comes in braces, the form temporaryIdOf looks for at the start of a name. The title plays
// no part until finishDownload builds the final name.
QString temporaryPath(const QString &ext)
{
    return DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString() + QLatin1Char('.') + ext;
}

// The folder itself with links and ".." resolved, also when it does not exist yet.
QString resolvedFolder(const QString &path)
{
    // canonicalFilePath gives an empty string for a path that does not exist; the fallback then
    // takes ".." out by text alone.
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Only the root is resolved here, so the path must come in resolved already. The added slash keeps
// siblings out: under the root /a/down, /a/down/x is inside and /a/downloads is not.
bool isInside(const QString &path, const QString &root)
{
    const QString resolvedRoot = resolvedFolder(root);
    return path == resolvedRoot || path.startsWith(resolvedRoot + QLatin1Char('/'));
}

// The storage folder named the way a finished file's folder is. Never made
// here: a folder made again in place of an unplugged drive would make every
// file on the drive look deleted.
QString storageFolder()
{
    // cleanPath drops a trailing slash, so the name equals the absolutePath of a file in the
    // folder. The watch sets compare folders as plain strings and would otherwise hold the same
    // one twice.
    return QDir::cleanPath(QFileInfo(DownloaderStoragePath::getChosenStoragePath()).absoluteFilePath());
}

// The answers write numbers both ways: 720 and "720" both give 720. A missing value, or text that
// is no number such as "720p", gives 0.
int numberOf(const QJsonValue &value)
{
    return value.isString() ? value.toString().toInt() : value.toInt();
}

} // namespace

// Made on the first call and never deleted, so the worker lambdas that capture this can count on
// it while the program runs.
DownloaderDataManage *DownloaderDataManage::Instance()
{
    static DownloaderDataManage *manage = new DownloaderDataManage;
    return manage;
}

DownloaderDataManage::DownloaderDataManage()
    : QObject(nullptr)
    , m_database(DownloaderDataBase::Instance())
{
    // Without a bridge no report is connected; the methods below test for it again before they
    // call it.
    if (Teskmobileutil *bridge = Teskmobileutil::Instance()) {
        connect(bridge, &Teskmobileutil::sDownloading, this, &DownloaderDataManage::onDownloading);
        connect(bridge, &Teskmobileutil::sDownloadBegin, this, &DownloaderDataManage::onDownloadBegin);
        connect(bridge, &Teskmobileutil::sDownloadDone, this, &DownloaderDataManage::onDownloadDone);
        connect(bridge, &Teskmobileutil::sDownloadOperateState, this, &DownloaderDataManage::onDownloadOperateState);
        connect(bridge, &Teskmobileutil::sConvertProgress, this, &DownloaderDataManage::onTeskConvertProgress);
        connect(bridge, &Teskmobileutil::sRequestFromRemoteWwebServer, this,
                &DownloaderDataManage::onTeskDllParseResultCallback);
    }
    connect(&m_folderWatch, &QFileSystemWatcher::directoryChanged, this, &DownloaderDataManage::onFolderChanged);
    connect(DownloaderStoragePath::Instance(), &DownloaderStoragePath::sStoragePathChanged, this,
            [this] { watchFolders({storageFolder()}); });
    m_cleanupTimer.setInterval(kCleanupMsecs);
    // Ticks go on while a pass is running; m_cleanupRunning makes them return at once.
    connect(&m_cleanupTimer, &QTimer::timeout, this, &DownloaderDataManage::cleanAllDeletedFiles);
    m_cleanupTimer.start();
}

// ---------------------------------------------------------------------------
// Task lists and look-ups
// ---------------------------------------------------------------------------

QVector<LibraryItemPtr> DownloaderDataManage::getDownloadingItems()
{
    QVector<LibraryItemPtr> items = m_database->getDownloadingItems();
    const QHash<int, int> failures = m_database->failureCodes();
    // Both database reads are done by now, so the lock covers only the look into the maps and the
    // sizes on disk.
    QMutexLocker lock(&m_mutex);
    for (const LibraryItemPtr &item : items) {
        const LibraryItemPtr held = m_itemsByFileId.value(item->fileId);
        // The rows from the database go into the list, not the held objects. A held task whose
        // callback id differs from the fresh row's has been handed to the library, so its ids and
        // state are copied over.
        if (held && held->callbackId != item->callbackId) {
            item->callbackId = held->callbackId;
            item->progressState = held->progressState;
            item->requestId = held->requestId;
        } else {
            // Not running (or never held): a list built again still says why it failed.
            restoreStoppedState(*item, failures.value(item->fileId));
        }
    }
    return items;
}

// What is kept for a resume, whatever the last progress report said.
void DownloaderDataManage::countBytesOnDisk(LibraryItem &item)
{
    const qint64 onDisk = QFileInfo(item.downloading_path).size();
    // A missing file has size 0 and leaves the item as it was. The minimum keeps the bar within
    // its range: 120 bytes on disk against an announced size of 100 count as 100 of 100.
    if (onDisk > 0 && item.filesize > 0) {
        item.setTotalSize(item.filesize);
        item.setDownloadedSize(qMin(onDisk, item.filesize));
    }
}

// A task of an earlier run shows what it had reached: the bytes on disk
// against the size the server announced, and why it last failed.
void DownloaderDataManage::restoreStoppedState(LibraryItem &item, int failureCode)
{
    countBytesOnDisk(item);
    // 0 means that no failure is recorded, which is also what the look-up in the failure table
    // gives for a task without an entry.
    if (failureCode != 0) {
        item.setHttpCode(failureCode);
        item.progressState = Failed;
    }
}

QVector<LibraryItemPtr> DownloaderDataManage::getDownloadedItems()
{
    QVector<LibraryItemPtr> items = m_database->getDownloadedItems();
    QMutexLocker lock(&m_mutex);
    for (const LibraryItemPtr &item : items) {
        // finishDownload drops the held entry of a task, so a hit here normally means one that was
        // put back, as registerLibraryItem does.
        if (const LibraryItemPtr held = m_itemsByFileId.value(item->fileId))
            item->callbackId = held->callbackId;
    }
    return items;
}

LibraryItemPtr DownloaderDataManage::getLibraryItem(int fileId, bool cacheOnly)
{
    {
        // The held object comes first because it carries the ids and the progress of the run. One
        // read from the database below is not entered in the map, so changes to it reach other
        // callers only after registerLibraryItem.
        QMutexLocker lock(&m_mutex);
        if (const LibraryItemPtr held = m_itemsByFileId.value(fileId))
            return held;
    }
    return cacheOnly ? LibraryItemPtr() : m_database->getLibraryItem(fileId);
}

LibraryItemPtr DownloaderDataManage::getLibraryItemByCallbackId(int id)
{
    // Callback ids win over request ids if the same number is in both maps. An unknown id gives
    // null, which the report slots take as not theirs; the reports of an image from downloadImage
    // end that way, since its id is not kept.
    QMutexLocker lock(&m_mutex);
    if (const LibraryItemPtr item = m_itemsByCallbackId.value(id))
        return item;
    return m_itemsByRequestId.value(id);
}

void DownloaderDataManage::registerLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    // The file id is the key, so it must be assigned before this call; an entry under the same id
    // is replaced.
    QMutexLocker lock(&m_mutex);
    m_itemsByFileId.insert(item->fileId, item);
}

LibraryItemPtr DownloaderDataManage::insertLibrary(const LibraryItem &source)
{
    LibraryItemPtr item(new LibraryItem(source));
    // 0 stands for a size not known yet; onDownloadBegin fills it in from the server's figure.
    if (item->filesize < 0) {
        qDebug("[Download insertLibrary] filesize(%lld) < 0", static_cast<long long>(item->filesize));
        item->filesize = 0;
    }
    item->display_state = 1;
    // The database hands out the file id, so the insert has to come before the map entry that uses
    // it as key.
    item->fileId = m_database->insertLibraryItem(*item);
    item->progressState = Waiting;
    // New links count as fresh: a 403 on them is a real failure, and onDownloadBegin does not ask
    // for a second parse.
    item->setLinksRefreshed(true);
    {
        QMutexLocker lock(&m_mutex);
        m_itemsByFileId.insert(item->fileId, item);
    }
    emit sInsertLibraryItem(item);
    return item;
}

void DownloaderDataManage::updateLibraryItem(LibraryItemPtr item, int mask)
{
    // The database gets a copy of the item as it is at this moment; the mask selects the columns
    // that are written.
    if (item)
        m_database->updateLibraryItem(LibraryItem(*item), mask);
}

void DownloaderDataManage::releaseRequestId(int requestId)
{
    QMutexLocker lock(&m_mutex);
    // take gives null for an id that is not in the map, so releasing twice does no harm. With -1
    // in the item, removeLibraryItem no longer tries to cancel the request.
    if (const LibraryItemPtr item = m_itemsByRequestId.take(requestId))
        item->setRequestId(-1);
}

bool DownloaderDataManage::isFilesDownloading()
{
    QMutexLocker lock(&m_mutex);
    // A task known only by its file id has neither a parse nor a download under way, so that map
    // is not searched.
    for (const QMap<int, LibraryItemPtr> *map : {&m_itemsByRequestId, &m_itemsByCallbackId}) {
        for (const LibraryItemPtr &item : *map) {
            if (isActive(item->progressState))
                return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Parse requests
// ---------------------------------------------------------------------------

void DownloaderDataManage::failTask(const LibraryItemPtr &item, int code)
{
    // Ends a task outside a running download. The stored code lets a list built after a restart
    // show the reason again. The callback id is left alone: a caller whose task had one must set
    // it to -1 first, or startDownload would try to continue a library task that is over.
    item->setRequestId(-1);
    item->setHttpCode(code);
    item->progressState = Failed;
    m_database->setFailureCode(item->fileId, code);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::parseLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    QString subtitleFormat;
    QString subtitleLanguage;
    // Without subtitles both strings stay empty and go to ParseUrl like that.
    if (item->has_cc == 1) {
        subtitleFormat = DownloaderConfig::Instance()->getSettingsSubtitleFormat();
        subtitleLanguage = DownloaderConfig::Instance()->getSettingsSubtitleLanguage();
    }
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    const QString param = QString::number(item->fileId);
    int requestId = -1;
    // A source_url with this text after its first character carries its own parse parameters
    // already and is sent as it stands. In both branches the file id goes along, and the answer
    // brings it back as "param", which is how createItemsFromParseResult finds the task.
    if (bridge && item->source_url.indexOf(QLatin1String("\"quality")) >= 1) {
        requestId = bridge->RequestFromRemoteWwebServer(item->source_url + param);
    } else if (bridge) {
        const int type = item->isMusic() ? Teskmobileutil::FILE_DOWNLOADING_MUSIC : Teskmobileutil::FILE_DOWNLOADING_VIDEO;
        requestId = bridge->ParseUrl(type, item->source_url, item->quality, subtitleFormat, subtitleLanguage,
                                     item->downloading_path, false, param);
    }
    // The id is still -1 when there is no bridge, so a missing library and a refused request end
    // the same way.
    if (requestId < 0) {
        failTask(item, kCallRefused);
        return;
    }
    item->setRequestId(requestId);
    item->progressState = Waiting;
    {
        QMutexLocker lock(&m_mutex);
        m_itemsByRequestId.insert(requestId, item);
    }
    // A task that is already listed is announced with this signal again, here and in
    // startDownload, so a receiver has to cope with a file id it knows.
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::reparseLibraryItem(LibraryItemPtr item)
{
    if (!item)
        return;
    // Set before the request, so that a 403 on the new links as well ends in failDownload instead
    // of another round.
    item->setLinksRefreshed(true);
    const bool music = item->isDownloading() && item->isMusic();
    QString quality;
    // A stored 720 asks for "720p", a music task's 128 for "128k". Below 1 nothing is known, and
    // the defaults 1080p and 128k are asked for.
    if (item->quality < 1)
        quality = music ? QStringLiteral("128k") : QStringLiteral("1080p");
    else
        quality = QString::number(item->quality) + (music ? QLatin1Char('k') : QLatin1Char('p'));
    const QString address = Teskmobileutil::make_batch_parse_param_for_url(
                                item->source_url, quality, music ? QStringLiteral("music") : QStringLiteral("video"),
                                QStringLiteral("auto"))
                            + QString::number(item->fileId);
    {
        // The id is the key, so the entry goes before the item's id is reset. Late reports of the
        // old download then find no task, and -1 makes startDownload open a new one when the
        // answer arrives.
        QMutexLocker lock(&m_mutex);
        m_itemsByCallbackId.remove(item->callbackId);
    }
    item->setCallbackId(-1);
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    const int requestId = bridge ? bridge->RequestFromRemoteWwebServer(address) : -1;
    if (requestId < 0) {
        failTask(item, kCallRefused);
        return;
    }
    item->setRequestId(requestId);
    {
        QMutexLocker lock(&m_mutex);
        m_itemsByRequestId.insert(requestId, item);
    }
    // Set only once the request was accepted. Reparsing counts as active, and startDownload does
    // not turn it away when the new links come in.
    item->progressState = Reparsing;
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::failParse(int fileId, int code, const QString &redirectUrl)
{
    // Looks into the database too, since a task may be listed without being held. An id found in
    // neither place is ignored.
    const LibraryItemPtr item = getLibraryItem(fileId, false);
    if (!item)
        return;
    // A null string means that the answer named no redirect, so one kept from before stays.
    if (!redirectUrl.isNull())
        item->redirectUrl = redirectUrl;
    failTask(item, code);
}

void DownloaderDataManage::onTeskDllParseResultCallback(int callbackId, int httperror, QString response)
{
    // With an error the response is not JSON but the bare file id, so "57" fails task 57.
    if (httperror != 200) {
        failParse(response.toInt(), httperror);
        releaseRequestId(callbackId);
        return;
    }
    // The answer closes the request whatever it holds, so the id is given back before the text is
    // looked at.
    releaseRequestId(callbackId);
    const QJsonDocument document = QJsonDocument::fromJson(response.toUtf8());
    if (!document.isObject())
        return;
    qDebug().noquote() << "[Json]: " + response;
    const QJsonObject answer = document.object();
    const QString ext = answer.value(QStringLiteral("ext")).toString();
    if (ext.isEmpty() || !isSafeExtension(ext)) {
        const QJsonObject code =
            answer.value(QStringLiteral("downloadInfo")).toObject().value(QStringLiteral("code")).toObject();
        const QString error = code.value(QStringLiteral("error")).toString();
        // Only error "10003" brings an address to go on with; any other passes a null string,
        // which failParse leaves aside.
        const QString redirect =
            error == QLatin1String("10003") ? code.value(QStringLiteral("redirect_url")).toString() : QString();
        failParse(answer.value(QStringLiteral("param")).toString().toInt(), error.toInt(), redirect);
    }
    createItemsFromParseResult(answer);
}

QString DownloaderDataManage::safeSaveLocation(const QString &saveLocation) const
{
    const QString folder = format_dir_path(saveLocation.trimmed());
    if (folder.isEmpty())
        return QString();
    // The check runs on the resolved folder, so a link or ".." that leads out of the download
    // folders is caught, while the caller gets the folder as it was written. An empty result tells
    // the caller to use its default place.
    const QString resolved = resolvedFolder(folder);
    if (isInside(resolved, DownloaderStoragePath::getDownloadingPath())
        || isInside(resolved, DownloaderStoragePath::getStoragePath()))
        return folder;
    qWarning() << "[Download] save location outside the download folders ignored:" << saveLocation;
    return QString();
}

void DownloaderDataManage::createItemsFromParseResult(const QJsonObject &answer)
{
    // The file id sent along with the request: 0 makes a new task, any other value refreshes the
    // one it names.
    int param = answer.value(QStringLiteral("param")).toString().toInt();
    const QString answerExt = answer.value(QStringLiteral("ext")).toString();
    // The caller passes the answer on even after it has reported a bad extension, so the text is
    // stopped here before it can become part of a path. An empty one is let through, because the
    // kind may supply it below.
    if (!answerExt.isEmpty() && !isSafeExtension(answerExt))
        return;
    QString ext = answerExt;
    const QString name = answer.value(QStringLiteral("name")).toString();
    const QString thumbnail = answer.value(QStringLiteral("thumbnail")).toString();
    const QString duration = answer.value(QStringLiteral("duration")).toString();
    const int totalSize = answer.value(QStringLiteral("totalSize")).toInt();
    const QString downloadUrl = answer.value(QStringLiteral("downloadUrl")).toString();
    QString favicon = answer.value(QStringLiteral("favicon")).toString().trimmed();
    if (favicon.isEmpty() && !downloadUrl.isEmpty())
        favicon = favicon_url(downloadUrl);
    const QJsonValue hide = answer.value(QStringLiteral("hideThumbnails"));
    // Only a number other than 0 hides the picture. 0, a missing value and a JSON true all leave
    // it shown.
    const int showSnapshot = hide.isDouble() && hide.toDouble() != 0 ? 0 : 1;
    const QString subtitles = answer.value(QStringLiteral("subtitles")).toString().trimmed();
    const QJsonObject info = answer.value(QStringLiteral("downloadInfo")).toObject();
    const QString saveLocation = safeSaveLocation(answer.value(QStringLiteral("saveLocation")).toString());

    // Links and kind.
    QString metaJson;
    if (info.contains(QStringLiteral("meta")))
        metaJson = QString::fromUtf8(
            QJsonDocument(info.value(QStringLiteral("meta")).toObject()).toJson(QJsonDocument::Indented));
    // Bit 1 stands for audio, 2 for video and 4 for an image, so 3 is a video with a separate
    // audio track. The mp3 default applies to audio alone, and only when the answer named no
    // extension.
    const int bit = numberOf(info.value(QStringLiteral("bit")));
    if (bit == 1 && ext.isEmpty())
        ext = QStringLiteral("mp3");
    QString link;
    QString standbyUrls;
    int videoQuality = 0;
    int audioQuality = 0;
    const QJsonValue video = info.value(QStringLiteral("video"));
    // The target is mp4 whatever the answer said; answerExt keeps the original for the stream test
    // further down.
    if ((bit & 2) && video.isObject()) {
        link = video.toObject().value(QStringLiteral("link")).toString();
        videoQuality = numberOf(video.toObject().value(QStringLiteral("quality")));
        ext = QStringLiteral("mp4");
        if (Teskmobileutil *bridge = Teskmobileutil::Instance())
            standbyUrls = bridge->getParseUrl(Teskmobileutil::PAGE_DOWNLOADER, downloadUrl, videoQuality);
    }
    const QJsonObject audio = info.value(QStringLiteral("audio")).toObject();
    const QString audioLink = audio.value(QStringLiteral("link")).toString();
    if ((bit & 1) && !audioLink.isEmpty()) {
        audioQuality = numberOf(audio.value(QStringLiteral("quality")));
        // With bit 3 the result is "V;A&dorvek_quality=128", video first. startDownload recognises
        // the pair by the semicolon and gives the library two paths in the same order.
        if (!link.isEmpty())
            link += QLatin1Char(';');
        link += audioLink + QLatin1String(kQualityMarker) + QString::number(audioQuality);
    }
    const QJsonValue image = info.value(QStringLiteral("image"));
    // An image gets no task: it goes straight to the library, and neither the database nor the
    // maps learn of it. The return also skips the subtitles.
    if ((bit & 4) && image.isObject()) {
        const QString folder = saveLocation.isEmpty() ? DownloaderStoragePath::getDownloadingPath() : saveLocation;
        downloadImage(folder, name, ext, image.toObject().value(QStringLiteral("link")).toString());
        return;
    }

    int type = 0;
    int quality = 0;
    // Video is tested first, so an answer with bit 3 is a video task with the video's quality.
    if (bit & 2) {
        qDebug("[fileType] FILE_DOWNLOADING_VIDEO");
        type = FileTypeVideo;
        quality = videoQuality;
    } else if (bit & 1) {
        qDebug("[fileType] FILE_DOWNLOADING_MUSIC");
        type = FileTypeMusic;
        quality = audioQuality;
    } else if (bit & 4) {
        qDebug("[fileType] FILE_DOWNLOADING_PHOTO");
        type = Teskmobileutil::FILE_DOWNLOADING_PHOTO;
        quality = videoQuality;
    }
    const int hasCc = !subtitles.isEmpty() && (type == FileTypeMusic || type == FileTypeVideo) ? 1 : 0;
    // The answer's own extension tells a stream, also when the target is "mp4".
    const bool hls = answerExt == QLatin1String("m3u8");
    const bool dash = answerExt == QLatin1String("mpd");

    if (param != 0 && !link.isEmpty()) {
        // Only a held task is refreshed. If it was removed while the parse ran, nothing is started
        // for it.
        if (const LibraryItemPtr item = getLibraryItem(param, true)) {
            item->title = name;
            item->filesize = totalSize;
            item->duration = duration;
            item->download_url = link;
            item->snapshot = thumbnail;
            item->favicon = favicon;
            item->quality = quality;
            item->has_cc = hasCc;
            item->show_snapshot = showSnapshot;
            item->standbyUrls = standbyUrls;
            item->metaJson = metaJson;
            // Flags are only added, so the kind the task was created with stays.
            if (hls)
                item->filetype |= FileTypeStream;
            // A DASH task carries both flags, which is why startDownload has to ask for DASH
            // before it asks for a stream.
            if (dash)
                item->filetype |= FileTypeStream | FileTypeDash;
            updateLibraryItem(item, kMaskParseAnswer);
            // The user may have paused while the parse ran. The links are stored all the same and
            // wait for the next startDownload.
            if (item->progressState != Paused)
                startDownload(item);
        }
    } else if (param == 0 && !link.isEmpty()) {
        LibraryItem created;
        quint32 filetype = quint32(type);
        if (hls || dash)
            filetype |= FileTypeStream;
        if (dash)
            filetype |= FileTypeDash;
        created.snapshot = thumbnail;
        created.favicon = favicon;
        created.quality = quality;
        created.title = name;
        created.duration = duration;
        created.download_url = link;
        created.filetype = filetype;
        created.downloading_path = saveLocation.isEmpty() ? temporaryPath(ext) : saveLocation;
        created.has_cc = hasCc;
        created.show_snapshot = showSnapshot;
        created.filesize = totalSize;
        created.source_url = downloadUrl;
        // An audio playlist arrives as "m3u8", which names the list and not the result, so the row
        // gets mp3. Otherwise the extension found above is stored.
        created.format = hls && bit == 1 ? QStringLiteral("mp3") : ext;
        const LibraryItemPtr item = insertLibrary(created);
        // insertLibrary works on a copy, so from here on changes must go to the returned item. The
        // standby addresses have to be in place before startDownload passes them on.
        item->standbyUrls = standbyUrls;
        item->metaJson = metaJson;
        startDownload(item);
        // The subtitles below are filed under this id, so they belong to the task just made and
        // not to 0.
        param = item->fileId;
    }

    if (!subtitles.isEmpty()) {
        // Video gets .vtt and music .lrc. The names start with an id in braces like the media
        // files, so ownedTemporaryIds can recognise them too.
        if (type == FileTypeVideo) {
            qDebug("[Download Subtitles] %s", subtitles.toUtf8().constData());
            SubtitleDownloader::Instance()->download(
                param, subtitles, DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString() + QStringLiteral(".vtt"));
        } else if (type == FileTypeMusic) {
            SubtitleDownloader::Instance()->download(
                param, subtitles, DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString() + QStringLiteral(".lrc"));
        }
    }
}

// The folder must end with a slash, since the name is appended to it directly. The id the library
// returns is dropped, so such a download can be neither paused nor cancelled from here.
void DownloaderDataManage::downloadImage(const QString &folder, const QString &name, const QString &ext,
                                         const QString &url)
{
    // The shared free name: it also fits the file system's name limit.
    const QString target =
        generate_not_duplication_filename(folder + format_path_name_string(name) + QLatin1Char('.') + ext);
    qDebug("[Download Image] %s \n ------> %s\n", url.toUtf8().constData(), target.toUtf8().constData());
    if (Teskmobileutil *bridge = Teskmobileutil::Instance())
        bridge->DownloadFile(url, target, QString(), false, 0, 0);
}

// ---------------------------------------------------------------------------
// Downloads
// ---------------------------------------------------------------------------

void DownloaderDataManage::startDownload(LibraryItemPtr item)
{
    if (!item)
        return;
    // Waiting is not in this list: insertLibrary and the parse steps hand over tasks in that
    // state, and they must get through.
    const int state = item->progressState;
    if (state == Downloading || state == ConvertingMusic || state == MergingVideo)
        return;
    // Clears the stored reason, or a list built again would still show the task as failed.
    if (state == Failed)
        m_database->setFailureCode(item->fileId, 0);
    item->progressState = Waiting;
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    // An id of 0 or more means that the library still has the task, for example a paused one, and
    // is told to go on. failDownload and reparseLibraryItem set -1, which leads to a new download
    // below.
    if (item->callbackId >= 0) {
        if (bridge)
            bridge->GoonDownload(item->callbackId);
        emit sUpdateLibraryItem(item);
        return;
    }
    // No links yet: the parse answer fills in download_url and calls this method again. An
    // outstanding request is not sent twice.
    if (item->download_url.isEmpty()) {
        if (!item->hasRequestId())
            parseLibraryItem(item);
        emit sUpdateLibraryItem(item);
        return;
    }

    QString savePath = item->downloading_path;
    // Two links need two targets: "/d/{id}.mp4" becomes "/d/{id}.mp4;/d/{id}.mp4.mp3". An address
    // with the marker tested here keeps the single path even when it holds a semicolon. The audio
    // name extends the video's, so removePartialFiles finds it as well.
    if (item->download_url.contains(QLatin1Char(';')) && !item->download_url.contains(QLatin1String("&quintavoxtype=")))
        savePath = item->downloading_path + QLatin1Char(';') + item->downloading_path + QStringLiteral(".mp3");
    int id = -1;
    // A subtitle is fetched as a plain file, without standby addresses, flags or quality.
    if (bridge && (item->filetype & FileTypeSubtitle)) {
        id = bridge->DownloadFile(item->download_url, savePath, QString(), false, 0, 0);
    } else if (bridge) {
        // DASH goes first because such a task counts as a stream too. Whatever is not video is
        // announced as music.
        int flags = item->isDash() ? TESKMOBILEUTIL_FLAG_DASH : item->isStream() ? TESKMOBILEUTIL_FLAG_HLS : 0;
        flags |= item->isVideo() ? TESKMOBILEUTIL_FLAG_VIDEO : TESKMOBILEUTIL_FLAG_MUSIC;
        id = bridge->DownloadFile(item->download_url, savePath, item->standbyUrls, true, flags, item->quality);
    }
    if (id < 0) {
        failTask(item, kCallRefused);
        return;
    }
    item->setCallbackId(id);
    {
        // Reports of the library carry only this id; without the entry they would find no task and
        // be dropped.
        QMutexLocker lock(&m_mutex);
        m_itemsByCallbackId.insert(id, item);
    }
    item->progressState = Waiting;
    emit sUpdateLibraryItem(item);
    emit sInsertLibraryItem(item);
}

void DownloaderDataManage::pauseDownload(LibraryItemPtr item)
{
    // A live transmission cannot be paused here; the call leaves it running.
    if (!item || item->isHttpLive)
        return;
    // The state alone stops a task that is still being parsed: createItemsFromParseResult does not
    // start it. onDownloadBegin and onDownloading leave it standing too.
    item->progressState = Paused;
    if (Teskmobileutil *bridge = Teskmobileutil::Instance())
        bridge->PauseDownload(item->callbackId);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive)
{
    const LibraryItemPtr item = getLibraryItemByCallbackId(callbackId);
    if (!item)
        return;
    item->isHttpLive = isHttpLive;
    // 403 is taken as expired links, and the task gets one new parse. Once the links were
    // refreshed, the same code goes on to failDownload.
    if (httpCode == 403 && item->isLinksUnrefreshed()) {
        reparseLibraryItem(item);
        return;
    }
    item->setHttpCode(httpCode);
    if (!item->isHttpSuccess()) {
        failDownload(item);
        return;
    }
    if (item->progressState != Paused)
        item->progressState = Downloading;
    if (totoalSize > 0) {
        // For a recorded video stream the stored size holds until the bytes reach it. With
        // filesize 500 and 200 bytes loaded, an announced 300 is ignored; with 500 loaded, or a
        // filesize of 0, it is taken. Other tasks take the announced size each time.
        const bool recordedStream = item->isStream() && item->isVideo() && !isHttpLive;
        if (!recordedStream || item->filesize == 0 || item->downloadedSize >= item->filesize)
            item->filesize = totoalSize;
        updateLibraryItem(item, kMaskDownloadBegin);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totalSize,
                                         qlonglong threadBlocksize, qlonglong downloadedSize, int downloadSpeed)
{
    const LibraryItemPtr item = getLibraryItemByCallbackId(callbackId);
    if (!item)
        return;
    item->setHttpCode(200);
    item->setThreadBits(threadbits);
    // A report the library sent before it took the pause must not undo it:
    // a stalled body reports once more, and then nothing.
    if (item->progressState != Paused)
        item->progressState = Downloading;
    item->setTotalSize(totalSize);
    // -1 marks a report on the whole task, with its byte count and speed. Any other index speaks
    // of one thread and moves only that thread's share.
    if (threadIdx == -1) {
        item->setDownloadedSize(downloadedSize);
        item->setDownloadSpeed(downloadSpeed);
    } else {
        item->setThreadProgress(threadIdx, threadBlocksize, downloadedSize);
    }
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onTeskConvertProgress(int callbackId, int filetype, int progress)
{
    Q_UNUSED(filetype)
    const LibraryItemPtr item = getLibraryItemByCallbackId(callbackId);
    if (!item)
        return;
    // The task's own kind decides, not the filetype of the report: music is converted, anything
    // else counts as merging.
    item->progressState = item->isMusic() ? ConvertingMusic : MergingVideo;
    item->setConvertProgress(progress);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadOperateState(int callbackId, int operatecode)
{
    const LibraryItemPtr item = getLibraryItemByCallbackId(callbackId);
    if (!item)
        return;
    // Failed needs more than a new state: the library's id must go and the reason must be stored.
    if (operatecode == Failed) {
        // A failure without its own code still reaches the user as one.
        if (item->isHttpSuccess())
            item->setHttpCode(TESKMOBILEUTIL_FAIL_DOWNLOAD);
        failDownload(item);
        return;
    }
    // The codes of the library are used as progress states directly, so the two sets of numbers
    // have to stay equal.
    item->progressState = operatecode;
    emit sUpdateLibraryItem(item);
}

// The library's task is over: starting again asks for a new one, which
// continues from the bytes already on disk.
void DownloaderDataManage::failDownload(const LibraryItemPtr &item)
{
    {
        // The entry is removed while the item still knows its key. Late reports then no longer
        // reach the task, and -1 keeps startDownload from continuing it.
        QMutexLocker lock(&m_mutex);
        m_itemsByCallbackId.remove(item->callbackId);
    }
    item->setCallbackId(-1);
    item->progressState = Failed;
    // Puts the bar at what the disk holds, which is where a new start continues.
    countBytesOnDisk(*item);
    m_database->setFailureCode(item->fileId, item->httpCode);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::onDownloadDone(int callbackId, int threadIdx)
{
    // Any other index leaves the task running.
    if (threadIdx != TESKMOBILEUTIL_DONE_COMPLETE)
        return;
    const LibraryItemPtr item = getLibraryItemByCallbackId(callbackId);
    if (!item)
        return;
    {
        QMutexLocker lock(&m_mutex);
        m_itemsByCallbackId.remove(callbackId);
    }
    if (DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::SingleSite)
        GAnalytics::instance()->sendEvent(QStringLiteral("tiktok_download_success"));
    // Finds the task among the held ones only, so it must still be in m_itemsByFileId at this
    // point.
    finishDownload(item->fileId);
    emit sUpdateLibraryItem(item);
}

// ---------------------------------------------------------------------------
// Completion, removal and clean-up
// ---------------------------------------------------------------------------

// A rename across file systems fails; then the file is copied. When both
// fail the temporary file stays where it is and the cause is told.
int DownloaderDataManage::moveIntoStorage(const LibraryItemPtr &item)
{
    // Gives 0 on success, otherwise the code that failTask stores. The target name must be free:
    // neither rename nor copy overwrites, and the tidying after a failed copy removes whatever
    // stands under that name.
    const QString folder = QFileInfo(item->downloaded_path).absolutePath();
    check_and_makedir(folder);
    if (QFile::rename(item->downloading_path, item->downloaded_path))
        return 0;
    if (QFile::copy(item->downloading_path, item->downloaded_path)) {
        QFile::remove(item->downloading_path);
        return 0;
    }
    // A copy that broke off may have left part of the file, which must not look like a finished
    // download.
    QFile::remove(item->downloaded_path);
    qWarning() << "[Download] cannot move" << item->downloading_path << "to" << item->downloaded_path;
    if (!QFileInfo(folder).isDir())
        return TeskComponent::MoveFolderGone;
    // A real write: permissions alone say nothing on a read-only mount.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vantorix-XXXXXX")));
    if (!probe.open())
        return TeskComponent::MoveNoPermission;
    // Found by elimination: the folder is there and a file can be made in it, so what remains is
    // space. The probe file is deleted when the method returns.
    return TeskComponent::MoveNoSpace;
}

void DownloaderDataManage::finishDownload(int fileId)
{
    const LibraryItemPtr item = getLibraryItem(fileId, true);
    // A second completion report stops here, because download_state is 1 after the first.
    if (!item || item->filetype == 0 || item->download_state != 0)
        return;
    const QString storage = DownloaderStoragePath::getStoragePath();
    {
        QMutexLocker lock(&m_mutex);
        QString ext = QStringLiteral("png");
        // Tested by bits, since stream flags may be set beside the kind. A task that is none of
        // the three, such as a photo, ends as png.
        if (item->filetype & FileTypeMusic)
            ext = QStringLiteral("mp3");
        else if (item->filetype & FileTypeVideo)
            ext = QStringLiteral("mp4");
        else if (item->filetype & FileTypeSubtitle)
            ext = QStringLiteral("vtt");
        item->downloaded_path = storage + format_path_name_string(item->title) + QLatin1Char('.') + ext;
    }
    if (!holdsMedia(*item)) {
        qWarning() << "[Download] not a media file:" << item->downloading_path;
        QFile::remove(item->downloading_path);
        // The path was set above in advance; cleared, the task no longer points at a file that was
        // never made.
        item->downloaded_path.clear();
        // Nothing of it is kept: the row's bar goes back to empty.
        item->setDownloadedSize(0);
        item->setCallbackId(-1);
        failTask(item, kNoMedia);
        return;
    }
    // Must come before the move, which relies on a free name.
    item->downloaded_path = generate_not_duplication_filename(item->downloaded_path);
    if (const int failure = moveIntoStorage(item)) {
        // The library's task is over: starting again downloads anew.
        item->downloaded_path.clear();
        item->setCallbackId(-1);
        failTask(item, failure);
        return;
    }
    SubtitleDownloader::Instance()->setMediaPath(item->fileId, item->downloaded_path);
    watchFolders({QFileInfo(item->downloaded_path).absolutePath()});
    if (item->title.isEmpty())
        item->title = QStringLiteral("unknown");
    // The size on disk replaces the announced one, which may have been missing or an estimate.
    item->filesize = QFileInfo(item->downloaded_path).size();
    item->download_state = 1;
    item->progressState = Initial;
    updateLibraryItem(item, kMaskCompletion);
    {
        // Dropped only after the row is written: a look-up that misses the map from here on reads
        // the finished record.
        QMutexLocker lock(&m_mutex);
        m_itemsByCallbackId.remove(item->callbackId);
        m_itemsByRequestId.remove(item->requestId);
        m_itemsByFileId.remove(item->fileId);
    }
    // A subtitle file that ran as a task finishes quietly and is not announced as an archived
    // download.
    if (!(item->filetype & FileTypeSubtitle)) {
        emit sArchivesLibraryItem(item);
        emit sDownloadComplete(item);
    }
    readMediaFactsLater(item);
}

// A server may answer a media address with a web page (a sign-in or error
// page) and still call it a video: such bytes never become a finished file.
bool DownloaderDataManage::holdsMedia(const LibraryItem &item) const
{
    // Only music and video are tested; other kinds pass unread.
    if (!item.isMusic() && !item.isVideo())
        return true;
    return file_has_media_signature(item.downloading_path);
}

// Starting ffprobe costs about as much as downloading hundreds of megabytes
// here, more on a busy machine: the finished file's quality and duration are
// read after it is in the storage folder, off the GUI thread, and follow as
// an update of the task. The probe reads media files; the library's duration
// is asked only when the probe gave nothing.
void DownloaderDataManage::readMediaFactsLater(const LibraryItemPtr &item)
{
    // The path is copied now and the worker fills a LibraryItem of its own. It only carries the
    // shared item along, so its fields are not read or written off the GUI thread.
    const QString path = item->downloaded_path;
    QThreadPool::globalInstance()->start([this, item, path] {
        LibraryItem facts;
        facts.downloaded_path = path;
        const bool probed = file_has_media_signature(path) && facts.probeMediaInfo();
        Teskmobileutil *bridge = Teskmobileutil::Instance();
        const int seconds = probed || !bridge ? 0 : bridge->GetMediaDuration(path);
        // Queued on this object, so the facts are applied in its thread and not in the worker's.
        QMetaObject::invokeMethod(
            this, [this, item, facts, probed, seconds] { applyMediaFacts(item, facts, probed, seconds); },
            Qt::QueuedConnection);
    });
}

void DownloaderDataManage::applyMediaFacts(const LibraryItemPtr &item, const LibraryItem &facts, bool probed,
                                           int seconds)
{
    if (probed) {
        // A probe without a quality must not wipe the one the parse answer gave.
        if (facts.quality > 0)
            item->quality = facts.quality;
        item->duration = facts.duration;
    } else if (seconds > 0) {
        item->duration = format_duration_string(seconds);
    } else {
        // Neither source knew anything: the row keeps its values and no update is sent.
        return;
    }
    updateLibraryItem(item, ColumnQuality | ColumnDuration);
    emit sUpdateLibraryItem(item);
}

void DownloaderDataManage::removeLibraryItem(int fileId, bool deleteFile)
{
    const LibraryItemPtr item = getLibraryItem(fileId, false);
    if (!item)
        return;
    // Cancelled before the files go, so that the library stops working on them. While the task has
    // no callback id yet, its parse request is cancelled instead.
    if (Teskmobileutil *bridge = Teskmobileutil::Instance()) {
        if (item->callbackId >= 0)
            bridge->CancelDownoad(item->callbackId);
        else if (item->requestId >= 0)
            bridge->CancelDownoad(item->requestId);
    }
    m_database->deleteLibraryItem(fileId);
    // An unfinished task loses its partial files whatever deleteFile says; the flag protects only
    // a finished file. Subtitle files go in both cases.
    if (item->download_state == 0) {
        m_database->setFailureCode(fileId, 0);
        removePartialFiles(item->downloading_path);
    }
    else if (item->download_state == 1 && deleteFile)
        QFile::remove(item->downloaded_path);
    // The paths are known only from these rows, so the files are removed before the rows.
    for (const QString &path : m_database->getSubtitlePaths(fileId))
        QFile::remove(path);
    m_database->deleteSubtitlePaths(fileId);
    // Sent before the lock is taken, so a slot can call back into this object. Until the lines
    // below have run, it still finds the task in the maps.
    emit sRemoveLibraryItem(item);
    QMutexLocker lock(&m_mutex);
    m_itemsByFileId.remove(fileId);
    if (item->callbackId >= 0)
        m_itemsByCallbackId.remove(item->callbackId);
    if (item->requestId >= 0)
        m_itemsByRequestId.remove(item->requestId);
}

// The partial file and what the library keeps beside it under the same name
// and a suffix of its own (".resume", ".vtt", ".video", ".merging", ...).
void DownloaderDataManage::removePartialFiles(const QString &path)
{
    const QFileInfo partial(path);
    // An empty path or one that ends in a slash names no file. Without this stop the prefix would
    // be a lone "." and match every hidden file of the folder.
    if (partial.fileName().isEmpty())
        return;
    QFile::remove(path);
    // The dot belongs to the prefix: for "{id}.mp4" it takes "{id}.mp4.resume" but leaves
    // "{id}.mp4x". Hidden files are asked for as well, since a plain listing leaves them out.
    const QString prefix = partial.fileName() + QLatin1Char('.');
    const QDir folder = partial.absoluteDir();
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(prefix))
            QFile::remove(folder.filePath(name));
    }
}

// The records and files are looked at on a worker thread, a long history
// would freeze the window; only what the user deleted is removed here. After
// the first pass the folders of the finished files are watched, so a pass
// runs only where something changed: a long history costs nothing at rest.
void DownloaderDataManage::cleanAllDeletedFiles()
{
    // Must stand before foldersToLookAt, which empties the set of changed folders: a tick during a
    // running pass would lose those changes.
    if (m_cleanupRunning)
        return;
    const bool full = !m_fullPassDone;
    const QSet<QString> scope = full ? QSet<QString>() : foldersToLookAt();
    if (!full && scope.isEmpty())
        return;
    m_cleanupRunning = true;
    const QString database = DownloaderStoragePath::getDatabasePath();
    QThreadPool::globalInstance()->start([this, database, full, scope] {
        QVector<int> deleted;
        QSet<QString> folders;
        for (const QPair<int, QString> &record : DownloaderDataBase::readDownloadedPaths(database)) {
            const QString folder = record.second.isEmpty() ? QString() : QFileInfo(record.second).absolutePath();
            // The first pass looks at each record, later ones only at those in the changed
            // folders, which saves a file test for the rest.
            if (!full && !scope.contains(folder))
                continue;
            if (!folder.isEmpty())
                folders.insert(folder);
            if (isDeletedFile(record.second))
                deleted.append(record.first);
        }
        QMetaObject::invokeMethod(
            this,
            [this, deleted, folders, full]() mutable {
                // Where downloads finish is followed also before it holds any.
                if (full)
                    folders.insert(storageFolder());
                // Watched before the removals, so a file deleted while those run in batches is
                // noticed by the next pass.
                watchFolders(folders);
                m_fullPassDone = m_fullPassDone || full;
                removeDeletedFiles(deleted);
            },
            Qt::QueuedConnection);
    });
}

// Folders that changed since the last pass, and those no watch covers that
// are there now (a watch is tried again first).
QSet<QString> DownloaderDataManage::foldersToLookAt()
{
    QSet<QString> folders;
    // Taken in one step and left empty: changes that arrive during the pass gather for the one
    // after it.
    folders.swap(m_changedFolders);
    for (auto it = m_unwatchedFolders.begin(); it != m_unwatchedFolders.end();) {
        // A folder that is away stays on the waiting list and out of the scope, so its records are
        // not touched.
        if (!QFileInfo(*it).isDir()) {
            ++it;
            continue;
        }
        // Added whether or not the watch succeeds, so a folder that cannot be watched is looked at
        // in each pass instead.
        folders.insert(*it);
        if (m_folderWatch.addPath(*it))
            it = m_unwatchedFolders.erase(it);
        else
            ++it;
    }
    return folders;
}

// A folder watched from now on is looked at once more: a file may have gone
// between the look and the watch.
void DownloaderDataManage::watchFolders(const QSet<QString> &folders)
{
    // addPath refuses a folder that does not exist, for instance; such a one waits in
    // m_unwatchedFolders until foldersToLookAt tries again.
    const QStringList watched = m_folderWatch.directories();
    for (const QString &folder : folders) {
        if (watched.contains(folder) || m_unwatchedFolders.contains(folder))
            continue;
        if (m_folderWatch.addPath(folder))
            m_changedFolders.insert(folder);
        else
            m_unwatchedFolders.insert(folder);
    }
}

void DownloaderDataManage::onFolderChanged(const QString &folder)
{
    // A folder that vanished is noted as changed too, yet its records stay, because isDeletedFile
    // wants the folder to exist.
    m_changedFolders.insert(folder);
    // A folder that went is watched again once it is back.
    if (!QFileInfo(folder).isDir()) {
        m_folderWatch.removePath(folder);
        m_unwatchedFolders.insert(folder);
    }
}

// A few per turn of the event loop: a drive's worth of deleted files must
// not freeze the window.
void DownloaderDataManage::removeDeletedFiles(const QVector<int> &fileIds)
{
    // 45 ids are handled as 20, 20 and 5 over three turns; an empty list falls through to the end
    // at once.
    const int now = qMin(fileIds.size(), kRemovalsPerTurn);
    for (int i = 0; i < now; ++i) {
        // The file may have come back meanwhile.
        const LibraryItemPtr item = getLibraryItem(fileIds.at(i), false);
        if (item && item->download_state == 1 && isDeletedFile(item->downloaded_path))
            removeLibraryItem(fileIds.at(i), true);
    }
    if (now < fileIds.size()) {
        // The rest is copied into the lambda, since the caller's vector is gone by the next turn.
        QTimer::singleShot(0, this, [this, rest = fileIds.mid(now)] { removeDeletedFiles(rest); });
        return;
    }
    // Reached only with the last batch, so no new pass starts while ids of this one are still
    // waiting.
    m_cleanupRunning = false;
}

QString DownloaderDataManage::temporaryIdOf(const QString &fileName)
{
    // Has no end anchor, so "{id}.mp4" and "{id}.mp4.resume" yield the same id. A name of another
    // form yields an empty string. Lower case makes ids comparable however the name was written.
    static const QRegularExpression temporary(
        QStringLiteral("^\\{[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\}"));
    return temporary.match(fileName).captured(0).toLower();
}

QSet<QString> DownloaderDataManage::ownedTemporaryIds()
{
    // Gathers the ids still in use from three places: subtitles being fetched, unfinished rows
    // with their subtitle files, and held tasks. They may overlap; the set keeps each id once.
    QSet<QString> ids;
    const auto own = [&ids](const QString &path) {
        const QString id = temporaryIdOf(QFileInfo(path).fileName());
        if (!id.isEmpty())
            ids.insert(id);
    };
    for (const QString &path : SubtitleDownloader::Instance()->pendingFiles())
        own(path);
    for (const LibraryItemPtr &item : m_database->getDownloadingItems()) {
        own(item->downloading_path);
        for (const QString &path : m_database->getSubtitlePaths(item->fileId))
            own(path);
    }
    // Taken after the database calls, so the lock covers only the walk through the map. qAsConst
    // keeps the loop from detaching it.
    QMutexLocker lock(&m_mutex);
    for (const LibraryItemPtr &item : qAsConst(m_itemsByFileId))
        own(item->downloading_path);
    return ids;
}

void DownloaderDataManage::copyLink(int fileId)
{
    // Finished tasks are no longer held, so the link comes from the row. The parse parameters a
    // source_url may carry are cut off, leaving the address alone.
    if (const LibraryItemPtr item = m_database->getLibraryItem(fileId))
        clipboard_set_text(Teskmobileutil::remove_batch_parse_param_in_url(item->source_url));
}

void DownloaderDataManage::openLinkInBrowser(int fileId)
{
    if (const LibraryItemPtr item = m_database->getLibraryItem(fileId))
        QDesktopServices::openUrl(QUrl(Teskmobileutil::remove_batch_parse_param_in_url(item->source_url)));
}
