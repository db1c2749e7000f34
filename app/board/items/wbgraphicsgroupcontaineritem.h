/*
 * Declares a group that is a QGraphicsItem to the scene, a WbItem for identity and cloning, and a
 * WbGraphicsItem for its delegate. It extends QGraphicsItem directly, so membership, placement and
 * the bounding rectangle are handled by its own methods, and children should join and leave
 * through these instead of a bare setParentItem.
 */
#ifndef WBGRAPHICSGROUPCONTAINERITEM_H
#define WBGRAPHICSGROUPCONTAINERITEM_H

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"

#include <QGraphicsItem>

class WbCoreGraphicsScene;

// Several board items held as one unit; each child keeps its place on the
// page when it joins or leaves, and the group may do only what all its
// children may do.
class WbGraphicsGroupContainerItem : public QGraphicsItem, public WbItem, public WbGraphicsItem
{
public:
    explicit WbGraphicsGroupContainerItem(QGraphicsItem* parent = nullptr);
    // WbGraphicsItem is the last base and is destroyed first, so the delegate goes while the
    // QGraphicsItem part still exists.
    ~WbGraphicsGroupContainerItem() override;

    int type() const override;
    int itemType() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void addToGroup(QGraphicsItem* item);
    void removeFromGroup(QGraphicsItem* item);
    // Like removeFromGroup, but also puts the item on the scene's deletion list.
    void removeItem(QGraphicsItem* item);
    void dissolve(bool canUndo);
    virtual WbCoreGraphicsScene* coreScene() const;

    void setUuid(const QUuid& uuid) override;
    WbItem* clone() const override;
    WbGraphicsGroupContainerItem* cloneWithoutChildren() const;
    void copyParametersTo(WbItem* copy) const override;
    void prepareForDeletion() override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    static QTransform placementTransform(QGraphicsItem* item, const QTransform& toTarget,
                                         const QPointF& newPos);
    void mergeFeaturesOnAdd(QGraphicsItem* item);
    void recomputeFeatures(QGraphicsItem* leaving);

    // In group coordinates; grown on each add and rebuilt on each removal.
    QRectF m_itemsBoundingRect;
};

#endif // WBGRAPHICSGROUPCONTAINERITEM_H
