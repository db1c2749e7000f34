/*
 * Shows one import preview in a fixed-size tile with an information overlay on top. The picture
 * arrives through either sLoadThumbnail signal, as a path or as a ready image, and the tile's own
 * slot turns it into a pixmap. Index and info are passed on to the overlay, which keeps the info
 * for both.
 */
#include "bgremove/thumbnail_wd.h"

#include "bgremove/thumbnailinfo_wd.h"
#include "media/image_utils.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {
const QSize kTileSize(108, 108);
}

Thumbnail_wd::Thumbnail_wd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Thumbnail_wd"));
    setFixedSize(kTileSize);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("QWidget#Thumbnail_wd{\nbackground: #FFFFFF;\n}\n"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("thum_lab"));
    m_picture->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_picture, 0, Qt::AlignCenter);

    // Created after the label and kept out of the layout, so it lies over the picture from the top
    // left corner.
    m_info = new ThumbnailInfo_wd(this);
    m_info->setObjectName(QStringLiteral("thumbinfo_wd"));
    m_info->setAttribute(Qt::WA_TranslucentBackground, true);
    m_info->move(0, 0);

    connect(this, qOverload<QString>(&Thumbnail_wd::sLoadThumbnail), this,
            qOverload<QString>(&Thumbnail_wd::onLoadThumbnail));
    connect(this, qOverload<QImage*>(&Thumbnail_wd::sLoadThumbnail), this,
            qOverload<QImage*>(&Thumbnail_wd::onLoadThumbnail));
}

void Thumbnail_wd::setIndex(int index)
{
    m_index = index;
    // The overlay needs its own copy, because it sends the index with its close signal.
    m_info->setIndex(index);
}

void Thumbnail_wd::setInfo(const ThumbnailInfo& info)
{
    m_info->setInfo(info);
}

ThumbnailInfo Thumbnail_wd::info() const
{
    return m_info->info();
}

void Thumbnail_wd::setInfoVisible(bool visible)
{
    m_info->setInfoVisible(visible);
}

// The pixels are converted into a pixmap, and the pointer is neither kept nor deleted. A null
// image leaves the tile as it was.
void Thumbnail_wd::onLoadThumbnail(QImage* image)
{
    if (image)
        m_picture->setPixmap(QPixmap::fromImage(*image));
}

void Thumbnail_wd::onLoadThumbnail(QString path)
{
    QImage image;
    // If the file cannot be loaded, the previous picture stays.
    if (image_from_file(image, path, kTileSize))
        m_picture->setPixmap(QPixmap::fromImage(image));
}
