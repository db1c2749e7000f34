// bench_video_export [seconds] [rounds]: the video tools against bare ffmpeg
// doing the same work, and how long the window stops answering when a video
// is opened and when an export starts. What each figure compares is printed
// first, so the output reads without this source.

#include "video/export/addprocess.h"
#include "video/export/encoderchoice.h"
#include "video/export/overlaygraph.h"
#include "video/export/removeprocess.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/mpvplayer.h"
#include "video/player/playerwd.h"
#include "video/videoremovepage.h"
#include "platform/child_process.h"
#include "shell/settings/runningstate.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kWaitMsecs = 600000;

bool runFfmpeg(const QStringList& args, ProcessPriority priority = ProcessPriority::Normal)
{
    ChildProcess process;
    process.setChildPriority(priority);
    process.start(QStringLiteral("ffmpeg"), args);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

struct Figures
{
    QVector<double> values;

    double median() const
    {
        QVector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        const int n = sorted.size();
        if (n == 0)
            return 0;
        return n % 2 ? sorted.at(n / 2) : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2;
    }
    double min() const { return values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double max() const { return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

// The longest gap between ticks of a 5 ms timer: how long the GUI thread
// did not get back to its event loop.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        connect(&timer, &QTimer::timeout, this, [this] { longest = std::max(longest, clock.restart()); });
    }
    void start()
    {
        longest = 0;
        clock.start();
        timer.start(5);
    }
    qint64 stop()
    {
        longest = std::max(longest, clock.restart());
        timer.stop();
        return longest;
    }

private:
    QTimer timer;
    QElapsedTimer clock;
    qint64 longest = 0;
};

// Closes whatever dialog a page opens (the after-export box, a toast).
class DialogCloser : public QObject
{
public:
    DialogCloser()
    {
        connect(&timer, &QTimer::timeout, this, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible())
                    QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        });
        timer.start(50);
    }

private:
    QTimer timer;
};

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMsecs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// One export from the click: the export object is built (and with it the
// overlay pictures and the encoder choice) inside the timing.
double timeExport(const std::function<VideoExportProcess*()>& make, double* guiMsecs)
{
    QElapsedTimer timer;
    timer.start();
    VideoExportProcess* process = make();
    *guiMsecs = timer.nsecsElapsed() / 1e6;
    QEventLoop loop;
    QObject::connect(process, &VideoExportProcess::sFinish, &loop, [&loop](int code, bool, QString) {
        if (code != 0)
            std::fprintf(stderr, "export failed with %d\n", code);
        loop.quit();
    });
    loop.exec();
    const double seconds = timer.elapsed() / 1000.0;
    // The eraser's process deletes itself; the add-watermark one is its creator's.
    if (qobject_cast<AddProcess*>(process))
        process->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

double timeBare(const QStringList& args, ProcessPriority priority)
{
    QElapsedTimer timer;
    timer.start();
    if (!runFfmpeg(args, priority))
        std::fprintf(stderr, "bare ffmpeg failed\n");
    return timer.elapsed() / 1000.0;
}

void printFigures(const char* label, const Figures& figures, const char* unit, double first)
{
    std::printf("  %-44s median %8.2f %s  min %8.2f  max %8.2f  (first round %.2f)\n", label, figures.median(), unit,
                figures.min(), figures.max(), first);
}

struct OpenFigures
{
    Figures frame;
    Figures probe;
    Figures stall;
    Figures exportStall;
    Figures call;
    double firstCall = 0;
    double firstFrame = 0;
    double firstProbe = 0;
    double firstStall = 0;
    double firstExportStall = 0;
};

// The eraser's page as the user drives it: a file from the dialog, the
// first frame, a region, Export; the export is cancelled once ffmpeg runs.
bool measureOpening(const QString& clip, int rounds, OpenFigures* out)
{
    auto* window = new QWidget;
    window->resize(1400, 900);
    auto* page = new VideoRemovePage(window);
    page->setGeometry(window->rect());
    window->show();
    auto* mark = page->findChild<RemoveVideoMarkPage*>(QStringLiteral("removeVideoMarkPage"));
    auto* player = mark->findChild<PlayerWd*>(QStringLiteral("playerWd"));
    auto* exportButton = mark->findChild<QPushButton*>(QStringLiteral("exportBtn"));
    auto* markButton = mark->findChild<QPushButton*>(QStringLiteral("markBtn"));
    DialogCloser closer;
    Heartbeat heart;
    bool ok = true;
    for (int round = 0; round < rounds && ok; ++round) {
        bool frameShown = false;
        bool probed = false;
        QElapsedTimer clock;
        double frameAt = 0;
        double probeAt = 0;
        const auto frame = QObject::connect(MPVPlayer::instance(), &MPVPlayer::positionChanged, window, [&](int) {
            if (!frameShown)
                frameAt = clock.nsecsElapsed() / 1e6;
            frameShown = true;
        });
        const auto probe = QObject::connect(player, &PlayerWd::sVideoInfoLoaded, window, [&](bool) {
            probeAt = clock.nsecsElapsed() / 1e6;
            probed = true;
        });
        heart.start();
        clock.start();
        page->onOpenFile(clip);
        const double callMsecs = clock.nsecsElapsed() / 1e6;
        ok = waitUntil([&] { return frameShown && probed; });
        const double stall = heart.stop();
        QObject::disconnect(frame);
        QObject::disconnect(probe);

        // The user draws a region some time later; then Export.
        waitUntil([] { return EncoderProbe::instance()->isKnown(); });
        markButton->click();
        heart.start();
        exportButton->click();
        ok = ok && waitUntil([] { return !platform::running_child_processes().isEmpty(); });
        const double exportStall = heart.stop();
        QMetaObject::invokeMethod(mark, "on_cancelBtn_clicked", Qt::DirectConnection);
        waitUntil([&] { return !mark->exporting(); });
        page->cleanPage();
        RunningState::instance()->videoRemoveRunning = false;

        if (round == 0) {
            out->firstFrame = frameAt;
            out->firstProbe = probeAt;
            out->firstStall = stall;
            out->firstExportStall = exportStall;
            out->firstCall = callMsecs;
        } else {
            out->frame.values << frameAt;
            out->probe.values << probeAt;
            out->stall.values << stall;
            out->exportStall.values << exportStall;
            out->call.values << callMsecs;
        }
    }
    delete window;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Usage events go to a closed port: the run stays local.
    qputenv("VANTORIX_ANALYTICS_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // The program's own debug lines (ffprobe's answers) would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.qpa.*=false"));
    MPVPlayer::setNullOutputForTests(true);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    const int rounds = argc > 2 ? std::max(2, atoi(argv[2])) : 6;

    std::printf("bench_video_export: the video tools against bare ffmpeg, and the GUI thread's stalls.\n");
    std::printf("  Export: a %d s 1080p30 H.264 clip; delogo (RemoveProcess) and overlay of a text PNG and a GIF\n"
                "  (AddProcess). 'program' is timed from the click: the export object is built (overlay pictures and\n"
                "  the encoder choice included) to its end, its ffmpeg at nice 10. 'bare' is ffmpeg with the same\n"
                "  arguments started directly, once at nice 10 (the same priority: the ratio) and once at nice 0\n"
                "  (the program's nice-10 figure, printed beside). The three sides run in an order rotated every\n"
                "  round. %d rounds; the first (cold caches, first encoder probe) is shown apart and left out.\n"
                "  Goal: program / bare at the same priority <= 1.05 (median).\n",
                seconds, rounds);
    std::printf("  Open: VideoRemovePage::onOpenFile (what the file dialog's Open calls) to the player's first\n"
                "  decoded frame (mpv reports its playback time; null video output) and to the probe's answer, with\n"
                "  the longest GUI-thread stall until both; then Export on the page with one region: the longest\n"
                "  stall from the click until ffmpeg runs. Goals: first frame <= 500 ms, stalls <= 100 ms.\n");
    std::fflush(stdout);

    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    if (!runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-vf",
                    "drawbox=x=1600:y=60:w=240:h=90:color=white:t=fill", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", clip})) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    OpenFigures opening;
    if (!measureOpening(clip, std::min(rounds, 4), &opening))
        std::fprintf(stderr, "the page did not open the clip or start its export\n");

    QImage text(600, 120, QImage::Format_ARGB32);
    text.fill(Qt::transparent);
    {
        QPainter painter(&text);
        QFont font;
        font.setPixelSize(90);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(text.rect(), Qt::AlignCenter, QStringLiteral("VANTORIX"));
    }
    const QString gif = dir.filePath("logo.gif");
    runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", gif});
    const QVector<ImageOverlayInfo> overlays{{QString(), text, QRect(100, 900, 600, 120), 30},
                                             {gif, QImage(160, 120, QImage::Format_ARGB32), QRect(1700, 60, 160, 120), 0}};
    const QVector<QRect> rects{QRect(1596, 56, 248, 98)};
    const EncoderChoice encoder = probe_encoder();
    const QString lock = dir.filePath("temp1");

    enum Side { Program, BareSame, BareNormal };
    struct Kind
    {
        const char* name;
        std::function<VideoExportProcess*(const QString&)> make;
        std::function<QStringList(const QString&)> bare;
        Figures side[3];
        double first[3] = {0, 0, 0};
        Figures gui;
        double firstGui = 0;
    };
    QTemporaryDir work;
    const OverlayGraph graph = OverlayGraph::build(overlays, work.path());
    Kind kinds[2] = {
        {"delogo",
         [&](const QString& out) { return new RemoveProcess(out, clip, rects, lock, lock); },
         [&](const QString& out) { return RemoveProcess::buildArguments(clip, out, rects, encoder); }},
        {"overlay",
         [&](const QString& out) { return new AddProcess(out, clip, overlays, lock, lock); },
         [&](const QString& out) {
             return AddProcess::buildArguments(clip, out, graph.inputArgs, graph.graph, encoder);
         }},
    };
    int serial = 0;
    for (int round = 0; round < rounds; ++round) {
        for (Kind& kind : kinds) {
            for (int step = 0; step < 3; ++step) {
                const Side side = Side((round + step) % 3);
                const QString out = dir.filePath(QStringLiteral("out%1.mp4").arg(++serial));
                double value = 0;
                double gui = 0;
                if (side == Program)
                    value = timeExport([&] { return kind.make(out); }, &gui);
                else
                    value = timeBare(kind.bare(out),
                                     side == BareSame ? ProcessPriority::BelowNormal : ProcessPriority::Normal);
                QFile::remove(out);
                if (round == 0) {
                    kind.first[side] = value;
                    if (side == Program)
                        kind.firstGui = gui;
                } else {
                    kind.side[side].values << value;
                    if (side == Program)
                        kind.gui.values << gui;
                }
            }
        }
        std::printf("round %d: delogo %.2f / %.2f / %.2f s, overlay %.2f / %.2f / %.2f s (program / bare nice 10 / "
                    "bare nice 0)\n",
                    round + 1, round == 0 ? kinds[0].first[0] : kinds[0].side[0].values.last(),
                    round == 0 ? kinds[0].first[1] : kinds[0].side[1].values.last(),
                    round == 0 ? kinds[0].first[2] : kinds[0].side[2].values.last(),
                    round == 0 ? kinds[1].first[0] : kinds[1].side[0].values.last(),
                    round == 0 ? kinds[1].first[1] : kinds[1].side[1].values.last(),
                    round == 0 ? kinds[1].first[2] : kinds[1].side[2].values.last());
        std::fflush(stdout);
    }

    std::printf("\nexports, %d measured rounds:\n", rounds - 1);
    for (const Kind& kind : kinds) {
        std::printf("%s\n", kind.name);
        printFigures("program from the click (nice 10)", kind.side[Program], "s", kind.first[Program]);
        printFigures("bare ffmpeg at nice 10", kind.side[BareSame], "s", kind.first[BareSame]);
        printFigures("bare ffmpeg at nice 0", kind.side[BareNormal], "s", kind.first[BareNormal]);
        printFigures("export object built on the GUI thread", kind.gui, "ms", kind.firstGui);
        const double same = kind.side[BareSame].median();
        const double normal = kind.side[BareNormal].median();
        std::printf("  ratio program / bare, same priority: %.3f (goal <= 1.05); program at nice 10 / bare at nice 0: "
                    "%.3f\n",
                    same > 0 ? kind.side[Program].median() / same : 0.0,
                    normal > 0 ? kind.side[Program].median() / normal : 0.0);
    }
    std::printf("\nopening a 1080p MP4 on the eraser's page, %d measured rounds:\n", opening.frame.values.size());
    printFigures("dialog closed -> first frame", opening.frame, "ms", opening.firstFrame);
    printFigures("dialog closed -> probe answered", opening.probe, "ms", opening.firstProbe);
    printFigures("longest GUI stall while opening", opening.stall, "ms", opening.firstStall);
    printFigures("  of which onOpenFile itself", opening.call, "ms", opening.firstCall);
    printFigures("longest GUI stall, Export -> ffmpeg runs", opening.exportStall, "ms", opening.firstExportStall);
    return 0;
}
