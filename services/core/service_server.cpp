/*
 * Answers HTTP requests by running them through one dispatcher instead of httplib's own routing. A
 * catch-all handler per verb leads to dispatch(), which logs the request, applies a planned fault
 * if there is one, and then walks the route list. Routes and reset hooks belong in place before
 * run(), since worker threads read both lists without a lock. Startup is bind(), then run(), which
 * blocks until stop() is called from another thread.
 */
#include "service_server.h"

#include "json_http.h"
#include "request_log.h"

#include <chrono>

namespace {
constexpr int kWorkerThreads = 16;
// The slash at the end counts: "/__control" alone is an ordinary path that gets logged and can
// fail.
const char kControlPrefix[] = "/__control/";
} // namespace

ServiceServer::ServiceServer(RequestLog& log)
    : m_log(log)
{
    // Enough workers that delayed answers do not hold up other requests.
    m_http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // A kept-alive connection occupies a worker while idle, so it is given up after two seconds.
    m_http.set_keep_alive_timeout(2);

    const Handler any = [this](const httplib::Request& request, httplib::Response& response) {
        dispatch(request, response);
    };
    m_http.Get(".*", any);
    m_http.Post(".*", any);
    m_http.Put(".*", any);
    m_http.Patch(".*", any);
    m_http.Delete(".*", any);
    m_http.Options(".*", any);
    m_http.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        replyError(response, 500, QStringLiteral("internal error"));
    });

    // Runs in the constructor, so these routes come first in the list and no family pattern can
    // shadow them.
    addControlRoutes();
}

void ServiceServer::route(const std::string& method, const std::string& pattern, Handler handler)
{
    m_routes.push_back(Route{method, std::regex(pattern), std::move(handler)});
}

void ServiceServer::onReset(std::function<void()> hook)
{
    m_resetHooks.push_back(std::move(hook));
}

bool ServiceServer::isControlPath(const std::string& path)
{
    // sizeof counts the terminating NUL, hence the minus one: 11 characters are compared. A
    // shorter path compares unequal.
    return path.compare(0, sizeof(kControlPrefix) - 1, kControlPrefix) == 0;
}

void ServiceServer::dispatch(const httplib::Request& request, httplib::Response& response)
{
    // HEAD is answered by the GET handler; httplib drops the body.
    const std::string method = request.method == "HEAD" ? std::string("GET") : request.method;

    if (!isControlPath(request.path)) {
        // Logging comes before the fault lookup, so a request answered by a fault still shows up
        // in the log.
        m_log.append(request);
        if (const std::optional<Fault> fault = m_faults.take(method, request.path)) {
            if (fault->delayMs > 0 && !sleepFor(fault->delayMs)) {
                replyError(response, 503, QStringLiteral("server stopping"));
                return;
            }
            // A status of 0 means delay only: after the wait the request goes on to its real
            // handler.
            if (fault->status != 0) {
                response.status = fault->status;
                response.set_content(fault->body, fault->contentType.c_str());
                return;
            }
        }
    }

    bool pathKnown = false;
    // The first route matching both path and method wins, in order of registration. A path match
    // with another method is only remembered, so GET on a POST-only path ends in 405 and an
    // unknown path in 404.
    for (const Route& r : m_routes) {
        std::smatch match;
        if (!std::regex_match(request.path, match, r.pattern))
            continue;
        pathKnown = true;
        if (r.method != method)
            continue;
        // Handlers may read capture groups like httplib's own routing.
        const_cast<httplib::Request&>(request).matches = match;
        r.handler(request, response);
        return;
    }
    if (pathKnown)
        replyError(response, 405, QStringLiteral("method not allowed"));
    else
        replyError(response, 404, QStringLiteral("no such endpoint"));
}

void ServiceServer::addControlRoutes()
{
    post("/__control/fail", [this](const httplib::Request& request, httplib::Response& response) {
        QJsonObject object;
        if (!parseJsonObject(request, &object)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        QString error;
        const std::optional<Fault> fault = FaultPlan::fromJson(object, &error);
        if (!fault) {
            replyError(response, 400, error);
            return;
        }
        m_faults.add(*fault);
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    post("/__control/reset", [this](const httplib::Request&, httplib::Response& response) {
        reset();
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
    get("/__control/log", [this](const httplib::Request&, httplib::Response& response) {
        replyJson(response, m_log.entries());
    });
    get("/__control/health", [](const httplib::Request&, httplib::Response& response) {
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });
}

void ServiceServer::reset()
{
    m_faults.clear();
    m_log.clear();
    for (const auto& hook : m_resetHooks)
        hook();
}

int ServiceServer::bind(const std::string& host, int port)
{
    if (port == 0)
        return m_http.bind_to_any_port(host);
    return m_http.bind_to_port(host, port) ? port : -1;
}

bool ServiceServer::run()
{
    // The flag makes a requested stop count as success, whatever httplib returns.
    return m_http.listen_after_bind() || m_stopping;
}

void ServiceServer::stop()
{
    {
        // Setting the flag under the mutex keeps a sleeper from missing the wake-up between
        // testing the flag and starting to wait.
        std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stopping = true;
    }
    m_stopCondition.notify_all();
    m_http.stop();
}

bool ServiceServer::sleepFor(int ms)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // wait_for() returns the flag's value, so the result is inverted: with ms 500 and a stop after
    // 200, this returns false at about 200.
    return !m_stopCondition.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping.load(); });
}
