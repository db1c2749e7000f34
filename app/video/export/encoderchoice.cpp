/*
 * Picks the H.264 encoder by matching the OpenGL vendor against the acceleration methods ffmpeg
 * lists. probe_encoder() does this while the caller waits; EncoderProbe does it once through a
 * child process and signals, and keeps the result for later callers. In both, a missing vendor or
 * listing is no error but leads to the choice without a hardware encoder.
 */
#include "video/export/encoderchoice.h"

#include "video/export/exportprogram.h"

#include "platform/child_process.h"
#include "gl/shared_gl_context.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QPointer>

#include <memory>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

// Bounds both the blocking wait and the timer of EncoderProbe.
constexpr int kProbeMsecs = 30000;

bool has(const QString& text, const char* needle)
{
    return text.contains(QLatin1String(needle), Qt::CaseInsensitive);
}

} // namespace

// Needs both the method and the matching vendor. A listing with "cuda" and "dxva2" on an Intel
// driver fails the first test and gives h264_qsv by the second; with an empty vendor only the fast
// preset is set and ffmpeg picks its default encoder.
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
    // Gives the same empty name as an unknown vendor, so choose_encoder() names no hardware
    // encoder.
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
        // A listing cut short is not used; the empty result rules out every hardware branch.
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
        // The inner block ends the probe's surface and context before the previous context is made
        // current again.
        shared_gl_context::ensureReady();
        QOpenGLContext context;
        if (!context.create())
            return QString();
        QOffscreenSurface surface;
        surface.setFormat(context.format());
        surface.create();
        if (surface.isValid() && context.makeCurrent(&surface)) {
            if (QOpenGLFunctions* gl = context.functions()) {
                // The string belongs to the driver and is read while the context is current, so it
                // is copied before doneCurrent().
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

EncoderProbe::EncoderProbe(QObject* parent)
    : QObject(parent)
{
    bound.setSingleShot(true);
    bound.setInterval(kProbeMsecs);
    connect(&bound, &QTimer::timeout, this, [this] { finish(QString()); });
}

EncoderProbe::~EncoderProbe()
{
    if (!lister)
        return;
    // Disconnected before the kill, so the end of the process cannot call finish() on an object
    // being destroyed.
    lister->disconnect(this);
    lister->kill();
    lister->waitForFinished(1000);
}

EncoderProbe* EncoderProbe::instance()
{
    // The application owns the probe and deletes it; the QPointer turns null then instead of
    // dangling.
    static QPointer<EncoderProbe> probe;
    if (!probe)
        probe = new EncoderProbe(QCoreApplication::instance());
    return probe;
}

void EncoderProbe::prepare()
{
    // A set lister means a probe is under way, so repeated calls start no second process.
    if (known || lister)
        return;
    // A context made current for a moment: only this part runs on the GUI thread.
    vendor = get_gpu_vendor();
    lister = new ChildProcess(this);
    // The process is captured itself, because finish() clears the lister member.
    ChildProcess* started = lister;
    connect(started, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, started] { finish(QString::fromUtf8(started->readAllStandardOutput())); });
    connect(started, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A process that fails to start never emits finished(), so this is its only report before
        // the time limit; after a crash finished() still comes.
        if (error == QProcess::FailedToStart)
            finish(QString());
    });
    // Runs before the process starts, since start() may report a failure at once and finish() then
    // stops the timer.
    bound.start();
    started->start(export_program::ffmpeg(), QStringList{QStringLiteral("-hwaccels")}, QIODevice::ReadOnly);
}

// Reached from the listing, a failed start or the time limit, whichever comes first. Clearing
// lister makes later calls return at once, so sReady goes out once per probe.
void EncoderProbe::finish(const QString& hwaccels)
{
    if (!lister)
        return;
    bound.stop();
    ChildProcess* done = lister;
    lister = nullptr;
    // Comes before the kill, whose finished() signal would otherwise be delivered here.
    done->disconnect(this);
    if (done->state() != QProcess::NotRunning)
        done->kill();
    // Deleted later because this can run inside a signal of that same process.
    done->deleteLater();
    choice = choose_encoder(vendor, hwaccels);
    // Set before the signal, so a receiver that calls whenReady() again is answered directly. A
    // failed probe counts as known too and is not repeated.
    known = true;
    emit sReady();
}

void EncoderProbe::whenReady(QObject* context, std::function<void(const EncoderChoice&)> ready)
{
    if (known) {
        ready(choice);
        return;
    }
    // The function must disconnect itself after one call, but its handle exists only once
    // connect() has returned; the shared pointer lets it read the handle later.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &EncoderProbe::sReady, context, [this, connection, ready] {
        disconnect(*connection);
        ready(choice);
    });
    // Follows the connection, because a start that fails at once can emit sReady within this call
    // and the caller would miss it.
    prepare();
}
