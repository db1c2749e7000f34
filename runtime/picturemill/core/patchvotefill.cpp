#include "patchvotefill.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace picturemill {

namespace {

// The coarsest scale is the one where the hole is this narrow (inscribed
// radius in pixels): a diffusion start is close enough there.
constexpr double kCoarsestHoleRadius = 2.5;
// No scale smaller than this many patches on the short side: too few
// patches to draw from.
constexpr int kSmallestSideInPatches = 3;
// Rounds of match-then-vote at the coarsest scale and at each finer one.
constexpr int kCoarsestRounds = 12;
constexpr int kFinerRounds = 4;
// A patch's vote weighs less the deeper its centre lies in the hole (this
// factor per pixel): near the edge the match rests on true pixels, deep
// inside on earlier guesses.
constexpr float kTrustFalloff = 1.1f;

// One scale of the pyramid: the picture as floats, the hole, and the patches
// to match (targets: every patch touching the hole) and match with (sources:
// wholly known patches).
struct Scale
{
    int half = 0; // patch half-width
    cv::Mat image; // CV_32FC(n)
    cv::Mat hole; // CV_8U, 255 in the hole
    cv::Mat source; // CV_8U, 255 at the centre of a wholly known patch
    cv::Mat targetIndex; // CV_32S, index into targets, -1 elsewhere
    std::vector<float> trust; // per target: how far its vote counts
    std::vector<cv::Point> targets;
    std::vector<cv::Point> sources;
};

Scale makeScale(const cv::Mat& image, const cv::Mat& hole, int half)
{
    Scale s;
    s.half = half;
    s.image = image;
    s.hole = hole;
    const cv::Mat kernel = cv::Mat::ones(2 * half + 1, 2 * half + 1, CV_8U);
    cv::Mat known;
    cv::bitwise_not(hole, known);
    cv::erode(known, s.source, kernel, cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, 0);
    cv::findNonZero(s.source, s.sources);
    cv::Mat touching;
    cv::dilate(hole, touching, kernel);
    s.targetIndex = cv::Mat(hole.size(), CV_32S, cv::Scalar(-1));
    cv::Mat depth;
    cv::distanceTransform(hole, depth, cv::DIST_L2, 3);
    for (int y = half; y < hole.rows - half; ++y)
        for (int x = half; x < hole.cols - half; ++x)
            if (touching.at<uchar>(y, x)) {
                s.targetIndex.at<int>(y, x) = int(s.targets.size());
                s.targets.emplace_back(x, y);
                s.trust.push_back(std::pow(kTrustFalloff, -depth.at<float>(y, x)));
            }
    return s;
}

// Each target patch's nearest source so far and the distance to it.
struct Field
{
    std::vector<cv::Point> match;
    std::vector<float> distance;
};

float patchDistance(const Scale& scale, const cv::Point& a, const cv::Point& b, float limit)
{
    const int half = scale.half, channels = scale.image.channels();
    const int rowLength = (2 * half + 1) * channels;
    float sum = 0;
    for (int dy = -half; dy <= half; ++dy) {
        const float* pa = scale.image.ptr<float>(a.y + dy) + (a.x - half) * channels;
        const float* pb = scale.image.ptr<float>(b.y + dy) + (b.x - half) * channels;
        for (int i = 0; i < rowLength; ++i) {
            const float d = pa[i] - pb[i];
            sum += d * d;
        }
        if (sum >= limit)
            break;
    }
    return sum;
}

class Matcher
{
public:
    Matcher(const Scale& scale, Field& field, cv::RNG& rng)
        : m_scale(scale)
        , m_field(field)
        , m_rng(rng)
        , m_bounds(0, 0, scale.image.cols, scale.image.rows)
    {
    }

    void measureAll()
    {
        for (size_t i = 0; i < m_scale.targets.size(); ++i)
            m_field.distance[i] = patchDistance(m_scale, m_scale.targets[i], m_field.match[i], FLT_MAX);
    }

    // One sweep: good matches spread to the neighbours, then each target
    // tries random sources at shrinking distances around its match.
    void sweep(bool forward)
    {
        const int n = int(m_scale.targets.size());
        const int step = forward ? -1 : 1;
        for (int k = 0; k < n; ++k) {
            const int i = forward ? k : n - 1 - k;
            const cv::Point p = m_scale.targets[i];
            for (const cv::Point& offset : {cv::Point(step, 0), cv::Point(0, step)}) {
                const cv::Point q = p + offset;
                const int j = m_bounds.contains(q) ? m_scale.targetIndex.at<int>(q) : -1;
                if (j >= 0)
                    tryMatch(i, m_field.match[j] - offset);
            }
            for (int radius = std::max(m_bounds.width, m_bounds.height); radius >= 1; radius /= 2) {
                const cv::Point jump(m_rng.uniform(-radius, radius + 1), m_rng.uniform(-radius, radius + 1));
                tryMatch(i, m_field.match[i] + jump);
            }
        }
    }

private:
    void tryMatch(int i, const cv::Point& candidate)
    {
        if (!m_bounds.contains(candidate) || !m_scale.source.at<uchar>(candidate))
            return;
        const float d = patchDistance(m_scale, m_scale.targets[i], candidate, m_field.distance[i]);
        if (d < m_field.distance[i]) {
            m_field.distance[i] = d;
            m_field.match[i] = candidate;
        }
    }

    const Scale& m_scale;
    Field& m_field;
    cv::RNG& m_rng;
    cv::Rect m_bounds;
};

// Each hole pixel becomes the average of what the patches over it propose,
// patches nearer the hole's edge and (weighted) better matches weighing more.
// Returns the mean change per hole pixel.
double vote(Scale& scale, const Field& field, bool weighted)
{
    const int channels = scale.image.channels();
    std::vector<float> weights = scale.trust;
    if (weighted && !weights.empty()) {
        std::vector<float> sorted = field.distance;
        auto quartile = sorted.begin() + sorted.size() * 3 / 4;
        std::nth_element(sorted.begin(), quartile, sorted.end());
        const float spread = std::max(*quartile, 1e-3f);
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] *= std::exp(-field.distance[i] / (2.0f * spread));
    }
    cv::Mat sum = cv::Mat::zeros(scale.image.size(), CV_32FC(channels));
    cv::Mat weightSum = cv::Mat::zeros(scale.image.size(), CV_32F);
    for (size_t i = 0; i < scale.targets.size(); ++i) {
        const cv::Point p = scale.targets[i], m = field.match[i];
        for (int dy = -scale.half; dy <= scale.half; ++dy)
            for (int dx = -scale.half; dx <= scale.half; ++dx) {
                if (!scale.hole.at<uchar>(p.y + dy, p.x + dx))
                    continue;
                const float* from = scale.image.ptr<float>(m.y + dy) + (m.x + dx) * channels;
                float* to = sum.ptr<float>(p.y + dy) + (p.x + dx) * channels;
                for (int c = 0; c < channels; ++c)
                    to[c] += weights[i] * from[c];
                weightSum.at<float>(p.y + dy, p.x + dx) += weights[i];
            }
    }
    double change = 0;
    int counted = 0;
    for (int y = 0; y < scale.image.rows; ++y)
        for (int x = 0; x < scale.image.cols; ++x) {
            const float w = weightSum.at<float>(y, x);
            if (!scale.hole.at<uchar>(y, x) || w <= 0)
                continue;
            float* px = scale.image.ptr<float>(y) + x * channels;
            const float* s = sum.ptr<float>(y) + x * channels;
            for (int c = 0; c < channels; ++c) {
                const float v = s[c] / w;
                change += std::abs(v - px[c]);
                px[c] = v;
            }
            ++counted;
        }
    return counted ? change / (counted * channels) : 0.0;
}

cv::Point randomSource(const Scale& scale, cv::RNG& rng)
{
    return scale.sources[size_t(rng.uniform(0, int(scale.sources.size())))];
}

Field randomField(const Scale& scale, cv::RNG& rng)
{
    Field field;
    field.distance.assign(scale.targets.size(), FLT_MAX);
    for (size_t i = 0; i < scale.targets.size(); ++i)
        field.match.push_back(randomSource(scale, rng));
    return field;
}

// A coarse scale's matches carried to the next finer one.
Field upsampledField(const Scale& fine, const Scale& coarse, const Field& coarseField, cv::RNG& rng)
{
    Field field;
    field.distance.assign(fine.targets.size(), FLT_MAX);
    const cv::Rect bounds(0, 0, fine.image.cols, fine.image.rows);
    for (const cv::Point& p : fine.targets) {
        const cv::Point q(std::min(p.x / 2, coarse.image.cols - 1), std::min(p.y / 2, coarse.image.rows - 1));
        const int j = coarse.targetIndex.at<int>(q);
        cv::Point candidate = j >= 0 ? coarseField.match[j] * 2 + (p - q * 2) : cv::Point(-1, -1);
        if (!bounds.contains(candidate) || !fine.source.at<uchar>(candidate))
            candidate = randomSource(fine, rng);
        field.match.push_back(candidate);
    }
    return field;
}

void refine(Scale& scale, Field& field, cv::RNG& rng, int rounds)
{
    Matcher matcher(scale, field, rng);
    for (int round = 0; round < rounds; ++round) {
        matcher.measureAll();
        matcher.sweep(true);
        matcher.sweep(false);
        if (vote(scale, field, true) < 0.05)
            break;
    }
}

bool worthCoarsening(const cv::Mat& hole, int half)
{
    if (std::min(hole.cols, hole.rows) / 2 < kSmallestSideInPatches * (2 * half + 1))
        return false;
    cv::Mat distance;
    cv::distanceTransform(hole, distance, cv::DIST_L2, 3);
    double widest = 0;
    cv::minMaxLoc(distance, nullptr, &widest);
    return widest > kCoarsestHoleRadius;
}

// Finest first. Every scale has known patches to draw from.
std::vector<Scale> pyramid(const cv::Mat& image, const cv::Mat& hole, int half)
{
    std::vector<Scale> scales;
    scales.push_back(makeScale(image, hole, half));
    while (worthCoarsening(scales.back().hole, half)) {
        const cv::Size size((scales.back().image.cols + 1) / 2, (scales.back().image.rows + 1) / 2);
        cv::Mat smallImage, smallHole;
        cv::resize(scales.back().image, smallImage, size, 0, 0, cv::INTER_AREA);
        cv::resize(scales.back().hole, smallHole, size, 0, 0, cv::INTER_AREA);
        cv::threshold(smallHole, smallHole, 0, 255, cv::THRESH_BINARY);
        Scale coarse = makeScale(smallImage, smallHole, half);
        if (coarse.sources.empty())
            break;
        scales.push_back(std::move(coarse));
    }
    return scales;
}

// The coarsest scale's hole starts from a first fill brought down to it.
void startFrom(Scale& scale, const cv::Mat& first)
{
    cv::Mat small, start;
    cv::resize(first, small, scale.image.size(), 0, 0, cv::INTER_AREA);
    small.convertTo(start, CV_32F);
    start.copyTo(scale.image, scale.hole);
}

} // namespace

cv::Mat fillByPatchVotes(const cv::Mat& image, const cv::Mat& mask, const cv::Mat& first, int patchSide)
{
    cv::Mat hole;
    cv::threshold(mask, hole, 0, 255, cv::THRESH_BINARY);
    cv::Mat work;
    image.convertTo(work, CV_32F);
    work.setTo(cv::Scalar::all(0), hole);
    std::vector<Scale> scales = pyramid(work, hole, patchSide / 2);
    if (scales.back().sources.empty() || scales.back().targets.empty()) {
        cv::Mat filled;
        cv::inpaint(image, hole, filled, 3, cv::INPAINT_TELEA);
        return filled;
    }
    cv::RNG rng(0x5eed);
    startFrom(scales.back(), first);
    Field field = randomField(scales.back(), rng);
    refine(scales.back(), field, rng, kCoarsestRounds);
    for (int level = int(scales.size()) - 2; level >= 0; --level) {
        field = upsampledField(scales[level], scales[level + 1], field, rng);
        vote(scales[level], field, false);
        refine(scales[level], field, rng, kFinerRounds);
    }
    cv::Mat filled = image.clone();
    cv::Mat bytes;
    scales.front().image.convertTo(bytes, image.type());
    bytes.copyTo(filled, hole);
    return filled;
}

} // namespace picturemill
