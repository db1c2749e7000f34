/*
 * Moves graphics items in and out of a group without shifting them on the page. addToGroup merges
 * the item's abilities into the group's delegate, reads the item's placement, reparents it and
 * then gives it a matching local transform; removeFromGroup does the reverse towards the group's
 * parent or the scene. Both rely on placementTransform and keep m_itemsBoundingRect, which
 * boundingRect returns, in step with the children. removeItem and dissolve build on
 * removeFromGroup and set the flags it leaves alone. Mouse events and item changes pass through
 * the delegate where there is one.
 */
#include "board/items/wbgraphicsgroupcontaineritem.h"

#include "board/delegates/wbgraphicsgroupcontaineritemdelegate.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"

#include <QGraphicsTransform>
#include <QMatrix4x4>
#include <QtDebug>

WbGraphicsGroupContainerItem::WbGraphicsGroupContainerItem(QGraphicsItem* parent)
    : QGraphicsItem(parent)
{
    setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
    // Set before the flags, because setFlags raises item changes and itemChange hands them to the
    // delegate only once it exists.
    setDelegate(new WbGraphicsGroupContainerItemDelegate(this, nullptr));
    setFlags(ItemSendsGeometryChanges | ItemIsSelectable | ItemIsMovable);
    setAcceptHoverEvents(true);
    setUuid(QUuid::createUuid());
    setData(WbItemRole::ZLayer, 2);
}

WbGraphicsGroupContainerItem::~WbGraphicsGroupContainerItem() = default;

int WbGraphicsGroupContainerItem::type() const
{
    return WbItemKind::Group;
}

int WbGraphicsGroupContainerItem::itemType() const
{
    return WbItemKind::Group;
}

QRectF WbGraphicsGroupContainerItem::boundingRect() const
{
    return m_itemsBoundingRect;
}

void WbGraphicsGroupContainerItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                         QWidget* widget)
{
    if (delegate())
        delegate()->paintDecorations(painter, option, widget);
}

WbCoreGraphicsScene* WbGraphicsGroupContainerItem::coreScene() const
{
    // Null while the group is on no scene or on one of another type, so callers test the result.
    return qobject_cast<WbCoreGraphicsScene*>(scene());
}

// Works out what to pass to setTransform so that the item, once at newPos in its new parent, maps
// as toTarget does. Qt applies position, rotation, scale and the transformations list on top of
// transform(), so each must be taken out here or it would count twice. For an item at x = 30 with
// scale 2 and origin 0, toTarget sends 1 to 32; without the 30 and the factor 2, identity is left.
// The item's scale must not be 0.
QTransform WbGraphicsGroupContainerItem::placementTransform(QGraphicsItem* item,
                                                            const QTransform& toTarget,
                                                            const QPointF& newPos)
{
    QTransform t = toTarget;
    if (!newPos.isNull())
        t *= QTransform::fromTranslate(-newPos.x(), -newPos.y());
    QMatrix4x4 extra;
    const auto transformations = item->transformations();
    for (QGraphicsTransform* transformation : transformations)
        transformation->applyTo(&extra);
    t *= extra.toTransform().inverted();
    const QPointF origin = item->transformOriginPoint();
    t.translate(origin.x(), origin.y());
    t.rotate(-item->rotation());
    t.scale(1 / item->scale(), 1 / item->scale());
    t.translate(-origin.x(), -origin.y());
    return t;
}

void WbGraphicsGroupContainerItem::mergeFeaturesOnAdd(QGraphicsItem* item)
{
    WbGraphicsItemDelegate* groupDelegate = delegate();
    if (!groupDelegate)
        return;
    // Runs before the item is reparented, so no children means this is the first one and the group
    // takes over its abilities as they are. Later items can only take abilities away or add the
    // lock: after a first item that flips and rotates, one that cannot rotate clears 0x4 and
    // leaves 0x1 and 0x2 set.
    if (!childItems().isEmpty()) {
        if (canFlip(this) && !canFlip(item))
            groupDelegate->setFeature(0x1 | 0x2, false);
        if (canRotate(this) && !canRotate(item))
            groupDelegate->setFeature(0x4, false);
        if (!isLocked(this) && isLocked(item))
            groupDelegate->markLocked(true);
    } else {
        groupDelegate->setFeature(0x1 | 0x2, canFlip(item));
        groupDelegate->setFeature(0x4, canRotate(item));
        groupDelegate->markLocked(isLocked(item));
    }
}

void WbGraphicsGroupContainerItem::addToGroup(QGraphicsItem* item)
{
    if (!item) {
        qWarning("ZpGraphicsGroupContainerItem::addToGroup: cannot add null item");
        return;
    }
    if (item == this) {
        qWarning("ZpGraphicsGroupContainerItem::addToGroup: cannot add a group to itself");
        return;
    }
    mergeFeaturesOnAdd(item);
    // One control child moves the whole group to the control layer, and removing that child does
    // not move it back.
    if (item->data(WbItemRole::LayerKind).toInt() == WbLayerKind::Control)
        setData(WbItemRole::LayerKind, WbLayerKind::Control);

    bool ok = false;
    const QTransform itemTransform = item->itemTransform(this, &ok);
    if (!ok) {
        qWarning("ZpGraphicsGroupContainerItem::addToGroup: could not find a valid transformation from item to group coordinates");
        return;
    }
    // Inside a group the child is not selected or dragged by itself; the group takes over both.
    item->setSelected(false);
    item->setFlag(ItemIsSelectable, false);
    item->setFlag(ItemIsMovable, false);
    item->setFlag(ItemIsFocusable, true);

    // Like itemTransform, this must be read while the item is still in its old place, since
    // leaving the scene and changing parent alter what it maps to.
    const QPointF newPos = mapFromItem(item, 0, 0);
    if (QGraphicsScene* itemScene = item->scene())
        itemScene->removeItem(item);
    // Undoes the addItemToDeletion call that removeItem makes when a child leaves.
    if (WbCoreGraphicsScene* core = coreScene())
        core->removeItemFromDeletion(item);
    // The parent comes first, because position and transform are both relative to it.
    item->setParentItem(this);
    item->setPos(newPos);
    item->setTransform(placementTransform(item, itemTransform, newPos));

    prepareGeometryChange();
    // itemTransform was taken before the move but still holds, as the item has kept its place
    // relative to the group. The rectangle only grows here, by the item and its own children.
    m_itemsBoundingRect |= itemTransform.mapRect(item->boundingRect() | item->childrenBoundingRect());
    update();
}

void WbGraphicsGroupContainerItem::recomputeFeatures(QGraphicsItem* leaving)
{
    WbGraphicsItemDelegate* groupDelegate = delegate();
    const auto children = childItems();
    if (!groupDelegate || children.isEmpty() || (canFlip(leaving) && canRotate(leaving)))
        return;
    bool allFlip = true;
    bool allRotate = true;
    bool anyLocked = false;
    for (QGraphicsItem* child : children) {
        allFlip = allFlip && canFlip(child);
        allRotate = allRotate && canRotate(child);
        anyLocked = anyLocked || isLocked(child);
        // Once both abilities are lost and a lock is found, further children cannot change the
        // outcome.
        if (!allFlip && !allRotate && anyLocked)
            break;
    }
    groupDelegate->setFeature(0x1 | 0x2, allFlip);
    groupDelegate->setFeature(0x4, allRotate);
    groupDelegate->markLocked(anyLocked);
}

void WbGraphicsGroupContainerItem::removeFromGroup(QGraphicsItem* item)
{
    if (!item) {
        qWarning("QGraphicsItemGroup::removeFromGroup: cannot remove null item");
        return;
    }
    recomputeFeatures(item);

    QGraphicsItem* newParent = parentItem();
    bool ok = true;
    // Without a parent group the target is the scene itself, and mapToItem with a null target
    // gives scene coordinates as well, so transform and position agree.
    const QTransform toTarget = newParent ? item->itemTransform(newParent, &ok) : item->sceneTransform();
    const QPointF oldPos = item->mapToItem(newParent, 0, 0);
    item->setParentItem(newParent);
    item->setPos(oldPos);
    item->setTransform(placementTransform(item, toTarget, item->pos()));

    if (auto* boardScene = qobject_cast<WbGraphicsScene*>(item->scene()))
        boardScene->addItem(item);

    prepareGeometryChange();
    // A union cannot be shrunk by one member, so the rectangle is rebuilt from the children that
    // remain; with none left it is empty.
    m_itemsBoundingRect = childrenBoundingRect();
    // Only the movable flag comes back here; selecting and focusing are up to the caller, as in
    // dissolve.
    item->setFlag(ItemIsMovable, true);
}

void WbGraphicsGroupContainerItem::removeItem(QGraphicsItem* item)
{
    if (!item)
        return;
    // Done first, while the group's scene is at hand and the item still belongs to the group.
    if (WbCoreGraphicsScene* core = coreScene())
        core->addItemToDeletion(item);
    removeFromGroup(item);
    // setFlags replaces the whole set, so the movable flag that removeFromGroup has just set is
    // dropped again.
    item->setFlags(ItemIsSelectable | ItemIsFocusable);
}

void WbGraphicsGroupContainerItem::dissolve(bool canUndo)
{
    // childItems returns a list of its own, so the loop is not upset when children leave the group
    // during it.
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        removeFromGroup(child);
        child->setFlag(ItemIsSelectable, true);
        child->setFlag(ItemIsFocusable, true);
    }
    // Comes last, when the children have already been handed on, so the delegate removes an empty
    // group.
    remove(canUndo);
}

void WbGraphicsGroupContainerItem::setUuid(const QUuid& uuid)
{
    WbItem::setUuid(uuid);
    // Mirrors the id into the item's data, where code holding a plain QGraphicsItem can read it.
    setData(WbItemRole::Uuid, uuid);
}

WbGraphicsGroupContainerItem* WbGraphicsGroupContainerItem::cloneWithoutChildren() const
{
    auto* copy = new WbGraphicsGroupContainerItem(nullptr);
    copy->setUuid(uuid());
    copyParametersTo(copy);
    return copy;
}

WbItem* WbGraphicsGroupContainerItem::clone() const
{
    auto* copy = new WbGraphicsGroupContainerItem(nullptr);
    copy->setUuid(uuid());
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        auto* wbChild = dynamic_cast<WbItem*>(child);
        if (!wbChild)
            continue;
        if (auto* childCopy = dynamic_cast<QGraphicsItem*>(wbChild->clone()))
            copy->addToGroup(childCopy);
    }
    // Placement is copied only after the children are in. Their clones carry positions relative to
    // the old group, and addToGroup keeps them right while the copy still sits at the origin: a
    // child at 10 stays at 10. Had the copy been moved to 100 first, that child would end up at
    // -90.
    copyParametersTo(copy);
    return copy;
}

void WbGraphicsGroupContainerItem::copyParametersTo(WbItem* copy) const
{
    auto* target = dynamic_cast<WbGraphicsGroupContainerItem*>(copy);
    if (!target)
        return;
    target->setPos(pos());
    target->setTransform(transform());
    target->setFlag(ItemIsMovable, true);
    target->setFlag(ItemIsSelectable, true);
    target->setData(WbItemRole::LayerKind, data(WbItemRole::LayerKind));
    target->setData(WbItemRole::Locked, data(WbItemRole::Locked));
}

void WbGraphicsGroupContainerItem::prepareForDeletion()
{
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        // Nested groups pass the call on in turn, so it reaches items at any depth of grouping.
        if (auto* wbChild = dynamic_cast<WbGraphicsItem*>(child))
            wbChild->prepareForDeletion();
    }
}

void WbGraphicsGroupContainerItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (delegate() && delegate()->mousePressEvent(event))
        return;
    QGraphicsItem::mousePressEvent(event);
    // Follows the base handler, which may clear the scene's selection.
    setSelected(true);
}

void WbGraphicsGroupContainerItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (delegate() && delegate()->mouseMoveEvent(event))
        return;
    QGraphicsItem::mouseMoveEvent(event);
}

void WbGraphicsGroupContainerItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mouseReleaseEvent(event);
}

QVariant WbGraphicsGroupContainerItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    QVariant v = value;
    if (delegate()) {
        v = delegate()->itemChange(change, value);
        // A child gets no position change of its own when the group moves, so its controls are
        // laid out again from here.
        const auto children = childItems();
        for (QGraphicsItem* child : children) {
            auto* wbChild = dynamic_cast<WbGraphicsItem*>(child);
            if (wbChild && wbChild->delegate())
                wbChild->delegate()->layoutControls();
        }
    }
    return QGraphicsItem::itemChange(change, v);
}
