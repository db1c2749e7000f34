/*
 * Runs one blocking HTTP GET through libcurl and hands the answer to the caller's hooks. Header
 * lines are collected in a State until the blank line that ends the head; then the caller is asked
 * whether to go on, and only after a yes do body blocks and ticks reach it. Any hook that declines
 * makes its libcurl callback return a value that aborts the transfer. The result carries the
 * libcurl code, the HTTP status and whether the head was accepted, so the caller can tell a
 * refusal from a broken connection.
 */
#include "filetransfer.h"

#include "netsettings.h"


#include <cctype>
#include <cstdlib>
#include <string>

namespace {

// Large blocks keep the per-call cost small on fast local links.
constexpr long kBufferSize = 512 * 1024;

// Shared by the three libcurl callbacks of one transfer. It lives on the stack of runTransfer and
// points at the caller's hooks, so both must last until the transfer returns. The sizes use -1 for
// unknown, because 0 is a valid length.
struct State {
    const TransferHooks* hooks = nullptr;
    const CurlApi* api = nullptr;
    CURL* curl = nullptr;
    int64_t offset = 0;
    int64_t contentLength = -1;
    int64_t rangeTotal = -1;
    bool acceptsRanges = false;
    std::string etag;
    std::string lastModified;
    bool headDecided = false;
    bool headAccepted = false;
    int status = 0;
};

// Lowers the line but not the prefix, so the prefix must be written in lower case. A line shorter
// than the prefix does not match.
bool startsWithNoCase(const std::string& line, const char* prefix)
{
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= line.size() || std::tolower(static_cast<unsigned char>(line[i])) != prefix[i])
            return false;
    }
    return true;
}

// The value of a header line, without the blanks and line end around it.
std::string valueOf(const std::string& line, size_t nameLength)
{
    // nameLength counts the colon too. For "etag:\r\n" the first non-blank is the line end at 5
    // and the last is the colon at 4, so last < first marks an empty value.
    const size_t first = line.find_first_not_of(" \t", nameLength);
    const size_t last = line.find_last_not_of(" \t\r\n");
    return first == std::string::npos || last < first ? std::string() : line.substr(first, last - first + 1);
}

// Called at the end of each answer's head; redirects pass by.
bool decideHead(State& state)
{
    long status = 0;
    state.api->easy_getinfo(state.curl, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400)
        return true; // libcurl follows it
    // Stored before the check below, so that a refused answer such as 404 still shows up in the
    // outcome.
    state.status = int(status);
    state.headDecided = true;
    const bool ok = status == 200 || status == 206;
    if (!ok)
        return false;
    TransferHead head;
    head.status = int(status);
    // The server ignored the Range header and sends the file from byte 0, so the caller must not
    // append these bytes to what it already has.
    head.restarted = state.offset > 0 && status == 200;
    // Content-Length of a 206 covers just the part sent. From offset 1000, "bytes 1000-4999/5000"
    // gives 5000 directly; without a usable total, 1000 plus a length of 4000 gives the same.
    if (status == 206 && state.rangeTotal >= 0)
        head.total = state.rangeTotal;
    else if (status == 200 && state.contentLength >= 0)
        head.total = state.contentLength;
    else if (status == 206 && state.contentLength >= 0)
        head.total = state.offset + state.contentLength;
    head.acceptsRanges = state.acceptsRanges || status == 206;
    head.etag = state.etag;
    head.lastModified = state.lastModified;
    // Without an onHead hook a good status is enough to accept the body.
    state.headAccepted = state.hooks->onHead ? state.hooks->onHead(head) : true;
    return state.headAccepted;
}

size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    State& state = *static_cast<State*>(user);
    const size_t length = size * count;
    const std::string line(data, length);
    // A status line opens a new answer. Values from a redirect must not survive into the final
    // one, or its length or etag would describe the wrong body.
    if (line.compare(0, 5, "HTTP/") == 0) {
        state.contentLength = -1;
        state.rangeTotal = -1;
        state.acceptsRanges = false;
        state.etag.clear();
        state.lastModified.clear();
    } else if (startsWithNoCase(line, "accept-ranges:")) {
        state.acceptsRanges = valueOf(line, 14).find("bytes") != std::string::npos;
    } else if (startsWithNoCase(line, "etag:")) {
        state.etag = valueOf(line, 5);
    } else if (startsWithNoCase(line, "last-modified:")) {
        state.lastModified = valueOf(line, 14);
    } else if (startsWithNoCase(line, "content-length:")) {
        state.contentLength = std::strtoll(line.c_str() + 15, nullptr, 10);
    } else if (startsWithNoCase(line, "content-range:")) {
        // The total follows the slash; a "*" there means the server does not know it, and
        // rangeTotal stays -1.
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, 1, "*") != 0)
            state.rangeTotal = std::strtoll(line.c_str() + slash + 1, nullptr, 10);
    } else if (line == "\r\n" || line == "\n") {
        // Returning fewer bytes than were given makes libcurl stop with a write error, before any
        // body arrives.
        if (!decideHead(state))
            return 0;
    }
    return length;
}

size_t onBody(char* data, size_t size, size_t count, void* user)
{
    State& state = *static_cast<State*>(user);
    const size_t length = size * count;
    // Refuses a body whose head was not accepted, such as that of a redirect which is not
    // followed.
    if (!state.headAccepted)
        return 0;
    return state.hooks->onData(data, length) ? length : 0;
}

// libcurl calls this during idle spells as well, so a stop is noticed even when no data arrives. A
// result other than 0 aborts the transfer.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const State& state = *static_cast<State*>(user);
    // A halted task reports nothing more: the host has paused or dropped it.
    if (state.hooks->shouldStop && state.hooks->shouldStop())
        return 1;
    if (state.headAccepted && state.hooks->onTick)
        state.hooks->onTick();
    return 0;
}

// TESKMOBILEUTIL_STALL_SECONDS shortens the wait before a body that moves
// nothing counts as stalled; 0 keeps the shared setting.
long stallSecondsOverride()
{
    // Text that is no number reads as 0 and, like a negative value, leaves the setting alone.
    const char* chosen = std::getenv("TESKMOBILEUTIL_STALL_SECONDS");
    const long seconds = chosen ? std::strtol(chosen, nullptr, 10) : 0;
    return seconds > 0 ? seconds : 0;
}

} // namespace

TransferOutcome runTransfer(const std::string& url, int64_t offset, const TransferHooks& hooks)
{
    TransferOutcome outcome;
    const CurlApi* api = curlApi();
    CURL* curl = api ? api->easy_init() : nullptr;
    if (!curl) {
        outcome.curlCode = CURLE_FAILED_INIT;
        return outcome;
    }
    State state;
    state.hooks = &hooks;
    state.api = api;
    state.curl = curl;
    state.offset = offset;
    // The shared settings go in first, so that the options below can override them.
    net::configure(*api, curl, url);
    if (const long stall = stallSecondsOverride())
        api->easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, stall);
    api->easy_setopt(curl, CURLOPT_BUFFERSIZE, kBufferSize);
    api->easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    api->easy_setopt(curl, CURLOPT_HEADERDATA, &state);
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody);
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    // A plain Range header: libcurl's own resume refuses a server that
    // ignores it, and such a server simply starts over here.
    const std::string range = std::to_string(offset) + "-";
    // From offset 1000 the header asks for "1000-", everything to the end. Offset 0 sends no
    // range, so a plain 200 is not taken for a restart.
    if (offset > 0)
        api->easy_setopt(curl, CURLOPT_RANGE, range.c_str());

    outcome.curlCode = api->easy_perform(curl);
    api->easy_cleanup(curl);
    outcome.headAccepted = state.headAccepted;
    outcome.status = state.status;
    return outcome;
}
