// The program's entry: one instance at a time, the slow parts of start-up on
// the thread pool, the windows once those are done, and an ordered shut-down.
#include "shell/startup/singleinstance.h"
#include "shell/startup/startup.h"
#include "shell/windows/programquit.h"

#include "platform/session_bus.h"
#include "platform/terminate_request.h"
#include "platform/write_signals.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSharedMemory>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Before the first write: the single-instance block already sizes a file.
    platform::ignore_write_signals();
    QElapsedTimer startClock;
    startClock.start();

    QSharedMemory *singleInstance = new QSharedMemory(single_instance_key());
    if (!check_single_instance(singleInstance)) {
        // Another instance is a normal end (it comes to the front); a block
        // that cannot be made is a failure, named as such.
        const QString failure = single_instance_failure(singleInstance);
        delete singleInstance;
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
            return 1;
        }
        std::fprintf(stderr, "%s\n", kAlreadyRunningMessage);
        return 0;
    }

    // Before any other thread runs: these change the environment, which the
    // C library does not guard against readers on other threads.
    platform::forbid_session_bus_autolaunch();
    setup_high_dpi();
    QFuture<void> systemFonts = start_system_font_config();
    QApplication app(argc, argv);
    setup_application();
    // A termination signal ends the program as the title bar's close button does.
    on_terminate_request(quit_program);
    quit_program_on_exit();

    StartupTasks tasks(&singleInstance, startClock);
    tasks.startFonts(systemFonts);
    tasks.startImagePlugins();
    configure_downloader();
    create_gui_thread_objects();
    tasks.startServices(argc, argv);
    tasks.queueWindows();

    const int result = app.exec();

    tasks.waitForFinished();
    shut_down(singleInstance);
    return result;
}
