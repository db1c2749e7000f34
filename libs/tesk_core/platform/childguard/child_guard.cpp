#include "child_guard.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr unsigned kFirstInherited = STDERR_FILENO + 1;
// Bound of the fallback loop when the descriptor limit is unlimited.
constexpr rlim_t kMaxScanned = 65536;

// The program ignores these so that a write fails with its error instead
// of ending it; the program a child runs starts as from a shell.
void restore_ignored_signals()
{
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(SIGXFSZ, &byDefault, nullptr);
    sigaction(SIGPIPE, &byDefault, nullptr);
}

} // namespace

void child_close_inherited_at_exec()
{
    restore_ignored_signals();
    if (close_range(kFirstInherited, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11: mark each one.
    rlimit limit{};
    rlim_t last = kMaxScanned;
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < last)
        last = limit.rlim_cur;
    for (rlim_t fd = kFirstInherited; fd < last; ++fd) {
        const int flags = fcntl(int(fd), F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            fcntl(int(fd), F_SETFD, flags | FD_CLOEXEC);
    }
}

bool child_guard_arm(pid_t parent)
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
        return false;
    // The parent may have died before the line above: then no signal comes.
    if (getppid() != parent)
        return false;
    child_close_inherited_at_exec();
    return true;
}

int child_exec_result(int reportFd)
{
    int error = 0;
    ssize_t got;
    do {
        got = read(reportFd, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(reportFd);
    if (got == 0)
        return 0;
    return got == ssize_t(sizeof error) && error > 0 ? error : -1;
}
