// Frontal faces, which tell where a person stands even when their clothes
// look like the backdrop.
#pragma once

#include <opencv2/core.hpp>

#include <vector>

namespace picturemill {

// Faces in bgr (CV_8UC3); none when the detector's data is missing.
std::vector<cv::Rect> findFaces(const cv::Mat& bgr);

} // namespace picturemill
