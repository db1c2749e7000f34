/*
 * Loads libcurl at run time and resolves the entry points of CurlApi into one static table.
 * curlApi opens it on the first call and gives the same result, table or null, to later callers.
 * curlErrorText goes through it as well and falls back to fixed texts when loading failed.
 */
#include "curlapi.h"

#include "tmulog.h"

#include <dlfcn.h>

namespace {

// libcurl's run-time name; its major version has not changed since 2006.
const char kCurlLibrary[] = "libcurl.so.4";

// Fn is deduced from the slot, so the cast follows the declaration in curl.h.
template <typename Fn>
bool bind(void* library, const char* name, Fn& slot)
{
    slot = reinterpret_cast<Fn>(dlsym(library, name));
    return slot != nullptr;
}

bool bindAll(void* library, CurlApi& api)
{
    return bind(library, "curl_global_init", api.global_init) && bind(library, "curl_easy_init", api.easy_init)
        && bind(library, "curl_easy_setopt", api.easy_setopt) && bind(library, "curl_easy_perform", api.easy_perform)
        && bind(library, "curl_easy_getinfo", api.easy_getinfo)
        && bind(library, "curl_easy_cleanup", api.easy_cleanup)
        && bind(library, "curl_easy_strerror", api.easy_strerror);
}

// Kept open for the life of the process: transfers may run until exit.
const CurlApi* openCurl()
{
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        tmuLog("libcurl cannot be opened (%s): no address can be read or downloaded", dlerror());
        return nullptr;
    }
    static CurlApi api;
    if (!bindAll(library, api)) {
        tmuLog("%s lacks an entry point the library needs: no address can be read or downloaded", kCurlLibrary);
        return nullptr;
    }
    api.global_init(CURL_GLOBAL_DEFAULT);
    return &api;
}

} // namespace

const CurlApi* curlApi()
{
    // The static is initialised by one thread while others wait, so global_init runs at most once,
    // before a caller holds the table. A failure is remembered as null and not tried again.
    static const CurlApi* const api = openCurl();
    return api;
}

const char* curlErrorText(int code)
{
    if (const CurlApi* api = curlApi())
        return api->easy_strerror(CURLcode(code));
    return code == CURLE_FAILED_INIT ? "libcurl is not available" : "network error";
}
