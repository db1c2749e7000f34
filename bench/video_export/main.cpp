// bench_video_export [seconds] [rounds]: makes a 1080p30 clip with a logo
// (default 20 s) and times, alternating, rounds (default 5) of RemoveProcess
// against bare ffmpeg with the same delogo filter, and of AddProcess (a text
// PNG and a GIF) against bare ffmpeg with the same inputs and graph. Ours is
// timed from the user's click: the export object's construction (encoder
// probe included) to its end; bare ffmpeg runs at the same lowered priority.
// Prints each round, the medians and the delogo and overlay ratios.

#include "video/export/addprocess.h"
#include "video/export/encoderchoice.h"
#include "platform/child_process.h"
#include "video/export/overlaygraph.h"
#include "video/export/removeprocess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

bool runFfmpeg(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// At the priority the exports give their ffmpeg.
bool runNiceFfmpeg(const QStringList& args)
{
    ChildProcess process;
    process.setChildPriority(ProcessPriority::BelowNormal);
    process.start(QStringLiteral("ffmpeg"), args);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// From the click: the process is made (and starts ffmpeg) inside the timing.
template<typename Make>
double timeExport(Make make)
{
    QElapsedTimer timer;
    timer.start();
    VideoExportProcess* process = make();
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
    return seconds;
}

double timeBare(const QStringList& args)
{
    QElapsedTimer timer;
    timer.start();
    if (!runNiceFfmpeg(args))
        std::fprintf(stderr, "bare ffmpeg failed\n");
    return timer.elapsed() / 1000.0;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTemporaryDir dir;
    const QString clip = dir.filePath("clip.mp4");
    std::printf("making a %d s 1080p30 clip...\n", seconds);
    if (!runFfmpeg({"-v", "error", "-y", "-f", "lavfi", "-i",
                    QStringLiteral("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-vf",
                    "drawbox=x=1600:y=60:w=240:h=90:color=white:t=fill", "-c:v", "libx264", "-preset", "ultrafast",
                    "-pix_fmt", "yuv420p", clip})) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }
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

    QVector<double> removeOurs, removeBare, addOurs, addBare;
    for (int round = 0; round < rounds; ++round) {
        const QString out = dir.filePath(QStringLiteral("r%1.mp4").arg(round));
        removeOurs << timeExport([&] { return new RemoveProcess(out, clip, rects, lock, lock); });
        removeBare << timeBare(RemoveProcess::buildArguments(clip, dir.filePath("bare_r.mp4"), rects, encoder));

        const QString added = dir.filePath(QStringLiteral("a%1.mp4").arg(round));
        addOurs << timeExport([&] { return new AddProcess(added, clip, overlays, lock, lock); });
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTemporaryDir work;
        const OverlayGraph graph = OverlayGraph::build(overlays, work.path());
        addBare << timeBare(
            AddProcess::buildArguments(clip, dir.filePath("bare_a.mp4"), graph.inputArgs, graph.graph, encoder));
        std::printf("round %d: remove %.2f s / bare %.2f s, add %.2f s / bare %.2f s\n", round + 1,
                    removeOurs.last(), removeBare.last(), addOurs.last(), addBare.last());
    }
    const double r = median(removeOurs) / median(removeBare);
    const double a = median(addOurs) / median(addBare);
    std::printf("delogo:  RemoveProcess median %.2f s, bare ffmpeg %.2f s, ratio %.3f (goal <= 1.05)\n",
                median(removeOurs), median(removeBare), r);
    std::printf("overlay: AddProcess    median %.2f s, bare ffmpeg %.2f s, ratio %.3f (goal <= 1.05)\n",
                median(addOurs), median(addBare), a);
    return 0;
}
