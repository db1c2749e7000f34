/*
 * Sets each listed signal to ignored for the whole process; exec keeps ignored signals ignored
 * unless they are reset.
 */
#include "platform/write_signals.h"

#include <csignal>

namespace platform {
namespace {

constexpr int kWriteSignals[] = {SIGXFSZ, SIGPIPE};

} // namespace

void ignore_write_signals()
{
    struct sigaction action = {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    for (int sig : kWriteSignals)
        ::sigaction(sig, &action, nullptr);
}

} // namespace platform
