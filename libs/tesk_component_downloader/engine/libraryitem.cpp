/*
 * Holds the state of one download and turns it into the percentage and texts that describe it.
 * Transfer reports come in through setTotalSize and setThreadProgress, and sizeText merges the
 * per-thread counts with the overall one. Once a file exists, probeMediaInfo replaces the
 * requested quality and the duration with what the media itself reports.
 */
#include "engine/libraryitem.h"

#include "engine/downloaderdatamanage.h"

#include "media/mediaprobe.h"
#include "utils.h"

#include <QDate>
#include <QDebug>

#include <utility>

namespace {

const int kProbeMsecs = 3000;

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

// The hours' share is taken off the total minutes: 3725 seconds give 1 hour, 62 - 60 = 2 minutes
// and 5 seconds, "01:02:05". Below an hour that part is dropped, so 65 gives "01:05".
QString format_duration_text(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    const qint64 minutes = seconds / 60 - hours * 60;
    const qint64 rest = seconds % 60;
    if (hours <= 0)
        return QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(rest));
    return QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(rest));
}

LibraryItem::LibraryItem()
    : createtm(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
{
}

LibraryItem::LibraryItem(QString creationDay)
    : createtm(std::move(creationDay))
{
}

void LibraryItem::setTotalSize(qint64 size)
{
    // The total only grows: after 500, a report of 300 or 0 leaves 500.
    totalSize = qMax(totalSize, size);
}

void LibraryItem::setThreadProgress(int id, qint64 block, qint64 downloaded)
{
    qDebug("[Download thread]Id: %d,Block: %lld,Downloaded: %lld", id, static_cast<long long>(block),
           static_cast<long long>(downloaded));
    // As unsigned, a negative id becomes a huge number, so the one comparison below rejects ids on
    // both sides of the range.
    const unsigned slot = static_cast<unsigned>(id);
    if (slot >= TeskComponent::kThreadSlots)
        return;
    threadActive[slot] = 1;
    threadBlockSize[slot] = static_cast<quint64>(block);
    threadDownloaded[slot] = static_cast<quint64>(downloaded);
}

bool LibraryItem::isFileExists() const
{
    return file_exists(downloaded_path);
}

int LibraryItem::progress() const
{
    // Zero counts as well, so the percentage starts again from 0 when a conversion begins.
    if (convertProgress >= 0)
        return convertProgress;
    if (downloadedSize == 0 || totalSize == 0)
        return 0;
    // A known filesize wins over totalSize: 50 bytes of a 200-byte file give 25 even if totalSize
    // is 100. The cast cuts off fractions, so 199 of 200 shows 99.
    const double whole = filesize > 0 ? double(filesize) : double(totalSize);
    return static_cast<int>(double(downloadedSize) * 100.0 / whole);
}

QString LibraryItem::speedText() const
{
    return format_size_string(downloadSpeed, false) + QStringLiteral("/s");
}

QString LibraryItem::sizeText() const
{
    const bool converting = progressState == TeskComponent::ConvertingMusic
                            || progressState == TeskComponent::MergingVideo;
    if (!isDownloading() || converting)
        return format_size_string(filesize, false);
    quint64 threadsDone = 0;
    for (int i = 0; i < TeskComponent::kThreadSlots; ++i) {
        if (threadActive[i] == 1)
            threadsDone += threadDownloaded[i];
    }
    // The larger count is shown: with 300 overall and threads at 100 and 250, the result is 350.
    const qint64 done = qMax(downloadedSize, static_cast<qint64>(threadsDone));
    if (isHttpLive) // a recording has no end to count towards
        return format_size_string(done, false);
    return format_size_string(done, false) + QLatin1Char('/') + format_size_string(filesize, false);
}

QString LibraryItem::errorText() const
{
    if (isHttpSuccess())
        return QStringLiteral("success");
    return QStringLiteral("Error Code(%1): %2").arg(httpCode).arg(getNetworkErrorCodeMessage(httpCode));
}

bool LibraryItem::probeMediaInfo()
{
    MediaProbe probe;
    // A failed probe leaves quality and duration untouched.
    if (!probe.run(downloaded_path, kProbeMsecs))
        return false;
    // Without a video height the quality stays as requested, which for audio is its bit rate.
    if (probe.videoHeight() > 0)
        quality = probe.videoHeight();
    duration = format_duration_text(static_cast<qint64>(probe.getMediaInfo().file.duration));
    return true;
}

void LibraryItem::clearNewMark()
{
    display_state = 0;
    // The smart pointer gets a copy of its own, because wrapping this object would make the
    // pointer delete something it does not own.
    DownloaderDataManage::Instance()->updateLibraryItem(LibraryItemPtr(new LibraryItem(*this)),
                                                        TeskComponent::kMaskNewMark);
}
