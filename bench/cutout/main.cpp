// bench_cutout [--rounds N] [--grab FILE]: a Mode I cut-out through the working page
// against the bare library, and how long the page's GUI thread stalls.
// Page: onOpenFile of a generated photo until the result board has loaded
// the cut-out. Bare: TeskImgProcessor::mattingByAliApi with the model the
// page picks, until its callback, then decoding the result file. Both sides
// get a fresh file name each round (no cached copy or result), and the
// rounds alternate which side runs first; the first round is printed apart.
// The stall is the longest gap of a 10 ms heartbeat on the GUI thread while
// the page works, for half a second after (the result's first paint) and
// while the page leaves the picture, measured at 1, 12 and 48 megapixels;
// the working area's first paint happens in a warm-up cut-out that is
// printed on its own. Beside it: the most CPU the GUI thread spent between
// two ticks, the page's own longest piece of work; on a busy machine a
// stall can be far longer, the thread waiting for a core.
#include "../common/rounds.h"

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

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// CPU time of the calling thread.
qint64 threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

// The longest gap between ticks of a 10 ms timer, and the most CPU the
// thread spent within one gap.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        connect(&m_timer, &QTimer::timeout, this, [this]() { tick(); });
    }
    void start()
    {
        longest = 0;
        busiest = 0;
        m_cpu = threadCpuMs();
        m_clock.start();
        m_timer.start(10);
    }
    void stop()
    {
        m_timer.stop();
        tick();
    }
    qint64 longest = 0;
    qint64 busiest = 0;

private:
    void tick()
    {
        const qint64 cpu = threadCpuMs();
        longest = qMax(longest, m_clock.restart());
        busiest = qMax(busiest, cpu - m_cpu);
        m_cpu = cpu;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_cpu = 0;
};

// A photo-like picture of the given size: soft gradient, grain, one dark
// subject in the middle.
QImage photo(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    quint32 seed = 12345;
    const int w = size.width();
    const int h = size.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int((seed >> 16) % 13) - 6;
            line[x] = qRgb(qBound(0, 170 + 50 * x / w + grain, 255), qBound(0, 150 + 50 * y / h + grain, 255),
                           190 + grain);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 70, 40));
    painter.drawEllipse(QPoint(w / 2, h * 8 / 15), w * 9 / 40, h * 23 / 60);
    return image;
}

struct PageResult {
    double ms = -1;
    qint64 stall = 0;
    qint64 busiest = 0;
    qint64 resetMs = 0;
};

void settleFor(int milliseconds)
{
    QEventLoop settle;
    QTimer::singleShot(milliseconds, &settle, &QEventLoop::quit);
    settle.exec();
}

PageResult pageRound(ImageBgRemoveWorkingPage& page, const QString& picture, Heartbeat& heart,
                     const QString& grabTo = QString())
{
    // The page makes new boards for every picture it opens; its own signal
    // tells when the result board has loaded (or that the cut-out failed).
    QEventLoop loop;
    QMetaObject::Connection done =
        QObject::connect(&page, &ImageBgRemoveWorkingPage::sStubbComplete, &loop, [&](int state) {
            if (state < 0)
                loop.exit(2);
            else if (!RunningState::instance()->bgRemoveProcessing)
                loop.quit();
        });
    QTimer::singleShot(300000, &loop, [&loop]() { loop.exit(1); });
    heart.start();
    QElapsedTimer timer;
    timer.start();
    page.onOpenFile(picture, false);
    const int outcome = loop.exec();
    PageResult result;
    if (outcome == 0)
        result.ms = double(timer.elapsed());
    else
        std::fprintf(stderr, outcome == 1 ? "page cut-out timed out\n" : "page cut-out failed\n");
    // The result is painted after the page has reported it: that paint
    // counts for the stall.
    settleFor(500);
    if (!grabTo.isEmpty())
        page.grab().save(grabTo);
    QObject::disconnect(done);
    RunningState::instance()->bgRemoveUnsaved = false;
    // Leaving the picture (Home, or the next picture) is part of the page's
    // work too: the heartbeat goes on through it.
    QElapsedTimer reset;
    reset.start();
    page.resetPage();
    result.resetMs = reset.elapsed();
    settleFor(200);
    heart.stop();
    result.stall = heart.longest;
    result.busiest = heart.busiest;
    return result;
}

double bareRound(TeskImgProcessor& processor, const QString& picture, int modelId)
{
    QEventLoop loop;
    QString result;
    QMetaObject::Connection done =
        QObject::connect(&processor, &TeskImgProcessor::sUpdateImageMattingResult, &loop,
                         [&](int, int code, QString file, QString) {
                             result = file;
                             loop.exit(code == 0 ? 0 : 1);
                         });
    QElapsedTimer timer;
    timer.start();
    processor.mattingByAliApi(picture, modelId);
    const int outcome = loop.exec();
    const QImage decoded(result);
    const qint64 elapsed = timer.elapsed();
    QObject::disconnect(done);
    if (outcome != 0 || decoded.isNull()) {
        std::fprintf(stderr, "bare cut-out failed\n");
        return -1;
    }
    return double(elapsed);
}

// Writes the photo under a name not used before, so neither side finds a
// cached copy or result of an earlier round.
class Pictures
{
public:
    Pictures(const QString& folder, const QImage& image)
        : m_folder(folder)
        , m_image(image)
    {
    }
    QString next(const char* side)
    {
        const QString path =
            m_folder + QStringLiteral("/%1_%2x%3_%4.jpg")
                           .arg(QLatin1String(side)).arg(m_image.width()).arg(m_image.height()).arg(m_serial++);
        m_image.save(path, "JPG", 90);
        return path;
    }

private:
    QString m_folder;
    QImage m_image;
    int m_serial = 0;
};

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
    const int rounds = bench::roundsOption(argc, argv, 3);
    // "--grab FILE": the page as the largest cut-out left it, to look at.
    QString grabTo;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--grab") == 0)
            grabTo = QString::fromLocal8Bit(argv[i + 1]);
    }
    QApplication app(argc, argv);
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs"));

    bench::describe(
        "Mode I cut-out of a generated photo with grain (JPEG), offscreen\n"
        "page: ImageBgRemoveWorkingPage::onOpenFile until the result board has loaded the cut-out\n"
        "bare: TeskImgProcessor::mattingByAliApi (the model the page picks) until its callback, then decoding the "
        "result\n"
        "ratio page / bare per round at 4000x3000 (goal at most 1.10); fresh file names each round; sides alternate "
        "which runs first; the first round is printed apart\n"
        "stall: the longest gap of a 10 ms heartbeat on the GUI thread while the page works, 0.5 s after and "
        "while it leaves the picture (goal at most 100 ms at every size up to 48 MP)\n"
        "GUI work: the most CPU the GUI thread spent between two ticks, the page's own part of a stall");

    TeskImgProcessor processor;
    RemoveBg::instance()->setHomeType(RemoveBg::General);
    const ToolLimits limits = RemoveBg::instance()->limits();
    Heartbeat heart;
    ImageBgRemoveWorkingPage page;
    page.resize(1400, 900);
    page.show();

    // The working area is laid out and painted for the first time here.
    Pictures warmUp(home.path(), photo(QSize(1200, 900)));
    const PageResult first = pageRound(page, warmUp.next("warmup"), heart);
    std::printf("warm-up cut-out 1200x900 with the working area's first paint: %.0f ms, longest GUI stall %lld ms "
                "(GUI work %lld ms)\n",
                first.ms, static_cast<long long>(first.stall), static_cast<long long>(first.busiest));

    const QSize ratioSize(4000, 3000);
    Pictures pictures(home.path(), photo(ratioSize));
    bench::Series stall12 {"longest GUI stall 4000x3000", "ms"};
    bench::Series work12 {"GUI work 4000x3000", "ms"};
    int pageRuns = 0;
    const std::vector<bench::Series> times = bench::runRounds(
        rounds, {{"page 4000x3000", "ms",
                  [&]() {
                      const PageResult r = pageRound(page, pictures.next("page"), heart);
                      work12.add(pageRuns, double(r.busiest));
                      stall12.add(pageRuns++, double(r.stall));
                      return r.ms;
                  }},
                 {"bare 4000x3000", "ms", [&]() {
                      const QString file = pictures.next("bare");
                      return bareRound(processor, file, RemoveImageBgObject::chooseModel(file, file, limits));
                  }}});
    bench::print(times[0], "", 0);
    bench::print(times[1], "", 0);
    bench::print(bench::ratio("ratio page / bare", times[0], times[1]), "goal at most 1.10", 3);
    bench::print(stall12, "goal at most 100", 0);
    bench::print(work12, "", 0);

    // The stall at the smallest and the largest size, one cut-out each.
    for (const QSize size : {QSize(1200, 900), QSize(8000, 6000)}) {
        Pictures sized(home.path(), photo(size));
        const PageResult r = pageRound(page, sized.next("stall"), heart, size.width() > 4000 ? grabTo : QString());
        std::printf("longest GUI stall %dx%d: %lld ms (GUI work %lld ms; page %.0f ms; leaving the picture %lld ms)"
                    "  goal at most 100\n",
                    size.width(), size.height(), static_cast<long long>(r.stall), static_cast<long long>(r.busiest),
                    r.ms, static_cast<long long>(r.resetMs));
        std::fflush(stdout);
    }
    return times[0].counted.empty() || std::isnan(times[0].first) ? 1 : 0;
}
