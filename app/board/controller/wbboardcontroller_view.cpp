// The board's view in its page, the zoom and the active scene.
#include "board/controller/wbboardcontroller.h"

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/document/wbdocumentproxy.h"
#include "board/document/wbpersistencemanager.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"

#include <QLoggingCategory>
#include <QMutexLocker>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcBoard, "vantorix.board")

constexpr double kZoomInStep = 1.41;
// Very nearly 1 / 1.41, so one step in followed by one step out returns to the starting scale.
constexpr double kZoomOutStep = 0.70922;
// Raised to the wheel angle: an angle of 120 gives about 1.062, and -120 gives its inverse, about
// 0.942.
constexpr double kWheelBase = 1.0005;
constexpr double kMaxImageScale = 4.0;
constexpr double kMinImagePercent = 5;
constexpr double kMaxImagePercent = 400;
constexpr double kMaxRelativeScale = 100;
// Equals 8192 x 8192, compared with the sum over the scene's pixmap items, not with one picture.
constexpr qint64 kOpenGLPixelLimit = 67108864;

// The tolerance is relative to the larger value. Callers add 1 to both sides, which keeps it from
// shrinking to nothing for scales near zero.
bool sameWithin(double a, double b)
{
    return std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
}
}

// Finds the board's widget by this object's own name, either the page itself or a descendant, and
// builds container and view inside it. Without such a widget m_view is not created here, which is
// why the other methods test it first.
void WbBoardController::setupViews()
{
    auto* pageWidget = qobject_cast<QWidget*>(m_page);
    QWidget* boardWidget = nullptr;
    if (pageWidget)
        boardWidget = pageWidget->objectName() == objectName()
                          ? pageWidget
                          : pageWidget->findChild<QWidget*>(objectName());
    if (!boardWidget) {
        qCWarning(lcBoard) << "No widget named" << objectName() << "on the page; the board has no view";
        return;
    }
    m_boardWidget = boardWidget;
    m_container = new QWidget(boardWidget);
    m_container->resize(boardWidget->size());
    m_container->setObjectName(QStringLiteral("zpBoardControlContainer"));
    m_view = new WbBoardView(this, m_container);
    m_view->setObjectName(QStringLiteral("ControlView"));
    m_view->setInteractive(true);
    m_view->setMouseTracking(true);
    m_view->grabGesture(Qt::SwipeGesture);
    // zoom() works out the new centre itself; an anchor would make Qt move the view again at each
    // transform change.
    m_view->setTransformationAnchor(QGraphicsView::NoAnchor);
    m_view->resize(m_container->size());
    if (!m_viewBackgroundColor.isEmpty())
        m_view->setBackgroundColor(m_viewBackgroundColor);
    m_container->show();
    connect(m_view, &WbBoardView::resized, this, &WbBoardController::boardViewResized);
    // The view caches its background, which is drawn from the board's picture rectangle.
    connect(this, &WbBoardController::backgroundChanged, m_view, &WbBoardView::refreshBackground);
    // The widget's class is known only at run time, so the signal is looked up by its normalized
    // signature and connected by name.
    const QByteArray resizedSignal = QMetaObject::normalizedSignature("resized(QResizeEvent*)");
    if (boardWidget->metaObject()->indexOfSignal(resizedSignal.constData()) >= 0)
        connect(boardWidget, SIGNAL(resized(QResizeEvent*)), this, SLOT(boardResized(QResizeEvent*)));
    else
        boardWidget->installEventFilter(this); // a plain widget from a form has no such signal
}

void WbBoardController::boardResized(QResizeEvent* event)
{
    Q_UNUSED(event)
    if (m_container && m_container->parentWidget())
        m_container->resize(m_container->parentWidget()->size());
    if (m_view)
        m_view->onparentSizeChange();
    emitZoomPercent(int(std::lround(fittedScreenRatio() * relativeScale() * 100)));
}

// fitView() restores the scene's stored scroll position, and the centring after it replaces that,
// so a resize ends with the scene origin in the middle.
void WbBoardController::boardViewResized(QResizeEvent* event)
{
    Q_UNUSED(event)
    fitView();
    if (m_view)
        m_view->centerOn(0, 0);
    if (m_useShadow)
        startShadowTimer();
}

// Scales the whole page into the viewport, then applies the scene's stored zoom on top. A 1000 x
// 500 page in a 500 x 500 viewport gives min(0.5, 1) = 0.5; with a stored relative scale of 2 the
// view ends at 1.0. An empty page or viewport changes nothing, which also avoids a division by
// zero.
void WbBoardController::fitView()
{
    if (!m_activeScene || !m_view)
        return;
    const QSize n = m_activeScene->nominalSize();
    const QSize v = m_view->viewport()->size();
    if (n.isEmpty() || v.isEmpty())
        return;
    const double m = std::min(double(v.width()) / n.width(), double(v.height()) / n.height());
    // Recorded once, by the first fit made while the view is visible; 0 means not yet recorded.
    if (m_view->isVisible() && m_firstFitScale == 0)
        m_firstFitScale = m;
    m_fitScale = m;
    const double s = m_activeScene->storedRelativeScale() * m_fitScale;
    m_view->setTransform(QTransform::fromScale(s, s));
    // The scroll bars' ranges depend on the transform, so the stored values can only be restored
    // after it is set.
    m_view->horizontalScrollBar()->setValue(m_activeScene->storedHorizontalScroll());
    m_view->verticalScrollBar()->setValue(m_activeScene->storedVerticalScroll());
    m_activeScene->setBackgroundZoomFactor(m_view->transform().m11());
    // A larger or smaller board shows the file's pixels larger or smaller.
    if (m_mainItem)
        emitZoomPercent(int(std::lround(fittedScreenRatio() * relativeScale() * 100)));
}

// Scene units per pixel of the output file. A resized output keeps its
// canvas's place on the board, so its pixels are shown smaller or larger
// than the picture's own.
double WbBoardController::shownRatio() const
{
    const QSize output = targetSize();
    if (!m_mainItem || output.width() <= 0)
        return m_imageRatio;
    const double picture = m_mainItem->scenePictureRect().width();
    double canvas = 0;
    {
        // The width is copied out under the lock the worker holds while it replaces the
        // background, and the arithmetic runs after the lock is released.
        QMutexLocker locker(&m_backgroundLock);
        canvas = m_mainRect.width();
    }
    if (picture <= 0 || canvas <= 0)
        return m_imageRatio;
    // With a ratio of 0.5, a canvas 1000 units wide, a picture 500 units and 1000 pixels wide and
    // an output of 2000 pixels, this gives 0.5 * 2 * 0.5 = 0.5. An output of 4000 pixels gives
    // 0.25.
    return m_imageRatio * (canvas / picture) * (double(m_mainItem->pixmap().width()) / output.width());
}

// Screen pixels per pixel of the output file with the view fitted: what
// the zoom label calls 100 % is one pixel of the file on one of the screen.
double WbBoardController::fittedScreenRatio() const
{
    return shownRatio() * (m_fitScale > 0 ? m_fitScale : 1.0);
}

// Zoom relative to the fitted view, where 1.0 means fitted. It also answers 1.0 before the first
// fit, when there is no scale to divide by.
double WbBoardController::relativeScale() const
{
    if (!m_view || m_fitScale == 0)
        return 1.0;
    return m_view->transform().m11() / m_fitScale;
}

void WbBoardController::emitZoomPercent(int percent)
{
    m_zoomPercent = percent;
    emit sZoomString(QString::number(percent));
}

// Multiplies the current scale by ratio around the scene point p. Two scales are tracked: rel is
// relative to the fitted view, img is screen pixels per output pixel, and the percent limits apply
// to img. Nothing happens before the first fit.
void WbBoardController::zoom(double ratio, QPointF p)
{
    if (!m_view || ratio <= 0 || m_fitScale <= 0)
        return;
    const double m11 = m_view->transform().m11();
    const QPointF vc = m_view->mapToScene(m_view->viewport()->rect().center());
    // Zooming by 2 at a point 100 units right of the centre leaves it 50 units away, which is the
    // same distance on screen; the new centre is therefore p minus this offset.
    const double dx = (p.x() - vc.x()) / ratio;
    const double dy = (p.y() - vc.y()) / ratio;
    const double unit = fittedScreenRatio();
    double rel = m11 / m_fitScale * ratio;
    double img = rel * unit;
    // A step past 400 percent is shortened to land on it. With unit 0.5 and a relative scale of 6,
    // a step of 1.41 would give 423 percent; rel becomes 8 and ratio 8 / 6.
    if (img * 100 > kMaxImagePercent && unit > 0) {
        rel = kMaxImageScale / unit;
        ratio = m_fitScale / m11 * rel;
        img = kMaxImageScale;
    }
    // Already at the wanted scale, for instance at the upper limit: no transform is set and no
    // signal is sent.
    if (sameWithin(rel + 1, relativeScale() + 1))
        return;
    // A step below the minimum is refused: the transform stays and the limit is announced. From 6
    // percent, one step out would give about 4.26.
    if (img * 100 > kMaxImagePercent || img * 100 < kMinImagePercent) {
        emitZoomPercent(img * 100 > kMaxImagePercent ? int(kMaxImagePercent) : int(kMinImagePercent));
        return;
    }
    // Takes effect when unit is below 0.04, where 400 percent would need more than 100 times the
    // fitted scale. The 100 in the img line is that relative limit: unit 0.01 gives img 1.0,
    // announced as 100 percent.
    if (rel > kMaxRelativeScale) {
        ratio = m_fitScale * kMaxRelativeScale / m11;
        img = unit * 100;
    }
    // The true argument multiplies onto the current matrix, so ratio is a step here, while
    // fitView() and zoomRestore() set an absolute scale.
    m_view->setTransform(QTransform::fromScale(ratio, ratio), true);
    m_view->fitSceneRect();
    // Centring comes after the scaling because centerOn() is bounded by the scroll ranges, which
    // the new scale changes.
    m_view->centerOn(p.x() - dx, p.y() - dy);
    emitZoomPercent(int(std::lround(img * 100)));
    emit zoomChanged(m_view->transform().m11());
    if (m_activeScene)
        m_activeScene->setBackgroundZoomFactor(m_view->transform().m11());
    startShadowTimer();
    updateViewportKind();
}

void WbBoardController::zoomIn(QPointF scenePoint)
{
    zoom(kZoomInStep, scenePoint);
}

void WbBoardController::zoomOut(QPointF scenePoint)
{
    zoom(kZoomOutStep, scenePoint);
}

void WbBoardController::wheelZoom(double angle, QPointF point)
{
    zoom(std::pow(kWheelBase, angle), point);
}

// Turns an absolute percent into a step for zoom(), which applies the limits. With unit 0.5, "150"
// means a relative scale of 3; from a current 2 the step is 1.5. Text that is not a number is
// ignored.
void WbBoardController::setZoomPercent(const QString& percent)
{
    const double unit = fittedScreenRatio();
    if (!m_view || unit <= 0)
        return;
    bool ok = false;
    const double a = percent.toDouble(&ok);
    if (!ok)
        return;
    const double target = a / 100 / unit;
    if (sameWithin(target + 1, relativeScale() + 1))
        return;
    zoom(target / relativeScale(), m_view->mapToScene(m_view->viewport()->rect().center()));
}

void WbBoardController::zoomRestore()
{
    if (!m_view)
        return;
    m_view->setTransform(QTransform::fromScale(m_fitScale, m_fitScale));
    m_view->centerOn(0, 0);
    if (m_activeScene) {
        const QList<QGraphicsItem*> selected = m_activeScene->selectedItems();
        for (QGraphicsItem* item : selected) {
            // Selecting an item that is already selected does nothing in Qt, so it is deselected
            // first to make the selection change happen again at the new scale.
            item->setSelected(false);
            item->setSelected(true);
        }
        m_activeScene->setBackgroundZoomFactor(m_fitScale);
    }
    emit zoomChanged(m_fitScale);
    emitZoomPercent(int(std::lround(fittedScreenRatio() * 100)));
}

void WbBoardController::centerOn(QPointF point)
{
    if (m_view)
        m_view->centerOn(point);
}

void WbBoardController::centerRestore()
{
    centerOn(QPointF(0, 0));
}

// Scales the item to fit inside rect with its proportions kept, and centres it on the origin. Only
// the size of rect counts, not its position. A 2000 x 2000 picture in a 1000 x 500 rect gets
// min(0.5, 0.25) = 0.25. A null or empty item is left alone.
void WbBoardController::fitItemInto(QGraphicsItem* item, const QRectF& rect)
{
    if (!item)
        return;
    // A picture fills its frame whether or not it can be selected.
    const auto* picture = dynamic_cast<const WbGraphicsPixmapItem*>(item);
    const QRectF own = picture ? picture->pictureRect() : item->boundingRect();
    if (own.isEmpty())
        return;
    const double s = std::min(rect.width() / own.width(), rect.height() / own.height());
    item->setTransform(QTransform::fromScale(s, s));
    item->setPos(0, 0);
    // Measured with the item at (0, 0), the centre of its scene rectangle is exactly the offset to
    // take away.
    const QRectF placed = item->sceneBoundingRect();
    item->setPos(-placed.center());
}

// Lays out the main picture, the crop item and the mask overlay against one common rectangle: the
// background's picture once it is centred, or the container's area when there is no background.
void WbBoardController::centerItems()
{
    QRectF r;
    if (m_backgroundItem) {
        m_backgroundItem->setPos(0, 0);
        m_backgroundItem->setPos(-m_backgroundItem->sceneBoundingRect().center());
        r = m_backgroundItem->scenePictureRect();
    } else if (m_container) {
        r = m_container->rect();
    }
    if (r.isEmpty())
        return;
    fitItemInto(m_mainItem, r);
    // A canvas of another shape gives the picture another scale.
    if (m_mainItem)
        m_imageRatio = m_mainItem->transform().m11();
    WbGraphicsPixmapItem* crop = WbGraphicsPixmapItem::cropItem();
    fitItemInto(crop, r);
    fitItemInto(WbGraphicsPixmapItem::maskOverlayItem(), r);
    if (crop && crop->delegate())
        crop->delegate()->refreshControls();
    if (m_useShadow)
        startShadowTimer();
}

// The deltas are in screen pixels, while translate() works in scene units before scaling: 30
// pixels at scale 2 become 15 units.
void WbBoardController::handScroll(double dx, double dy)
{
    if (!m_view)
        return;
    const double m11 = m_view->transform().m11();
    m_view->translate(dx / m11, dy / m11);
    emit controlViewportChanged();
}

void WbBoardController::handScrollBy(QPointF current, QPointF previous)
{
    if (!m_view)
        return;
    const double m11 = m_view->transform().m11();
    const QPointF step = (current - previous) / m11;
    m_view->translate(step.x(), step.y());
    // Stored in the view so that the next move can be measured from here.
    m_view->setLastHandScrollPos(current);
    emit controlViewportChanged();
}

void WbBoardController::setHorizontalScroll(int value)
{
    if (m_view)
        m_view->setHorizontalScrollValue(value);
}

QRectF WbBoardController::mainItemSceneRect() const
{
    return m_mainItem ? m_mainItem->scenePictureRect() : QRectF();
}

void WbBoardController::setViewBackgroundColor(const QString& color)
{
    m_viewBackgroundColor = color;
    if (m_view)
        m_view->setBackgroundColor(color);
}

void WbBoardController::setShowTransparencyGrid(bool show)
{
    m_showTransparencyGrid = show;
    if (m_view) {
        // The view's cached background still holds the old grid state, and a repaint alone would
        // reuse it.
        m_view->resetCachedContent();
        m_view->viewport()->update();
    }
}

void WbBoardController::startShadowTimer()
{
    // A running timer is not restarted, so a stream of zoom steps does not keep putting off its
    // timeout.
    if (m_shadowTimer && !m_shadowTimer->isActive())
        m_shadowTimer->start();
}

// Chooses OpenGL or plain drawing from the total pixmap pixels in the scene. The result is true
// only if OpenGL was wanted and the view really has it.
bool WbBoardController::updateViewportKind()
{
    if (!m_view || !m_activeScene)
        return false;
    qint64 pixels = 0;
    const QList<QGraphicsItem*> all = m_activeScene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() != WbItemKind::Pixmap)
            continue;
        const QPixmap pixmap = static_cast<WbGraphicsPixmapItem*>(item)->pixmap();
        // Widened before multiplying: 50000 x 50000 is 2.5 billion, more than an int holds.
        pixels += qint64(pixmap.width()) * pixmap.height();
    }
    // A thumbnail board (a batch cell) draws a few pixels; dozens of them
    // each holding an OpenGL context cost more than they give.
    const bool openGL = pixels <= kOpenGLPixelLimit && !m_thumbnailSize.isValid();
    m_view->setOpenGLViewport(openGL);
    return openGL && m_view->hasOpenGLViewport();
}

void WbBoardController::setActiveScene(WbDocumentProxy* document, int index, bool forceReload,
                                       bool keepScene)
{
    // The outgoing scene keeps its zoom and scroll, which fitView() reads back when that scene is
    // shown again.
    if (m_activeScene && m_view) {
        m_activeScene->setStoredRelativeScale(relativeScale());
        m_activeScene->setStoredScrollValues(m_view->horizontalScrollBar()->value(),
                                             m_view->verticalScrollBar()->value());
    }
    const int count = document ? document->pageCount() : 0;
    // An index past the end selects the last page: 7 in a document of 5 pages becomes 4.
    if (index >= count && count > 0)
        index = count - 1;
    WbGraphicsScene* previous = m_activeScene;
    WbPersistenceManager* persistence = WbPersistenceManager::instance();
    WbGraphicsScene* scene = persistence->loadDocumentScene(document, index);
    if (scene) {
        // Must run before the fields below change, because selectedDocument() and
        // m_activePageIndex still describe the outgoing page here.
        if (!keepScene && m_activeScene && m_activeScene != scene && m_activeScene->isModified())
            persistence->persistDocumentScene(selectedDocument(), m_activeScene, m_activePageIndex);
        m_activeScene = scene;
        m_activePageIndex = index;
        setDocument(document, forceReload);
        fitView();
        if (m_view) {
            m_view->setScene(scene);
            // Showing the same scene again must not add a second connection, or one release would
            // update the frame twice.
            connect(m_view, &WbBoardView::mouseReleased, scene, &WbGraphicsScene::updateSelectionFrame,
                    Qt::UniqueConnection);
            scene->setBackgroundZoomFactor(m_view->transform().m11());
        }
        if (document)
            document->setDefaultDocumentSize(scene->nominalSize());
    }
    // The first two signals go out even when no scene was loaded; activeSceneChanged needs a
    // different scene pointer.
    emit pageSelectionChanged(m_activePageIndex);
    emit updateThumbnailsRequired();
    if (m_activeScene != previous)
        emit activeSceneChanged();
}

void WbBoardController::setPageSize(const QSize& size)
{
    if (!m_activeScene || size == m_activeScene->nominalSize())
        return;
    m_activeScene->setNominalSize(size);
    if (m_view) {
        // fitView() below reads these stored values, so the user's relative zoom carries over to
        // the new page size.
        m_activeScene->setStoredRelativeScale(relativeScale());
        m_activeScene->setStoredScrollValues(m_view->horizontalScrollBar()->value(),
                                             m_view->verticalScrollBar()->value());
    }
    fitView();
    if (WbDocumentProxy* document = selectedDocument())
        document->setMetaData(QStringLiteral("UpdatedAt"), WbDocumentProxy::utcTimestamp());
}

void WbBoardController::clearScene()
{
    if (!m_activeScene)
        return;
    // Collected while the items still exist and handed to the pool after the scene is cleared, so
    // the image data need not be freed on this thread.
    QVector<QImage> leaving = scenePictures();
    // The item pointers are dropped before the content is cleared, so nothing that runs during the
    // clearing can reach the items through them.
    m_mainItem = nullptr;
    m_backgroundItem = nullptr;
    if (m_view) {
        m_view->setMainItem(nullptr);
        m_view->setActiveItem(nullptr);
    }
    m_overlayItems.clear();
    m_activeScene->clearContent(0);
    releaseOnPool(std::move(leaving));
    m_activeScene->setLastCenter(QPointF(0, 0));
    centerOn(QPointF(0, 0));
}

void WbBoardController::grabScene(const QRectF& rect)
{
    Q_UNUSED(rect)
    if (WbDocumentProxy* document = selectedDocument())
        document->setMetaData(QStringLiteral("UpdatedAt"), WbDocumentProxy::utcTimestamp());
}
