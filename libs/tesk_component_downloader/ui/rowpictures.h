#ifndef TESK_COMPONENT_DOWNLOADER_ROWPICTURES_H
#define TESK_COMPONENT_DOWNLOADER_ROWPICTURES_H

#include "tesk_component_downloader_global.h"

#include "ui/snapshotfetch.h"

#include <QObject>

class QLabel;

// The two pictures of a list row, thumbnail and site icon: each fetched into
// the snapshot cache and shown in its label once it is there, retried when
// the online-video library refuses or fails the download.
class TESK_COMPONENT_DOWNLOADER_EXPORT RowPictures : public QObject
{
    Q_OBJECT
public:
    RowPictures(QLabel *thumbnailLabel, QLabel *faviconLabel, SnapshotFetch::Kind faviconKind,
                QObject *parent);

    void setThumbnail(const QString &url);
    void setFavicon(const QString &url);
    const SnapshotFetch &thumbnail() const { return m_thumbnail; }
    const SnapshotFetch &favicon() const { return m_favicon; }

private slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadBegin(int callbackId, int httpCode);
    void onDownloadOperateState(int callbackId, int operatecode);

private:
    static void show(QLabel *label, const QString &file);
    void retry(int callbackId, int code);

    QLabel *m_thumbnailLabel;
    QLabel *m_faviconLabel;
    SnapshotFetch m_thumbnail{SnapshotFetch::Thumbnail};
    SnapshotFetch m_favicon;
};

#endif // TESK_COMPONENT_DOWNLOADER_ROWPICTURES_H
