#include "board/view/wbboardview.h"

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>
#include <QScrollBar>
#include <QSurfaceFormat>
#include <QSwipeGesture>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtMath>

namespace {
constexpr int kViewportSamples = 6;

QOpenGLWidget* newOpenGLViewport()
{
    auto* widget = new QOpenGLWidget();
    QSurfaceFormat format = widget->format();
    format.setSamples(kViewportSamples);
    widget->setFormat(format);
    return widget;
}

bool fuzzyDiffers(qreal a, qreal b)
{
    return qAbs(a - b) * 1000000000000.0 > qMin(qAbs(a), qAbs(b));
}

QCursor imageCursor(const QString& path, int hotX, int hotY)
{
    return QCursor(QPixmap(path), hotX, hotY);
}
}

WbBoardView::WbBoardView(WbBoardController* controller, QWidget* container)
    : QGraphicsView(container)
    , m_controller(controller)
    , m_container(container)
{
    setAttribute(Qt::WA_MouseTracking);
    if (openGLAvailable() && !qobject_cast<QOpenGLWidget*>(viewport()))
        setViewport(newOpenGLViewport());
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::IndirectPainting);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                   | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    setCacheMode(QGraphicsView::CacheBackground);
    viewport()->unsetCursor();
    m_checkerTile = QPixmap(QStringLiteral(":/image/image_bg_mask.svg"));
    m_longPressTimer.setSingleShot(true);
    m_longPressTimer.setInterval(m_longPressInterval);
    connect(&m_longPressTimer, &QTimer::timeout, this, &WbBoardView::longPressEvent);
}

WbBoardView::~WbBoardView()
{
    setMovingItem(nullptr, false);
}

bool WbBoardView::openGLAvailable()
{
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        // These platforms cannot host an OpenGL widget even when a context exists.
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        QOpenGLContext context;
        if (!context.create())
            return false;
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        const bool current = surface.isValid() && context.makeCurrent(&surface);
        if (current)
            context.doneCurrent();
        return current;
    }();
    return available;
}

WbGraphicsScene* WbBoardView::boardScene() const
{
    return qobject_cast<WbGraphicsScene*>(scene());
}

void WbBoardView::setMainItem(QGraphicsItem* item)
{
    m_mainItem = item;
    setMovingItem(item, true);
}

void WbBoardView::setMovingItem(QGraphicsItem* item, bool updateActive)
{
    if (auto* old = dynamic_cast<QObject*>(m_movingItem))
        disconnect(old, &QObject::destroyed, this, nullptr);
    if (auto* object = dynamic_cast<QObject*>(item))
        connect(object, &QObject::destroyed, this,
                static_cast<void (WbBoardView::*)(QObject*)>(&WbBoardView::movingItemDestroyed));
    if (updateActive) {
        const int kind = item ? item->type() : 0;
        if (kind == WbItemKind::Pixmap && item != m_activeItem) {
            m_activeItem = item;
            emit sActiveImageItemChange();
        } else if (kind == WbItemKind::Text && item != m_activeItem) {
            m_activeItem = item;
            emit sActiveTextItemChange();
        } else if (!item && m_activeItem) {
            m_activeItem = nullptr;
            emit sActiveNull();
        }
    }
    m_movingItem = item;
}

void WbBoardView::movingItemDestroyed(QObject* item)
{
    Q_UNUSED(item)
    movingItemDestroyed();
}

void WbBoardView::movingItemDestroyed()
{
    // The item is half destroyed: forget it without touching it.
    if (m_activeItem == m_movingItem)
        m_activeItem = nullptr;
    m_movingItem = nullptr;
}

QCursor WbBoardView::toolCursor(int tool)
{
    switch (tool) {
    case WbDrawingController::Eraser:
        return imageCursor(QStringLiteral(":/image/cursors/eraser.png"), 5, 25);
    case WbDrawingController::Marker:
        return imageCursor(QStringLiteral(":/image/cursors/marker.png"), 3, 30);
    case WbDrawingController::Selector:
    case WbDrawingController::Hand:
        return Qt::OpenHandCursor;
    case WbDrawingController::Play:
        return imageCursor(QStringLiteral(":/image/cursors/play.png"), 6, 1);
    case WbDrawingController::ZoomIn:
        return imageCursor(QStringLiteral(":/image/cursors/zoomIn.png"), 9, 9);
    case WbDrawingController::ZoomOut:
        return imageCursor(QStringLiteral(":/image/cursors/zoomOut.png"), 9, 9);
    case WbDrawingController::Pointer:
        return imageCursor(QStringLiteral(":/image/cursors/laser.png"), 2, 1);
    case WbDrawingController::Text:
        return Qt::ArrowCursor;
    default:
        return Qt::CrossCursor;
    }
}

void WbBoardView::setToolCursor(int tool)
{
    viewport()->setCursor(toolCursor(tool));
}

void WbBoardView::setBackgroundColor(const QString& color)
{
    m_backgroundColor = color;
    refreshBackground();
}

void WbBoardView::refreshBackground()
{
    resetCachedContent();
    viewport()->update();
}

void WbBoardView::setHorizontalScrollValue(int value)
{
    horizontalScrollBar()->setValue(value);
}

bool WbBoardView::hasOpenGLViewport() const
{
    return qobject_cast<QOpenGLWidget*>(viewport()) != nullptr;
}

void WbBoardView::setOpenGLViewport(bool on)
{
    if (on == hasOpenGLViewport() || (on && !openGLAvailable()))
        return;
    const QCursor cursor = viewport()->cursor();
    const bool hadCursor = viewport()->testAttribute(Qt::WA_SetCursor);
    setViewport(on ? newOpenGLViewport() : new QWidget());
    viewport()->setMouseTracking(true);
    if (hadCursor)
        viewport()->setCursor(cursor);
}

void WbBoardView::resizeToContainer()
{
    if (m_container && size() != m_container->size())
        resize(m_container->size());
}

void WbBoardView::fitSceneRect()
{
    resizeToContainer();
    const qreal s = transform().m11();
    if (s <= 0)
        return;
    const qreal w = width();
    const qreal h = height();
    setSceneRect(-10 * w / s / 2, -10 * h / s / 2, 10 * w / s, 10 * h / s);
    centerOn(0, 0);
}

void WbBoardView::onparentSizeChange()
{
    resizeToContainer();
}

void WbBoardView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    fitSceneRect();
    emit resized(event);
}

bool WbBoardView::event(QEvent* e)
{
    if (e->type() == QEvent::Gesture) {
        auto* gesture = static_cast<QGestureEvent*>(e);
        if (auto* swipe = static_cast<QSwipeGesture*>(gesture->gesture(Qt::SwipeGesture))) {
            const auto direction = swipe->horizontalDirection();
            if (direction == QSwipeGesture::Left || direction == QSwipeGesture::Right)
                gesture->accept(swipe);
        }
    }
    return QGraphicsView::event(e);
}

void WbBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    QGraphicsView::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton)
        emit mouseReleased();
}

void WbBoardView::mouseMoveEvent(QMouseEvent* event)
{
    m_mouseOutside = false;
    QGraphicsView::mouseMoveEvent(event);
}

void WbBoardView::wheelEvent(QWheelEvent* event)
{
    if (!m_wheelEnabled)
        return;
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ShiftModifier) {
        const int value = horizontalScrollBar()->value() - delta.y();
        horizontalScrollBar()->setValue(value);
        emit sShiftHandScroll(value);
        event->accept();
        return;
    }
    if (delta.y() != 0) {
        const QPointF scenePoint = mapToScene(event->position().toPoint());
        const qreal dy = delta.y();
        setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        if (m_controller)
            m_controller->zoom(qPow(1.0005, dy), scenePoint);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        viewport()->update();
        emit sWheel(dy, scenePoint);
        event->accept();
        return;
    }
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    const QList<QGraphicsItem*> selected = scene() ? scene()->selectedItems() : QList<QGraphicsItem*>();
    if (selected.isEmpty() || !scene()->items(scenePoint).contains(selected.first()))
        QAbstractScrollArea::wheelEvent(event);
    else
        QGraphicsView::wheelEvent(event);
}

void WbBoardView::keyPressEvent(QKeyEvent* event)
{
    if (scene()) {
        event->ignore();
        QCoreApplication::sendEvent(scene(), event);
        if (event->isAccepted())
            return;
    }
    if (!(event->modifiers() & Qt::ControlModifier) || !m_controller)
        return;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_I:
        m_controller->zoomIn();
        break;
    case Qt::Key_Minus:
    case Qt::Key_O:
        m_controller->zoomOut();
        break;
    case Qt::Key_0:
        m_controller->zoomRestore();
        break;
    case Qt::Key_Left:
        m_controller->handScroll(-100, 0);
        break;
    case Qt::Key_Up:
        m_controller->handScroll(0, -100);
        break;
    case Qt::Key_Right:
        m_controller->handScroll(100, 0);
        break;
    case Qt::Key_Down:
        m_controller->handScroll(0, 100);
        break;
    default:
        return;
    }
    event->accept();
}

void WbBoardView::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event)
}

void WbBoardView::leaveEvent(QEvent* event)
{
    m_bandSelectedItems.clear();
    QGraphicsView::leaveEvent(event);
    m_mouseOutside = true;
}

void WbBoardView::contextMenuEvent(QContextMenuEvent* event)
{
    event->ignore();
}

void WbBoardView::dragMoveEvent(QDragMoveEvent* event)
{
    QGraphicsView::dragMoveEvent(event);
    event->acceptProposedAction();
}

void WbBoardView::dropEvent(QDropEvent* event)
{
    QObject* source = event->source();
    if (source && !qobject_cast<QListView*>(source))
        return;
    event->acceptProposedAction();
}

void WbBoardView::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (testAttribute(Qt::WA_TranslucentBackground)) {
        QGraphicsView::drawBackground(painter, rect);
        return;
    }
    // An empty board still shows its own colour rather than stale pixels.
    painter->fillRect(rect, QColor(m_backgroundColor));
    if (!m_mainItem || !m_controller)
        return;
    const QRectF imageRect = m_controller->backgroundRect();
    if (fuzzyDiffers(imageRect.width(), m_checkerRect.width())
        || fuzzyDiffers(imageRect.height(), m_checkerRect.height()))
        m_checkerRect = imageRect;
    const QString colour = m_controller->backgroundColorName();
    if (m_controller->showTransparencyGrid() && m_controller->isColourBackground()
        && (colour.isEmpty() || colour == QLatin1String("#default")) && !m_checkerTile.isNull())
        painter->drawTiledPixmap(m_checkerRect, m_checkerTile, QPointF(0, 0));
}

void WbBoardView::settingChanged(QVariant newValue)
{
    Q_UNUSED(newValue)
    m_tabletForPenTools = true;
    m_tabletEnabled = true;
}

void WbBoardView::longPressEvent() {}

QGraphicsTextItem* WbBoardView::activeTextItem() const
{
    if (!m_activeItem || m_activeItem->type() != WbItemKind::Text)
        return nullptr;
    return static_cast<WbGraphicsTextItem*>(m_activeItem);
}

void WbBoardView::finishTextChange(WbGraphicsTextItem* item, const QTextCursor& cursor)
{
    item->setTextCursor(cursor);
    item->updatePlaceholderSize();
    item->setFocus(Qt::OtherFocusReason);
}

void WbBoardView::changeTextAlign(int align)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    if (align == 0)
        format.setAlignment(Qt::AlignLeft);
    else if (align == 1)
        format.setAlignment(Qt::AlignCenter);
    else if (align == 2)
        format.setAlignment(Qt::AlignRight);
    item->setTextCursor(cursor);
    cursor.setBlockFormat(format);
    finishTextChange(item, cursor);
}

void WbBoardView::changeTextFont(const QFont& font)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    QTextCharFormat format;
    format.setFont(font);
    cursor.mergeCharFormat(format);
    finishTextChange(item, cursor);
}

void WbBoardView::changeTextColor(const QColor& color)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    cursor.mergeCharFormat(format);
    if (!cursor.hasSelection()
        || cursor.selectedText().size() == item->toPlainText().size())
        item->setDefaultTextColor(color);
    finishTextChange(item, cursor);
    activateWindow();
}

void WbBoardView::changeTextSize(int size)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item || size <= 0)
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    QFont font = cursor.charFormat().font();
    font.setPointSize(size);
    QTextCharFormat format;
    format.setFont(font);
    format.setForeground(cursor.charFormat().foreground());
    cursor.mergeCharFormat(format);
    finishTextChange(item, cursor);
}

void WbBoardView::changeItemTransparency(int value)
{
    if (m_activeItem)
        m_activeItem->setOpacity((100 - value) / 100.0);
}

int WbBoardView::activeItemTransparency() const
{
    if (!m_activeItem)
        return 0;
    return int(100 - m_activeItem->opacity() * 100);
}

WbTextStyle WbBoardView::activeTextStyle() const
{
    WbTextStyle style;
    if (!m_activeItem)
        return style;
    style.transparency = activeItemTransparency();
    const QGraphicsTextItem* item = activeTextItem();
    if (!item)
        return style;
    const QTextCursor cursor = item->textCursor();
    const QTextCharFormat format = cursor.charFormat();
    style.font = format.font();
    style.pointSize = int(format.font().pointSizeF());
    style.color = item->defaultTextColor();
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    if (!cursor.blockFormat().hasProperty(QTextFormat::BlockAlignment) || alignment == Qt::AlignCenter
        || alignment == Qt::AlignHCenter)
        style.align = 1;
    else if (alignment == Qt::AlignRight)
        style.align = 2;
    else
        style.align = 0;
    style.isDefault = false;
    return style;
}
