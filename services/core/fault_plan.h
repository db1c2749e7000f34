#ifndef SERVICES_FAULT_PLAN_H
#define SERVICES_FAULT_PLAN_H

#include <QJsonObject>
#include <QString>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Answers chosen by a test for failure cases: for a path (and optionally a
// method), wait delay_ms, then answer with status/body instead of the
// service (or, with no status, let the service answer after the wait).
struct Fault {
    std::string method; // empty: any method
    std::string path;
    int status = 0; // 0: no replacement answer, delay only
    int delayMs = 0;
    int remaining = 1; // requests still affected; 0: until reset
    std::string body;
    std::string contentType = "application/json";
};

class FaultPlan
{
public:
    // Reads {"path", "status", "delay_ms", "count", "method", "body",
    // "content_type"}; "body" may be a string or any JSON value.
    static std::optional<Fault> fromJson(const QJsonObject& object, QString* error);

    void add(const Fault& fault);
    // The first fault matching the request, counted as used.
    std::optional<Fault> take(const std::string& method, const std::string& path);
    void clear();

private:
    std::mutex m_mutex;
    std::vector<Fault> m_faults;
};

#endif // SERVICES_FAULT_PLAN_H
