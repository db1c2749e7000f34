/*
 * Turns a signal into a call on the application's thread. The handler writes one byte to a socket
 * pair, the notifier on the other end wakes the event loop, and its slot runs quit. The pair is
 * global because a signal handler takes no context.
 */
#include "platform/terminate_request.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};
constexpr int kRequestSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onTerminateSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; the event loop does the rest.
    const ssize_t written = ::write(g_pipe[0], &byte, 1);
    (void)written;
}

void restore_default_actions()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : kRequestSignals)
        ::sigaction(sig, &action, nullptr);
}

} // namespace

void on_terminate_request(std::function<void()> quit)
{
    QCoreApplication *app = QCoreApplication::instance();
    // A second call changes nothing: the first quit stays in place.
    if (!app || g_pipe[0] != -1)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_pipe) != 0) {
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    ::fcntl(g_pipe[0], F_SETFL, O_NONBLOCK);

    auto *notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [notifier, quit]() {
        char buffer[16];
        // Empties the socket; this end is non-blocking, so read fails instead of hanging once
        // nothing is left.
        while (::read(g_pipe[1], buffer, sizeof buffer) > 0) {
        }
        notifier->setEnabled(false);
        // Done before quit, so that a further signal ends the process even if quit hangs.
        restore_default_actions();
        if (quit)
            quit();
        else
            QCoreApplication::quit();
    });
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);

    struct sigaction action = {};
    action.sa_handler = onTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Installed last, when the socket pair and notifier are ready for the handler's byte.
    for (int sig : kRequestSignals)
        ::sigaction(sig, &action, nullptr);
}
