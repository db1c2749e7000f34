#ifndef PICTUREMILL_API_H
#define PICTUREMILL_API_H

// Call interface of the local image-processing library (libpicturemill.so).
// The program resolves these names at run time with QLibrary; the library
// includes this header so both sides agree on every signature.
//
// Strings handed to the request functions and to initAliSDK are in the local
// 8-bit encoding; initLogPath and initCachePath receive UTF-8. A request
// returns a callback id; its result arrives later, on one of the library's
// own threads, through the callback registered for that kind of request.
// Error code 0 is success.

#ifdef __cplusplus
extern "C" {
#else
#include <stdbool.h>
#endif

#if defined(PICTUREMILL_BUILD_LIBRARY)
#  define PICTUREMILL_API __attribute__((visibility("default")))
#else
#  define PICTUREMILL_API
#endif

/* Result callbacks. resultFile is local 8-bit, errorInfo UTF-8. */
typedef void (*PmRemoveWatermarkResultCallback)(int callbackId, int errorCode, const char* resultFile);
typedef void (*PmResultCallback)(int callbackId, int errorCode, const char* resultFile, const char* errorInfo);

/* Entry points, in the order the program looks them up. */
typedef int (*PmRemoveWatermarkBymask)(const char* sourceFile, const char* maskFile);          /*  1 */
typedef int (*PmRemoveWatermarkByGdapi)(const char* sourceFile, const char* maskFile);         /*  2 unused */
typedef int (*PmRemoveWatermarkByAli)(const char* sourceFile, const char* maskFile);           /*  3 unused */
typedef int (*PmMattingByGdapi)(const char* imageFile);                                        /*  4 unused */
typedef int (*PmMpersonByGdapi)(const char* imageFile);                                        /*  5 unused */
typedef int (*PmMproductByGdapi)(const char* imageFile);                                       /*  6 unused */
typedef int (*PmMgraphsByGdapi)(const char* imageFile);                                        /*  7 unused */
typedef int (*PmMheadByGdapi)(const char* imageFile);                                          /*  8 unused */
typedef int (*PmMpassportByGdapi)(const char* imageFile);                                      /*  9 unused */
typedef int (*PmMattingByAliApi)(const char* imageFile, int modelId);                          /* 10 */
typedef void (*PmInitLogPath)(const char* utf8LogFile);                                        /* 11 */
typedef void (*PmInitCachePath)(const char* utf8CacheDir);                                     /* 12 */
typedef void (*PmSetRemoveWatermarkResultCallback)(PmRemoveWatermarkResultCallback callback);  /* 13 */
typedef void (*PmSetImageMattingResultCallback)(PmResultCallback callback);                    /* 14 */
typedef void (*PmInitAliSDK)(const char* accessKey, const char* accessKeySecret);              /* 15 */
typedef void (*PmCloseAliSDK)(void);                                                           /* 16 */
typedef int (*PmFullSegmentationByAliApi)(const char* imageFile);                              /* 17 */
typedef void (*PmSetFullSegmentationResultCallback)(PmResultCallback callback);                /* 18 */
typedef int (*PmScribbleSegmentationByAliApi)(const char* imageFile, const char* maskFile, bool flag); /* 19 */
typedef void (*PmSetScribbleSegmentationResultCallback)(PmResultCallback callback);            /* 20 */

/* Prototypes for the library's own definitions; the program never links them. */
PICTUREMILL_API int removeWatermarkBymask(const char* sourceFile, const char* maskFile);
PICTUREMILL_API int removeWatermarkByGdapi(const char* sourceFile, const char* maskFile);
PICTUREMILL_API int removeWatermarkByAli(const char* sourceFile, const char* maskFile);
PICTUREMILL_API int mattingByGdapi(const char* imageFile);
PICTUREMILL_API int mpersonByGdapi(const char* imageFile);
PICTUREMILL_API int mproductByGdapi(const char* imageFile);
PICTUREMILL_API int mgraphsByGdapi(const char* imageFile);
PICTUREMILL_API int mheadByGdapi(const char* imageFile);
PICTUREMILL_API int mpassportByGdapi(const char* imageFile);
PICTUREMILL_API int mattingByAliApi(const char* imageFile, int modelId);
PICTUREMILL_API void initLogPath(const char* utf8LogFile);
PICTUREMILL_API void initCachePath(const char* utf8CacheDir);
PICTUREMILL_API void setRemoveWatermarkResultCallback(PmRemoveWatermarkResultCallback callback);
PICTUREMILL_API void setImageMattingResultCallback(PmResultCallback callback);
PICTUREMILL_API void initAliSDK(const char* accessKey, const char* accessKeySecret);
PICTUREMILL_API void closeAliSDK(void);
PICTUREMILL_API int fullSegmentationByAliApi(const char* imageFile);
PICTUREMILL_API void setFullSegmentationResultCallback(PmResultCallback callback);
PICTUREMILL_API int scribbleSegmentationByAliApi(const char* imageFile, const char* maskFile, bool flag);
PICTUREMILL_API void setScribbleSegmentationResultCallback(PmResultCallback callback);

#ifdef __cplusplus
}
#endif

/* Linux file name of the library, looked up in the program's own folder. */
#define PICTUREMILL_LIBRARY_FILE "libpicturemill.so"

#endif // PICTUREMILL_API_H
