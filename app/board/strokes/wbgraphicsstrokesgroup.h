/*
 * Declares a stroke group that is a scene item, a QObject and a board item at once. The QObject
 * base lets other code watch destroyed(), and the two board interfaces supply identity, cloning
 * and the delegate.
 */
#ifndef WBGRAPHICSSTROKESGROUP_H
#define WBGRAPHICSSTROKESGROUP_H

#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"

#include <QColor>
#include <QGraphicsItemGroup>
#include <QObject>

// The polygons of one finished stroke held as one movable, selectable item.
class WbGraphicsStrokesGroup : public QObject, public QGraphicsItemGroup, public WbItem, public WbGraphicsItem
{
public:
    explicit WbGraphicsStrokesGroup(QGraphicsItem* parent = nullptr);
    ~WbGraphicsStrokesGroup() override;

    // Kind 0 fill, 1 colour on a light background, 2 colour on a dark one.
    void setColor(const QColor& color, int colorKind = 0);
    // Answers for the topmost polygon, and gives an invalid colour for a group without polygons or
    // an unknown kind.
    QColor color(int colorKind = 0) const;
    void setBrushMode(int mode);
    int brushMode() const;

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    int type() const override;
    int itemType() const override;

    void setUuid(const QUuid& uuid) override;
    // The copy has no parent and is in no scene, so it belongs to the caller until it is added to
    // one.
    WbItem* clone() const override;
    void copyParametersTo(WbItem* copy) const override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
};

#endif // WBGRAPHICSSTROKESGROUP_H
