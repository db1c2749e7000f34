// bench_erase_quality [--rounds N]: cuts the holes users erase (a text line,
// a logo disc, an object-sized square, a thin long stroke) into real photos
// at known places, fills each with the erase fill and with the diffusion
// (Telea) fill it replaced, and prints PSNR and SSIM inside the hole against
// the true pixels, per photo and on average, side by side; then the time per
// erase at 512 pixels and at 12 megapixels in rotated rounds. The photos come
// from Debian's python3-skimage package, fetched into the build folder;
// without them the bench skips. BENCH_KEEP_DIR=dir writes the fills there.
#include "common/rounds.h"
#include "common/samplephotos.h"
#include "core/eraser.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Fill = std::function<cv::Mat(const cv::Mat&, const cv::Mat&)>;

const char* const kPhotos[] = {"astronaut.png", "brick.png", "chelsea.png", "coffee.png", "grass.png", "rocket.jpg"};
const char* const kHoleNames[] = {"text line", "logo disc", "object square", "thin stroke"};
constexpr int kHoleKinds = 4;

// The hole of one kind, placed and sized in proportion to the picture.
cv::Mat hole(const cv::Size& size, int kind)
{
    cv::Mat mask = cv::Mat::zeros(size, CV_8U);
    const int w = size.width, h = size.height, side = std::min(w, h);
    switch (kind) {
    case 0: // a caption line across the lower part
        cv::rectangle(mask, cv::Rect(w / 5, h * 3 / 4, w * 3 / 5, std::max(6, side / 28)), 255, cv::FILLED);
        break;
    case 1: // a round logo in a corner
        cv::circle(mask, cv::Point(w * 3 / 4, h / 4), side / 12, 255, cv::FILLED);
        break;
    case 2: // something the size of a passer-by in the middle
        cv::rectangle(mask, cv::Rect(w * 2 / 5, h * 2 / 5, w / 8, h / 8), 255, cv::FILLED);
        break;
    default: // a wire or scratch across the picture
        cv::line(mask, cv::Point(w / 10, h / 8), cv::Point(w * 9 / 10, h * 7 / 10), 255, std::max(3, side / 100));
        break;
    }
    return mask;
}

double squaredErrorIn(const cv::Mat& a, const cv::Mat& b, const cv::Mat& mask)
{
    cv::Mat diff;
    cv::absdiff(a, b, diff);
    diff.convertTo(diff, CV_64F);
    return cv::mean(diff.mul(diff), mask).dot(cv::Scalar::all(1.0)) * cv::countNonZero(mask);
}

double psnr(double squaredError, double samples)
{
    return squaredError <= 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 * samples / squaredError);
}

// Mean SSIM (11 x 11 Gaussian window, per channel) over the hole's pixels.
double ssimIn(const cv::Mat& a, const cv::Mat& b, const cv::Mat& mask)
{
    const double c1 = 6.5025, c2 = 58.5225;
    cv::Mat x, y;
    a.convertTo(x, CV_32F);
    b.convertTo(y, CV_32F);
    auto blur = [](const cv::Mat& m) {
        cv::Mat out;
        cv::GaussianBlur(m, out, cv::Size(11, 11), 1.5);
        return out;
    };
    const cv::Mat mx = blur(x), my = blur(y);
    const cv::Mat sxx = blur(x.mul(x)) - mx.mul(mx), syy = blur(y.mul(y)) - my.mul(my), sxy = blur(x.mul(y)) - mx.mul(my);
    cv::Mat num = (2 * mx.mul(my) + c1).mul(2 * sxy + c2);
    cv::Mat den = (mx.mul(mx) + my.mul(my) + c1).mul(sxx + syy + c2);
    cv::Mat map;
    cv::divide(num, den, map);
    return cv::mean(map, mask).dot(cv::Scalar::all(1.0)) / a.channels();
}

struct Score
{
    double squaredError = 0;
    double samples = 0;
    double ssimSum = 0;
    int holes = 0;
};

void addHole(Score& score, const cv::Mat& filled, const cv::Mat& truth, const cv::Mat& mask, double* holePsnr)
{
    const double error = squaredErrorIn(filled, truth, mask);
    const double samples = double(cv::countNonZero(mask)) * truth.channels();
    score.squaredError += error;
    score.samples += samples;
    score.ssimSum += ssimIn(filled, truth, mask);
    ++score.holes;
    *holePsnr = psnr(error, samples);
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Totals
{
    double psnrSum = 0, ssimSum = 0, holePsnrSum = 0;
    double worstGain = 1e9;
    int photos = 0, holes = 0;
};

void qualityTable(const std::string& photoDir, const char* keep)
{
    const Fill fills[] = {picturemill::eraseMarked, picturemill::eraseMarkedByDiffusion};
    Totals totals[2];
    std::printf("%-14s %-14s %9s %9s %8s %8s\n", "photo", "hole", "PSNR new", "Telea", "SSIM new", "Telea");
    for (const char* name : kPhotos) {
        const cv::Mat photo = cv::imread(photoDir + "/" + name, cv::IMREAD_COLOR);
        Score scores[2];
        for (int kind = 0; kind < kHoleKinds; ++kind) {
            const cv::Mat mask = hole(photo.size(), kind);
            double holePsnr[2] = {0, 0};
            double holeSsim[2] = {0, 0};
            for (int f = 0; f < 2; ++f) {
                const cv::Mat filled = fills[f](photo, mask);
                const double before = scores[f].ssimSum;
                addHole(scores[f], filled, photo, mask, &holePsnr[f]);
                holeSsim[f] = scores[f].ssimSum - before;
                totals[f].holePsnrSum += holePsnr[f];
                ++totals[f].holes;
                if (keep)
                    cv::imwrite(std::string(keep) + "/" + name + "_" + std::to_string(kind) + (f ? "_telea" : "_new") + ".png",
                                filled);
            }
            std::printf("%-14s %-14s %9.2f %9.2f %8.3f %8.3f\n", name, kHoleNames[kind], holePsnr[0], holePsnr[1],
                        holeSsim[0], holeSsim[1]);
        }
        double photoPsnr[2];
        for (int f = 0; f < 2; ++f) {
            photoPsnr[f] = psnr(scores[f].squaredError, scores[f].samples);
            totals[f].psnrSum += photoPsnr[f];
            totals[f].ssimSum += scores[f].ssimSum / scores[f].holes;
            ++totals[f].photos;
        }
        totals[0].worstGain = std::min(totals[0].worstGain, photoPsnr[0] - photoPsnr[1]);
        std::printf("%-14s %-14s %9.2f %9.2f %8.3f %8.3f\n", name, "(all holes)", photoPsnr[0], photoPsnr[1],
                    scores[0].ssimSum / scores[0].holes, scores[1].ssimSum / scores[1].holes);
    }
    const int n = totals[0].photos;
    std::printf("mean over %d photos: PSNR %.2f dB new, %.2f dB Telea (%+.2f dB, goal at least +2.5); "
                "SSIM %.3f new, %.3f Telea; worst photo %+.2f dB (goal not below 0)\n",
                n, totals[0].psnrSum / n, totals[1].psnrSum / n, (totals[0].psnrSum - totals[1].psnrSum) / n,
                totals[0].ssimSum / n, totals[1].ssimSum / n, totals[0].worstGain);
    const int h = totals[0].holes;
    std::printf("mean over the %d holes one by one: PSNR %.2f dB new, %.2f dB Telea (%+.2f dB)\n", h,
                totals[0].holePsnrSum / h, totals[1].holePsnrSum / h, (totals[0].holePsnrSum - totals[1].holePsnrSum) / h);
}

// Seconds per erase of every hole kind on one picture, for both fills.
std::vector<bench::Side> timedSides(const cv::Mat& picture, const std::vector<int>& kinds)
{
    std::vector<cv::Mat> masks;
    for (int kind : kinds)
        masks.push_back(hole(picture.size(), kind));
    auto timeFill = [picture, masks](const Fill& fill) {
        return [picture, masks, fill] {
            return seconds([&] {
                       for (const cv::Mat& mask : masks)
                           fill(picture, mask);
                   })
                   / double(masks.size());
        };
    };
    return {{"new fill", "s", timeFill(picturemill::eraseMarked)},
            {"Telea", "s", timeFill(picturemill::eraseMarkedByDiffusion)}};
}

void timeTable(const cv::Mat& picture, const std::vector<int>& kinds, int rounds, const std::string& title)
{
    bench::describe(title);
    const std::vector<bench::Series> s = bench::runRounds(rounds, timedSides(picture, kinds));
    bench::print(s[0], "per erase");
    bench::print(s[1], "per erase");
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    const std::string photoDir = PHOTO_DIR;
    if (!fetchSamplePhotos(FETCH_PHOTOS_SCRIPT, photoDir)) {
        std::printf("skipped: the sample photos (Debian's python3-skimage) cannot be had here\n");
        return 0;
    }
    bench::describe("quality: each photo gets each hole on its own; PSNR and SSIM only over the hole's pixels;\n"
                    "a photo's row (all holes) pools the four holes' errors");
    qualityTable(photoDir, std::getenv("BENCH_KEEP_DIR"));

    const cv::Mat brick = cv::imread(photoDir + "/brick.png", cv::IMREAD_COLOR);
    timeTable(brick, {0, 1, 2, 3}, rounds, "time: brick.png (512 x 512), the four holes one erase each, mean per erase");
    cv::Mat large;
    cv::resize(cv::imread(photoDir + "/astronaut.png", cv::IMREAD_COLOR), large, cv::Size(4000, 3000), 0, 0,
               cv::INTER_CUBIC);
    timeTable(large, {2}, rounds, "time: astronaut.png scaled to 4000 x 3000, one object-sized square (500 x 375); goal at most 2 s");
    return 0;
}
