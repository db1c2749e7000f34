#include "gl/shared_gl_context.h"

#include "gl/picture_release.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>
#include <QTimer>

#include <condition_variable>
#include <mutex>
#include <thread>

QT_BEGIN_NAMESPACE
// QtGui's own hold of the context that Qt::AA_ShareOpenGLContexts asks for;
// Qt makes one at start-up only while none is set.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);
Q_GUI_EXPORT QOpenGLContext *qt_gl_global_share_context();
QT_END_NAMESPACE

namespace shared_gl_context {
namespace {

enum class State { None, Reserved, Making, Ready };

// The standard library's lock rather than QMutex: ThreadSanitizer sees its
// waits, which QMutex and QWaitCondition end inside Qt, where it cannot look.
std::mutex g_mutex;
std::condition_variable g_made;
State g_state = State::None;
QOpenGLContext *g_context = nullptr;

// The process can end without release(): a lost display makes Qt call
// exit(). A thread still joinable then would end it by std::terminate, so
// the maker is joined once it finished, or left to die with the process.
class Maker
{
public:
    ~Maker() { stop(); }
    void start(void (*work)()) { m_thread = std::thread(work); }
    bool running() const { return m_thread.joinable(); }
    // Waits for the finished maker; one still making is let go.
    void stop()
    {
        if (!m_thread.joinable())
            return;
        bool finished = false;
        {
            std::lock_guard<std::mutex> locker(g_mutex);
            finished = g_state != State::Making;
        }
        if (finished)
            m_thread.join();
        else
            m_thread.detach();
    }

private:
    std::thread m_thread;
};
Maker g_maker;

bool onGuiThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The same context Qt would have made, on whichever thread runs this.
void make(QOpenGLContext *context)
{
    context->setScreen(QGuiApplication::primaryScreen());
    context->setFormat(QSurfaceFormat::defaultFormat());
    // A failure leaves it invalid, as Qt's own would be; widgets then make
    // contexts that share nothing.
    context->create();
    QThread *gui = QCoreApplication::instance()->thread();
    if (QOpenGLContextGroup *group = context->shareGroup()) {
        if (group->thread() == QThread::currentThread() && group->thread() != gui)
            group->moveToThread(gui);
    }
}

void finish(State state)
{
    std::lock_guard<std::mutex> locker(g_mutex);
    g_state = state;
    g_made.notify_all();
}

void makeOnWorker()
{
    // Asking whether threads may use OpenGL loads the driver: that is the
    // slow part, and it belongs here rather than on the GUI thread.
    if (!QOpenGLContext::supportsThreadedOpenGL()) {
        finish(State::Reserved);
        QTimer::singleShot(0, QCoreApplication::instance(), [] { ensureReady(); });
        return;
    }
    make(g_context);
    finish(State::Ready);
}

} // namespace

void reserve()
{
    std::lock_guard<std::mutex> locker(g_mutex);
    if (g_state != State::None || !QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)
        || qt_gl_global_share_context())
        return;
    g_context = new QOpenGLContext(); // deleted by release()
    // Widgets' textures live in this context's share group.
    picture_release::guardContext(g_context);
    qt_gl_set_global_share_context(g_context);
    g_state = State::Reserved;
}

void prepareInBackground()
{
    std::lock_guard<std::mutex> locker(g_mutex);
    if (g_state != State::Reserved || g_maker.running())
        return;
    // No OpenGL widget is ever made on these; a context made anyway would
    // only cost time.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    g_state = State::Making;
    g_maker.start(makeOnWorker);
}

void ensureReady()
{
    std::unique_lock<std::mutex> locker(g_mutex);
    g_made.wait(locker, [] { return g_state != State::Making; });
    if (g_state != State::Reserved)
        return;
    if (!onGuiThread() && !QOpenGLContext::supportsThreadedOpenGL())
        return;
    g_state = State::Making;
    locker.unlock();
    make(g_context);
    finish(State::Ready);
}

void release()
{
    {
        std::unique_lock<std::mutex> locker(g_mutex);
        g_made.wait(locker, [] { return g_state != State::Making; });
    }
    g_maker.stop();
    std::lock_guard<std::mutex> locker(g_mutex);
    if (!g_context)
        return;
    if (qt_gl_global_share_context() == g_context)
        qt_gl_set_global_share_context(nullptr);
    delete g_context;
    g_context = nullptr;
    g_state = State::None;
}

} // namespace shared_gl_context
