#include "eraser.h"

#include <opencv2/photo.hpp>

namespace picturemill {

cv::Mat eraseMarked(const cv::Mat& bgr, const cv::Mat& mask)
{
    if (cv::countNonZero(mask) == 0)
        return bgr.clone();
    const int radius = std::max(3, std::min(bgr.cols, bgr.rows) / 200);
    cv::Mat out;
    cv::inpaint(bgr, mask, out, radius, cv::INPAINT_TELEA);
    // Keep every unmarked pixel bit for bit.
    cv::Mat result = bgr.clone();
    out.copyTo(result, mask);
    return result;
}

} // namespace picturemill
