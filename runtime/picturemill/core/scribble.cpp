#include "scribble.h"

#include "edgerefine.h"
#include "maskcleanup.h"
#include "picture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picturemill {

namespace {
const int kWorkingSide = 640;
// GrabCut's cost grows faster than the pixel count: it runs on a half-size
// copy and the guided filter brings the outline back to the picture's edges.
const int kGrabCutSide = kWorkingSide / 2;
const int kIterations = 4;
}

cv::Mat selectFromStrokes(const cv::Mat& bgr, const cv::Mat& strokes, const std::atomic<bool>* cancel)
{
    if (cv::countNonZero(strokes) == 0)
        return cv::Mat::zeros(bgr.size(), CV_8U);

    cv::Mat guide, small, smallStrokes;
    shrinkTo(bgr, guide, kWorkingSide);
    shrinkTo(guide, small, kGrabCutSide);
    if (small.size() != strokes.size()) {
        cv::resize(strokes, smallStrokes, small.size(), 0, 0, cv::INTER_AREA);
        smallStrokes = smallStrokes > 0;
    } else {
        smallStrokes = strokes;
    }

    // Seeds: the strokes are the object; a band around them may belong to it;
    // what lies further away is background.
    const cv::Rect box = cv::boundingRect(smallStrokes);
    const double reach = std::max({12.0, 0.25 * std::max(small.cols, small.rows), 2.5 * std::max(box.width, box.height)});
    cv::Mat distance;
    cv::distanceTransform(~smallStrokes, distance, cv::DIST_L2, 3);

    cv::Mat labels(small.size(), CV_8U, cv::Scalar(cv::GC_BGD));
    labels.setTo(cv::GC_PR_BGD, distance <= reach);
    labels.setTo(cv::GC_PR_FGD, distance <= 2.0);
    labels.setTo(cv::GC_FGD, smallStrokes);

    cv::Mat coarse;
    const int backgroundSeeds = cv::countNonZero((labels == cv::GC_BGD) | (labels == cv::GC_PR_BGD));
    if (backgroundSeeds < 16) {
        coarse = cv::Mat(small.size(), CV_8U, cv::Scalar(255));
    } else {
        cv::Mat bgModel, fgModel;
        cv::theRNG().state = 0x5eed; // the same picture always gives the same result
        cv::grabCut(small, labels, cv::Rect(), bgModel, fgModel, 1, cv::GC_INIT_WITH_MASK);
        for (int i = 1; i < kIterations; ++i) {
            if (cancel && cancel->load())
                return cv::Mat();
            cv::grabCut(small, labels, cv::Rect(), bgModel, fgModel, 1, cv::GC_EVAL);
        }
        coarse = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
        // Only what is connected to the strokes is the object the user meant.
        coarse = keepPartsTouching(coarse | smallStrokes, smallStrokes);
    }
    if (cancel && cancel->load())
        return cv::Mat();

    if (coarse.size() != guide.size()) {
        cv::resize(coarse, coarse, guide.size(), 0, 0, cv::INTER_LINEAR);
        coarse = coarse >= 128;
    }
    cv::Mat alpha = refineEdges(coarse, guide, bgr);
    // The user's own marks always stay selected.
    alpha.setTo(255, strokes);
    return alpha;
}

} // namespace picturemill
