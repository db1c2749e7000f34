#include "matting.h"

#include "edgerefine.h"
#include "maskcleanup.h"
#include "picture.h"

#include <opencv2/imgproc.hpp>

namespace picturemill {

MattingModel mattingModel(int modelId)
{
    MattingModel model;
    switch (modelId) {
    case 10: // person, large picture
        model.workingSide = 960;
        model.subjectTouchesBottom = true;
        break;
    case 11: // any subject, large picture
        model.workingSide = 960;
        break;
    case 2: // person
        model.subjectTouchesBottom = true;
        break;
    case 13: // text and logos: thin strokes need more pixels
        model.workingSide = 800;
        break;
    default:
        break;
    }
    return model;
}

cv::Mat cutOut(const cv::Mat& bgr, const MattingModel& model, const std::atomic<bool>* cancel)
{
    auto cancelled = [cancel] { return cancel && cancel->load(); };

    cv::Mat small;
    shrinkTo(bgr, small, model.workingSide);
    if (small.cols < 8 || small.rows < 8)
        throw RequestError{UnreadableImage, "The image is too small to cut out."};

    // The subject is expected inside a centred frame; everything outside is background.
    const int mx = std::max(1, small.cols / 20);
    const int my = std::max(1, small.rows / 20);
    const int bottom = model.subjectTouchesBottom ? 0 : my;
    const cv::Rect frame(mx, my, small.cols - 2 * mx, small.rows - my - bottom);

    cv::Mat labels(small.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    cv::theRNG().state = 0x5eed; // the same picture always gives the same result
    cv::Mat bgModel, fgModel;
    cv::grabCut(small, labels, frame, bgModel, fgModel, 1, cv::GC_INIT_WITH_RECT);
    for (int i = 1; i < model.iterations; ++i) {
        if (cancelled())
            return cv::Mat();
        cv::grabCut(small, labels, frame, bgModel, fgModel, 1, cv::GC_EVAL);
    }

    cv::Mat coarse = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    coarse = keepMainParts(coarse);
    if (cv::countNonZero(coarse) == 0)
        return cv::Mat::zeros(bgr.size(), CV_8U);
    if (cancelled())
        return cv::Mat();
    return refineEdges(coarse, small, bgr);
}

} // namespace picturemill
