#include "maskcleanup.h"

#include <opencv2/imgproc.hpp>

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
