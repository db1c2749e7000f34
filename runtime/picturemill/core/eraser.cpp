#include "eraser.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>
#include <opencv2/xphoto/inpainting.hpp>

#include <algorithm>
#include <cmath>

namespace picturemill {

namespace {

// Frequency-selective reconstruction costs about the same for every marked
// pixel it fills, so a mark larger than this is filled on a smaller copy of
// its surroundings: a 12-megapixel photo's object-sized mark then takes about
// as long as one on a 512-pixel picture.
constexpr double kWorkHolePixels = 12000.0;
// Surroundings the fill draws from, in working pixels around the mark's box:
// a few of the reconstruction's 16-pixel blocks.
constexpr int kContextMargin = 32;
// The reconstruction carries the texture; a share of the diffusion fill damps
// detail it places out of step with the truth (a smooth sky stays smooth).
constexpr double kTextureShare = 0.7;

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

// Texture-continuing fill of one working-size crop (mask non-zero = marked).
cv::Mat fillCrop(const cv::Mat& crop, const cv::Mat& mask)
{
    cv::Mat diffused;
    cv::inpaint(crop, mask, diffused, diffusionRadius(crop.size()), cv::INPAINT_TELEA);
    cv::Mat valid;
    cv::bitwise_not(mask, valid);
    cv::Mat reconstructed;
    cv::xphoto::inpaint(crop, valid, reconstructed, cv::xphoto::INPAINT_FSR_FAST);
    cv::Mat blended;
    cv::addWeighted(reconstructed, kTextureShare, diffused, 1.0 - kTextureShare, 0.0, blended);
    return blended;
}

} // namespace

cv::Mat eraseMarked(const cv::Mat& image, const cv::Mat& mask)
{
    const int marked = cv::countNonZero(mask);
    if (marked == 0)
        return image.clone();
    const double scale = std::min(1.0, std::sqrt(kWorkHolePixels / marked));
    const cv::Rect area = contextArea(mask, int(std::ceil(kContextMargin / scale)));
    if (scale >= 1.0)
        return keepUnmarked(image, area, fillCrop(image(area), mask(area)), mask);

    // Large mark: fill a smaller copy, bring the fill back to full size.
    cv::Mat crop, cropMask;
    cv::resize(image(area), crop, cv::Size(), scale, scale, cv::INTER_AREA);
    // A working pixel touched by the mark at all counts as marked.
    cv::resize(mask(area), cropMask, crop.size(), 0, 0, cv::INTER_AREA);
    cv::threshold(cropMask, cropMask, 0, 255, cv::THRESH_BINARY);
    cv::Mat filled;
    cv::resize(fillCrop(crop, cropMask), filled, area.size(), 0, 0, cv::INTER_CUBIC);
    return keepUnmarked(image, area, filled, mask);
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
