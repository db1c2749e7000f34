/*
 * Tracks which items the scene must delete, separately from Qt's own item list. addItem enters an
 * item in that set, deleteItem takes it out and destroys it, and the destructor handles what is
 * left.
 */
#include "board/scene/wbcoregraphicsscene.h"

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitemroles.h"

#include <QGraphicsItem>

WbCoreGraphicsScene::WbCoreGraphicsScene(QObject* parent)
    : QGraphicsScene(parent)
{
}

WbCoreGraphicsScene::~WbCoreGraphicsScene()
{
    QSet<QGraphicsItem*> doomed;
    for (QGraphicsItem* item : qAsConst(m_itemsToDelete)) {
        // Every entry is dereferenced here, so an item deleted elsewhere must first leave the set
        // through removeItemFromDeletion. Items without a scene are still deleted.
        if (item->scene() == this || !item->scene())
            doomed.insert(item);
    }
    // An item whose ancestor is deleted too goes with that ancestor.
    QList<QGraphicsItem*> roots;
    for (QGraphicsItem* item : qAsConst(doomed)) {
        bool ancestorDoomed = false;
        for (QGraphicsItem* p = item->parentItem(); p && !ancestorDoomed; p = p->parentItem())
            ancestorDoomed = doomed.contains(p);
        if (!ancestorDoomed)
            roots.append(item);
    }
    // Emptied first, so no item's destructor can find a dying item in the set.
    m_itemsToDelete.clear();
    qDeleteAll(roots);
}

void WbCoreGraphicsScene::addItem(QGraphicsItem* item)
{
    if (!item)
        return;
    m_itemsToDelete.insert(item);
    // A group deletes its children as their parent, so they must not be owned a second time.
    if (item->type() == WbItemKind::Group) {
        const auto children = item->childItems();
        for (QGraphicsItem* child : children)
            m_itemsToDelete.remove(child);
    }
    if (item->scene() != this)
        QGraphicsScene::addItem(item);
    m_modified = true;
}

void WbCoreGraphicsScene::removeItem(QGraphicsItem* item, bool forceDelete)
{
    if (!item)
        return;
    if (item->scene() == this)
        QGraphicsScene::removeItem(item);
    // Without forceDelete the item leaves the scene but stays in the ownership set.
    if (forceDelete)
        deleteItem(item);
    m_modified = true;
}

bool WbCoreGraphicsScene::deleteItem(QGraphicsItem* item)
{
    // Refuses items this scene does not own and reports false, leaving them alive.
    if (!item || !m_itemsToDelete.contains(item))
        return false;
    if (auto* wbItem = dynamic_cast<WbGraphicsItem*>(item))
        wbItem->prepareForDeletion();
    m_itemsToDelete.remove(item);
    delete item;
    return true;
}

void WbCoreGraphicsScene::addItemToDeletion(QGraphicsItem* item)
{
    if (item)
        m_itemsToDelete.insert(item);
}

void WbCoreGraphicsScene::removeItemFromDeletion(QGraphicsItem* item)
{
    if (item)
        m_itemsToDelete.remove(item);
}
