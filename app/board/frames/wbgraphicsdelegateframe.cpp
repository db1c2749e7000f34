/*
 * Draws the frame around a selected item and turns mouse drags on it into moving, rotating,
 * scaling or resizing. layoutHandles() fits the frame and its handles to the item's place in the
 * scene. A press splits the item's transform into angle, signed scales and offset; drags change
 * separate drag values, and compose() joins both into the new transform. In ResizeMode the resize
 * tools change the item's size instead of its scale. The delegate is asked to remember the item's
 * state on press and to commit it on release.
 */
#include "board/frames/wbgraphicsdelegateframe.h"

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/frames/wbselectrectitem.h"
#include "board/items/wbitemroles.h"
#include "board/items/wbresizablegraphicsitem.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QBitmap>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>

namespace {
// Bits of the delegate's feature mask. They decide which handles exist, which are visible and what
// a drag may do.
constexpr unsigned kFlip = 0x1 | 0x2;
constexpr unsigned kRotate = 0x4;
constexpr unsigned kMoveAndRotateGrip = 0x200;
constexpr unsigned kKeepAspect = 0x400;
constexpr unsigned kEdges = 0x800;
constexpr unsigned kClose = 0x1000;
constexpr unsigned kStretch = 0x2000;
constexpr unsigned kCorners = 0x4000;

const char* const kCornerImages[4] = {":/image/resize.svg", ":/image/resize.svg",
                                      ":/image/resize.svg", ":/image/resize.svg"};
const char* const kCropCornerImages[4] = {
    ":/image/crop/cropBottomRight.svg", ":/image/crop/cropBottomLeft.svg",
    ":/image/crop/cropTopLeft.svg", ":/image/crop/cropTopRight.svg"};
const char* const kEdgeImages[4] = {":/image/resizeTop.svg", ":/image/resizeLeft.svg",
                                    ":/image/resizeLeft.svg", ":/image/resizeTop.svg"};
const char* const kCropEdgeImages[4] = {":/image/crop/cropTop.svg", ":/image/crop/cropLeft.svg",
                                        ":/image/crop/cropLeft.svg", ":/image/crop/cropTop.svg"};
// Same order as the corner images: bottom right, bottom left, top left, top right. The constructor
// gives grip i the tool at i, so the order must match the corner indexes used in the layout.
const int kCornerTools[4] = {WbGraphicsDelegateFrame::ResizeBottomRight,
                             WbGraphicsDelegateFrame::ResizeBottomLeft,
                             WbGraphicsDelegateFrame::ResizeTopLeft,
                             WbGraphicsDelegateFrame::ResizeTopRight};

// Looks at the six affine entries, so a division gone wrong during a drag cannot reach the item as
// NaN or infinity.
bool finiteTransform(const QTransform& t)
{
    return qIsFinite(t.m11()) && qIsFinite(t.m12()) && qIsFinite(t.m21()) && qIsFinite(t.m22())
        && qIsFinite(t.dx()) && qIsFinite(t.dy());
}
}

// The delegate is found by casting the parent. With any other parent it is null, the feature mask
// is 0 and there is no item to lay out. Both minimum sizes start at the frame width, which the
// edge steps read as "no crop minimum set".
WbGraphicsDelegateFrame::WbGraphicsDelegateFrame(QObject* parent, const QRectF& rect,
                                                 qreal frameWidth, bool keepAspect)
    : QObject(parent)
    , QGraphicsRectItem(rect)
    , m_delegate(qobject_cast<WbGraphicsItemDelegate*>(parent))
    , m_frameWidth(frameWidth)
    , m_nominalFrameWidth(frameWidth)
    , m_keepAspect(keepAspect)
    , m_minimumWidth(frameWidth)
    , m_minimumHeight(frameWidth)
{
    setPen(Qt::NoPen);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setData(WbItemRole::LayerKind, WbLayerKind::Control);

    const unsigned f = features();
    if (f & kCorners) {
        for (int i = 0; i < 4; ++i)
            m_cornerHandles[i] = makeHandle(QString::fromLatin1(kCornerImages[i]));
    }
    if (f & kEdges) {
        for (int i = 0; i < 4; ++i)
            m_edgeHandles[i] = makeHandle(QString::fromLatin1(kEdgeImages[i]));
    }
    // The rotate and move handles are created whatever the features and merely hidden, so later
    // code uses them without a null test. Corner, edge and stretch handles can be null.
    m_rotateHandle = makeHandle(QStringLiteral(":/image/rotate.svg"));
    m_moveHandle = makeHandle(QStringLiteral(":/image/move.svg"));
    if (f & kStretch)
        m_stretchHandle = makeHandle(QStringLiteral(":/image/board/stretch.svg"));

    for (int i = 0; i < 4; ++i)
        m_cornerGrips[i] = makeGrip(kCornerTools[i]);
    // The stretch grip shares the top-right resize tool, so it starts the same kind of drag as
    // that corner.
    if (f & kStretch)
        m_stretchGrip = makeGrip(ResizeTopRight);
    m_rotateGrip = makeGrip(Rotate);
    m_rotateGrip->setVisible(f & kMoveAndRotateGrip);
    for (auto& area : m_edgeAreas) {
        area = new QGraphicsRectItem(this);
        area->setPen(Qt::NoPen);
        area->setBrush(Qt::NoBrush);
    }

    const QPixmap cursorImage = QPixmap(QStringLiteral(":/image/cursors/rotate.png"))
                                    .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_rotateCursor = QCursor(cursorImage, 16, 16);
    m_rotateHandle->setCursor(m_rotateCursor);
    m_rotateHandle->setVisible(f & kRotate);
    m_moveHandle->setCursor(Qt::SizeAllCursor);
    m_moveHandle->setVisible(f & kMoveAndRotateGrip);

    // Needs the handles and grips created above. applyCursors() also reads m_rotateCursor, so that
    // has to be set by now.
    layoutHandles();
    applyCursors();
    setAcceptHoverEvents(true);
}

WbGraphicsDelegateFrame::~WbGraphicsDelegateFrame() = default;

QGraphicsSvgItem* WbGraphicsDelegateFrame::makeHandle(const QString& file)
{
    auto* handle = new QGraphicsSvgItem(file, this);
    handle->setCacheMode(QGraphicsItem::NoCache);
    handle->setTransform(QTransform::fromScale(1, 1));
    return handle;
}

// Makes an area that carries its own tool and reports through sSelect. This is how corners are
// chosen; hitTool() does not test them.
WbSelectRectItem* WbGraphicsDelegateFrame::makeGrip(int tool)
{
    auto* grip = new WbSelectRectItem(this);
    grip->setCacheMode(QGraphicsItem::NoCache);
    grip->setPen(Qt::NoPen);
    grip->setFrameTool(tool);
    connect(grip, &WbSelectRectItem::sSelect, this, &WbGraphicsDelegateFrame::onSelect);
    return grip;
}

QGraphicsItem* WbGraphicsDelegateFrame::delegatedItem() const
{
    return m_delegate ? m_delegate->itemOrGroup() : nullptr;
}

unsigned WbGraphicsDelegateFrame::features() const
{
    return m_delegate ? m_delegate->features() : 0;
}

bool WbGraphicsDelegateFrame::isLockedItem() const
{
    QGraphicsItem* item = delegatedItem();
    return item && item->data(WbItemRole::Locked).toBool();
}

void WbGraphicsDelegateFrame::setAntiScaleRatio(qreal ratio)
{
    // Works from the nominal width, so repeated calls do not multiply up: with a nominal 10, ratio
    // 2 gives 20 and a later ratio 1 gives 10 again. Handle positions follow at the next
    // layoutHandles().
    m_frameWidth = ratio * m_nominalFrameWidth;
    const QTransform scale = QTransform::fromScale(ratio, ratio);
    for (QGraphicsSvgItem* handle : {m_cornerHandles[0], m_cornerHandles[1], m_cornerHandles[2],
                                     m_cornerHandles[3], m_edgeHandles[0], m_edgeHandles[1],
                                     m_edgeHandles[2], m_edgeHandles[3], m_stretchHandle,
                                     m_rotateHandle, m_moveHandle}) {
        if (handle)
            handle->setTransform(scale);
    }
}

// Gives the handle's rectangle in frame coordinates, including its scale. A missing handle gives
// an empty rectangle, which contains no point and so is never hit.
QRectF WbGraphicsDelegateFrame::mappedRect(QGraphicsItem* handle) const
{
    return handle ? handle->mapRectToParent(handle->boundingRect()) : QRectF();
}

// Builds an upright rectangle around the item's scene centre, one frame width larger on each side,
// then turns it about that centre. An unrotated 100 by 50 item at the scene origin with a frame
// width of 10 has its centre at (50, 25) and gets the rectangle (-10, -10, 120, 70).
void WbGraphicsDelegateFrame::layoutHandles()
{
    QGraphicsItem* item = delegatedItem();
    if (!item)
        return;
    const qreal fw = m_frameWidth;
    const bool locked = isLockedItem();

    const QRectF r = item->boundingRect();
    const QTransform s = item->sceneTransform();
    const QPointF o = s.map(r.center());
    QPointF left = s.map(r.topLeft());
    QPointF right = s.map(r.topRight());
    // On a mirrored item the top-left corner maps to the right. Swapping keeps the line running
    // left to right, so the frame is not turned upside down.
    if (left.x() > right.x())
        std::swap(left, right);
    const QLineF top(left, right);
    const qreal angle = top.angle();
    const qreal w = top.length();
    const int h = int(QLineF(s.map(r.topLeft()), s.map(r.bottomLeft())).length());

    prepareGeometryChange();
    setRect(QRectF(o.x() - fw - w / 2, o.y() - fw - h / 2, w + 2 * fw, h + 2 * fw));
    // QLineF measures angles counter-clockwise while QTransform turns clockwise on screen, hence
    // the minus sign.
    setTransform(QTransform().translate(o.x(), o.y()).rotate(-angle).translate(-o.x(), -o.y()));

    const QRectF frameRect = rect();
    layoutCorners(frameRect, locked);
    if (m_stretchHandle && m_stretchGrip) {
        const QRectF sr = mappedRect(m_stretchHandle);
        const QPointF at(frameRect.right() - fw - sr.width() - 4, frameRect.top() + 4 + fw);
        m_stretchHandle->setPos(at);
        m_stretchGrip->setRect(QRectF(at, sr.size()));
        m_stretchHandle->show();
        m_stretchGrip->show();
    }
    layoutEdges(frameRect, locked);
    layoutRotateAndMove(frameRect, locked);
    setZValue(item->zValue());
}

// Centres each corner handle on the item's corner, which lies one frame width inside the frame.
// With the right side at 110, a frame width of 10 and a handle 20 wide, x is 110 - 10 - 10 = 90,
// so the handle spans 90 to 110 around 100. Crop style moves the handles a further 14 inwards.
void WbGraphicsDelegateFrame::layoutCorners(const QRectF& frameRect, bool locked)
{
    const unsigned f = features();
    // The four corner handles are created together, so testing one is enough.
    if (!(f & kCorners) || !m_cornerHandles[BottomRight])
        return;
    const QRectF& R = frameRect;
    const int hw = int(mappedRect(m_cornerHandles[BottomRight]).width() * 0.5);
    const int hh = int(mappedRect(m_cornerHandles[BottomLeft]).height() * 0.5);
    const int fi = int(m_frameWidth);
    const qreal fw = m_frameWidth;
    const int cs = m_cropStyle ? 14 : 0;
    m_cornerHandles[BottomRight]->setPos(R.right() - hw - fi - cs, R.bottom() - hh - fi - cs);
    m_cornerHandles[BottomLeft]->setPos(R.left() + fi - hw + cs, R.bottom() - hh - fi - cs);
    m_cornerHandles[TopLeft]->setPos(R.left() + fi - hw + cs, R.top() - hh + fi + cs);
    m_cornerHandles[TopRight]->setPos(R.right() - fi - hw - cs, R.top() - hh + fi + cs);

    const QSizeF br = mappedRect(m_cornerHandles[BottomRight]).size();
    const QSizeF bl = mappedRect(m_cornerHandles[BottomLeft]).size();
    const QSizeF tr = mappedRect(m_cornerHandles[TopRight]).size();
    m_cornerGrips[BottomRight]->setRect(QRectF(
        QPointF(R.right() - br.width() - fw / 2 - 4, R.bottom() - br.height() - fw / 2 - 4), br));
    m_cornerGrips[BottomLeft]->setRect(QRectF(
        QPointF(R.left() - bl.width() / 2 + fw - 4, R.bottom() - bl.height() / 2 - fw + 4), bl));
    m_cornerGrips[TopLeft]->setRect(QRectF(
        QPointF(R.left() - bl.width() / 2 + fw - 4, R.top() - bl.height() / 2 + fw - 4), bl));
    m_cornerGrips[TopRight]->setRect(QRectF(
        QPointF(R.right() - tr.width() - fw / 2 - 4, R.top() - tr.height() / 2 + fw - 4), tr));

    for (int corner : {BottomRight, BottomLeft, TopLeft}) {
        m_cornerHandles[corner]->setVisible(!locked);
        m_cornerGrips[corner]->setVisible(!locked);
    }
    // The top-right corner follows the kClose bit alone; the lock does not enter here.
    const bool topRight = !(f & kClose);
    m_cornerHandles[TopRight]->setVisible(topRight);
    m_cornerGrips[TopRight]->setVisible(topRight);
}

void WbGraphicsDelegateFrame::layoutEdges(const QRectF& frameRect, bool locked)
{
    if (!(features() & kEdges) || !m_edgeHandles[BottomEdge])
        return;
    const QRectF& R = frameRect;
    const qreal fw = m_frameWidth;
    // The position is set first because the sensitive area is then read back from the placed
    // handle. Both share one visibility, so a locked item shows neither.
    const auto place = [&](int edge, qreal x, qreal y) {
        m_edgeHandles[edge]->setPos(x, y);
        m_edgeAreas[edge]->setRect(mappedRect(m_edgeHandles[edge]));
        m_edgeHandles[edge]->setVisible(!locked);
        m_edgeAreas[edge]->setVisible(!locked);
    };
    // The size is measured anew for each edge, since the upright and the sideways pictures can
    // differ. Subtracting half of it centres the handle on the middle of the item's edge.
    QSizeF s = mappedRect(m_edgeHandles[BottomEdge]).size();
    place(BottomEdge, R.center().x() - s.width() / 2, R.bottom() - fw - s.height() / 2);
    s = mappedRect(m_edgeHandles[LeftEdge]).size();
    place(LeftEdge, R.left() + fw - s.width() / 2, R.center().y() - s.height() / 2);
    s = mappedRect(m_edgeHandles[RightEdge]).size();
    place(RightEdge, R.right() - fw - s.width() / 2, R.center().y() - s.height() / 2);
    s = mappedRect(m_edgeHandles[TopEdge]).size();
    place(TopEdge, R.center().x() - s.width() / 2, R.top() + fw - s.height() / 2);
}

void WbGraphicsDelegateFrame::layoutRotateAndMove(const QRectF& frameRect, bool locked)
{
    const unsigned f = features();
    const int x0 = int(frameRect.center().x() - m_handleWidth * 0.5);
    const int y0 = int(frameRect.top() - 4);
    // With both handles in use they move apart, 24 to the right and 22 to the left, so they do not
    // cover each other. A handle on its own stays at the centre.
    m_moveHandle->setPos((f & kKeepAspect) ? x0 + 24 : x0, y0);
    m_rotateHandle->setPos((f & kMoveAndRotateGrip) ? x0 - 22 : x0, y0);
    m_rotateHandle->setVisible((f & kRotate) && !locked);
    m_moveHandle->setVisible((f & kMoveAndRotateGrip) && !locked);
    // Has to follow the visibility calls above, because it overrides them: without kKeepAspect, or
    // in crop style, there is no rotation handle.
    if (!(f & kKeepAspect) || m_cropStyle) {
        m_rotateHandle->setVisible(false);
        m_rotateGrip->setVisible(false);
    }
    m_rotateGrip->setRect(rotateArea());
}

// Gives the area where a press starts a rotation, in frame coordinates. It uses the same shift of
// 22 as layoutRotateAndMove(), so change both together. With the centre at x 50 the area begins at
// 16 next to a move handle, and at 38 without one. Other feature combinations give an empty
// rectangle.
QRectF WbGraphicsDelegateFrame::rotateArea() const
{
    const unsigned f = features();
    const QRectF R = rect();
    if ((f & kMoveAndRotateGrip) && (f & kRotate) && (f & kKeepAspect))
        return QRectF(R.center().x() - 12 - 22, R.top(), m_frameWidth, m_frameWidth);
    if ((f & kKeepAspect) && !(f & kMoveAndRotateGrip))
        return QRectF(R.center().x() - 12, R.top(), m_frameWidth, m_frameWidth);
    return QRectF();
}

// A zero leaves that minimum as it was, and two zeros switch to free mode, where mouseMoveEvent()
// also applies negative scales. A non-zero value ends free mode and turns on crop style.
void WbGraphicsDelegateFrame::setMinimumSize(qreal width, qreal height)
{
    if (width != 0)
        m_minimumWidth = width;
    if (height != 0)
        m_minimumHeight = height;
    if (width == 0 && height == 0) {
        m_freeMode = true;
        return;
    }
    m_freeMode = false;
    setCropStyle();
}

void WbGraphicsDelegateFrame::setSvg(QGraphicsSvgItem* handle, const QString& file)
{
    if (!handle)
        return;
    // setSharedRenderer() does not take ownership, so the renderer is made a child of the handle
    // and is deleted along with it.
    auto* renderer = new QSvgRenderer(file, handle);
    handle->setSharedRenderer(renderer);
}

void WbGraphicsDelegateFrame::setCropStyle()
{
    // Besides the pictures, this flag moves the corners inwards, hides the rotation handle, makes
    // a press in its area a move and lets paint() draw the grid.
    m_cropStyle = true;
    const unsigned f = features();
    if (f & kCorners) {
        for (int i = 0; i < 4; ++i)
            setSvg(m_cornerHandles[i], QString::fromLatin1(kCropCornerImages[i]));
    }
    if (f & kEdges) {
        for (int i = 0; i < 4; ++i)
            setSvg(m_edgeHandles[i], QString::fromLatin1(kCropEdgeImages[i]));
    }
}

void WbGraphicsDelegateFrame::setColor(const QString& color)
{
    if (!color.isEmpty())
        m_color = color;
}

void WbGraphicsDelegateFrame::setBorderWidth(int width)
{
    // -1 stands for "keep the current width".
    if (width != -1)
        m_borderWidth = width;
}

// Finds the tool for a press in frame coordinates, testing edges before the rotation area. On a
// mirrored item the edge seen on the left is the item's right edge, so the tools are swapped to
// name the item's own side. A locked item gives NoTool, and mouseMoveEvent() then ignores the
// drag.
int WbGraphicsDelegateFrame::hitTool(const QPointF& pos) const
{
    if (isLockedItem())
        return NoTool;
    const unsigned f = features();
    if ((f & kEdges) && m_edgeHandles[BottomEdge]) {
        if (mappedRect(m_edgeHandles[BottomEdge]).contains(pos))
            return m_mirrorY ? ResizeTop : ResizeBottom;
        if (mappedRect(m_edgeHandles[LeftEdge]).contains(pos))
            return m_mirrorX ? ResizeRight : ResizeLeft;
        if (mappedRect(m_edgeHandles[RightEdge]).contains(pos))
            return m_mirrorX ? ResizeLeft : ResizeRight;
        if (mappedRect(m_edgeHandles[TopEdge]).contains(pos))
            return m_mirrorY ? ResizeBottom : ResizeTop;
    }
    if ((f & kRotate) && rotateArea().contains(pos))
        return m_cropStyle ? Move : Rotate;
    return Move;
}

void WbGraphicsDelegateFrame::applyCursors()
{
    const unsigned f = features();
    if (f & kEdges) {
        m_edgeAreas[LeftEdge]->setCursor(Qt::SizeHorCursor);
        m_edgeAreas[RightEdge]->setCursor(Qt::SizeHorCursor);
        m_edgeAreas[BottomEdge]->setCursor(Qt::SizeVerCursor);
        m_edgeAreas[TopEdge]->setCursor(Qt::SizeVerCursor);
    }
    if (f & kCorners) {
        m_cornerGrips[BottomRight]->setCursor(Qt::SizeFDiagCursor);
        m_cornerGrips[TopLeft]->setCursor(Qt::SizeFDiagCursor);
        m_cornerGrips[BottomLeft]->setCursor(Qt::SizeBDiagCursor);
        m_cornerGrips[TopRight]->setCursor(Qt::SizeBDiagCursor);
    }
    if ((f & kStretch) && m_stretchGrip)
        m_stretchGrip->setCursor(Qt::SizeBDiagCursor);
    m_rotateHandle->setCursor(m_rotateCursor);
    m_rotateGrip->unsetCursor();
}

void WbGraphicsDelegateFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    const QRectF R = rect();
    // The item's own outline, one frame width inside the frame. The coloured border is stroked
    // along it, half inside and half outside.
    const QRectF inner = R.adjusted(m_frameWidth, m_frameWidth, -m_frameWidth, -m_frameWidth);
    QPainterPath outline;
    outline.addRoundedRect(R, 1, 1, Qt::AbsoluteSize);

    if (R.width() > 1 && R.height() > 1) {
        QPainterPath innerPath;
        innerPath.addRect(inner);
        QPainterPathStroker stroker;
        stroker.setWidth(m_borderWidth);
        painter->fillPath(stroker.createStroke(innerPath), QColor(m_color));
        painter->fillPath(outline.subtracted(innerPath), Qt::transparent);
        // While a tool numbered above Rotate is active in crop style, lines divide the inside into
        // thirds. An inner width of 90 puts them 30 and 60 from the left.
        if (m_cropStyle && m_tool > Rotate) {
            QPen grid(QColor(255, 255, 255, 127), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
            painter->setPen(grid);
            const int cw = int(inner.width() / 3);
            const int ch = int(inner.height() / 3);
            const int left = int(inner.left());
            const int top = int(inner.top());
            const int bottom = int(inner.bottom());
            const int right = int(inner.right());
            painter->drawLine(left + cw, top, left + cw, bottom);
            painter->drawLine(left + 2 * cw, top, left + 2 * cw, bottom);
            painter->drawLine(left, top + ch, right, top + ch);
            painter->drawLine(left, top + 2 * ch, right, top + 2 * ch);
        }
    }
    QBrush band = brush();
    band.setColor(Qt::transparent);
    painter->fillPath(outline, band);
    painter->restore();
}

// Just the band between the outer rectangle and the item's outline counts as the frame. Presses
// inside it therefore pass through to what lies below.
QPainterPath WbGraphicsDelegateFrame::shape() const
{
    QPainterPath path;
    const QRectF R = rect();
    path.addRect(R);
    if (R.width() > 0 && R.height() > 0) {
        QPainterPath inner;
        inner.addRect(R.adjusted(m_frameWidth, m_frameWidth, -m_frameWidth, -m_frameWidth));
        path = path.subtracted(inner);
    }
    return path;
}

// ---- gestures ----

void WbGraphicsDelegateFrame::decompose()
{
    // Splits the item's scene transform into an angle, signed scales and mirror flags, and sets
    // m_gestureValid if that works. Each scale is a mapped side length divided by the local one: a
    // width of 100 that maps to 200 gives 2, or -2 when mirrored. A half turn comes out as both
    // mirrors with angle 0, since the corners land in the same places.
    QGraphicsItem* item = delegatedItem();
    m_gestureValid = false;
    if (!item)
        return;
    const QRectF r = item->boundingRect();
    // A flat item cannot be taken apart into finite scales.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    const QTransform s = item->sceneTransform();
    QPointF p0 = s.map(r.topLeft());
    QPointF p1 = s.map(r.topRight());
    QPointF p2 = s.map(r.bottomLeft());
    const qreal sigmaX = p0.x() > p1.x() ? -1 : 1;
    m_mirrorX = sigmaX < 0;
    if (m_mirrorX) {
        std::swap(p0, p1);
        // After the swap p0 is the mapped top-right corner, so the point below it must be the
        // bottom-right one.
        p2 = s.map(r.bottomRight());
    }
    const qreal sigmaY = p0.y() > p2.y() ? -1 : 1;
    m_mirrorY = sigmaY < 0;
    if (m_mirrorY && !m_mirrorX) {
        p0 = s.map(r.bottomLeft());
        p1 = s.map(r.bottomRight());
        p2 = s.map(r.topLeft());
    }
    m_angle = QLineF(p0, p1).angle();
    m_scaleX = QLineF(p0, p1).length() / r.width() * sigmaX;
    m_scaleY = QLineF(p0, p2).length() / r.height() * sigmaY;
    // A zero scale would make later divisions and the inverse impossible. The gesture stays
    // invalid and moves are ignored.
    if (qFuzzyIsNull(m_scaleX) || qFuzzyIsNull(m_scaleY))
        return;

    // compose() reads the drag and offset fields, so they are set to neutral for one call and the
    // drag values put back afterwards. The difference between the item's translation and this
    // plain one becomes the base offset, so that compose() reproduces the item's starting
    // position.
    const qreal fx = m_dragScaleX, fy = m_dragScaleY, tx = m_dragOffsetX, ty = m_dragOffsetY;
    m_dragScaleX = m_dragScaleY = 1;
    m_dragOffsetX = m_dragOffsetY = 0;
    m_baseOffsetX = m_baseOffsetY = 0;
    const QTransform plain = compose();
    m_dragScaleX = fx;
    m_dragScaleY = fy;
    m_dragOffsetX = tx;
    m_dragOffsetY = ty;
    const QTransform own = item->transform();
    m_baseOffsetX = own.dx() - plain.dx();
    m_baseOffsetY = own.dy() - plain.dy();
    m_gestureValid = true;
}

// Joins base and drag values into one transform. QTransform applies the last call first: a point
// is scaled, turned about the scaled centre and then shifted. For a 100 by 50 item at local origin
// with both scales 2, the turning point is (100, 50).
QTransform WbGraphicsDelegateFrame::compose() const
{
    QGraphicsItem* item = delegatedItem();
    const QPointF o = item ? item->boundingRect().center() : QPointF();
    const qreal kx = m_scaleX * m_dragScaleX;
    const qreal ky = m_scaleY * m_dragScaleY;
    QTransform t;
    t.translate(m_baseOffsetX + m_dragOffsetX, m_baseOffsetY + m_dragOffsetY);
    t.translate(o.x() * kx, o.y() * ky);
    t.rotate(-m_angle);
    t.translate(-o.x() * kx, -o.y() * ky);
    t.scale(kx, ky);
    return t;
}

void WbGraphicsDelegateFrame::resetGestureFields()
{
    m_dragScaleX = m_dragScaleY = 1;
    m_dragOffsetX = m_dragOffsetY = 0;
    m_snapAccumulator = 0;
}

void WbGraphicsDelegateFrame::beginGesture(const QPointF& scenePos)
{
    m_gestureStart = scenePos;
    // The order matters: decompose() fills the base values, the reset clears the previous drag,
    // and compose() then yields the untouched starting transform that anchorCorrection() compares
    // with.
    decompose();
    resetGestureFields();
    m_startTransform = compose();
    if (QGraphicsItem* item = delegatedItem())
        m_startSize = item->boundingRect().size();
}

void WbGraphicsDelegateFrame::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // Must run before anything changes the item; commitItemState() on release is its counterpart.
    if (m_delegate)
        m_delegate->rememberItemState();
    beginGesture(event->scenePos());
    const int hit = hitTool(QPointF(qRound(event->pos().x()), qRound(event->pos().y())));
    // Move is also the answer when no edge or rotation area was hit. In that case m_tool keeps its
    // value, so a tool chosen before this press is not lost.
    if (hit != Move)
        m_tool = hit;
    if (m_tool == Rotate)
        makeAngleLabel(int(m_angle) % 360);
    // Accepting the press makes the frame the mouse grabber, so it receives the moves and the
    // release that follow.
    event->accept();
}

void WbGraphicsDelegateFrame::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    QGraphicsItem* item = delegatedItem();
    if (!item || !m_gestureValid || m_tool == NoTool
        || WbDrawingController::instance()->currentStylusTool() == WbDrawingController::Hand)
        return;

    const QPointF now = event->scenePos();
    // Distances are measured from the start of the gesture, not from the last event, so rounding
    // does not add up over a long drag.
    const qreal dx = now.x() - m_gestureStart.x();
    const qreal dy = now.y() - m_gestureStart.y();
    const QRectF r = item->boundingRect();
    // Width and height carry the sign of the scale and are negative on a mirrored item; the step
    // functions count on that.
    const qreal w = r.width() * m_scaleX;
    const qreal h = r.height() * m_scaleY;
    const bool resizeTool = m_tool >= ResizeBottomRight && m_tool <= ResizeTopRight;

    if (m_mode == TransformMode && resizeTool)
        scaleStep(m_tool, dx, dy, w, h);
    if (m_tool == Rotate) {
        m_dragOffsetX = m_dragOffsetY = 0;
        rotateStep(event->lastScenePos(), now);
    } else if (m_tool == Move) {
        m_dragOffsetX = dx;
        m_dragOffsetY = dy;
    }
    if (m_mode == ResizeMode && resizeTool) {
        resizeModeStep(m_tool, event->lastScenePos(), now, dx, dy);
        // The item has been given a new size here, so its transform must not be set as well.
        return;
    }
    if (resizeTool)
        anchorCorrection(m_tool);
    // Outside free mode a scale that is not positive is held back, and the item keeps its last
    // transform. A transform that cannot be inverted is refused in either case.
    if ((m_dragScaleX > 0 && m_dragScaleY > 0) || m_freeMode) {
        const QTransform t = compose();
        if (finiteTransform(t) && !qFuzzyIsNull(t.determinant()))
            item->setTransform(t);
    }
}

void WbGraphicsDelegateFrame::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    applyCursors();
    showAngleCursor(false);
    if (m_delegate)
        m_delegate->commitItemState();
    // Folds the finished drag into the base values. The drag values themselves are cleared by the
    // next beginGesture().
    m_scaleX *= m_dragScaleX;
    m_scaleY *= m_dragScaleY;
    m_baseOffsetX += m_dragOffsetX;
    m_baseOffsetY += m_dragOffsetY;
    event->accept();
    m_tool = Move;
    QGraphicsItem::mouseReleaseEvent(event);
}

// Turns the pointer distance into a ratio of new to old size. Dragging the bottom-right corner 10
// to the right gives (100 + 10) / 100 = 1.1, and mirrored (-100 - 10) / -100, also 1.1. Corner
// tools name the side seen on screen and so need the mirror flags; edge tools were already swapped
// by hitTool().
bool WbGraphicsDelegateFrame::scaleStep(int tool, qreal dx, qreal dy, qreal w, qreal h)
{
    const bool mx = m_mirrorX, my = m_mirrorY;
    if (qFuzzyIsNull(w) || qFuzzyIsNull(h))
        return false;
    switch (tool) {
    case ResizeBottomRight:
        cornerStep((mx ? w - dx : w + dx) / w, (my ? h - dy : h + dy) / h, w, h);
        break;
    case ResizeBottomLeft:
        cornerStep((mx ? w + dx : w - dx) / w, (my ? h - dy : h + dy) / h, w, h);
        break;
    case ResizeTopLeft:
        cornerStep((mx ? w + dx : w - dx) / w, (my ? h + dy : h - dy) / h, w, h);
        break;
    case ResizeTopRight:
        cornerStep((mx ? w - dx : w + dx) / w, (my ? h + dy : h - dy) / h, w, h);
        break;
    case ResizeRight:
        edgeStepX((w + dx) / w, w);
        break;
    case ResizeLeft:
        edgeStepX((w - dx) / w, w);
        break;
    case ResizeTop:
        edgeStepY((h - dy) / h, h);
        break;
    case ResizeBottom:
        edgeStepY((h + dy) / h, h);
        break;
    default:
        return false;
    }
    return true;
}

void WbGraphicsDelegateFrame::cornerStep(qreal sx, qreal sy, qreal w, qreal h)
{
    // The mean of both ratios is tested against the minimum and, with a kept aspect, used for both
    // directions. For 100 by 50 with 1.2 and 1.0 it is 1.1, giving 110 by 55. A refused step
    // leaves the last accepted scale in force.
    const qreal s = (sx + sy) / 2;
    const bool accepted = (m_mirrorX ? -w : w) * s > m_minimumWidth
        && (m_mirrorY ? -h : h) * s > m_minimumHeight;
    if (!accepted)
        return;
    if (m_keepAspect) {
        m_dragScaleX = m_dragScaleY = s;
    } else {
        m_dragScaleX = sx;
        m_dragScaleY = sy;
    }
}

// Sets the horizontal drag scale. With flipping allowed, shrinking below the minimum turns the
// item over: at width 100 and minimum 10, a ratio of 0.05 becomes -1, and -0.05 becomes -0.1.
// Without flipping, a step counts if it grows the item or leaves it wider than the frame band.
// mouseMoveEvent() applies negative results in free mode only.
void WbGraphicsDelegateFrame::edgeStepX(qreal sx, qreal w)
{
    if ((features() & kFlip) && sx != 0) {
        if (m_minimumWidth > qAbs(sx * w)) {
            if (sx < 0) {
                sx = -m_minimumWidth / qAbs(w);
            } else {
                m_flipPendingX = !m_flipPendingX;
                sx = -1.0;
            }
            // A crop minimum clamps instead of flipping.
            if (m_minimumWidth != m_frameWidth) {
                sx = m_minimumWidth / w;
                m_flipPendingX = false;
            }
        }
        m_dragScaleX = sx;
        return;
    }
    if (sx > 1 || sx * w > m_frameWidth)
        m_dragScaleX = sx;
}

// The vertical twin of edgeStepX(); a rule changed in one has to change in the other. Its crop
// test also compares with the frame width, because both minimums start from that value.
void WbGraphicsDelegateFrame::edgeStepY(qreal sy, qreal h)
{
    if ((features() & kFlip) && sy != 0) {
        if (m_minimumHeight > qAbs(sy * h)) {
            if (sy < 0) {
                sy = -m_minimumHeight / qAbs(h);
            } else {
                m_flipPendingY = !m_flipPendingY;
                sy = -1.0;
            }
            if (m_minimumHeight != m_frameWidth) {
                sy = m_minimumHeight / h;
                m_flipPendingY = false;
            }
        }
        m_dragScaleY = sy;
        return;
    }
    if (sy > 1 || sy * h > m_frameWidth)
        m_dragScaleY = sy;
}

// Adds the turn between the last two pointer positions, seen from the frame's centre, and snaps
// near multiples of 45 and then of 30 degrees. With a tolerance of 3, 47 becomes 45 because 47 %
// 45 is 2, and 58 becomes 60 because 58 % 30 is 28.
bool WbGraphicsDelegateFrame::rotateStep(const QPointF& last, const QPointF& now)
{
    const QPointF k = sceneBoundingRect().center();
    const qreal a = QLineF(k, last).angleTo(QLineF(k, now));
    m_angle += a;
    const int i = int(m_angle);
    const qreal tol = m_snapTolerance;
    bool snapped = true;
    if (i % 45 >= 45 - tol || tol >= i % 45)
        m_angle = qRound(m_angle / 45) * 45;
    else if (i % 30 >= 30 - tol || tol >= i % 30)
        m_angle = qRound(m_angle / 30) * 30;
    else
        snapped = false;
    if (snapped) {
        // Small steps would be swallowed by the snap each time, so they are summed up. With a
        // tolerance of 3 and steps of 1 from 45, the fourth step releases the angle at 49.
        // angleTo() gives a clockwise step as nearly 360, so the upper limit catches turns in that
        // direction.
        m_snapAccumulator += a;
        const int gathered = int(m_snapAccumulator) % 360;
        if (gathered > tol && gathered < 360 - tol) {
            m_angle += m_snapAccumulator;
            m_snapAccumulator = 0;
        }
    }
    makeAngleLabel(int(m_angle) % 360);
    showAngleCursor(true);
    return snapped;
}

// Keeps the corner opposite the dragged one in place while the item is scaled. It picks that
// corner in local coordinates, compares where the starting and the current transform put it, and
// adds the difference to the drag offset. If scaling from the top left moves the right side from
// 100 to 150, the offset becomes -50.
void WbGraphicsDelegateFrame::anchorCorrection(int tool)
{
    QGraphicsItem* item = delegatedItem();
    if (!item)
        return;
    const QRectF r = item->boundingRect();
    const bool mx = m_mirrorX, my = m_mirrorY;
    bool rightSide = false;
    bool bottomSide = false;
    switch (tool) {
    case ResizeTop:
    case ResizeLeft:
        rightSide = true;
        bottomSide = true;
        break;
    case ResizeRight:
    case ResizeBottom:
        break;
    case ResizeBottomLeft:
        // Mirroring swaps the local sides seen on screen: the point that appears at the top right
        // is local top right on a plain item, but local top left on one mirrored in x.
        rightSide = !mx;
        bottomSide = my;
        break;
    case ResizeTopLeft:
        rightSide = !mx;
        bottomSide = !my;
        break;
    case ResizeTopRight:
        rightSide = mx;
        bottomSide = !my;
        break;
    case ResizeBottomRight:
        if (!mx && !my) {
        } else if (mx && my) {
            // With both mirrors the local bottom-right corner appears at the top left, opposite
            // the dragged corner.
            rightSide = bottomSide = true;
        } else if (mx) {
            rightSide = true;
            bottomSide = m_flipPendingY;
        } else {
            const bool toBottomRight = m_flipPendingX && !m_flipPendingY;
            rightSide = toBottomRight;
            bottomSide = true;
        }
        break;
    default:
        return;
    }
    const QPointF q(rightSide ? r.right() : r.left(), bottomSide ? r.bottom() : r.top());
    const QTransform now = compose();
    const QPointF before = m_startTransform.map(q);
    const QPointF after = now.map(q);
    m_dragOffsetX += before.x() - after.x();
    m_dragOffsetY += before.y() - after.y();
}

// Picks the scene corner that should stay put when the top or left edge is dragged; it depends on
// the angle and on double mirroring. Other tools get a null point, as resizeBy() does not shift
// the item for them.
QPointF WbGraphicsDelegateFrame::anchorCorner(int tool) const
{
    QGraphicsItem* item = delegatedItem();
    if (!item)
        return QPointF();
    const QRectF sr = item->sceneBoundingRect();
    const bool both = m_mirrorX && m_mirrorY;
    const qreal a = m_angle;
    if (tool == ResizeTop) {
        if (both)
            return (0 < a && a < 90) ? sr.topLeft() : sr.topRight();
        return (0 < a && a <= 90) ? sr.bottomRight() : sr.bottomLeft();
    }
    if (tool == ResizeLeft) {
        if (both)
            return (0 < a && a < 90) ? sr.bottomLeft() : sr.topLeft();
        return (0 < a && a <= 90) ? sr.topRight() : sr.bottomRight();
    }
    return QPointF();
}

QSizeF WbGraphicsDelegateFrame::resizeBy(int tool, qreal a, qreal b)
{
    // Taken before the resize, so that the same corner can be compared afterwards and the item
    // moved back by the drift.
    m_anchorPoint = anchorCorner(tool);
    QGraphicsItem* item = delegatedItem();
    auto* resizable = dynamic_cast<WbResizableGraphicsItem*>(item);
    if (!resizable)
        return QSizeF();
    const bool both = m_mirrorX && m_mirrorY;
    QSizeF delta(0, 0);
    switch (tool) {
    case ResizeTop:
        // Dragging the top edge down makes the item shorter, so the sign is reversed; with both
        // mirrors it turns round again.
        delta = QSizeF(0, both ? b : -b);
        break;
    case ResizeLeft:
        delta = QSizeF(both ? a : -a, 0);
        break;
    case ResizeRight:
        delta = QSizeF(m_mirrorX ? -a : a, 0);
        break;
    case ResizeBottom:
        delta = QSizeF(0, m_mirrorY ? -b : b);
        break;
    default:
        break;
    }
    // The size is built from the stored start size plus the change, not from the current size, so
    // repeated events do not pile up.
    resizable->resize(m_startSize + delta);
    if (tool == ResizeTop || tool == ResizeLeft)
        item->setPos(item->pos() + (m_anchorPoint - anchorCorner(tool)));
    return delta;
}

void WbGraphicsDelegateFrame::resizeModeStep(int tool, const QPointF& last, const QPointF& now,
                                             qreal dx, qreal dy)
{
    const bool both = m_mirrorX && m_mirrorY;
    if (tool >= ResizeTop && tool <= ResizeLeft) {
        resizeBy(tool, dx, dy);
        return;
    }
    if (tool == ResizeTopRight) {
        resizeBy(tool, dx, dy);
        return;
    }
    int vertical = ResizeTop;
    int horizontal = ResizeLeft;
    if (tool == ResizeBottomRight || tool == ResizeBottomLeft)
        vertical = both ? ResizeTop : ResizeBottom;
    else
        vertical = both ? ResizeBottom : ResizeTop;
    if (tool == ResizeBottomRight)
        horizontal = both ? ResizeLeft : ResizeRight;
    else
        horizontal = both ? ResizeRight : ResizeLeft;

    // A corner drag is done as two edge drags. The vertical change is added to the start size for
    // a moment, so that the second resize keeps the new height.
    const QSizeF d1 = resizeBy(vertical, dx, dy);
    m_startSize += d1;
    const QLineF motion(last, now);
    const qreal length = motion.length();
    // Turns the last pointer step into the item's own axes: the cosine part runs along its width,
    // the sine part along its height.
    const qreal phi = qDegreesToRadians(motion.angle() - m_angle);
    const QSizeF d2 = resizeBy(horizontal, length * std::cos(phi), -length * std::sin(phi));
    // The vertical change is measured from the gesture start and is taken out again, while the
    // horizontal one is a single step and has to stay. From 100 by 50 with 10 down in total and a
    // step of 5 to the right, the item becomes 105 by 60 and the stored size 105 by 50.
    m_startSize = m_startSize - d1 + d2;
    m_tool = tool;
}

// Paints the angle into a small rounded picture and makes it a cursor with its hot spot in the
// middle. The mask cuts off the corners outside the rounding.
void WbGraphicsDelegateFrame::makeAngleLabel(int degrees)
{
    QBitmap mask(45, 30);
    {
        QImage maskImage(45, 30, QImage::Format_Mono);
        maskImage.fill(255);
        QPainter p(&maskImage);
        p.setBrush(Qt::black);
        p.setPen(Qt::black);
        p.drawRoundedRect(QRectF(0, 0, 44, 29), 6, 6);
        p.end();
        mask = QBitmap::fromImage(maskImage);
    }
    QPixmap picture(45, 30);
    picture.fill(Qt::white);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.drawRoundedRect(QRectF(1, 1, 43, 28), 6, 6);
    p.setFont(QFont(QStringLiteral("Arial"), 10));
    p.drawText(QRectF(1, 1, 45, 30), Qt::AlignCenter, QString::number(degrees) + QChar(0x00B0));
    // Painting has to end before setMask(), which must not be used on a pixmap that is still being
    // painted on.
    p.end();
    picture.setMask(mask);
    m_angleCursor = QCursor(picture, picture.width() / 2, picture.height() / 2);
}

// Sets the label cursor on the viewport of every view of the scene, or takes it off again.
// Rotation steps switch it on and the mouse release switches it off; a frame outside a scene has
// no views to change.
void WbGraphicsDelegateFrame::showAngleCursor(bool on)
{
    if (!scene())
        return;
    const auto views = scene()->views();
    for (QGraphicsView* view : views) {
        if (on)
            view->viewport()->setCursor(m_angleCursor);
        else
            view->viewport()->unsetCursor();
    }
}
