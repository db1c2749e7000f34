/*
 * Supplies the delegate ownership and the item-data helpers that board items share. Lock, flip,
 * rotate and stacking state live in QGraphicsItem data roles, so the static helpers work on a
 * plain QGraphicsItem, and a role that was never set reads as false or 0.
 */
#include "board/items/wbgraphicsitem.h"

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbitemroles.h"

#include <QGraphicsItem>

WbGraphicsItem::~WbGraphicsItem()
{
    // Forget the delegate first, so item changes raised while it takes the
    // item off its scene no longer reach it.
    WbGraphicsItemDelegate* delegate = m_delegate;
    m_delegate = nullptr;
    delete delegate;
}

void WbGraphicsItem::remove(bool canUndo)
{
    if (m_delegate)
        m_delegate->remove(canUndo, false);
}

WbGraphicsItemDelegate* WbGraphicsItem::delegateOf(QGraphicsItem* item)
{
    if (!item)
        return nullptr;
    const int kind = item->type();
    if (kind != WbItemKind::Pixmap && kind != WbItemKind::Text && kind != WbItemKind::StrokesGroup)
        return nullptr;
    auto* owner = dynamic_cast<WbGraphicsItem*>(item);
    return owner ? owner->delegate() : nullptr;
}

void WbGraphicsItem::assignZValue(QGraphicsItem* item, qreal z)
{
    item->setZValue(z);
    // stackingZ reads this stored number and not zValue(), so a z set through setZValue alone does
    // not count in the stacking order.
    item->setData(WbItemRole::OwnZ, z);
}

bool WbGraphicsItem::isLocked(const QGraphicsItem* item)
{
    return item->data(WbItemRole::Locked).toBool();
}

bool WbGraphicsItem::canFlip(const QGraphicsItem* item)
{
    return item->data(WbItemRole::CanFlip).toBool();
}

bool WbGraphicsItem::canRotate(const QGraphicsItem* item)
{
    return item->data(WbItemRole::CanRotate).toBool();
}

qreal WbGraphicsItem::stackingZ(const QGraphicsItem* item)
{
    const QGraphicsItem* parent = item->parentItem();
    // Only the direct parent is looked at. Two children of a group with z 5 both give 5, so
    // neither sorts below the other.
    if (parent && parent->type() == WbItemKind::Group)
        item = parent;
    return item->data(WbItemRole::OwnZ).toReal();
}

bool WbGraphicsItem::lessByStackingOrder(const QGraphicsItem* a, const QGraphicsItem* b)
{
    return stackingZ(a) < stackingZ(b);
}
