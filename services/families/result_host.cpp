#include "result_host.h"

#include "core/byte_ranges.h"
#include "core/json_http.h"
#include "core/service_server.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <random>
#include <utility>

namespace {

constexpr size_t kKeptResults = 64;
const char kResultsPrefix[] = "/results/";

using Bytes = std::shared_ptr<const std::string>;

enum class FaultMode { None, Drop, IgnoreRange, NoLength, Stall, HugeLength };

class ResultStore
{
public:
    std::string add(std::string bytes, const std::string& suffix)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        char name[64];
        std::snprintf(name, sizeof name, "r%llu-%08x", static_cast<unsigned long long>(++m_counter),
                      static_cast<unsigned>(m_random()));
        const std::string fullName = name + suffix;
        m_items.emplace_back(fullName, std::make_shared<const std::string>(std::move(bytes)));
        while (m_items.size() > kKeptResults)
            m_items.pop_front();
        return fullName;
    }

    Bytes find(const std::string& name) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& item : m_items) {
            if (item.first == name)
                return item.second;
        }
        return nullptr;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::deque<std::pair<std::string, Bytes>> m_items;
    unsigned long long m_counter = 0;
    std::mt19937 m_random{std::random_device{}()};
};

class ResultFaults
{
public:
    void set(FaultMode mode, int count, int delayMs)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_mode = mode;
        m_remaining = count;
        m_delayMs = delayMs;
    }

    // The fault for this request, counted as used when it applies.
    std::pair<FaultMode, int> take(bool head)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_mode == FaultMode::None || (head && m_mode != FaultMode::NoLength && m_mode != FaultMode::HugeLength)
            || (!head && m_mode == FaultMode::HugeLength))
            return {FaultMode::None, 0};
        const std::pair<FaultMode, int> fault{m_mode, m_delayMs};
        if (m_remaining > 0 && --m_remaining == 0)
            m_mode = FaultMode::None;
        return fault;
    }

    void clear() { set(FaultMode::None, 0, 0); }

private:
    std::mutex m_mutex;
    FaultMode m_mode = FaultMode::None;
    int m_remaining = 0;
    int m_delayMs = 0;
};

ResultStore& store()
{
    static ResultStore results;
    return results;
}

ResultFaults& faults()
{
    static ResultFaults plan;
    return plan;
}

std::string contentTypeOf(const std::string& name)
{
    const auto endsWith = [&name](const char* suffix) {
        const std::string s(suffix);
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (endsWith(".png"))
        return "image/png";
    if (endsWith(".jpg"))
        return "image/jpeg";
    return "application/octet-stream";
}

void serveResult(ServiceServer& server, const httplib::Request& request, httplib::Response& response)
{
    const std::string name = request.matches[1];
    const Bytes data = store().find(name);
    if (!data) {
        replyError(response, 404, QStringLiteral("no such result (expired?)"));
        return;
    }
    // Ranges are answered here, not by the HTTP library, so a fault can
    // ignore them.
    const httplib::Ranges ranges = request.ranges;
    const_cast<httplib::Request&>(request).ranges.clear();

    const std::pair<FaultMode, int> fault = faults().take(request.method == "HEAD");
    const std::string type = contentTypeOf(name);
    const size_t size = data->size();

    if (fault.first == FaultMode::NoLength) {
        response.status = 200;
        response.set_content_provider(type, [data](size_t offset, httplib::DataSink& sink) {
            if (offset < data->size())
                sink.write(data->data() + offset, data->size() - offset);
            sink.done();
            return true;
        });
        return;
    }
    if (fault.first == FaultMode::HugeLength) {
        // A size no disk can hold; the body is never asked for.
        response.status = 200;
        response.set_content_provider(size_t(INT64_MAX), type,
                                       [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    if (fault.first == FaultMode::IgnoreRange || ranges.size() != 1) {
        response.status = 200;
        response.set_content(*data, type.c_str());
        return;
    }

    size_t first = 0;
    size_t last = 0;
    if (!resolveByteRange(ranges.front(), size, &first, &last)) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    const size_t length = last - first + 1;
    response.status = 206;
    response.set_header("Content-Range",
                        "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    if (fault.first == FaultMode::None) {
        response.set_content(data->substr(first, length), type.c_str());
        return;
    }

    const bool drop = fault.first == FaultMode::Drop;
    const int delayMs = fault.second;
    response.set_content_provider(
        length, type, [data, first, length, drop, delayMs, &server](size_t offset, size_t, httplib::DataSink& sink) {
            const size_t half = length / 2;
            if (offset < half && !sink.write(data->data() + first + offset, half - offset))
                return false;
            if (drop || !server.sleepFor(delayMs))
                return false; // the connection closes mid-body
            return sink.write(data->data() + first + half, length - half);
        });
}

std::string hostOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    if (!host.empty())
        return host;
    return "127.0.0.1:" + std::to_string(request.local_port);
}

} // namespace

std::string storeResult(const httplib::Request& request, std::string bytes, const std::string& suffix)
{
    const std::string name = store().add(std::move(bytes), suffix);
    return "http://" + hostOf(request) + kResultsPrefix + name;
}

void registerResultHost(ServiceServer& server)
{
    server.get("/results/([A-Za-z0-9._-]+)", [&server](const httplib::Request& request, httplib::Response& response) {
        serveResult(server, request, response);
    });

    server.post("/__control/results", [](const httplib::Request& request, httplib::Response& response) {
        const std::string type = request.get_header_value("Content-Type");
        const std::string suffix = type == "image/png" ? ".png" : ".bin";
        const std::string name = store().add(request.body, suffix);
        replyJson(response, QJsonObject{{QStringLiteral("path"), fromStd(kResultsPrefix + name)},
                                         {QStringLiteral("url"),
                                          fromStd("http://" + hostOf(request) + kResultsPrefix + name)}});
    });

    server.post("/__control/result-fault", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject body;
        if (!parseJsonObject(request, &body)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        const QString mode = body.value(QStringLiteral("mode")).toString();
        FaultMode parsed = FaultMode::None;
        if (mode == QLatin1String("drop"))
            parsed = FaultMode::Drop;
        else if (mode == QLatin1String("ignore-range"))
            parsed = FaultMode::IgnoreRange;
        else if (mode == QLatin1String("no-length"))
            parsed = FaultMode::NoLength;
        else if (mode == QLatin1String("stall"))
            parsed = FaultMode::Stall;
        else if (mode == QLatin1String("huge-length"))
            parsed = FaultMode::HugeLength;
        else if (mode != QLatin1String("none")) {
            replyError(response, 400, QStringLiteral("unknown mode"));
            return;
        }
        faults().set(parsed, body.value(QStringLiteral("count")).toInt(1),
                     body.value(QStringLiteral("delay_ms")).toInt(0));
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });

    server.onReset([] {
        store().clear();
        faults().clear();
    });
}
