/*
 * Holds a movable, selectable rectangle item whose outer margin shrinks as the board's zoom grows.
 * The controller's zoomChanged signal updates m_antiScaleRatio; boundingRect turns that ratio into
 * a margin, shape wraps the same rectangle in a path, and paint fills it while m_enclosedItems has
 * entries. The mouse handlers record scene points and an operation number, and setEnclosedItems
 * puts the frame back to its empty, hidden state.
 */
#include "board/frames/wbselectionframe.h"

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbitemroles.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
const QColor kBandColor(127, 127, 127, 127);
const double kZoomRatioFactor = 1.053125;
}

WbSelectionFrame::WbSelectionFrame(WbBoardController* controller)
    : QObject(nullptr)
    , QGraphicsRectItem(nullptr)
    , m_brush(kBandColor)
    , m_board(controller)
{
    setBrush(m_brush);
    setPen(Qt::NoPen);
    setData(WbItemRole::LayerKind, WbLayerKind::Control);
    setData(WbItemRole::ZLayer, 11);
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable
             | QGraphicsItem::ItemSendsGeometryChanges);
    if (controller)
        connect(controller, SIGNAL(zoomChanged(qreal)), this, SLOT(onZoomChanged(qreal)));
    const double relative = controller ? controller->relativeScale() : 1.0;
    m_antiScaleRatio = 1.0 / (relative * kZoomRatioFactor);
}

int WbSelectionFrame::type() const
{
    return WbItemKind::SelectionFrame;
}

QRectF WbSelectionFrame::boundingRect() const
{
    // At a relative scale of 1.0 the ratio is about 0.95, so the 20 unit width gives trunc(18.99)
    // = 18 on each side; at 2.0 it gives trunc(9.49) = 9.
    const qreal grow = std::trunc(m_frameWidth * m_antiScaleRatio);
    return rect().adjusted(-grow, -grow, grow, grow);
}

QPainterPath WbSelectionFrame::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void WbSelectionFrame::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_enclosedItems.isEmpty())
        return;
    painter->fillPath(shape(), m_brush);
}

void WbSelectionFrame::setEnclosedItems(const QList<QGraphicsItem*>& items)
{
    Q_UNUSED(items)
    m_enclosedItems.clear();
    m_locked = false;
    // Qt has to hear of a geometry change before boundingRect starts to return something else, so
    // this precedes setRect.
    prepareGeometryChange();
    setRect(QRectF());
    m_brush = QBrush(kBandColor);
    setVisible(false);
}

void WbSelectionFrame::onZoomChanged(double pZoom)
{
    // Zero would make the ratio infinite and a negative zoom would turn the margin inwards, so
    // both leave the last ratio in place.
    if (pZoom > 0)
        m_antiScaleRatio = 1.0 / (pZoom * kZoomRatioFactor);
}

void WbSelectionFrame::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_pressPoint = m_lastPoint = event->scenePos();
    m_operation = 1;
    // Accepting the press makes this item the mouse grabber, so the moves and the release come
    // here too.
    event->accept();
}

void WbSelectionFrame::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    m_lastPoint = event->scenePos();
    event->accept();
}

void WbSelectionFrame::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    m_operation = 0;
    event->accept();
}
