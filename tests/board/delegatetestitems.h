/*
 * Rectangle-based board items that let a delegate be tested without the real items. The base item
 * creates its own delegate and forwards item changes and mouse events to it. The second item keeps
 * that routing and adds resizing by width and height.
 */
#ifndef BOARD_DELEGATETESTITEMS_H
#define BOARD_DELEGATETESTITEMS_H

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"
#include "board/items/wbitemroles.h"
#include "board/items/wbresizablegraphicsitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>

class WbBoardController;

// A pixmap-kind board item that hands its changes and mouse input to its
// delegate the way the real items do.
class DelegatedTestItem : public QGraphicsRectItem, public WbItem, public WbGraphicsItem
{
public:
    DelegatedTestItem(unsigned features, WbBoardController* board = nullptr,
                      const QRectF& rect = QRectF(0, 0, 200, 100), int kind = WbItemKind::Pixmap)
        : QGraphicsRectItem(rect)
        , m_kind(kind)
    {
        setPen(Qt::NoPen);
        setData(WbItemRole::ZLayer, 2);
        setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
        setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable);
        // Created last; setFlags() above already triggers itemChange(), which is why the handlers
        // below test delegate() first.
        setDelegate(new WbGraphicsItemDelegate(this, board, nullptr, features));
    }

    int type() const override { return m_kind; }
    int itemType() const override { return m_kind; }
    WbItem* clone() const override { return nullptr; }
    void copyParametersTo(WbItem*) const override {}

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        // The base class goes first, so the delegate judges the value it settled on, and the
        // delegate's answer is what Qt applies.
        QVariant v = QGraphicsRectItem::itemChange(change, value);
        return delegate() ? delegate()->itemChange(change, v) : v;
    }
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        // A press the delegate declines falls back to Qt's own handling, which does the selecting.
        if (delegate() && delegate()->mousePressEvent(event))
            event->accept();
        else
            QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (delegate())
            delegate()->mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (delegate())
            delegate()->mouseReleaseEvent(event);
    }

private:
    int m_kind;
};

// A text-like item resized by width and height.
class ResizableTestItem : public DelegatedTestItem, public WbResizableGraphicsItem
{
public:
    explicit ResizableTestItem(unsigned features)
        : DelegatedTestItem(features, nullptr, QRectF(0, 0, 200, 100), WbItemKind::Text)
    {
    }
    void resize(qreal width, qreal height) override
    {
        // Has to come before the bounds change, so the scene can still find the item by its old
        // ones.
        prepareGeometryChange();
        setRect(0, 0, width, height);
    }
    using WbResizableGraphicsItem::resize;
    QSizeF size() const override { return rect().size(); }
};

#endif // BOARD_DELEGATETESTITEMS_H
