#ifndef ERASER_ERASEEVENTS_H
#define ERASER_ERASEEVENTS_H

#include <QString>

// Usage-event names of one erase, by bucket. Empty when no bucket applies.
namespace EraseEvents {
QString resolution(int width, int height);
QString fileSize(qint64 bytes);
QString timeCost(qint64 elapsedMs);
} // namespace EraseEvents

#endif // ERASER_ERASEEVENTS_H
