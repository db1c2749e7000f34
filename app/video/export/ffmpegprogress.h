#ifndef VIDEO_EXPORT_FFMPEGPROGRESS_H
#define VIDEO_EXPORT_FFMPEGPROGRESS_H

#include <QString>

// Reads ffmpeg's standard error: the input's "Duration: " and the "time="
// of its progress lines. Text is taken line by line, so a line split across
// two reads is seen whole.
class FfmpegProgress
{
public:
    // Feeds newly read text; the percent to report, or -1 for nothing.
    int feed(const QString& text);
    qlonglong durationMs() const { return duration; }

    // "hh:mm:ss.xx" to milliseconds; 0 unless there are exactly three parts.
    static qlonglong timeStrToMillisecond(const QString& hhmmss);

private:
    int parse(const QString& chunk);

    QString carry;
    qlonglong duration = 0;
};

#endif // VIDEO_EXPORT_FFMPEGPROGRESS_H
