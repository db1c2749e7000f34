#ifndef VIDEO_EXPORT_ENCODERCHOICE_H
#define VIDEO_EXPORT_ENCODERCHOICE_H

#include <QString>
#include <QStringList>

// The H.264 encoder an export uses, from the acceleration methods ffmpeg
// knows and the GPU vendor that drives the display.
struct EncoderChoice
{
    QStringList inputOptions;  // before the first "-i"
    QStringList encoderArgs;
    QStringList presetArgs;
};

EncoderChoice choose_encoder(const QString& vendor, const QString& hwaccels);

// "NVIDIA", "Intel", "Apple" or "" for an OpenGL vendor string.
QString gpu_vendor_name(const QString& glVendor);

// ffmpeg's "-hwaccels" listing; empty when it does not answer within 30 s.
QString get_ffmpeg_hwaccels();
// The vendor of the OpenGL driver; "" when no context can be made current.
QString get_gpu_vendor();

// Probes both and chooses (every export, before its arguments are built).
EncoderChoice probe_encoder();

#endif // VIDEO_EXPORT_ENCODERCHOICE_H
