// bench_board [width height]: writes a generated PNG (6000 x 4000 unless
// given), loads it onto a cut-out board as its edit picture and waits until
// the view has drawn it. Prints the load time, the view kind and the peak
// memory growth of the process divided by the picture's raw pixel bytes.
// Then exports it at full resolution (tasks 8 and 3, PNG) and times the load
// and the export against ImageMagick's `convert in.png out.png` on the same
// file: "time ratio board / convert" (goal at most 1.0).
// Run under `xvfb-run -a` to include the OpenGL viewport.
#include "board/controller/wbboardcontroller.h"
#include "board/view/wbboardview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Resident and peak resident memory of this process in KiB.
qint64 statusKiB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Starts a fresh peak-memory count from the current resident size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

bool writePicture(const QString& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x * 255) / size.width(), (y * 255) / size.height(), 140);
    }
    QPainter painter(&image);
    painter.setBrush(QColor(200, 60, 40));
    painter.drawEllipse(QPoint(size.width() / 2, size.height() / 2), size.width() / 4, size.height() / 3);
    painter.end();
    QImageWriter writer(path, "png");
    writer.setCompression(1);
    return writer.write(image);
}

// The page a board settles in.
class BenchPage : public QWidget
{
public:
    BenchPage()
    {
        resize(1280, 800);
        auto* host = new QWidget(this);
        host->setObjectName(QStringLiteral("destImg_wd"));
        host->resize(size());
    }
};

// The real ImageMagick first: a wrapper earlier on the path would be timed too.
QString convertProgram()
{
    if (QFile::exists(QStringLiteral("/usr/bin/convert")))
        return QStringLiteral("/usr/bin/convert");
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

// Milliseconds `convert in out` takes; -1 when it cannot run.
qint64 timeConvert(const QString& in, const QString& out)
{
    const QString program = convertProgram();
    if (program.isEmpty())
        return -1;
    QProcess convert;
    QElapsedTimer timer;
    timer.start();
    convert.start(program, {in, out});
    if (!convert.waitForFinished(300000) || convert.exitCode() != 0)
        return -1;
    return timer.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QStringList args = app.arguments();
    const QSize size = args.size() >= 3 ? QSize(args.at(1).toInt(), args.at(2).toInt()) : QSize(6000, 4000);
    if (size.isEmpty()) {
        std::fprintf(stderr, "usage: bench_board [width height]\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench picture.png"));
    if (!writePicture(path, size)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("picture: %d x %d PNG, %.1f MB on disk\n", size.width(), size.height(),
                QFile(path).size() / 1e6);

    BenchPage page;
    page.show();
    WbBoardController board(&page, QStringLiteral("destImg_wd"));
    board.setBoardMode(2);
    board.setPaintInput(true);
    board.setWaitSeconds(0);
    board.init();
    for (int i = 0; i < 20; ++i)
        app.processEvents();

    const qint64 before = statusKiB("VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    int state = 1;
    QObject::connect(&board, &WbBoardController::sAddImageComplete, &app, [&](int s) {
        state = s;
        // One full repaint so the viewport has drawn the picture.
        board.view()->viewport()->repaint();
        app.quit();
    });
    QTimer::singleShot(120000, &app, [&] { app.exit(3); });
    board.startLoadImage(path, true);
    if (app.exec() != 0 || state != 0) {
        std::fprintf(stderr, "the picture was not shown (state %d)\n", state);
        return 1;
    }
    const qint64 shownMs = timer.elapsed();
    for (int i = 0; i < 10; ++i)
        app.processEvents();
    const qint64 peak = statusKiB("VmHWM:");
    const double raw = double(size.width()) * size.height() * 4;
    const double growth = double(peak - before) * 1024;

    std::printf("viewport: %s\n", board.view()->hasOpenGLViewport() ? "OpenGL" : "plain widget");
    std::printf("load time until shown: %lld ms\n", shownMs);
    std::printf("raw pixels: %.1f MB, resident before %.1f MB, peak %.1f MB\n", raw / 1e6,
                before * 1024 / 1e6, peak * 1024 / 1e6);
    std::printf("memory ratio peak / raw pixels: %.2f\n", growth / raw);

    // Export at full resolution through the worker, as the batch results do.
    const QString exported = dir.filePath(QStringLiteral("board out.png"));
    int exportCode = 1;
    QObject::connect(&board, &WbBoardController::schangeExportState, &app, [&](int code, bool, QString) {
        exportCode = code;
        app.quit();
    });
    timer.restart();
    board.startExport(exported, 8, 0);
    if (app.exec() != 0 || exportCode != 0) {
        std::fprintf(stderr, "the export failed (code %d)\n", exportCode);
        return 1;
    }
    const qint64 exportMs = timer.elapsed();
    const qint64 convertMs = timeConvert(path, dir.filePath(QStringLiteral("convert out.png")));
    std::printf("export time (tasks 8 and 3): %lld ms\n", exportMs);
    if (convertMs <= 0) {
        std::printf("convert: not available, no time ratio\n");
        return 0;
    }
    std::printf("convert in.png out.png: %lld ms\n", convertMs);
    std::printf("time ratio board / convert: %.2f\n", double(shownMs + exportMs) / convertMs);
    return 0;
}
