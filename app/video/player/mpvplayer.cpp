/*
 * Drives libmpv through an MpvCore and paints its frames into a Qt OpenGL widget. Commands and
 * property changes go out through the core; libmpv answers by waking the widget, whose event loop
 * then drains the queue of events and turns property changes into Qt signals. Frames take a second
 * path: the render callback asks for an update, and painting hands the widget's framebuffer to the
 * renderer. The core is made at construction, the renderer once an OpenGL context exists, and they
 * are torn down in reverse order. After libmpv has shut down, ensureContext must run before a file
 * can be loaded again.
 */
#include "video/player/mpvplayer.h"

#include "video/player/mpvcore.h"
#include "video/player/mpvnode.h"
#include "video/player/mpvlibrary.h"

#include <mpv/render_gl.h>

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QtDebug>

#include <clocale>

namespace {

MPVPlayer* g_instance = nullptr;
bool g_nullOutput = false;

// Works from left to right: "ab" gives 97 * 131 + 98 = 12805. The cast to unsigned char keeps the
// result the same whether or not the platform's char is signed. Being constexpr, it serves both
// the constants below and the names that arrive at run time.
constexpr quint64 hashOf(const char* name, quint64 h = 0)
{
    return *name ? hashOf(name + 1, h * 131 + static_cast<unsigned char>(*name)) : h;
}

constexpr quint64 kMute = hashOf("mute");
constexpr quint64 kPause = hashOf("pause");
constexpr quint64 kSpeed = hashOf("speed");
constexpr quint64 kVolume = hashOf("volume");
constexpr quint64 kDuration = hashOf("duration");
constexpr quint64 kEofReached = hashOf("eof-reached");
constexpr quint64 kPlaybackTime = hashOf("playback-time");

// libmpv calls this from a thread of its own and forbids client API calls here, so the work is
// only posted to the widget's thread. The slot is found by name at run time: on_mpv_events must
// stay a slot with that spelling.
void wakeup_callback(void* context)
{
    QMetaObject::invokeMethod(static_cast<MPVPlayer*>(context), "on_mpv_events", Qt::QueuedConnection);
}

// A call from one of libmpv's threads is posted to the widget's thread, as widgets may not be
// touched elsewhere; a call already on that thread runs at once.
void render_update_callback(void* context)
{
    QMetaObject::invokeMethod(static_cast<MPVPlayer*>(context), "maybeUpdate", Qt::AutoConnection);
}

// Looks the function up in whichever context is current, so the renderer can only be created while
// the widget's context is current.
void* get_gl_proc_address(void* /*context*/, const char* name)
{
    QOpenGLContext* current = QOpenGLContext::currentContext();
    if (!current)
        return nullptr;
    return reinterpret_cast<void*>(current->getProcAddress(QByteArray(name)));
}

// An error counts as 0.0: a playback-time that libmpv cannot give, for instance after the file has
// ended, is reported as position 0.
double asDouble(const QVariant& v)
{
    return mpv::qt::is_error(v) ? 0.0 : v.toDouble();
}

} // namespace

MPVPlayer* MPVPlayer::instance()
{
    if (!g_instance) {
        g_instance = new MPVPlayer(nullptr);
        // Torn down while the application still lives: freeing the renderer
        // needs its OpenGL context, which dies with the application.
        qAddPostRoutine(&MPVPlayer::tearDownInstance);
    }
    return g_instance;
}

// Runs while the application object is being destroyed. Clearing the pointer keeps instance() from
// handing out a deleted player afterwards.
void MPVPlayer::tearDownInstance()
{
    delete g_instance;
    g_instance = nullptr;
}

void MPVPlayer::setNullOutputForTests(bool on)
{
    g_nullOutput = on;
}

quint64 MPVPlayer::propertyHash(const char* name)
{
    return hashOf(name);
}

// nullOutput is fixed before initMpv runs, which picks the outputs by it. aspectNames and
// aspectValues run in parallel: index 0 is "Auto" with -1.0, index 3 is "2.35:1" with 2.35. Change
// both together.
MPVPlayer::MPVPlayer(QWidget* parent, std::unique_ptr<MpvCore> mpvCore)
    : QOpenGLWidget(parent)
    , videoPatterns{"*.mp4", "*.mkv", "*.avi", "*.flv", "*.wmv", "*.webm", "*.vob", "*.mts",
                    "*.ts", "*.m2ts", "*.mov", "*.rm", "*.rmvb", "*.asf", "*.m4v", "*.mpg",
                    "*.mp2", "*.mpeg", "*.mpe", "*.mpv", "*.m2v", "*.m4v", "*.3gp", "*.f4v"}
    , audioPatterns{"*.mp3", "*.wav", "*.wma", "*.ogg", "*.flac", "*.aac", "*.ape", "*.ac3", "*.m4a", "*.mka"}
    , subtitlePatterns{"*.sub", "*.srt", "*.ass", "*.ssa", "*.smi", "*.rt", "*.txt", "*.mks", "*.vtt", "*.sup"}
    , speedNames{"0.5", "0.75", "1", "1.25", "1.5", "2", "2.5", "3", "3.5", "4"}
    , aspectNames{tr("Auto"), "4:3", "16:9", "2.35:1"}
    , aspectValues{-1.0, 4.0 / 3.0, 16.0 / 9.0, 2.35}
    , core(mpvCore ? std::move(mpvCore) : std::make_unique<MpvClientCore>())
    , nullOutput(g_nullOutput)
{
    qRegisterMetaType<MPVPlayer::PlayState>("MPVPlayer::PlayState");
    // libmpv parses numbers with the C locale.
    std::setlocale(LC_NUMERIC, "C");
    initMpv();
}

MPVPlayer::~MPVPlayer()
{
    // The base destructor deletes the context, whose going would call releaseRenderer.
    if (QOpenGLContext* gl = context())
        disconnect(gl, nullptr, this, nullptr);
    // destroyContext finds the context already current and so leaves it current for the base
    // destructor.
    if (context())
        makeCurrent();
    destroyContext();
}

bool MPVPlayer::hasCore() const
{
    return core && core->exists();
}

bool MPVPlayer::canLoad() const
{
    return hasCore() && (nullOutput || renderContext != nullptr);
}

// Runs at construction and again from ensureContext after a shutdown. The outputs are chosen
// before initialize, since libmpv may set up its player with them from then on. The early returns
// leave the player without observed properties or a wakeup callback.
void MPVPlayer::initMpv()
{
    if (!core->create()) {
        qWarning() << "could not create mpv context";
        return;
    }
    // Without a renderer of ours, libmpv would open a window of its own.
    core->setOptionString(QStringLiteral("vo"), nullOutput ? QStringLiteral("null") : QStringLiteral("libmpv"));
    if (nullOutput)
        core->setOptionString(QStringLiteral("ao"), QStringLiteral("null"));
    if (core->initialize() < 0) {
        qWarning() << "could not initialize mpv context";
        core->terminateDestroy();
        return;
    }
    // Our window shows the state; a status line on the terminal is noise in the user's log.
    core->setOptionString(QStringLiteral("terminal"), QStringLiteral("no"));
    core->setOptionString(QStringLiteral("msg-level"), QStringLiteral("all=v"));
    core->setOption(QStringLiteral("hwdec"), QStringLiteral("auto"));
    // destroyContext removes this connection; UniqueConnection keeps a second run from doubling
    // it.
    connect(this, &QOpenGLWidget::frameSwapped, this, &MPVPlayer::swapped, Qt::UniqueConnection);
    // The formats asked for here must match those tested in handlePropertyChange, which drops a
    // change whose format differs.
    core->observe(QStringLiteral("duration"), MPV_FORMAT_DOUBLE);
    core->observe(QStringLiteral("playback-time"), MPV_FORMAT_DOUBLE);
    core->observe(QStringLiteral("pause"), MPV_FORMAT_FLAG);
    core->observe(QStringLiteral("eof-reached"), MPV_FORMAT_FLAG);
    core->observe(QStringLiteral("speed"), MPV_FORMAT_DOUBLE);
    core->observe(QStringLiteral("volume"), MPV_FORMAT_INT64);
    core->observe(QStringLiteral("mute"), MPV_FORMAT_FLAG);
    core->setWakeupCallback(&wakeup_callback, this);
}

void MPVPlayer::initializeGL()
{
    if (QOpenGLFunctions* gl = context()->functions())
        gl->initializeOpenGLFunctions();
    // Re-parenting can give the widget a new context: the renderer goes with the old one.
    freeRenderContext();
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &MPVPlayer::releaseRenderer,
            Qt::UniqueConnection);
    // Qt has made the context current before calling initializeGL, which the function lookup
    // during creation depends on.
    createRenderContext();
    if (QOpenGLFunctions* gl = context()->functions()) {
        const GLubyte* version = gl->glGetString(GL_VERSION);
        qInfo() << "OpenGL Version:" << (version ? reinterpret_cast<const char*>(version) : "");
    }
    doneCurrent();
    emit initContext();
}

// Needs the widget's context to be current. On failure renderContext stays null, so paintGL draws
// nothing and canLoad answers false unless the null output is used.
bool MPVPlayer::createRenderContext()
{
    if (!hasCore() || !core->handle() || nullOutput)
        return false;
    mpv_opengl_init_params glInit{&get_gl_proc_address, nullptr};
    char apiType[] = MPV_RENDER_API_TYPE_OPENGL;
    // libmpv reads the list up to the MPV_RENDER_PARAM_INVALID entry, so that entry must stay
    // last.
    mpv_render_param params[]{{MPV_RENDER_PARAM_API_TYPE, apiType},
                              {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &glInit},
                              {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_api().render_context_create(&renderContext, core->handle(), params) < 0) {
        qWarning() << "failed to initialize mpv GL context";
        renderContext = nullptr;
        return false;
    }
    mpv_api().render_context_set_update_callback(renderContext, &render_update_callback, this);
    return true;
}

// Runs when the OpenGL context is about to go. The renderer's GL objects can only be freed while
// that context still exists and is current.
void MPVPlayer::releaseRenderer()
{
    if (!renderContext)
        return;
    makeCurrent();
    freeRenderContext();
    doneCurrent();
}

// The caller makes the context current. The callback is removed first, so no update is requested
// for a renderer that is being freed; the null pointer then makes a second call harmless.
void MPVPlayer::freeRenderContext()
{
    if (!renderContext)
        return;
    mpv_api().render_context_set_update_callback(renderContext, nullptr, nullptr);
    mpv_api().render_context_free(renderContext);
    renderContext = nullptr;
}

void MPVPlayer::paintGL()
{
    if (shutDown || !renderContext)
        return;
    // The widget's size is in logical pixels, the framebuffer's in device pixels: a width of 800
    // at a ratio of 1.5 is drawn 1200 wide.
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{static_cast<int>(defaultFramebufferObject()), static_cast<int>(width() * ratio),
                       static_cast<int>(height() * ratio), 0};
    // OpenGL's framebuffer has its origin at the bottom left, so without the flip the picture
    // would stand on its head.
    int flipY = 1;
    mpv_render_param params[]{{MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
                              {MPV_RENDER_PARAM_FLIP_Y, &flipY},
                              {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_api().render_context_render(renderContext, params);
}

void MPVPlayer::swapped()
{
    if (state == Playing)
        frameClock.restart();
}

void MPVPlayer::maybeUpdate()
{
    if (window()->isMinimized() && context()) {
        // Qt does not repaint a minimised window: keep libmpv's frames moving.
        makeCurrent();
        paintGL();
        context()->swapBuffers(context()->surface());
        // Qt sends no frameSwapped for this swap made by hand, so the slot is called directly.
        swapped();
        doneCurrent();
        return;
    }
    update();
    if (parentWidget())
        parentWidget()->update();
}

// One wakeup can stand for several events, so the queue is read until it is empty. The core is
// checked again each round, because slots run by handleEvent may have ended it.
void MPVPlayer::on_mpv_events()
{
    while (hasCore()) {
        const mpv_event* event = core->waitEvent();
        if (!event || event->event_id == MPV_EVENT_NONE)
            return;
        // Happens after quitPlay, among others. Once the core is destroyed the event pointer may
        // no longer be used, hence the return; shutDown tells ensureContext to build everything
        // anew.
        if (event->event_id == MPV_EVENT_SHUTDOWN) {
            destroyContext();
            shutDown = true;
            return;
        }
        handleEvent(event);
    }
}

void MPVPlayer::handleEvent(const mpv_event* event)
{
    switch (event->event_id) {
    case MPV_EVENT_END_FILE:
        emit positionChanged(static_cast<int>(asDouble(core->getProperty(QStringLiteral("playback-time"))) * 1000));
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        handlePropertyChange(static_cast<const mpv_event_property*>(event->data));
        break;
    default:
        break;
    }
}

// The format is tested beside the name because it decides how data may be cast. A property that
// has no value at the moment comes without data and is skipped.
void MPVPlayer::handlePropertyChange(const mpv_event_property* prop)
{
    if (!prop || !prop->name || !prop->data)
        return;
    const quint64 h = hashOf(prop->name);
    if (h == kMute && prop->format == MPV_FORMAT_FLAG) {
        muted = *static_cast<int*>(prop->data) != 0;
        emit muteChanged(muted);
    } else if (h == kPause && prop->format == MPV_FORMAT_FLAG) {
        // state follows libmpv's flag: pause() and resume() only send the request, and the change
        // shows here once libmpv reports it.
        state = *static_cast<int*>(prop->data) ? Paused : Playing;
        emit stateChanged(state);
    } else if (h == kSpeed && prop->format == MPV_FORMAT_DOUBLE) {
        emit speedChanged(*static_cast<double*>(prop->data));
    } else if (h == kVolume && prop->format == MPV_FORMAT_INT64) {
        // Only the signal goes out. The volume member keeps the level set through setVolume, which
        // setMedia sends again with the next file.
        emit volumeChanged(static_cast<int>(*static_cast<int64_t*>(prop->data)));
    } else if (h == kDuration && prop->format == MPV_FORMAT_DOUBLE) {
        // Seconds become whole milliseconds: 90.5 gives 90500.
        durationMs = static_cast<int>(*static_cast<double*>(prop->data) * 1000);
        emit durationChanged(durationMs);
    } else if (h == kEofReached && prop->format == MPV_FORMAT_FLAG) {
        // A false value changes nothing; the next report of the pause flag moves state away from
        // EndOfFile.
        if (*static_cast<int*>(prop->data)) {
            state = EndOfFile;
            emit stateChanged(EndOfFile);
        }
    } else if (h == kPlaybackTime && prop->format == MPV_FORMAT_DOUBLE) {
        emit positionChanged(static_cast<int>(*static_cast<double*>(prop->data) * 1000));
    }
}

// The renderer must go before the core, as libmpv requires its render context to be freed before
// the player is terminated. The OpenGL context is taken and released only if it was not current
// already, so a caller that holds it keeps it.
void MPVPlayer::destroyContext()
{
    hide();
    disconnect(this, &QOpenGLWidget::frameSwapped, this, &MPVPlayer::swapped);
    if (renderContext) {
        const bool needsCurrent = context() && QOpenGLContext::currentContext() != context();
        if (needsCurrent)
            makeCurrent();
        freeRenderContext();
        if (needsCurrent)
            doneCurrent();
    }
    if (core)
        core->terminateDestroy();
}

// Does nothing unless libmpv has shut down.
void MPVPlayer::ensureContext()
{
    if (!shutDown)
        return;
    initMpv();
    // initializeGL does not run again for a context that lives on, so the renderer is made here.
    // Without a context, initializeGL makes it later.
    if (context()) {
        makeCurrent();
        createRenderContext();
        doneCurrent();
    }
    shutDown = false;
    // Without a parent the widget would open as a window of its own.
    if (parentWidget())
        show();
}

void MPVPlayer::setMedia(QString file)
{
    if (!hasCore())
        return;
    // Queued: the player's thread may be busy ending the last file, and the
    // window must not wait for it.
    if (core->commandAsync(QVariantList{QStringLiteral("loadfile"), file}) < 0)
        return;
    // Reached only if the request was accepted, so a refused one leaves currentMedia() as it was.
    currentFile = file;
    core->setPropertyAsync(QStringLiteral("volume"), static_cast<qlonglong>(volume));
    core->setPropertyAsync(QStringLiteral("mute"), muted);
}

void MPVPlayer::seek(int pos, bool relative)
{
    // Slots may run in here and change the caller's state or even end the core, which is why
    // hasCore is asked afterwards.
    QCoreApplication::processEvents();
    if (!hasCore())
        return;
    // The units differ: a relative pos reaches libmpv unchanged and so counts seconds, while an
    // absolute one is in milliseconds, 2500 becoming 2.5. Either way positionJumped reports
    // milliseconds.
    if (relative) {
        core->command(QVariantList{QStringLiteral("seek"), pos});
        pos = static_cast<int>(asDouble(core->getProperty(QStringLiteral("playback-time"))) * 1000);
    } else {
        core->command(QVariantList{QStringLiteral("seek"), pos / 1000.0, QStringLiteral("absolute")});
    }
    emit positionJumped(pos);
}

void MPVPlayer::seek(int pos)
{
    seek(pos, false);
}

void MPVPlayer::frameStep(bool forward)
{
    if (hasCore())
        core->command(QVariantList{forward ? QStringLiteral("frame-step") : QStringLiteral("frame-back-step")});
}

void MPVPlayer::frameStep()
{
    frameStep(true);
}

void MPVPlayer::setVolume(int level)
{
    if (!hasCore())
        return;
    // Levels outside 0 to 130 are pulled to the nearer end: 150 becomes 130, -5 becomes 0.
    volume = qBound(0, level, 130);
    core->setProperty(QStringLiteral("volume"), static_cast<qlonglong>(volume));
}

void MPVPlayer::setMute(bool mute)
{
    if (!hasCore())
        return;
    core->setProperty(QStringLiteral("mute"), mute);
    muted = mute;
}

void MPVPlayer::pause()
{
    if (hasCore())
        core->setPropertyAsync(QStringLiteral("pause"), true);
}

void MPVPlayer::resume()
{
    if (hasCore())
        core->setPropertyAsync(QStringLiteral("pause"), false);
}

bool MPVPlayer::isPaused()
{
    if (!hasCore())
        return false;
    // Asks libmpv instead of reading state, which lags behind a queued request. An error is no
    // Bool and reads as not paused.
    const QVariant v = core->getProperty(QStringLiteral("pause"));
    return v.userType() == QMetaType::Bool && v.toBool();
}

void MPVPlayer::stopPlay()
{
    setState(Stopped);
}

void MPVPlayer::quitPlay()
{
    setState(Quit);
}

void MPVPlayer::setSpeed(double speed)
{
    if (hasCore())
        core->setProperty(QStringLiteral("speed"), speed < 0 ? 0.0 : speed);
}

void MPVPlayer::setVideoAspect(double aspect)
{
    if (!hasCore())
        return;
    // Asked without waiting: while the core still opens the file a waited
    // call holds the window for a tenth of a second. Newer libmpv knows the
    // property under its later name only; the other name is refused there.
    core->setPropertyAsync(QStringLiteral("video-aspect-override"), aspect);
    core->setPropertyAsync(QStringLiteral("video-aspect"), aspect);
}

void MPVPlayer::screenshot(QString filename)
{
    if (hasCore())
        core->command(QVariantList{QStringLiteral("screenshot-to-file"), filename});
}

// Playing and Paused only ask libmpv, and state follows with the property report. Stopped takes
// effect here at once, without waiting for libmpv. Quit leaves state alone; the shutdown event
// that follows does the rest. Asking for the state already held sends nothing.
void MPVPlayer::setState(MPVPlayer::PlayState newState)
{
    if (newState == state)
        return;
    switch (newState) {
    case Playing:
        if (hasCore())
            core->setProperty(QStringLiteral("pause"), false);
        break;
    case Paused:
        if (hasCore())
            core->setProperty(QStringLiteral("pause"), true);
        break;
    case Stopped:
        if (hasCore())
            core->commandAsync(QVariantList{QStringLiteral("stop")});
        state = Stopped;
        currentFile.clear();
        update();
        if (parentWidget())
            parentWidget()->update();
        emit stateChanged(Stopped);
        break;
    case Quit:
        if (hasCore())
            core->command(QVariantList{QStringLiteral("quit")});
        break;
    case EndOfFile:
        break;
    }
}
