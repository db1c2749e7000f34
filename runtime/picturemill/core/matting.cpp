#include "matting.h"

#include "colourmix.h"
#include "edgerefine.h"
#include "faces.h"
#include "maskcleanup.h"
#include "picture.h"
#include "subjectprior.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <vector>

namespace picturemill {

namespace {

// How unlike the borders the backdrop itself still looks: a high share of
// the border pixels' own values, leaving out the side the subject may cross.
double backdropLevel(const cv::Mat& prior)
{
    const int strip = std::max(2, std::min(prior.cols, prior.rows) / 30);
    const std::array<cv::Rect, 4> sides{cv::Rect(0, 0, prior.cols, strip), cv::Rect(0, prior.rows - strip, prior.cols, strip),
                                        cv::Rect(0, 0, strip, prior.rows), cv::Rect(prior.cols - strip, 0, strip, prior.rows)};
    std::array<double, 4> means{};
    for (size_t s = 0; s < sides.size(); ++s)
        means[s] = cv::mean(prior(sides[s]))[0];
    const size_t crossed = size_t(std::max_element(means.begin(), means.end()) - means.begin());
    std::vector<uchar> values;
    for (size_t s = 0; s < sides.size(); ++s)
        if (s != crossed) {
            const cv::Mat side = prior(sides[s]).clone();
            values.insert(values.end(), side.begin<uchar>(), side.end<uchar>());
        }
    const auto at = values.begin() + std::ptrdiff_t(values.size() * 9 / 10);
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Subjects sit towards the middle: the prior fades towards the corners.
void weighTowardsCentre(cv::Mat& prior)
{
    cv::Mat weight(prior.size(), CV_32F);
    for (int y = 0; y < prior.rows; ++y)
        for (int x = 0; x < prior.cols; ++x) {
            const float dx = (x + 0.5f) / prior.cols - 0.5f;
            const float dy = (y + 0.5f) / prior.rows - 0.5f;
            weight.at<float>(y, x) = 1.0f - 0.35f * std::min(1.0f, 2.0f * (dx * dx + dy * dy));
        }
    cv::Mat f;
    prior.convertTo(f, CV_32F);
    f = f.mul(weight);
    f.convertTo(prior, CV_8U);
}

// A face stands for a person: the face itself is subject, the head around it
// and the body below it probably are, whatever colour the clothes are.
void seedPeople(const cv::Mat& img, cv::Mat& labels)
{
    const cv::Rect all(cv::Point(), img.size());
    for (const cv::Rect& face : findFaces(img)) {
        const cv::Rect head(face.x - face.width / 4, face.y - face.height / 3, face.width * 3 / 2, face.height * 3 / 2);
        const cv::Rect body(face.x - face.width, face.y + face.height, face.width * 3, img.rows);
        cv::Mat region = labels(head & all);
        region.setTo(cv::GC_PR_FGD, region != cv::GC_FGD);
        region = labels(body & all);
        region.setTo(cv::GC_PR_FGD, region != cv::GC_FGD);
        cv::ellipse(labels, (face.tl() + face.br()) / 2, cv::Size(face.width / 3, face.height / 3), 0, 0, 360,
                    cv::Scalar(cv::GC_FGD), -1);
        // Down to the shoulders: a dark collar or scarf must not cut the head off.
        const cv::Rect neck(face.x + face.width / 3, face.y + face.height * 2 / 3, face.width / 3, face.height * 3 / 2);
        labels(neck & all).setTo(cv::GC_FGD);
    }
}

// First labels for GrabCut from how unlike the borders each pixel looks:
// clear backdrop and clear subject are settled, the rest is left to GrabCut.
cv::Mat labelsFromPrior(const cv::Mat& img)
{
    cv::Mat prior = unlikeBorders(img);
    const double level = backdropLevel(prior);
    weighTowardsCentre(prior);
    cv::Mat ignored;
    const double otsu = cv::threshold(prior, ignored, 0, 255, cv::THRESH_BINARY | cv::THRESH_OTSU);
    const double split = std::clamp(std::min(otsu, level * 1.25 + 12), 24.0, 160.0);
    cv::Mat labels(img.size(), CV_8U, cv::Scalar(cv::GC_PR_BGD));
    const cv::Mat candidate = prior > split;
    labels.setTo(cv::GC_PR_FGD, candidate);
    cv::Mat core;
    const int r = std::max(1, std::min(img.cols, img.rows) / 80);
    cv::erode(candidate, core, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * r + 1, 2 * r + 1)));
    labels.setTo(cv::GC_FGD, core & (prior > std::max(split * 2.0, otsu)));
    labels.setTo(cv::GC_BGD, prior < split * 0.4);
    seedPeople(img, labels);
    return labels;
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
    if (std::max(small.cols, small.rows) <= coarseSide) {
        labels = labelsFromPrior(small);
        return !hasBothSides(labels) || grabCutLabels(small, labels, model.iterations, cancelled);
    }

    cv::Mat coarse;
    shrinkTo(small, coarse, coarseSide);
    cv::Mat coarseLabels = labelsFromPrior(coarse);
    if (!hasBothSides(coarseLabels)) {
        cv::resize(coarseLabels, labels, small.size(), 0, 0, cv::INTER_NEAREST);
        return true;
    }
    if (!grabCutLabels(coarse, coarseLabels, model.iterations, cancelled) || cancelled())
        return false;

    const cv::Mat found = (coarseLabels == cv::GC_FGD) | (coarseLabels == cv::GC_PR_FGD);
    cv::Mat subject;
    cv::resize(addNearbyLookalikes(found, keepCentralParts(found), coarse), subject, small.size(), 0, 0, cv::INTER_LINEAR);
    subject = subject >= 128;
    const int band = std::max(2, model.workingSide / 53);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * band + 1, 2 * band + 1));
    cv::Mat grown, shrunk;
    cv::dilate(subject, grown, kernel);
    cv::erode(subject, shrunk, kernel);
    const cv::Mat sureBackground = grown == 0;
    labels.create(small.size(), CV_8U);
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
    case 11: // any subject, large picture
        model.workingSide = 640;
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

    if (cancelled())
        return cv::Mat();
    cv::Mat small;
    shrinkTo(bgr, small, model.workingSide);
    if (small.cols < 8 || small.rows < 8)
        throw RequestError{UnreadableImage, "The image is too small to cut out."};

    cv::Mat labels;
    cv::theRNG().state = 0x5eed; // the same picture always gives the same result
    if (!segment(small, labels, model, cancelled))
        return cv::Mat();

    cv::Mat coarse = (labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD);
    coarse = keepMainParts(coarse);
    if (cv::countNonZero(coarse) == 0)
        return cv::Mat::zeros(bgr.size(), CV_8U);
    if (cancelled())
        return cv::Mat();
    // Both work at full size: on a large photo each takes its time.
    cv::Mat alpha = refineEdges(coarse, small, bgr);
    if (cancelled())
        return cv::Mat();
    mixEdgesByColour(coarse, small, bgr, alpha);
    return alpha;
}

} // namespace picturemill
