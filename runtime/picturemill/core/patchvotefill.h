// Patch-vote fill: a hole is filled coarse to fine. At each scale every patch
// that touches the hole takes its nearest patch among the known surroundings
// (found by propagation and random search), and each hole pixel becomes the
// weighted average of what the overlapping patches put there. Whole
// structures come across from farther away at the coarse scales; the
// averaging keeps the seams away and the error low where the truth cannot be
// told from the surroundings.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// image: 8-bit, 1 or 3 channels, small (a working-size crop); mask: CV_8U,
// non-zero where to fill; first: a first fill of the hole (any method) that the
// coarsest scale starts from; patchSide: odd, the patches' side in pixels.
// Pixels outside the mask are left as they are.
cv::Mat fillByPatchVotes(const cv::Mat& image, const cv::Mat& mask, const cv::Mat& first, int patchSide);

} // namespace picturemill
