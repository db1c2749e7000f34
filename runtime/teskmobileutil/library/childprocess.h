#ifndef TESKMOBILEUTIL_CHILDPROCESS_H
#define TESKMOBILEUTIL_CHILDPROCESS_H

#include <functional>
#include <string>
#include <vector>

// Runs one helper program (yt-dlp, ffmpeg, ffprobe) from an argument list,
// never through a shell, in a process group of its own so a stop takes its
// children too. It inherits no descriptor beyond its standard streams and is
// killed when the calling thread ends, so it never outlives the program. The
// call returns only once the process is gone.
struct ChildRun {
    std::vector<std::string> argv;             // argv[0] is the program path
    std::vector<std::string> extraEnv;         // "NAME=value" added to (or replacing in) the environment
    int timeoutMs = 0;                         // 0: no limit
    std::function<bool()> shouldStop;          // polled; true ends the process at once
    std::function<bool()> shouldQuit;          // polled; true sends "q" on standard input (ffmpeg's clean end)
    std::function<void(const std::string&)> onOutputLine; // each line of standard output
    bool keepOutput = true;                    // collect standard output into output
};

struct ChildResult {
    bool started = false;
    bool stopped = false;  // ended by shouldStop or the time limit
    bool timedOut = false;
    int exitCode = -1;     // -1 when killed by a signal
    std::string output;
    std::string errors;    // the last few kilobytes of standard error
};

ChildResult runChild(const ChildRun& run);

// The full path of a program in the search path, or "" when none is there.
std::string findInPath(const std::string& name);

#endif // TESKMOBILEUTIL_CHILDPROCESS_H
