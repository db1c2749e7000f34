// One program instance with the program's own quit handling that runs one
// watermark removal and waits to be ended from outside:
//   vantorix_export_helper <source> <output> [ffmpeg program]
// Prints "ffmpeg <pid>" once ffmpeg runs and "quit" when the event loop has
// returned.

#include "shell/startup/startup.h"
#include "shell/windows/programquit.h"
#include "video/export/exportprogram.h"
#include "video/export/removeprocess.h"

#include "platform/terminate_request.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setup_application();
    on_terminate_request(quit_program);
    if (argc < 3)
        return 2;
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    if (argc > 3)
        export_program::setFfmpegForTests(QString::fromLocal8Bit(argv[3]));

    auto* process = new RemoveProcess(output, source, {QRect(10, 10, 50, 30)},
                                      QFileInfo(source).absolutePath() + QStringLiteral("/temp") + stamp,
                                      QFileInfo(output).absolutePath() + QStringLiteral("/temp") + stamp);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&poll, process] {
        if (process->child().state() != QProcess::Running)
            return;
        poll.stop();
        std::printf("ffmpeg %lld\n", static_cast<long long>(process->child().processId()));
        std::fflush(stdout);
    });
    poll.start(10);
    const int result = app.exec();
    std::printf("quit\n");
    std::fflush(stdout);
    return result;
}
