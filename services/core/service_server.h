#ifndef SERVICES_SERVICE_SERVER_H
#define SERVICES_SERVICE_SERVER_H

#include "fault_plan.h"

#include <httplib.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

class RequestLog;

// The HTTP server behind every service family. Families add their routes
// through route()/get()/post(); each request is logged and may be replaced
// by a fault the test asked for before the family's handler sees it.
// Paths under /__control/ are the test's own: never logged, never failed.
class ServiceServer
{
public:
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    explicit ServiceServer(RequestLog& log);
    ServiceServer(const ServiceServer&) = delete;
    ServiceServer& operator=(const ServiceServer&) = delete;

    // pattern is a regular expression matched against the whole path;
    // capture groups are in request.matches.
    void route(const std::string& method, const std::string& pattern, Handler handler);
    void get(const std::string& pattern, Handler handler) { route("GET", pattern, std::move(handler)); }
    void post(const std::string& pattern, Handler handler) { route("POST", pattern, std::move(handler)); }

    // Runs when a test resets the server, so a family can drop its state.
    void onReset(std::function<void()> hook);

    // Binds 127.0.0.1 (or host); returns the port, -1 on failure.
    int bind(const std::string& host, int port);
    // Serves until stop(); false when serving failed.
    bool run();
    // Safe from any thread; also wakes every sleepFor().
    void stop();
    // Waits ms milliseconds unless the server stops first; false then.
    bool sleepFor(int ms);

    static bool isControlPath(const std::string& path);

private:
    struct Route {
        std::string method;
        std::regex pattern;
        Handler handler;
    };

    void dispatch(const httplib::Request& request, httplib::Response& response);
    void addControlRoutes();
    void reset();

    httplib::Server m_http;
    RequestLog& m_log;
    FaultPlan m_faults;
    std::vector<Route> m_routes;
    std::vector<std::function<void()>> m_resetHooks;

    std::mutex m_stopMutex;
    std::condition_variable m_stopCondition;
    std::atomic<bool> m_stopping{false};
};

#endif // SERVICES_SERVICE_SERVER_H
