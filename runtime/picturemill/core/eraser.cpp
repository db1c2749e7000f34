#include "eraser.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>

namespace picturemill {

cv::Mat eraseMarked(const cv::Mat& bgr, const cv::Mat& mask)
{
    cv::Mat result = bgr.clone();
    if (cv::countNonZero(mask) == 0)
        return result;
    const int radius = std::clamp(std::min(bgr.cols, bgr.rows) / 300, 3, 8);
    // Only the marked area and a margin around it take part.
    const int margin = 4 * radius;
    const cv::Rect box = cv::boundingRect(mask);
    const cv::Rect area = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin)
                          & cv::Rect(0, 0, bgr.cols, bgr.rows);
    cv::Mat filled;
    cv::inpaint(bgr(area), mask(area), filled, radius, cv::INPAINT_TELEA);
    // Every unmarked pixel stays bit for bit.
    filled.copyTo(result(area), mask(area));
    return result;
}

} // namespace picturemill
