// The public-domain sample photos the quality benches work on: Debian's
// python3-skimage package, fetched by a script into the build folder.
#ifndef BENCH_SAMPLEPHOTOS_H
#define BENCH_SAMPLEPHOTOS_H

#include <string>
#include <sys/wait.h>
#include <unistd.h>

// Runs script with dir as its argument; true when the photos are there.
inline bool fetchSamplePhotos(const char* script, const std::string& dir)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(script, script, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif // BENCH_SAMPLEPHOTOS_H
