// Clean-up of coarse binary masks before they are refined.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// Drops specks, fills pin holes and keeps only parts that are a real share of
// the largest one. mask: CV_8U 0/255.
cv::Mat keepMainParts(const cv::Mat& mask, double minShareOfLargest = 0.05);

// Keeps the part that weighs most towards the middle of the picture and the
// parts that weigh at least share as much; stray parts near the edges go.
cv::Mat keepCentralParts(const cv::Mat& mask, double share = 0.3);

// Adds to kept the parts of found set apart from it by a small gap (a tail, a
// raised hand): close to it, not tiny, clear of the frame's edges and coloured
// like kept rather than like the rest of bgr. All masks CV_8U 0/255 of bgr's size.
cv::Mat addNearbyLookalikes(const cv::Mat& found, const cv::Mat& kept, const cv::Mat& bgr);

// Keeps only the parts of mask that touch seeds (both CV_8U 0/255).
cv::Mat keepPartsTouching(const cv::Mat& mask, const cv::Mat& seeds);

} // namespace picturemill
