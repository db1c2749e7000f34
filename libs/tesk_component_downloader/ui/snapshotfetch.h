#ifndef TESK_COMPONENT_DOWNLOADER_SNAPSHOTFETCH_H
#define TESK_COMPONENT_DOWNLOADER_SNAPSHOTFETCH_H

#include "tesk_component_downloader_global.h"

#include <QString>

class QImage;

// Cuts a thumbnail to the rows' 124:70 shape (a centred band); true when it
// was cut.
TESK_COMPONENT_DOWNLOADER_EXPORT bool crop_snapshot(QImage *image);

// One picture of a list row (thumbnail or site icon): found in the snapshot
// cache, else downloaded there through the online-video library. A row gives
// up after three downloads or a 4xx answer, so a broken address is not
// fetched forever; only one download runs at a time.
class TESK_COMPONENT_DOWNLOADER_EXPORT SnapshotFetch
{
public:
    enum Kind {
        Thumbnail,   // cache name from the address without its query, read and cropped
        Favicon,     // cache name from the whole address, shown as it is
        FaviconIco,  // the same with ".ico" after the cache name
    };
    static const int kMaxAttempts = 3;

    explicit SnapshotFetch(Kind kind) : m_kind(kind) {}
    // A row that goes mid-download takes its copy along.
    ~SnapshotFetch();
    SnapshotFetch(const SnapshotFetch &) = delete;
    SnapshotFetch &operator=(const SnapshotFetch &) = delete;

    // The file to show now, or empty (a download may have started).
    QString request(const QString &url);
    bool owns(int callbackId) const { return callbackId != -1 && callbackId == m_callbackId; }
    // The download finished: the file to show, or empty when it is no picture.
    QString finish();
    // The download was refused (code) or failed (code 0): try again unless it was a 4xx.
    QString retry(int code);

    bool isLoaded() const { return m_loaded; }
    int callbackId() const { return m_callbackId; }
    int attempts() const { return m_attempts; }
    QString cacheFile(const QString &url) const;

private:
    QString takeCached(const QString &file);
    void download();
    void dropPartFile();
    void removeLeftovers() const;

    Kind m_kind;
    QString m_url;
    QString m_file;
    QString m_partFile;
    int m_callbackId = -1;
    int m_attempts = 0;
    bool m_loaded = false;
    bool m_refused = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_SNAPSHOTFETCH_H
