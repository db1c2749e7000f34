/*
 * Finds out what an address offers without downloading it. A HEAD request is tried first, and a
 * GET for one byte follows when the server does not handle HEAD well. Each request collects the
 * interesting headers of the last answer in a Headers value, which is then turned into a type, a
 * name and a whole size. The stop flag is polled through the libcurl progress callback, so a probe
 * can be ended while it waits.
 */
#include "httpprobe.h"

#include "netsettings.h"


#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Limits each request as a whole, connecting included. A probe that needs both requests can take
// twice as long.
constexpr long kProbeTimeoutS = 30;

struct Headers {
    std::string contentType;
    std::string disposition;
    int64_t contentLength = -1;
    int64_t rangeTotal = -1;
};

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Called once per header line. Each path returns the full length, since a smaller count would make
// libcurl abort.
size_t onHeader(char* data, size_t size, size_t count, void* user)
{
    Headers* headers = static_cast<Headers*>(user);
    const std::string line(data, size * count);
    if (line.compare(0, 5, "HTTP/") == 0) {
        *headers = Headers(); // a new response after a redirect
        return size * count;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos)
        return size * count;
    // Header names are case-insensitive, so they are lowered before comparing.
    const std::string name = lower(trimmed(line.substr(0, colon)));
    const std::string value = trimmed(line.substr(colon + 1));
    // Cuts the parameters off: "Text/HTML; charset=utf-8" becomes "text/html". Without a
    // semicolon, find gives npos and substr keeps the whole value.
    if (name == "content-type")
        headers->contentType = lower(trimmed(value.substr(0, value.find(';'))));
    else if (name == "content-length")
        headers->contentLength = std::strtoll(value.c_str(), nullptr, 10);
    else if (name == "content-disposition")
        headers->disposition = value;
    else if (name == "content-range") {
        // "bytes 0-0/5000" gives 5000. An unknown total, written as "*", leaves -1 in place.
        const size_t slash = value.rfind('/');
        if (slash != std::string::npos && value.compare(slash + 1, 1, "*") != 0)
            headers->rangeTotal = std::strtoll(value.c_str() + slash + 1, nullptr, 10);
    }
    return size * count;
}

// Claims every byte as taken; without a write callback of its own, libcurl would print the body to
// standard output.
size_t discardBody(char*, size_t size, size_t count, void*)
{
    return size * count;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// For attachment; filename="a.mp3"; size=5 the text after the key is cut at the semicolon and
// freed of its quotes, giving a.mp3. Without the key the name is empty.
std::string fileNameOf(const std::string& disposition)
{
    // Lowering keeps the length, so a position found in the lowered copy fits the original, whose
    // letter case is kept in the name.
    const size_t key = lower(disposition).find("filename=");
    if (key == std::string::npos)
        return std::string();
    std::string name = trimmed(disposition.substr(key + 9));
    name = name.substr(0, name.find(';'));
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = name.substr(1, name.size() - 2);
    // Keeps what follows the last slash of either kind, so the server's name brings no folders:
    // "dir/a.mp3" gives "a.mp3".
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

ProbeResult runProbe(const std::string& url, const std::string& cookies, bool head, const std::atomic<bool>& stop)
{
    ProbeResult result;
    const CurlApi* api = curlApi();
    CURL* curl = api ? api->easy_init() : nullptr;
    if (!curl) {
        result.curlCode = CURLE_FAILED_INIT;
        return result;
    }
    Headers headers;
    net::configure(*api, curl, url);
    api->easy_setopt(curl, CURLOPT_TIMEOUT, kProbeTimeoutS);
    api->easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeader);
    api->easy_setopt(curl, CURLOPT_HEADERDATA, &headers);
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardBody);
    api->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    // The option takes a non-const pointer, but onProgress only reads the flag. The flag must
    // outlive the request.
    api->easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stop));
    if (!cookies.empty())
        api->easy_setopt(curl, CURLOPT_COOKIE, cookies.c_str());
    if (head)
        api->easy_setopt(curl, CURLOPT_NOBODY, 1L);
    else
        api->easy_setopt(curl, CURLOPT_RANGE, "0-0");

    result.curlCode = api->easy_perform(curl);
    long status = 0;
    api->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.status = int(status);
    char* finalUrl = nullptr;
    // The text belongs to the libcurl handle, so it is copied before the cleanup below.
    if (api->easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &finalUrl) == CURLE_OK && finalUrl)
        result.finalUrl = finalUrl;
    api->easy_cleanup(curl);

    result.contentType = headers.contentType;
    result.fileName = fileNameOf(headers.disposition);
    // The total of the range comes first, because Content-Length of a one-byte answer is 1 and not
    // the file's size. A 206 without a total leaves the size unknown.
    if (headers.rangeTotal >= 0)
        result.size = headers.rangeTotal;
    else if (result.status == 200)
        result.size = headers.contentLength;
    // Must stay after the size is chosen: changed earlier, a 206 would pass for a 200 and its
    // length of 1 for the whole size.
    if (result.status == 206)
        result.status = 200; // the address answers; the range was ours
    return result;
}

} // namespace

ProbeResult probeUrl(const std::string& url, const std::string& cookies, const std::atomic<bool>& stop)
{
    ProbeResult result = runProbe(url, cookies, true, stop);
    if (stop)
        return result;
    // Only answers that point at HEAD itself lead to a second try, such as a 405 or an empty
    // reply. A failed name lookup or a timeout is returned as it is, since a GET would likely meet
    // the same.
    const bool refused = result.curlCode == CURLE_OK && (result.status >= 400 || result.status == 0);
    if (refused || result.curlCode == CURLE_WEIRD_SERVER_REPLY || result.curlCode == CURLE_GOT_NOTHING)
        result = runProbe(url, cookies, false, stop);
    return result;
}
