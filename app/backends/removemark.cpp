/*
 * Keeps the image eraser's current category row and serves it across threads. A change looks the
 * row up, replaces it under the mutex and then signals. limits() copies under the same mutex, so a
 * worker sees either the old row or the new one, complete.
 */
#include "backends/removemark.h"

#include <QMutexLocker>

RemoveMark::RemoveMark(QObject* parent)
    : QObject(parent)
{
    // Queued receivers and spies need the enum known by name.
    qRegisterMetaType<RemoveMark::RemoveMarkHomeType>("RemoveMark::RemoveMarkHomeType");
    setHomeType(Watermark);
}

RemoveMark* RemoveMark::instance()
{
    static RemoveMark s_instance;
    return &s_instance;
}

ToolLimits RemoveMark::limitsFor(int type)
{
    // Every eraser category shares the size limits; only the title and models differ.
    switch (type) {
    case People:
        return makeToolLimits(type, tr("Erase People from Image in Seconds"), 33, 4000, 7000, 12, 30, 2, 10);
    case Object:
        return makeToolLimits(type, tr("Erase Object from Image in Seconds"), 33, 4000, 7000, 12, 30, 4, 11);
    case Text:
        return makeToolLimits(type, tr("Erase Text from Image in Seconds"), 33, 4000, 7000, 12, 30, 1, 11);
    // Watermark has no case of its own: it shares this row with unnamed values, and the type
    // passed in is kept.
    default:
        return makeToolLimits(type, tr("Erase Watermark from Image in Seconds"), 33, 4000, 7000, 12, 30, 5, 11);
    }
}

ToolLimits RemoveMark::limits() const
{
    QMutexLocker locker(&m_mutex);
    return static_cast<const ToolLimits&>(*this);
}

void RemoveMark::setHomeType(RemoveMark::RemoveMarkHomeType type)
{
    const ToolLimits l = limitsFor(type);
    {
        // Held for the assignment only, so that a slot run directly by the signal can call
        // limits() without deadlock.
        QMutexLocker locker(&m_mutex);
        static_cast<ToolLimits&>(*this) = l;
    }
    emit sSetHomeType(type);
}
