// bench_video_export [seconds] [--rounds N]: the video tools against bare
// ffmpeg doing the same work, and how long the window stops answering when a
// video is opened and when an export starts. What each figure compares is
// printed first, so the output reads without this source.

#include "../common/rounds.h"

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

// Times a logo removal and an overlay export, each run through the program's export objects and
// through plain ffmpeg, and measures how long the eraser's page blocks the GUI thread. main sets
// up the environment and a test clip, runs measureOpening, then hands timeExport and timeBare to
// bench::runRounds as sides that give seconds, or -1 on failure. There is no app.exec(): waitUntil
// and the local loop in timeExport pump the events, and the timers in Heartbeat and DialogCloser
// tick only while events are pumped. This limit, ten minutes, applies to waitUntil alone.
constexpr int kWaitMsecs = 600000;

bool runFfmpeg(const QStringList& args, ProcessPriority priority = ProcessPriority::Normal)
{
    ChildProcess process;
    process.setChildPriority(priority);
    process.start(QStringLiteral("ffmpeg"), args);
    // Blocks without a time limit. The exit status is tested before the exit code because the code
    // means something only after a normal exit; a program that could not be started already fails
    // at the wait.
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The longest gap between ticks of a 5 ms timer: how long the GUI thread
// did not get back to its event loop.
class Heartbeat : public QObject
{
public:
    Heartbeat()
    {
        // restart() returns the time since the previous tick and begins the next gap in one step.
        // An idle loop therefore reads about 5 ms, and a thread blocked for 80 ms shows up as one
        // gap of at least about 80.
        connect(&timer, &QTimer::timeout, this, [this] { longest = std::max(longest, clock.restart()); });
    }
    // Clears the previous maximum, so one object can measure several phases one after the other.
    // It must come before stop(), which reads the clock started here.
    void start()
    {
        longest = 0;
        clock.start();
        timer.start(5);
    }
    qint64 stop()
    {
        // Counts the gap still open since the last tick. With a last tick at 40 ms and a block
        // that lasts until stop() at 130 ms, no tick has reported those 90 ms yet, and they would
        // be lost without this line.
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
        // The timer also fires inside the nested event loop of a modal dialog, so a call that
        // waits for the user's answer gets to return. reject is queued, so it runs from the event
        // loop and not while the list of widgets is being walked.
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

// The condition is tested before any event is handled, so one that already holds returns true at
// once. The time limit is checked only between passes: a handler that blocks delays it.
bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > kWaitMsecs)
            return false;
        // The 5 ms cap limits one pass, so that the condition is looked at again soon even when
        // events keep coming. The call does not sleep when there is nothing to do.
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
    // Runs on the GUI thread with the timer already going, so the construction time goes to
    // guiMsecs and is also part of the total returned.
    VideoExportProcess* process = make();
    *guiMsecs = timer.nsecsElapsed() / 1e6;
    QEventLoop loop;
    bool failed = false;
    QObject::connect(process, &VideoExportProcess::sFinish, &loop, [&loop, &failed](int code, bool, QString) {
        if (code != 0)
            std::fprintf(stderr, "export failed with %d\n", code);
        failed = code != 0;
        loop.quit();
    });
    loop.exec();
    // Read before the clean-up below, which therefore does not count. The total is in seconds,
    // 2350 ms giving 2.35, while guiMsecs is in milliseconds.
    const double seconds = failed ? -1 : timer.elapsed() / 1000.0;
    // The eraser's process deletes itself; the add-watermark one is its creator's.
    if (qobject_cast<AddProcess*>(process))
        process->deleteLater();
    // Deferred deletions are normally carried out by a running event loop, and the local one has
    // ended. Delivering them here destroys the finished export object before the next run starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seconds;
}

// The argument list arrives ready made, so building it is not part of the time, unlike on the
// program's side.
double timeBare(const QStringList& args, ProcessPriority priority)
{
    QElapsedTimer timer;
    timer.start();
    if (!runFfmpeg(args, priority)) {
        std::fprintf(stderr, "bare ffmpeg failed\n");
        return -1;
    }
    return timer.elapsed() / 1000.0;
}

struct OpenSeries
{
    bench::Series frame{"dialog closed -> first frame", "ms"};
    bench::Series probe{"dialog closed -> probe answered", "ms"};
    bench::Series stall{"longest GUI stall while opening", "ms"};
    // Lies within the same interval as the stall above: time blocked in the call also counts
    // towards that gap, so the two must not be added up.
    bench::Series call{"  of which onOpenFile itself", "ms"};
    bench::Series exportStall{"longest GUI stall, Export -> ffmpeg runs", "ms"};
};

// The eraser's page as the user drives it: a file from the dialog, the
// first frame, a region, Export; the export is cancelled once ffmpeg runs.
// Round 0 is the first round (cold caches, the encoder probe).
bool measureOpening(const QString& clip, int rounds, OpenSeries* out)
{
    // Owns the page and, through it, the widgets looked up below; the one delete at the end frees
    // them all. It is also the context object of the signal connections made in each round.
    auto* window = new QWidget;
    window->resize(1400, 900);
    auto* page = new VideoRemovePage(window);
    page->setGeometry(window->rect());
    window->show();
    // The lookups go by object name and the results are used directly, so these strings must match
    // the names the page gives its widgets.
    auto* mark = page->findChild<RemoveVideoMarkPage*>(QStringLiteral("removeVideoMarkPage"));
    auto* player = mark->findChild<PlayerWd*>(QStringLiteral("playerWd"));
    auto* exportButton = mark->findChild<QPushButton*>(QStringLiteral("exportBtn"));
    auto* markButton = mark->findChild<QPushButton*>(QStringLiteral("markBtn"));
    DialogCloser closer;
    Heartbeat heart;
    bool ok = true;
    // Runs rounds + 1 times: with 5 counted rounds, round goes from 0 to 5. The loop stops after
    // the first round in which a wait for the opening or for the export's start runs out.
    for (int round = 0; round <= rounds && ok; ++round) {
        bool frameShown = false;
        bool probed = false;
        QElapsedTimer clock;
        double frameAt = 0;
        double probeAt = 0;
        // Position changes go on during playback, so the flag keeps the time of the first one
        // only.
        const auto frame = QObject::connect(MPVPlayer::instance(), &MPVPlayer::positionChanged, window, [&](int) {
            if (!frameShown)
                frameAt = clock.nsecsElapsed() / 1e6;
            frameShown = true;
        });
        const auto probe = QObject::connect(player, &PlayerWd::sVideoInfoLoaded, window, [&](bool) {
            probeAt = clock.nsecsElapsed() / 1e6;
            probed = true;
        });
        // Both clocks start right before the call, so the stall and the two delays share the same
        // beginning.
        heart.start();
        clock.start();
        page->onOpenFile(clip);
        const double callMsecs = clock.nsecsElapsed() / 1e6;
        ok = waitUntil([&] { return frameShown && probed; });
        const double stall = heart.stop();
        // The handlers hold references to variables of this round, while the window and the player
        // live on. Left connected, they would write to dead variables in the next round.
        QObject::disconnect(frame);
        QObject::disconnect(probe);

        // The user draws a region some time later; then Export.
        waitUntil([] { return EncoderProbe::instance()->isKnown() && platform::running_child_processes().isEmpty(); });
        markButton->click();
        // Started after the region is marked, so that only the Export click and what follows it
        // counts.
        heart.start();
        exportButton->click();
        // Any child process ends this wait, which is why the wait before the click asks for an
        // empty list: a probe still running would pass for the export's ffmpeg. After a failed
        // opening, ok skips the wait.
        ok = ok && waitUntil([] { return !platform::running_child_processes().isEmpty(); });
        const double exportStall = heart.stop();
        // Called by name and directly, so the cancel handler has run before the next line starts
        // waiting for the export to end. Only then is the page cleaned for the next round.
        QMetaObject::invokeMethod(mark, "on_cancelBtn_clicked", Qt::DirectConnection);
        waitUntil([&] { return !mark->exporting(); });
        page->cleanPage();
        // The flag sits in a shared object that outlives the page, so it is put back by hand
        // before the next round.
        RunningState::instance()->videoRemoveRunning = false;

        out->frame.add(round, frameAt);
        out->probe.add(round, probeAt);
        out->stall.add(round, stall);
        out->call.add(round, callMsecs);
        out->exportStall.add(round, exportStall);
    }
    delete window;
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before the application object and so destroyed after it: the home folder exists as
    // long as the application does. The variables below are set first because Qt reads the
    // platform name when QApplication is built.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Usage events go to a closed port: the run stays local.
    qputenv("VANTORIX_ANALYTICS_URL", "http://127.0.0.1:9");
    QStandardPaths::setTestModeEnabled(true);
    const int rounds = bench::roundsOption(argc, argv, 5);
    QApplication app(argc, argv);
    // The program's own debug lines (ffprobe's answers) would bury the figures.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqt.qpa.*=false"));
    MPVPlayer::setNullOutputForTests(true);
    // Without an argument the clip lasts 5 s. atoi gives 0 for text that is not a number, and max
    // raises that to 1, so the clip has a positive length.
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    bench::describe(
        QStringLiteral(
            "bench_video_export: the video tools against bare ffmpeg, and the GUI thread's stalls.\n"
            "Exports: a %1 s 1080p30 H.264 clip; delogo of one box (RemoveProcess) and overlay of a text PNG\n"
            "and a GIF (AddProcess). 'program' is timed from the user's click: the export object is built\n"
            "(its locks, side file, overlay pictures and arguments included) until it reports its end; its\n"
            "ffmpeg runs at nice 10. The encoder choice is probed once, when the page opens a video, as in\n"
            "the program; the opening part below runs first. 'bare nice 10' is ffmpeg with the same arguments\n"
            "started directly at the same priority: the goal's ratio. 'bare nice 0' is the same at normal\n"
            "priority, for the program's nice-10 figure beside. The three sides run in an order rotated every\n"
            "round; ratios are taken per round. %2 counted rounds; the first round is printed apart.\n"
            "Goal: program / bare nice 10 <= 1.05 (median), for delogo and for overlay.\n"
            "Opening: VideoRemovePage::onOpenFile (what the file dialog's Open calls) until the player's first\n"
            "decoded frame (libmpv reports its playback time; null video output) and until the probe answers,\n"
            "with the longest GUI-thread stall (gap between ticks of a 5 ms timer) until both; then Export on\n"
            "the page with one region: the longest stall from the click until ffmpeg runs.\n"
            "Goals: first frame <= 500 ms, stalls <= 100 ms.")
            .arg(seconds)
            .arg(rounds)
            .toStdString());

    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    if (!runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-vf",
                    "drawbox=x=1600:y=60:w=240:h=90:color=white:t=fill", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", clip})) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    // Filled now but printed at the very end. A failed opening is only reported and the exports
    // are still timed, whereas a missing clip ends the program.
    OpenSeries opening;
    if (!measureOpening(clip, rounds, &opening))
        std::fprintf(stderr, "the page did not open the clip or start its export\n");

    QImage text(600, 120, QImage::Format_ARGB32);
    // A new QImage has undefined pixels; clearing them leaves only the letters to be laid over the
    // video.
    text.fill(Qt::transparent);
    {
        // The inner block ends the painter before the picture is copied into the overlay list.
        QPainter painter(&text);
        QFont font;
        font.setPixelSize(90);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(text.rect(), Qt::AlignCenter, QStringLiteral("VANTORIX"));
    }
    const QString gif = dir.filePath("logo.gif");
    runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=2", gif});
    // Each rectangle has the size of its picture and lies inside the 1920x1080 frame: the text
    // covers y 900 to 1020, the GIF x 1700 to 1860.
    const QVector<ImageOverlayInfo> overlays{{QString(), text, QRect(100, 900, 600, 120), 30},
                                             {gif, QImage(160, 120, QImage::Format_ARGB32), QRect(1700, 60, 160, 120), 0}};
    // The white box drawn into the clip with a margin of 4 pixels on each side: 1600 - 4 = 1596,
    // 60 - 4 = 56, 240 + 8 = 248 and 90 + 8 = 98.
    const QVector<QRect> rects{QRect(1596, 56, 248, 98)};
    // Taken once, outside the timings, and used for the bare command lines of both kinds.
    const EncoderChoice encoder = probe_encoder();
    const QString lock = dir.filePath("temp1");
    QTemporaryDir work;
    // Built once for all bare overlay runs, so their times leave out the work that the program's
    // side does anew for each export.
    const OverlayGraph graph = OverlayGraph::build(overlays, work.path());

    // Pairs the two ways to do the same job. Both take only the output path, so the loop below
    // treats the kinds alike; the functions refer to main's local variables and must not outlive
    // them.
    struct Kind
    {
        const char* name;
        std::function<VideoExportProcess*(const QString&)> make;
        std::function<QStringList(const QString&)> bare;
    };
    const Kind kinds[2] = {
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
    // Each call gives a new name, out1.mp4, out2.mp4 and so on across both kinds, so no run meets
    // the output of another.
    auto output = [&] { return dir.filePath(QStringLiteral("out%1.mp4").arg(++serial)); };
    for (const Kind& kind : kinds) {
        const std::string name = kind.name;
        // Filled from inside the program's side during the rounds, since that side can return only
        // one figure.
        bench::Series gui(name + ": export object built on the GUI thread", "ms");
        std::vector<bench::Series> sides = bench::runRounds(
            rounds, {{name + ": program from the click (nice 10)", "s",
                      [&] {
                          const QString out = output();
                          double built = 0;
                          const double value = timeExport([&] { return kind.make(out); }, &built);
                          gui.next(built);
                          QFile::remove(out);
                          return value;
                      }},
                     {name + ": bare ffmpeg at nice 10", "s",
                      [&] {
                          const QString out = output();
                          // kind.bare(out) is evaluated before timeBare starts its clock.
                          const double value = timeBare(kind.bare(out), ProcessPriority::BelowNormal);
                          QFile::remove(out);
                          return value;
                      }},
                     {name + ": bare ffmpeg at nice 0", "s", [&] {
                          const QString out = output();
                          const double value = timeBare(kind.bare(out), ProcessPriority::Normal);
                          QFile::remove(out);
                          return value;
                      }}});
        for (const bench::Series& side : sides)
            bench::print(side);
        bench::print(gui);
        // The indexes follow the order of the list given to runRounds: 0 is the program, 1 bare at
        // nice 10, 2 bare at nice 0. Reordering that list changes what is compared. A program time
        // of 4.2 s against 4.0 s gives 1.05, just within the goal.
        bench::print(bench::ratio(name + ": ratio program / bare, same priority", sides[0], sides[1]),
                     "goal at most 1.05");
        bench::print(bench::ratio(name + ": ratio program at nice 10 / bare at nice 0", sides[0], sides[2]),
                     "for reading only");
    }

    std::printf("opening a %d s 1080p MP4 on the eraser's page:\n", seconds);
    bench::print(opening.frame, "goal at most 500 ms", 1);
    bench::print(opening.probe, std::string(), 1);
    bench::print(opening.stall, "goal at most 100 ms", 1);
    bench::print(opening.call, std::string(), 1);
    bench::print(opening.exportStall, "goal at most 100 ms", 1);
    // The goals are only printed beside the figures; missing one does not change the exit code.
    return 0;
}
