// Time from process start to the home window shown: Vantorix against a
// minimal Qt widgets program showing one window, on the offscreen platform
// and, when one is given (DISPLAY or WAYLAND_DISPLAY), on that display with
// the session bus the bench was started with.
#include "common/rounds.h"
#include "shell/startup/programrun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

namespace {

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

bool displayGiven()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QString displayName()
{
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return QStringLiteral("Wayland display ") + qEnvironmentVariable("WAYLAND_DISPLAY");
    return QStringLiteral("X display ") + qEnvironmentVariable("DISPLAY");
}

QString busName()
{
    return qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ? QStringLiteral("no session bus")
                                                                   : QStringLiteral("a session bus");
}

} // namespace

int main(int argc, char *argv[])
{
    const int rounds = bench::roundsOption(argc, argv, 7);
    QCoreApplication app(argc, argv);
    const QString vantorix = ProgramRun::program();
    const QString minimal = QStringLiteral(VANTORIX_BIN_DIR "/bench_startup_minimal");

    const bool onDisplay = displayGiven();
    const QString where = onDisplay ? displayName() + QStringLiteral(", ") + busName() : QString();
    bench::describe("start-up: process start until the home window is shown (\"start app time:\" on its output),\n"
                    "Vantorix against a minimal Qt widgets program showing one window, each in a private\n"
                    "home with a settings database from an earlier start; offscreen"
                    + std::string(onDisplay ? " and on " + where.toStdString() : " only (no display given)")
                    + ".\nThe four sides rotate their order from round to round; ratios are taken per round.");

    ProgramWorld offscreen(ProgramWorld::Offscreen);
    ProgramWorld display(ProgramWorld::GivenDisplay);
    // The first start in a world does more (settings database, client id):
    // measure ordinary starts.
    for (const ProgramWorld *world : {&offscreen, onDisplay ? &display : nullptr}) {
        if (world && (timeToShown(*world, vantorix) < 0 || timeToShown(*world, minimal) < 0)) {
            std::fprintf(stderr, "bench_startup: a program did not show its window\n");
            return 1;
        }
    }

    std::vector<bench::Side> sides = {
        {"offscreen: Vantorix home window", "ms", [&] { return timeToShown(offscreen, vantorix); }},
        {"offscreen: minimal Qt window", "ms", [&] { return timeToShown(offscreen, minimal); }},
    };
    if (onDisplay) {
        sides.push_back({"display: Vantorix home window", "ms", [&] { return timeToShown(display, vantorix); }});
        sides.push_back({"display: minimal Qt window", "ms", [&] { return timeToShown(display, minimal); }});
    }
    const std::vector<bench::Series> s = bench::runRounds(rounds, sides);
    for (const bench::Series &series : s)
        bench::print(series, std::string(), 1);
    bench::print(bench::ratio("offscreen: ratio Vantorix / minimal", s[0], s[1]), "goal at most 1.5", 2);
    if (onDisplay)
        bench::print(bench::ratio("display (" + where.toStdString() + "): ratio Vantorix / minimal", s[2], s[3]),
                     "goal at most 2.0", 2);
    return 0;
}
