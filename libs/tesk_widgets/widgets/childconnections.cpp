/*
 * Finds an object's descendants and cuts their connections to it; null does nothing.
 */
#include "childconnections.h"

#include <QObject>

void disconnect_children(QObject* owner)
{
    if (!owner)
        return;
    const QList<QObject*> children = owner->findChildren<QObject*>();
    for (QObject* child : children)
        QObject::disconnect(child, nullptr, owner, nullptr);
}
