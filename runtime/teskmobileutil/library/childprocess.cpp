/*
 * Runs a helper program and collects what it prints until it ends or is told to. runChild makes
 * three pipes, has startChild fork and execute, then polls the helper's output and errors, handing
 * full lines to the caller as they come. Between polls it asks the caller's hooks whether to quit
 * politely through standard input or to stop by signal. The helper leads its own process group, so
 * signals reach its children as well, and runChild reaps it before returning. The program must be
 * given as a path, which findInPath can supply, as execve does not search PATH.
 */
#include "childprocess.h"

#include "child_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 50;
constexpr int kQuitGraceMs = 10000;
constexpr int kTermGraceMs = 1000;
// Only the tail of the error text is kept, so a talkative helper cannot grow it without bound.
constexpr size_t kKeptErrors = 8192;

// Merges this process's environment with the extra entries, the later entry of a name winning. A
// name keeps its first position: A=1, B=2 with the extra A=3 gives A=3, B=2.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra)
{
    std::map<std::string, std::string> byName;
    std::vector<std::string> order;
    const auto add = [&](const std::string& entry) {
        const std::string name = entry.substr(0, entry.find('='));
        if (!byName.count(name))
            order.push_back(name);
        byName[name] = entry;
    };
    for (char** e = environ; e && *e; ++e)
        add(*e);
    for (const std::string& entry : extra)
        add(entry);
    std::vector<std::string> result;
    for (const std::string& name : order)
        result.push_back(byName[name]);
    return result;
}

// The pointers lead into the given strings, so the vector must outlive them and stay unchanged.
// The closing null is what execve takes as the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(&s[0]);
    pointers.push_back(nullptr);
    return pointers;
}

// Looks every 10 ms whether the child has ended, and reaps it if so; with waitMs 0 it looks once.
// ECHILD means there is no such child left to wait for, so it counts as ended.
bool exited(pid_t pid, int* status, int waitMs)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        const pid_t done = waitpid(pid, status, WNOHANG);
        if (done == pid || (done < 0 && errno == ECHILD))
            return true;
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Ends the whole group: politely first, then for good.
void endGroup(pid_t pid, int* status)
{
    // A negative pid addresses the process group of that number, which setpgid made equal to the
    // child's pid.
    kill(-pid, SIGTERM);
    if (!exited(pid, status, kTermGraceMs)) {
        kill(-pid, SIGKILL);
        waitpid(pid, status, 0);
    }
    kill(-pid, SIGKILL); // grandchildren left behind by the leader
}

// A read may end in the middle of a line, so the rest waits in pending. With "ab\ncd" the line ab
// is handed on and cd stays; a following "e\n" then completes cde.
void appendLines(std::string& pending, const char* data, size_t size, const ChildRun& run, ChildResult& result)
{
    if (run.keepOutput)
        result.output.append(data, size);
    if (!run.onOutputLine)
        return;
    pending.append(data, size);
    size_t start = 0;
    for (size_t newline; (newline = pending.find('\n', start)) != std::string::npos; start = newline + 1)
        run.onOutputLine(pending.substr(start, newline - start));
    pending.erase(0, start);
}

// The ends the child reads and writes as its standard streams.
struct ChildPipes {
    int input;
    int output;
    int errors;
};

// In the child, between fork and exec: only async-signal-safe calls. An exec
// that fails reports its errno on `report`.
[[noreturn]] void execChild(char* const* argv, char* const* envp, const ChildPipes& pipes, pid_t parent, int report)
{
    if (!child_guard_arm(parent))
        _exit(127);
    // The copies made by dup2 stay open across exec, while the original pipe ends close by their
    // O_CLOEXEC flag.
    if (dup2(pipes.input, STDIN_FILENO) < 0 || dup2(pipes.output, STDOUT_FILENO) < 0
        || dup2(pipes.errors, STDERR_FILENO) < 0)
        _exit(127);
    // A group of its own, so a stop takes the helper's own children too.
    setpgid(0, 0);
    // Ignored signals and the signal mask survive an exec. Without this reset a helper could
    // inherit an ignored SIGTERM or a blocked signal, and the polite stop would not reach it.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    for (int sig : {SIGPIPE, SIGTERM, SIGINT, SIGHUP})
        sigaction(sig, &byDefault, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(argv[0], argv, envp);
    const int error = errno;
    ssize_t ignored = write(report, &error, sizeof error);
    (void)ignored;
    _exit(127);
}

// Forks and executes; 0 once the program runs, else the errno of the failure.
int startChild(char* const* argv, char* const* envp, const ChildPipes& pipes, pid_t* pid)
{
    int report[2] = {-1, -1};
    // O_CLOEXEC closes the child's write end when exec succeeds, so the reader sees an end without
    // data; an errno arrives only when exec fails.
    if (pipe2(report, O_CLOEXEC) != 0)
        return errno;
    // Read before the fork: getppid in the child could already name another process if this one
    // had died.
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) {
        const int error = errno;
        close(report[0]);
        close(report[1]);
        return error;
    }
    if (child == 0)
        execChild(argv, envp, pipes, parent, report[1]);
    // The parent's own copy must go before the read below, or the pipe would not end while it is
    // open.
    close(report[1]);
    setpgid(child, child); // also here, so a stop right away finds the group
    const int error = child_exec_result(report[0]);
    if (error > 0) {
        // The failed child exits by itself; this collects it so that no zombie remains.
        waitpid(child, nullptr, 0);
        return error;
    }
    *pid = child;
    return 0;
}

} // namespace

std::string findInPath(const std::string& name)
{
    // A name with a slash is taken as a path and not searched for.
    if (name.find('/') != std::string::npos)
        return access(name.c_str(), X_OK) == 0 ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        const std::string dir = dirs.substr(start, end - start);
        // Empty and relative entries are skipped, so the result does not depend on the current
        // folder.
        if (!dir.empty() && dir[0] == '/') {
            const std::string candidate = dir + "/" + name;
            struct stat info {};
            // A folder can pass the X_OK test too, hence the check for a regular file.
            if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return std::string();
}

ChildResult runChild(const ChildRun& run)
{
    ChildResult result;
    if (run.argv.empty())
        return result;

    pid_t pid = -1;
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int errors[2] = {-1, -1};
    // O_CLOEXEC keeps the parent's ends out of the helper. If it held the write end of its own
    // input, it would not see that input end.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || pipe2(errors, O_CLOEXEC) != 0) {
        for (int fd : {input[0], input[1], output[0], output[1], errors[0], errors[1]})
            if (fd >= 0)
                close(fd);
        result.errors = "cannot create pipes";
        return result;
    }

    // Argument and environment arrays are built before the fork, since allocating memory in the
    // child is not async-signal-safe.
    std::vector<std::string> args = run.argv;
    std::vector<std::string> env = environmentWith(run.extraEnv);
    std::vector<char*> argPointers = pointersTo(args);
    std::vector<char*> envPointers = pointersTo(env);
    const ChildPipes pipes{input[0], output[1], errors[1]};
    const int spawned = startChild(argPointers.data(), envPointers.data(), pipes, &pid);
    // The child's ends are closed here in any case; while this process held the write ends, the
    // reads below would find no end of file.
    close(input[0]);
    close(output[1]);
    close(errors[1]);
    if (spawned != 0) {
        close(input[1]);
        close(output[0]);
        close(errors[0]);
        result.errors = std::string("cannot start ") + args[0] + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;

    const auto began = Clock::now();
    bool quitSent = false;
    Clock::time_point quitAt;
    std::string pending;
    pollfd fds[2] = {{output[0], POLLIN, 0}, {errors[0], POLLIN, 0}};
    int openPipes = 2;
    int status = 0;
    bool reaped = false;
    char buffer[65536];

    while (openPipes > 0) {
        // The 50 ms limit lets the stop and quit checks below run even while the helper prints
        // nothing.
        const int ready = poll(fds, 2, kPollMs);
        if (ready > 0) {
            for (pollfd& fd : fds) {
                if (fd.fd < 0 || !(fd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                const ssize_t n = read(fd.fd, buffer, sizeof buffer);
                // End of file or a read error retires the pipe. poll skips a negative descriptor,
                // and the loop ends when both are retired.
                if (n <= 0) {
                    close(fd.fd);
                    fd.fd = -1;
                    --openPipes;
                    continue;
                }
                if (fd.fd == output[0]) {
                    appendLines(pending, buffer, size_t(n), run, result);
                } else {
                    result.errors.append(buffer, size_t(n));
                    // Drops from the front: 9000 bytes lose their first 808.
                    if (result.errors.size() > kKeptErrors)
                        result.errors.erase(0, result.errors.size() - kKeptErrors);
                }
            }
        }
        const bool overTime = run.timeoutMs > 0 && Clock::now() - began > std::chrono::milliseconds(run.timeoutMs);
        if (overTime || (run.shouldStop && run.shouldStop())) {
            result.stopped = true;
            result.timedOut = overTime;
            endGroup(pid, &status);
            reaped = true;
            break;
        }
        // The request is sent once, and the loop goes on reading so the helper can finish its
        // work. Closing the input also tells a helper that reads to the end.
        if (!quitSent && run.shouldQuit && run.shouldQuit()) {
            quitSent = true;
            quitAt = Clock::now();
            static const char quit[] = "q\n";
            ssize_t ignored = write(input[1], quit, sizeof quit - 1);
            (void)ignored;
            close(input[1]);
            input[1] = -1;
        }
        // A helper still holding its pipes open after the 10 seconds is ended by force, but the
        // result is not marked as stopped.
        if (quitSent && Clock::now() - quitAt > std::chrono::milliseconds(kQuitGraceMs)) {
            endGroup(pid, &status);
            reaped = true;
            break;
        }
    }
    for (const pollfd& fd : fds)
        if (fd.fd >= 0)
            close(fd.fd);
    // Closed before the wait below, so a helper still reading its input gets the end of it.
    if (input[1] >= 0)
        close(input[1]);
    // The last line may lack its newline and is handed on here.
    if (!pending.empty() && run.onOutputLine)
        run.onOutputLine(pending);
    if (!reaped) {
        // The pipes closed; the process is ending. A stop still ends it.
        while (!exited(pid, &status, kPollMs)) {
            if (run.shouldStop && run.shouldStop()) {
                result.stopped = true;
                endGroup(pid, &status);
                break;
            }
        }
        kill(-pid, SIGKILL); // nothing of the group outlives the run
    }
    // Set only after a normal exit; a helper killed by a signal leaves exitCode at its initial
    // value.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}
