#include "shell/windows/programquit.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/quitpath.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdlib>

namespace {

// Run by exit(): after a normal end the application object is gone already.
void quitAtExit()
{
    const QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return;
    quit_path::releaseWork(quit_path::kChildrenWaitMsecs);
    quit_path::removeCache();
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
