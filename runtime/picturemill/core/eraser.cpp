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
// Patch sides of the patch-vote fills: larger patches keep structures whole,
// smaller ones follow the hole's edge more closely; each errs its own way.
constexpr int kVotePatchSides[] = {15, 13, 11, 9, 7};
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
cv::Rect contextArea(const cv::Mat& mask, int margin)
{
    const cv::Rect box = cv::boundingRect(mask);
    return cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin)
           & cv::Rect(0, 0, mask.cols, mask.rows);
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
    work.area = contextArea(mask, int(std::ceil(kContextMargin / scale)));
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

// The fills a hole takes: the smooth one; a wide hole also the patch fill
// and patch-vote fills started from it, with several patch sizes. They err apart
// where the surroundings cannot tell what the hole held, so their average
// lands closer to the truth than any one of them; where the surroundings do
// tell, they agree.
std::vector<cv::Mat> fillsOf(const WorkCrop& work, bool wide)
{
    if (!wide)
        return {smoothFill(work.crop, work.mask)};
    // The smooth fill runs beside the patch fill; the patch-vote fills,
    // started from the patch fill, beside one another.
    std::future<cv::Mat> smooth = std::async(std::launch::async, [&work] { return coarseSmoothFill(work.crop, work.mask); });
    const cv::Mat patches = fillByExemplars(work.crop, work.mask);
    std::vector<std::future<cv::Mat>> votes;
    for (int side : kVotePatchSides)
        votes.push_back(std::async(std::launch::async, [&work, &patches, side] {
            return fillByPatchVotes(work.crop, work.mask, patches, side);
        }));
    std::vector<cv::Mat> fills = {patches, smooth.get()};
    for (std::future<cv::Mat>& vote : votes)
        fills.push_back(vote.get());
    return fills;
}

cv::Mat average(const std::vector<cv::Mat>& fills)
{
    if (fills.size() == 1)
        return fills.front();
    cv::Mat sum = cv::Mat::zeros(fills.front().size(), CV_32FC(fills.front().channels()));
    for (const cv::Mat& fill : fills)
        cv::accumulate(fill, sum);
    cv::Mat averaged;
    sum.convertTo(averaged, fills.front().type(), 1.0 / double(fills.size()));
    return averaged;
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
    const cv::Mat filled = average(fillsOf(work, wide));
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
    const cv::Rect area = contextArea(mask, 4 * radius);
    cv::Mat filled;
    cv::inpaint(image(area), mask(area), filled, radius, cv::INPAINT_TELEA);
    return keepUnmarked(image, area, filled, mask);
}

} // namespace picturemill
