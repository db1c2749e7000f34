#ifndef SENDARIARPC_H
#define SENDARIARPC_H

#include "ariamethod.h"

#include <json/value.h>

#include <atomic>
#include <functional>
#include <string>

typedef void CURL;
struct curl_slist;

// Name of an engine method, or "" for a value outside the table.
std::string ariaMethodName(int method);

// Assembles one JSON-RPC 2.0 call; "params" starts with the secret token.
Json::Value buildRpcRequest(int method, const std::string &rpcId, const std::string &uri,
                            const std::string &gid, const Json::Value *options);

// One call slot: an HTTP connection to the engine used by one call at a time.
class SendAriaRpc {
public:
    using ReplyCallback = std::function<void(int method, const char *reply)>;

    explicit SendAriaRpc(ReplyCallback callback);
    SendAriaRpc(const SendAriaRpc &) = delete;
    SendAriaRpc &operator=(const SendAriaRpc &) = delete;
    ~SendAriaRpc();

    // Runs one call; returns when the reply (or the failure) went to the callback.
    void DoMethod(int method, RequestMethod request);
    void send(int method, const Json::Value &call);

    CURL *curl = nullptr;
    curl_slist *headers = nullptr;
    ReplyCallback callback;
    std::atomic<bool> busy{false};

private:
    bool setUpHandle();
    void reportFailure(int method, const Json::Value &call, const std::string &message);
};

#endif // SENDARIARPC_H
