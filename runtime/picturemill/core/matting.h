// Local cut-out: separates the subject from the background.
#pragma once

#include <opencv2/core.hpp>

#include <atomic>

namespace picturemill {

// How a model id works: the size the segmentation runs at.
struct MattingModel
{
    int workingSide = 512;
    int iterations = 4;
};

MattingModel mattingModel(int modelId);

// Returns CV_8U alpha of bgr's size; an all-zero alpha when no subject was found.
// Returns an empty Mat when cancel became true.
cv::Mat cutOut(const cv::Mat& bgr, const MattingModel& model, const std::atomic<bool>* cancel = nullptr);

} // namespace picturemill
