/*
 * Keeps one process-wide row of tool limits, which setHomeType replaces and limits() copies out
 * under the same mutex, so its callers never see a half-written row.
 */
#include "backends/aigenbg.h"

#include <QMutexLocker>

AiGenBg::AiGenBg(QObject* parent)
    : QObject(parent)
{
    // Queued receivers and spies need the enum known by name.
    qRegisterMetaType<AiGenBg::AiGenBgHomeType>("AiGenBg::AiGenBgHomeType");
    setHomeType(General);
}

AiGenBg* AiGenBg::instance()
{
    static AiGenBg s_instance;
    return &s_instance;
}

ToolLimits AiGenBg::limitsFor(int type)
{
    return makeToolLimits(type, tr("AiGenBg from Image in Seconds"), 33, 1279, 4096, 3, 10);
}

ToolLimits AiGenBg::limits() const
{
    QMutexLocker locker(&m_mutex);
    return static_cast<const ToolLimits&>(*this);
}

void AiGenBg::setHomeType(AiGenBg::AiGenBgHomeType type)
{
    const ToolLimits l = limitsFor(type);
    {
        QMutexLocker locker(&m_mutex);
        static_cast<ToolLimits&>(*this) = l;
    }
    // Sent after the lock is released: m_mutex is not recursive, so a directly connected slot
    // calling limits() would deadlock.
    emit sSetHomeType(type);
}
