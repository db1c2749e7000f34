/*
 * Fills two labels with pictures that may first have to be downloaded. Each setter asks its
 * SnapshotFetch for a file: a path is shown at once, while an empty string leaves the label as it
 * is. Later the bridge's signals bring a callback id, and owns tells which of the two fetches, if
 * either, it belongs to.
 */
#include "ui/rowpictures.h"

#include "engine/libraryitem.h"
#include "engine/teskmobileutil.h"

#include <QLabel>
#include <QPixmap>

RowPictures::RowPictures(QLabel *thumbnailLabel, QLabel *faviconLabel, SnapshotFetch::Kind faviconKind,
                         QObject *parent)
    : QObject(parent), m_thumbnailLabel(thumbnailLabel), m_faviconLabel(faviconLabel), m_favicon(faviconKind)
{
    // Without a bridge nothing is connected: a file that request returns at once is still shown,
    // but no later result arrives.
    if (Teskmobileutil *bridge = Teskmobileutil::Instance()) {
        connect(bridge, &Teskmobileutil::sDownloadDone, this, &RowPictures::onDownloadDone);
        connect(bridge, &Teskmobileutil::sDownloadBegin, this, &RowPictures::onDownloadBegin);
        connect(bridge, &Teskmobileutil::sDownloadOperateState, this, &RowPictures::onDownloadOperateState);
    }
}

void RowPictures::show(QLabel *label, const QString &file)
{
    // An empty path means there is no file to show, so the label keeps its present picture.
    if (!file.isEmpty())
        label->setPixmap(QPixmap(file));
}

void RowPictures::setThumbnail(const QString &url) { show(m_thumbnailLabel, m_thumbnail.request(url)); }
void RowPictures::setFavicon(const QString &url) { show(m_faviconLabel, m_favicon.request(url)); }

void RowPictures::onDownloadDone(int callbackId, int threadIdx)
{
    // Pictures are single downloads; thread parts belong to videos.
    if (threadIdx != -1)
        return;
    if (m_thumbnail.owns(callbackId))
        show(m_thumbnailLabel, m_thumbnail.finish());
    else if (m_favicon.owns(callbackId))
        show(m_faviconLabel, m_favicon.finish());
}

void RowPictures::retry(int callbackId, int code)
{
    // An id that neither fetch owns is ignored. A retry may return a file too, so its result goes
    // through show.
    if (m_thumbnail.owns(callbackId))
        show(m_thumbnailLabel, m_thumbnail.retry(code));
    else if (m_favicon.owns(callbackId))
        show(m_faviconLabel, m_favicon.retry(code));
}

void RowPictures::onDownloadBegin(int callbackId, int httpCode)
{
    if (httpCode != 200)
        retry(callbackId, httpCode);
}

void RowPictures::onDownloadOperateState(int callbackId, int operatecode)
{
    // This signal brings no HTTP status, so 0 is passed as the code.
    if (operatecode == TeskComponent::Failed)
        retry(callbackId, 0);
}
