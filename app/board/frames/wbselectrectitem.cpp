/*
 * Turns left-button presses and releases on a grip into sSelect signals, carrying the grip's own
 * tool on press and 1 on release, before the usual QGraphicsItem handling runs.
 */
#include "board/frames/wbselectrectitem.h"

#include <QGraphicsSceneMouseEvent>

WbSelectRectItem::WbSelectRectItem(QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
{
}

void WbSelectRectItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sSelect(m_frameTool);
    QGraphicsItem::mousePressEvent(event);
}

void WbSelectRectItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sSelect(1);
    QGraphicsItem::mouseReleaseEvent(event);
}
