// bench_board [--rounds N] [--colour #rrggbb] [width height]: writes a generated photo-like PNG
// (4000 x 3000 unless given), then in each round loads it onto a fresh
// cut-out board until the view has drawn it and exports it at full
// resolution (tasks 8 and 3, PNG), against ImageMagick's `convert in.png
// out.png` on the same file. Prints times, their ratio, and the peak memory
// growth of the load and of the export against the picture's raw pixel bytes.
// With --colour the export draws the picture over that colour, as the working
// page does once a colour is chosen behind the cut-out.
// Run under `xvfb-run -a` to include the OpenGL viewport.
#include "../common/peakmemory.h"
#include "../common/rounds.h"
#include "board/controller/wbboardcontroller.h"
#include "board/view/wbboardview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A random field of brightness: coarse cells doubled step by step, each
// step adding finer detail, read back with bilinear sampling.
class Field
{
public:
    Field(QSize target, double strength, quint32 seed)
        : m_seed(seed)
    {
        m_w = 4;
        m_h = 3;
        m_v = noise(m_w * m_h, strength);
        double weight = strength;
        while (m_w * 2 <= target.width() / 4) {
            doubleSize();
            weight *= 0.7;
            const std::vector<float> detail = noise(m_w * m_h, weight);
            for (size_t i = 0; i < m_v.size(); ++i)
                m_v[i] += detail[i];
        }
        m_sx = double(m_w) / target.width();
        m_sy = double(m_h) / target.height();
    }

    // The value at a pixel of the target size.
    float at(int x, int y) const { return sample((x + 0.5) * m_sx - 0.5, (y + 0.5) * m_sy - 0.5); }

private:
    std::vector<float> noise(int count, double strength)
    {
        std::vector<float> values(static_cast<size_t>(count));
        for (float& value : values) {
            // Sum of uniforms: close enough to a bell curve, and fast.
            double sum = 0;
            for (int k = 0; k < 4; ++k) {
                m_seed = m_seed * 1664525u + 1013904223u;
                sum += (m_seed >> 8) / double(1 << 24) - 0.5;
            }
            value = float(sum * strength * 1.7);
        }
        return values;
    }

    float sample(double fx, double fy) const
    {
        fx = qBound(0.0, fx, double(m_w - 1));
        fy = qBound(0.0, fy, double(m_h - 1));
        const int x0 = int(fx), y0 = int(fy);
        const int x1 = qMin(x0 + 1, m_w - 1), y1 = qMin(y0 + 1, m_h - 1);
        const float ax = float(fx - x0), ay = float(fy - y0);
        const float top = m_v[size_t(y0 * m_w + x0)] * (1 - ax) + m_v[size_t(y0 * m_w + x1)] * ax;
        const float bottom = m_v[size_t(y1 * m_w + x0)] * (1 - ax) + m_v[size_t(y1 * m_w + x1)] * ax;
        return top * (1 - ay) + bottom * ay;
    }

    void doubleSize()
    {
        std::vector<float> larger(size_t(m_w * m_h * 4));
        for (int y = 0; y < m_h * 2; ++y)
            for (int x = 0; x < m_w * 2; ++x)
                larger[size_t(y * m_w * 2 + x)] = sample((x + 0.5) / 2 - 0.5, (y + 0.5) / 2 - 0.5);
        m_w *= 2;
        m_h *= 2;
        m_v.swap(larger);
    }

    quint32 m_seed;
    int m_w = 0, m_h = 0;
    double m_sx = 1, m_sy = 1;
    std::vector<float> m_v;
};

// A photo-like picture: light falling across a textured backdrop, a
// textured subject with soft edges, and sensor grain over everything.
QImage makePhoto(QSize size)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        const double w = size.width(), h = size.height();
        painter.drawEllipse(QPointF(w * 0.5, h * 0.58), w * 0.21, h * 0.35);
        painter.drawEllipse(QPointF(w * 0.5, h * 0.22), w * 0.1, w * 0.1);
    }
    const Field backdrop(size, 14, 1);
    const Field subject(size, 22, 2);
    QImage image(size, QImage::Format_RGB32);
    quint32 grain = 3;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* cover = mask.constScanLine(y);
        const double fy = double(y) / size.height();
        for (int x = 0; x < size.width(); ++x) {
            const double fx = double(x) / size.width();
            const float a = cover[x] / 255.f;
            const float b = backdrop.at(x, y);
            float r = float(150 + 55 * fx + 10 * fy) + b;
            float g = float(165 + 10 * fx + 45 * fy) + b;
            float bl = float(185 - 30 * fx) + b;
            if (a > 0) {
                const float s = subject.at(x, y);
                r = r * (1 - a) + (140 + s) * a;
                g = g * (1 - a) + (80 + s) * a;
                bl = bl * (1 - a) + (50 + s) * a;
            }
            grain = grain * 1664525u + 1013904223u;
            const int n = int((grain >> 24) % 11) - 5;
            line[x] = qRgb(qBound(0, int(r) + n, 255), qBound(0, int(g) + n, 255), qBound(0, int(bl) + n, 255));
        }
    }
    return image;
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

// Seconds `convert in out` takes, its start included; -1 when it cannot run.
double timeConvert(const QString& in, const QString& out)
{
    const QString program = convertProgram();
    if (program.isEmpty())
        return -1;
    QFile::remove(out);
    QProcess convert;
    QElapsedTimer timer;
    timer.start();
    convert.start(program, {in, out});
    if (!convert.waitForFinished(300000) || convert.exitStatus() != QProcess::NormalExit || convert.exitCode() != 0)
        return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    QFile::remove(out);
    return seconds;
}

// A fresh count of the peak from what is resident now; freed memory goes
// back to the system first, so the count starts from what is in use.
long long startPeakCount()
{
    malloc_trim(0);
    bench::resetPeakMemory();
    return bench::residentKiB();
}

struct BoardRound
{
    double loadSeconds = NAN;
    double exportSeconds = NAN;
    double loadGrowthBytes = NAN;
    double exportGrowthBytes = NAN;
    bool openGl = false;
};

// Runs the event loop until done() or the bound against a hang; false on the bound.
bool waitFor(QEventLoop& loop, const std::function<bool()>& done)
{
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    bound.start(300000);
    return done() || loop.exec() == 0;
}

// One board from nothing: the picture loaded until drawn, then exported.
BoardRound boardRound(const QString& picture, const QString& exported, const QString& colour)
{
    BoardRound result;
    QFile::remove(exported);
    BenchPage page;
    page.show();
    auto board = std::make_unique<WbBoardController>(&page, QStringLiteral("destImg_wd"));
    board->setBoardMode(2);
    board->setPaintInput(true);
    board->setWaitSeconds(0);
    board->init();
    QCoreApplication::processEvents();

    QEventLoop loop;
    int shownState = 1;
    bool shown = false;
    QObject::connect(board.get(), &WbBoardController::sAddImageComplete, &loop, [&](int state) {
        shownState = state;
        // One full repaint so the viewport has drawn the picture.
        board->view()->viewport()->repaint();
        shown = true;
        loop.quit();
    });
    long long before = startPeakCount();
    QElapsedTimer timer;
    timer.start();
    board->startLoadImage(picture, true);
    if (!waitFor(loop, [&] { return shown; }) || shownState != 0) {
        std::fprintf(stderr, "the picture was not shown (state %d)\n", shownState);
        return result;
    }
    result.loadSeconds = timer.nsecsElapsed() / 1e9;
    result.loadGrowthBytes = double(bench::peakResidentKiB() - before) * 1024;
    result.openGl = board->view()->hasOpenGLViewport();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();

    int exportCode = 1;
    bool exportedNow = false;
    QObject::connect(board.get(), &WbBoardController::schangeExportState, &loop, [&](int code, bool, QString) {
        exportCode = code;
        exportedNow = true;
        loop.quit();
    });
    if (!colour.isEmpty())
        board->setBgColorName(colour);
    before = startPeakCount();
    timer.restart();
    board->startExport(exported, 8, 0);
    if (!waitFor(loop, [&] { return exportedNow; }) || exportCode != 0) {
        std::fprintf(stderr, "the export failed (code %d)\n", exportCode);
        return result;
    }
    const double exportSeconds = timer.nsecsElapsed() / 1e9;
    const double exportGrowthBytes = double(bench::peakResidentKiB() - before) * 1024;
    const QSize written = QImageReader(exported).size();
    if (written != QImageReader(picture).size()) {
        std::fprintf(stderr, "the export is %d x %d, not the picture's size\n", written.width(), written.height());
        return result;
    }
    result.exportSeconds = exportSeconds;
    result.exportGrowthBytes = exportGrowthBytes;
    QFile::remove(exported);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QStringList args = app.arguments();
    QString colour;
    const int colourAt = args.indexOf(QStringLiteral("--colour"));
    if (colourAt > 0 && colourAt + 1 < args.size()) {
        colour = args.at(colourAt + 1);
        args.erase(args.begin() + colourAt, args.begin() + colourAt + 2);
    }
    const QSize size = args.size() >= 3 ? QSize(args.at(1).toInt(), args.at(2).toInt()) : QSize(4000, 3000);
    if (size.isEmpty() || (args.size() != 1 && args.size() != 3)) {
        std::fprintf(stderr, "usage: bench_board [--rounds N] [--colour #rrggbb] [width height]\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench picture.png"));
    {
        QImageWriter writer(path, "png");
        writer.setCompression(1);
        if (!writer.write(makePhoto(size))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
    }
    const double raw = double(size.width()) * size.height() * 4;
    bench::describe(QStringLiteral(
        "A generated photo-like picture (textured backdrop and subject, grain), %1 x %2 PNG, %3 MB on disk;\n"
        "raw pixels %4 MB (4 bytes a pixel).\n"
        "  board:   a fresh cut-out board in this process loads it as its edit picture until the view has\n"
        "           drawn it, then exports it at full resolution (tasks 8 and 3) as PNG%7;\n"
        "  convert: %5 in.png out.png on the same file, its process start included.\n"
        "time ratio = (board load + export) / convert, per round (goal at most 1.0).\n"
        "peak growth = highest resident size during the phase minus the resident size at its start\n"
        "(the kernel's count reset at the start), against the raw pixels (export goal at most 4).\n"
        "Both run at nice %6 on this process's processors; the order rotates from round to round.")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(QFile(path).size() / 1e6, 0, 'f', 1)
                        .arg(raw / 1e6, 0, 'f', 1)
                        .arg(convertProgram().isEmpty() ? QStringLiteral("convert (missing)") : convertProgram())
                        .arg(getpriority(PRIO_PROCESS, 0))
                        .arg(colour.isEmpty() ? QString() : QStringLiteral(" over the colour ") + colour)
                        .toStdString());

    bench::Series load("board load until shown", "s");
    bench::Series exportTime("board export", "s");
    bench::Series loadGrowth("load peak growth / raw pixels", "");
    bench::Series exportGrowth("export peak growth / raw pixels", "");
    bool openGl = false;
    const QString exported = dir.filePath(QStringLiteral("board out.png"));
    const QString converted = dir.filePath(QStringLiteral("convert out.png"));
    std::vector<bench::Series> s = bench::runRounds(rounds, {
        {"board (load + export)", "s",
         [&] {
             const BoardRound r = boardRound(path, exported, colour);
             load.next(r.loadSeconds);
             exportTime.next(r.exportSeconds);
             loadGrowth.next(r.loadGrowthBytes / raw);
             exportGrowth.next(r.exportGrowthBytes / raw);
             openGl = openGl || r.openGl;
             return r.loadSeconds + r.exportSeconds;
         }},
        {"convert in.png out.png", "s", [&] { return timeConvert(path, converted); }},
    });
    std::printf("viewport: %s\n", openGl ? "OpenGL" : "plain widget");
    bench::print(load);
    bench::print(exportTime);
    bench::print(s[0]);
    bench::print(s[1]);
    bench::print(bench::ratio("time ratio board / convert", s[0], s[1]), "(goal at most 1.0)", 2);
    bench::print(loadGrowth, std::string(), 2);
    bench::print(exportGrowth, "(goal at most 4)", 2);
    return 0;
}
