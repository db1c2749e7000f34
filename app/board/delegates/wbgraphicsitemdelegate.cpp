#include "board/delegates/wbgraphicsitemdelegate.h"

#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"

#include <QGraphicsItem>

WbGraphicsItemDelegate::WbGraphicsItemDelegate(QGraphicsItem* item, WbBoardController* board,
                                               QObject* parent, unsigned features)
    : QObject(parent)
    , m_item(item)
    , m_board(board)
{
    setFeatures(features);
}

WbGraphicsItemDelegate::~WbGraphicsItemDelegate() = default;

void WbGraphicsItemDelegate::setFeatures(unsigned features)
{
    m_features = features;
    if (!m_item)
        return;
    if (features & 0x3)
        m_item->setData(WbItemRole::CanFlip, true);
    if (features & 0x4)
        m_item->setData(WbItemRole::CanRotate, true);
}

void WbGraphicsItemDelegate::setFeature(unsigned bits, bool on)
{
    setFeatures(on ? (m_features | bits) : (m_features & ~bits));
}

QGraphicsItem* WbGraphicsItemDelegate::itemOrGroup() const
{
    QGraphicsItem* parent = m_item->parentItem();
    return parent && parent->type() == WbItemKind::Group ? parent : m_item;
}

WbGraphicsScene* WbGraphicsItemDelegate::boardScene() const
{
    return qobject_cast<WbGraphicsScene*>(itemOrGroup()->scene());
}

void WbGraphicsItemDelegate::selectAndShowControls()
{
    m_item->setSelected(true);
}

void WbGraphicsItemDelegate::remove(bool canUndo, bool forceDelete)
{
    Q_UNUSED(canUndo)
    WbGraphicsScene* scene = boardScene();
    if (!scene)
        return;
    m_item->hide();
    scene->removeItem(m_item, forceDelete);
}
