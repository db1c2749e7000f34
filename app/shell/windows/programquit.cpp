#include "shell/windows/programquit.h"

#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/quitpath.h"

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
