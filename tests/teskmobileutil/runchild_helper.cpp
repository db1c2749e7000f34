// Runs one long helper through the library's child runner, with a
// descriptor of its own left open to be inherited; prints the helper's id
// (the shell's, which then becomes sleep) and waits to be killed:
//   teskmobileutil_runchild_helper <file to hold open>

#include "childprocess.h"

#include <cstdio>
#include <fcntl.h>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    // Without O_CLOEXEC: a plain start would hand it to the child.
    if (::open(argv[1], O_RDONLY) < 0)
        return 3;
    ChildRun run;
    run.argv = {"/bin/sh", "-c", "echo $$; exec sleep 600"};
    run.keepOutput = false;
    run.onOutputLine = [](const std::string& line) {
        std::printf("child %s\n", line.c_str());
        std::fflush(stdout);
    };
    runChild(run);
    return 0;
}
