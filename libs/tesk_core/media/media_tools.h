#ifndef TESK_CORE_MEDIA_TOOLS_H
#define TESK_CORE_MEDIA_TOOLS_H

#include "tesk_core_global.h"

#include <QString>

// Absolute path of an outside media tool ("ffmpeg", "ffprobe"): the copy in the
// program folder when there is one, else the one on the executable search
// path; the bare name when neither exists, so starting it fails cleanly.
TESK_CORE_EXPORT QString media_tool_path(const QString& name);

// A media file as handed to ffmpeg/ffprobe: always an absolute path, so a name
// such as "concat:a|b" or "http:x" is read as a file, never as a protocol.
TESK_CORE_EXPORT QString media_tool_input(const QString& file);

#endif // TESK_CORE_MEDIA_TOOLS_H
