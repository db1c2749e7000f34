/*
 * Turns chunks of ffmpeg's output into a percentage. feed() joins new text to the unfinished line
 * kept in carry and passes complete lines to parse(), which remembers the duration once and then
 * measures positions against it.
 */
#include "video/export/ffmpegprogress.h"

#include <QStringList>

#include <algorithm>

namespace {

// A line longer than this is noise, not progress.
constexpr int kMaxCarry = 65536;

bool isClockText(const QString& text)
{
    return text.split(QLatin1Char(':')).size() == 3;
}

} // namespace

qlonglong FfmpegProgress::timeStrToMillisecond(const QString& hhmmss)
{
    const QStringList parts = hhmmss.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return 0;
    const qlonglong hours = parts.at(0).trimmed().toLongLong();
    const qlonglong minutes = parts.at(1).trimmed().toLongLong();
    const double seconds = parts.at(2).trimmed().toDouble();
    // 00:01:02.50 gives 60000 + 2500 = 62500.
    return hours * 3600000 + minutes * 60000 + static_cast<qlonglong>(seconds * 1000);
}

int FfmpegProgress::feed(const QString& text)
{
    QString all = carry + text;
    // ffmpeg ends its progress lines with a carriage return to redraw them in place, so either
    // character closes a line.
    const int cut = std::max(all.lastIndexOf(QLatin1Char('\n')), all.lastIndexOf(QLatin1Char('\r')));
    if (cut < 0) {
        carry = all.size() > kMaxCarry ? QString() : all;
        return -1;
    }
    carry = all.mid(cut + 1);
    if (carry.size() > kMaxCarry)
        carry.clear();
    all.truncate(cut + 1);
    return parse(all);
}

int FfmpegProgress::parse(const QString& chunk)
{
    const QStringList atDuration = chunk.split(QStringLiteral("Duration: "));
    // Once duration is set, later matches are ignored.
    if (atDuration.size() >= 2 && duration == 0) {
        // The first input's duration: a longer overlay input must not hold the bar back.
        const QStringList parts = atDuration.at(1).split(QStringLiteral(", start:"));
        if (parts.size() >= 2)
            duration = timeStrToMillisecond(parts.at(0));
    }
    const QStringList atTime = chunk.split(QStringLiteral("time="));
    if (atTime.size() < 2)
        return -1;
    const QStringList parts = atTime.at(1).split(QStringLiteral(" bitrate="));
    if (parts.size() < 2)
        return -1;
    const QString position = parts.at(0).trimmed();
    // Rejects negative times and N/A, and keeps the division below from a zero duration.
    if (position.contains(QLatin1Char('-')) || !isClockText(position) || duration <= 0)
        return -1;
    const qlonglong ms = timeStrToMillisecond(position);
    // 50000 ms of 200000 ms gives 25.
    return static_cast<int>(double(ms) / double(duration) * 100.0);
}
