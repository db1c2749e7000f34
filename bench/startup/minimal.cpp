// The yardstick: a Qt widgets program that shows one window, reports it the
// way Vantorix does ("start app time:" once shown) and quits.
#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1080, 720);
    QTimer::singleShot(0, [&]() {
        window.show();
        qInfo().noquote() << "start app time:" << clock.elapsed() << "ms";
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    });
    return app.exec();
}
