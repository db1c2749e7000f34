#include "subjectprior.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace picturemill {

namespace {

const int kClustersPerSide = 6;

// A colour group along one side: its centre and how far its members spread.
struct ColourGroup
{
    cv::Vec3f centre;
    float spread;
};

std::vector<ColourGroup> groupsOf(const cv::Mat& samples)
{
    const int k = std::min(kClustersPerSide, samples.rows);
    cv::Mat labels, centres;
    cv::theRNG().state = 0x5eed;
    cv::kmeans(samples, k, labels, cv::TermCriteria(cv::TermCriteria::COUNT | cv::TermCriteria::EPS, 10, 0.5), 2,
               cv::KMEANS_PP_CENTERS, centres);
    std::vector<ColourGroup> groups(size_t(k), ColourGroup{cv::Vec3f(), 0.0f});
    std::vector<int> counts(size_t(k), 0);
    for (int i = 0; i < k; ++i)
        groups[size_t(i)].centre = centres.at<cv::Vec3f>(i);
    for (int i = 0; i < samples.rows; ++i) {
        const int g = labels.at<int>(i);
        const cv::Vec3f d = samples.at<cv::Vec3f>(i) - groups[size_t(g)].centre;
        groups[size_t(g)].spread += d.dot(d);
        ++counts[size_t(g)];
    }
    for (int i = 0; i < k; ++i)
        groups[size_t(i)].spread = std::sqrt(groups[size_t(i)].spread / std::max(1, counts[size_t(i)]));
    return groups;
}

// Lab with lightness weighted down: shading on a backdrop should not make it a subject.
cv::Mat colourSpace(const cv::Mat& bgr)
{
    cv::Mat f, lab;
    bgr.convertTo(f, CV_32FC3, 1.0 / 255.0);
    cv::GaussianBlur(f, f, cv::Size(0, 0), 1.2);
    cv::cvtColor(f, lab, cv::COLOR_BGR2Lab);
    lab = lab.mul(cv::Scalar(0.6, 1.0, 1.0));
    return lab;
}

} // namespace

cv::Mat unlikeBorders(const cv::Mat& bgr)
{
    const cv::Mat lab = colourSpace(bgr);
    const int strip = std::max(2, std::min(lab.cols, lab.rows) / 30);
    const std::array<cv::Rect, 4> sides{cv::Rect(0, 0, lab.cols, strip), cv::Rect(0, lab.rows - strip, lab.cols, strip),
                                        cv::Rect(0, 0, strip, lab.rows), cv::Rect(lab.cols - strip, 0, strip, lab.rows)};
    std::array<std::vector<ColourGroup>, 4> groups;
    for (size_t s = 0; s < sides.size(); ++s)
        groups[s] = groupsOf(lab(sides[s]).clone().reshape(1, sides[s].area()));

    cv::Mat out(lab.size(), CV_8U);
    cv::parallel_for_(cv::Range(0, lab.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const cv::Vec3f* px = lab.ptr<cv::Vec3f>(y);
            uchar* o = out.ptr<uchar>(y);
            for (int x = 0; x < lab.cols; ++x) {
                std::array<float, 4> unlike{};
                for (size_t s = 0; s < groups.size(); ++s) {
                    float best = 1e9f;
                    for (const ColourGroup& g : groups[s]) {
                        const cv::Vec3f d = px[x] - g.centre;
                        best = std::min(best, std::sqrt(d.dot(d)) / (g.spread + 3.0f));
                    }
                    unlike[s] = best;
                }
                // The second nearest side: a subject may run out of one side,
                // while a backdrop runs along at least two.
                std::nth_element(unlike.begin(), unlike.begin() + 1, unlike.end());
                o[x] = cv::saturate_cast<uchar>(unlike[1] * 48.0f);
            }
        }
    });
    return out;
}

} // namespace picturemill
