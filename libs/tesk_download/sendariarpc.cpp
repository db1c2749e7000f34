/*
 * Turns a queued request into a JSON-RPC call and posts it to the engine on the loopback interface
 * with libcurl. DoMethod picks the parameters that suit the method, buildRpcRequest puts them in
 * order, and send performs the transfer and blocks until it ends. Each outcome reaches the same
 * callback, either as the engine's reply or as an error object built by reportFailure. The busy
 * flag is set by whoever claims the object and cleared by send, so an object serves one call at a
 * time.
 */
#include "sendariarpc.h"

#include "ariasettings.h"

#include <curl/curl.h>
#include <json/writer.h>

#include <algorithm>
#include <iostream>
#include <map>

namespace {

constexpr int toInt(aridMethod value)
{
    return static_cast<int>(value);
}

const std::map<int, std::string> &methodNames()
{
    static const std::map<int, std::string> names = {
        {toInt(aridMethod::addUri), "aria2.addUri"},
        {toInt(aridMethod::getGlobalStat), "aria2.getGlobalStat"},
        {toInt(aridMethod::tellStatus), "aria2.tellStatus"},
        {toInt(aridMethod::getGlobalOption), "aria2.getGlobalOption"},
        {toInt(aridMethod::unpause), "aria2.unpause"},
        {toInt(aridMethod::pause), "aria2.pause"},
        {toInt(aridMethod::pauseAll), "aria2.pauseAll"},
        {toInt(aridMethod::unpauseAll), "aria2.unpauseAll"},
        {toInt(aridMethod::changeOption), "aria2.changeOption"},
        {toInt(aridMethod::getOption), "aria2.getOption"},
        {toInt(aridMethod::remove), "aria2.remove"},
        {toInt(aridMethod::forceShutdown), "aria2.forceShutdown"},
        {toInt(aridMethod::listMethods), "system.listMethods"},
        {toInt(aridMethod::tellActive), "aria2.tellActive"},
        {toInt(aridMethod::tellWaiting), "aria2.tellWaiting"},
        {toInt(aridMethod::tellStopped), "aria2.tellStopped"},
        {toInt(aridMethod::getServers), "aria2.getServers"},
    };
    return names;
}

// These methods send an options object as their last parameter, even when it is empty.
bool takesOptions(int method)
{
    return method == toInt(aridMethod::addUri) || method == toInt(aridMethod::changeOption);
}

// For these methods a uri or gid set in the request is ignored, so no stray parameter goes out.
bool takesNothing(int method)
{
    switch (method) {
    case toInt(aridMethod::getGlobalStat):
    case toInt(aridMethod::getGlobalOption):
    case toInt(aridMethod::pauseAll):
    case toInt(aridMethod::unpauseAll):
    case toInt(aridMethod::forceShutdown):
    case toInt(aridMethod::listMethods):
    case toInt(aridMethod::tellActive):
        return true;
    default:
        return false;
    }
}

bool knownMethod(int method)
{
    return methodNames().count(method) != 0;
}

size_t appendReply(char *data, size_t size, size_t count, void *target)
{
    // libcurl may deliver one reply in several pieces, so each is appended. Returning anything but
    // the full byte count would make it abort the transfer.
    static_cast<std::string *>(target)->append(data, size * count);
    return size * count;
}

std::string styled(const Json::Value &value)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    Json::StyledWriter writer;
    return writer.write(value);
#pragma GCC diagnostic pop
}

Json::Value addUriOptions(const RequestMethod &request)
{
    Json::Value options(Json::objectValue);
    // The table points at the request's own strings, so it is valid only while the request lives.
    const std::pair<const char *, const std::string *> fields[] = {
        {"dir", &request.dir},
        {"out", &request.out},
        {"all-proxy", &request.allProxy},
        {"certificate", &request.certificate},
        {"user-agent", &request.userAgent},
        {"input-file", &request.inputFile},
    };
    for (const auto &field : fields) {
        // Empty fields are left out, so the engine never receives an empty value for them.
        if (!field.second->empty())
            options[field.first] = *field.second;
    }
    if (!request.headers.empty()) {
        // Headers go out as an array with one element per line, because a single JSON key could
        // hold only one of them.
        Json::Value header(Json::arrayValue);
        for (const std::string &line : request.headers)
            header.append(line);
        options["header"] = header;
    }
    return options;
}

} // namespace

std::string ariaMethodName(int method)
{
    auto it = methodNames().find(method);
    // An unknown number gives an empty name, which buildRpcRequest still places in the call.
    return it == methodNames().end() ? std::string() : it->second;
}

// Builds the call object. The engine reads parameters by position, so their order is fixed: token,
// array of URIs, gid, options, with absent ones skipped. A changeOption call for gid "ab" with
// limit "1M" has the params ["token:...", "ab", {"max-download-limit": "1M"}].
Json::Value buildRpcRequest(int method, const std::string &rpcId, const std::string &uri,
                            const std::string &gid, const Json::Value *options)
{
    Json::Value call(Json::objectValue);
    call["jsonrpc"] = "2.0";
    call["id"] = rpcId;
    call["method"] = ariaMethodName(method);
    Json::Value params(Json::arrayValue);
    // The engine refuses every call without its secret, so the token goes first.
    params.append("token:" + AriaSettings::rpcSecret());
    if (!uri.empty()) {
        Json::Value uris(Json::arrayValue);
        uris.append(uri);
        params.append(uris);
    }
    if (!gid.empty())
        params.append(gid);
    if (options)
        params.append(*options);
    call["params"] = params;
    return call;
}

SendAriaRpc::SendAriaRpc(ReplyCallback callback)
    : callback(std::move(callback))
{
    // The result can be ignored here, because send calls setUpHandle again and reports a failure
    // then.
    setUpHandle();
}

SendAriaRpc::~SendAriaRpc()
{
    // The handle goes first, since it still refers to the header list that is freed next.
    if (curl)
        curl_easy_cleanup(curl);
    if (headers)
        curl_slist_free_all(headers);
}

// Can be called repeatedly: the handle and header list are created once, while the options are set
// again each time. A changed port setting therefore takes effect on the next call.
bool SendAriaRpc::setUpHandle()
{
    if (!curl)
        curl = curl_easy_init();
    if (!curl)
        return false;
    // libcurl keeps only a pointer to this list, so it has to live as long as the handle uses it.
    if (!headers) {
        headers = curl_slist_append(nullptr, "Content-Type: application/json");
        headers = curl_slist_append(headers, "charsets: utf-8");
    }
    const std::string url = "http://127.0.0.1:" + std::to_string(AriaSettings::rpcPort()) + "/jsonrpc";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // An empty proxy also overrides any proxy named in the environment.
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Time-outs must not raise signals in a multi-threaded host.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    return true;
}

void SendAriaRpc::DoMethod(int method, RequestMethod request)
{
    Json::Value call;
    if (takesOptions(method)) {
        Json::Value options(Json::objectValue);
        // addUri takes its options from the request's fields; changeOption sends only the download
        // limit, and an empty object when no limit is set.
        if (method == toInt(aridMethod::addUri)) {
            options = addUriOptions(request);
        } else if (!request.maxDownloadLimit.empty()) {
            options["max-download-limit"] = request.maxDownloadLimit;
        }
        call = buildRpcRequest(method, request.rpcId, request.uri, request.gid, &options);
    } else if (takesNothing(method) || (!knownMethod(method) && request.gid.empty())) {
        call = buildRpcRequest(method, request.rpcId, std::string(), std::string(), nullptr);
    } else {
        // Methods that act on one download end up here with their gid, as does an unknown method
        // number that comes with a gid.
        call = buildRpcRequest(method, request.rpcId, std::string(), request.gid, nullptr);
    }
    send(method, call);
}

void SendAriaRpc::send(int method, const Json::Value &call)
{
    if (!setUpHandle()) {
        reportFailure(method, call, "could not create a connection handle");
        // Each way out of send must clear the flag, or the slot would stay taken and the pool
        // would shrink.
        busy = false;
        return;
    }

    const std::string body = styled(call);
    std::string reply;
    const long timeout = AriaSettings::callTimeoutMs();
    // libcurl does not copy the body, so the local string must stay unchanged until the transfer
    // is over.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeout);
    // The connection phase gets at most 10 seconds: a time-out of 30000 gives 10000 here, and one
    // of 2000 gives 2000.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(timeout, 10000L));

    const CURLcode code = curl_easy_perform(curl);
    // Stays 0 when no response arrived, so the check for 400 and above applies only to real HTTP
    // answers.
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);

    // There are three outcomes: a failed transfer, an HTTP error without a JSON error in its body,
    // and a reply to pass on. An HTTP 400 whose body contains "error" counts as the engine's own
    // answer and goes to the client unchanged.
    if (code != CURLE_OK) {
        const std::string text = curl_easy_strerror(code);
        std::cerr << "Failed to perform request: " << text << std::endl;
        reportFailure(method, call, "Failed to perform request: " + text);
    } else if (status >= 400 && reply.find("\"error\"") == std::string::npos) {
        // The engine answers its own errors as JSON; anything else is the transport's.
        reportFailure(method, call, "HTTP status " + std::to_string(status));
    } else {
        // The pointer is valid only during the callback, because reply is a local string; a
        // receiver has to copy the text.
        callback(method, reply.c_str());
    }

    // body and reply end with this method, so the handle must not keep pointers to them.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_PROXY, "");
    // Has to come last: once the flag is clear, another thread may claim this object and use the
    // handle.
    busy = false;
}

void SendAriaRpc::reportFailure(int method, const Json::Value &call, const std::string &message)
{
    // Failures reach the client as a JSON-RPC error reply carrying the call's id,
    // so a client matches them like any other answer.
    Json::Value error(Json::objectValue);
    error["code"] = -32000;
    error["message"] = message;
    Json::Value reply(Json::objectValue);
    reply["jsonrpc"] = "2.0";
    // A call without an id gets an empty string, so the reply still has the field.
    reply["id"] = call.get("id", Json::Value(""));
    reply["error"] = error;
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    const std::string text = Json::writeString(builder, reply);
    callback(method, text.c_str());
}
