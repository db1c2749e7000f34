// Soft edges from colour: where subject and backdrop differ in colour, a pixel
// near the outline is a mix of the two, and its alpha is how far along from the
// nearby backdrop colour to the nearby subject colour it sits.
#pragma once

#include <opencv2/core.hpp>

namespace picturemill {

// coarse: CV_8U 0/255 at the working size; smallGuide: the picture at that
// size; fullGuide: the full-size picture (both BGR); alpha: CV_8U of
// fullGuide's size, changed only in a band around the outline and only as far
// as the colours there tell subject and backdrop apart.
void mixEdgesByColour(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide, cv::Mat& alpha);

} // namespace picturemill
