// The downloader page over a long history (bench_downloader_history
// [--history N] [--rounds R]): each round builds and shows the page in a
// private HOME over the same database of N finished rows, and measures
//  - shown -> complete: from show() until the event loop first sees the
//    finished-files list holding all N rows,
//  - the longest stall: the largest gap between 5 ms timer ticks from show()
//    until 500 ms after the list was complete,
//  - memory growth: peak resident size of the round over the size before it.
// Goals: complete within 1 s, no stall over 100 ms, growth within 100 MB.
#include "historyrows.h"
#include "peakmemory.h"
#include "rounds.h"
#include "shell/settings/shelltestenv.h"

#include "engine/downloaderstoragepath.h"
#include "ui/downloadedwd.h"
#include "ui/downloaderwd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

struct RoundFigures
{
    double completeMs = -1;
    double stallMs = -1;
    double growthMiB = -1;
};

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
                      "stall of the window meanwhile, and the peak memory growth of a round");
    DownloaderStoragePath::setStoragePath(env.path() + QStringLiteral("/Movies/"));
    if (!uitest::insertHistory(history, env.path() + QStringLiteral("/Movies/"), true)) {
        std::fprintf(stderr, "cannot write the history\n");
        return 1;
    }
    bench::Series complete("shown -> list complete", "ms");
    bench::Series stall("longest stall", "ms");
    bench::Series growth("memory growth", "MiB");
    for (int round = 0; round <= rounds; ++round) {
        const RoundFigures figures = runRound(history);
        complete.add(round, figures.completeMs < 0 ? NAN : figures.completeMs);
        stall.add(round, figures.stallMs);
        growth.add(round, figures.growthMiB);
    }
    bench::print(complete, "goal at most 1000 ms", 1);
    bench::print(stall, "goal at most 100 ms", 1);
    bench::print(growth, "goal at most 100 MiB", 1);
    return 0;
}
