#ifndef FAKERPCSERVER_H
#define FAKERPCSERVER_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// Stands in for the engine on its JSON-RPC endpoint and records every call
// exactly as it arrived.
class FakeRpcServer {
public:
    struct Call {
        std::string body;
        std::string contentType;
        std::string charsets;
        size_t contentTypeCount = 0;
        size_t charsetsCount = 0;
        int remotePort = 0;
    };

    FakeRpcServer();
    ~FakeRpcServer();

    bool start(int port);
    void stop();

    std::vector<Call> calls();
    void clear();

    // 200 answers {"id": <the call's id>, "result": "OK"}; other values answer
    // that status with an empty body.
    std::atomic<int> status{200};
    // Delay before answering, in milliseconds.
    std::atomic<int> delayMs{0};

private:
    std::unique_ptr<httplib::Server> server;
    std::thread worker;
    std::mutex mutex;
    std::vector<Call> received;
};

#endif // FAKERPCSERVER_H
