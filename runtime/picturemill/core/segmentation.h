// Full segmentation: splits a picture into regions of similar colour at a
// coarse and a fine level, so one object may come back more than once.
#pragma once

#include <opencv2/core.hpp>

#include <atomic>
#include <string>
#include <vector>

namespace picturemill {

struct Region
{
    std::vector<unsigned char> maskPng; // black-and-white PNG of the full picture size
    int area = 0;
    cv::Rect bbox;
    double stability = 0.0; // 0..1, compact regions score higher
};

// Regions ordered coarse level first, larger first within a level. Empty when cancelled.
std::vector<Region> segmentRegions(const cv::Mat& bgr, const std::atomic<bool>* cancel = nullptr);

// The regions document the program reads: {"output":{"regionInfo":[...]}} with
// each mask as Base64 of a black-and-white PNG.
std::string regionsJson(const std::vector<Region>& regions);

} // namespace picturemill
