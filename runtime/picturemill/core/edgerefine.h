// Turns a coarse mask found at a working size into a full-size alpha whose
// edges follow the picture (a colour guided filter evaluated at the working size and
// applied to the full-size picture).
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// coarse: CV_8U 0/255 at the working size; smallGuide: the picture at that size;
// fullGuide: the full-size picture (both BGR). Returns CV_8U alpha of fullGuide's size.
cv::Mat refineEdges(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide);

} // namespace picturemill
