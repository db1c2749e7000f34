// Cutting the framed part of the board's picture out as its new result image.
#include "board/scene/wbgraphicsscene.h"

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QPainter>
#include <QSharedPointer>
#include <QThread>
#include <cmath>

namespace {
// Set by the board whose crop item frames the picture; read by every scene,
// also from pool threads.
QMutex s_cropLock;
QPainterPath s_cropPath;
QSize s_cropSize(-1, -1);

constexpr double kDegreesPerRadian = 57.29577951308232;

double rotationOf(const QGraphicsItem* item)
{
    const QTransform t = item->transform();
    return std::atan2(t.m12(), t.m11()) * kDegreesPerRadian;
}

// The board the crop item lies on, whose scale maps its frame to image pixels.
double frameImageRatio(const WbGraphicsPixmapItem* frame, const WbBoardController* fallback)
{
    const WbGraphicsScene* scene = frame->boardScene();
    const WbBoardController* board = scene && scene->board() ? scene->board() : fallback;
    return board ? board->getImageRatio() : 0;
}

// Clears what lies outside the rotated frame: the frame's own shape, painted
// with its transform, becomes the mask. No widget is needed, so this also
// runs on a pool thread.
void maskOutsideFrame(QImage& crop, const QRectF& cropBounds, const WbGraphicsPixmapItem* frame, double r)
{
    QImage mask(crop.size(), QImage::Format_ARGB32);
    mask.fill(Qt::transparent);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-cropBounds.topLeft());
        painter.scale(1 / r, 1 / r);
        painter.setTransform(frame->sceneTransform(), true);
        painter.fillRect(frame->boundingRect(), Qt::black);
    }
    QPainter painter(&crop);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawImage(0, 0, mask);
}
}

void WbGraphicsScene::setCropPath(const QPainterPath& path)
{
    QMutexLocker lock(&s_cropLock);
    s_cropSize = path.boundingRect().size().toSize();
    s_cropPath = path;
}

QPainterPath WbGraphicsScene::cropPath()
{
    QMutexLocker lock(&s_cropLock);
    return s_cropPath;
}

QSize WbGraphicsScene::cropSize()
{
    QMutexLocker lock(&s_cropLock);
    return s_cropSize;
}

QImage* WbGraphicsScene::renderCropRegion()
{
    const QPainterPath path = cropPath();
    const QSize size = cropSize();
    if (path.isEmpty() || !WbGraphicsPixmapItem::cropItem() || !m_board || size.isEmpty())
        return nullptr;
    const WbGraphicsPixmapItem* main = m_board->mainItem();
    const double r = m_board->getImageRatio();
    if (!main || r <= 0)
        return nullptr;
    auto* crop = new QImage(size, QImage::Format_ARGB32_Premultiplied);
    crop->fill(Qt::transparent);
    QPainter painter(crop);
    painter.translate(-path.boundingRect().topLeft());
    painter.setClipPath(path, Qt::ReplaceClip);
    painter.drawPixmap(main->scenePos() / r, main->pixmap());
    return crop;
}

QImage* WbGraphicsScene::cutCrop(const QString& savePath)
{
    QImage* crop = renderCropRegion();
    if (!crop)
        return nullptr;
    // A failed save is not reported here: the reader of the file finds it empty.
    if (!savePath.isEmpty())
        crop->save(savePath);
    const WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
    const double r = frame ? frameImageRatio(frame, m_board) : 0;
    if (frame && r > 0 && rotationOf(frame) != 0)
        maskOutsideFrame(*crop, cropPath().boundingRect(), frame, r);
    return crop;
}

void WbGraphicsScene::takeCropImage(QImage* crop)
{
    if (crop)
        takeCrop(crop, crop->size());
}

void WbGraphicsScene::cropImage(const QString& savePath)
{
    QImage* crop = cutCrop(savePath);
    if (!crop)
        return;
    const QSize size = crop->size();
    if (QThread::currentThread() == thread()) {
        takeCrop(crop, size);
        return;
    }
    // The board and its view belong to the GUI thread; the image waits there
    // (and is freed with the holder when the scene went first).
    QSharedPointer<QImage> held(crop);
    QMetaObject::invokeMethod(
        this, [this, held, size]() mutable { takeCrop(new QImage(std::move(*held)), size); },
        Qt::QueuedConnection);
}

void WbGraphicsScene::takeCrop(QImage* crop, const QSize& size)
{
    if (!m_board) {
        delete crop;
        return;
    }
    m_board->clearProcessedImage();
    m_board->setResultImage(crop);
    m_board->startChangeSize(size, true);
    emit m_board->schangeEditImage();
}

void WbGraphicsScene::removeOverlayItems()
{
    // Deleting an overlay item clears its program-wide pointer.
    if (WbGraphicsPixmapItem* crop = WbGraphicsPixmapItem::cropItem(); crop && crop->scene() == this)
        removeItem(crop, true);
    if (WbGraphicsPixmapItem* mask = WbGraphicsPixmapItem::maskOverlayItem(); mask && mask->scene() == this)
        removeItem(mask, true);
}
