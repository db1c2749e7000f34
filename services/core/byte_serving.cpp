/*
 * Sends a generated body over HTTP, whole or as one byte range, with optional disturbances on the
 * way. serveBytes settles status, headers and length first, then installs a content provider that
 * the HTTP library calls repeatedly with the offset reached so far. Each call makes one chunk with
 * fill, cut so that the drop and stall points fall on chunk borders. Offsets there count from the
 * start of the sent range; only fill gets positions in the whole file.
 */
#include "byte_serving.h"

#include "byte_ranges.h"
#include "service_server.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr size_t kChunk = 256 * 1024;
constexpr int kSlowSliceMs = 50;
// A stall without stall_ms lasts until the server stops, at most this long.
constexpr int kLongestStallMs = 120000;

} // namespace

// Text that does not start with a number also gives 0, so callers that must recognise an absent
// parameter ask has_param first.
size_t paramOf(const httplib::Request& request, const char* name)
{
    if (!request.has_param(name))
        return 0;
    return size_t(std::strtoull(request.get_param_value(name).c_str(), nullptr, 10));
}

void serveBytes(ServiceServer& server, const httplib::Request& request, httplib::Response& response, size_t size,
                Fill fill, const std::string& type)
{
    httplib::Ranges ranges = request.ranges;
    const_cast<httplib::Request&>(request).ranges.clear(); // answered here, not by the HTTP library
    const bool offersRanges = !request.has_param("norange");
    if (!offersRanges)
        ranges.clear(); // a server that ignores Range, and says so
    size_t first = 0;
    size_t last = size == 0 ? 0 : size - 1;
    response.status = 200;
    // A request for several ranges gets the whole body with status 200.
    if (ranges.size() == 1) {
        if (!resolveByteRange(ranges.front(), size, &first, &last)) {
            response.status = 416;
            response.set_header("Content-Range", "bytes */" + std::to_string(size));
            return;
        }
        response.status = 206;
        response.set_header("Content-Range", "bytes " + std::to_string(first) + "-" + std::to_string(last) + "/"
                                                 + std::to_string(size));
    }
    if (offersRanges)
        response.set_header("Accept-Ranges", "bytes");
    const size_t length = size == 0 ? 0 : last - first + 1;
    if (length == 0) {
        response.set_content("", type.c_str());
        return;
    }
    const size_t rate = paramOf(request, "rate");
    // Without its parameter each point lies just past the last byte and has no effect.
    const size_t drop = request.has_param("drop") ? paramOf(request, "drop") : length;
    const size_t stall = request.has_param("stall") ? paramOf(request, "stall") : length;
    const int stallMs = request.has_param("stall_ms") ? int(std::min<size_t>(paramOf(request, "stall_ms"), kLongestStallMs))
                                                      : kLongestStallMs;
    // Shared, because copies of the provider must agree on whether the pause was taken, and a
    // const lambda cannot change a plain captured bool.
    auto stalled = std::make_shared<bool>(false);
    response.set_content_provider(
        length, type,
        [&server, fill, first, length, rate, drop, stall, stallMs, stalled](size_t offset, size_t, httplib::DataSink& sink) {
            if (offset >= drop)
                return false; // the connection closes mid-body
            if (offset >= stall && !*stalled) {
                *stalled = true; // the body pauses once, mid-way
                if (!server.sleepFor(stallMs))
                    return false;
            }
            size_t chunk = std::min(kChunk, length - offset);
            // At rate 1000 a slice is 50 bytes followed by a 50 ms sleep; at rate 10 the quotient
            // is 0, so single bytes go out 100 ms apart.
            if (rate > 0)
                chunk = std::min(chunk, std::max<size_t>(1, rate * kSlowSliceMs / 1000));
            chunk = std::min(chunk, drop - offset);
            if (offset < stall)
                chunk = std::min(chunk, stall - offset);
            std::string buffer(chunk, '\0');
            fill(first + offset, &buffer[0], chunk);
            if (!sink.write(buffer.data(), chunk))
                return false;
            if (rate > 0 && !server.sleepFor(int(chunk * 1000 / rate)))
                return false;
            return true;
        });
}
