/*
 * Keeps one z band per layer number, hands out rising z values inside it and reorders items among
 * others of the same layer. An item's layer comes from its ZLayer data and its place from its OwnZ
 * data, so reordering relies on both. generateZLevel() and shiftStoredZValue() move a shared mark
 * per band, and that mark also decides where a move to Top lands. changeZLevelOrder() sorts the
 * layer's items in the scene and leaves the Bottom case to moveToBottom().
 */
#include "board/scene/wbzlayercontroller.h"

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitemroles.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QMultiMap>

WbZLayerController::WbZLayerController(QGraphicsScene* scene)
    : QObject(nullptr)
    , m_scene(scene)
{
    addLayer(0, errorZLevelValue, errorZLevelValue);
    // Bottom equals top here, so generateZLevel() falls back to top - step each time: -1000001 for
    // layer 1, 1000999 for layer 10 and 1009999 for layer 11.
    addLayer(1, -1000000, -1000000);
    addLayer(2, -1000000, -1);
    addLayer(3, 1, 1000000);
    addLayer(4, 1000000, 1000100);
    addLayer(5, 1000100, 1000200);
    addLayer(6, 1001000, 1001100);
    // Layer numbers are not the stacking order: layer 7 starts at 1000200 and lies below layer 6,
    // which starts at 1001000.
    addLayer(7, 1000200, 1001000);
    addLayer(8, 1001100, 1001200);
    addLayer(9, 1001300, 1001400);
    addLayer(10, 1001000, 1001000);
    addLayer(11, 1010000, 1010000);
}

void WbZLayerController::addLayer(int layer, double bottom, double top)
{
    m_layers.insert(layer, ItemLayerTypeData{bottom, top, bottom, 1});
}

double WbZLayerController::generateZLevel(QGraphicsItem* item)
{
    const int layer = item->data(WbItemRole::ZLayer).toInt();
    if (!m_layers.contains(layer))
        return errorZLevelValue;
    return generateZLevel(layer);
}

// Layer 4 yields 1000001, 1000002 and so on up to 1000099, then repeats 1000099, so items in a
// full band can share a z.
double WbZLayerController::generateZLevel(int layer)
{
    auto it = m_layers.find(layer);
    if (it == m_layers.end())
        return errorZLevelValue;
    double next = it->current + it->step;
    // A full band keeps answering just below its top.
    if (next >= it->top)
        next = it->top - it->step;
    it->current = next;
    return next;
}

int WbZLayerController::layerType(QGraphicsItem* item) const
{
    const int layer = item->data(WbItemRole::ZLayer).toInt();
    return m_layers.contains(layer) ? layer : 0;
}

// Raises the mark but never lowers it, so the next value lands above z while the band has room:
// after 500 in layer 3 comes 501.
void WbZLayerController::shiftStoredZValue(QGraphicsItem* item, double z)
{
    auto it = m_layers.find(item->data(WbItemRole::ZLayer).toInt());
    if (it != m_layers.end() && z > it->current)
        it->current = z;
}

double WbZLayerController::ownZ(const QGraphicsItem* item)
{
    return item->data(WbItemRole::OwnZ).toDouble();
}

double WbZLayerController::changeZLevelOrder(QGraphicsItem* item, int destination)
{
    const int layer = layerType(item);
    if (layer == 0 || !m_scene)
        return errorZLevelValue;

    // Sorted by ascending z. Among equal keys the latest insertion comes first, and items() lists
    // the topmost item first, so ties also run from lower to higher.
    QMultiMap<double, QGraphicsItem*> byZ;
    const auto sceneItems = m_scene->items();
    for (QGraphicsItem* candidate : sceneItems) {
        if (layerType(candidate) == layer)
            byZ.insert(ownZ(candidate), candidate);
    }
    // A lone item returns early, so the selection stays as it was.
    if (byZ.size() == 1 && byZ.first() == item)
        return ownZ(item);

    const QList<QGraphicsItem*> entries = byZ.values();
    // Gives -1 for an item that m_scene does not hold; no z is changed then.
    const int at = entries.indexOf(item);
    if (at >= 0) {
        switch (destination) {
        case Up:
            if (at + 1 < entries.size()) {
                QGraphicsItem* follower = entries.at(at + 1);
                const double z = ownZ(item);
                WbGraphicsItem::assignZValue(item, ownZ(follower));
                WbGraphicsItem::assignZValue(follower, z);
            }
            break;
        case Down:
            if (at > 0) {
                QGraphicsItem* before = entries.at(at - 1);
                const double z = ownZ(item);
                WbGraphicsItem::assignZValue(item, ownZ(before));
                WbGraphicsItem::assignZValue(before, z);
            }
            break;
        case Top:
            // An item already highest takes no new value, which saves room in the band.
            if (at + 1 < entries.size())
                WbGraphicsItem::assignZValue(item, generateZLevel(item));
            break;
        case Bottom:
            if (at > 0)
                moveToBottom(item, layer, entries);
            break;
        default:
            break;
        }
    }

    m_scene->clearSelection();
    item->setSelected(true);
    item->setZValue(ownZ(item));
    return ownZ(item);
}

// Expects entries in ascending z, with the item not first among them.
void WbZLayerController::moveToBottom(QGraphicsItem* item, int layer, QList<QGraphicsItem*> entries)
{
    const auto it = m_layers.constFind(layer);
    const double bottom = it != m_layers.constEnd() ? it->bottom : 0;
    const double step = it != m_layers.constEnd() ? it->step : 1;
    const double former = ownZ(item);
    const double lowest = ownZ(entries.first());

    // With bottom 1 and step 1, a lowest z of 5 puts the item at 4, but a lowest z of 2 leaves no
    // room, since 1 is kept free.
    if (lowest > bottom + step) {
        WbGraphicsItem::assignZValue(item, lowest - step);
        return;
    }

    // No room below: take the lowest place and push the items under the
    // former place up until a gap of two steps absorbs the shift.
    QList<double> zs;
    for (QGraphicsItem* entry : entries)
        zs.append(ownZ(entry));
    WbGraphicsItem::assignZValue(item, lowest);
    // With z 2, 3, 4 and the item at 4, the item gets 2 and the others become 3 and 4. With 2, 3,
    // 6, 7 and the item at 7, the others become 3, 4 and 6: the gap after 3 ends the shift early.
    for (int i = 0; i + 1 < entries.size(); ++i) {
        QGraphicsItem* lower = entries.at(i);
        QGraphicsItem* upper = entries.at(i + 1);
        if (upper == item) {
            WbGraphicsItem::assignZValue(lower, former);
            break;
        }
        if (zs.at(i + 1) - zs.at(i) >= 2 * step) {
            WbGraphicsItem::assignZValue(lower, zs.at(i) + step);
            break;
        }
        WbGraphicsItem::assignZValue(lower, zs.at(i + 1));
    }
}
