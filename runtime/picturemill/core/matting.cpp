#include "matting.h"

#include "edgerefine.h"
#include "maskcleanup.h"
#include "picture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picturemill {

namespace {

// Pixels reached from the picture's edges through smooth colour changes only.
cv::Mat backdropFromEdges(const cv::Mat& small, bool fromBottom)
{
    const int tolerance = 3;
    cv::Mat smooth;
    cv::GaussianBlur(small, smooth, cv::Size(5, 5), 0);
    cv::Mat reached = cv::Mat::zeros(small.rows + 2, small.cols + 2, CV_8U);
    const int flags = 8 | cv::FLOODFILL_MASK_ONLY | (255 << 8);
    const cv::Scalar diff = cv::Scalar::all(tolerance);
    auto seed = [&](int x, int y) {
        if (!reached.at<uchar>(y + 1, x + 1))
            cv::floodFill(smooth, reached, cv::Point(x, y), cv::Scalar(), nullptr, diff, diff, flags);
    };
    const int step = 4;
    for (int x = 0; x < small.cols; x += step) {
        seed(x, 0);
        if (fromBottom)
            seed(x, small.rows - 1);
    }
    for (int y = 0; y < small.rows; y += step) {
        seed(0, y);
        seed(small.cols - 1, y);
    }
    return reached(cv::Rect(1, 1, small.cols, small.rows)).clone();
}

// GrabCut on labels, iterations times; false when cancelled.
template <typename Cancelled>
bool grabCutLabels(const cv::Mat& img, cv::Mat& labels, int iterations, const Cancelled& cancelled)
{
    cv::Mat bgModel, fgModel;
    cv::grabCut(img, labels, cv::Rect(), bgModel, fgModel, 1, cv::GC_INIT_WITH_MASK);
    for (int i = 1; i < iterations; ++i) {
        if (cancelled())
            return false;
        cv::grabCut(img, labels, cv::Rect(), bgModel, fgModel, 1, cv::GC_EVAL);
    }
    return true;
}

bool hasBothSides(const cv::Mat& labels)
{
    const cv::Mat fg = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    return cv::countNonZero(fg) > 0 && cv::countNonZero(fg) < int(labels.total());
}

// GrabCut's cost grows faster than the pixel count: the subject is found on a
// half-size copy, then only a band around its outline is settled again at the
// working size, which also sharpens that outline.
template <typename Cancelled>
bool segment(const cv::Mat& small, cv::Mat& labels, const MattingModel& model, const Cancelled& cancelled)
{
    const int coarseSide = model.workingSide / 2;
    if (std::max(small.cols, small.rows) <= coarseSide)
        return grabCutLabels(small, labels, model.iterations, cancelled);

    cv::Mat coarse, coarseLabels;
    shrinkTo(small, coarse, coarseSide);
    cv::resize(labels, coarseLabels, coarse.size(), 0, 0, cv::INTER_NEAREST);
    if (!grabCutLabels(coarse, coarseLabels, model.iterations, cancelled) || cancelled())
        return false;

    cv::Mat subject;
    cv::resize((coarseLabels == cv::GC_FGD) | (coarseLabels == cv::GC_PR_FGD), subject, small.size(), 0, 0,
               cv::INTER_LINEAR);
    subject = subject >= 128;
    const int band = std::max(2, model.workingSide / 53);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * band + 1, 2 * band + 1));
    cv::Mat grown, shrunk;
    cv::dilate(subject, grown, kernel);
    cv::erode(subject, shrunk, kernel);
    const cv::Mat sureBackground = (grown == 0) | (labels == cv::GC_BGD);
    labels.setTo(cv::GC_PR_BGD);
    labels.setTo(cv::GC_PR_FGD, subject);
    labels.setTo(cv::GC_FGD, shrunk);
    labels.setTo(cv::GC_BGD, sureBackground);

    // Only the band's box takes part; everything outside it is settled.
    const cv::Mat unsure = (labels == cv::GC_PR_BGD) | (labels == cv::GC_PR_FGD);
    const cv::Rect box = (cv::boundingRect(unsure) + cv::Size(4, 4) - cv::Point(2, 2)) & cv::Rect(cv::Point(), small.size());
    if (box.empty())
        return true;
    cv::Mat boxLabels = labels(box).clone();
    if (!hasBothSides(boxLabels))
        return true;
    if (!grabCutLabels(small(box), boxLabels, 1, cancelled))
        return false;
    boxLabels.copyTo(labels(box));
    return true;
}

} // namespace

MattingModel mattingModel(int modelId)
{
    MattingModel model;
    switch (modelId) {
    case 10: // person, large picture
        model.workingSide = 640;
        model.subjectTouchesBottom = true;
        break;
    case 11: // any subject, large picture
        model.workingSide = 640;
        break;
    case 2: // person
        model.subjectTouchesBottom = true;
        break;
    case 13: // text and logos: thin strokes need more pixels
        model.workingSide = 640;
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

    // The subject is expected inside a centred frame; everything outside is
    // background, and so probably is whatever runs smoothly in from the edges
    // (a shaded backdrop), which gives the background model its inner colours.
    const int mx = std::max(1, small.cols / 20);
    const int my = std::max(1, small.rows / 20);
    const int bottom = model.subjectTouchesBottom ? 0 : my;
    const cv::Rect frame(mx, my, small.cols - 2 * mx, small.rows - my - bottom);

    cv::Mat labels(small.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    labels(frame).setTo(cv::GC_PR_FGD);
    labels.setTo(cv::GC_PR_BGD, backdropFromEdges(small, !model.subjectTouchesBottom) & (labels == cv::GC_PR_FGD));
    if (cv::countNonZero(labels == cv::GC_PR_FGD) < 64) // nothing stands out from the backdrop
        return cv::Mat::zeros(bgr.size(), CV_8U);

    cv::theRNG().state = 0x5eed; // the same picture always gives the same result
    if (!segment(small, labels, model, cancelled))
        return cv::Mat();

    cv::Mat coarse = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    coarse = keepMainParts(coarse);
    if (cv::countNonZero(coarse) == 0)
        return cv::Mat::zeros(bgr.size(), CV_8U);
    if (cancelled())
        return cv::Mat();
    return refineEdges(coarse, small, bgr);
}

} // namespace picturemill
