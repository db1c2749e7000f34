/*
 * Holds one process-wide proxy setting and applies it, with the shared request options, to libcurl
 * handles and to the environment of child programs. setProxy replaces the setting and proxy copies
 * it out, both under one mutex; configure and childProxyEnvironment work on such a copy, so a
 * change reaches only handles and children set up afterwards. The URL helpers work on text alone
 * and resolve no names.
 */
#include "netsettings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace net {
namespace {

// libcurl reads numeric options as long from variable arguments, so these constants and the 1L
// literals below must keep that type.
constexpr long kConnectTimeoutS = 20;
constexpr long kMaxRedirects = 10;
// A transfer that moves nothing for this long has stalled.
constexpr long kStallSeconds = 60;
const char kNoProxyHosts[] = "localhost,127.0.0.1,::1";
const char kUserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) "
                          "Chrome/115.0 Safari/537.36";

std::mutex& proxyMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Allocated once and never freed, so static destruction at exit does not take it from a thread
// still running. Callers must hold proxyMutex.
Proxy& storedProxy()
{
    static Proxy* value = new Proxy;
    return *value;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

void setProxy(const std::string& server, const std::string& credentials)
{
    std::lock_guard<std::mutex> lock(proxyMutex());
    storedProxy() = Proxy{server, credentials};
}

Proxy proxy()
{
    std::lock_guard<std::mutex> lock(proxyMutex());
    return storedProxy();
}

void configure(const CurlApi& api, CURL* curl, const std::string& url)
{
    api.easy_setopt(curl, CURLOPT_URL, url.c_str());
    api.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api.easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for timeouts, which matters when transfers run on several
    // threads.
    api.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutS);
    // Together with the next option: less than 1 byte per second for 60 seconds ends the transfer
    // with a timeout error.
    api.easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    api.easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    api.easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
    // Asks for an unencoded body, so that sizes and byte offsets refer to the file itself.
    api.easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "identity");
    api.easy_setopt(curl, CURLOPT_NOPROXY, kNoProxyHosts);
    // libcurl copies string options, so this local copy may go away on return. With no server
    // stored, the proxy option stays unset and libcurl falls back to the proxy environment
    // variables.
    const Proxy settings = proxy();
    if (!settings.server.empty()) {
        api.easy_setopt(curl, CURLOPT_PROXY, settings.server.c_str());
        if (!settings.credentials.empty())
            api.easy_setopt(curl, CURLOPT_PROXYUSERPWD, settings.credentials.c_str());
    }
}

bool isHttpUrl(const std::string& url)
{
    const std::string head = lower(url.substr(0, 8));
    return head.compare(0, 7, "http://") == 0 || head.compare(0, 8, "https://") == 0;
}

std::string hostOf(const std::string& url)
{
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos)
        return std::string();
    size_t start = scheme + 3;
    const size_t end = url.find_first_of("/?#", start);
    std::string authority = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Everything up to the last @ is user information. From "user:pw@[::1]:8080" this leaves
    // "[::1]:8080", and the bracket branch then returns "::1".
    const size_t at = authority.rfind('@');
    if (at != std::string::npos)
        authority.erase(0, at + 1);
    // An IPv6 host contains colons itself, so it must be cut at the bracket before the port rule
    // below would cut it at its first colon.
    if (!authority.empty() && authority[0] == '[') {
        const size_t close = authority.find(']');
        return lower(authority.substr(1, close == std::string::npos ? std::string::npos : close - 1));
    }
    return lower(authority.substr(0, authority.find(':')));
}

// Decided on the address, never on how the text begins: "127.evil.example"
// is a name like any other and goes through the proxy.
bool isLoopbackHost(const std::string& host)
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    // A mapped IPv4 address sits in the last four bytes, so byte 12 holds the first number, 127 in
    // ::ffff:127.0.0.1.
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1)
        return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
    return false;
}

bool isLoopbackUrl(const std::string& url)
{
    return isLoopbackHost(hostOf(url));
}

std::vector<std::string> childProxyEnvironment()
{
    std::vector<std::string> env{std::string("NO_PROXY=") + kNoProxyHosts, std::string("no_proxy=") + kNoProxyHosts};
    const Proxy settings = proxy();
    if (settings.server.empty())
        return env;
    std::string address = settings.server;
    std::string scheme = "http://";
    const size_t schemeEnd = address.find("://");
    if (schemeEnd != std::string::npos) {
        scheme = address.substr(0, schemeEnd + 3);
        address.erase(0, schemeEnd + 3);
    }
    const std::string value = scheme + (settings.credentials.empty() ? "" : settings.credentials + "@") + address;
    // Programs differ in which spelling they read, so both are set.
    for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY"})
        env.push_back(std::string(name) + "=" + value);
    return env;
}

} // namespace net
