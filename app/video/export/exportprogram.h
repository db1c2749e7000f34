#ifndef VIDEO_EXPORT_EXPORTPROGRAM_H
#define VIDEO_EXPORT_EXPORTPROGRAM_H

#include <QString>

// Which ffmpeg the video exports start: the program folder's, else the one
// on the search path. Tests may point it elsewhere (a missing program).
namespace export_program {

QString ffmpeg();
// Test hook: an empty path restores the normal choice.
void setFfmpegForTests(const QString& path);

} // namespace export_program

#endif // VIDEO_EXPORT_EXPORTPROGRAM_H
