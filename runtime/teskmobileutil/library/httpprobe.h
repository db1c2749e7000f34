#ifndef TESKMOBILEUTIL_HTTPPROBE_H
#define TESKMOBILEUTIL_HTTPPROBE_H

#include <atomic>
#include <cstdint>
#include <string>

// What an address answers before any download: HEAD first, and a GET of the
// first byte when the server refuses HEAD.
struct ProbeResult {
    int curlCode = 0;         // CURLE_OK when the server answered
    int status = 0;           // final HTTP status
    std::string contentType;  // lower case, parameters removed
    int64_t size = -1;        // whole size in bytes, -1 unknown
    std::string finalUrl;     // after redirects
    std::string fileName;     // from Content-Disposition, when given
};

ProbeResult probeUrl(const std::string& url, const std::string& cookies, const std::atomic<bool>& stop);

#endif // TESKMOBILEUTIL_HTTPPROBE_H
