#include "platform/crash_handler.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

// Everything below the installer runs inside a signal handler: no allocation,
// no locks, no stdio; only write(2) on texts prepared in advance.

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t kTextMax = 4096;
constexpr size_t kAltStackSize = 64 * 1024;
constexpr int kMaxFrames = 128;

struct FixedText
{
    char text[kTextMax];
    size_t length = 0;

    bool assign(const QByteArray& value)
    {
        if (size_t(value.size()) >= kTextMax)
            return false;
        memcpy(text, value.constData(), size_t(value.size()));
        length = size_t(value.size());
        text[length] = '\0';
        return true;
    }
};

FixedText g_pathPrefix; // folder + "/" + name prefix
FixedText g_nameSuffix;
FixedText g_messageHead;
FixedText g_messageTail;
long g_utcOffset = 0; // seconds east of UTC, taken at installation
char g_altStack[kAltStackSize];
std::atomic<int> g_entered{0};
std::atomic<bool> g_installed{false};

// Small appender over a caller's buffer; silently stops at its end.
struct Writer
{
    char* buffer;
    size_t capacity;
    size_t length = 0;

    void add(const char* text, size_t n)
    {
        for (size_t i = 0; i < n && length + 1 < capacity; ++i)
            buffer[length++] = text[i];
        buffer[length] = '\0';
    }
    void add(const char* text) { add(text, strlen(text)); }
    void addNumber(unsigned long long value, int width = 0, int base = 10)
    {
        char digits[32];
        int n = 0;
        do {
            digits[n++] = "0123456789abcdef"[value % unsigned(base)];
            value /= unsigned(base);
        } while (value && n < 32);
        while (n < width && n < 32)
            digits[n++] = '0';
        while (n > 0)
            add(&digits[--n], 1);
    }
};

void write_all(int fd, const char* data, size_t n)
{
    while (n > 0) {
        const ssize_t done = write(fd, data, n);
        if (done <= 0)
            return;
        data += done;
        n -= size_t(done);
    }
}

const char* signal_name(int sig)
{
    switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    }
    return "signal";
}

// Local civil time without localtime(), which may lock: days-to-date after
// Howard Hinnant's algorithm on the UTC offset taken at installation.
void local_time_stamp(Writer& out)
{
    const long long t = static_cast<long long>(time(nullptr)) + g_utcOffset;
    long long days = t / 86400;
    long long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned doe = unsigned(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = static_cast<long long>(yoe) + era * 400 + (month <= 2);

    out.addNumber(static_cast<unsigned long long>(year), 4);
    out.addNumber(month, 2);
    out.addNumber(day, 2);
    out.add("_");
    out.addNumber(static_cast<unsigned long long>(secs / 3600), 2);
    out.addNumber(static_cast<unsigned long long>(secs / 60 % 60), 2);
    out.addNumber(static_cast<unsigned long long>(secs % 60), 2);
}

void fatal_signal_handler(int sig, siginfo_t* info, void*)
{
    // The first crashing thread reports; any other waits for the end.
    if (g_entered.exchange(1)) {
        for (;;)
            pause();
    }

    char path[2 * kTextMax + 32];
    Writer name{path, sizeof path};
    name.add(g_pathPrefix.text, g_pathPrefix.length);
    local_time_stamp(name);
    name.add(g_nameSuffix.text, g_nameSuffix.length);

    const bool written = write_crash_report(path, sig, info ? info->si_addr : nullptr);

    write_all(STDERR_FILENO, g_messageHead.text, g_messageHead.length);
    if (written)
        write_all(STDERR_FILENO, path, name.length);
    else
        write_all(STDERR_FILENO, "(not written)", 13);
    write_all(STDERR_FILENO, g_messageTail.text, g_messageTail.length);
    write_all(STDERR_FILENO, "\n", 1);

    // Let the signal end the process the usual way, so the parent sees the crash.
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    raise(sig);
}

} // namespace

bool write_crash_report(const char* path, int sig, const void* address)
{
    const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;

    char text[512];
    Writer out{text, sizeof text};
    out.add("signal: ");
    out.addNumber(static_cast<unsigned long long>(sig));
    out.add(" (");
    out.add(signal_name(sig));
    out.add(")\naddress: 0x");
    out.addNumber(reinterpret_cast<unsigned long long>(address), 16, 16);
    out.add("\npid: ");
    out.addNumber(static_cast<unsigned long long>(getpid()));
    out.add("\nbacktrace:\n");
    write_all(fd, text, out.length);

    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    backtrace_symbols_fd(frames, count, fd);
    return close(fd) == 0;
}

bool install_fatal_signal_handler(const CrashReportSetup& setup)
{
    QByteArray prefix = setup.folder;
    if (!prefix.endsWith('/'))
        prefix += '/';
    prefix += setup.namePrefix;
    if (!g_pathPrefix.assign(prefix) || !g_nameSuffix.assign(setup.nameSuffix)
        || !g_messageHead.assign(setup.messageHead) || !g_messageTail.assign(setup.messageTail))
        return false;

    const time_t now = time(nullptr);
    struct tm local;
    if (localtime_r(&now, &local))
        g_utcOffset = local.tm_gmtoff;

    if (g_installed.exchange(true))
        return true; // texts updated; the handler is already in place

    // backtrace() loads its unwinder on first use; do that now, not in the handler.
    void* warm[1];
    backtrace(warm, 1);

    // The alternate stack serves the installing (main) thread, whose overflow is the likely one.
    stack_t stack;
    memset(&stack, 0, sizeof stack);
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    if (sigaltstack(&stack, nullptr) != 0) {
        g_installed = false;
        return false;
    }

    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_sigaction = fatal_signal_handler;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int sig : kFatalSignals) {
        if (sigaction(sig, &action, nullptr) != 0) {
            g_installed = false;
            return false;
        }
    }
    return true;
}
