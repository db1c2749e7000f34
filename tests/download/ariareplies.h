#ifndef ARIAREPLIES_H
#define ARIAREPLIES_H

#include "ariamethod.h"

#include <QJsonObject>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

// Collects what ManagerAria hands to its client's result callback.
namespace AriaReplies {

struct Delivery {
    int method = 0;
    std::string text;
    QJsonObject reply;
    std::thread::id thread;
    std::chrono::steady_clock::time_point at;
};

// Registers the collector as the manager's result callback.
void install(void *parent);
// The reply whose JSON-RPC id is rpcId; an empty object after timeoutMs.
QJsonObject waitFor(const std::string &rpcId, int timeoutMs = 60000);
std::vector<Delivery> deliveries();

// Pushes one request and waits for its answer (reply or failure).
QJsonObject call(aridMethod method, RequestMethod request = RequestMethod(), bool high = false,
                 int timeoutMs = 60000);
// The JSON-RPC id a push gives a request with call id callID.
std::string rpcIdFor(int callID, aridMethod method, const RequestMethod &request, bool high);

} // namespace AriaReplies

#endif // ARIAREPLIES_H
