#ifndef VIDEO_EXPORT_EXPORTPROGRAM_H
#define VIDEO_EXPORT_EXPORTPROGRAM_H

#include <QString>
#include <QStringList>

// Which ffmpeg the video exports start: the program folder's, else the one
// on the search path. Tests may point it elsewhere (a missing program).
namespace export_program {

QString ffmpeg();
// Every frame of the source once, at its own time: ffmpeg's default for MP4
// and MOV fills a video that starts after its sound (common in MKV) with
// copies of the first frame.
QStringList frameTimingArgs();
// Test hook: an empty path restores the normal choice.
void setFfmpegForTests(const QString& path);

} // namespace export_program

#endif // VIDEO_EXPORT_EXPORTPROGRAM_H
