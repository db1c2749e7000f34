// Segmentation index items built step by step from a regions file, and the
// overlays of the cut-out tools: the dark matting mask, the crop frame and
// the faint source picture under the restore brush.
#include "board/controller/wbboardcontroller.h"

#include "backends/cfullsegdata.h"
#include "board/controller/wbpagelink.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/picturemill.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"

#include <QPainterPath>
#include <QThread>
#include <QTimer>
#include <algorithm>

using wbpagelink::link;

namespace {
// Ten regions take four steps of 3, 3, 3 and 1, which leaves the event loop free to handle input
// in between.
constexpr int kRegionItemsPerStep = 3;
constexpr int kRegionStepMs = 100;
constexpr double kRegionScale = 10;
// The reciprocal of kRegionScale, 10 * 0.1 = 1, just as plain items use 1.0 for both; change the
// two together.
constexpr double kRegionRatio = 0.1;
constexpr qreal kIndexOpacity = 0.01;
constexpr qreal kMaskOverlayOpacity = 0.2;
constexpr double kDefaultCropSide = 300;
constexpr int kMattingDelegateFlags = 2048;
constexpr int kMaskOverlayRepaintMs = 100;
const char* const kRegionColour = "#128CF1";

// Shared by every board: only one board builds region items at a time.
int s_nextRegionIndex = 0;
}

// Does nothing while an earlier build is running: m_segmentationReady stays false until the last
// step of addRegionItemsStep(), or until an empty result arrives. The regions are loaded here on
// the calling thread, and only processImages() runs on the new one.
void WbBoardController::startFullSegmentation(const QString& resultFile)
{
    if (!m_segmentationReady || !m_mainItem || !m_activeScene)
        return;
    m_segmentationReady = false;
    // Clicks on the main item now follow its opaque pixels until setMainPixmap() restores the
    // bounding rectangle.
    m_mainItem->setShapeMode(QGraphicsPixmapItem::MaskShape);
    m_mainItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_activeScene->removeIndexItems();

    CFullSegData* regions = segmentationFilters();
    regions->loadRegions(resultFile);
    auto* mill = new Picturemill();
    mill->setRegions(regions->uniqueRegions());
    // The images cross threads through a queued signal, and Qt can only queue argument types that
    // are registered.
    Picturemill::registerMetaTypes();
    // Both delete themselves once the images are handed over.
    auto* thread = new QThread();
    // Works only because the mill was created without a parent; Qt does not move an object that
    // has one.
    mill->moveToThread(thread);
    connect(thread, &QThread::started, mill, &Picturemill::processImages);
    // The board lives in another thread than the mill, so this slot is queued and runs in the
    // board's thread, where scene items may be created.
    connect(mill, &Picturemill::processingFinished, this, &WbBoardController::onSegmentationImages);
    // Posted before the thread is told to quit; Qt still carries out pending deferred deletions as
    // a thread ends.
    connect(mill, &Picturemill::processingFinished, mill, &QObject::deleteLater);
    connect(mill, &Picturemill::processingFinished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    thread->start();
}

void WbBoardController::onSegmentationImages(const QVector<QSharedPointer<QImage>>& images)
{
    if (images.isEmpty()) {
        // With nothing to build no step will run, so the gate has to be reopened here.
        m_segmentationReady = true;
        if (m_finishNotice)
            emit shideLoading();
        return;
    }
    // A build cut short by a deleted board must not shift the next one.
    s_nextRegionIndex = 0;
    // The board is the parent, so deleting the board also ends the build.
    auto* timer = new QTimer(this);
    // Each step restarts the timer itself once its work is done, so steps cannot pile up when one
    // takes longer than the interval.
    timer->setSingleShot(true);
    // The vector is captured by value; its shared pointers keep the masks alive until the timer is
    // deleted.
    connect(timer, &QTimer::timeout, this, [this, timer, images] { addRegionItemsStep(timer, images); });
    timer->start(0);
}

void WbBoardController::addRegionItemsStep(QTimer* timer, const QVector<QSharedPointer<QImage>>& images)
{
    const QColor colour(QString::fromLatin1(kRegionColour));
    // With seven images the steps cover 0 to 2, 3 to 5 and then 6 alone.
    const int end = std::min(int(images.size()), s_nextRegionIndex + kRegionItemsPerStep);
    for (int i = s_nextRegionIndex; i < end; ++i) {
        const QSharedPointer<QImage>& mask = images.at(i);
        // An undecodable region adds nothing; the others keep their numbers.
        if (!mask || mask->isNull())
            continue;
        QImage coloured = segmentationFilters()->colorizeMask(*mask, &colour);
        // Region numbers start at 1, one above the position in the vector.
        addIndexPixmap(&coloured, true, i + 1, false);
    }
    s_nextRegionIndex = end;
    if (s_nextRegionIndex < images.size()) {
        timer->start(kRegionStepMs);
        return;
    }
    timer->stop();
    // This runs inside the timer's own timeout, so deleting it directly would destroy the functor
    // being executed.
    timer->deleteLater();
    s_nextRegionIndex = 0;
    m_segmentationReady = true;
    updateViewportKind();
}

// Adds one layer and makes it the active item. Region items are made nearly invisible and locked,
// and those numbered from 0 up report clicks to the page; the two special indexes become the mask
// overlay or the crop frame, and other plain pixmaps are simply selectable.
void WbBoardController::addIndexPixmap(QImage* image, bool isIndex, int index, bool toBottom)
{
    const QPixmap pixmap = image ? QPixmap::fromImage(*image) : QPixmap();
    // Comes before the null test so that the loading notice also goes when there is nothing to
    // add.
    if (m_finishNotice)
        emit shideLoading();
    if (pixmap.isNull() || !m_activeScene)
        return;
    WbGraphicsPixmapItem* item =
        m_activeScene->addPixmap(pixmap, nullptr, QPointF(0, 0), isIndex ? kRegionScale : 1.0);
    // Nearest-neighbour sampling, so the enlarged mask gets no blended pixels along its edges.
    item->setTransformationMode(Qt::FastTransformation);
    item->setRatio(isIndex ? kRegionRatio : 1.0);
    item->setIndex(index);
    m_activeScene->scaleToFitNominalSize(item, true, m_fitMargin, false);

    if (isIndex) {
        item->setShapeMode(QGraphicsPixmapItem::MaskShape);
        item->setOpacity(kIndexOpacity);
        item->setLocked(true);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Region items also lock the main picture. The member keeps that state for a main item
        // added later in board mode 2.
        m_mainItemLocked = true;
        if (m_mainItem) {
            m_mainItem->setLocked(true);
            m_mainItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
            updateMainItemDelegate();
        }
        if (index >= 0) {
            link(item, "sIndexItmePressed(int,bool)", m_page, "onClickedIndexItem(int,bool)");
            link(item, "sIndexItmeReplace(int,int)", m_page, "onReplaceIndexItem(int,int)");
        }
    }
    if (!isIndex || index < 0) {
        if (index == WbGraphicsPixmapItem::MaskOverlayIndex)
            makeMaskOverlay(item);
        else if (index == WbGraphicsPixmapItem::CropIndex)
            makeCropItem(item);
        else
            item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
    if (toBottom)
        item->moveToBottom();
    m_overlayItems.append(item);
    if (m_view)
        m_view->setActiveItem(item);
}

// The overlay pointer is static and shared by all boards. It is cleared even when no scene holds
// the item, so no stale pointer stays behind.
void WbBoardController::deleteMaskOverlay()
{
    WbGraphicsPixmapItem* overlay = WbGraphicsPixmapItem::maskOverlayItem();
    // The overlay may lie on another board; its own scene deletes it.
    if (overlay && overlay->boardScene())
        overlay->boardScene()->removeItem(overlay, true);
    WbGraphicsPixmapItem::setMaskOverlayItem(nullptr);
}

void WbBoardController::makeMaskOverlay(WbGraphicsPixmapItem* item)
{
    // Must precede the registration below, otherwise the new item would be the one removed.
    deleteMaskOverlay();
    WbGraphicsPixmapItem::setMaskOverlayItem(item);
    item->setLocked(true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (item->delegate())
        item->delegate()->refreshControls();
}

void WbBoardController::makeCropItem(WbGraphicsPixmapItem* item)
{
    WbGraphicsPixmapItem::setCropItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    const QSize picture = m_mainItem ? m_mainItem->pixmap().size() : QSize();
    // At most 300 a side and no larger than the picture: 200x1000 gives a frame of 200x300.
    m_cropFrameSize = QSizeF(std::min(kDefaultCropSide, double(picture.width())),
                             std::min(kDefaultCropSide, double(picture.height())));
    // Selected at once: the frame and its buttons show without a first click.
    item->setSelected(true);
    if (WbGraphicsItemDelegate* delegate = item->delegate()) {
        // Converts the frame from picture pixels to scene units: a 300x300 frame at a ratio of 0.5
        // has a minimum of 150x150.
        delegate->setCropMinimumSize(m_imageRatio * m_cropFrameSize.width(),
                                     m_imageRatio * m_cropFrameSize.height());
        delegate->refreshControls();
    }
    connect(item, &WbGraphicsPixmapItem::sEfficientSize, this, &WbBoardController::updateCropRect);
    link(item, "sCropCancle()", m_page, "onCropCancle()");
    link(item, "sCropOK()", m_page, "onCropOK()");
    // The overlay is looked up when the timer fires, not captured, since it may have been replaced
    // by then. With the board as context the call is dropped if the board is deleted.
    QTimer::singleShot(kMaskOverlayRepaintMs, this, [] {
        if (WbGraphicsPixmapItem* overlay = WbGraphicsPixmapItem::maskOverlayItem())
            overlay->update();
    });
}

void WbBoardController::startMattingCrop()
{
    // Queued behind a load still running; the overlay covers the picture
    // alone and needs no background item.
    queueTaskAndStart(MattingOverlayTask);
}

// Lays a half-transparent black layer over the picture and a clear crop layer on top of it;
// updateCropRect() needs both to be registered.
void WbBoardController::installMattingOverlay()
{
    if (!m_mainItem)
        return;
    const QSize s = m_mainItem->scenePictureRect().size().toSize();
    QImage dark(s, QImage::Format_ARGB32);
    dark.fill(QColor(0, 0, 0, 127));
    QImage clear(s, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    // In force only while the two layers are created, then set back to 0.
    m_delegateFlagsOn = kMattingDelegateFlags;
    addIndexPixmap(&dark, false, WbGraphicsPixmapItem::MaskOverlayIndex, false);
    addIndexPixmap(&clear, false, WbGraphicsPixmapItem::CropIndex, false);
    m_delegateFlagsOn = 0;
    WbDrawingController::instance()->setStylusTool(m_mattingCropMode ? WbDrawingController::MattingCropMode
                                                                     : WbDrawingController::MattingCrop);
}

void WbBoardController::setMaskOverlayVisible(bool on)
{
    if (!m_backgroundItem || !m_activeScene)
        return;
    m_colourBackground = !on;
    m_activeScene->setBackground(m_activeScene->isDarkBackground(), m_activeScene->pageBackground());
    emit backgroundChanged();
    if (!on) {
        deleteMaskOverlay();
        return;
    }
    // An overlay that already exists is kept, whichever board it lies on.
    if (WbGraphicsPixmapItem::maskOverlayItem() || !m_sourceBoard)
        return;
    QImage picture = m_sourceBoard->firstPictureCopy({Picture::Result, Picture::Processed, Picture::Edit});
    addIndexPixmap(picture.isNull() ? nullptr : &picture, false, WbGraphicsPixmapItem::MaskOverlayIndex, false);
    // Looked up again, because a null picture adds no item.
    if (WbGraphicsPixmapItem* overlay = WbGraphicsPixmapItem::maskOverlayItem())
        overlay->setOpacity(kMaskOverlayOpacity);
}

// Converts the part of the crop frame that lies on the overlay into pixels of the source file,
// stores it as the scene's crop path and announces its size.
void WbBoardController::updateCropRect()
{
    const WbGraphicsPixmapItem* crop = WbGraphicsPixmapItem::cropItem();
    const WbGraphicsPixmapItem* overlay = WbGraphicsPixmapItem::maskOverlayItem();
    // Without the overlay there is no picture area to measure against.
    if (!crop || !overlay || m_imageRatio <= 0)
        return;
    const QPainterPath a = crop->mapToScene(crop->shape());
    const QPainterPath b = overlay->mapToScene(overlay->shape());
    // Cuts off whatever part of the frame hangs over the picture. Without any overlap the
    // rectangle is empty and a size of 0x0 is announced.
    const QRectF r = a.intersected(b).boundingRect();
    const double inv = 1 / m_imageRatio;
    const QPointF t = r.topLeft() * inv;
    const QSizeF rs = r.size() * inv;
    const QSizeF o = overlay->sceneBoundingRect().size() * inv;
    const QSize S = sourceImageSize();
    if (o.isEmpty() || S.isEmpty())
        return;
    // Example at a ratio of 0.5: an overlay of 400x300 scene units gives o = 800x600, and a cut at
    // (50, 30) of 100x75 gives t = (100, 60) and rs = 200x150. For a 4000x3000 file the result is
    // (500, 300) with 1000x750.
    const QRectF rect(QPointF(S.width() / o.width() * t.x(), S.height() / o.height() * t.y()),
                      QSizeF(rs.width() / o.width() * S.width(), rs.height() / o.height() * S.height()));
    QPainterPath path;
    path.addRect(rect);
    if (m_activeScene)
        m_activeScene->setCropPath(path);
    emit sEfficientSize(rect.size().toSize());
}
