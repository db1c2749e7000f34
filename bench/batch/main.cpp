// bench_batch [count] [--rounds N]: a batch cut-out of `count` (50 unless
// given) generated 2000 x 1500 photos through the working page in Mode I
// with the local library, against the pacing floor (one request a second:
// count x 1 s) and against the bare library doing the same photos one after
// another. Rounds rotate which side runs first; the first round is printed
// apart. Each round copies the photos to fresh paths, so no cached copy or
// result is reused. Also prints the longest gap of a 10 ms heartbeat on the
// GUI thread while the batch runs. The page is on screen before the batch starts, as it
// is for a user; its first show is measured on its own.
// Runs with a private HOME in a temporary folder; run under `xvfb-run -a`
// or with QT_QPA_PLATFORM=offscreen.
#include "../common/rounds.h"

#include "analytics/ganalytics.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/batch_result_preview.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

namespace {

// A photo-like picture: soft gradient, grain, one subject that moves a
// little from photo to photo.
QString writePhoto(const QString& folder, int index)
{
    QImage image(2000, 1500, QImage::Format_RGB32);
    quint32 seed = 977u * quint32(index + 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int((seed >> 16) % 13) - 6;
            line[x] = qRgb(qBound(0, 170 + x / 40 + grain, 255), qBound(0, 180 + y / 30 + grain, 255),
                           qBound(0, 190 - (index % 5) * 6 + grain, 255));
        }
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

QStringList writePhotos(const QString& folder, int count)
{
    QStringList files;
    for (int i = 0; i < count; ++i)
        files.append(writePhoto(folder, i));
    return files;
}

// The photos again under paths not used before, so neither side finds a
// cached copy or result of an earlier round; copying is quicker than
// drawing them again.
QStringList freshCopies(const QStringList& photos, const QString& folder)
{
    QStringList files;
    for (const QString& photo : photos) {
        const QString copy = QDir(folder).filePath(QFileInfo(photo).fileName());
        QFile::copy(photo, copy);
        files.append(copy);
    }
    return files;
}

// The longest gap between the beats of a 10 ms timer on the GUI thread.
struct Heartbeat {
    QTimer timer;
    QElapsedTimer sinceBeat;
    qint64 longest = 0;

    Heartbeat()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this]() { longest = std::max(longest, sinceBeat.restart()); });
    }
    void start()
    {
        longest = 0;
        sinceBeat.start();
        timer.start();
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

// The library alone: one cut-out after another, each waited for, each with
// the model the page picks for it.
double bareSeconds(TeskImgProcessor& processor, const QStringList& files)
{
    const ToolLimits limits = RemoveBg::instance()->limits();
    QElapsedTimer timer;
    timer.start();
    for (const QString& file : files) {
        QEventLoop loop;
        int wanted = 0;
        bool failed = true;
        QObject::connect(&processor, &TeskImgProcessor::sUpdateImageMattingResult, &loop,
                         [&](int id, int code, QString, QString) {
                             if (id != wanted)
                                 return;
                             failed = code != 0;
                             loop.quit();
                         });
        wanted = processor.mattingByAliApi(file, RemoveImageBgObject::chooseModel(file, file, limits));
        QTimer::singleShot(120000, &loop, &QEventLoop::quit);
        loop.exec();
        if (failed)
            return -1;
    }
    return timer.elapsed() / 1000.0;
}

struct PageRun {
    double seconds = -1;
    qint64 longestStall = 0;
    int progress = 0;
    int successes = -1;
};

// The whole batch through the page: the start screen's committed files until
// the grid reports every cell done.
PageRun pageBatch(ImageBgRemoveWorkingPage* page, const QStringList& files, Heartbeat& heartbeat)
{
    auto* grid = page->findChild<Batch_result_preview*>(QStringLiteral("batch_result_wd"));
    emit grid->sCleanResult();
    PageRun run;
    QEventLoop done;
    QMetaObject::Connection counted =
        QObject::connect(grid, &Batch_result_preview::sCompletedCount, [&run](int, int) { ++run.progress; });
    QMetaObject::Connection finished = QObject::connect(grid, &Batch_result_preview::sAllComplete, [&](int count) {
        run.successes = count;
        done.quit();
    });
    QElapsedTimer wall;
    wall.start();
    heartbeat.start();
    emit page->homePage()->sSelectFiles(files);
    QTimer::singleShot(files.size() * 60000, &done, &QEventLoop::quit);
    done.exec();
    heartbeat.timer.stop();
    QObject::disconnect(counted);
    QObject::disconnect(finished);
    if (run.successes == files.size())
        run.seconds = wall.elapsed() / 1000.0;
    run.longestStall = heartbeat.longest;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char* var : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR"})
        qunsetenv(var);
    QStandardPaths::setTestModeEnabled(true);
    const int rounds = bench::roundsOption(argc, argv, 1);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    GAnalytics::instance()->enable(false);
    const int count = argc > 1 ? std::max(1, std::min(50, atoi(argv[1]))) : 50;
    const double floor = count * 1.0;

    bench::describe(
        "batch cut-out (Mode I, local library) of " + std::to_string(count)
        + " generated 2000x1500 photos with grain\n"
          "page: the working page from the start screen's committed files until the grid reports every cell done\n"
          "bare: TeskImgProcessor::mattingByAliApi (the model the page picks) on the same kind of photos, one after "
          "another, each waited for\n"
          "pacing floor: one request a second, "
        + bench::format(floor, 0)
        + " s; goal: page time at most 1.15 x the floor\n"
          "the photos copied to fresh paths each round; sides alternate which runs first; the first round is printed apart\n"
          "stall: the longest gap of a 10 ms heartbeat on the GUI thread while the batch runs");

    TeskImgProcessor processor;
    RemoveBg::instance()->setHomeType(RemoveBg::General);
    std::unique_ptr<ImageBgRemoveWorkingPage> page(new ImageBgRemoveWorkingPage);
    page->resize(1400, 900);
    Heartbeat heartbeat;
    const qint64 firstShowStall = showAndSettle(page.get(), heartbeat);

    QTemporaryDir drawn;
    const QStringList originals = writePhotos(drawn.path(), count);
    bench::Series stalls {"longest GUI stall while the batch runs", "ms"};
    bench::Series progress {"progress updates", ""};
    int pageRuns = 0;
    const std::vector<bench::Series> times = bench::runRounds(
        rounds,
        {{"page batch", "s",
          [&]() {
              QTemporaryDir photos;
              const PageRun run = pageBatch(page.get(), freshCopies(originals, photos.path()), heartbeat);
              const int thisRound = pageRuns++;
              stalls.add(thisRound, double(run.longestStall));
              progress.add(thisRound, double(run.progress));
              if (run.seconds < 0)
                  std::fprintf(stderr, "page batch: %d of %d cut out\n", run.successes, count);
              return run.seconds;
          }},
         {"bare library", "s", [&]() {
              QTemporaryDir photos;
              return bareSeconds(processor, freshCopies(originals, photos.path()));
          }}});
    page.reset();

    bench::Series floorSeries {"pacing floor", "s"};
    floorSeries.first = floor;
    floorSeries.counted.assign(times[0].counted.size(), floor);
    floorSeries.rounds = times[0].rounds;
    bench::print(times[0], "", 2);
    bench::print(times[1], "", 2);
    bench::print(bench::ratio("page / pacing floor", times[0], floorSeries), "goal at most 1.15", 3);
    bench::print(bench::ratio("page / bare library", times[0], times[1]), "", 3);
    bench::print(stalls, "", 0);
    bench::print(progress, "", 0);
    std::printf("window's first show, before any batch (not counted above): longest GUI stall %lld ms\n",
                static_cast<long long>(firstShowStall));
    return bench::stats(times[0]).failed == 0 && !std::isnan(times[0].first) ? 0 : 1;
}
