// Time from process start to the home window shown: Vantorix against a
// minimal Qt widgets program showing one window, alternated in one run.
// Prints both medians and their ratio; no pass or fail.
#include "shell/startup/programrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    if (n == 0)
        return 0.0;
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Milliseconds from start to "start app time:"; -1 when it never came.
double timeToShown(const ProgramWorld &world, const QString &program)
{
    QElapsedTimer clock;
    clock.start();
    ProgramRun run(world, {}, program);
    if (!run.waitShown())
        return -1.0;
    const double ms = clock.nsecsElapsed() / 1e6;
    if (run.terminate() == -2)
        run.kill();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QString::fromLocal8Bit(argv[1]).toInt()) : 7;
    const QString vantorix = ProgramRun::program();
    const QString minimal = QStringLiteral(VANTORIX_BIN_DIR "/bench_startup_minimal");

    ProgramWorld world;
    // The first run on a machine does more (settings database, client id);
    // measure ordinary starts.
    if (timeToShown(world, vantorix) < 0 || timeToShown(world, minimal) < 0) {
        std::fprintf(stderr, "bench_startup: a program did not show its window\n");
        return 1;
    }

    QVector<double> program;
    QVector<double> baseline;
    for (int i = 0; i < rounds; ++i) {
        program << timeToShown(world, vantorix);
        baseline << timeToShown(world, minimal);
    }
    const double p = median(program);
    const double b = median(baseline);
    std::printf("start-up to window shown, median of %d runs each (offscreen)\n", rounds);
    std::printf("  Vantorix home window     %8.1f ms\n", p);
    std::printf("  minimal Qt window        %8.1f ms\n", b);
    std::printf("  ratio Vantorix / minimal %8.2f\n", b > 0 ? p / b : 0.0);
    return 0;
}
