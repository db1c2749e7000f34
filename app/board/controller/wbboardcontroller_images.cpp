// Reading image files, the board's image slots and what the main item shows.
#include "board/controller/wbboardcontroller.h"

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QMutexLocker>
#include <QPixmap>
#include <cmath>

namespace {
// The caller owns the result. An empty size gives a null QImage, which is returned unfilled, so
// the pointer is valid even when there are no pixels behind it.
QImage* transparentImage(const QSize& size)
{
    auto* image = new QImage(size, QImage::Format_ARGB32);
    if (!image->isNull())
        image->fill(Qt::transparent);
    return image;
}

// One bit is enough: Qt builds the 270 degree turn and the two mirrored quarter turns from the 90
// degree flag too, so this holds for the four orientations that swap width and height.
bool turnsSideways(QImageIOHandler::Transformations t)
{
    return t & QImageIOHandler::TransformationRotate90;
}
}

// Returns a new image that the caller owns, and not a null pointer: a file that cannot be read or
// decoded yields a transparent picture of the target size. An empty size means decoding at full
// resolution.
QImage* WbBoardController::loadImg(const QString& path, const QSize& size, bool bUseMBlur)
{
    Q_UNUSED(bUseMBlur)
    QImageReader reader(path);
    // Makes read() return upright pixels; size() and setScaledSize() still work in the stored
    // orientation.
    reader.setAutoTransform(true);
    // The bytes decide, not the suffix, so a file with the wrong extension still loads.
    reader.setDecideFormatFromContent(true);
    // The flag is a one-shot: the atomic swap from 1 to 0 lets exactly one load take the fallback,
    // even when several run at once. It is tested first, so it is used up whether or not the file
    // is readable.
    if (m_fallbackOnce.testAndSetOrdered(1, 0) || !reader.canRead())
        return transparentImage(targetSize());

    const QSize stored = reader.size();
    // Example: a file stored as 4000x3000 with a quarter turn, asked for at 800x800, is 3000x4000
    // upright, fits as 600x800 and is requested from the reader as 800x600.
    if (!size.isEmpty() && stored.isValid()) {
        // The reader scales before it turns, so the fitted size is asked for
        // in the file's own orientation.
        const bool sideways = turnsSideways(reader.transformation());
        const QSize upright = sideways ? stored.transposed() : stored;
        // Integer scaling can round a thin side to nothing: 10000x5 fitted into 100x100 would be
        // 100x0, and becomes 100x1.
        const QSize fitted = upright.scaled(size, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(sideways ? fitted.transposed() : fitted);
    }
    auto* image = new QImage(reader.read());
    if (image->isNull()) {
        // A header that promised a picture the data could not deliver.
        delete image;
        return transparentImage(targetSize());
    }
    return image;
}

// Reads the file once and caches the answer under the mutex. A failed read leaves the cache
// invalid, so the caller gets an invalid size and the next call tries again.
QSize WbBoardController::sourceImageSize()
{
    QMutexLocker locker(&m_sourceSizeMutex);
    if (!m_sourceImageSize.isValid()) {
        // The header and the orientation give the upright size without
        // decoding the pixels.
        QImageReader reader(editPath());
        reader.setAutoTransform(true);
        reader.setDecideFormatFromContent(true);
        const QSize stored = reader.size();
        if (stored.isValid())
            m_sourceImageSize = turnsSideways(reader.transformation()) ? stored.transposed() : stored;
    }
    return m_sourceImageSize;
}

void WbBoardController::setResultImage(QImage* image)
{
    installImage(m_resultImage, image);
}

void WbBoardController::setProcessedImage(QImage* image)
{
    installImage(m_processedImage, image);
}

void WbBoardController::clearProcessedImage()
{
    installImage(m_processedImage, nullptr);
}

void WbBoardController::setManualEditImage(QImage* image)
{
    installImage(m_manualEditImage, image);
}

void WbBoardController::clearManualEditImage()
{
    installImage(m_manualEditImage, nullptr);
}

// Passes on a new QImage instead of the caller's pointer, unlike the other setters here, so the
// caller keeps its own object. Null empties the slot.
void WbBoardController::setEffectSourceImage(QImage* image)
{
    installImage(m_effectSourceImage, image ? new QImage(*image) : nullptr);
}

void WbBoardController::clearEffectSourceImage()
{
    installImage(m_effectSourceImage, nullptr);
}

// The edit picture is left alone, so latestImage() falls back to it afterwards.
void WbBoardController::clearResultImages()
{
    installImage(m_effectSourceImage, nullptr);
    installImage(m_resultImage, nullptr);
    installImage(m_processedImage, nullptr);
    installImage(m_manualEditImage, nullptr);
}

// The order of the tests is the precedence: processed, manual edit, result, then the edit picture,
// which may itself be null. The pointer is the slot's own, not a copy.
QImage* WbBoardController::latestImage() const
{
    if (m_processedImage)
        return m_processedImage;
    if (m_manualEditImage)
        return m_manualEditImage;
    if (m_resultImage)
        return m_resultImage;
    return m_editImage;
}

void WbBoardController::onThreadAddImg()
{
    bool editLoad = false;
    QImage picture;
    {
        // A copy: the worker may already be replacing the edit picture.
        QMutexLocker locker(&m_queueMutex);
        editLoad = m_editLoad;
        // Of the overlay loads the last in the list is taken; an empty list leaves the picture
        // null, which addImg() reports as a failure.
        const QImage* image = editLoad ? m_editImage : (m_overlayLoads.isEmpty() ? nullptr : m_overlayLoads.last());
        if (image)
            picture = *image;
    }
    addImg(picture.isNull() ? nullptr : &picture, editLoad);
    if (m_boardMode == 2) {
        addBgColor(m_bgColorName);
        if (m_mainItem)
            m_mainItem->setSelected(true);
    }
}

// Creates the main item when bEdit is set and an overlay otherwise. Failure is signalled with -1
// in both cases, success with 0 only for the main item.
void WbBoardController::addImg(QImage* image, bool bEdit)
{
    const QPixmap pixmap = image ? QPixmap::fromImage(takeDisplayForm(*image)) : QPixmap();
    if (m_finishNotice)
        emit shideLoading();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    if (pixmap.isNull() || !m_activeScene) {
        emit sAddImageComplete(-1);
        return;
    }

    double scale = 1.0;
    // Chosen so that height * scale * m_fitScale is 64: a picture 640 high with m_fitScale 0.5
    // gets 64 / 320 = 0.2.
    if (!bEdit && m_boardMode == 0)
        scale = 64 / (pixmap.height() * m_fitScale);
    WbGraphicsPixmapItem* item = m_activeScene->addPixmap(pixmap, nullptr, QPointF(0, 0), scale);
    if (bEdit) {
        setTargetSize(pixmap.size(), m_useTargetSize);
        if (m_boardMode == 0) {
            item->setLocked(true);
        } else if (m_boardMode == 2) {
            item->setFlag(QGraphicsItem::ItemIsSelectable, !m_mainItemLocked);
            item->setLocked(m_mainItemLocked);
        }
    }
    m_activeScene->scaleToFitNominalSize(item, true, m_fitMargin, false);

    if (bEdit) {
        m_mainItem = item;
        // Read after the fit, which settles the item's scale. The crop code uses this ratio to
        // convert between picture pixels and scene units.
        m_imageRatio = item->transform().m11();
        {
            // prepareBackground() reads m_mainRect under the same lock. The scope ends before the
            // view and the signals are reached.
            QMutexLocker locker(&m_backgroundLock);
            m_mainRect = item->scenePictureRect();
        }
        if (m_view)
            m_view->setMainItem(item);
        m_activeScene->setBackground(m_activeScene->isDarkBackground(), m_activeScene->pageBackground());
        emit backgroundChanged();
        m_zoomPercent = int(std::lround(fittedScreenRatio() * 100));
        m_addedPercent = m_zoomPercent;
        emit sZoomString(QString::number(m_zoomPercent));
        emit sAddImageComplete(0);
    } else {
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        m_overlayItems.append(item);
        // The previous active item has to lose its focus before setActiveItem() below replaces it,
        // as it can no longer be looked up afterwards.
        if (m_boardMode == 0) {
            if (m_view && m_view->activeItem())
                m_view->activeItem()->clearFocus();
            // Qt ignores setFocus() on an item that is not focusable, so the flag comes first.
            item->setFlag(QGraphicsItem::ItemIsFocusable, true);
            item->setFocus(Qt::OtherFocusReason);
            if (item->delegate())
                item->delegate()->refreshControls();
        }
        if (m_view)
            m_view->setActiveItem(item);
    }
    updateViewportKind();
}

void WbBoardController::onReloadEditImg()
{
    QImage picture = editImageCopy();
    setMainPixmap(picture.isNull() ? nullptr : &picture);
    if (!m_thumbnailSize.isEmpty())
        centerItems();
    emit shideLoading();
}

// Swaps the picture on the existing item instead of creating a new one. Without a main item or an
// image nothing changes.
void WbBoardController::setMainPixmap(QImage* image)
{
    if (!m_mainItem || !image)
        return;
    m_mainItem->setPixmap(QPixmap::fromImage(*image));
    // Undoes the mask shape that startFullSegmentation() gives the main item.
    m_mainItem->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    // Qt refuses to select a hidden item, so it is shown before the selection below.
    m_mainItem->setVisible(true);
    // Selecting an already selected item is a no-op in Qt; clearing first forces a real selection
    // change.
    m_mainItem->setSelected(false);
    m_mainItem->setSelected(true);
    if (m_mainItem->delegate())
        m_mainItem->delegate()->layoutControls();
}

void WbBoardController::showLatestImage()
{
    QImage picture = latestImageCopy();
    if (picture.isNull())
        return;
    setMainPixmap(&picture);
    startChangeSize(picture.size(), true);
}

void WbBoardController::showEditImage(bool resize)
{
    QImage picture = editImageCopy();
    if (picture.isNull())
        return;
    setMainPixmap(&picture);
    if (resize)
        startChangeSize(picture.size(), true);
}

// The edit picture is not among the candidates: without a processed, manually edited or result
// picture the main item stays as it is and only the loading notice goes.
void WbBoardController::onchangeEditImage()
{
    QImage picture = firstPictureCopy({Picture::Processed, Picture::ManualEdit, Picture::Result});
    if (picture.isNull()) {
        emit shideLoading();
        return;
    }
    setMainPixmap(&picture);
    if (m_useShadow)
        startShadowTimer();
    emit shideLoading();
}

void WbBoardController::setItemLocked(bool locked)
{
    // Stored even without a main item, because addImg() applies it to the next one in board mode
    // 2.
    m_mainItemLocked = locked;
    if (!m_mainItem)
        return;
    m_mainItem->setLocked(locked);
    m_mainItem->setFlag(QGraphicsItem::ItemIsSelectable, !locked);
    updateMainItemDelegate();
}

void WbBoardController::updateMainItemDelegate()
{
    if (m_mainItem && m_mainItem->delegate())
        m_mainItem->delegate()->refreshControls();
}
