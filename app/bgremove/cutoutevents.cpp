/*
 * Sorts one successful cut-out into usage events and sends them. Time, result resolution and
 * source size each have a function that picks the bucket name; cutoutEvents joins the names and
 * sendCutoutEvents passes them on singly. The source size is looked up while the list is built, so
 * a source already gone counts as 0 bytes.
 */
#include "bgremove/cutoutevents.h"

#include "analytics/ganalytics.h"
#include "utils.h"

#include <QFileInfo>

QString cutoutTimeEvent(qint64 elapsedMs)
{
    // Whole seconds, rounded down: 4999 ms gives 4 and the first bucket, 5000 ms the second.
    const qint64 s = elapsedMs / 1000;
    if (s < 5)
        return QStringLiteral("cutout_time_cost_second_1_5");
    if (s < 10)
        return QStringLiteral("cutout_time_cost_second_5_10");
    if (s < 20)
        return QStringLiteral("cutout_time_cost_second_10_20");
    if (s < 30)
        return QStringLiteral("cutout_time_cost_second_20_30");
    if (s < 60)
        return QStringLiteral("cutout_time_cost_second_30_60");
    return QStringLiteral("cutout_time_cost_second_60_more");
}

QString cutoutResolutionEvent(const QSize& size)
{
    const int w = size.width();
    const int h = size.height();
    for (int upper = 1000; upper <= 9000; upper += 1000) {
        // Both sides must be below the limit, so the longer one decides: 1200 x 800 fails at 1000
        // and becomes cutout_resolution_1000_2000.
        if (w < upper && h < upper)
            return QStringLiteral("cutout_resolution_%1_%2").arg(upper == 1000 ? 0 : upper - 1000).arg(upper);
    }
    // Reached when a side is 9000 or more. Unlike the loop's limits, 10000 itself is included.
    if (w <= 10000 && h <= 10000)
        return QStringLiteral("cutout_resolution_9000_10000");
    return QString();
}

QString cutoutFileSizeEvent(qint64 bytes)
{
    const qint64 mib = bytes / 1048576;
    if (mib < 1)
        return QStringLiteral("cutout_file_size_0M_1M");
    if (mib < 5)
        return QStringLiteral("cutout_file_size_1M_5M");
    if (mib < 10)
        return QStringLiteral("cutout_file_size_5M_10M");
    if (mib < 20)
        return QStringLiteral("cutout_file_size_10M_20M");
    return QStringLiteral("cutout_file_size_20M_more");
}

QStringList cutoutEvents(const CutoutEventInput& input)
{
    QStringList events {cutoutTimeEvent(input.elapsedMs)};
    const QString resolution = cutoutResolutionEvent(image_size(input.resultFile));
    if (!resolution.isEmpty())
        events.append(resolution);
    events.append(cutoutFileSizeEvent(QFileInfo(input.sourceFile).size()));
    events.append(QStringLiteral("cutout_success"));
    return events;
}

void sendCutoutEvents(const CutoutEventInput& input)
{
    for (const QString& event : cutoutEvents(input))
        GAnalytics::instance()->sendEvent(event);
}
