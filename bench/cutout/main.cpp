// bench_cutout [rounds]: times a Mode I cut-out of a generated 4000 x 3000
// photo from the working page's onOpenFile to the result board's loaded
// result, against TeskImgProcessor::mattingByAliApi to its callback followed
// by decoding the result file. Prints the medians, the ratio and the longest
// gap of a 10 ms heartbeat on the GUI thread while the page works (the first
// round, which also paints the working area for the first time, apart).
#include "../common/benchphoto.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "shell/settings/runningstate.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

// The longest gap between ticks of a 10 ms timer.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() {
            longest = qMax(longest, m_clock.restart());
        });
    }
    void start()
    {
        longest = 0;
        m_clock.start();
        m_timer.start(10);
    }
    void stop() { m_timer.stop(); }
    qint64 longest = 0;

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
};

qint64 pageRound(ImageBgRemoveWorkingPage& page, const QString& picture, Heartbeat& heart)
{
    // The page makes new boards for every picture it opens; its own signal
    // tells when the result board has loaded (or that the cut-out failed).
    QEventLoop loop;
    QMetaObject::Connection done = QObject::connect(&page, &ImageBgRemoveWorkingPage::sStubbComplete, &loop,
                                                    [&](int state) {
        if (state < 0)
            loop.exit(2);
        else if (!RunningState::instance()->bgRemoveProcessing)
            loop.quit();
    });
    QTimer::singleShot(120000, &loop, [&loop]() { loop.exit(1); });
    heart.start();
    QElapsedTimer timer;
    timer.start();
    page.onOpenFile(picture, false);
    const int outcome = loop.exec();
    if (outcome == 1)
        std::fprintf(stderr, "page cut-out timed out\n");
    else if (outcome == 2)
        std::fprintf(stderr, "page cut-out failed\n");
    const qint64 elapsed = timer.elapsed();
    heart.stop();
    QObject::disconnect(done);
    RunningState::instance()->bgRemoveUnsaved = false;
    page.resetPage();
    return elapsed;
}

qint64 bareRound(TeskImgProcessor& processor, const QString& picture, int modelId)
{
    QEventLoop loop;
    QString result;
    QMetaObject::Connection done = QObject::connect(
        &processor, &TeskImgProcessor::sUpdateImageMattingResult, &loop,
        [&](int, int code, QString file, QString) {
            result = file;
            loop.exit(code == 0 ? 0 : 1);
        });
    QElapsedTimer timer;
    timer.start();
    processor.mattingByAliApi(picture, modelId);
    if (loop.exec() != 0)
        std::fprintf(stderr, "bare cut-out failed\n");
    const QImage decoded(result);
    const qint64 elapsed = timer.elapsed();
    QObject::disconnect(done);
    if (decoded.isNull())
        std::fprintf(stderr, "bare result not readable\n");
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every web service points at a closed port: the run stays local.
    for (const char* name : {"VANTORIX_ANALYTICS_URL", "VANTORIX_BACKEND_URL", "VANTORIX_ACCOUNT_URL",
                             "VANTORIX_UPDATE_URL", "VANTORIX_BRIA_URL", "VANTORIX_DEEPAI_URL"})
        qputenv(name, "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs"));
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 3;

    TeskImgProcessor processor;
    RemoveBg::instance()->setHomeType(RemoveBg::General);
    const ToolLimits limits = RemoveBg::instance()->limits();

    QList<qint64> pageTimes;
    QList<qint64> bareTimes;
    qint64 firstStall = 0;
    qint64 stall = 0;
    Heartbeat heart;
    ImageBgRemoveWorkingPage page;
    page.resize(1400, 900);
    page.show();
    const QImage photo = benchPhoto();
    for (int i = 0; i < rounds; ++i) {
        // A fresh name each round: neither side may reuse a cached copy.
        const QString forPage = home.path() + QStringLiteral("/page_%1.jpg").arg(i);
        const QString forBare = home.path() + QStringLiteral("/bare_%1.jpg").arg(i);
        photo.save(forPage, "JPG", 92);
        photo.save(forBare, "JPG", 92);
        pageTimes.append(pageRound(page, forPage, heart));
        // The first round also lays out and paints the working area for the
        // first time; that one-time cost is shown on its own.
        if (i == 0)
            firstStall = heart.longest;
        else
            stall = qMax(stall, heart.longest);
        // The model the page's worker picks for this picture (the large one
        // above the model's size limit), so both sides do the same work.
        const int modelId = RemoveImageBgObject::chooseModel(forBare, forBare, limits);
        bareTimes.append(bareRound(processor, forBare, modelId));
    }
    const double p = benchMedian(pageTimes);
    const double b = benchMedian(bareTimes);
    std::printf("cut-out 4000x3000 (Mode I), %d rounds\n", rounds);
    std::printf("  working page onOpenFile -> result loaded  median %.0f ms\n", p);
    std::printf("  mattingByAliApi + decode of the result     median %.0f ms\n", b);
    std::printf("  ratio %.2f (goal <= 1.1)\n", b > 0 ? p / b : 0.0);
    std::printf("  longest GUI-thread stall %lld ms (first round, with the working area's first paint: %lld ms)\n",
                static_cast<long long>(rounds > 1 ? stall : firstStall), static_cast<long long>(firstStall));
    return 0;
}
