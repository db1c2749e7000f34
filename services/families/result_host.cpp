/*
 * Keeps recent results in memory and serves them whole or by range, misbehaving on request.
 * storeResult and the control address put bytes into one shared ResultStore; serveResult looks a
 * name up there, then takes at most one fault from the shared ResultFaults, and the two together
 * decide the answer. Each object has its own mutex, and a server reset empties both. Bytes are
 * held by shared pointer, so a result dropped from the store during a download stays readable to
 * its end.
 */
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

// Cheap to copy whatever the size of the result, since the bytes are shared and constant.
struct StoredResult
{
    std::string name;
    Bytes bytes;
    std::string contentType; // empty: chosen by the name's suffix
};

// Drop, IgnoreRange and Stall act on GET alone, HugeLength on HEAD alone and NoLength on both;
// ResultFaults::take applies this rule.
enum class FaultMode { None, Drop, IgnoreRange, NoLength, Stall, HugeLength };

class ResultStore
{
public:
    std::string add(std::string bytes, const std::string& suffix)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        char name[64];
        // The counter alone keeps generated names apart, even if the random part repeats. The
        // first name reads r1-, eight hex digits, then the suffix.
        std::snprintf(name, sizeof name, "r%llu-%08x", static_cast<unsigned long long>(++m_counter),
                      static_cast<unsigned>(m_random()));
        const std::string fullName = name + suffix;
        push({fullName, std::make_shared<const std::string>(std::move(bytes)), std::string()});
        return fullName;
    }

    // A test picks the name (any suffix or none) and the Content-Type; an
    // earlier result of that name is replaced.
    void addNamed(const std::string& name, std::string bytes, const std::string& contentType)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Removing the old entry first, under the same lock, leaves one result for the name and
        // moves it to the newest place, so it is dropped last.
        m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                     [&name](const StoredResult& item) { return item.name == name; }),
                      m_items.end());
        push({name, std::make_shared<const std::string>(std::move(bytes)), contentType});
    }

    // Copies the entry out under the lock, so the caller can go on without it while other requests
    // add or drop results. The output is left untouched when the name is unknown.
    bool find(const std::string& name, StoredResult* found) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& item : m_items) {
            if (item.name == name) {
                *found = item;
                return true;
            }
        }
        return false;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items.clear();
    }

private:
    // The caller must hold m_mutex. Age counts from storing, not from the last download: the 65th
    // result pushes out the first, however often that was fetched.
    void push(StoredResult item)
    {
        m_items.push_back(std::move(item));
        while (m_items.size() > kKeptResults)
            m_items.pop_front();
    }

    mutable std::mutex m_mutex;
    std::deque<StoredResult> m_items;
    // Not reset by clear, so a generated name from before a reset is not given out again.
    unsigned long long m_counter = 0;
    std::mt19937 m_random{std::random_device{}()};
};

class ResultFaults
{
public:
    // Replaces whatever fault was pending. A count above zero is used up request by request; zero
    // leaves the fault on until the next set or clear.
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
        // A request the mode does not concern gets no fault and does not use up the count, so a
        // HEAD before a GET leaves a planned drop in place.
        if (m_mode == FaultMode::None || (head && m_mode != FaultMode::NoLength && m_mode != FaultMode::HugeLength)
            || (!head && m_mode == FaultMode::HugeLength))
            return {FaultMode::None, 0};
        // Copied before the count goes down, because the last use switches the mode off and must
        // still deliver its fault. With count 2 the first call leaves 1, and the second returns
        // the fault and sets None.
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
        // The size test must come first: for a name shorter than the suffix the subtraction would
        // wrap round.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (endsWith(".png"))
        return "image/png";
    if (endsWith(".jpg") || endsWith(".jpeg"))
        return "image/jpeg";
    if (endsWith(".webp"))
        return "image/webp";
    return "application/octet-stream";
}

// Announces length bytes from first, sends half of them, then closes the
// connection (drop) or waits delayMs and sends the rest (stall).
void sendHalvedBody(ServiceServer& server, httplib::Response& response, const Bytes& data, size_t first,
                    size_t length, const std::string& type, bool drop, int delayMs)
{
    response.set_content_provider(
        length, type, [data, first, length, drop, delayMs, &server](size_t offset, size_t, httplib::DataSink& sink) {
            // An odd length puts the extra byte in the second half: 5 bytes go out as 2, then 3.
            // The full length is announced in both modes, which is how a client can notice a
            // dropped body.
            const size_t half = length / 2;
            if (offset < half && !sink.write(data->data() + first + offset, half - offset))
                return false;
            if (drop || !server.sleepFor(delayMs))
                return false; // the connection closes mid-body
            return sink.write(data->data() + first + half, length - half);
        });
}

void serveResult(ServiceServer& server, const httplib::Request& request, httplib::Response& response)
{
    const std::string name = request.matches[1];
    StoredResult stored;
    if (!store().find(name, &stored)) {
        replyError(response, 404, QStringLiteral("no such result (expired?)"));
        return;
    }
    const Bytes data = stored.bytes;
    // Ranges are answered here, not by the HTTP library, so a fault can
    // ignore them.
    const httplib::Ranges ranges = request.ranges;
    // The copy above must be taken first. Ranges left in the request could be applied by httplib
    // once more to a body already cut here.
    const_cast<httplib::Request&>(request).ranges.clear();

    // Taken only after the name was found, so a 404 does not use up a fault.
    const std::pair<FaultMode, int> fault = faults().take(request.method == "HEAD");
    const std::string type = stored.contentType.empty() ? contentTypeOf(name) : stored.contentType;
    const size_t size = data->size();

    if (fault.first == FaultMode::NoLength) {
        response.status = 200;
        // This overload takes no length, so the answer carries no Content-Length. Everything is
        // written in one call, and sink.done() is what marks the end of the body.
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
    // Only a single range is honoured; none or several get the whole file with 200.
    const bool wholeFile = ranges.size() != 1;
    if (wholeFile && (fault.first == FaultMode::Drop || fault.first == FaultMode::Stall)) {
        response.status = 200;
        sendHalvedBody(server, response, data, 0, size, type, fault.first == FaultMode::Drop, fault.second);
        return;
    }
    if (fault.first == FaultMode::IgnoreRange || wholeFile) {
        response.status = 200;
        response.set_content(*data, type.c_str());
        return;
    }

    size_t first = 0;
    size_t last = 0;
    // A range that does not fit the result answers 416 along with the full size, so the client can
    // ask again correctly.
    if (!resolveByteRange(ranges.front(), size, &first, &last)) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + std::to_string(size));
        return;
    }
    // Both ends are inclusive, as in the Content-Range header: first 900 and last 999 of 1000
    // bytes give length 100 and bytes 900-999/1000.
    const size_t length = last - first + 1;
    response.status = 206;
    response.set_header("Content-Range",
                        "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/" + std::to_string(size));
    if (fault.first == FaultMode::None) {
        response.set_content(data->substr(first, length), type.c_str());
        return;
    }

    // Only Drop and Stall get this far; the other modes have returned above. The half is counted
    // within the requested range, not the whole file.
    sendHalvedBody(server, response, data, first, length, type, fault.first == FaultMode::Drop, fault.second);
}

// Admits the same characters as the /results/ route, so each accepted name can be fetched again.
// The two dot names are refused because clients resolve them as path steps.
bool isResultName(const std::string& name)
{
    if (name.empty() || name.size() > 128 || name == "." || name == "..")
        return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_'
               || c == '-';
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

// The suffix also decides the Content-Type on download, through contentTypeOf, and must use only
// characters the /results/ route accepts.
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

    // The same result behind one redirect.
    server.get("/redirect/results/([A-Za-z0-9._-]+)", [](const httplib::Request& request, httplib::Response& response) {
        // The name is not looked up here, so an unknown one still gets the redirect and meets its
        // 404 at the second address.
        response.status = 302;
        response.set_header("Location", "http://" + hostOf(request) + kResultsPrefix + std::string(request.matches[1]));
    });

    server.post("/__control/results", [](const httplib::Request& request, httplib::Response& response) {
        std::string name = request.get_param_value("name");
        if (!name.empty()) {
            if (!isResultName(name)) {
                replyError(response, 400, QStringLiteral("name must be letters, digits, '.', '_' or '-'"));
                return;
            }
            // An absent type parameter arrives as an empty string, which leaves the Content-Type
            // to the name's suffix.
            store().addNamed(name, request.body, request.get_param_value("type"));
        } else {
            // Only the exact header value image/png gives a .png name; with parameters added, or
            // any other type, the result is stored as .bin and served as plain binary.
            const std::string type = request.get_header_value("Content-Type");
            name = store().add(request.body, type == "image/png" ? ".png" : ".bin");
        }
        const std::string base = "http://" + hostOf(request);
        replyJson(response, QJsonObject{{QStringLiteral("path"), fromStd(kResultsPrefix + name)},
                                         {QStringLiteral("url"), fromStd(base + kResultsPrefix + name)},
                                         {QStringLiteral("redirect_url"),
                                          fromStd(base + "/redirect" + kResultsPrefix + name)}});
    });

    server.post("/__control/result-fault", [](const httplib::Request& request, httplib::Response& response) {
        QJsonObject body;
        if (!parseJsonObject(request, &body)) {
            replyError(response, 400, QStringLiteral("body must be a JSON object"));
            return;
        }
        const QString mode = body.value(QStringLiteral("mode")).toString();
        // None is both the starting value and the meaning of "none", which switches a pending
        // fault off. A body without a mode gives an empty text and ends in the 400 below.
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
        // Without a count the fault hits one request, and without a delay a stall does not wait.
        faults().set(parsed, body.value(QStringLiteral("count")).toInt(1),
                     body.value(QStringLiteral("delay_ms")).toInt(0));
        replyJson(response, QJsonObject{{QStringLiteral("ok"), true}});
    });

    // Clears both shared objects, so neither results nor unused faults carry over from one test to
    // the next.
    server.onReset([] {
        store().clear();
        faults().clear();
    });
}
