/*
 * Turns each region's base64 mask into a small image and sends all of them in one signal, with one
 * entry for each region.
 */
#include "board/picturemill.h"

#include <QtGlobal>

Picturemill::Picturemill()
    : QObject(nullptr)
{
}

void Picturemill::registerMetaTypes()
{
    qRegisterMetaType<QVector<QSharedPointer<QImage>>>("QVector<QSharedPointer<QImage>>");
}

void Picturemill::processImages()
{
    QVector<QSharedPointer<QImage>> images;
    images.reserve(m_regions.size());
    for (const auto& region : m_regions) {
        const QSharedPointer<QImage> mask = region ? imageFromBase64(region->region) : nullptr;
        // An undecodable mask keeps its place, so the images stay numbered by region.
        if (!mask) {
            images.append(QSharedPointer<QImage>::create());
            continue;
        }
        // Each side is rounded separately, so 1000 by 655 becomes 100 by 66; fast scaling takes
        // existing pixels without blending them.
        const QSize tenth(qRound(mask->width() * 0.1), qRound(mask->height() * 0.1));
        images.append(QSharedPointer<QImage>::create(
            mask->scaled(tenth, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    emit processingFinished(images);
}
