// Erase by mask: fills the marked area from its surroundings.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// mask: CV_8U 0/255 of bgr's size. Pixels outside the mask are left as they are.
cv::Mat eraseMarked(const cv::Mat& bgr, const cv::Mat& mask);

} // namespace picturemill
