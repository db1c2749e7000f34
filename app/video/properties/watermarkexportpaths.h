#ifndef VIDEO_PROPERTIES_WATERMARKEXPORTPATHS_H
#define VIDEO_PROPERTIES_WATERMARKEXPORTPATHS_H

#include <QString>

// Where a watermarked file goes: the folder and format from the image or
// video output settings (an image source reads the image settings), the
// source's base name, then the next free name.
QString watermark_output_path(const QString& source);

// "<folder of file>/temp<stamp>": the lock a running export keeps beside a file.
QString export_lock_path(const QString& file, const QString& stamp);

#endif // VIDEO_PROPERTIES_WATERMARKEXPORTPATHS_H
