#ifndef TESK_CORE_PLATFORM_CRASH_HANDLER_H
#define TESK_CORE_PLATFORM_CRASH_HANDLER_H

#include "tesk_core_global.h"

#include <QByteArray>

#include <cstddef>

// What the fatal-signal handler writes and says. Everything is copied into
// fixed buffers at installation, so the handler itself needs no allocation.
struct CrashReportSetup
{
    QByteArray folder;      // existing folder for the reports
    QByteArray namePrefix;  // file name before the local time "yyyyMMdd_hhmmss"
    QByteArray nameSuffix;  // file name after the time, e.g. ".dmp"
    QByteArray messageHead; // printed to standard error before the report path
    QByteArray messageTail; // printed after it
};

// Installs (or updates) a handler for SIGSEGV, SIGBUS, SIGFPE, SIGILL and
// SIGABRT running on an alternate stack: it writes the signal, the faulting
// address and a backtrace to the report file, prints the message, then lets
// the signal end the process. False when the texts do not fit or the
// handler could not be installed.
bool install_fatal_signal_handler(const CrashReportSetup& setup);

// The report name's local time "yyyyMMdd_hhmmss" for a UTC time, with the
// zone's offset in force at that time as known since installation;
// async-signal-safe. Returns the length written. Before installation it
// gives UTC.
TESK_CORE_EXPORT size_t crash_time_stamp(long long utcSeconds, char* buffer, size_t size);

// Writes a report for `sig` at `address` to `path` with the calling thread's
// backtrace; async-signal-safe. A signal that a process sent (kill, raise,
// abort) has no faulting address: senderPid names that process instead
// (-1: a fault). The file is made new, readable by its owner only; a link
// at that name is replaced, never followed. False when the file could not
// be written.
bool write_crash_report(const char* path, int sig, const void* address, long senderPid = -1);

#endif // TESK_CORE_PLATFORM_CRASH_HANDLER_H
