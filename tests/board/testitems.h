/*
 * Provides a rectangle item that passes for a board item of a freely chosen kind and layer, with
 * an optional delegate, and keeps a shared tally of destroyed instances.
 */
#ifndef BOARD_TESTITEMS_H
#define BOARD_TESTITEMS_H

#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitem.h"
#include "board/items/wbitemroles.h"

#include <QGraphicsRectItem>

// A plain board item of a chosen kind that counts its deletions.
class TestBoardItem : public QGraphicsRectItem, public WbItem, public WbGraphicsItem
{
public:
    explicit TestBoardItem(int kind = WbItemKind::Pixmap, int layer = 2, bool withDelegate = false,
                           const QRectF& rect = QRectF(0, 0, 100, 50))
        : QGraphicsRectItem(rect)
        , m_kind(kind)
    {
        setData(WbItemRole::ZLayer, layer);
        setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
        setFlag(QGraphicsItem::ItemIsSelectable, true);
        if (withDelegate)
            setDelegate(new WbGraphicsItemDelegate(this, nullptr, nullptr, 0));
    }
    ~TestBoardItem() override { ++deletions; }

    int type() const override { return m_kind; }
    int itemType() const override { return m_kind; }
    // Carries over the kind alone: the copy gets layer 2, no delegate and the default rectangle.
    WbItem* clone() const override { return new TestBoardItem(m_kind); }
    void copyParametersTo(WbItem*) const override {}

    // Shared by all instances, clones included, so compare it against a value taken beforehand.
    static int deletions;

private:
    int m_kind;
};

#endif // BOARD_TESTITEMS_H
