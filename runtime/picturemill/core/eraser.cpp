#include "eraser.h"

#include "exemplarfill.h"
#include "patchvotefill.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/inpainting.hpp>

#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

namespace picturemill {

namespace {

// Frequency-selective reconstruction costs about the same for every marked
// pixel it fills, so a mark larger than this is filled on a smaller copy of
// its surroundings: a 12-megapixel photo's object-sized mark then takes about
// as long as one on a 512-pixel picture.
constexpr double kWorkHolePixels = 12000.0;
// Surroundings the fill draws from, in working pixels around the mark's box:
// a few of the reconstruction's 16-pixel blocks.
constexpr int kContextMargin = 48;
// The reconstruction carries the texture; a share of the diffusion fill damps
// detail it places out of step with the truth (a smooth sky stays smooth).
constexpr double kTextureShare = 0.7;
// A hole whose inscribed circle is at least this wide (working pixels) is
// wider than most textures' repeat: the reconstruction blurs there, so
// patches of the surroundings carry the texture into it.
constexpr double kWideHoleRadius = 16.0;
// Working hole size for the patch fills, which cost per patch step.
constexpr double kPatchHolePixels = 5000.0;
// A wide hole takes the smooth fill and two patch fills: patches bring back
// texture but can land off the truth, and averaging fills that err apart
// keeps the error down.
constexpr size_t kWideFills = 3;
// How strongly the trial-fitted shares are drawn towards even shares, as a
// share of the trials' own weight: a trial is a guess at the hole, not it.
constexpr double kEvenPull = 0.1;
// Working hole size of a trial: trials only set the shares, so a large mark's
// trials run on a smaller copy than the mark's own fill.
constexpr double kTrialHolePixels = 6000.0;
// Working hole size of the smooth fill in a wide hole.
constexpr double kWideSmoothHolePixels = 1500.0;

int diffusionRadius(const cv::Size& size)
{
    return std::clamp(std::min(size.width, size.height) / 300, 3, 8);
}

double workScale(int marked, double holePixels)
{
    return std::min(1.0, std::sqrt(holePixels / marked));
}

// The mark's box with context, inside the picture; margin in picture pixels.
cv::Rect contextArea(const cv::Rect& box, const cv::Size& picture, int margin)
{
    return cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin)
           & cv::Rect(cv::Point(), picture);
}

int pictureMargin(double scale)
{
    return int(std::ceil(kContextMargin / scale));
}

cv::Mat keepUnmarked(const cv::Mat& image, const cv::Rect& area, const cv::Mat& filled, const cv::Mat& mask)
{
    cv::Mat result = image.clone();
    filled.copyTo(result(area), mask(area));
    return result;
}

bool isWide(const cv::Mat& mask)
{
    cv::Mat distance;
    cv::distanceTransform(mask, distance, cv::DIST_L2, 3);
    double widest = 0;
    cv::minMaxLoc(distance, nullptr, &widest);
    return widest >= kWideHoleRadius;
}

// Working-size mask of a crop scaled by `scale`: a pixel touched by the mark
// at all counts as marked.
cv::Mat scaledMask(const cv::Mat& mask, const cv::Size& size)
{
    cv::Mat scaled;
    cv::resize(mask, scaled, size, 0, 0, cv::INTER_AREA);
    cv::threshold(scaled, scaled, 0, 255, cv::THRESH_BINARY);
    return scaled;
}

// The mark's surroundings at working size.
struct WorkCrop
{
    cv::Rect area; // in the picture
    cv::Mat crop, mask;
};

WorkCrop workCrop(const cv::Mat& image, const cv::Mat& mask, double scale)
{
    WorkCrop work;
    work.area = contextArea(cv::boundingRect(mask), mask.size(), pictureMargin(scale));
    if (scale >= 1.0) {
        work.crop = image(work.area);
        work.mask = mask(work.area);
        return work;
    }
    cv::resize(image(work.area), work.crop, cv::Size(), scale, scale, cv::INTER_AREA);
    work.mask = scaledMask(mask(work.area), work.crop.size());
    return work;
}

// Reconstruction damped by diffusion.
cv::Mat smoothFill(const cv::Mat& crop, const cv::Mat& mask)
{
    cv::Mat diffused;
    cv::inpaint(crop, mask, diffused, diffusionRadius(crop.size()), cv::INPAINT_TELEA);
    cv::Mat valid;
    cv::bitwise_not(mask, valid);
    cv::Mat reconstructed;
    cv::xphoto::inpaint(crop, valid, reconstructed, cv::xphoto::INPAINT_FSR_FAST);
    cv::Mat smooth;
    cv::addWeighted(reconstructed, kTextureShare, diffused, 1.0 - kTextureShare, 0.0, smooth);
    return smooth;
}

// In a wide hole the patch fills carry the detail and the smooth fill only
// the broad shading, so it is made on a smaller copy.
cv::Mat coarseSmoothFill(const cv::Mat& crop, const cv::Mat& mask)
{
    const double scale = workScale(cv::countNonZero(mask), kWideSmoothHolePixels);
    if (scale >= 1.0)
        return smoothFill(crop, mask);
    cv::Mat small, filled;
    cv::resize(crop, small, cv::Size(), scale, scale, cv::INTER_AREA);
    cv::resize(smoothFill(small, scaledMask(mask, small.size())), filled, crop.size(), 0, 0, cv::INTER_CUBIC);
    return filled;
}

// The fills a hole can take: the smooth one first; for a wide hole also the
// patch fill and the patch-vote fill that refines it coarse to fine.
std::vector<cv::Mat> fillsOf(const WorkCrop& work, bool wide)
{
    if (!wide)
        return {smoothFill(work.crop, work.mask)};
    const cv::Mat patches = fillByExemplars(work.crop, work.mask);
    return {coarseSmoothFill(work.crop, work.mask), patches, fillByPatchVotes(work.crop, work.mask, patches)};
}

// Shares of the fills after the first, which takes the rest.
using Shares = std::vector<double>;

Shares evenShares(size_t fills)
{
    return Shares(fills - 1, 1.0 / double(fills));
}

cv::Mat blend(const std::vector<cv::Mat>& fills, const Shares& shares)
{
    if (fills.size() == 1)
        return fills.front();
    cv::Mat first;
    fills.front().convertTo(first, CV_32F);
    cv::Mat sum = first.clone();
    for (size_t k = 1; k < fills.size(); ++k) {
        cv::Mat other;
        fills[k].convertTo(other, CV_32F);
        sum += shares[k - 1] * (other - first);
    }
    cv::Mat blended;
    sum.convertTo(blended, fills.front().type());
    return blended;
}

// The mask moved beside the mark on each side where the picture has room,
// onto known pixels whose surroundings (margin, picture pixels) do not reach
// the mark's box.
std::vector<cv::Mat> trialMasks(const cv::Mat& mask, int margin)
{
    const cv::Rect box = cv::boundingRect(mask);
    const cv::Point shifts[] = {{box.width + margin, 0}, {-box.width - margin, 0}, {0, box.height + margin},
                                {0, -box.height - margin}};
    const cv::Rect picture(0, 0, mask.cols, mask.rows);
    std::vector<cv::Mat> trials;
    for (const cv::Point& shift : shifts) {
        const cv::Rect moved = box + shift;
        if ((moved & picture) != moved)
            continue;
        cv::Mat trial = cv::Mat::zeros(mask.size(), CV_8U);
        mask(box).copyTo(trial(moved));
        trials.push_back(trial);
    }
    return trials;
}

// Normal equations of the least-squares shares on one trial hole:
// the shares w minimising |first + sum w_k (fill_k - first) - truth|.
struct Normal
{
    cv::Mat lhs, rhs; // CV_64F
};

Normal trialNormal(const cv::Mat& image, const cv::Mat& trial, double scale)
{
    const WorkCrop work = workCrop(image, trial, scale);
    const std::vector<cv::Mat> fills = fillsOf(work, true);
    const int n = int(fills.size()) - 1;
    cv::Mat first, truth;
    fills.front().convertTo(first, CV_32F);
    work.crop.convertTo(truth, CV_32F);
    const cv::Mat miss = truth - first;
    std::vector<cv::Mat> steps;
    for (int k = 1; k <= n; ++k) {
        cv::Mat other;
        fills[k].convertTo(other, CV_32F);
        steps.push_back(other - first);
    }
    const double pixels = cv::countNonZero(work.mask);
    auto dot = [&](const cv::Mat& a, const cv::Mat& b) {
        return cv::mean(a.mul(b), work.mask).dot(cv::Scalar::all(1.0)) * pixels;
    };
    Normal normal{cv::Mat::zeros(n, n, CV_64F), cv::Mat::zeros(n, 1, CV_64F)};
    for (int i = 0; i < n; ++i) {
        normal.rhs.at<double>(i) = dot(steps[i], miss);
        for (int j = 0; j < n; ++j)
            normal.lhs.at<double>(i, j) = dot(steps[i], steps[j]);
    }
    return normal;
}

// Shares from the trials' pooled normal equations, drawn towards even shares
// by kEvenPull, each within 0..1 and together at most 1.
Shares solveShares(cv::Mat lhs, cv::Mat rhs, const Shares& even)
{
    const int n = lhs.rows;
    const double pull = kEvenPull * cv::trace(lhs)[0] / n + 1e-6;
    for (int i = 0; i < n; ++i) {
        lhs.at<double>(i, i) += pull;
        rhs.at<double>(i) += pull * even[i];
    }
    cv::Mat solved;
    if (!cv::solve(lhs, rhs, solved, cv::DECOMP_CHOLESKY))
        return even;
    Shares shares(n);
    double total = 0;
    for (int i = 0; i < n; ++i)
        total += shares[i] = std::clamp(solved.at<double>(i), 0.0, 1.0);
    if (total > 1.0)
        for (double& share : shares)
            share /= total;
    return shares;
}

// How much of each fill a wide hole takes: the shares that would have come
// closest to the true pixels over trial holes of the same shape around the
// mark, each filled on its own known surroundings.
Shares trialShares(const cv::Mat& image, const cv::Mat& mask, double scale)
{
    const Shares even = evenShares(kWideFills);
    const double trialScale = std::min(scale, workScale(cv::countNonZero(mask), kTrialHolePixels));
    std::vector<std::future<Normal>> normals;
    for (const cv::Mat& trial : trialMasks(mask, pictureMargin(trialScale)))
        normals.push_back(std::async(std::launch::async,
                                     [&image, trial, trialScale] { return trialNormal(image, trial, trialScale); }));
    if (normals.empty())
        return even;
    const int n = int(kWideFills) - 1;
    cv::Mat lhs = cv::Mat::zeros(n, n, CV_64F), rhs = cv::Mat::zeros(n, 1, CV_64F);
    for (auto& normal : normals) {
        const Normal one = normal.get();
        lhs += one.lhs;
        rhs += one.rhs;
    }
    return solveShares(lhs, rhs, even);
}

} // namespace

cv::Mat eraseMarked(const cv::Mat& image, const cv::Mat& mask)
{
    const int marked = cv::countNonZero(mask);
    if (marked == 0)
        return image.clone();
    double scale = workScale(marked, kWorkHolePixels);
    WorkCrop work = workCrop(image, mask, scale);
    const bool wide = isWide(work.mask);
    if (wide && scale > workScale(marked, kPatchHolePixels)) {
        // The patch fills cost per patch step: a wide mark works smaller.
        scale = workScale(marked, kPatchHolePixels);
        work = workCrop(image, mask, scale);
    }
    // The trials run beside the fill itself: a wide hole costs little more time.
    std::future<Shares> shares = std::async(std::launch::async, [&image, &mask, wide, scale] {
        return wide ? trialShares(image, mask, scale) : Shares();
    });
    const std::vector<cv::Mat> fills = fillsOf(work, wide);
    const cv::Mat filled = blend(fills, shares.get());
    if (scale >= 1.0)
        return keepUnmarked(image, work.area, filled, mask);
    // Large mark: the fill was made on a smaller copy; bring it to full size.
    cv::Mat full;
    cv::resize(filled, full, work.area.size(), 0, 0, cv::INTER_CUBIC);
    return keepUnmarked(image, work.area, full, mask);
}

cv::Mat eraseMarkedByDiffusion(const cv::Mat& image, const cv::Mat& mask)
{
    if (cv::countNonZero(mask) == 0)
        return image.clone();
    const int radius = diffusionRadius(image.size());
    const cv::Rect area = contextArea(cv::boundingRect(mask), mask.size(), 4 * radius);
    cv::Mat filled;
    cv::inpaint(image(area), mask(area), filled, radius, cv::INPAINT_TELEA);
    return keepUnmarked(image, area, filled, mask);
}

} // namespace picturemill
