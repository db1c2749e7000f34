#include "shell/windows/programquit.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/quitpath.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include <cstdlib>

namespace {

// Bounded: a task that waits for the GUI thread would never end.
constexpr int kPoolWaitAtExitMsecs = 5000;

// Run by exit(): after a normal end the application object is gone already.
void quitAtExit()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    quit_path::releaseWork(quit_path::kChildrenWaitMsecs);
    quit_path::removeCache();
    // Work still running on the pool would run on into the teardown of the
    // libraries after exit() (a database read with its driver gone).
    QThreadPool::globalInstance()->waitForDone(kPoolWaitAtExitMsecs);
}

} // namespace

void quit_program()
{
    quit_path::releaseWork(quit_path::kChildrenWaitMsecs);
    if (MainWindow *home = MainWindow::instance())
        home->close();
    if (DetailWindow *work = DetailWindow::instance())
        work->close();
    quit_path::removeCache();
    Config::quitApplication();
}

void quit_program_on_exit()
{
    std::atexit(quitAtExit);
}
