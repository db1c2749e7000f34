// The exported entry points, with C linkage, as the program looks them up.
#include "picturemill_api.h"

#include "requests.h"
#include "servicelog.h"

#include <atomic>
#include <string>

namespace {

// The cloud interface has no counterpart here: starting and stopping
// change this flag (and stopping ends the work under way), so repeated calls
// are harmless.
std::atomic<bool> cloudStarted{false};

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

} // namespace

using namespace picturemill;

extern "C" {

int removeWatermarkBymask(const char* imagePath, const char* maskPath)
{
    return requestErase(imagePath, maskPath, "removeWatermarkBymask");
}

// The two remote variants have no remote here; they erase on this machine.
int removeWatermarkByGdapi(const char* imagePath, const char* maskPath)
{
    return requestErase(imagePath, maskPath, "removeWatermarkByGdapi");
}

int removeWatermarkByAli(const char* imagePath, const char* maskPath)
{
    return requestErase(imagePath, maskPath, "removeWatermarkByAli");
}

// The remote cut-out variants use the local model of their kind of subject.
int mattingByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 5, "mattingByGdapi");
}

int mpersonByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 2, "mpersonByGdapi");
}

int mproductByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 4, "mproductByGdapi");
}

int mgraphsByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 13, "mgraphsByGdapi");
}

int mheadByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 2, "mheadByGdapi");
}

int mpassportByGdapi(const char* imagePath)
{
    return requestMatting(imagePath, 2, "mpassportByGdapi");
}

int mattingByAliApi(const char* imagePath, int modelId)
{
    return requestMatting(imagePath, modelId, "mattingByAliApi");
}

void initLogPath(const char* logFile)
{
    setLogPath(text(logFile));
}

void initCachePath(const char* cacheFolder)
{
    setCacheFolder(text(cacheFolder));
}

void setRemoveWatermarkResultCallback(PmRemoveWatermarkResultCallback callback)
{
    setRemoveWatermarkCallback(callback);
}

void setImageMattingResultCallback(PmResultCallback callback)
{
    setMattingCallback(callback);
}

void initAliSDK(const char* accessKey, const char* accessKeySecret)
{
    (void)accessKey;
    (void)accessKeySecret;
    if (!cloudStarted.exchange(true))
        logLine("initAliSDK: local mode, no cloud connection");
}

// The program calls this on its way out: work still running would go on
// into the program's own tear-down, so it is ended and waited for here.
void closeAliSDK(void)
{
    cancelRequests();
    if (cloudStarted.exchange(false))
        logLine("closeAliSDK");
}

int fullSegmentationByAliApi(const char* imagePath)
{
    return requestFullSegmentation(imagePath);
}

void setFullSegmentationResultCallback(PmResultCallback callback)
{
    setFullSegmentationCallback(callback);
}

int scribbleSegmentationByAliApi(const char* imagePath, const char* maskPath, bool flag)
{
    (void)flag; // the program always passes false
    return requestScribble(imagePath, maskPath);
}

void setScribbleSegmentationResultCallback(PmResultCallback callback)
{
    setScribbleCallback(callback);
}

} // extern "C"
