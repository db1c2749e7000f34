#include "edgerefine.h"

#include <opencv2/imgproc.hpp>

namespace picturemill {

namespace {

cv::Mat grayFloat(const cv::Mat& bgr)
{
    cv::Mat gray;
    cv::cvtColor(bgr, gray, cv::COLOR_BGR2GRAY);
    gray.convertTo(gray, CV_32F, 1.0 / 255.0);
    return gray;
}

cv::Mat boxMean(const cv::Mat& m, int r)
{
    cv::Mat out;
    cv::boxFilter(m, out, CV_32F, cv::Size(2 * r + 1, 2 * r + 1), cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
    return out;
}

} // namespace

cv::Mat refineEdges(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide)
{
    const int radius = 3;
    const float eps = 2e-3f;

    const cv::Mat I = grayFloat(smallGuide);
    cv::Mat p;
    coarse.convertTo(p, CV_32F, 1.0 / 255.0);

    const cv::Mat meanI = boxMean(I, radius);
    const cv::Mat meanP = boxMean(p, radius);
    const cv::Mat corrIP = boxMean(I.mul(p), radius);
    const cv::Mat corrII = boxMean(I.mul(I), radius);
    const cv::Mat varI = corrII - meanI.mul(meanI);
    const cv::Mat covIP = corrIP - meanI.mul(meanP);

    cv::Mat a = covIP / (varI + eps);
    cv::Mat b = meanP - a.mul(meanI);
    a = boxMean(a, radius);
    b = boxMean(b, radius);

    cv::Mat q;
    if (fullGuide.size() == smallGuide.size()) {
        q = a.mul(I) + b;
    } else {
        cv::Mat bigA, bigB;
        cv::resize(a, bigA, fullGuide.size(), 0, 0, cv::INTER_LINEAR);
        cv::resize(b, bigB, fullGuide.size(), 0, 0, cv::INTER_LINEAR);
        q = bigA.mul(grayFloat(fullGuide)) + bigB;
    }
    cv::Mat alpha;
    q.convertTo(alpha, CV_8U, 255.0); // saturates to 0..255
    return alpha;
}

} // namespace picturemill
