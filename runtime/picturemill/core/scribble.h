// Selection from the user's strokes: grows the marked area to the edges of
// the object under it.
#pragma once

#include <opencv2/core.hpp>

#include <atomic>

namespace picturemill {

// strokes: CV_8U 0/255 of bgr's size. Returns CV_8U alpha of bgr's size
// (all zero for an empty stroke mask), or an empty Mat when cancelled.
cv::Mat selectFromStrokes(const cv::Mat& bgr, const cv::Mat& strokes, const std::atomic<bool>* cancel = nullptr);

} // namespace picturemill
