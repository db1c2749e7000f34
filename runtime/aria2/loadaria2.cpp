// LoadAria2: runs Debian's libaria2 engine in this process with its JSON-RPC
// server on the loopback interface, until a shutdown call ends it.
#include "engineoptions.h"

#include <aria2/aria2.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <iostream>

namespace {

enum EngineFailure {
    AlreadyUsed = -1,
    NoSecret = -2,
    SessionRefused = -3,
    PortTaken = -4,
};

// libaria2 keeps process-wide state: one session per process, ever.
std::atomic<bool> sessionTaken{false};

EngineOptions engineOptions(int argc, char **argv)
{
    const EngineOptions arguments = parseArguments(argc, argv);
    // Settings of the file first, the command line overrides them.
    EngineOptions options = readConfFile(optionValue(arguments, "conf-path"));
    options.insert(options.end(), arguments.begin(), arguments.end());
    dropOption(options, "conf-path");

    // The RPC server never listens beyond this machine and always wants the secret.
    const std::string port = optionValue(options, "rpc-listen-port");
    const std::string secret = optionValue(options, "rpc-secret");
    for (const char *name : {"enable-rpc", "rpc-listen-all", "rpc-listen-port", "rpc-secret",
                             "no-conf"})
        dropOption(options, name);
    options.emplace_back("no-conf", "true");
    options.emplace_back("enable-rpc", "true");
    options.emplace_back("rpc-listen-all", "false");
    options.emplace_back("rpc-listen-port", port.empty() ? "6800" : port);
    options.emplace_back("rpc-secret", secret);
    return options;
}

// The engine still starts when it can listen on only one of the loopback
// addresses, so a port held by someone else on 127.0.0.1 is caught here.
bool loopbackPortFree(int port)
{
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return true;
    int on = 1;
    setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(probe, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    close(probe);
    return free;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int LoadAria2(int argc, char **argv)
{
    EngineOptions options = engineOptions(argc, argv);
    if (optionValue(options, "rpc-secret").empty()) {
        std::cerr << "aria2 engine: refusing to start without an RPC secret" << std::endl;
        return NoSecret;
    }
    if (sessionTaken.exchange(true)) {
        std::cerr << "aria2 engine: a session already ran in this process; only one is possible"
                  << std::endl;
        return AlreadyUsed;
    }

    const int port = std::atoi(optionValue(options, "rpc-listen-port").c_str());
    if (!loopbackPortFree(port)) {
        std::cerr << "aria2 engine: the RPC port " << port << " on 127.0.0.1 is in use" << std::endl;
        sessionTaken = false;
        return PortTaken;
    }

    aria2::libraryInit();
    aria2::SessionConfig config;
    config.keepRunning = true;
    // The host process owns its signals.
    config.useSignalHandler = false;
    aria2::Session *session = aria2::sessionNew(options, config);
    if (!session) {
        std::cerr << "aria2 engine: the session could not be created "
                     "(bad option or RPC port in use)" << std::endl;
        aria2::libraryDeinit();
        return SessionRefused;
    }

    int state = 1;
    while (state == 1)
        state = aria2::run(session, aria2::RUN_ONCE);
    const int code = aria2::sessionFinal(session);
    aria2::libraryDeinit();
    return state < 0 ? state : code;
}
