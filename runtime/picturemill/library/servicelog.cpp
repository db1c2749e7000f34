/*
 * Appends prefixed lines to a log file whose path can be changed at any time, with one mutex
 * guarding both.
 */
#include "servicelog.h"

#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace picturemill {

namespace {
std::mutex logMutex;
std::string logPath;
}

void setLogPath(const std::string& path)
{
    std::lock_guard<std::mutex> lock(logMutex);
    logPath = path;
}

void logLine(const std::string& line)
{
    std::lock_guard<std::mutex> lock(logMutex);
    // Until a path is set, or after an empty one, lines are dropped.
    if (logPath.empty())
        return;
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    // One write per line: with O_APPEND other writers cannot split it.
    const std::string text = "picturemill--" + line + "\n";
    const ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;
    ::close(fd);
}

} // namespace picturemill
