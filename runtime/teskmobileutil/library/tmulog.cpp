/*
 * Formats a message, then prints it as one line under a lock.
 */
#include "tmulog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

void tmuLog(const char* format, ...)
{
    static std::mutex mutex;
    // Longer messages are cut to 1023 characters.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::lock_guard<std::mutex> lock(mutex);
    std::fprintf(stderr, "[teskmobileutil] %s\n", line);
}
