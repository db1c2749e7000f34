#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADREQUEST_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADREQUEST_H

#include "tesk_component_downloader_global.h"

#include <QSet>
#include <QString>

// What the page and the batch dialogs hand over to start downloads.
struct DownloadRequest
{
    QString urls;             // one address a line
    int quality = 0;          // video height or audio kbit/s
    QString format;           // "mp4", "mp3" or "photo"
    QString subtitleLanguage; // empty for none
};

// Results of add_download_urls.
enum AddDownloadUrlsResult {
    AddUrlsNoAddress = 1,
    AddUrlsAlreadyDownloading = 2,
    AddUrlsAdded = 3,
};

TESK_COMPONENT_DOWNLOADER_EXPORT bool is_tiktok_url(const QString &url);
TESK_COMPONENT_DOWNLOADER_EXPORT QSet<QString> split_urls(const QString &text);
TESK_COMPONENT_DOWNLOADER_EXPORT QSet<QString> filter_tiktok_urls(const QString &text);
// One task per address with its parse request; nothing is added when one of
// the addresses is already downloading.
TESK_COMPONENT_DOWNLOADER_EXPORT int add_download_urls(const DownloadRequest &request);

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADREQUEST_H
