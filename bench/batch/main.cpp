// bench_batch [count]: writes `count` (50 unless given) generated 2000 x 1500
// photos, opens them as one batch on the cut-out working page in Mode I and
// waits until every cell shows its cut-out. Prints the wall time, the pacing
// floor (one request a second), the bare library time for the same photos
// one after another, the ratio of the time beyond the floor to the bare
// time, how many progress updates arrived, and the longest gap of a 10 ms
// heartbeat on the GUI thread from the batch's start (goal: under a quarter
// second). The page is on screen before the batch starts, as it is for a
// user; its first show is measured and printed on its own.
// Runs with a private HOME in a temporary folder; run under `xvfb-run -a`
// or with QT_QPA_PLATFORM=offscreen.
#include "analytics/ganalytics.h"
#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

QString writePhoto(const QString& folder, int index)
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(170 + x / 40, 180 + y / 30, 190 - (index % 5) * 6);
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40 + (index * 37) % 150, 70, 150 - (index * 13) % 100));
    painter.drawEllipse(QPoint(1000 + (index % 7) * 20, 760), 420, 560);
    painter.end();
    const QString path = QDir(folder).filePath(QStringLiteral("photo_%1.jpg").arg(index, 2, 10, QLatin1Char('0')));
    image.save(path, "JPG", 92);
    return path;
}

// The library alone: one cut-out after another, each waited for.
double bareSeconds(TeskImgProcessor& processor, const QStringList& files)
{
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        QEventLoop loop;
        int wanted = 0;
        QObject::connect(&processor, &TeskImgProcessor::sUpdateImageMattingResult, &loop,
                         [&](int id, int, QString, QString) {
                             if (id == wanted)
                                 loop.quit();
                         });
        wanted = processor.mattingByAliApi(file, RemoveBg::instance()->modelId);
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return timer.elapsed() / 1000.0;
}

// The longest gap between the beats of a 10 ms timer on the GUI thread, and
// the longest once results have started to come in.
struct Heartbeat {
    QTimer timer;
    QElapsedTimer clock;
    QElapsedTimer sinceBeat;
    qint64 longest = 0;
    qint64 longestEndedAt = 0;
    qint64 longestWhileRunning = 0;
    bool running = false;

    Heartbeat()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this]() { beat(); });
    }
    void start()
    {
        longest = longestEndedAt = longestWhileRunning = 0;
        running = false;
        clock.start();
        sinceBeat.start();
        timer.start();
    }
    void beat()
    {
        const qint64 gap = sinceBeat.restart();
        if (running)
            longestWhileRunning = std::max(longestWhileRunning, gap);
        if (gap > longest) {
            longest = gap;
            longestEndedAt = clock.elapsed();
        }
    }
};

// A user picks the files on a window that is already on screen: the window's
// first show (a new top-level window, its backing store, the display server's
// first copy of it) is measured on its own and is no part of the batch.
qint64 showAndSettle(QWidget* window, Heartbeat& heartbeat)
{
    heartbeat.start();
    window->show();
    QElapsedTimer waited;
    waited.start();
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QEventLoop settle;
    QTimer::singleShot(500, &settle, &QEventLoop::quit);
    settle.exec();
    heartbeat.timer.stop();
    return heartbeat.longest;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"})
        qunsetenv(var);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    GAnalytics::instance()->enable(false);
    const int count = argc > 1 ? std::max(1, std::min(50, atoi(argv[1]))) : 50;

    QTemporaryDir photos;
    QStringList files;
    for (int i = 0; i < count; ++i)
        files.append(writePhoto(photos.path(), i));

    TeskImgProcessor processor;
    RemoveBg::instance()->setHomeType(RemoveBg::General);
    auto* page = new ImageBgRemoveWorkingPage;
    page->resize(1400, 900);
    Heartbeat heartbeat;
    const qint64 firstShowStall = showAndSettle(page, heartbeat);
    auto* grid = page->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));

    // The switch to batch mode and the grid's set-up come before any result;
    // the stalls while cutting out are also counted on their own.
    int progress = 0;
    int successes = -1;
    QObject::connect(grid, &Batch_result_preview::sCompletedCount, [&progress, &heartbeat](int, int) {
        ++progress;
        heartbeat.running = true;
    });
    QEventLoop done;
    QObject::connect(grid, &Batch_result_preview::sAllComplete, [&](int count) {
        successes = count;
        done.quit();
    });

    QElapsedTimer wall;
    wall.start();
    heartbeat.start();
    emit page->homePage()->sSelectFiles(files);
    QTimer::singleShot(count * 60000, &done, &QEventLoop::quit);
    done.exec();
    heartbeat.timer.stop();
    const double wallSeconds = wall.elapsed() / 1000.0;
    delete page;

    // Fresh copies, so no cached result is reused.
    QStringList again;
    for (int i = 0; i < count; ++i)
        again.append(writePhoto(home.path(), i));
    const double bare = bareSeconds(processor, again);
    const double floor = count * 1.0;

    std::printf("photos: %d x 2000x1500, cut out: %d\n", count, successes);
    std::printf("wall time: %.2f s\n", wallSeconds);
    std::printf("pacing floor: %.2f s\n", floor);
    std::printf("bare library time: %.2f s\n", bare);
    std::printf("ratio (wall - floor) / bare: %.2f\n", bare > 0 ? (wallSeconds - floor) / bare : 0.0);
    std::printf("progress updates: %d\n", progress);
    std::printf("longest GUI stall (10 ms heartbeat): %lld ms, ending %.2f s after the start (goal < 250)\n",
                static_cast<long long>(heartbeat.longest), heartbeat.longestEndedAt / 1000.0);
    std::printf("longest GUI stall after the first result: %lld ms\n",
                static_cast<long long>(heartbeat.longestWhileRunning));
    std::printf("window's first show, before the batch (not counted above): longest GUI stall %lld ms\n",
                static_cast<long long>(firstShowStall));
    return successes == count ? 0 : 1;
}
