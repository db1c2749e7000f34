#include "maskcleanup.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picturemill {

cv::Mat keepMainParts(const cv::Mat& mask, double minShareOfLargest)
{
    cv::Mat clean;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    cv::morphologyEx(mask, clean, cv::MORPH_OPEN, kernel);
    cv::morphologyEx(clean, clean, cv::MORPH_CLOSE, kernel);

    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(clean, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < n; ++i)
        largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
    if (largest == 0)
        return cv::Mat::zeros(mask.size(), CV_8U);

    std::vector<uchar> keep(n, 0);
    for (int i = 1; i < n; ++i)
        keep[i] = stats.at<int>(i, cv::CC_STAT_AREA) >= largest * minShareOfLargest ? 255 : 0;
    cv::Mat out(mask.size(), CV_8U);
    for (int y = 0; y < out.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < out.cols; ++x)
            o[x] = keep[l[x]];
    }
    return out;
}

cv::Mat keepCentralParts(const cv::Mat& mask, double share)
{
    cv::Mat labels;
    const int n = cv::connectedComponents(mask, labels, 8, CV_32S);
    std::vector<double> weight(size_t(n), 0.0);
    for (int y = 0; y < mask.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const double dy = (y + 0.5) / mask.rows - 0.5;
        for (int x = 0; x < mask.cols; ++x) {
            if (!l[x])
                continue;
            const double dx = (x + 0.5) / mask.cols - 0.5;
            weight[size_t(l[x])] += std::exp(-(dx * dx + dy * dy) / (2 * 0.2 * 0.2));
        }
    }
    const double best = n > 1 ? *std::max_element(weight.begin() + 1, weight.end()) : 0.0;
    std::vector<uchar> keep(size_t(n), 0);
    for (int i = 1; i < n; ++i)
        keep[size_t(i)] = weight[size_t(i)] >= best * share ? 255 : 0;
    cv::Mat out(mask.size(), CV_8U);
    for (int y = 0; y < out.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < out.cols; ++x)
            o[x] = keep[size_t(l[x])];
    }
    return out;
}

cv::Mat keepPartsTouching(const cv::Mat& mask, const cv::Mat& seeds)
{
    cv::Mat labels;
    const int n = cv::connectedComponents(mask, labels, 8, CV_32S);
    std::vector<uchar> keep(n, 0);
    for (int y = 0; y < mask.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const uchar* s = seeds.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x)
            if (s[x] && l[x])
                keep[l[x]] = 255;
    }
    cv::Mat out(mask.size(), CV_8U);
    for (int y = 0; y < out.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < out.cols; ++x)
            o[x] = keep[l[x]];
    }
    return out;
}

} // namespace picturemill
