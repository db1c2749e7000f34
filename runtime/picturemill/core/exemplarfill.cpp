/*
 * Fills a hole by repeatedly choosing the most promising pixel on its edge, finding the known
 * patch that best matches what is known around it, and copying that patch into the missing pixels.
 * The picture, the known and to-fill masks and the confidence map change together after each copy,
 * while the permitted sources and the gradients stay as first computed. Whatever the patch loop
 * cannot fill is diffused at the end.
 */
#include "exemplarfill.h"

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

#include <cfloat>
#include <cmath>
#include <vector>

namespace picturemill {

namespace {

// Patch half-width: 11 x 11 patches carry enough structure to match on and
// fill the hole in few steps.
constexpr int kHalf = 5;
constexpr int kPatch = 2 * kHalf + 1;
// How far from the patch to fill its source is sought, in working pixels.
constexpr int kSearchRadius = 40;

// Works on a padded copy, so the caller's picture is untouched. Call run() once, then unfilled()
// to learn what it left.
class ExemplarFill
{
public:
    ExemplarFill(const cv::Mat& image, const cv::Mat& mask)
        : m_inside(kHalf, kHalf, image.cols, image.rows)
    {
        // The padding lets a patch centred on any picture pixel stay inside the matrices without
        // bounds checks.
        cv::copyMakeBorder(image, m_image, kHalf, kHalf, kHalf, kHalf, cv::BORDER_REPLICATE);
        cv::copyMakeBorder(mask, m_toFill, kHalf, kHalf, kHalf, kHalf, cv::BORDER_CONSTANT, 0);
        cv::threshold(m_toFill, m_toFill, 0, 255, cv::THRESH_BINARY);
        // The padding counts as neither known nor to fill, so it is never matched against, copied
        // from or written to.
        m_known = cv::Mat::zeros(m_image.size(), CV_8U);
        m_known(m_inside).setTo(255);
        m_known.setTo(0, m_toFill);
        m_known.convertTo(m_confidence, CV_32F, 1.0 / 255.0);
        // A source patch lies wholly on known pixels.
        cv::erode(m_known, m_source, cv::Mat::ones(kPatch, kPatch, CV_8U), cv::Point(-1, -1), 1, cv::BORDER_CONSTANT, 0);
        cv::Mat gray;
        if (m_image.channels() == 3)
            cv::cvtColor(m_image, gray, cv::COLOR_BGR2GRAY);
        else
            gray = m_image;
        cv::Scharr(gray, m_gradX, CV_32F, 1, 0);
        cv::Scharr(gray, m_gradY, CV_32F, 0, 1);
        // Gradients next to the hole see the mark, not the picture.
        cv::erode(m_known, m_gradientKnown, cv::Mat::ones(3, 3, CV_8U));
    }

    cv::Mat run()
    {
        cv::Point target;
        // Each round fills at least the target pixel itself, so the loop ends. A target with no
        // source ends it early and leaves the remaining hole marked.
        while (nextTarget(&target)) {
            cv::Point source;
            if (!bestSource(target, &source))
                break;
            copyPatch(source, target);
        }
        return m_image(m_inside).clone();
    }

    cv::Mat unfilled() const { return m_toFill(m_inside); }

private:
    static cv::Rect patchAt(const cv::Point& centre) { return {centre.x - kHalf, centre.y - kHalf, kPatch, kPatch}; }

    // The edge pixel of the hole to fill next: well-known surroundings
    // (confidence) times structure flowing into the hole (data term).
    bool nextTarget(cv::Point* target) const
    {
        cv::Mat front;
        // Growing the known area by one pixel and keeping what falls in the hole gives the hole
        // pixels with a known neighbour. There are none when the hole is full or when nothing at
        // all is known.
        cv::dilate(m_known, front, cv::Mat::ones(3, 3, CV_8U));
        front &= m_toFill;
        std::vector<cv::Point> edge;
        cv::findNonZero(front, edge);
        if (edge.empty())
            return false;
        cv::Mat knownShare, normalX, normalY;
        // The gradient of the known mask points across the hole's edge, which serves as the edge's
        // normal.
        m_known.convertTo(knownShare, CV_32F, 1.0 / 255.0);
        cv::Scharr(knownShare, normalX, CV_32F, 1, 0);
        cv::Scharr(knownShare, normalY, CV_32F, 0, 1);
        double best = -1.0;
        for (const cv::Point& p : edge) {
            const double priority = confidence(p) * dataTerm(p, normalX.at<float>(p), normalY.at<float>(p));
            if (priority > best) {
                best = priority;
                *target = p;
            }
        }
        return true;
    }

    // Share of the patch that can be relied on. Beside a long straight edge 5 of 11 columns are
    // known, giving 55 / 121, about 0.45. Filled pixels inherit their target's value, so it drops
    // towards the middle of the hole.
    double confidence(const cv::Point& p) const { return cv::sum(m_confidence(patchAt(p)))[0] / (kPatch * kPatch); }

    // The strongest known isophote in the patch, against the hole edge's normal.
    double dataTerm(const cv::Point& p, float normalX, float normalY) const
    {
        float gx = 0, gy = 0, strongest = 0;
        for (int y = p.y - kHalf; y <= p.y + kHalf; ++y)
            for (int x = p.x - kHalf; x <= p.x + kHalf; ++x) {
                if (!m_gradientKnown.at<uchar>(y, x))
                    continue;
                const float a = m_gradX.at<float>(y, x), b = m_gradY.at<float>(y, x);
                if (a * a + b * b > strongest) {
                    strongest = a * a + b * b;
                    gx = a;
                    gy = b;
                }
            }
        // The small term avoids dividing by zero where the mask's gradient cancels out, as at a
        // one-pixel hole.
        const float normal = std::sqrt(normalX * normalX + normalY * normalY) + 1e-6f;
        // The product is largest when a line runs straight into the hole and zero when it runs
        // along the edge. A full 0 to 255 step gives a Scharr value of 16 * 255, scaled here to 1.
        // The added 1e-3 lets confidence decide in flat areas.
        return std::abs(gx * normalY - gy * normalX) / normal / (16.0f * 255.0f) + 1e-3;
    }

    // Sum of squared differences over the target's known pixels.
    double distance(const cv::Point& source, const cv::Point& target, const std::vector<cv::Point>& knownOffsets) const
    {
        const int channels = m_image.channels();
        double sum = 0;
        // The sum is not divided by the number of pixels, since all candidates for one target are
        // compared over the same offsets.
        for (const cv::Point& d : knownOffsets) {
            const uchar* s = m_image.ptr<uchar>(source.y + d.y) + (source.x + d.x) * channels;
            const uchar* t = m_image.ptr<uchar>(target.y + d.y) + (target.x + d.x) * channels;
            for (int c = 0; c < channels; ++c)
                sum += (int(s[c]) - int(t[c])) * (int(s[c]) - int(t[c]));
        }
        return sum;
    }

    // Searched on every other position, then refined around the best.
    bool bestSource(const cv::Point& target, cv::Point* source) const
    {
        std::vector<cv::Point> knownOffsets;
        for (int dy = -kHalf; dy <= kHalf; ++dy)
            for (int dx = -kHalf; dx <= kHalf; ++dx)
                if (m_known.at<uchar>(target.y + dy, target.x + dx))
                    knownOffsets.emplace_back(dx, dy);
        // Clipped to the picture without its padding, so every candidate's patch stays inside the
        // matrices.
        const cv::Rect window = cv::Rect(target.x - kSearchRadius, target.y - kSearchRadius, 2 * kSearchRadius + 1,
                                         2 * kSearchRadius + 1)
                                & cv::Rect(kHalf, kHalf, m_image.cols - 2 * kHalf, m_image.rows - 2 * kHalf);
        double best = DBL_MAX;
        auto consider = [&](const cv::Point& candidate) {
            if (!window.contains(candidate) || !m_source.at<uchar>(candidate))
                return;
            const double d = distance(candidate, target, knownOffsets);
            if (d < best) {
                best = d;
                *source = candidate;
            }
        };
        // In a full 81 x 81 window this tries 41 x 41 positions, about a quarter of them.
        for (int y = window.y; y < window.br().y; y += 2)
            for (int x = window.x; x < window.br().x; x += 2)
                consider({x, y});
        if (best == DBL_MAX)
            return false;
        // A copy is needed because consider() may move *source while the loop still steps around
        // the coarse match.
        const cv::Point coarse = *source;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                consider(coarse + cv::Point(dx, dy));
        return true;
    }

    void copyPatch(const cv::Point& source, const cv::Point& target)
    {
        const cv::Rect to = patchAt(target);
        const cv::Mat holePart = m_toFill(to).clone();
        // Must be read before the new pixels get their confidence, or they would raise the value
        // they are given.
        const double targetConfidence = confidence(target);
        // The two patches may overlap, but sources hold only originally known pixels and the copy
        // writes only hole pixels, so it never overwrites what it reads.
        m_image(patchAt(source)).copyTo(m_image(to), holePart);
        m_confidence(to).setTo(targetConfidence, holePart);
        m_known(to).setTo(255, holePart);
        m_toFill(to).setTo(0, holePart);
    }

    cv::Rect m_inside;
    cv::Mat m_image, m_toFill, m_known, m_confidence, m_source;
    cv::Mat m_gradX, m_gradY, m_gradientKnown;
};

} // namespace

cv::Mat fillByExemplars(const cv::Mat& image, const cv::Mat& mask)
{
    ExemplarFill fill(image, mask);
    cv::Mat result = fill.run();
    const cv::Mat left = fill.unfilled();
    if (cv::countNonZero(left) > 0) { // no known patch near enough: diffuse the rest
        cv::Mat diffused;
        // Starts from the partly filled result, so patches already copied count as surroundings
        // for the rest.
        cv::inpaint(result, left, diffused, 3, cv::INPAINT_TELEA);
        diffused.copyTo(result, left);
    }
    return result;
}

} // namespace picturemill
