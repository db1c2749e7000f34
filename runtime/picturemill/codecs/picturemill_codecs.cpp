/*
 * Wraps OpenCV's picture reading and PNG encoding in functions with C linkage that report failure
 * as false.
 */
#include "picturemill_codecs.h"

#include <opencv2/imgcodecs.hpp>

#include <exception>

#define PICTUREMILL_CODECS_EXPORT __attribute__((visibility("default")))

extern "C" {

PICTUREMILL_CODECS_EXPORT bool picturemill_codecs_read(const char* path, cv::Mat* out)
{
    try {
        *out = cv::imread(path, cv::IMREAD_UNCHANGED);
        return !out->empty();
    } catch (const std::exception&) {
        // OpenCV's exceptions derive from std::exception and end here instead of crossing the C
        // interface.
        return false;
    }
}

PICTUREMILL_CODECS_EXPORT bool picturemill_codecs_encode_png(const cv::Mat* img, const int* params, int count,
                                                            std::vector<unsigned char>* out)
{
    try {
        // A count of 0 gives an empty list, so OpenCV's defaults apply.
        return cv::imencode(".png", *img, *out, std::vector<int>(params, params + count));
    } catch (const std::exception&) {
        return false;
    }
}
}
