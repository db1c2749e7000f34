#ifndef TESKMOBILEUTIL_NETSETTINGS_H
#define TESKMOBILEUTIL_NETSETTINGS_H

#include "curlapi.h"

#include <string>
#include <vector>

// The proxy the host program found, and the libcurl set-up every request of
// the library shares: http(s) only, redirects to http(s) only, TLS checks on,
// loopback never through the proxy.
namespace net {

struct Proxy {
    std::string server;
    std::string credentials; // "user:password"; never logged
};

void setProxy(const std::string& server, const std::string& credentials);
Proxy proxy();

// Applies the shared options to a new handle for url.
void configure(const CurlApi& api, CURL* curl, const std::string& url);

bool isHttpUrl(const std::string& url);
// Whether the URL's host is this machine: "localhost" or a loopback address
// (127.0.0.0/8, ::1, ::ffff:127.x.y.z).
bool isLoopbackUrl(const std::string& url);
std::string hostOf(const std::string& url);

// Environment for helper programs: the proxy (credentials included, never on
// a command line) and the loopback exception.
std::vector<std::string> childProxyEnvironment();

} // namespace net

#endif // TESKMOBILEUTIL_NETSETTINGS_H
