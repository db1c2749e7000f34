#include "eraser.h"

#include "exemplarfill.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/inpainting.hpp>

#include <algorithm>
#include <cmath>
#include <future>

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
// Working hole size for the patch fill, which costs per patch step.
constexpr double kExemplarHolePixels = 5000.0;
// Share of the patch fill in a wide hole: patches bring back texture but can
// land off the truth, averaging with the smooth fills keeps the error down.
constexpr double kExemplarShare = 0.5;

int diffusionRadius(const cv::Size& size)
{
    return std::clamp(std::min(size.width, size.height) / 300, 3, 8);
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

cv::Mat exemplarFill(const cv::Mat& crop, const cv::Mat& mask)
{
    const double scale = std::min(1.0, std::sqrt(kExemplarHolePixels / cv::countNonZero(mask)));
    if (scale >= 1.0)
        return fillByExemplars(crop, mask);
    cv::Mat small, filled;
    cv::resize(crop, small, cv::Size(), scale, scale, cv::INTER_AREA);
    cv::resize(fillByExemplars(small, scaledMask(mask, small.size())), filled, crop.size(), 0, 0, cv::INTER_CUBIC);
    return filled;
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

// The two fills a hole can take: the smooth one (reconstruction damped by
// diffusion) and, for a wide hole only, the patch fill.
struct Fills
{
    cv::Mat smooth, patches;
};

Fills fillsOf(const WorkCrop& work)
{
    cv::Mat diffused;
    cv::inpaint(work.crop, work.mask, diffused, diffusionRadius(work.crop.size()), cv::INPAINT_TELEA);
    cv::Mat valid;
    cv::bitwise_not(work.mask, valid);
    cv::Mat reconstructed;
    cv::xphoto::inpaint(work.crop, valid, reconstructed, cv::xphoto::INPAINT_FSR_FAST);
    Fills fills;
    cv::addWeighted(reconstructed, kTextureShare, diffused, 1.0 - kTextureShare, 0.0, fills.smooth);
    if (isWide(work.mask))
        fills.patches = exemplarFill(work.crop, work.mask);
    return fills;
}

cv::Mat blend(const Fills& fills, double patchShare)
{
    if (fills.patches.empty())
        return fills.smooth;
    cv::Mat blended;
    cv::addWeighted(fills.patches, patchShare, fills.smooth, 1.0 - patchShare, 0.0, blended);
    return blended;
}

// The mask moved beside the mark, onto known pixels whose surroundings do
// not reach the mark; empty when the picture has no room for it.
cv::Mat trialMask(const cv::Mat& mask, double scale)
{
    const cv::Rect box = cv::boundingRect(mask);
    const int margin = int(std::ceil(kContextMargin / scale));
    const cv::Point shifts[] = {{box.width + margin, 0}, {-box.width - margin, 0}, {0, box.height + margin},
                                {0, -box.height - margin}};
    const cv::Rect picture(0, 0, mask.cols, mask.rows);
    for (const cv::Point& shift : shifts) {
        const cv::Rect moved = box + shift;
        if ((moved & picture) != moved)
            continue;
        cv::Mat trial = cv::Mat::zeros(mask.size(), CV_8U);
        mask(box).copyTo(trial(moved));
        return trial;
    }
    return {};
}

// How much of the patch fill to take: the share that would have come closest
// to the true pixels on a trial hole of the same shape beside the mark.
double trialPatchShare(const cv::Mat& image, const cv::Mat& mask, double scale)
{
    const cv::Mat trial = trialMask(mask, scale);
    if (trial.empty())
        return kExemplarShare;
    const WorkCrop work = workCrop(image, trial, scale);
    const Fills fills = fillsOf(work);
    if (fills.patches.empty())
        return kExemplarShare;
    cv::Mat truth, smooth, patches;
    work.crop.convertTo(truth, CV_32F);
    fills.smooth.convertTo(smooth, CV_32F);
    fills.patches.convertTo(patches, CV_32F);
    // Least squares over the hole: the share w minimising |smooth + w (patches - smooth) - truth|.
    const cv::Mat step = patches - smooth, miss = truth - smooth;
    const double along = cv::mean(step.mul(miss), work.mask).dot(cv::Scalar::all(1.0));
    const double power = cv::mean(step.mul(step), work.mask).dot(cv::Scalar::all(1.0));
    if (power < 1e-6)
        return kExemplarShare;
    return std::clamp(along / power, 0.0, 1.0);
}

} // namespace

cv::Mat eraseMarked(const cv::Mat& image, const cv::Mat& mask)
{
    const int marked = cv::countNonZero(mask);
    if (marked == 0)
        return image.clone();
    const double scale = std::min(1.0, std::sqrt(kWorkHolePixels / marked));
    const WorkCrop work = workCrop(image, mask, scale);
    // The trial runs beside the fill itself: a wide hole costs no more time.
    std::future<double> share = std::async(std::launch::async, [&] {
        return isWide(work.mask) ? trialPatchShare(image, mask, scale) : 0.0;
    });
    const Fills fills = fillsOf(work);
    const cv::Mat filled = blend(fills, share.get());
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
