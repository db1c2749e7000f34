#include "edgerefine.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picturemill {

namespace {

const int kRadius = 3;
const float kEps = 2e-3f;

cv::Mat grayFloat(const cv::Mat& bgr)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    gray.convertTo(gray, CV_32F, 1.0 / 255.0);
    return gray;
}

cv::Mat boxMean(const cv::Mat& m)
{
    cv::Mat out;
    cv::boxFilter(m, out, CV_32F, cv::Size(2 * kRadius + 1, 2 * kRadius + 1), cv::Point(-1, -1), true,
                  cv::BORDER_REPLICATE);
    return out;
}

} // namespace

cv::Mat refineEdges(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide)
{
    // Guided filter coefficients at the working size: alpha ~ a * brightness + b.
    const cv::Mat I = grayFloat(smallGuide);
    cv::Mat p;
    coarse.convertTo(p, CV_32F, 1.0 / 255.0);
    const cv::Mat meanI = boxMean(I);
    const cv::Mat meanP = boxMean(p);
    const cv::Mat varI = boxMean(I.mul(I)) - meanI.mul(meanI);
    const cv::Mat covIP = boxMean(I.mul(p)) - meanI.mul(meanP);
    cv::Mat a = covIP / (varI + kEps);
    cv::Mat b = meanP - a.mul(meanI);
    a = boxMean(a);
    b = boxMean(b);

    // Away from the mask's border the answer is plainly 0 or 255; only a band
    // around it needs the filter, evaluated on the full-size pixels.
    cv::Mat alpha;
    cv::resize(coarse, alpha, fullGuide.size(), 0, 0, cv::INTER_LINEAR);
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_RECT, cv::Size(4 * kRadius + 3, 4 * kRadius + 3));
    cv::Mat grown, shrunk, band;
    cv::dilate(coarse, grown, kernel);
    cv::erode(coarse, shrunk, kernel);
    cv::resize(grown != shrunk, band, fullGuide.size(), 0, 0, cv::INTER_NEAREST);

    const float sx = float(a.cols) / fullGuide.cols;
    const float sy = float(a.rows) / fullGuide.rows;
    cv::parallel_for_(cv::Range(0, fullGuide.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* inBand = band.ptr<uchar>(y);
            const cv::Vec3b* px = fullGuide.ptr<cv::Vec3b>(y);
            uchar* out = alpha.ptr<uchar>(y);
            const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(a.rows - 1));
            const int y0 = int(fy);
            const int y1 = std::min(y0 + 1, a.rows - 1);
            const float wy = fy - y0;
            const float* a0 = a.ptr<float>(y0);
            const float* a1 = a.ptr<float>(y1);
            const float* b0 = b.ptr<float>(y0);
            const float* b1 = b.ptr<float>(y1);
            for (int x = 0; x < fullGuide.cols; ++x) {
                if (!inBand[x])
                    continue;
                const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(a.cols - 1));
                const int x0 = int(fx);
                const int x1 = std::min(x0 + 1, a.cols - 1);
                const float wx = fx - x0;
                const float ca = (a0[x0] * (1 - wx) + a0[x1] * wx) * (1 - wy) + (a1[x0] * (1 - wx) + a1[x1] * wx) * wy;
                const float cb = (b0[x0] * (1 - wx) + b0[x1] * wx) * (1 - wy) + (b1[x0] * (1 - wx) + b1[x1] * wx) * wy;
                const float gray = (0.114f * px[x][0] + 0.587f * px[x][1] + 0.299f * px[x][2]) / 255.0f;
                out[x] = cv::saturate_cast<uchar>((ca * gray + cb) * 255.0f);
            }
        }
    });
    return alpha;
}

} // namespace picturemill
