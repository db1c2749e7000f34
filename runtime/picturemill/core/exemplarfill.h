// Exemplar fill: a hole wider than the texture's repeat is filled patch by
// patch with the best-matching patches of its own surroundings, starting where
// the known edge carries the strongest structure, so lines and courses run on
// into the hole instead of fading.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// image: 8-bit, 1 or 3 channels, small (a working-size crop); mask: CV_8U,
// non-zero where to fill. Pixels outside the mask are left as they are.
cv::Mat fillByExemplars(const cv::Mat& image, const cv::Mat& mask);

} // namespace picturemill
