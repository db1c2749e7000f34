#ifndef TESKMOBILEUTIL_CURLAPI_H
#define TESKMOBILEUTIL_CURLAPI_H

#include <curl/curl.h>

// libcurl and the TLS, HTTP/2 and directory libraries it pulls in are mapped
// on the library's first request, not when the host program loads the
// library at its start.
struct CurlApi {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
};

// The initialised libcurl, opened on the first call from any thread; null
// when it cannot be opened (said once in the log). A request without it
// fails with CURLE_FAILED_INIT.
const CurlApi* curlApi();

// libcurl's text for a result code, also when libcurl is missing.
const char* curlErrorText(int code);

#endif // TESKMOBILEUTIL_CURLAPI_H
