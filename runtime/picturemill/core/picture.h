// Reading and writing the pictures and masks the requests work on.
#pragma once

#include "requesterror.h"

#include <opencv2/core.hpp>

#include <string>

namespace picturemill {

// A decoded picture: 8-bit BGR colours plus the alpha channel when the file had one.
struct Picture
{
    cv::Mat bgr;
    cv::Mat alpha; // CV_8U, empty when the file was opaque
};

// Decodes path upright (its orientation tag applied, the way the program's
// boards show it). Throws RequestError, also for a picture with a side above
// kMaxPictureSide.
Picture loadPicture(const std::string& path);

// A black-and-white or stroke mask as 0/255, scaled to size. A mask with a
// real alpha channel is read by its alpha, any other by its brightness.
cv::Mat loadMask(const std::string& path, cv::Size size);

// Writes img as PNG through a temporary file in the same folder, so a reader
// never sees half a file. Throws RequestError.
void savePng(const cv::Mat& img, const std::string& path, bool bilevel = false);

// Encodes img as PNG in memory.
std::vector<uchar> encodePng(const cv::Mat& img, bool bilevel = false);

// bgr with alpha as its fourth channel; clearHidden blackens fully transparent pixels.
cv::Mat attachAlpha(const cv::Mat& bgr, const cv::Mat& alpha, bool clearHidden = true);

// Shrinks img so its longer side is at most maxSide (INTER_AREA); returns the scale used.
double shrinkTo(const cv::Mat& img, cv::Mat& out, int maxSide);

} // namespace picturemill
