/*
 * Runs ffprobe on a file, parses the JSON it prints and keeps the result for the getters. A run
 * goes from start() or begin() through the runner to m_proc_finished, which replaces the stored
 * info after exit code 0 and then emits process_finished. The getters only read that stored info,
 * so they give the defaults until a first run has succeeded. run() is the blocking form, with
 * start, wait and exit code in one answer.
 */
#include "media/mediaprobe.h"

#include "media/media_tools.h"
#include "media/mediatoolrunner.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

struct MediaProbe::Private
{
    MediaInfo info;
    MediaToolRunner runner;
    int exitCode = 0;
};

namespace {

// For numbers that ffprobe writes as JSON strings, such as "sample_rate": "48000";
// QJsonValue::toInt() on such a value would give 0. Width, height and channels come as real JSON
// numbers and are read without this helper.
int string_to_int(const QJsonValue& value)
{
    return value.toString().toInt(); // 0 when absent, not a string or out of range
}

double string_to_double(const QJsonValue& value)
{
    return value.toString().toDouble();
}

// The display matrix gives the turn counter-clockwise, the older "rotate"
// tag clockwise; both come back as a clockwise turn in 0..359.
int stream_rotation(const QJsonObject& stream)
{
    int clockwise = 0;
    const QJsonArray sideData = stream.value(QLatin1String("side_data_list")).toArray();
    // Kept apart from the angle, so that a matrix entry of 0 still counts as an answer and the
    // "rotate" tag is not consulted.
    bool found = false;
    for (const QJsonValue& entry : sideData) {
        const QJsonValue rotation = entry.toObject().value(QLatin1String("rotation"));
        if (!rotation.isUndefined()) {
            // The sign flips counter-clockwise to clockwise: a rotation of -90 becomes 90, and 90
            // becomes -90, which ends as 270 below.
            clockwise = -rotation.toInt();
            found = true;
            break;
        }
    }
    if (!found)
        clockwise = stream.value(QLatin1String("tags")).toObject().value(QLatin1String("rotate")).toString().toInt();
    // The remainder of a negative number is negative in C++, hence the added turn: -90 % 360 is
    // -90, plus 360 is 270. For 90 the sum is 450, and the second remainder brings it back to 90.
    return ((clockwise % 360) + 360) % 360;
}

// Output that is not valid JSON parses to an empty object, so the result is then a MediaInfo with
// its default values rather than an error.
MediaProbe::MediaInfo parse_probe_output(const QByteArray& output)
{
    MediaProbe::MediaInfo info;
    const QJsonObject root = QJsonDocument::fromJson(output).object();

    const QJsonObject format = root.value(QLatin1String("format")).toObject();
    info.file.size = string_to_int(format.value(QLatin1String("size")));
    info.file.startTime = string_to_double(format.value(QLatin1String("start")));
    info.file.duration = string_to_double(format.value(QLatin1String("duration")));

    // The last stream of each kind wins (an attached cover counts as video).
    const QJsonArray streams = root.value(QLatin1String("streams")).toArray();
    for (const QJsonValue& value : streams) {
        const QJsonObject stream = value.toObject();
        const QString type = stream.value(QLatin1String("codec_type")).toString();
        if (type == QLatin1String("video")) {
            info.video.hasVideo = true;
            // The stored size, not turned by the rotation: a 1920x1080 stream with rotation 90 is
            // shown as 1080x1920.
            info.video.width = stream.value(QLatin1String("width")).toInt();
            info.video.height = stream.value(QLatin1String("height")).toInt();
            info.video.rotation = stream_rotation(stream);
        } else if (type == QLatin1String("audio")) {
            info.audio.hasAudio = true;
            info.audio.codec = stream.value(QLatin1String("codec_name")).toString();
            info.audio.bitRate = string_to_int(stream.value(QLatin1String("bit_rate")));
            info.audio.sampleRate = string_to_int(stream.value(QLatin1String("sample_rate")));
            info.audio.channels = stream.value(QLatin1String("channels")).toInt();
        }
    }
    return info;
}

} // namespace

MediaProbe::MediaProbe(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    connect(&d->runner, &MediaToolRunner::started, this, &MediaProbe::m_proc_started);
    connect(&d->runner, &MediaToolRunner::finished, this, &MediaProbe::m_proc_finished);
}

MediaProbe::~MediaProbe()
{
    // Must come before d is destroyed, because stopping a running tool calls m_proc_finished,
    // which uses d.
    stop();
}

namespace {

// The answer is read from standard output as one JSON document; "-v quiet" silences ffprobe's log
// messages.
QStringList probe_arguments(const QString& file)
{
    return {QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-print_format"),
            QStringLiteral("json"), QStringLiteral("-show_format"), QStringLiteral("-show_streams"),
            QStringLiteral("-i"), media_tool_input(file)};
}

} // namespace

bool MediaProbe::start(const QString& file)
{
    qDebug() << "Application Path: " << QCoreApplication::applicationDirPath();
    return d->runner.start(QStringLiteral("ffprobe"), probe_arguments(file), QProcess::StandardOutput);
}

bool MediaProbe::begin(const QString& file)
{
    return d->runner.begin(QStringLiteral("ffprobe"), probe_arguments(file), QProcess::StandardOutput);
}

bool MediaProbe::start(const char* file)
{
    return start(file ? QString::fromUtf8(file) : QString());
}

// The exit code is current when it is compared: waiting for the end runs m_proc_finished before
// wait() returns true.
bool MediaProbe::run(const QString& file, int msecs)
{
    return start(file) && d->runner.wait(msecs) && d->exitCode == 0;
}

bool MediaProbe::wait(int msecs)
{
    return d->runner.wait(msecs);
}

void MediaProbe::stop()
{
    d->runner.stop();
}

bool MediaProbe::error() const
{
    return d->exitCode != 0;
}

// Only the launch counts, so no file is named and the tool is killed at once. This blocks until
// the tool has started or the runner's limit for starting has passed.
bool MediaProbe::available()
{
    MediaProbe probe;
    const bool started = probe.start(QString());
    probe.stop();
    return started;
}

// A copy, which later runs do not change; audioCodec() and videoCodec() return references into the
// stored info, valid only while this object lives.
MediaProbe::MediaInfo MediaProbe::getMediaInfo() const { return d->info; }

double MediaProbe::mediaDuration() const { return d->info.file.duration; }
int MediaProbe::mediaBitRate() const { return d->info.file.bitRate; }

bool MediaProbe::hasAudio() const { return d->info.audio.hasAudio; }
int MediaProbe::audioSampleRate() const { return d->info.audio.sampleRate; }
int MediaProbe::audioBitRate() const { return d->info.audio.bitRate; }
int MediaProbe::audioChannels() const { return d->info.audio.channels; }
const QString& MediaProbe::audioCodec() const { return d->info.audio.codec; }

bool MediaProbe::hasVideo() const { return d->info.video.hasVideo; }
int MediaProbe::videoStreamIndex() const { return d->info.video.streamIndex; }
int MediaProbe::videoWidth() const { return d->info.video.width; }
int MediaProbe::videoHeight() const { return d->info.video.height; }
int MediaProbe::videoRotation() const { return d->info.video.rotation; }
int MediaProbe::videoBitRate() const { return d->info.video.bitRate; }
double MediaProbe::videoFrameRate() const { return d->info.video.frameRate; }
const QString& MediaProbe::videoCodec() const { return d->info.video.codec; }

void MediaProbe::m_proc_started()
{
    d->runner.raisePriority();
}

void MediaProbe::m_proc_finished(int exitCode)
{
    // After a failed run error() is true, while the info still holds the last successful result.
    d->exitCode = exitCode;
    if (exitCode == 0) {
        const QByteArray output = d->runner.readOutput();
        qDebug() << "ffprobe output:" << QString::fromUtf8(output);
        d->info = parse_probe_output(output);
    }
    emit process_finished();
}
