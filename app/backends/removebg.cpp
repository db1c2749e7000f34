/*
 * Maps a category number to a row of title and limits, and keeps the current row in the
 * singleton's own ToolLimits base part. A category change builds the new row, swaps it in under
 * the mutex and then signals. Readers copy the row out under the same mutex, so they get one
 * category's values and not a mix of two.
 */
#include "backends/removebg.h"

#include <QMutexLocker>

RemoveBg::RemoveBg(QObject* parent)
    : QObject(parent)
{
    // Queued receivers and spies need the enum known by name.
    qRegisterMetaType<RemoveBg::RemoveBgHomeType>("RemoveBg::RemoveBgHomeType");
    // Fills the row before instance() hands the object out. Nothing can be connected yet, so this
    // first signal goes unheard.
    setHomeType(General);
}

RemoveBg* RemoveBg::instance()
{
    static RemoveBg s_instance;
    return &s_instance;
}

ToolLimits RemoveBg::limitsFor(int type)
{
    // Several values are deliberately odd (1998, 32, 5999): they are the models' real bounds.
    switch (type) {
    case People:
        return makeToolLimits(type, tr("Remove Background from Person Image"), 33, 1279, 5999, 3, 40, 2, 10);
    case Product:
        return makeToolLimits(type, tr("Remove Product Background in 1 Click"), 33, 1999, 9999, 3, 40, 4, 11);
    case LogoStamp:
        return makeToolLimits(type, tr("Remove Background from Text and Logos"), 32, 1999, 9999, 3, 40, 13, 11);
    case Animal:
        return makeToolLimits(type, tr("Delete Background from Animal Picture Accurately"), 51, 1999, 9999, 3, 40, 1, 11);
    case Furniture:
        return makeToolLimits(type, tr("Take Background out of Furniture Picture"), 41, 1998, 9999, 4, 40, 8, 11);
    case Clothes:
        return makeToolLimits(type, tr("Delete Background for Clothes Image"), 51, 2999, 9999, 3, 40, 3, 11);
    case Food:
        return makeToolLimits(type, tr("Remove Background from Food Photo"), 41, 1998, 9999, 4, 40, 7, 11);
    case Car:
        return makeToolLimits(type, tr("Delete Complex Background from Car Image"), 33, 1999, 9999, 3, 40, 17, 11);
    case GeneralSmall:
        return makeToolLimits(type, tr("Remove image background"), 33, 1279, 9999, 3, 40, 5, 11);
    case GenerateBackground:
        return makeToolLimits(type, tr("Generate image background"), 33, 1279, 2048, 3, 20, 5, 11);
    // General lands here, as do Signature, IdPhoto, ChangeBackground and unnamed values. The
    // original type is still passed on, so 4 is not turned into 0.
    default:
        return makeToolLimits(type, tr("Remove image background"), 33, 1999, 9999, 3, 40, 5, 11);
    }
}

ToolLimits RemoveBg::limits() const
{
    QMutexLocker locker(&m_mutex);
    // Copies just the base part; the copy is complete before the locker releases the mutex.
    return static_cast<const ToolLimits&>(*this);
}

void RemoveBg::setHomeType(RemoveBg::RemoveBgHomeType type)
{
    const ToolLimits l = limitsFor(type);
    {
        // The block ends the lock before the signal. A directly connected slot that calls limits()
        // would otherwise deadlock on this non-recursive mutex.
        QMutexLocker locker(&m_mutex);
        static_cast<ToolLimits&>(*this) = l;
    }
    emit sSetHomeType(type);
}
