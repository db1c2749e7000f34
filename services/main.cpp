// vantorix-services: one local HTTP server that speaks the protocols of the
// web services the program uses. Prints the port it listens on as its first
// line, logs every request, and stops cleanly on SIGTERM or SIGINT.

#include "core/request_log.h"
#include "core/service_server.h"
#include "families/account_service.h"
#include "families/analytics_service.h"
#include "families/backend_service.h"
#include "families/bria_service.h"
#include "families/deepai_service.h"
#include "families/feedback_service.h"
#include "families/image_search_service.h"
#include "families/inpaint_service.h"
#include "families/media_host.h"
#include "families/result_host.h"
#include "families/website_pages.h"
#include "families/update_service.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kStopGraceMs = 300;

struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    QString logFile;
    QString accountsFile = QStringLiteral(":memory:");
    long parent = 0;
};

void usage()
{
    std::fprintf(stderr,
                 "usage: vantorix-services [--port N] [--host ADDRESS] [--log FILE] [--accounts FILE] [--parent PID]\n"
                 "  --port N     port to listen on; 0 (default) picks a free one\n"
                 "  --host A     address to listen on (default 127.0.0.1)\n"
                 "  --log FILE   append every request as one JSON line to FILE\n"
                 "  --accounts FILE  keep the account service's SQLite database in FILE\n"
                 "               (default: in memory)\n"
                 "  --parent PID stop when process PID, the one that started this, ends\n");
}

bool parse(int argc, char** argv, Options* options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--port" && hasValue) {
            char* end = nullptr;
            const long port = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || port < 0 || port > 65535)
                return false;
            options->port = int(port);
        } else if (arg == "--host" && hasValue) {
            options->host = argv[++i];
        } else if (arg == "--log" && hasValue) {
            options->logFile = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--accounts" && hasValue) {
            options->accountsFile = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == "--parent" && hasValue) {
            char* end = nullptr;
            options->parent = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || options->parent <= 0)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, &options)) {
        usage();
        return 2;
    }

    // Termination signals are taken by one thread with sigwait, so stopping
    // the server never runs inside a signal handler. Block them before any
    // other thread exists so every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGUSR1); // our own wake-up when serving fails
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    // A test killed on its deadline leaves no server behind: the end of the
    // process that started us stops us as SIGTERM does.
    if (options.parent > 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != pid_t(options.parent))
            return 0;
    }

    RequestLog log(options.logFile);
    if (!log.isOpen()) {
        std::fprintf(stderr, "vantorix-services: cannot open log file %s\n", qPrintable(options.logFile));
        return 1;
    }

    ServiceServer server(log);
    if (!registerAccountService(server, options.accountsFile)) {
        std::fprintf(stderr, "vantorix-services: cannot open account database %s\n", qPrintable(options.accountsFile));
        return 1;
    }
    registerAnalyticsService(server);
    registerBackendService(server);
    registerFeedbackService(server);
    registerInpaintService(server);
    registerBriaService(server);
    registerDeepAiService(server);
    registerImageSearchService(server);
    registerResultHost(server);
    registerMediaHost(server);
    registerWebsitePages(server);
    registerUpdateService(server);

    const int port = server.bind(options.host, options.port);
    if (port <= 0) {
        std::fprintf(stderr, "vantorix-services: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    std::printf("%d\n", port);
    std::fflush(stdout);

    std::mutex doneMutex;
    std::condition_variable doneCondition;
    bool done = false;

    std::thread signalThread([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        if (received == SIGUSR1)
            return;
        server.stop();
        // Idle keep-alive connections would hold the workers for seconds;
        // every request is already logged and flushed, so after a short
        // grace for answers in flight leave without waiting for them.
        std::unique_lock<std::mutex> lock(doneMutex);
        if (!doneCondition.wait_for(lock, std::chrono::milliseconds(kStopGraceMs), [&] { return done; })) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
    });

    const bool served = server.run();
    {
        std::lock_guard<std::mutex> lock(doneMutex);
        done = true;
    }
    doneCondition.notify_all();
    pthread_kill(signalThread.native_handle(), SIGUSR1);
    signalThread.join();
    if (!served) {
        std::fprintf(stderr, "vantorix-services: serving failed\n");
        return 1;
    }
    return 0;
}
