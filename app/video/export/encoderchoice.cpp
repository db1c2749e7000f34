#include "video/export/encoderchoice.h"

#include "video/export/exportprogram.h"

#include "platform/child_process.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

constexpr int kProbeMsecs = 30000;

bool has(const QString& text, const char* needle)
{
    return text.contains(QLatin1String(needle), Qt::CaseInsensitive);
}

} // namespace

EncoderChoice choose_encoder(const QString& vendor, const QString& hwaccels)
{
    const QStringList fast{QStringLiteral("-preset"), QStringLiteral("fast")};
    EncoderChoice choice;
    if (has(hwaccels, "cuda") && has(vendor, "NVIDIA")) {
        choice.inputOptions = QStringList{QStringLiteral("-hwaccel"), QStringLiteral("cuda")};
        choice.encoderArgs = QStringList{QStringLiteral("-c:v"), QStringLiteral("h264_nvenc")};
        choice.presetArgs = fast;
    } else if (has(hwaccels, "dxva2") && has(vendor, "Intel")) {
        choice.encoderArgs = QStringList{QStringLiteral("-c:v"), QStringLiteral("h264_qsv")};
        choice.presetArgs = fast;
    } else if (has(hwaccels, "videotoolbox") && has(vendor, "Apple")) {
        choice.encoderArgs = QStringList{QStringLiteral("-c:v"), QStringLiteral("h264_videotoolbox")};
    } else {
        choice.presetArgs = fast;
    }
    return choice;
}

QString gpu_vendor_name(const QString& glVendor)
{
    if (glVendor.contains(QLatin1String("NVIDIA")))
        return QStringLiteral("NVIDIA");
    if (glVendor.contains(QLatin1String("AMD")))
        return QString();
    if (glVendor.contains(QLatin1String("Intel")))
        return QStringLiteral("Intel");
    if (glVendor.contains(QLatin1String("Apple")))
        return QStringLiteral("Apple");
    return QString();
}

QString get_ffmpeg_hwaccels()
{
    ChildProcess process;
    process.start(export_program::ffmpeg(), QStringList{QStringLiteral("-hwaccels")}, QIODevice::ReadWrite);
    if (!process.waitForFinished(kProbeMsecs)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString get_gpu_vendor()
{
    // Whatever context the player had current is made current again afterwards.
    QOpenGLContext* previous = QOpenGLContext::currentContext();
    QSurface* previousSurface = previous ? previous->surface() : nullptr;
    QString vendor;
    {
        QOpenGLContext context;
        if (!context.create())
            return QString();
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (surface.isValid() && context.makeCurrent(&surface)) {
            if (QOpenGLFunctions* gl = context.functions()) {
                const GLubyte* name = gl->glGetString(GL_VENDOR);
                gl->glGetString(GL_RENDERER);
                if (name)
                    vendor = gpu_vendor_name(QString::fromLatin1(reinterpret_cast<const char*>(name)));
            }
            context.doneCurrent();
        }
    }
    if (previous && previousSurface)
        previous->makeCurrent(previousSurface);
    return vendor;
}

EncoderChoice probe_encoder()
{
    const QString vendor = get_gpu_vendor();
    const QString methods = get_ffmpeg_hwaccels();
    return choose_encoder(vendor, methods);
}
