#include "platform/crash_handler.h"

#include <atomic>
#include <cerrno>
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
// The zone's offsets from shortly before installation on: each entry holds
// from when (UTC seconds) its offset (seconds east of UTC) is in force.
// Filled at installation, read in the handler, so a crash after a
// daylight-saving change still gets the local time of the moment.
struct OffsetSpan
{
    long long from;
    long offset;
};
constexpr int kMaxSpans = 64;
constexpr long long kTableYears = 5;
OffsetSpan g_spans[kMaxSpans];
std::atomic<int> g_spanCount{0};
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

bool offset_at(time_t when, long& offset)
{
    struct tm local;
    if (!localtime_r(&when, &local))
        return false;
    offset = local.tm_gmtoff;
    return true;
}

// The first second in (low, high] whose offset differs from low's.
time_t first_change(time_t low, time_t high, long lowOffset)
{
    while (high - low > 1) {
        const time_t middle = low + (high - low) / 2;
        long offset = lowOffset;
        if (offset_at(middle, offset) && offset != lowOffset)
            high = middle;
        else
            low = middle;
    }
    return high;
}

// Weekly steps find each change (zones never change twice in a week); a
// bisection then finds its second.
void fill_offset_table(time_t now)
{
    constexpr time_t kWeek = 7 * 86400;
    time_t at = now - 86400;
    long offset = 0;
    if (!offset_at(at, offset))
        return;
    OffsetSpan spans[kMaxSpans];
    int count = 0;
    spans[count++] = {static_cast<long long>(at), offset};
    const time_t end = now + kTableYears * 366 * 86400;
    while (at < end && count < kMaxSpans) {
        const time_t next = at + kWeek;
        long nextOffset = offset;
        if (offset_at(next, nextOffset) && nextOffset != offset) {
            const time_t change = first_change(at, next, offset);
            long changed = nextOffset;
            offset_at(change, changed);
            spans[count++] = {static_cast<long long>(change), changed};
            offset = changed;
            at = change; // look on from the change: another may follow within the week
            continue;
        }
        at = next;
    }
    g_spanCount.store(0);
    for (int i = 0; i < count; ++i)
        g_spans[i] = spans[i];
    g_spanCount.store(count);
}

long offset_from_table(long long utc)
{
    const int count = g_spanCount.load();
    long offset = count > 0 ? g_spans[0].offset : 0;
    for (int i = 0; i < count && g_spans[i].from <= utc; ++i)
        offset = g_spans[i].offset;
    return offset;
}

// Local civil time without localtime(), which may lock: days-to-date after
// Howard Hinnant's algorithm on the offset in force at that moment.
void local_time_stamp(Writer& out, long long utc)
{
    const long long t = utc + offset_from_table(utc);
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
    local_time_stamp(name, static_cast<long long>(time(nullptr)));
    name.add(g_nameSuffix.text, g_nameSuffix.length);

    // si_code at or below zero: sent by a process, not raised by a fault.
    const bool sent = info && info->si_code <= 0;
    const bool written = write_crash_report(path, sig, info && !sent ? info->si_addr : nullptr,
                                            sent ? static_cast<long>(info->si_pid) : -1);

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

size_t crash_time_stamp(long long utcSeconds, char* buffer, size_t size)
{
    if (!buffer || size == 0)
        return 0;
    Writer out{buffer, size};
    buffer[0] = '\0';
    local_time_stamp(out, utcSeconds);
    return out.length;
}

namespace {

// A new file, never through a link planted at its name; a report of the
// same second that is already there is replaced.
int create_report_file(const char* path)
{
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = open(path, kFlags, 0600);
    if (fd < 0 && errno == EEXIST && unlink(path) == 0)
        fd = open(path, kFlags, 0600);
    return fd;
}

} // namespace

bool write_crash_report(const char* path, int sig, const void* address, long senderPid)
{
    const int fd = create_report_file(path);
    if (fd < 0)
        return false;

    char text[512];
    Writer out{text, sizeof text};
    out.add("signal: ");
    out.addNumber(static_cast<unsigned long long>(sig));
    out.add(" (");
    out.add(signal_name(sig));
    if (senderPid < 0) {
        out.add(")\naddress: 0x");
        out.addNumber(reinterpret_cast<unsigned long long>(address), 16, 16);
    } else if (senderPid == static_cast<long>(getpid())) {
        out.add(")\nsent by: this process (abort or raise)");
    } else {
        out.add(")\nsent by: process ");
        out.addNumber(static_cast<unsigned long long>(senderPid));
    }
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

    fill_offset_table(time(nullptr));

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
