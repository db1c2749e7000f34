/*
 * Joins the polygons of a stroke into one scene item that is coloured, hit-tested, dragged and
 * cloned as a whole. Colours live in the child polygons, so the setters and getters walk
 * childItems(), while brush mode, lock state, layer and a second copy of the uuid sit in the
 * item's data roles. The polygons are also given a pointer back to the group, which clone() sets
 * and the destructor clears. Mouse events and item changes go through the delegate, which
 * remembers state on press and commits it on release.
 */
#include "board/strokes/wbgraphicsstrokesgroup.h"

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgraphicspolygonitem.h"
#include "board/strokes/wbgraphicsstroke.h"

#include <QGraphicsSceneMouseEvent>
#include <QStyleOptionGraphicsItem>

namespace {
constexpr unsigned kGroupFeatures = 0x4FF;

// Null and children of other kinds both give nullptr, so callers need a single test. The type()
// check is what makes the static_cast valid.
WbGraphicsPolygonItem* asPolygon(QGraphicsItem* item)
{
    return item && item->type() == WbItemKind::Polygon ? static_cast<WbGraphicsPolygonItem*>(item)
                                                       : nullptr;
}
}

WbGraphicsStrokesGroup::WbGraphicsStrokesGroup(QGraphicsItem* parent)
    : QGraphicsItemGroup(parent)
{
    setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
    // A clone gets its own identity here, because clone() runs this constructor and
    // copyParametersTo() leaves the uuid out.
    setUuid(QUuid::createUuid());
    setData(WbItemRole::ZLayer, 2);
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsSelectable, true);
    setFlag(ItemIsMovable, true);
    // The setFlag() calls above already trigger itemChange(), which is why that method tests for a
    // delegate before using it.
    setDelegate(new WbGraphicsItemDelegate(this, nullptr, nullptr, kGroupFeatures));
}

WbGraphicsStrokesGroup::~WbGraphicsStrokesGroup()
{
    if (auto* board = qobject_cast<WbGraphicsScene*>(scene()))
        board->forgetStrokesGroup(this);
    // Children still pointing here must not reach a half-destroyed group.
    const auto children = childItems();
    // QGraphicsItem's destructor deletes the children after this body has run, so their back
    // pointers have to be cleared now.
    for (QGraphicsItem* child : children) {
        if (WbGraphicsPolygonItem* polygon = asPolygon(child))
            polygon->setStrokesGroup(nullptr);
    }
}

int WbGraphicsStrokesGroup::type() const
{
    return WbItemKind::StrokesGroup;
}

int WbGraphicsStrokesGroup::itemType() const
{
    return WbItemKind::StrokesGroup;
}

// A colorKind outside 0 to 2 changes nothing.
void WbGraphicsStrokesGroup::setColor(const QColor& color, int colorKind)
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        WbGraphicsPolygonItem* polygon = asPolygon(child);
        if (!polygon)
            continue;
        if (colorKind == 0)
            polygon->setColor(color);
        else if (colorKind == 1)
            polygon->setColorOnLightBackground(color);
        else if (colorKind == 2)
            polygon->setColorOnDarkBackground(color);
    }
}

QColor WbGraphicsStrokesGroup::color(int colorKind) const
{
    const auto children = childItems();
    // childItems() is sorted by stacking order, so walking it backwards lets the topmost polygon
    // answer: with a red polygon below a blue one the result is blue.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        WbGraphicsPolygonItem* polygon = asPolygon(*it);
        if (!polygon)
            continue;
        switch (colorKind) {
        case 0:
            return polygon->color();
        case 1:
            return polygon->colorOnLightBackground();
        case 2:
            return polygon->colorOnDarkBackground();
        default:
            return QColor();
        }
    }
    return QColor();
}

void WbGraphicsStrokesGroup::setBrushMode(int mode)
{
    setData(WbItemRole::BrushMode, mode);
}

// A mode that was never set reads as 0, since an invalid QVariant converts to 0.
int WbGraphicsStrokesGroup::brushMode() const
{
    return data(WbItemRole::BrushMode).toInt();
}

// A selected group can be grabbed anywhere in its bounding rectangle, an unselected one just on
// its strokes. Child shapes are mapped to the group's coordinates before they are merged.
QPainterPath WbGraphicsStrokesGroup::shape() const
{
    QPainterPath path;
    if (isSelected()) {
        path.addRect(boundingRect());
        return path;
    }
    const auto children = childItems();
    for (QGraphicsItem* child : children)
        path = path.united(child->mapToParent(child->shape()));
    return path;
}

void WbGraphicsStrokesGroup::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The frame of the delegate shows the selection, not Qt's dashed outline.
    QStyleOptionGraphicsItem plain(*option);
    plain.state &= ~QStyle::State_Selected;
    QGraphicsItemGroup::paint(painter, &plain, widget);
    if (delegate())
        delegate()->paintDecorations(painter, option, widget);
}

// The uuid is held both in WbItem and in a data role, and the two must change together.
void WbGraphicsStrokesGroup::setUuid(const QUuid& uuid)
{
    WbItem::setUuid(uuid);
    setData(WbItemRole::Uuid, uuid);
}

void WbGraphicsStrokesGroup::copyParametersTo(WbItem* copy) const
{
    // WbItem and QGraphicsItem are unrelated bases, so reaching one from the other takes a
    // dynamic_cast.
    auto* target = dynamic_cast<QGraphicsItem*>(copy);
    if (!target)
        return;
    target->setTransform(transform());
    target->setPos(pos());
    target->setFlag(ItemIsMovable, true);
    target->setFlag(ItemIsSelectable, true);
    target->setData(WbItemRole::LayerKind, data(WbItemRole::LayerKind));
    target->setData(WbItemRole::Locked, data(WbItemRole::Locked));
    target->setZValue(zValue());
}

WbItem* WbGraphicsStrokesGroup::clone() const
{
    auto* copy = new WbGraphicsStrokesGroup();
    copyParametersTo(copy);
    copy->setTransform(QTransform());
    copy->setPos(0, 0);

    // The children are copied in page coordinates, so the source stands at
    // the origin while they are read.
    auto* self = const_cast<WbGraphicsStrokesGroup*>(this);
    // An early return between here and the restore below would leave the source at the origin. A
    // polygon at (10,10) in a group at (100,50) is copied at (10,10), and moving the finished copy
    // to (100,50) puts it back at (110,60).
    const QTransform keptTransform = transform();
    const QPointF keptPos = pos();
    self->setTransform(QTransform());
    self->setPos(0, 0);

    // The copied polygons share this one stroke. When the group holds no polygon nothing refers to
    // it, and it is deleted after the loop.
    auto* stroke = new WbGraphicsStroke();
    bool strokeUsed = false;
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        WbGraphicsPolygonItem* polygon = asPolygon(child);
        if (!polygon)
            continue;
        auto* polygonCopy = static_cast<WbGraphicsPolygonItem*>(polygon->clone());
        copy->addToGroup(polygonCopy);
        polygonCopy->setStrokesGroup(copy);
        polygonCopy->setStroke(stroke);
        strokeUsed = true;
    }
    if (!strokeUsed)
        delete stroke;

    self->setTransform(keptTransform);
    self->setPos(keptPos);
    copy->setTransform(keptTransform);
    copy->setPos(keptPos);
    return copy;
}

void WbGraphicsStrokesGroup::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (delegate())
        delegate()->rememberItemState();
    QGraphicsItemGroup::mousePressEvent(event);
    event->accept();
    // The base class selects a selectable item on press, so the selection is taken back
    // afterwards.
    setSelected(false);
}

void WbGraphicsStrokesGroup::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class would drag the group, so a locked one has to stop before that call.
    if (data(WbItemRole::Locked).toBool()) {
        event->ignore();
        return;
    }
    QGraphicsItemGroup::mouseMoveEvent(event);
    event->accept();
    setSelected(false);
}

void WbGraphicsStrokesGroup::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (delegate())
        delegate()->commitItemState();
    event->accept();
    if (delegate())
        delegate()->mouseReleaseEvent(event);
    QGraphicsItemGroup::mouseReleaseEvent(event);
}

QVariant WbGraphicsStrokesGroup::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The delegate may replace the value first. For a position change the base class then returns
    // the delegate's point, and that is where the item goes.
    const QVariant delegated = delegate() ? delegate()->itemChange(change, value) : value;
    return QGraphicsItemGroup::itemChange(change, delegated);
}
