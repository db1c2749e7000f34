// Preparing the background for the picture's box and applying a new output size.
#include "board/controller/wbboardcontroller.h"

#include "backends/imagemagickapi.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"

#include <QMutexLocker>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kLargeBackground = 1500;

// The largest box with the proportions of size that fits the container, fractions cut off:
// 2000x1000 in 800x600 gives 800x400. An invalid container gives an empty box, for which
// fitBackgroundToBox() returns null.
QSize boxFor(const QSize& container, const QSize& size)
{
    if (size.isEmpty())
        return QSize();
    const double r = double(size.width()) / size.height();
    return QSize(int(std::min(double(container.width()), r * container.height())),
                 int(std::min(double(container.height()), container.width() / r)));
}
}

// Returns a new image owned by the caller, or null without a background or a box. It has the
// proportions of the box but not necessarily its size; the scaling is left to the callers' side.
// Both callers hold m_backgroundLock.
QImage* WbBoardController::fitBackgroundToBox(const QSize& box, bool reduce)
{
    if (!m_backgroundImage || m_backgroundImage->isNull() || box.isEmpty())
        return nullptr;
    QImage img = *m_backgroundImage;
    if (reduce && (img.width() > kLargeBackground || img.height() > kLargeBackground)) {
        // The box is enlarged or reduced until its longer side is 1500, and the photo is fitted
        // inside: a 1000x500 box gives 1500x750, so a 6000x4000 photo shrinks to 1125x750.
        const double f = std::min(double(kLargeBackground) / box.height(),
                                  double(kLargeBackground) / box.width());
        img = m_backgroundImage->scaled(QSize(qRound(box.width() * f), qRound(box.height() * f)),
                                        Qt::KeepAspectRatio, Qt::FastTransformation);
    }
    // The centre is cut to the box's aspect ratio, so the photo is never
    // stretched when it is scaled to the box.
    int cropWidth = img.width();
    int cropHeight = img.height();
    // Compares the two aspect ratios without dividing, in 64 bits so the products cannot overflow.
    // For 1125x750 and a 1000x500 box, 562500 is less than 750000, so the height is cut to 562.
    if (qint64(img.width()) * box.height() > qint64(img.height()) * box.width())
        cropWidth = int(double(img.height()) * box.width() / box.height());
    else
        cropHeight = int(double(img.width()) * box.height() / box.width());
    // The truncation above can reach 0 for a very narrow or flat box.
    cropWidth = std::max(cropWidth, 1);
    cropHeight = std::max(cropHeight, 1);
    // The crop hands back premultiplied pixels and expects them.
    if (img.format() != QImage::Format_ARGB32_Premultiplied)
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Copies the pixels. Rows of a 32-bit format carry no padding, so width and height fully
    // describe the buffer.
    const QByteArray raw(reinterpret_cast<const char*>(img.constBits()),
                         int(img.bytesPerLine() * img.height()));
    imageMagickApi magick;
    return magick.cropImage(raw, unsigned(cropWidth), unsigned(cropHeight), true, unsigned(img.width()),
                            unsigned(img.height()));
}

// Takes m_backgroundLock itself, so callers must not be holding it. If there is nothing to fit,
// the image prepared earlier stays in place.
void WbBoardController::prepareBackground()
{
    QMutexLocker locker(&m_backgroundLock);
    const QSize box(qRound(m_mainRect.width()), qRound(m_mainRect.height()));
    QImage* img = fitBackgroundToBox(box, m_reduceLargeBackground);
    if (!img)
        return;
    if (img->size() != box) {
        // The proportions already match apart from rounding, so ignoring them here causes no
        // visible distortion.
        auto* scaled = new QImage(img->scaled(box, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        delete img;
        img = scaled;
    }
    replaceImage(m_preparedBackground, img);
}

// A borrowed background is only prepared again; one the board loaded itself is dropped and read
// anew from the current path.
void WbBoardController::runBackgroundLoadTask()
{
    if (m_backgroundImage) {
        if (m_backgroundBorrowed) {
            prepareBackground();
            emit sThreadAddBgImg();
            return;
        }
        QMutexLocker locker(&m_backgroundLock);
        replaceImage(m_backgroundImage, nullptr);
    }
    QString path;
    {
        // Only the path is copied under the lock, so the slow file read holds up neither the queue
        // nor the background.
        QMutexLocker locker(&m_queueMutex);
        path = m_backgroundPath;
    }
    QImage* image = loadImg(path);
    {
        QMutexLocker locker(&m_backgroundLock);
        // A background given meanwhile (borrowed) came later and stays.
        if (m_backgroundBorrowed)
            delete image;
        else
            replaceImage(m_backgroundImage, image);
    }
    prepareBackground();
    emit sThreadAddBgImg();
}

void WbBoardController::runChangeSizeTask(const QSize& size, bool checkBackground)
{
    QMutexLocker locker(&m_backgroundLock);
    if (!checkBackground || m_backgroundImage) {
        const QSize box = boxFor(m_taskContainerSize, size);
        // Unlike in prepareBackground(), a null result replaces the prepared image too, and
        // applySize() then stops early.
        replaceImage(m_preparedBackground, fitBackgroundToBox(box, m_reduceLargeBackground));
    }
}

// The image stays the caller's and must outlive its use here. The previous one is deleted only if
// the board owned it and it is not the same object. Null removes the background and ends the
// borrowing.
void WbBoardController::setBackgroundImage(QImage* image)
{
    {
        QMutexLocker locker(&m_backgroundLock);
        if (!m_backgroundBorrowed && m_backgroundImage != image)
            delete m_backgroundImage;
        m_backgroundImage = image;
        m_backgroundBorrowed = image != nullptr;
    }
    queueTaskAndStart(PrepareBackgroundTask);
}

void WbBoardController::startChangeSize(const QSize& size, bool changed)
{
    // Painting on an OpenGL viewport stays off until onThreadChangeSize() turns it on again.
    if (m_view && m_view->hasOpenGLViewport())
        m_view->setUpdatesEnabled(false);
    m_sizeChanged = changed;
    ++m_sizeChangesInFlight;
    setTargetSize(size, changed);
    {
        // Widgets belong to the GUI thread, so the container's size is copied here for the task to
        // use.
        QMutexLocker locker(&m_queueMutex);
        m_taskContainerSize = m_container ? m_container->size() : QSize();
    }
    queueTaskAndStart(ChangeSizeTask);
}

void WbBoardController::startCropSizeChange(const QSize& size)
{
    m_cropSize = size;
    {
        QMutexLocker locker(&m_queueMutex);
        m_taskContainerSize = m_container ? m_container->size() : QSize();
    }
    queueTaskAndStart(ChangeCropSizeTask);
}

void WbBoardController::onThreadChangeSize()
{
    // Matches the increment in startChangeSize() and is held at zero in case a finish arrives
    // without one.
    m_sizeChangesInFlight = std::max(0, m_sizeChangesInFlight - 1);
    applySize(targetSize(), false);
    emit sFinishBC();
    if (m_view)
        m_view->setUpdatesEnabled(true);
}

// Applies the size to the items under both locks, always m_sizeMutex before m_backgroundLock, and
// refreshes the scene and view once they are released.
void WbBoardController::applySize(const QSize& size, bool recentre)
{
    QSize s = size;
    bool fixed = false;
    {
        QMutexLocker sizeLocker(&m_sizeMutex);
        const QSize c = m_container ? m_container->size() : QSize();
        if (m_thumbnailSize.isValid() && size.height() > 0) {
            s = QSize(int(double(size.width()) / size.height() * c.width()), c.height());
            fixed = true;
        }
        QMutexLocker backgroundLocker(&m_backgroundLock);
        if (m_backgroundItem && (m_targetSize != size || m_useTargetSize)) {
            // Clears the old scale so that the fit below starts afresh instead of building on it.
            m_backgroundItem->setTransform(QTransform());
            // Leaves before m_targetSize is updated, so a later call with the same size still
            // passes the test above.
            if (!m_preparedBackground)
                return;
            const QImage scaled =
                m_preparedBackground->scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            replaceImage(m_preparedBackground, nullptr);
            m_backgroundItem->setPixmap(QPixmap::fromImage(scaled));
            if (m_activeScene) {
                m_activeScene->scaleToFitNominalSize(m_backgroundItem, true, m_fitMargin, false);
                const QRectF placed = m_backgroundItem->sceneBoundingRect();
                // Moves the centre to the scene origin: a centre at (30, -10) shifts the position
                // by (-30, 10).
                m_backgroundItem->setPos(m_backgroundItem->pos() - placed.center());
            }
            m_mainRect = m_backgroundItem->scenePictureRect();
        }
        // Has to be compared before m_targetSize is overwritten below.
        if (recentre && m_targetSize != size) {
            for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(m_mainItem),
                                        static_cast<QGraphicsItem*>(m_backgroundItem)}) {
                if (item)
                    item->setPos(item->pos() - item->sceneBoundingRect().center());
            }
            if (m_mainItem)
                m_mainRect = m_mainItem->scenePictureRect();
        }
        // With a thumbnail size set, the target size and its flag are left as they were.
        if (!fixed) {
            m_useTargetSize = false;
            m_targetSize = size;
        }
    }
    // From here on both locks are free, so slots connected to the signal may take them.
    if (m_activeScene)
        m_activeScene->setBackground(m_activeScene->isDarkBackground(), m_activeScene->pageBackground());
    emit backgroundChanged();
    zoomRestore();
    centerItems();
    restoreView();
    updateViewportKind();
}
