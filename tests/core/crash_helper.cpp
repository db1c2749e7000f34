// Crashes on purpose after setting up crash reports:
//   vantorix_crash_helper <segv|abort|fpe|overflow|wait|none> [name version]
// "wait" prints "ready" and waits for a signal from another process.

#include "crash/minidump.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

volatile int g_sink = 0;

int recurse(int depth)
{
    if (depth < 0)
        return 0; // never: depth only grows until the stack runs out
    volatile char pad[1024];
    pad[0] = char(depth);
    g_sink = pad[0];
    return recurse(depth + 1) + pad[0];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The reports go to this application's data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    if (argc >= 4) {
        MiniDump::setAppName(QString::fromUtf8(argv[2]));
        MiniDump::setAppVersion(QString::fromUtf8(argv[3]));
    }
    MiniDump::EnableAutoDump();

    const char* mode = argc > 1 ? argv[1] : "none";
    // Values the compiler cannot see through, so each fault really happens.
    const unsigned long zero = std::strtoul("0", nullptr, 10);
    if (!std::strcmp(mode, "segv"))
        *reinterpret_cast<volatile int*>(zero) = 1;
    else if (!std::strcmp(mode, "abort"))
        std::abort();
    else if (!std::strcmp(mode, "fpe"))
        g_sink = int(std::strtoul("7", nullptr, 10) / zero);
    else if (!std::strcmp(mode, "overflow"))
        g_sink = recurse(0);
    else if (!std::strcmp(mode, "wait")) {
        std::fputs("ready\n", stdout);
        std::fflush(stdout);
        for (;;)
            pause();
    }
    return 0;
}
