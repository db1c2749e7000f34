/*
 * Fits alpha as a linear function of colour in every small window of the working-size picture,
 * then evaluates that function on the full-size pixels, so edges gain detail the coarse mask
 * lacks. guidedCoefficients makes the fit; refineEdges interpolates its coefficients and
 * overwrites the enlarged coarse mask only in a band around the outline. The coarse mask and the
 * small guide must have the same size, as they are multiplied pixel by pixel.
 */
#include "edgerefine.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <vector>

namespace picturemill {

namespace {

// Windows are 7 x 7 working pixels. The band in refineEdges is sized from this value too.
const int kRadius = 3;
// Added to colour variances on a 0 to 1 scale. A larger value pulls the coefficients towards zero
// and alpha towards the local mean of the mask.
const float kEps = 2e-3f;

cv::Mat boxMean(const cv::Mat& m)
{
    cv::Mat out;
    cv::boxFilter(m, out, CV_32F, cv::Size(2 * kRadius + 1, 2 * kRadius + 1), cv::Point(-1, -1), true,
                  cv::BORDER_REPLICATE);
    return out;
}

// Colour guided filter coefficients at the working size:
// alpha ~ a . (b, g, r) + b0. Colour, not brightness, because a subject and its
// backdrop often share brightness (brown fur on green grass) but not hue.
void guidedCoefficients(const cv::Mat& guide, const cv::Mat& coarse, std::vector<cv::Mat>& a, cv::Mat& b)
{
    cv::Mat f, p;
    guide.convertTo(f, CV_32FC3, 1.0 / 255.0);
    coarse.convertTo(p, CV_32F, 1.0 / 255.0);
    std::vector<cv::Mat> I;
    cv::split(f, I);
    const cv::Mat meanP = boxMean(p);
    std::vector<cv::Mat> meanI(3), covIP(3);
    // Covariance is the mean of the product minus the product of the means, so box means are
    // enough and no window is walked pixel by pixel.
    for (int c = 0; c < 3; ++c) {
        meanI[size_t(c)] = boxMean(I[size_t(c)]);
        covIP[size_t(c)] = boxMean(I[size_t(c)].mul(p)) - meanI[size_t(c)].mul(meanP);
    }
    cv::Mat var[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j)
            var[i][j] = boxMean(I[size_t(i)].mul(I[size_t(j)])) - meanI[size_t(i)].mul(meanI[size_t(j)]);

    a.clear();
    for (int c = 0; c < 3; ++c)
        a.emplace_back(p.size(), CV_32F);
    b = cv::Mat(p.size(), CV_32F);
    cv::parallel_for_(cv::Range(0, p.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y)
            for (int x = 0; x < p.cols; ++x) {
                cv::Matx33f sigma;
                // var holds only its upper half, so each value is mirrored. kEps on the diagonal
                // keeps the matrix invertible where a window is one flat colour; the covariance
                // and coefficients are then zero and b is the mask's mean.
                for (int i = 0; i < 3; ++i)
                    for (int j = i; j < 3; ++j)
                        sigma(i, j) = sigma(j, i) = var[i][j].at<float>(y, x) + (i == j ? kEps : 0.0f);
                const cv::Vec3f cov(covIP[0].at<float>(y, x), covIP[1].at<float>(y, x), covIP[2].at<float>(y, x));
                const cv::Vec3f coef = sigma.inv(cv::DECOMP_CHOLESKY) * cov;
                float mean = meanP.at<float>(y, x);
                for (int c = 0; c < 3; ++c) {
                    a[size_t(c)].at<float>(y, x) = coef[c];
                    mean -= coef[c] * meanI[size_t(c)].at<float>(y, x);
                }
                b.at<float>(y, x) = mean;
            }
    });
    // A pixel lies in many overlapping windows, each with its own fit; averaging the fits keeps
    // alpha from jumping between neighbours.
    for (auto& m : a)
        m = boxMean(m);
    b = boxMean(b);
}

} // namespace

cv::Mat refineEdges(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide)
{
    std::vector<cv::Mat> a;
    cv::Mat b;
    guidedCoefficients(smallGuide, coarse, a, b);

    // Away from the mask's border the answer is plainly 0 or 255; only a band
    // around it needs the filter, evaluated on the full-size pixels.
    cv::Mat alpha;
    cv::resize(coarse, alpha, fullGuide.size(), 0, 0, cv::INTER_LINEAR);
    // A 15 x 15 square reaches 7 pixels: the two box means carry a mask pixel's influence 6, and
    // interpolation adds one.
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(4 * kRadius + 3, 4 * kRadius + 3));
    cv::Mat grown, shrunk, band;
    cv::dilate(coarse, grown, kernel);
    cv::erode(coarse, shrunk, kernel);
    cv::resize(grown != shrunk, band, fullGuide.size(), 0, 0, cv::INTER_NEAREST);

    const float sx = float(b.cols) / fullGuide.cols;
    const float sy = float(b.rows) / fullGuide.rows;
    cv::parallel_for_(cv::Range(0, fullGuide.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* inBand = band.ptr<uchar>(y);
            const cv::Vec3b* px = fullGuide.ptr<cv::Vec3b>(y);
            uchar* out = alpha.ptr<uchar>(y);
            // Maps pixel centres, not corners. At half size, y = 3 gives 3.5 * 0.5 - 0.5 = 1.25,
            // so rows 1 and 2 are mixed with 0.25 on the second.
            const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(b.rows - 1));
            const int y0 = int(fy);
            const int y1 = std::min(y0 + 1, b.rows - 1);
            const float wy = fy - y0;
            auto sample = [&](const cv::Mat& m, int x0, int x1, float wx) {
                const float* r0 = m.ptr<float>(y0);
                const float* r1 = m.ptr<float>(y1);
                return (r0[x0] * (1 - wx) + r0[x1] * wx) * (1 - wy) + (r1[x0] * (1 - wx) + r1[x1] * wx) * wy;
            };
            for (int x = 0; x < fullGuide.cols; ++x) {
                if (!inBand[x])
                    continue;
                const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(b.cols - 1));
                const int x0 = int(fx);
                const int x1 = std::min(x0 + 1, b.cols - 1);
                const float wx = fx - x0;
                float value = sample(b, x0, x1, wx);
                for (int c = 0; c < 3; ++c)
                    value += sample(a[size_t(c)], x0, x1, wx) * (px[x][c] / 255.0f);
                // The linear fit can overshoot 0 to 1, so the value is capped rather than wrapped.
                out[x] = cv::saturate_cast<uchar>(value * 255.0f);
            }
        }
    });
    return alpha;
}

} // namespace picturemill
