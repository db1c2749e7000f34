/*
 * Splits a picture into regions by clustering the colours of a small working copy, once with 4 and
 * once with 8 clusters. For each level, segmentRegions runs k-means on the pixel features, lets
 * levelParts turn the clusters into connected parts, then scales each part up to a full-size mask.
 * Area and box are measured on that mask, stability on the small part. regionsJson afterwards
 * writes the finished list as text.
 */
#include "segmentation.h"

#include "base64.h"
#include "picture.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace picturemill {

namespace {

const int kWorkingSide = 384;
const int kLevels[] = {4, 8};
const double kMinShare = 0.004; // of the picture, smaller parts are not offered
const size_t kMaxRegions = 48;

// Per-pixel features: Lab colour plus a little position so clusters stay compact.
cv::Mat features(const cv::Mat& small)
{
    cv::Mat blurred, lab;
    cv::GaussianBlur(small, blurred, cv::Size(5, 5), 0);
    cv::cvtColor(blurred, lab, cv::COLOR_BGR2Lab);
    cv::Mat f(small.rows * small.cols, 5, CV_32F);
    // Position spans at most 40 units along the longer side, against 0..255 for each colour
    // channel. On a 384-pixel side, 96 pixels of distance weigh as much as 10 colour steps.
    const float spatial = 40.0f / std::max(small.cols, small.rows);
    // Rows of f follow the pixels line by line; segmentRegions relies on this order when it
    // reshapes the labels back into an image.
    int i = 0;
    for (int y = 0; y < lab.rows; ++y) {
        const cv::Vec3b* p = lab.ptr<cv::Vec3b>(y);
        for (int x = 0; x < lab.cols; ++x, ++i) {
            float* row = f.ptr<float>(i);
            row[0] = p[x][0];
            row[1] = p[x][1];
            row[2] = p[x][2];
            row[3] = x * spatial;
            row[4] = y * spatial;
        }
    }
    return f;
}

// Ratio of the part shrunk by the kernel to the part grown by it. A line thinner than five pixels,
// away from the picture's edge, erodes to nothing and scores 0.
double stabilityOf(const cv::Mat& part)
{
    const cv::Mat kernel = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    cv::Mat inner, outer;
    cv::erode(part, inner, kernel);
    cv::dilate(part, outer, kernel);
    const int o = cv::countNonZero(outer);
    return o ? double(cv::countNonZero(inner)) / o : 0.0;
}

std::string fixed4(double v)
{
    // Integer formatting keeps the decimal point a dot in any locale. 0.05 becomes 500 and prints
    // as 0.0500; the zero padding keeps the fraction's leading zeros.
    const long scaled = std::lround(std::clamp(v, 0.0, 1.0) * 10000.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d.%04d", int(scaled / 10000), int(scaled % 10000));
    return buf;
}

// Each pixel's part of the level: parts of at least minArea get 1..n, and
// every pixel of a smaller part joins the nearest large one. Dropped, small
// parts would belong to no region and stay behind, as stray dots and strips
// along the edges, when the region around them is erased.
cv::Mat levelParts(const cv::Mat& labelImage, int k, double minArea, int* count)
{
    cv::Mat owner = cv::Mat::zeros(labelImage.size(), CV_32S);
    int next = 0;
    for (int c = 0; c < k; ++c) {
        cv::Mat parts, stats, centroids;
        const int n = cv::connectedComponentsWithStats(labelImage == c, parts, stats, centroids, 8, CV_32S);
        // Component 0 is everything outside the cluster, so real parts start at 1.
        for (int i = 1; i < n; ++i) {
            if (stats.at<int>(i, cv::CC_STAT_AREA) >= minArea)
                owner.setTo(++next, parts == i);
        }
    }
    *count = next;
    // With no large part there is no owned pixel to measure distance from; the count of 0 tells
    // the caller the level is empty.
    if (next == 0)
        return owner;
    cv::Mat orphans = owner == 0;
    if (cv::countNonZero(orphans) == 0)
        return owner;
    // The distance transform names, for each orphan, the nearest owned pixel.
    cv::Mat distance, nearest;
    cv::distanceTransform(orphans, distance, nearest, cv::DIST_L2, cv::DIST_MASK_5, cv::DIST_LABEL_PIXEL);
    double top = 0;
    cv::minMaxLoc(nearest, nullptr, &top);
    // Maps each label of the distance transform to the part owning that pixel. The table is filled
    // in a full pass first, because an orphan can come before its nearest owned pixel in scan
    // order.
    std::vector<int> ownerOf(size_t(top) + 1, 0);
    for (int y = 0; y < owner.rows; ++y) {
        const int* o = owner.ptr<int>(y);
        const int* l = nearest.ptr<int>(y);
        for (int x = 0; x < owner.cols; ++x) {
            if (o[x] != 0)
                ownerOf[size_t(l[x])] = o[x];
        }
    }
    for (int y = 0; y < owner.rows; ++y) {
        int* o = owner.ptr<int>(y);
        const int* l = nearest.ptr<int>(y);
        for (int x = 0; x < owner.cols; ++x) {
            if (o[x] == 0)
                o[x] = ownerOf[size_t(l[x])];
        }
    }
    return owner;
}

} // namespace

std::vector<Region> segmentRegions(const cv::Mat& bgr, const std::atomic<bool>* cancel)
{
    cv::Mat small;
    shrinkTo(bgr, small, kWorkingSide);
    const cv::Mat f = features(small);
    // A 384 x 256 working copy has 98304 pixels, so a part needs at least 394 to stand alone.
    const double minArea = std::max(4.0, kMinShare * small.total());

    std::vector<Region> regions;
    for (int k : kLevels) {
        // Checked once per level; cancelling also discards the regions of a finished level.
        if (cancel && cancel->load())
            return {};
        cv::theRNG().state = 0x5eed + k; // the same picture always gives the same regions
        cv::Mat labels, centers;
        cv::kmeans(f, k, labels, cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 20, 0.5), 2,
                   cv::KMEANS_PP_CENTERS, centers);
        cv::Mat labelImage = labels.reshape(1, small.rows);
        // k-means returns 32-bit labels, which medianBlur does not accept. The blur then removes
        // specks before the parts are formed.
        labelImage.convertTo(labelImage, CV_8U);
        cv::medianBlur(labelImage, labelImage, 5);

        int count = 0;
        const cv::Mat owner = levelParts(labelImage, k, minArea, &count);
        std::vector<Region> level;
        for (int i = 1; i <= count; ++i) {
            const cv::Mat part = owner == i;
            Region r;
            cv::Mat full;
            cv::resize(part, full, bgr.size(), 0, 0, cv::INTER_LINEAR);
            // Linear scaling leaves grey values along the outline; the threshold makes the mask
            // pure 0 and 255 again.
            cv::threshold(full, full, 127, 255, cv::THRESH_BINARY);
            r.area = cv::countNonZero(full);
            if (r.area == 0)
                continue;
            r.bbox = cv::boundingRect(full);
            r.stability = stabilityOf(part);
            // Kept encoded: a big picture's full-size masks would not fit in memory together.
            r.maskPng = encodePng(full, true);
            level.push_back(std::move(r));
        }
        // Sorting within the level keeps coarse regions ahead of fine ones, and equal areas keep
        // their order.
        std::stable_sort(level.begin(), level.end(), [](const Region& a, const Region& b) { return a.area > b.area; });
        for (auto& r : level)
            regions.push_back(std::move(r));
    }
    // Cuts from the end, so the smallest regions of the fine level go first.
    if (regions.size() > kMaxRegions)
        regions.resize(kMaxRegions);
    return regions;
}

std::string regionsJson(const std::vector<Region>& regions)
{
    std::string out = "{\"output\":{\"regionInfo\":[";
    for (size_t i = 0; i < regions.size(); ++i) {
        const Region& r = regions[i];
        if (i)
            out += ',';
        // The index in the document counts from 1, not from 0.
        out += "{\"index\":" + std::to_string(i + 1);
        out += ",\"area\":" + std::to_string(r.area);
        out += ",\"bbox\":[" + std::to_string(r.bbox.x) + ',' + std::to_string(r.bbox.y) + ','
               + std::to_string(r.bbox.width) + ',' + std::to_string(r.bbox.height) + ']';
        out += ",\"stability_score\":" + fixed4(r.stability);
        // Base64 text contains no quotes or backslashes, so it needs no JSON escaping.
        out += ",\"region\":\"" + base64Encode(r.maskPng) + "\"}";
    }
    out += "]}}\n";
    return out;
}

} // namespace picturemill
