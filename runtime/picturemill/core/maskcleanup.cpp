/*
 * Decides which connected parts of a subject mask to keep, by size, by closeness to the centre, by
 * likeness to a subject already chosen, or by contact with seed pixels. Each function labels the
 * parts, gathers a figure or flag per label, and has pick() turn the verdicts back into a 0/255
 * mask. Label 0 is the backdrop, so loops over parts start at 1 and its verdict stays 0.
 */
#include "maskcleanup.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picturemill {

namespace {

// keep needs an entry for every label in the image, the backdrop included, as it is indexed
// unchecked.
cv::Mat pick(const cv::Mat& labels, const std::vector<uchar>& keep)
{
    cv::Mat out(labels.size(), CV_8U);
    for (int y = 0; y < out.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        uchar* o = out.ptr<uchar>(y);
        for (int x = 0; x < out.cols; ++x)
            o[x] = keep[size_t(l[x])];
    }
    return out;
}

} // namespace

cv::Mat keepMainParts(const cv::Mat& mask, double minShareOfLargest)
{
    cv::Mat clean;
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    // Opening comes first so that specks are gone before closing bridges small gaps; the other way
    // round, closing could join specks to the subject.
    cv::morphologyEx(mask, clean, cv::MORPH_OPEN, kernel);
    cv::morphologyEx(clean, clean, cv::MORPH_CLOSE, kernel);

    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(clean, labels, stats, centroids, 8, CV_32S);
    int largest = 0;
    for (int i = 1; i < n; ++i)
        largest = std::max(largest, stats.at<int>(i, cv::CC_STAT_AREA));
    if (largest == 0)
        return cv::Mat::zeros(mask.size(), CV_8U);

    std::vector<uchar> keep(size_t(n), 0);
    // With a largest part of 1000 pixels and a share of 0.1, parts of 100 pixels or more stay.
    for (int i = 1; i < n; ++i)
        keep[size_t(i)] = stats.at<int>(i, cv::CC_STAT_AREA) >= largest * minShareOfLargest ? 255 : 0;
    return pick(labels, keep);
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
            // Each pixel adds a Gaussian weight, with offsets measured as shares of the width and
            // height. One at the centre adds about 1, one 0.4 of the width to the side exp(-2),
            // about 0.14, so a small central part can outweigh a larger one at the margin.
            weight[size_t(l[x])] += std::exp(-(dx * dx + dy * dy) / (2 * 0.2 * 0.2));
        }
    }
    // With no parts the range is empty and its maximum must not be read.
    const double best = n > 1 ? *std::max_element(weight.begin() + 1, weight.end()) : 0.0;
    std::vector<uchar> keep(size_t(n), 0);
    for (int i = 1; i < n; ++i)
        keep[size_t(i)] = weight[size_t(i)] >= best * share ? 255 : 0;
    return pick(labels, keep);
}

// Adds back parts of found that kept dropped, if they lie near the subject and share its colours.
// All three inputs must have the same size. When nothing is added, the returned matrix shares its
// pixels with kept.
cv::Mat addNearbyLookalikes(const cv::Mat& found, const cv::Mat& kept, const cv::Mat& bgr)
{
    const double keptArea = cv::countNonZero(kept);
    if (keptArea == 0)
        return kept;
    cv::Mat labels, stats, centroids;
    const int n = cv::connectedComponentsWithStats(found & ~kept, labels, stats, centroids, 8, CV_32S);
    if (n < 2)
        return kept;

    // Colour histograms, 8 levels a channel, of the kept subject and of the backdrop.
    cv::Mat bins(bgr.size(), CV_16U);
    for (int y = 0; y < bgr.rows; ++y) {
        const cv::Vec3b* px = bgr.ptr<cv::Vec3b>(y);
        ushort* b = bins.ptr<ushort>(y);
        // The top three bits of each channel form an index from 0 to 511: (200, 100, 50) gives 6,
        // 3 and 1, so 6 * 64 + 3 * 8 + 1 = 409.
        for (int x = 0; x < bgr.cols; ++x)
            b[x] = ushort((px[x][0] >> 5) << 6 | (px[x][1] >> 5) << 3 | (px[x][2] >> 5));
    }
    std::vector<double> subjectHist(512, 0.0), backdropHist(512, 0.0);
    for (int y = 0; y < bgr.rows; ++y) {
        const ushort* b = bins.ptr<ushort>(y);
        const uchar* k = kept.ptr<uchar>(y);
        const uchar* f = found.ptr<uchar>(y);
        // Found pixels that were not kept go into neither histogram, since they are the ones to be
        // judged.
        for (int x = 0; x < bgr.cols; ++x) {
            if (k[x])
                subjectHist[b[x]] += 1.0;
            else if (!f[x])
                backdropHist[b[x]] += 1.0;
        }
    }
    // At least 1, so the division below holds when found covers the whole picture.
    const double backdropArea = std::max(1.0, double(bgr.total()) - cv::countNonZero(found));

    // About a third of the side of a square with the subject's area: 10000 pixels give a reach of
    // 35.
    const int reach = std::max(2, int(0.35 * std::sqrt(keptArea)));
    cv::Mat near;
    cv::dilate(kept, near, cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(2 * reach + 1, 2 * reach + 1)));
    std::vector<uchar> touchesNear(size_t(n), 0);
    std::vector<double> likeness(size_t(n), 0.0);
    for (int y = 0; y < bgr.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const uchar* d = near.ptr<uchar>(y);
        const ushort* b = bins.ptr<ushort>(y);
        for (int x = 0; x < bgr.cols; ++x) {
            if (!l[x])
                continue;
            touchesNear[size_t(l[x])] |= d[x] ? 1 : 0;
            // Counts become shares of their areas, so a large backdrop does not win by size alone.
            // Shares of 0.03 and 0.01 give a likeness of 0.75; a colour seen in neither gives 0.
            const double s = subjectHist[b[x]] / keptArea;
            const double g = backdropHist[b[x]] / backdropArea;
            likeness[size_t(l[x])] += s / std::max(1e-9, s + g);
        }
    }
    std::vector<uchar> keep(size_t(n), 0);
    bool added = false;
    for (int i = 1; i < n; ++i) {
        const int area = stats.at<int>(i, cv::CC_STAT_AREA);
        const cv::Rect box(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                           stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const bool clearOfEdges = box.x > 0 && box.y > 0 && box.br().x < bgr.cols && box.br().y < bgr.rows;
        // For a subject of 10000 pixels a part needs at least 300, and a mean likeness above 0.7.
        // Parts touching the picture's border are refused whatever their colour.
        if (touchesNear[size_t(i)] && clearOfEdges && area >= keptArea * 0.03 && likeness[size_t(i)] / area > 0.7) {
            keep[size_t(i)] = 255;
            added = true;
        }
    }
    return added ? kept | pick(labels, keep) : kept;
}

// One seed pixel inside a part keeps the whole part; seeds outside the mask have no effect. seeds
// must match the mask's size.
cv::Mat keepPartsTouching(const cv::Mat& mask, const cv::Mat& seeds)
{
    cv::Mat labels;
    const int n = cv::connectedComponents(mask, labels, 8, CV_32S);
    std::vector<uchar> keep(size_t(n), 0);
    for (int y = 0; y < mask.rows; ++y) {
        const int* l = labels.ptr<int>(y);
        const uchar* s = seeds.ptr<uchar>(y);
        for (int x = 0; x < mask.cols; ++x)
            if (s[x] && l[x])
                keep[size_t(l[x])] = 255;
    }
    return pick(labels, keep);
}

} // namespace picturemill
