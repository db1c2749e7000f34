// Stands in for the online-video library: records each call it gets, one
// line per call, in the file named by FAKE_TESKMOBILEUTIL_LOG.
#include <cstdio>
#include <cstdlib>

namespace {

void record(const char *call, const char *first = nullptr, const char *second = nullptr)
{
    const char *path = std::getenv("FAKE_TESKMOBILEUTIL_LOG");
    if (!path)
        return;
    if (FILE *log = std::fopen(path, "ab")) {
        std::fprintf(log, "%s", call);
        if (first)
            std::fprintf(log, "|%s", first);
        if (second)
            std::fprintf(log, "|%s", second);
        std::fprintf(log, "\n");
        std::fclose(log);
    }
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) void checkUpdateYoutbueDl(const char *param)
{
    record("checkUpdateYoutbueDl", param);
}

__attribute__((visibility("default"))) void setProxyServer(const char *server, const char *credentials)
{
    record("setProxyServer", server, credentials);
}

__attribute__((visibility("default"))) void terminationAll()
{
    record("terminationAll");
}
}
