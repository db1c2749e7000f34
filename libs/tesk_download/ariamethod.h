#ifndef ARIAMETHOD_H
#define ARIAMETHOD_H

#include <string>
#include <vector>

// Engine methods; the value picks the JSON-RPC method name and the
// layout of the parameters. Scoped: several names clash with C library functions.
enum class aridMethod : int {
    addUri = 0,
    getGlobalStat = 1,
    tellStatus = 2,
    getGlobalOption = 3,
    unpause = 4,
    pause = 5,
    pauseAll = 6,
    unpauseAll = 7,
    changeOption = 8,
    getOption = 9,
    remove = 10,
    forceShutdown = 11,
    listMethods = 12,
    tellActive = 13,
    tellWaiting = 14,
    tellStopped = 15,
    getServers = 16
};

// One request to the engine. Every field goes out byte for byte.
struct RequestMethod {
    std::string uri;
    std::string gid;
    std::string rpcId;
    std::string maxDownloadLimit;
    std::string dir;
    std::string out;
    std::string allProxy;
    std::string certificate;
    std::string userAgent;
    std::vector<std::string> headers;
    std::string inputFile;
    std::string fullID;
};

#endif // ARIAMETHOD_H
