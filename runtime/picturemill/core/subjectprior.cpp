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

// The colour groups along one side, with each strip pixel's group.
std::vector<ColourGroup> groupsOf(const cv::Mat& samples, cv::Mat& labels)
{
    const int k = std::min(kClustersPerSide, samples.rows);
    cv::Mat centres;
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

float unlikeSide(const cv::Vec3f& px, const std::vector<ColourGroup>& groups)
{
    float best = 1e9f;
    for (const ColourGroup& g : groups) {
        const cv::Vec3f d = px - g.centre;
        best = std::min(best, std::sqrt(d.dot(d)) / (g.spread + 3.0f));
    }
    return best;
}

// Share of the middle of the picture that has a group's colour.
float middleShare(const cv::Mat& lab, const ColourGroup& group)
{
    const cv::Rect middle(lab.cols / 3, lab.rows / 3, lab.cols / 3, lab.rows / 3);
    const std::vector<ColourGroup> one{group};
    int near = 0, all = 0;
    for (int y = middle.y; y < middle.br().y; y += 2)
        for (int x = middle.x; x < middle.br().x; x += 2, ++all)
            near += unlikeSide(lab.at<cv::Vec3f>(y, x), one) < 1.5f ? 1 : 0;
    return all ? float(near) / float(all) : 0.0f;
}

// The colours in the picture's four corners.
std::vector<ColourGroup> cornerGroups(const cv::Mat& lab, int strip)
{
    const int w = std::max(strip, lab.cols / 10);
    const int h = std::max(strip, lab.rows / 10);
    cv::Mat samples;
    for (const cv::Rect& corner : {cv::Rect(0, 0, w, h), cv::Rect(lab.cols - w, 0, w, h), cv::Rect(0, lab.rows - h, w, h),
                                   cv::Rect(lab.cols - w, lab.rows - h, w, h)})
        samples.push_back(lab(corner).clone().reshape(1, corner.area()));
    cv::Mat labels;
    return groupsOf(samples, labels);
}

// A subject that touches a side (a logo's disc, a head at the top) leaves a
// run of its colours in the middle of that side, clear of both ends, while a
// backdrop reaches the corners. Such groups, when their colour is found in no
// corner and fills much of the middle of the picture, do not stand for the
// backdrop.
void dropSubjectLeaks(const cv::Mat& lab, const cv::Rect& side, const cv::Mat& labels,
                      const std::vector<ColourGroup>& corners, std::vector<ColourGroup>& groups)
{
    const bool along = side.width >= side.height;
    const int length = along ? side.width : side.height;
    const int end = std::max(1, length / 10);
    std::vector<int> atEnds(groups.size(), 0), members(groups.size(), 0);
    int endPixels = 0;
    for (int i = 0; i < labels.rows; ++i) {
        const int at = along ? i % side.width : i / side.width;
        const size_t g = size_t(labels.at<int>(i));
        ++members[g];
        if (at < end || at >= length - end) {
            ++atEnds[g];
            ++endPixels;
        }
    }
    std::vector<ColourGroup> kept;
    for (size_t g = 0; g < groups.size(); ++g) {
        const bool clearOfEnds = atEnds[g] * 50 < endPixels;
        const bool partOfSide = members[g] * 10 < labels.rows * 7;
        const bool unlikeCorners = unlikeSide(groups[g].centre, corners) > 2.5f;
        if (!(clearOfEnds && partOfSide && unlikeCorners && middleShare(lab, groups[g]) > 0.2f))
            kept.push_back(groups[g]);
    }
    if (!kept.empty())
        groups = kept;
}

// A subject close by (a person cut by the lower edge and a side) runs out of several sides:
// those whose colours the middle of the picture shares, while it is clearly
// unlike at least one other side.
std::array<bool, 4> sidesTheSubjectCrosses(const cv::Mat& lab, const std::array<std::vector<ColourGroup>, 4>& groups)
{
    const cv::Rect middle(lab.cols / 3, lab.rows / 3, lab.cols / 3, lab.rows / 3);
    std::array<std::vector<float>, 4> values;
    for (int y = middle.y; y < middle.br().y; y += 2)
        for (int x = middle.x; x < middle.br().x; x += 2)
            for (size_t s = 0; s < groups.size(); ++s)
                values[s].push_back(unlikeSide(lab.at<cv::Vec3f>(y, x), groups[s]));
    std::array<float, 4> typical{};
    for (size_t s = 0; s < groups.size(); ++s) {
        if (values[s].empty())
            return {};
        auto mid = values[s].begin() + std::ptrdiff_t(values[s].size() / 2);
        std::nth_element(values[s].begin(), mid, values[s].end());
        typical[s] = *mid;
    }
    const float most = *std::max_element(typical.begin(), typical.end());
    std::array<bool, 4> crossed{};
    if (most < 6.0f)
        return crossed;
    int count = 0;
    for (size_t s = 0; s < groups.size(); ++s)
        count += (crossed[s] = typical[s] < most * 0.35f) ? 1 : 0;
    // Two opposite sides alone look like a backdrop seen on both sides of the
    // subject (a sky between towers), not like a subject running out of both.
    const bool oppositeOnly = count == 2 && ((crossed[0] && crossed[1]) || (crossed[2] && crossed[3]));
    if (count < 2 || oppositeOnly)
        return {};
    return crossed;
}

// The backdrop along one side, position by position (row by row for the left
// and right sides): its local colour and how far it varies there, so a
// gradient (a sky, a lit wall) is compared with the edge beside it.
struct EdgeProfile
{
    cv::Mat colour; // one Vec3f per position
    cv::Mat spread; // one float per position
};

EdgeProfile profileOf(const cv::Mat& strip, bool rowByRow)
{
    const int dim = rowByRow ? 1 : 0;
    cv::Mat mean, meanSquare;
    cv::reduce(strip, mean, dim, cv::REDUCE_AVG);
    cv::reduce(strip.mul(strip), meanSquare, dim, cv::REDUCE_AVG);
    const int length = rowByRow ? strip.rows : strip.cols;
    const int reach = std::max(1, length / 40);
    const cv::Size window = rowByRow ? cv::Size(1, 2 * reach + 1) : cv::Size(2 * reach + 1, 1);
    cv::blur(mean, mean, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
    cv::blur(meanSquare, meanSquare, window, cv::Point(-1, -1), cv::BORDER_REPLICATE);
    EdgeProfile profile;
    profile.colour = mean.reshape(3, length);
    const cv::Mat variance = cv::Mat(meanSquare - mean.mul(mean)).reshape(3, length);
    std::vector<cv::Mat> channels;
    cv::split(variance, channels);
    cv::Mat total = cv::max(channels[0] + channels[1] + channels[2], 0.0);
    cv::sqrt(total, profile.spread);
    return profile;
}

// Positions whose colour none of the side's backdrop groups has (the subject
// running out there) stand for nothing, nor do those where two colours meet:
// their spread would make anything look like them.
void leaveOutSubject(EdgeProfile& profile, const std::vector<ColourGroup>& backdrop)
{
    std::vector<float> spreads(profile.spread.begin<float>(), profile.spread.end<float>());
    std::nth_element(spreads.begin(), spreads.begin() + std::ptrdiff_t(spreads.size() / 2), spreads.end());
    const float mixed = 2.0f * spreads[spreads.size() / 2] + 3.0f;
    for (int i = 0; i < profile.spread.rows; ++i)
        if (profile.spread.at<float>(i) > mixed || unlikeSide(profile.colour.at<cv::Vec3f>(i), backdrop) > 2.0f)
            profile.spread.at<float>(i) = -1.0f;
}

float unlikeAt(const cv::Vec3f& px, const EdgeProfile& profile, int at)
{
    if (profile.spread.at<float>(at) < 0.0f)
        return 1e9f;
    const cv::Vec3f d = px - profile.colour.at<cv::Vec3f>(at);
    return std::sqrt(d.dot(d)) / (profile.spread.at<float>(at) + 3.0f);
}

} // namespace

cv::Mat unlikeBorders(const cv::Mat& bgr)
{
    const cv::Mat lab = colourSpace(bgr);
    const int strip = std::max(2, std::min(lab.cols, lab.rows) / 30);
    const std::array<cv::Rect, 4> sides{cv::Rect(0, 0, lab.cols, strip), cv::Rect(0, lab.rows - strip, lab.cols, strip),
                                        cv::Rect(0, 0, strip, lab.rows), cv::Rect(lab.cols - strip, 0, strip, lab.rows)};
    std::array<std::vector<ColourGroup>, 4> groups;
    const std::vector<ColourGroup> corners = cornerGroups(lab, strip);
    for (size_t s = 0; s < sides.size(); ++s) {
        cv::Mat labels;
        groups[s] = groupsOf(lab(sides[s]).clone().reshape(1, sides[s].area()), labels);
        dropSubjectLeaks(lab, sides[s], labels, corners, groups[s]);
    }

    const std::array<bool, 4> crossed = sidesTheSubjectCrosses(lab, groups);
    const int open = int(std::count(crossed.begin(), crossed.end(), false));
    std::array<EdgeProfile, 4> profiles{profileOf(lab(sides[0]), false), profileOf(lab(sides[1]), false),
                                        profileOf(lab(sides[2]), true), profileOf(lab(sides[3]), true)};
    for (size_t s = 0; s < sides.size(); ++s)
        leaveOutSubject(profiles[s], groups[s]);
    cv::Mat out(lab.size(), CV_8U);
    cv::parallel_for_(cv::Range(0, lab.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const cv::Vec3f* px = lab.ptr<cv::Vec3f>(y);
            uchar* o = out.ptr<uchar>(y);
            for (int x = 0; x < lab.cols; ++x) {
                std::array<float, 4> unlike{}, unlikeBeside{};
                for (size_t s = 0; s < groups.size(); ++s) {
                    unlike[s] = crossed[s] ? 1e9f : unlikeSide(px[x], groups[s]);
                    unlikeBeside[s] = crossed[s] ? 1e9f : unlikeAt(px[x], profiles[s], s < 2 ? x : y);
                }
                // With no side known to be crossed, the second nearest side:
                // a subject may run out of one side, while a backdrop runs
                // along at least two.
                std::sort(unlike.begin(), unlike.end());
                std::sort(unlikeBeside.begin(), unlikeBeside.end());
                const size_t rank = open == 4 ? 1 : 0;
                o[x] = cv::saturate_cast<uchar>(std::min(unlike[rank], unlikeBeside[rank]) * 48.0f);
            }
        }
    });
    return out;
}

} // namespace picturemill
