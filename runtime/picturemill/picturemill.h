// The call interface of libpicturemill: every entry point the program looks
// up by name. Paths are byte strings in the local 8-bit encoding; request
// functions return a callback id and answer later, on a library thread,
// through the registered result callback.
#pragma once

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define PICTUREMILL_API __attribute__((visibility("default")))

typedef void (*RemoveWatermarkResultCallback)(int callbackId, int errorCode, const char* resultFile);
typedef void (*ImageResultCallback)(int callbackId, int errorCode, const char* resultFile,
                                    const char* errorInfo);

PICTUREMILL_API int removeWatermarkBymask(const char* imagePath, const char* maskPath);
PICTUREMILL_API int removeWatermarkByGdapi(const char* imagePath, const char* maskPath);
PICTUREMILL_API int removeWatermarkByAli(const char* imagePath, const char* maskPath);
PICTUREMILL_API int mattingByGdapi(const char* imagePath);
PICTUREMILL_API int mpersonByGdapi(const char* imagePath);
PICTUREMILL_API int mproductByGdapi(const char* imagePath);
PICTUREMILL_API int mgraphsByGdapi(const char* imagePath);
PICTUREMILL_API int mheadByGdapi(const char* imagePath);
PICTUREMILL_API int mpassportByGdapi(const char* imagePath);
PICTUREMILL_API int mattingByAliApi(const char* imagePath, int modelId);
PICTUREMILL_API void initLogPath(const char* logFile);
PICTUREMILL_API void initCachePath(const char* cacheFolder);
PICTUREMILL_API void setRemoveWatermarkResultCallback(RemoveWatermarkResultCallback callback);
PICTUREMILL_API void setImageMattingResultCallback(ImageResultCallback callback);
PICTUREMILL_API void initAliSDK(const char* accessKey, const char* accessKeySecret);
PICTUREMILL_API void closeAliSDK(void);
PICTUREMILL_API int fullSegmentationByAliApi(const char* imagePath);
PICTUREMILL_API void setFullSegmentationResultCallback(ImageResultCallback callback);
PICTUREMILL_API int scribbleSegmentationByAliApi(const char* imagePath, const char* maskPath, bool flag);
PICTUREMILL_API void setScribbleSegmentationResultCallback(ImageResultCallback callback);

#ifdef __cplusplus
}
#endif
