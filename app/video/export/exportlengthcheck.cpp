/*
 * Probes an exported file and compares its duration with the source's. start() ends in finished()
 * by one of two ways: through onProbed(), or through a timer when there is nothing to probe.
 * report() wraps this into a single use object that turns the result into a message.
 */
#include "video/export/exportlengthcheck.h"

#include "video/player/playerwd.h"

#include <QTimer>

namespace {

// For a source of 100000 ms, 94000 ms is short and 96000 ms is not.
constexpr double kShortShare = 0.95;

} // namespace

ExportLengthCheck::ExportLengthCheck(QObject* parent)
    : QObject(parent)
{
    connect(&probe, &MediaProbe::process_finished, this, &ExportLengthCheck::onProbed);
}

void ExportLengthCheck::start(const QString& output, qint64 sourceMillis)
{
    source = sourceMillis;
    // The fallback signal waits for the event loop, so finished() is not emitted from inside
    // start().
    if (source > 0 && probe.begin(output))
        return;
    // Nothing to compare with, or no ffprobe: no claim either way.
    QTimer::singleShot(0, this, [this] { emit finished(0, source, false); });
}

bool ExportLengthCheck::isShort(qint64 outputMillis, qint64 sourceMillis)
{
    // Zero stands for an unknown duration on either side and is not called short.
    return sourceMillis > 0 && outputMillis > 0 && outputMillis < sourceMillis * kShortShare;
}

QString ExportLengthCheck::shortMessage(qint64 outputMillis, qint64 sourceMillis)
{
    return tr("The file has been exported, but it is shorter than the source video (%1 of %2). The source file may be incomplete or damaged.")
        .arg(PlayerWd::format_play_time(outputMillis / 1000), PlayerWd::format_play_time(sourceMillis / 1000));
}

void ExportLengthCheck::onProbed()
{
    const qint64 output = probe.error() ? 0 : static_cast<qint64>(probe.mediaDuration() * 1000);
    emit finished(output, source, isShort(output, source));
}

void ExportLengthCheck::report(QObject* owner, const QString& output, qint64 sourceMillis, const QString& successText,
                               std::function<void(const QString&)> done)
{
    auto* check = new ExportLengthCheck(owner);
    connect(check, &ExportLengthCheck::finished, owner,
            [check, successText, done](qint64 outputMillis, qint64 sourceMillis, bool shorter) {
                // Deferred, because the check is still emitting the signal that runs this lambda.
                check->deleteLater();
                done(shorter ? shortMessage(outputMillis, sourceMillis) : successText);
            });
    check->start(output, sourceMillis);
}
