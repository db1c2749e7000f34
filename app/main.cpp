// Minimal start: the work window hidden, the home window shown.
#include "shell/config.h"
#include "shell/detailwindow.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2.1"));

    std::unique_ptr<DetailWindow> work;
    std::unique_ptr<MainWindow> home;
    QTimer::singleShot(0, [&work]() { work = std::make_unique<DetailWindow>(); });
    QTimer::singleShot(10, [&home]() {
        home = std::make_unique<MainWindow>();
        home->show();
    });

    const int result = app.exec();
    Config::instance()->setAppExit(true);
    home.reset();
    work.reset();
    return result;
}
