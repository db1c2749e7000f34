/*
 * Sorts the figures of an erase into named buckets by walking rising upper bounds; the first bound
 * not reached names the bucket. Unit divisions drop the remainder.
 */
#include "eraser/eraseevents.h"

namespace EraseEvents {

// The longer side decides: 1000 x 800 misses the first step and gives 1000_2000. Exactly 10000
// still falls to the last line.
QString resolution(int width, int height)
{
    if (width > 10000 || height > 10000)
        return QString();
    for (int upper = 1000; upper <= 9000; upper += 1000) {
        if (width < upper && height < upper)
            return QStringLiteral("erase_resolution_%1_%2").arg(upper - 1000).arg(upper);
    }
    return QStringLiteral("erase_resolution_9000_10000");
}

QString fileSize(qint64 bytes)
{
    // One byte under 5 MiB gives 4, so 1M_5M.
    const qint64 n = bytes / 1048576;
    if (n < 1)
        return QStringLiteral("erase_file_size_0M_1M");
    if (n < 5)
        return QStringLiteral("erase_file_size_1M_5M");
    if (n < 10)
        return QStringLiteral("erase_file_size_5M_10M");
    if (n < 20)
        return QStringLiteral("erase_file_size_10M_20M");
    return QStringLiteral("erase_file_size_20M_more");
}

QString timeCost(qint64 elapsedMs)
{
    // 4999 ms counts as 4; less than one second lands in the first bucket too.
    const qint64 t = elapsedMs / 1000;
    if (t < 5)
        return QStringLiteral("erase_time_cost_second_1_5");
    if (t < 10)
        return QStringLiteral("erase_time_cost_second_5_10");
    if (t < 20)
        return QStringLiteral("erase_time_cost_second_10_20");
    if (t < 30)
        return QStringLiteral("erase_time_cost_second_20_30");
    if (t < 60)
        return QStringLiteral("erase_time_cost_second_30_60");
    return QStringLiteral("erase_time_cost_second_60_more");
}

} // namespace EraseEvents
