// Starts a long child through the program's child starter, with a
// descriptor of its own left open to be inherited, prints the child's id
// and waits to be killed:
//   vantorix_child_helper <file to hold open>

#include "platform/child_process.h"

#include <QCoreApplication>

#include <cstdio>
#include <fcntl.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // Without O_CLOEXEC: a plain start would hand it to the child.
    const int held = ::open(argv[1], O_RDONLY);
    if (held < 0)
        return 3;

    ChildProcess child;
    child.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    if (!child.waitForStarted(30000))
        return 4;
    std::printf("child %lld\n", static_cast<long long>(child.processId()));
    std::fflush(stdout);
    return app.exec();
}
