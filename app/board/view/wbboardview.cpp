/*
 * Shows the board scene and turns mouse, wheel, key and tablet input into actions of the current
 * tool. A press puts the item under the pointer into m_movingItem, moves drag that item, a band or
 * the brush, and the release decides between click and drag and then clears the shared press
 * state. A press withheld from the scene waits in m_suspendedPress until the release replays or
 * discards it. Pen input reaches the scene directly, with m_tabletPressed keeping mouse events
 * from painting as well. The remaining code draws background and foreground and restyles the
 * active text.
 */
#include "board/view/wbboardview.h"

#include "board/controller/wbboardcontroller.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgeometry.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbrubberband.h"

#include "gl/picture_release.h"
#include "gl/shared_gl_context.h"

#include <QApplication>
#include <QGestureEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMimeData>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainterPath>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QSurfaceFormat>
#include <QSvgRenderer>
#include <QSwipeGesture>
#include <QTabletEvent>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QWheelEvent>
#include <QtMath>

namespace {
constexpr int kViewportSamples = 6;

// Its context waits for pictures being released off the GUI thread before
// it goes: a picture drawn here may be in the context's texture cache.
class GuardedOpenGLViewport : public QOpenGLWidget
{
protected:
    // Runs once the widget has its context; in the constructor context() would still be null.
    void initializeGL() override { picture_release::guardContext(context()); }
};

QOpenGLWidget* newOpenGLViewport()
{
    shared_gl_context::ensureReady();
    auto* widget = new GuardedOpenGLViewport();
    QSurfaceFormat format = widget->format();
    format.setSamples(kViewportSamples);
    // The sample count has to be set before the widget is first shown, since its context is
    // created from this format.
    widget->setFormat(format);
    return widget;
}

// The difference is measured relative to the smaller value. When one side is 0 the right-hand term
// is 0, so 800 against 0 differs, while 0 against 0 does not.
bool fuzzyDiffers(qreal a, qreal b)
{
    return qAbs(a - b) * 1000000000000.0 > qMin(qAbs(a), qAbs(b));
}

QCursor imageCursor(const QString& path, int hotX, int hotY)
{
    return QCursor(QPixmap(path), hotX, hotY);
}

QCursor svgCursor(const QString& path, const QSize& size)
{
    QPixmap pixmap(size);
    // A new pixmap has undefined content, so without this fill the area around the drawing could
    // show garbage.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(path).render(&painter);
    // Painting has to end before the pixmap is handed on to the cursor.
    painter.end();
    return QCursor(pixmap, 0, 0);
}

constexpr int kTextSearchSize = 80;
// The band must be wider than this in view pixels: 16 is still treated as a click, 17 is captured.
constexpr int kMinimumCaptureWidth = 16;
}

WbBoardView::WbBoardView(WbBoardController* controller, QWidget* container)
    : QGraphicsView(container)
    , m_controller(controller)
    , m_container(container)
{
    setAttribute(Qt::WA_MouseTracking);
    if (openGLAvailable() && !qobject_cast<QOpenGLWidget*>(viewport()))
        setViewport(newOpenGLViewport());
    // With DontSavePainterState the view does not save and restore the painter around items, so an
    // item that alters the painter has to put it back itself.
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::IndirectPainting);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setFrameStyle(QFrame::NoFrame);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                   | QPainter::SmoothPixmapTransform);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptDrops(true);
    // What drawBackground() paints is kept in a cache, so a change that affects it has to go
    // through refreshBackground().
    setCacheMode(QGraphicsView::CacheBackground);
    viewport()->unsetCursor();
    m_checkerTile = QPixmap(QStringLiteral(":/image/image_bg_mask.svg"));
    m_longPressTimer.setSingleShot(true);
    m_longPressTimer.setInterval(m_longPressInterval);
    connect(&m_longPressTimer, &QTimer::timeout, this, &WbBoardView::longPressEvent);
}

WbBoardView::~WbBoardView()
{
    deleteBands();
    dropMovingItem();
    // Still set if the view goes away between a withheld press and its release.
    delete m_suspendedPress;
}

// Probes once per process and keeps the answer. A context that can be created is not enough: it
// must also become current on an offscreen surface.
bool WbBoardView::openGLAvailable()
{
    static const bool available = [] {
        const QString platform = QGuiApplication::platformName();
        // These platforms cannot host an OpenGL widget even when a context exists.
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            return false;
        shared_gl_context::ensureReady();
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

// Null when there is no scene or when the scene is of another class, so callers test the result.
WbGraphicsScene* WbBoardView::boardScene() const
{
    return qobject_cast<WbGraphicsScene*>(scene());
}

void WbBoardView::setMainItem(QGraphicsItem* item)
{
    m_mainItem = item;
    setMovingItem(item, true);
    if (m_pinnedToPicture)
        fitSceneRect();
}

// Replaces the item being pressed or dragged and follows its destruction. With updateActive, a
// picture or text becomes the active item and null clears it; other kinds leave the active item
// alone, so pressing a stroke keeps the earlier picture active.
void WbBoardView::setMovingItem(QGraphicsItem* item, bool updateActive)
{
    // QGraphicsItem is not a QObject, so the cast finds out whether the item can be watched.
    // Disconnecting first also keeps a repeated call with the same item from connecting twice.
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
    // Stored after the signals above, so their slots run while the previous item is still in
    // m_movingItem.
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
    // update() alone would repaint from the cached background and keep showing the old colour.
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
    // setViewport() deletes the old viewport, so its cursor is read first and given to the new
    // one. Mouse tracking also belongs to the viewport widget and is switched on again.
    const QCursor cursor = viewport()->cursor();
    const bool hadCursor = viewport()->testAttribute(Qt::WA_SetCursor);
    setViewport(on ? newOpenGLViewport() : new QWidget());
    viewport()->setMouseTracking(true);
    if (hadCursor)
        viewport()->setCursor(cursor);
}

void WbBoardView::resizeToContainer()
{
    // The size test also ends the cycle in which resizeEvent() calls fitSceneRect(), which comes
    // back here.
    if (m_container && size() != m_container->size())
        resize(m_container->size());
}

void WbBoardView::fitSceneRect()
{
    resizeToContainer();
    // The scale is a divisor below, so zero or a negative value has to stop here.
    const qreal s = transform().m11();
    if (s <= 0)
        return;
    // A pinned board's scene is the picture: the view centres it and has
    // nowhere to scroll to, whatever grows around it.
    if (m_pinnedToPicture && m_mainItem) {
        setSceneRect(m_mainItem->sceneBoundingRect());
        centerOn(m_mainItem);
        return;
    }
    const qreal w = width();
    const qreal h = height();
    // Room to pan around a zoomed picture.
    setSceneRect(-10 * w / s / 2, -10 * h / s / 2, 10 * w / s, 10 * h / s);
    // The rectangle is ten views wide and high and centred on the origin. For a view 800 wide at
    // scale 2, x runs from -2000 to 2000, while 400 scene units are visible at a time.
    centerOn(0, 0);
}

void WbBoardView::setPinnedToPicture(bool pinned)
{
    m_pinnedToPicture = pinned;
    fitSceneRect();
    viewport()->update();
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
    // Proximity is not routed to widgets' tablet handler by default.
    if (e->type() == QEvent::TabletEnterProximity) {
        tabletEvent(static_cast<QTabletEvent*>(e));
        return true;
    }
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

void WbBoardView::wheelEvent(QWheelEvent* event)
{
    // With the wheel switched off nothing zooms or scrolls.
    if (!m_wheelEnabled)
        return;
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ShiftModifier) {
        const int value = horizontalScrollBar()->value() - delta.y();
        horizontalScrollBar()->setValue(value);
        // Carries the requested value, before the scroll bar limits it to its range.
        emit sShiftHandScroll(value);
        event->accept();
        return;
    }
    if (delta.y() != 0) {
        const QPointF scenePoint = mapToScene(event->position().toPoint());
        const qreal dy = delta.y();
        // Repaints are held back while the controller zooms, then one full update shows the
        // result. The factor is a power, so equal turns cancel out: a delta of 120 gives about
        // 1.062 and -120 about 0.942.
        setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
        if (m_controller)
            m_controller->zoom(qPow(1.0005, dy), scenePoint);
        setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
        viewport()->update();
        emit sWheel(dy, scenePoint);
        if (WbDrawingController::instance()->currentStylusTool() == WbDrawingController::Pen && boardScene())
            boardScene()->drawPenCircle(scenePoint, true);
        event->accept();
        return;
    }
    const QPointF scenePoint = mapToScene(event->position().toPoint());
    const QList<QGraphicsItem*> selected = scene() ? scene()->selectedItems() : QList<QGraphicsItem*>();
    // A purely horizontal turn reaches the scene only when the first selected item lies under the
    // pointer; otherwise the scroll area takes it directly. A non-empty selection implies a scene,
    // so scene() needs no test here.
    if (selected.isEmpty() || !scene()->items(scenePoint).contains(selected.first()))
        QAbstractScrollArea::wheelEvent(event);
    else
        QGraphicsView::wheelEvent(event);
}

void WbBoardView::keyPressEvent(QKeyEvent* event)
{
    if (scene()) {
        // Set to ignored beforehand, so that isAccepted() afterwards means the scene or its focus
        // item used the key. They come before the Ctrl shortcuts below.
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

// The base class would pass the event on to the scene. Without that call the scene is not told,
// and a text being edited does not lose its focus to a control outside the view.
void WbBoardView::focusOutEvent(QFocusEvent* event)
{
    Q_UNUSED(event)
}

void WbBoardView::leaveEvent(QEvent* event)
{
    if (WbGraphicsScene* scene = boardScene())
        scene->hideTool();
    // The items stay selected; the band merely stops treating them as its own, so a later band
    // will not deselect them for lying outside it.
    m_bandSelectedItems.clear();
    QGraphicsView::leaveEvent(event);
    m_mouseOutside = true;
}

void WbBoardView::contextMenuEvent(QContextMenuEvent* event)
{
    // Ignored so that the parent widget gets the request.
    event->ignore();
}

// Files from outside the program go to the page behind the board, which
// opens them; the board takes only what is dragged from the program's lists.
void WbBoardView::dragEnterEvent(QDragEnterEvent* event)
{
    // source() is null when the drag comes from another application.
    if (!event->source()) {
        event->ignore();
        return;
    }
    QGraphicsView::dragEnterEvent(event);
}

void WbBoardView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->source()) {
        event->ignore();
        return;
    }
    QGraphicsView::dragMoveEvent(event);
    // Accepted after the base class, which would otherwise leave the drag refused over places
    // where no item takes it.
    event->acceptProposedAction();
}

// The base class is not called, so scene items do not see the drop. A source inside the program
// that is not a list view is left unaccepted here.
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
    // The stored rectangle is replaced when the width or height changes, which fuzzyDiffers()
    // judges without reacting to rounding noise.
    if (fuzzyDiffers(imageRect.width(), m_checkerRect.width())
        || fuzzyDiffers(imageRect.height(), m_checkerRect.height()))
        m_checkerRect = imageRect;
    const QString colour = m_controller->backgroundColorName();
    // The checker pattern appears behind a colour background when the grid is switched on and no
    // colour of its own has been chosen, that is, the name is empty or "#default".
    if (m_controller->showTransparencyGrid() && m_controller->isColourBackground()
        && (colour.isEmpty() || colour == QLatin1String("#default")) && !m_checkerTile.isNull())
        painter->drawTiledPixmap(m_checkerRect, m_checkerTile, QPointF(0, 0));
}

// The export holds the picture only: what an item draws past it (a text
// on a pinned board, a shadow) is covered, so the view shows what the file gets.
void WbBoardView::drawForeground(QPainter* painter, const QRectF& rect)
{
    QGraphicsView::drawForeground(painter, rect);
    // A translucent view has no background colour to cover with, and without a main item there is
    // no picture edge.
    if (!m_mainItem || testAttribute(Qt::WA_TranslucentBackground))
        return;
    const bool shadowShown = m_controller && m_controller->getUseShadow();
    if (!m_pinnedToPicture && !shadowShown)
        return;
    const QRectF picture = m_pinnedToPicture || !m_controller ? m_mainItem->sceneBoundingRect()
                                                              : m_controller->backgroundRect();
    // When the exposed area lies wholly inside the picture there is nothing to cover, which spares
    // the path work.
    if (picture.isEmpty() || picture.contains(rect))
        return;
    QPainterPath outside;
    outside.addRect(rect);
    QPainterPath inside;
    inside.addRect(picture);
    // Fills the exposed area minus the picture. With rect spanning 0 to 1000 and the picture 200
    // to 800 in both directions, a frame 200 wide is painted.
    painter->fillPath(outside.subtracted(inside), QColor(m_backgroundColor));
}

void WbBoardView::settingChanged(QVariant newValue)
{
    Q_UNUSED(newValue)
    m_tabletForPenTools = true;
    m_tabletEnabled = true;
}

// Runs when the press timer expires; a counted move or the release stops it first. A long press in
// Play switches to Selector, and under other tools it has no effect.
void WbBoardView::longPressEvent()
{
    if (WbDrawingController::instance()->currentStylusTool() == WbDrawingController::Play)
        WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

QGraphicsTextItem* WbBoardView::activeTextItem() const
{
    if (!m_activeItem || m_activeItem->type() != WbItemKind::Text)
        return nullptr;
    // The type test makes this cast valid, and likewise the cast back down that the changeText
    // methods do on the result.
    return static_cast<WbGraphicsTextItem*>(m_activeItem);
}

// Shared last step of the changeText methods. textCursor() hands out a copy, so the changed cursor
// has to be put back into the item. The callers gave focus to the view, and here it returns to the
// text so that typing can go on.
void WbBoardView::finishTextChange(WbGraphicsTextItem* item, const QTextCursor& cursor)
{
    item->setTextCursor(cursor);
    item->updatePlaceholderSize();
    // The box follows the restyled text instead of breaking it into a column
    // or keeping a wider one.
    item->fitToText();
    item->setFocus(Qt::OtherFocusReason);
}

void WbBoardView::changeTextAlign(int align)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = item->textCursor();
    // An align value outside 0 to 2 keeps the paragraph's present alignment.
    QTextBlockFormat format = cursor.blockFormat();
    if (align == 0)
        format.setAlignment(Qt::AlignLeft);
    else if (align == 1)
        format.setAlignment(Qt::AlignCenter);
    else if (align == 2)
        format.setAlignment(Qt::AlignRight);
    item->setTextCursor(cursor);
    // Applies to the paragraphs the cursor or selection touches; there is no whole-text case as
    // there is in styleText().
    cursor.setBlockFormat(format);
    finishTextChange(item, cursor);
}

// Merging changes just the properties set in format, so a colour change keeps each run's font. For
// example, with the caret in a word and nothing selected, the whole text is restyled and new
// typing follows the same style. The returned cursor must be handed to finishTextChange(), or the
// style for the next typed text is lost.
QTextCursor WbBoardView::styleText(WbGraphicsTextItem* item, const QTextCharFormat& format)
{
    QTextCursor cursor = item->textCursor();
    if (!cursor.hasSelection()) {
        // A second cursor does the selecting, so the user's caret stays where it was and gains no
        // selection.
        QTextCursor all(item->document());
        all.select(QTextCursor::Document);
        all.mergeCharFormat(format);
    }
    // With a selection: that text; without one: what is typed next.
    cursor.mergeCharFormat(format);
    return cursor;
}

void WbBoardView::changeTextFont(const QFont& font)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    const bool whole = !item->textCursor().hasSelection();
    QTextCharFormat format;
    format.setFont(font);
    const QTextCursor cursor = styleText(item, format);
    // The item's own font applies where a run sets none, so it is changed just when the whole text
    // was restyled. For a partial selection it would alter the rest too.
    if (whole)
        item->setFont(font);
    finishTextChange(item, cursor);
}

void WbBoardView::changeTextColor(const QColor& color)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    if (!item)
        return;
    setFocus(Qt::OtherFocusReason);
    const QTextCursor before = item->textCursor();
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    const QTextCursor cursor = styleText(item, format);
    // A selection as long as the text counts as the whole of it, for example 5 of 5 characters.
    // The default colour then follows, and that is the colour activeTextStyle() reports.
    if (!before.hasSelection() || before.selectedText().size() == item->toPlainText().size())
        item->setDefaultTextColor(color);
    finishTextChange(item, cursor);
    activateWindow();
}

void WbBoardView::changeTextSize(int size)
{
    auto* item = static_cast<WbGraphicsTextItem*>(activeTextItem());
    // A point size has to be positive, so zero and negative values are dropped before anything
    // changes.
    if (!item || size <= 0)
        return;
    setFocus(Qt::OtherFocusReason);
    const bool whole = !item->textCursor().hasSelection();
    // The size alone: each run keeps its family and its colour.
    QTextCharFormat format;
    format.setFontPointSize(size);
    const QTextCursor cursor = styleText(item, format);
    if (whole) {
        QFont font = item->font();
        font.setPointSize(size);
        item->setFont(font);
    }
    finishTextChange(item, cursor);
}

void WbBoardView::changeItemTransparency(int value)
{
    // Transparency is a percentage and runs opposite to opacity: 30 becomes 0.7, 0 is opaque and
    // 100 invisible.
    if (m_activeItem)
        m_activeItem->setOpacity((100 - value) / 100.0);
}

int WbBoardView::activeItemTransparency() const
{
    if (!m_activeItem)
        return 0;
    return int(100 - m_activeItem->opacity() * 100);
}

// Without an active item the default style comes back. A picture fills in transparency alone, and
// isDefault turns false just for a text.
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
    // A paragraph that never had an alignment set is reported as centred, as are both spellings of
    // centre: AlignCenter also carries the vertical flag, AlignHCenter does not.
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

// Pointer input ---------------------------------------------------------------

namespace {
bool isBoardItem(const QGraphicsItem* item)
{
    // Both ends are included, so kinds from UserType + 1 up to UserType + 20 qualify. Qt's
    // built-in item types lie below UserType.
    return item && item->type() >= QGraphicsItem::UserType + 1 && item->type() <= QGraphicsItem::UserType + 20;
}

// Looks at the direct parent and at Group alone: a polygon inside a strokes group does not count
// as grouped.
bool isGrouped(const QGraphicsItem* item)
{
    return item && item->parentItem() && item->parentItem()->type() == WbItemKind::Group;
}

bool isLocked(const QGraphicsItem* item)
{
    return item && item->data(WbItemRole::Locked).toBool();
}

// Handled together with Pixmap in the type switches below.
constexpr int kPixmapLike = QGraphicsItem::UserType + 3;
}

void WbBoardView::setLongPressInterval(int milliseconds)
{
    m_longPressInterval = milliseconds;
    m_longPressTimer.setInterval(milliseconds);
}

// While the controller is missing or does not take paint input, Pen and the two selection shapes
// act as Selector. Press, move and release each ask again, so the answer can change during a drag.
int WbBoardView::inputTool() const
{
    const int tool = WbDrawingController::instance()->currentStylusTool();
    const bool penTool = tool == WbDrawingController::Pen || tool == WbDrawingController::FrameSelect
                         || tool == WbDrawingController::CircleSelect;
    if (penTool && (!m_controller || !m_controller->paintInput()))
        return WbDrawingController::Selector;
    return tool;
}

bool WbBoardView::onAnyScreen(const QPoint& globalPos)
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (screen->geometry().contains(globalPos))
            return true;
    }
    return false;
}

// Climbs from the item that was hit to the one a press should act on. A polygon leads to its
// strokes group, and under Selector on to an enclosing unselected group. Once that group is
// selected the climb stops at the strokes group, so a further press reaches inside.
QGraphicsItem* WbBoardView::selectionTarget(QGraphicsItem* item, int tool) const
{
    while (item && item->parentItem()) {
        QGraphicsItem* parent = item->parentItem();
        if (tool == WbDrawingController::Selector && parent->type() == WbItemKind::Group && !parent->isSelected())
            return parent;
        if (parent->type() != WbItemKind::StrokesGroup)
            break;
        item = parent;
    }
    return item;
}

// Chooses what a drag moves. Inside a group, a selected child moves by itself and an unselected
// one takes the group along, but a strokes group always yields the group, as does Play when the
// group is selected. A part of a delegate frame yields the frame.
QGraphicsItem* WbBoardView::moveTarget(QGraphicsItem* item, int tool) const
{
    while (item) {
        QGraphicsItem* parent = item->parentItem();
        if (!parent)
            return item;
        if (parent->type() == WbItemKind::Group) {
            if (tool == WbDrawingController::Play && parent->isSelected())
                return parent;
            if (item->type() == WbItemKind::StrokesGroup)
                return parent;
            if (item->isSelected())
                return item;
            return parent;
        }
        if (parent->type() == WbItemKind::StrokesGroup) {
            item = parent;
            continue;
        }
        if (dynamic_cast<WbGraphicsDelegateFrame*>(parent))
            return parent;
        return item;
    }
    return nullptr;
}

// Unlike setMovingItem(nullptr, true) this leaves the active item alone and sends no signal, so
// ending a drag does not clear the text or picture being edited.
void WbBoardView::dropMovingItem()
{
    if (auto* old = dynamic_cast<QObject*>(m_movingItem))
        disconnect(old, &QObject::destroyed, this, nullptr);
    m_movingItem = nullptr;
}

void WbBoardView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a quick pair runs the ordinary press path, so fast clicking with a tool
    // loses no press.
    mousePressEvent(event);
}

void WbBoardView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    m_pastThreshold = false;
    if (!onAnyScreen(event->globalPos())) {
        event->accept();
        return;
    }
    m_pressPos = event->pos();
    const QPointF scenePoint = mapToScene(event->pos());
    // Runs before the button test, so a middle press also updates the active item. A press on
    // empty space clears it.
    setMovingItem(scene() ? scene()->itemAt(scenePoint, transform()) : nullptr, true);
    if (event->button() != Qt::LeftButton || !isInteractive())
        return;
    // A press that arrives while the pen is down belongs to the tablet and is not counted as a
    // mouse press.
    if (!m_tabletPressed)
        m_mousePressed = true;
    const int tool = inputTool();
    switch (tool) {
    case WbDrawingController::Selector:
    case WbDrawingController::Play:
        selectionPress(event, tool);
        event->accept();
        return;
    case WbDrawingController::Hand:
        viewport()->setCursor(Qt::ClosedHandCursor);
        m_lastHandPos = event->pos();
        event->accept();
        return;
    case WbDrawingController::ZoomIn:
        if (m_controller)
            m_controller->zoomIn(scenePoint);
        event->accept();
        return;
    case WbDrawingController::ZoomOut:
        if (m_controller)
            m_controller->zoomOut(scenePoint);
        event->accept();
        return;
    case WbDrawingController::MattingCrop:
    case WbDrawingController::MattingCropMode:
        // The crop item goes through the selection logic, other items get the plain scene press,
        // and empty space is left alone.
        if (m_movingItem && m_movingItem == WbGraphicsPixmapItem::cropItem())
            selectionPress(event, tool);
        else if (m_movingItem)
            QGraphicsView::mousePressEvent(event);
        return;
    case WbDrawingController::Text: {
        // A square of 80 scene units centred on the press, reaching 40 to each side. A text it
        // touches is handed the press instead of a new one being started beside it.
        const QRectF near(scenePoint.x() - kTextSearchSize / 2, scenePoint.y() - kTextSearchSize / 2,
                          kTextSearchSize, kTextSearchSize);
        const auto found = scene() ? scene()->items(near, Qt::IntersectsItemShape, Qt::DescendingOrder)
                                   : QList<QGraphicsItem*>();
        const bool nearText = std::any_of(found.cbegin(), found.cend(), [](QGraphicsItem* item) {
            return item->type() == WbItemKind::Text;
        });
        if (nearText) {
            m_textBandActive = false;
            QGraphicsView::mousePressEvent(event);
            return;
        }
        if (WbGraphicsScene* scene = boardScene())
            scene->deselectAllItems();
        showToolBand(event->pos());
        // Marks the band as one for a new text; the text itself is created in textRelease() once
        // the pointer has moved.
        m_textBandActive = true;
        event->accept();
        return;
    }
    case WbDrawingController::Capture:
        if (WbGraphicsScene* scene = boardScene())
            scene->deselectAllItems();
        showToolBand(event->pos());
        m_captureBandActive = true;
        event->accept();
        return;
    default:
        paintPress(event, tool);
        event->accept();
        return;
    }
}

QPointF WbBoardView::clampedScenePoint(const QPoint& pos) const
{
    return mapToScene(WbGeometry::clampPoint(pos, rect()));
}

// Other tools fall through and keep the cursor they have, which after paintPress() is the blank
// one.
void WbBoardView::setPaintToolCursor(int tool)
{
    if (tool == WbDrawingController::FrameSelect)
        viewport()->setCursor(svgCursor(QStringLiteral(":/image/cursors/frameSelect.svg"), QSize(44, 40)));
    else if (tool == WbDrawingController::CircleSelect)
        viewport()->setCursor(svgCursor(QStringLiteral(":/image/cursors/circleSelect.svg"), QSize(42, 38)));
}

void WbBoardView::paintPress(QMouseEvent* event, int tool)
{
    // The brush circle of the scene stands for the cursor.
    viewport()->setCursor(Qt::BlankCursor);
    setPaintToolCursor(tool);
    WbGraphicsScene* scene = boardScene();
    // While the pen is down tabletEvent() feeds the scene itself, and a second press from here
    // would begin the stroke twice.
    if (!scene || m_tabletPressed)
        return;
    if (tool == WbDrawingController::Eraser)
        m_longPressTimer.start();
    // A mouse has no pressure, so it counts as full pressure, 1.0.
    scene->inputDevicePress(clampedScenePoint(event->pos()), 1.0);
}

void WbBoardView::paintMove(QMouseEvent* event, int tool)
{
    WbGraphicsScene* scene = boardScene();
    if (!m_tabletPressed && scene) {
        const bool down = event->buttons() & Qt::LeftButton;
        // Hovering is reported too, with pressure 0.0, so the scene can follow the pointer without
        // drawing.
        scene->inputDeviceMove(clampedScenePoint(event->pos()), down ? 1.0 : 0.0);
        setPaintToolCursor(tool);
    }
    event->accept();
}

void WbBoardView::showToolBand(const QPoint& pos)
{
    if (!m_toolBand)
        m_toolBand = new WbRubberBand(QRubberBand::Rectangle, this, m_controller);
    // Starts with no size at the press point; mouseMoveEvent() stretches it. The band is reused
    // until deleteBands() removes it.
    m_toolBand->setGeometry(QRect(pos, QSize()));
    m_toolBand->show();
}

// The pointers are set to null because showToolBand() and bandSelect() create a new band when they
// find none.
void WbBoardView::deleteBands()
{
    delete m_selectionBand;
    m_selectionBand = nullptr;
    delete m_toolBand;
    m_toolBand = nullptr;
}

void WbBoardView::captureBandItems()
{
    m_bandItems.clear();
    if (!m_selectionBand)
        return;
    const auto found = items(m_selectionBand->geometry(), Qt::IntersectsItemShape);
    for (QGraphicsItem* item : found) {
        // Children of a group are left out because they move with it. If both were listed, a shift
        // of 10 would carry the child 20.
        if (!isGrouped(item))
            m_bandItems.append(item);
    }
}

void WbBoardView::moveBandItems(const QPointF& delta)
{
    if (!scene())
        return;
    // Taken before the move, so the places the items leave are repainted as well.
    const QRectF before = scene()->itemsBoundingRect();
    for (QGraphicsItem* item : qAsConst(m_bandItems)) {
        // A band may also have caught polygons, whose strokes group is moved instead; shifting
        // them here too would move them twice.
        switch (item->type()) {
        case WbItemKind::Pixmap:
        case kPixmapLike:
        case WbItemKind::Text:
        case WbItemKind::StrokesGroup:
        case WbItemKind::Group:
            item->setPos(item->pos() + delta);
            break;
        default:
            break;
        }
    }
    scene()->invalidate(before, QGraphicsScene::AllLayers);
}

// Prepares a click or drag under the selecting tools. It settles which item the press is for,
// clears other selections, and then either passes the press to the scene or withholds it until the
// release shows what was meant.
void WbBoardView::selectionPress(QMouseEvent* event, int tool)
{
    const QPointF scenePoint = mapToScene(event->pos());
    const bool arrow = viewport()->cursor().shape() == Qt::ArrowCursor;
    if (m_activeItem && m_activeItem->type() != WbItemKind::Text && !isLocked(m_activeItem) && arrow)
        viewport()->setCursor(Qt::SizeAllCursor);
    else if (m_activeItem && m_activeItem->type() == WbItemKind::Text
             && m_activeItem->sceneBoundingRect().contains(scenePoint))
        viewport()->setCursor(Qt::ArrowCursor);

    WbGraphicsScene* boardScene = this->boardScene();
    // The background object cannot be dragged, so a press on it counts as a press on empty space.
    if (m_movingItem && boardScene && m_movingItem == boardScene->backgroundObject())
        dropMovingItem();
    // The long-press timer runs for empty space alone; an item under the pointer may be about to
    // be dragged.
    if (!m_movingItem)
        m_longPressTimer.start();
    // The starting point for the movement threshold and for the first step in selectionMove().
    m_lastPressScenePos = scenePoint;
    setMovingItem(selectionTarget(m_movingItem, tool), false);
    if (isBoardItem(m_movingItem) && !isGrouped(m_movingItem)
        && m_movingItem->type() != WbItemKind::DelegateButton && boardScene) {
        // Not reached for frame buttons or group children, so pressing a button does not deselect
        // other items at this point.
        boardScene->deselectOtherItems(m_movingItem);
        boardScene->updateSelectionFrame();
    }
    if (!m_movingItem || !holdsPress(m_movingItem, tool)) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // Held: the scene sees this press only if the release shows it was a click.
    if (WbGraphicsItemDelegate* delegate = WbGraphicsItem::delegateOf(m_movingItem))
        delegate->rememberItemState();
    // Takes keyboard focus from a text that was being edited before it may be dragged.
    m_movingItem->clearFocus();
    delete m_suspendedPress;
    m_suspendedPress = nullptr;
    const int kind = m_movingItem->type();
    // The press is copied because Qt's event does not outlive this handler. For held strokes
    // groups and groups no copy is kept, and selectionRelease() selects them directly.
    if (kind == WbItemKind::Pixmap || kind == kPixmapLike || kind == WbItemKind::DelegateButton
        || kind == WbItemKind::Text)
        m_suspendedPress = new QMouseEvent(event->type(), event->localPos(), event->windowPos(),
                                           event->screenPos(), event->button(), event->buttons(),
                                           event->modifiers());
}

// Says whether the press is kept from the scene for now. Under Selector a selected picture or text
// gets it at once, so Qt can drag it or place the caret, while an unselected one is held so that a
// drag moves it without selecting it first.
bool WbBoardView::holdsPress(QGraphicsItem* item, int tool) const
{
    const bool play = tool == WbDrawingController::Play;
    switch (item->type()) {
    case QGraphicsRectItem::Type:
        return play;
    case QGraphicsProxyWidget::Type:
        return true;
    case WbItemKind::Pixmap:
    case kPixmapLike:
        return play ? false : !item->isSelected();
    case WbItemKind::DelegateButton:
        return false;
    case WbItemKind::Text:
        if (play)
            return false;
        if (tool != WbDrawingController::Selector)
            return true;
        if (item->isSelected() || (item->parentItem() && item->parentItem()->isSelected()))
            return false;
        return true;
    case WbItemKind::StrokesGroup:
        return play || tool == WbDrawingController::Selector ? false : true;
    case WbItemKind::Group:
        if (play) {
            // Play leaves a group's press to the scene, and with no moving item the view will not
            // drag it. The caller reads m_movingItem again only after a true answer, so false must
            // follow.
            const_cast<WbBoardView*>(this)->dropMovingItem();
            return false;
        }
        return true;
    default:
        return isBoardItem(item);
    }
}

void WbBoardView::mouseMoveEvent(QMouseEvent* event)
{
    m_mouseOutside = false;
    if (event->buttons() == Qt::RightButton)
        return;
    const QPointF scenePoint = mapToScene(event->pos());
    if (!m_pastThreshold) {
        // Less than one scene unit from the anchor, measured as |dx| + |dy|, counts as jitter, so
        // a click stays a click: (0.4, 0.5) gives 0.9 and is dropped, (0.6, 0.5) gives 1.1 and
        // passes. Once passed, the test is skipped until the next press.
        if ((scenePoint - m_lastPressScenePos).manhattanLength() < 1.0)
            return;
        m_pastThreshold = true;
    }
    m_moved = true;
    m_longPressTimer.stop();
    if (!onAnyScreen(event->globalPos())) {
        event->accept();
        return;
    }
    const int tool = inputTool();
    const bool buttonDown = event->buttons() & Qt::LeftButton;
    // Paint tools do not pass moves on to the scene's items below, so hovering is forwarded here
    // for them.
    if (WbDrawingController::isPaintToolNumber(tool) && !buttonDown)
        QGraphicsView::mouseMoveEvent(event);
    switch (tool) {
    case WbDrawingController::Selector:
    case WbDrawingController::Play:
    case WbDrawingController::MattingCrop:
    case WbDrawingController::MattingCropMode:
        selectionMove(event, tool);
        return;
    case WbDrawingController::Hand:
        if (WbGraphicsScene* scene = boardScene())
            scene->hidePenCircle(true);
        if (isPointerDown()) {
            const QPointF position = event->pos();
            emit sHandScroll(position, m_lastHandPos);
            // The step since the last move, in view pixels. Updating m_lastHandPos afterwards
            // keeps a stretch from being scrolled twice.
            const QPointF step = position - m_lastHandPos;
            if (m_controller)
                m_controller->handScroll(step.x(), step.y());
            m_lastHandPos = position;
            event->accept();
        } else {
            viewport()->setCursor(Qt::OpenHandCursor);
        }
        return;
    case WbDrawingController::Text:
    case WbDrawingController::Capture:
        if (m_toolBand && (m_textBandActive || m_captureBandActive)) {
            // normalized() keeps the rectangle valid when the pointer is dragged up or to the left
            // of the press.
            m_toolBand->setGeometry(QRect(m_pressPos, event->pos()).normalized());
            event->accept();
        } else {
            QGraphicsView::mouseMoveEvent(event);
        }
        return;
    default:
        paintMove(event, tool);
        return;
    }
}

// Without a held item a drag draws the selection band. With one, either the view shifts it here or
// Qt's own dragging does, as viewMovesItem() decides.
void WbBoardView::selectionMove(QMouseEvent* event, int tool)
{
    const QPointF scenePoint = mapToScene(event->pos());
    if (!(event->buttons() & Qt::LeftButton)) {
        const bool overActive = m_activeItem && m_activeItem->type() != WbItemKind::Text
                                && !isLocked(m_activeItem)
                                && m_activeItem->sceneBoundingRect().contains(scenePoint);
        viewport()->setCursor(overActive ? Qt::SizeAllCursor : Qt::ArrowCursor);
    }
    if (tool != WbDrawingController::Play && isPointerDown() && !m_movingItem)
        bandSelect(event, tool);
    setMovingItem(moveTarget(m_movingItem, tool), false);
    if (m_movingItem && viewMovesItem(m_movingItem, tool)) {
        const bool indexItem = m_movingItem->type() == WbItemKind::Pixmap
                               && static_cast<WbGraphicsPixmapItem*>(m_movingItem)->index() > 0;
        // A picture whose index is above 0 is not shifted, yet the move is still accepted and goes
        // no further.
        if (!indexItem) {
            m_movingItem->setPos(m_movingItem->pos() + (scenePoint - m_lastPressScenePos));
            // Moving the anchor along makes each event add just its own step. From anchor (10,10)
            // to pointer (13,14) the item shifts by (3,4), and the next step is measured from
            // (13,14).
            m_lastPressScenePos = scenePoint;
            m_moved = true;
        }
        event->accept();
        return;
    }
    if (m_movingItem) {
        const QPointF before = m_movingItem->pos();
        QGraphicsItem* item = m_movingItem;
        QGraphicsView::mouseMoveEvent(event);
        // The scene may have destroyed the item during the call, in which case
        // movingItemDestroyed() has cleared m_movingItem. Comparing the pointers first keeps the
        // freed item from being read.
        m_moved = m_movingItem == item && item->pos() != before;
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        QGraphicsView::mouseMoveEvent(event);
    // Undoes the flag mouseMoveEvent() set, because no item moved; the release then does not take
    // this for a finished drag.
    m_moved = false;
}

// Items an earlier band selected may have left the scene since (an undo, a
// new picture) or been deselected by a click; only those still in the scene
// and selected are the band's. Membership is checked by address alone: a
// removed item may already be freed.
void WbBoardView::forgetItemsGoneFromBand()
{
    const QList<QGraphicsItem*> present = scene() ? scene()->items() : QList<QGraphicsItem*>();
    for (auto it = m_bandSelectedItems.begin(); it != m_bandSelectedItems.end();) {
        // The order matters: isSelected() reads the item, which is allowed only after the address
        // has been found in the scene.
        if (present.contains(*it) && (*it)->isSelected())
            ++it;
        else
            it = m_bandSelectedItems.erase(it);
    }
}

// Keeps the selection in step with the band as it grows and shrinks. m_bandSelectedItems holds
// what the band picked up, so items it never touched keep their selection when it moves away.
void WbBoardView::bandSelect(QMouseEvent* event, int tool)
{
    const QRect band = QRect(m_pressPos, event->pos()).normalized();
    if (!m_selectionBand)
        m_selectionBand = new WbRubberBand(QRubberBand::Rectangle, this, m_controller);
    m_selectionBand->setGeometry(band);
    m_selectionBand->show();
    const QList<QGraphicsItem*> inBand = items(band, Qt::IntersectsItemShape);
    forgetItemsGoneFromBand();
    // The loop walks a copy because it removes entries from the member set.
    const QSet<QGraphicsItem*> selected = m_bandSelectedItems;
    for (QGraphicsItem* item : selected) {
        if (!inBand.contains(item)) {
            item->setSelected(false);
            m_bandSelectedItems.remove(item);
        }
    }
    if (tool != WbDrawingController::Selector)
        return;
    for (QGraphicsItem* item : inBand) {
        // A polygon stands for its parent, so a band over part of a stroke selects the whole
        // strokes group.
        if (item->type() == WbItemKind::Polygon && item->parentItem())
            item = item->parentItem();
        switch (item->type()) {
        case WbItemKind::Pixmap:
        case kPixmapLike:
        case WbItemKind::Text:
        case WbItemKind::StrokesGroup:
        case WbItemKind::Group:
            if (!m_bandSelectedItems.contains(item)) {
                item->setSelected(true);
                m_bandSelectedItems.insert(item);
            }
            break;
        default:
            break;
        }
    }
}

// True when the view itself shifts the item; false leaves the drag to Qt's item handling.
// Unselected items are moved here without becoming selected, while selected pictures go through
// Qt, which drags the whole selection together.
bool WbBoardView::viewMovesItem(QGraphicsItem* item, int tool) const
{
    WbGraphicsScene* boardScene = this->boardScene();
    if (boardScene && item == boardScene->backgroundObject())
        return false;
    if (!isPointerDown() || isLocked(item))
        return false;
    // An unselected child of a selected group is left to Qt, so the selected group is what moves.
    if (!item->isSelected() && isGrouped(item) && item->parentItem()->isSelected())
        return false;
    switch (item->type()) {
    case WbItemKind::Pixmap:
    case kPixmapLike:
        return !item->isSelected();
    case WbItemKind::Text:
    case WbItemKind::StrokesGroup:
        return !item->isSelected() || tool == WbDrawingController::Play;
    case WbItemKind::Group:
        return true;
    default:
        return false;
    }
}

// Gives the scene the press it was denied, now that the release has shown a click. The caller must
// have checked that m_suspendedPress is set. The moving item is dropped afterwards because the
// scene handles the click from here on.
void WbBoardView::replaySuspendedPress()
{
    QGraphicsView::mousePressEvent(m_suspendedPress);
    dropMovingItem();
    delete m_suspendedPress;
    m_suspendedPress = nullptr;
}

void WbBoardView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    if (WbGraphicsScene* scene = boardScene())
        scene->inputDeviceRelease(-1);
    // Asked afresh, since a long press may have switched Play to Selector since the press.
    const int tool = inputTool();
    switch (tool) {
    case WbDrawingController::Selector:
    case WbDrawingController::MattingCrop:
    case WbDrawingController::MattingCropMode:
        selectionRelease(event, tool);
        break;
    case WbDrawingController::Play:
        playRelease(event);
        break;
    case WbDrawingController::Text:
        textRelease(event);
        break;
    case WbDrawingController::Capture:
        captureRelease(event);
        break;
    default:
        if (m_mousePressed)
            event->accept();
        break;
    }
    // The bands go after the tool handlers, because textRelease() and captureRelease() still read
    // the band's geometry. The state reset here is what the next press relies on.
    deleteBands();
    m_mousePressed = false;
    m_tabletPressed = false;
    dropMovingItem();
    m_longPressTimer.stop();
    emit mouseReleased();
}

void WbBoardView::selectionRelease(QMouseEvent* event, int tool)
{
    // Noted before the steps below can drop m_movingItem, since the picture is still needed at the
    // end.
    auto* indexItem = m_movingItem && m_movingItem->type() == WbItemKind::Pixmap
                              && static_cast<WbGraphicsPixmapItem*>(m_movingItem)->index() > 0
                          ? static_cast<WbGraphicsPixmapItem*>(m_movingItem)
                          : nullptr;
    QGraphicsItem* under = scene() ? scene()->itemAt(mapToScene(event->pos()), transform()) : nullptr;
    // Compares the item under the release with the pressed one, using the same climb as the press.
    // It has to be worked out before m_movingItem is dropped.
    const bool sameTarget = selectionTarget(under, tool) == m_movingItem;
    if (!sameTarget)
        dropMovingItem();
    bool baseReleased = false;
    if (m_moved) {
        m_moved = false;
        // The end of a drag selects nothing; the scene hears of the release if the pointer is
        // still over the pressed target.
        dropMovingItem();
        if (sameTarget) {
            QGraphicsView::mouseReleaseEvent(event);
            baseReleased = true;
        }
    } else if (!m_movingItem) {
        QGraphicsView::mouseReleaseEvent(event);
        baseReleased = true;
    } else if (m_suspendedPress) {
        // A click whose press was withheld: the scene now gets press and release together and
        // handles them as an ordinary click.
        replaySuspendedPress();
        QGraphicsView::mouseReleaseEvent(event);
        baseReleased = true;
    } else if (isBoardItem(m_movingItem) && m_movingItem->type() != WbItemKind::DelegateButton
               && !isGrouped(m_movingItem)) {
        const bool wasSelected = m_movingItem->isSelected();
        if (m_movingItem->type() == WbItemKind::Text)
            static_cast<WbGraphicsTextItem*>(m_movingItem)->selectItem(true);
        else
            m_movingItem->setSelected(true);
        // The first click just selects the item. The scene receives the release when the item was
        // selected already.
        if (wasSelected) {
            QGraphicsView::mouseReleaseEvent(event);
            baseReleased = true;
        }
    } else if (sameTarget) {
        QGraphicsView::mouseReleaseEvent(event);
        baseReleased = true;
    }
    const bool cropTool = tool == WbDrawingController::MattingCrop || tool == WbDrawingController::MattingCropMode;
    // The release passed to the scene may have changed the selection, so the crop item is selected
    // again.
    if (baseReleased && cropTool && WbGraphicsPixmapItem::cropItem())
        WbGraphicsPixmapItem::cropItem()->selectItem(true);
    if (indexItem)
        indexItem->selectItem(false);
}

void WbBoardView::playRelease(QMouseEvent* event)
{
    // After a drag in Play the item is deselected, so moving things leaves no selection behind. A
    // click is replayed as press and then release.
    if (m_moved) {
        if (m_movingItem)
            m_movingItem->setSelected(false);
        dropMovingItem();
        m_moved = false;
    } else if (m_suspendedPress) {
        replaySuspendedPress();
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void WbBoardView::textRelease(QMouseEvent* event)
{
    QGraphicsItem* under = scene() ? scene()->itemAt(mapToScene(event->pos()), transform()) : nullptr;
    const bool sameTarget = selectionTarget(under, WbDrawingController::Text) == m_movingItem;
    if (!sameTarget)
        dropMovingItem();
    // The state is committed before the branches below, so it happens for a drag and a click
    // alike.
    if (WbGraphicsItemDelegate* delegate = WbGraphicsItem::delegateOf(m_movingItem))
        delegate->commitItemState();
    if (m_moved) {
        m_moved = false;
        dropMovingItem();
        WbGraphicsScene* scene = boardScene();
        if (!scene || !m_toolBand || !m_textBandActive)
            return;
        // The new text starts empty at the band's top left corner; the band's size is not used.
        WbGraphicsTextItem* text = scene->addTextHtml(QString(), mapToScene(m_toolBand->geometry().topLeft()));
        event->accept();
        // Returning to Selector keeps the next press from starting another text while this one is
        // being edited.
        WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
        text->setTextInteractionFlags(Qt::TextEditorInteraction);
        text->selectItem(true);
        text->applyTextWidth(0);
        text->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!m_movingItem) {
        QGraphicsView::mouseReleaseEvent(event);
    } else if (m_suspendedPress) {
        replaySuspendedPress();
        QGraphicsView::mouseReleaseEvent(event);
    } else if (isBoardItem(m_movingItem) && m_movingItem->type() != WbItemKind::DelegateButton
               && !isGrouped(m_movingItem)) {
        const bool wasSelected = m_movingItem->isSelected();
        m_movingItem->setSelected(true);
        if (wasSelected)
            QGraphicsView::mouseReleaseEvent(event);
    } else if (sameTarget) {
        QGraphicsView::mouseReleaseEvent(event);
    }
}

void WbBoardView::captureRelease(QMouseEvent* event)
{
    // A band that is too narrow is treated as a click and passed to the scene.
    if (scene() && m_toolBand && m_captureBandActive && m_toolBand->width() > kMinimumCaptureWidth) {
        const QRect band = m_toolBand->geometry();
        if (m_controller)
            m_controller->grabScene(QRectF(mapToScene(band.topLeft()), mapToScene(band.bottomRight())));
        event->accept();
    } else {
        QGraphicsView::mouseReleaseEvent(event);
    }
    m_captureBandActive = false;
}

// Feeds pen input with its real pressure to the scene for Pen and Line. Other tools ignore the
// event, and Qt then sends mouse events in its place, so Marker and Eraser are driven by the mouse
// handlers at full pressure.
void WbBoardView::tabletEvent(QTabletEvent* event)
{
    if (!m_tabletEnabled) {
        event->ignore();
        return;
    }
    WbDrawingController* drawing = WbDrawingController::instance();
    const int tool = drawing->currentStylusTool();
    const QEvent::Type kind = event->type();
    if (kind == QEvent::TabletPress || kind == QEvent::TabletEnterProximity) {
        // Turning the pen to its eraser end selects Eraser, and setStylusTool() remembers the tool
        // that was left: from Pen, the tip later brings Pen back.
        if (event->pointerType() == QTabletEvent::Eraser) {
            drawing->setStylusTool(WbDrawingController::Eraser);
            m_eraserEndActive = true;
        } else {
            // The old tool returns only if Eraser is still current, so a tool chosen in the
            // meantime is kept.
            if (m_eraserEndActive && tool == WbDrawingController::Eraser)
                drawing->setStylusTool(drawing->previousPaintTool());
            m_eraserEndActive = false;
        }
    }
    // Mapping the fractional position directly keeps sub-pixel precision, which mapToScene() with
    // a whole-pixel QPoint would lose.
    const QPointF scenePoint = viewportTransform().inverted().map(event->posF());
    if (tool != WbDrawingController::Pen && tool != WbDrawingController::Line) {
        event->ignore();
        return;
    }
    WbGraphicsScene* scene = boardScene();
    switch (kind) {
    case QEvent::TabletMove:
        if (m_tabletPressed && scene)
            scene->inputDeviceMove(scenePoint, event->pressure());
        // The mouse move Qt makes from it is skipped while the pen is down.
        event->ignore();
        return;
    case QEvent::TabletPress:
        // From here until the release, paintPress() and paintMove() leave the scene alone.
        m_tabletPressed = true;
        if (scene)
            scene->inputDevicePress(scenePoint, event->pressure());
        event->accept();
        return;
    case QEvent::TabletRelease: {
        // Read again because the tool may have been switched since the top of this method.
        const int current = drawing->currentStylusTool();
        if (scene) {
            scene->setToolCursor(current);
            setToolCursor(current);
            scene->inputDeviceRelease(-1);
        } else {
            setToolCursor(current);
        }
        // Cleared here because an accepted pen release brings no mouse release, where these flags
        // are otherwise reset.
        m_mousePressed = false;
        m_tabletPressed = false;
        event->accept();
        return;
    }
    default:
        event->accept();
        return;
    }
}
