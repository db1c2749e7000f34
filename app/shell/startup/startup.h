#ifndef SHELL_STARTUP_H
#define SHELL_STARTUP_H

#include <QElapsedTimer>
#include <QFont>
#include <QFuture>
#include <QObject>
#include <QStringList>

#include <functional>

class QSharedMemory;

// The steps of start-up and shut-down that main runs, in its order.

// Reads the system's font configuration beside the thread pool while the
// application object is made; the font task waits for it.
QFuture<void> start_system_font_config();
// High-DPI environment and attributes; before the application object exists
// and before any other thread starts (it sets environment variables).
void setup_high_dpi();
// Name, version, desktop settings and style of the application object,
// then the debug log.
void setup_application();
// Copies every message into the debug log when the program folder has a
// "debug" folder; before anything opens the settings.
void start_debug_log();

// Registers these of the program's fonts (pool thread); missing fonts are
// skipped silently.
void load_app_fonts(const QStringList &fonts);
// The program's fonts under ":/font/", in their order.
QStringList app_font_resources();
// Those of them the windows draw with (Poppins in the weights the forms and
// style sheets ask for, Open Sans), then the others (the italics, the
// thinnest and heaviest weights, Inter), each in that order.
QStringList window_font_resources();
QStringList later_font_resources();

// GUI thread, once the fonts are registered: leftover temporary folders,
// crash reports, pixmap cache, style sheet and default font.
void init_application();
// The application font: Poppins, then Microsoft YaHei (on Linux the CJK
// font stands in for it), 12 px, no hinting.
QFont app_font();
// Removes this program's leftover temporary folders ("<app name>-XXXXXX" in
// the system temporary folder): only real folders owned by the user, never
// through a symbolic link.
void clear_temp_dirs();

// The online-video library: loaded, told about the data folders and the
// system proxy; the component accepts one site only.
void configure_downloader();
// The settings, state and user objects live on the GUI thread: they must be
// made there before any pool task touches them.
void create_gui_thread_objects();

// Pool thread: cache of the last run, image-processing binding, usage-report
// client id and g_firstRun, usage reports, start-up language (queued to the
// GUI thread), stress-test flag. windowsMayStart is called on this thread
// once the windows find what they need of it.
void init_services(int argc, char **argv, const std::function<void()> &windowsMayStart = {});
// Pool thread, after init_services: app_exit "0" (a run in progress), then
// the side files of exports a killed run left behind. The write waits on the
// disk, and every settings read waits for it: start-up runs it once the home
// window is shown.
void mark_run_in_progress();
// The stress-test flag: "stubb" as any argument after the program path.
bool has_stress_test_argument(int argc, char **argv, const QStringList &arguments);
// "bgremove" or "bgremove=<home type>" after the program path: the cut-out
// workspace's home type to open once the home window shows (0 when the
// number is missing or outside 0..13); -1 without the word.
int bgremove_start_type(const QStringList &arguments);

// GUI thread: the libraries' language from the hint file or the system.
void apply_core_language();

// The two windows' single shots: the work window (hidden), then the home
// window, faded in and centred, with the "start app time:" log line.
void create_detail_window(QSharedMemory **memory);
void show_main_window(QSharedMemory **memory, const QElapsedTimer &startClock);

// The two pool tasks of start-up and the windows after them. The work
// window's single shot is queued once the services task has made the
// binding, the flags and the language; the home window's once its 10 ms have
// passed and the fonts task is done too, so it also finds the style and the
// font, and the leftover temporary folders are gone before any page makes
// its own.
class StartupTasks
{
public:
    StartupTasks(QSharedMemory **memory, const QElapsedTimer &startClock);

    // Once systemFonts is done: the font database filled, the windows' fonts
    // added to it, then init_application on the GUI thread; the other fonts
    // once the home window is shown.
    void startFonts(const QFuture<void> &systemFonts);
    // The image readers' list of plug-ins and the windows' first pictures
    // now, the plug-ins themselves once the home window is shown; not waited
    // for by the windows.
    void startImagePlugins();
    // init_services with main's arguments.
    void startServices(int argc, char **argv);
    // Main's last step before the event loop: the work window at 0 ms, the
    // home window at 10 ms from here, each once its tasks are done.
    void queueWindows();
    // A quit during start-up must not pull objects from under the tasks.
    void waitForFinished();

private:
    enum Step { FontsDone = 1, ServicesDone = 2, WindowsQueued = 4, HomeDelayPassed = 8 };
    void taskDone(Step step);
    // GUI thread, right after the home window is shown.
    void homeShown();

    QObject m_context; // the GUI-thread steps' receiver; none after the tasks end
    QSharedMemory **m_memory;
    QElapsedTimer m_startClock;
    int m_done = 0; // Step flags
    bool m_workQueued = false;
    bool m_homeQueued = false;
    QFuture<void> m_fonts;
    QFuture<void> m_services;
    QFuture<void> m_runMark;
    QFuture<void> m_laterFonts;
    QFuture<void> m_imageReaders;
    QFuture<void> m_imagePlugins;
};

// After the event loop: app_exit "1", the GUI thread's network manager, the
// single-instance block, both windows, the image-processing binding, then
// the online-video library's work.
void shut_down(QSharedMemory *&memory);

#endif // SHELL_STARTUP_H
