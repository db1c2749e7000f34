// The downloader page over a long history (bench_downloader_history
// [--history N] [--rounds R]): each round builds and shows the page in a
// private HOME over the same database of N finished rows, and measures
//  - shown -> complete: from show() until the event loop first sees the
//    finished-files list holding all N rows,
//  - the longest stall: the largest gap between 5 ms timer ticks from show()
//    until 500 ms after the list was complete,
//  - memory growth: peak resident size of the round over the size before it,
//  - CPU at rest: the process's CPU time (all threads) over a few seconds of
//    plain event loop once the list is complete, as a share of one core.
// Goals: complete within 300 ms and no stall over 50 ms on a quiet machine
// (1 s and 100 ms pinned to two cores beside two busy loops), growth within
// 100 MB, at rest at most 1 % of a core.
#include "historyrows.h"
#include "peakmemory.h"
#include "rounds.h"
#include "shell/settings/shelltestenv.h"

#include "engine/downloaderstoragepath.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

struct RoundFigures
{
    double completeMs = -1;
    double stallMs = -1;
    double growthMiB = -1;
    double restPercent = -1;
};

const int kRestMsecs = 5000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The page left alone: nothing runs, nothing is listed, only its own timers.
double restPercent(int msecs)
{
    QElapsedTimer wall;
    wall.start();
    const double before = cpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(msecs, &loop, &QEventLoop::quit);
    loop.exec();
    return 100.0 * (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9);
}

int historyOption(int argc, char **argv, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--history") == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

RoundFigures runRound(int history)
{
    RoundFigures figures;
    bench::resetPeakMemory();
    const long long before = bench::residentKiB();
    QElapsedTimer clock;
    double lastTick = 0;
    double longest = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double now = clock.nsecsElapsed() / 1e6;
        longest = std::max(longest, now - lastTick);
        lastTick = now;
    });

    std::unique_ptr<DownloaderWd> page(new DownloaderWd);
    page->resize(1000, 640);
    clock.start();
    ticker.start();
    page->show();
    QListWidget *table = page->downloadedList()->downloadedTable();
    while (clock.elapsed() < 60000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (figures.completeMs < 0 && table->count() == history)
            figures.completeMs = clock.nsecsElapsed() / 1e6;
        if (figures.completeMs >= 0 && clock.nsecsElapsed() / 1e6 > figures.completeMs + 500)
            break;
    }
    figures.stallMs = longest;
    figures.growthMiB = (bench::peakResidentKiB() - before) / 1024.0;
    ticker.stop();
    figures.restPercent = restPercent(kRestMsecs);
    page.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return figures;
}

} // namespace

int main(int argc, char **argv)
{
    ShellTestEnv env;
    const int rounds = bench::roundsOption(argc, argv, 5);
    const int history = historyOption(argc, argv, 10000);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    bench::describe("the downloader page over " + std::to_string(history)
                    + " finished rows in its database: shown -> list complete, the longest\n"
                      "stall of the window meanwhile, the peak memory growth of a round, and the\n"
                      "CPU the page takes at rest once listed");
    DownloaderStoragePath::setStoragePath(env.path() + QStringLiteral("/Movies/"));
    if (!uitest::insertHistory(history, env.path() + QStringLiteral("/Movies/"), true)) {
        std::fprintf(stderr, "cannot write the history\n");
        return 1;
    }
    bench::Series complete("shown -> list complete", "ms");
    bench::Series stall("longest stall", "ms");
    bench::Series growth("memory growth", "MiB");
    bench::Series rest("CPU at rest", "% of a core");
    for (int round = 0; round <= rounds; ++round) {
        const RoundFigures figures = runRound(history);
        complete.add(round, figures.completeMs < 0 ? NAN : figures.completeMs);
        stall.add(round, figures.stallMs);
        growth.add(round, figures.growthMiB);
        rest.add(round, figures.restPercent);
    }
    bench::print(complete, "goal at most 300 ms (1000 ms on two busy cores)", 1);
    bench::print(stall, "goal at most 50 ms (100 ms on two busy cores)", 1);
    bench::print(growth, "goal at most 100 MiB", 1);
    bench::print(rest, "goal at most 1 % of a core", 2);
    return 0;
}
