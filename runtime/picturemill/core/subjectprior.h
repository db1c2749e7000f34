// Where the subject probably is, before any segmentation: how unlike the
// picture's borders each pixel looks.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// bgr: CV_8UC3. Returns CV_8U of bgr's size: 0 where a pixel looks like the
// backdrop seen along the borders, rising to 255 for colours no border has.
// A subject may touch one side of the frame (a person cut by the lower edge)
// without being taken for backdrop.
cv::Mat unlikeBorders(const cv::Mat& bgr);

} // namespace picturemill
