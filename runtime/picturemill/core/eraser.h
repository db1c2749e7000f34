// Erase by mask: fills the marked area so that the texture around it runs on
// through it (a brick wall keeps its courses, foliage its grain). The one fill
// behind every local erase: the picture library's step and the local erase
// services alike.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// image: 8-bit, 1 or 3 channels; mask: CV_8U of the same size, non-zero where
// to erase. Pixels outside the mask are left bit for bit.
cv::Mat eraseMarked(const cv::Mat& image, const cv::Mat& mask);

// Today's diffusion fill (Telea) on the same terms, kept as the yardstick the
// quality bench and tests measure the fill above against.
cv::Mat eraseMarkedByDiffusion(const cv::Mat& image, const cv::Mat& mask);

} // namespace picturemill
