// The real libpicturemill.so behind a front of the same interface. Passed
// through by default; with answerFirst(true) a matting request returns its
// id only once its answer has gone to the program: the order a busy machine
// gives when the requesting thread is held up right after the library took
// the request.
#define PICTUREMILL_BUILD_LIBRARY
#include "picturemill_api.h"

#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>

namespace {

// Guards g_hostMatting and g_answeredIds. answerFirst also changes g_answerFirst under it, so a
// waiting request cannot test the old value and then sleep through the wake-up.
std::mutex g_mutex;
std::condition_variable g_answered;
// Ids whose answer the program has already received. Keeping them lets a request find its answer
// even when that came before the request began to wait.
std::set<int> g_answeredIds;
PmResultCallback g_hostMatting = nullptr;
std::atomic<bool> g_answerFirst{false};
// A library that never answers must not hold the program for good.
constexpr auto kAnswerBound = std::chrono::minutes(5);

void* real()
{
    // Opened on the first call by a static, so threads that race here get one handle, and never
    // closed, so pointers from dlsym stay valid. RTLD_LOCAL keeps the real library's functions,
    // which bear the same names as this front's, out of the global lookup.
    static void* const handle = [] {
        void* h = dlopen(REAL_PICTUREMILL_FILE, RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            std::fprintf(stderr, "answer_first_picturemill: %s\n", dlerror());
            std::abort();
        }
        return h;
    }();
    return handle;
}

template <typename Fn>
Fn entry(const char* name)
{
    // Looks in the real library's handle rather than program-wide, where the name could resolve to
    // this front's own function and call itself for ever.
    auto fn = reinterpret_cast<Fn>(dlsym(real(), name));
    if (!fn) {
        std::fprintf(stderr, "answer_first_picturemill: %s missing\n", name);
        std::abort();
    }
    return fn;
}

void relayMatting(int id, int errorCode, const char* resultFile, const char* errorInfo)
{
    // Copied under the lock but called after it is released: a host that starts another request or
    // changes the callback from inside its callback would otherwise block on g_mutex.
    PmResultCallback host = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        host = g_hostMatting;
    }
    if (host)
        host(id, errorCode, resultFile, errorInfo);
    if (!g_answerFirst)
        return;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Recorded after the host's callback has returned; inserting the id earlier would let
        // mattingByAliApi return before the program has seen the answer.
        g_answeredIds.insert(id);
    }
    g_answered.notify_all();
}

} // namespace

extern "C" {

int removeWatermarkBymask(const char* sourceFile, const char* maskFile)
{
    return entry<PmRemoveWatermarkBymask>("removeWatermarkBymask")(sourceFile, maskFile);
}
int removeWatermarkByGdapi(const char* sourceFile, const char* maskFile)
{
    return entry<PmRemoveWatermarkByGdapi>("removeWatermarkByGdapi")(sourceFile, maskFile);
}
int removeWatermarkByAli(const char* sourceFile, const char* maskFile)
{
    return entry<PmRemoveWatermarkByAli>("removeWatermarkByAli")(sourceFile, maskFile);
}
int mattingByGdapi(const char* imageFile) { return entry<PmMattingByGdapi>("mattingByGdapi")(imageFile); }
int mpersonByGdapi(const char* imageFile) { return entry<PmMpersonByGdapi>("mpersonByGdapi")(imageFile); }
int mproductByGdapi(const char* imageFile) { return entry<PmMproductByGdapi>("mproductByGdapi")(imageFile); }
int mgraphsByGdapi(const char* imageFile) { return entry<PmMgraphsByGdapi>("mgraphsByGdapi")(imageFile); }
int mheadByGdapi(const char* imageFile) { return entry<PmMheadByGdapi>("mheadByGdapi")(imageFile); }
int mpassportByGdapi(const char* imageFile) { return entry<PmMpassportByGdapi>("mpassportByGdapi")(imageFile); }

int mattingByAliApi(const char* imageFile, int modelId)
{
    // Called without g_mutex held, because relayMatting takes it and may run before this call
    // returns.
    const int id = entry<PmMattingByAliApi>("mattingByAliApi")(imageFile, modelId);
    if (!g_answerFirst)
        return id;
    std::unique_lock<std::mutex> lock(g_mutex);
    // The condition is tested before sleeping, so an answer already recorded ends the wait at
    // once. answerFirst(false) or the time bound ends it too, and the id is returned all the same.
    g_answered.wait_for(lock, kAnswerBound, [id] { return g_answeredIds.count(id) > 0 || !g_answerFirst; });
    g_answeredIds.erase(id);
    return id;
}

void initLogPath(const char* logFile) { entry<PmInitLogPath>("initLogPath")(logFile); }
void initCachePath(const char* cacheFolder) { entry<PmInitCachePath>("initCachePath")(cacheFolder); }

void setRemoveWatermarkResultCallback(PmRemoveWatermarkResultCallback callback)
{
    entry<PmSetRemoveWatermarkResultCallback>("setRemoveWatermarkResultCallback")(callback);
}

void setImageMattingResultCallback(PmResultCallback callback)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // Stored before the relay is installed, so the relay's first call finds it.
        g_hostMatting = callback;
    }
    // A null callback goes through as null, so the library is left with no callback instead of a
    // relay with nobody to call.
    entry<PmSetImageMattingResultCallback>("setImageMattingResultCallback")(callback ? &relayMatting : nullptr);
}

void initAliSDK(const char* accessKey, const char* accessKeySecret)
{
    entry<PmInitAliSDK>("initAliSDK")(accessKey, accessKeySecret);
}
void closeAliSDK(void) { entry<PmCloseAliSDK>("closeAliSDK")(); }

int fullSegmentationByAliApi(const char* imageFile)
{
    return entry<PmFullSegmentationByAliApi>("fullSegmentationByAliApi")(imageFile);
}
void setFullSegmentationResultCallback(PmResultCallback callback)
{
    entry<PmSetFullSegmentationResultCallback>("setFullSegmentationResultCallback")(callback);
}
int scribbleSegmentationByAliApi(const char* imageFile, const char* maskFile, bool flag)
{
    return entry<PmScribbleSegmentationByAliApi>("scribbleSegmentationByAliApi")(imageFile, maskFile, flag);
}
void setScribbleSegmentationResultCallback(PmResultCallback callback)
{
    entry<PmSetScribbleSegmentationResultCallback>("setScribbleSegmentationResultCallback")(callback);
}

// Test hook, not part of the library's interface.
__attribute__((visibility("default"))) void answerFirst(bool on)
{
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_answerFirst = on;
        if (!on)
            g_answeredIds.clear();
    }
    // A request still waiting returns now.
    g_answered.notify_all();
}
}
