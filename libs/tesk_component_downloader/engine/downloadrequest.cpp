/*
 * Turns pasted text into download tasks. add_download_urls splits the text into distinct
 * addresses, then inserts a LibraryItem for each one and hands its file id and target path to
 * Teskmobileutil::ParseUrl. A task whose parse call is refused stays in the list, marked as
 * failed.
 */
#include "engine/downloadrequest.h"

#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/libraryitem.h"
#include "engine/teskmobileutil.h"

#include "utils.h"

#include <QStringList>
#include <QUuid>

namespace {

const int kCallRefused = 2;

struct Kind
{
    int fileType;
    quint32 filetype;
    QString format;
};

// The names are matched exactly; other text, "MP4" included, gives zero types and an empty format,
// so callers must pass one of the three.
Kind kindOf(const QString &format)
{
    if (format == QLatin1String("mp4"))
        return {Teskmobileutil::FILE_DOWNLOADING_VIDEO, TeskComponent::FileTypeVideo, format};
    if (format == QLatin1String("mp3"))
        return {Teskmobileutil::FILE_DOWNLOADING_MUSIC, TeskComponent::FileTypeMusic, format};
    if (format == QLatin1String("photo"))
        return {Teskmobileutil::FILE_DOWNLOADING_PHOTO, TeskComponent::FileTypePhoto, format};
    return {0, 0, QString()};
}

} // namespace

bool is_tiktok_url(const QString &url)
{
    return url.contains(QLatin1String("tiktok.com"));
}

QSet<QString> split_urls(const QString &text)
{
    QSet<QString> urls;
    for (const QString &part : text.split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return left by Windows line ends. The set then merges
        // repeated addresses, so their pasted order is lost.
        const QString address = part.trimmed();
        if (is_url(address))
            urls.insert(address);
    }
    return urls;
}

QSet<QString> filter_tiktok_urls(const QString &text)
{
    QSet<QString> urls;
    for (const QString &url : split_urls(text)) {
        if (is_tiktok_url(url))
            urls.insert(url);
    }
    return urls;
}

int add_download_urls(const DownloadRequest &request)
{
    const QSet<QString> urls = split_urls(request.urls);
    if (urls.isEmpty())
        return AddUrlsNoAddress;
    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    QSet<QString> downloading;
    for (const LibraryItemPtr &item : manage->getDownloadingItems())
        downloading.insert(item->source_url);
    // The whole set is checked before the first insert, so a refused request leaves no tasks
    // behind.
    for (const QString &url : urls) {
        if (downloading.contains(url))
            return AddUrlsAlreadyDownloading;
    }
    // Called for its side effect: an unusable storage folder is replaced before the tasks start.
    DownloaderStoragePath::getStoragePath();

    const Kind kind = kindOf(request.format);
    for (const QString &url : urls) {
        LibraryItem created;
        created.quality = request.quality;
        created.title = url;
        created.source_url = url;
        // QUuid::toString keeps the braces, giving the braced id at the start of the name that
        // DownloaderDataManage::temporaryIdOf looks for.
        created.downloading_path = DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString()
                                   + QLatin1Char('.') + request.format;
        created.filetype = kind.filetype;
        created.format = kind.format;
        // Inserting comes first because ParseUrl is given the file id of the inserted item.
        const LibraryItemPtr item = manage->insertLibrary(created);

        const QString subtitleFormat = request.subtitleLanguage.isEmpty() ? QString() : QStringLiteral("vtt");
        Teskmobileutil *bridge = Teskmobileutil::Instance();
        const int requestId = bridge ? bridge->ParseUrl(kind.fileType, url, request.quality, subtitleFormat,
                                                        request.subtitleLanguage, item->downloading_path, false,
                                                        QString::number(item->fileId))
                                     : -1;
        // A missing bridge yields -1 and so takes the same path as a refused call. Code and state
        // are set before the signal, so receivers see the failed task.
        if (requestId < 0) {
            item->setHttpCode(kCallRefused);
            item->progressState = TeskComponent::Failed;
            emit manage->sUpdateLibraryItem(item);
        }
    }
    return AddUrlsAdded;
}
