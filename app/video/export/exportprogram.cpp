/*
 * Supplies the ffmpeg path and the frame timing options for exports; a path set by a test wins
 * while it is not empty.
 */
#include "video/export/exportprogram.h"

#include "media/media_tools.h"

namespace export_program {

namespace {

// Returned by reference, so the setter writes the same string.
QString& override_path()
{
    static QString path;
    return path;
}

} // namespace

QString ffmpeg()
{
    return override_path().isEmpty() ? media_tool_path(QStringLiteral("ffmpeg")) : override_path();
}

QStringList frameTimingArgs()
{
    return {QStringLiteral("-fps_mode"), QStringLiteral("passthrough")};
}

void setFfmpegForTests(const QString& path)
{
    override_path() = path;
}

} // namespace export_program
