/*
 * Implements the filled polygon item and its share in the lifetime of a stroke. setStroke() makes
 * the link on both sides, and leaveStroke(), also run by the destructor, undoes it and deletes a
 * stroke left without polygons. A stroke that dies first calls forgetStroke() instead, so neither
 * side keeps a dangling pointer. Clones take over shape and look but join no stroke.
 */
#include "board/strokes/wbgraphicspolygonitem.h"

#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgeometry.h"
#include "board/strokes/wbgraphicsstroke.h"

#include <QPainter>
#include <QPen>

WbGraphicsPolygonItem::WbGraphicsPolygonItem(const QLineF& line, qreal startWidth, qreal endWidth)
    : QGraphicsPolygonItem(WbGeometry::lineToPolygon(line, startWidth, endWidth))
    , m_segmentLine(line)
    , m_segmentWidth(endWidth)
    , m_builtFromLine(true)
{
    initialize();
}

WbGraphicsPolygonItem::WbGraphicsPolygonItem(const QPolygonF& polygon, QGraphicsItem* parent)
    : QGraphicsPolygonItem(polygon, parent)
{
    initialize();
}

void WbGraphicsPolygonItem::initialize()
{
    // Layer 3 is the band from 1 to 1000000 in WbZLayerController.
    setData(WbItemRole::ZLayer, 3);
    setUuid(QUuid::createUuid());
}

WbGraphicsPolygonItem::~WbGraphicsPolygonItem()
{
    leaveStroke();
}

int WbGraphicsPolygonItem::type() const
{
    return WbItemKind::Polygon;
}

void WbGraphicsPolygonItem::setColor(const QColor& color)
{
    setBrush(QBrush(color));
    // Without a pen the shape stays exactly as wide as its outline.
    setPen(Qt::NoPen);
    m_translucent = color.alphaF() < 1.0;
}

void WbGraphicsPolygonItem::leaveStroke()
{
    if (!m_stroke)
        return;
    WbGraphicsStroke* stroke = m_stroke;
    // Cleared before the stroke can be deleted, so the item never points to a stroke that is gone.
    m_stroke = nullptr;
    if (stroke->removePolygon(this))
        delete stroke;
}

void WbGraphicsPolygonItem::setStroke(WbGraphicsStroke* stroke)
{
    if (!stroke)
        return;
    // Leaving first would delete the stroke if this were its only polygon, and addPolygon() would
    // then run on freed memory.
    if (stroke == m_stroke)
        return;
    leaveStroke();
    m_stroke = stroke;
    stroke->addPolygon(this);
}

void WbGraphicsPolygonItem::forgetStroke(WbGraphicsStroke* stroke)
{
    if (m_stroke == stroke)
        m_stroke = nullptr;
}

void WbGraphicsPolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing, true);
    QGraphicsPolygonItem::paint(painter, option, widget);
}

// Keeps the id in WbItem and the one in the item data equal.
void WbGraphicsPolygonItem::setUuid(const QUuid& uuid)
{
    WbItem::setUuid(uuid);
    setData(WbItemRole::Uuid, uuid);
}

WbItem* WbGraphicsPolygonItem::clone() const
{
    // The constructor gives the copy a fresh uuid and layer 3; neither is taken from the source.
    auto* copy = new WbGraphicsPolygonItem(polygon(), nullptr);
    copyParametersTo(copy);
    return copy;
}

void WbGraphicsPolygonItem::copyParametersTo(WbItem* copy) const
{
    auto* target = dynamic_cast<WbGraphicsPolygonItem*>(copy);
    if (!target)
        return;
    target->m_segmentLine = m_segmentLine;
    target->m_segmentWidth = m_segmentWidth;
    target->m_builtFromLine = m_builtFromLine;
    target->setTransform(transform());
    target->setBrush(brush());
    target->setPen(pen());
    target->m_translucent = m_translucent;
    target->setFillRule(fillRule());
    target->m_colorOnDark = m_colorOnDark;
    target->m_colorOnLight = m_colorOnLight;
    target->setZValue(zValue());
    target->setData(WbItemRole::LayerKind, data(WbItemRole::LayerKind));
}

WbGraphicsScene* WbGraphicsPolygonItem::boardScene() const
{
    // Null while the item is in no scene or in a scene of another class.
    return qobject_cast<WbGraphicsScene*>(scene());
}
