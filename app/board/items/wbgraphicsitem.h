#ifndef WBGRAPHICSITEM_H
#define WBGRAPHICSITEM_H

#include <QtGlobal>

class QGraphicsItem;
class WbGraphicsItemDelegate;

// An item that owns a delegate (frame, buttons, menu) and reports its kind.
class WbGraphicsItem
{
public:
    virtual ~WbGraphicsItem();
    virtual int itemType() const = 0;
    // Called by the owning scene right before it deletes the item.
    virtual void prepareForDeletion() {}

    WbGraphicsItemDelegate* delegate() const { return m_delegate; }
    void setDelegate(WbGraphicsItemDelegate* delegate) { m_delegate = delegate; }
    void remove(bool canUndo = true);

    // The delegate of a pixmap, text or strokes-group item; null otherwise.
    static WbGraphicsItemDelegate* delegateOf(QGraphicsItem* item);
    static void assignZValue(QGraphicsItem* item, qreal z);
    static bool isLocked(const QGraphicsItem* item);
    static bool canFlip(const QGraphicsItem* item);
    static bool canRotate(const QGraphicsItem* item);
    // Own z of the item, or of its group when it sits in one; 0 when unset.
    static qreal stackingZ(const QGraphicsItem* item);
    static bool lessByStackingOrder(const QGraphicsItem* a, const QGraphicsItem* b);

protected:
    WbGraphicsItem() = default;

private:
    WbGraphicsItemDelegate* m_delegate = nullptr;
};

#endif // WBGRAPHICSITEM_H
