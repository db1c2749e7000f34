// A stand-in for libpicturemill.so: records what the binding hands it and
// answers every request from a thread of its own, like the real library.
// Built twice: complete, and without mheadByGdapi (FAKE_PICTUREMILL_PARTIAL).
#define PICTUREMILL_BUILD_LIBRARY
#include "picturemill_api.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace {
// Held while a callback slot or a recorded string is written. The two counters are atomic and do
// without it.
std::mutex g_mutex;
PmRemoveWatermarkResultCallback g_removeCb = nullptr;
PmResultCallback g_mattingCb = nullptr;
PmResultCallback g_fullCb = nullptr;
PmResultCallback g_scribbleCb = nullptr;
std::string g_logPath;
std::string g_cachePath;
// Holds only the latest recorded call, with its arguments joined by "|".
std::string g_lastArgs;
// Starts at 1, so an issued id differs from the 0 that the stub functions return.
std::atomic<int> g_nextId{1};
std::atomic<int> g_closeCount{0};

// Copies the callback under the lock and releases it before the callback is called. A callback
// that registers another one would otherwise block on the same mutex.
template <typename Cb>
Cb current(Cb& cb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return cb;
}

void remember(const std::string& args)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lastArgs = args;
}

// Answers on a detached thread; a null callback means "never registered".
int answer(PmResultCallback* slot, const std::string& file, int errorCode)
{
    // Taken before the callback is looked up, so a request uses up an id even when nobody is
    // registered.
    int id = g_nextId++;
    // Read when the request is made. Replacing the callback afterwards does not redirect an answer
    // already under way.
    PmResultCallback cb = current(*slot);
    // The thread owns copies of its values, and the strings it passes are valid only during the
    // call. The callback may run before the caller has received the id. A nonzero code adds an
    // error text with a non-ASCII ending.
    if (cb)
        std::thread([cb, id, file, errorCode] { cb(id, errorCode, file.c_str(), errorCode ? "failed \xc3\xa9" : ""); })
            .detach();
    return id;
}
} // namespace

extern "C" {

int removeWatermarkBymask(const char* sourceFile, const char* maskFile)
{
    remember(std::string(sourceFile) + "|" + maskFile);
    int id = g_nextId++;
    // Does not go through answer(), because this callback type takes no error text.
    PmRemoveWatermarkResultCallback cb = current(g_removeCb);
    std::string file = std::string(sourceFile) + ".erased.png";
    if (cb)
        std::thread([cb, id, file] { cb(id, 0, file.c_str()); }).detach();
    return id;
}
// These stubs only need to exist so their names can be found. They record nothing and never call
// back.
int removeWatermarkByGdapi(const char*, const char*) { return 0; }
int removeWatermarkByAli(const char*, const char*) { return 0; }
int mattingByGdapi(const char*) { return 0; }
int mpersonByGdapi(const char*) { return 0; }
int mproductByGdapi(const char*) { return 0; }
int mgraphsByGdapi(const char*) { return 0; }
#ifndef FAKE_PICTUREMILL_PARTIAL
int mheadByGdapi(const char*) { return 0; }
#endif
int mpassportByGdapi(const char*) { return 0; }

int mattingByAliApi(const char* imageFile, int modelId)
{
    // For in.png and model 99 this records "in.png|99", and the callback then gets error code 7.
    remember(std::string(imageFile) + "|" + std::to_string(modelId));
    // Model id 99 stands for a failing model.
    return answer(&g_mattingCb, std::string(imageFile) + ".matting.png", modelId == 99 ? 7 : 0);
}

void initLogPath(const char* path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_logPath = path;
}
void initCachePath(const char* path)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_cachePath = path;
}

void setRemoveWatermarkResultCallback(PmRemoveWatermarkResultCallback cb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_removeCb = cb;
}
void setImageMattingResultCallback(PmResultCallback cb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_mattingCb = cb;
}
void initAliSDK(const char* key, const char* secret) { remember(std::string(key) + "|" + secret); }
// Only counts the call. Registered callbacks stay in place, so a result can still be fired after
// closing.
void closeAliSDK(void) { ++g_closeCount; }

int fullSegmentationByAliApi(const char* imageFile)
{
    remember(imageFile);
    // The code is nonzero, so the callback gets the failure text together with the path of the
    // regions file.
    return answer(&g_fullCb, std::string(imageFile) + ".regions.json", 66666666);
}
void setFullSegmentationResultCallback(PmResultCallback cb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_fullCb = cb;
}
int scribbleSegmentationByAliApi(const char* imageFile, const char* maskFile, bool flag)
{
    // The flag is written as 1 or 0, for example "in.png|mask.png|1".
    remember(std::string(imageFile) + "|" + maskFile + "|" + (flag ? "1" : "0"));
    return answer(&g_scribbleCb, std::string(imageFile) + ".scribble.png", 0);
}
void setScribbleSegmentationResultCallback(PmResultCallback cb)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_scribbleCb = cb;
}

// Test hooks, not part of the library's interface.
__attribute__((visibility("default"))) const char* fakeLogPath() { return g_logPath.c_str(); }
__attribute__((visibility("default"))) const char* fakeCachePath() { return g_cachePath.c_str(); }
// Points into the global string, so a caller should copy the text before the next recorded call
// replaces it.
__attribute__((visibility("default"))) const char* fakeLastArgs() { return g_lastArgs.c_str(); }
__attribute__((visibility("default"))) int fakeCloseCount() { return g_closeCount.load(); }
__attribute__((visibility("default"))) bool fakeHasMattingCallback() { return current(g_mattingCb) != nullptr; }
// Fires one matting result from a library thread and waits for it to end.
__attribute__((visibility("default"))) void fakeFireMattingResult(int callbackId)
{
    // The id is passed on as given and need not belong to a request. Since the thread is joined,
    // the callback has finished when this returns, unlike the detached answers.
    PmResultCallback cb = current(g_mattingCb);
    if (cb)
        std::thread([cb, callbackId] { cb(callbackId, 0, "late.png", ""); }).join();
}
}
