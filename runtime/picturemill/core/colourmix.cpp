#include "colourmix.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace picturemill {

namespace {

// The local colour statistics change slowly, so they are kept on a grid this
// many working pixels apart; that also spares large buffers.
const int kCell = 4;
const int kStats = 10; // weight, 3 weighted colour sums, 6 weighted products

// Opponent colours with brightness weighed down: linear, so a mix of two
// colours stays the same mix, while shading and texture that only change
// brightness count for less than a change of hue.
const cv::Matx33f kOpponent(0.0f, -0.7071f, 0.7071f,     // red - green
                            -0.8165f, 0.4082f, 0.4082f,  // yellow - blue
                            0.1732f, 0.1732f, 0.1732f);  // brightness, weighed down

// Mean colour, covariance and share of the marked pixels around each grid cell.
struct LocalColours
{
    cv::Mat stats; // CV_32FC(kStats) per cell: share, mean (3), covariance bb bg br gg gr rr (6)
};

void smooth(cv::Mat& m, int radius)
{
    // Two box passes: close to a Gaussian, at a cost that does not grow with the radius.
    const cv::Size k(2 * radius + 1, 2 * radius + 1);
    cv::boxFilter(m, m, -1, k, cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
    cv::boxFilter(m, m, -1, k, cv::Point(-1, -1), true, cv::BORDER_REPLICATE);
}

LocalColours localColours(const cv::Mat& colours, const cv::Mat& sure, int radius)
{
    const cv::Size grid((colours.cols + kCell - 1) / kCell, (colours.rows + kCell - 1) / kCell);
    cv::Mat sums(grid, CV_32FC(kStats), cv::Scalar::all(0));
    for (int y = 0; y < colours.rows; ++y) {
        const cv::Vec3f* c = colours.ptr<cv::Vec3f>(y);
        const uchar* s = sure.ptr<uchar>(y);
        float* row = sums.ptr<float>(y / kCell);
        for (int x = 0; x < colours.cols; ++x) {
            if (!s[x])
                continue;
            float* o = row + (x / kCell) * kStats;
            const cv::Vec3f& v = c[x];
            o[0] += 1.0f;
            o[1] += v[0];
            o[2] += v[1];
            o[3] += v[2];
            o[4] += v[0] * v[0];
            o[5] += v[0] * v[1];
            o[6] += v[0] * v[2];
            o[7] += v[1] * v[1];
            o[8] += v[1] * v[2];
            o[9] += v[2] * v[2];
        }
    }
    smooth(sums, std::max(1, radius / kCell));

    LocalColours out;
    out.stats.create(grid, CV_32FC(kStats));
    for (int y = 0; y < grid.height; ++y) {
        const float* in = sums.ptr<float>(y);
        float* o = out.stats.ptr<float>(y);
        for (int x = 0; x < grid.width; ++x, in += kStats, o += kStats) {
            const float inv = 1.0f / std::max(in[0], 1e-4f);
            const float m0 = in[1] * inv, m1 = in[2] * inv, m2 = in[3] * inv;
            o[0] = in[0] / float(kCell * kCell);
            o[1] = m0;
            o[2] = m1;
            o[3] = m2;
            o[4] = in[4] * inv - m0 * m0;
            o[5] = in[5] * inv - m0 * m1;
            o[6] = in[6] * inv - m0 * m2;
            o[7] = in[7] * inv - m1 * m1;
            o[8] = in[8] * inv - m1 * m2;
            o[9] = in[9] * inv - m2 * m2;
        }
    }
    return out;
}

// Spread of a colour group (covariance c: bb bg br gg gr rr) along direction d.
float spreadAlong(const float* c, const cv::Vec3f& d)
{
    const float v = d[0] * d[0] * c[0] + 2 * d[0] * d[1] * c[1] + 2 * d[0] * d[2] * c[2] + d[1] * d[1] * c[3] +
                    2 * d[1] * d[2] * c[4] + d[2] * d[2] * c[5];
    return std::sqrt(std::max(0.0f, v) / std::max(1e-8f, d.dot(d)));
}

// Bilinear sample of all channels of m at (fx, fy) in its own pixel units.
void sample(const cv::Mat& m, float fx, float fy, float* out)
{
    const int n = m.channels();
    fx = std::clamp(fx, 0.0f, float(m.cols - 1));
    fy = std::clamp(fy, 0.0f, float(m.rows - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, m.cols - 1), y1 = std::min(y0 + 1, m.rows - 1);
    const float wx = fx - float(x0), wy = fy - float(y0);
    const float* a = m.ptr<float>(y0) + x0 * n;
    const float* b = m.ptr<float>(y0) + x1 * n;
    const float* c = m.ptr<float>(y1) + x0 * n;
    const float* d = m.ptr<float>(y1) + x1 * n;
    for (int i = 0; i < n; ++i)
        out[i] = (a[i] * (1 - wx) + b[i] * wx) * (1 - wy) + (c[i] * (1 - wx) + d[i] * wx) * wy;
}

} // namespace

void mixEdgesByColour(const cv::Mat& coarse, const cv::Mat& smallGuide, const cv::Mat& fullGuide, cv::Mat& alpha)
{
    // The band reaches further into the subject than out of it: fur and hair
    // often make it into the coarse mask as a solid fringe.
    const int band = std::max(3, std::max(coarse.cols, coarse.rows) / 40);
    cv::Mat inside, outside;
    cv::distanceTransform(coarse, inside, cv::DIST_L2, cv::DIST_MASK_3);
    cv::distanceTransform(coarse == 0, outside, cv::DIST_L2, cv::DIST_MASK_3);
    const cv::Mat sureSubject = inside > 2 * band;
    const cv::Mat thinSure = inside > 2;
    const cv::Mat sureBackdrop = outside > band;
    if (cv::countNonZero(thinSure) == 0 || cv::countNonZero(sureBackdrop) == 0)
        return;

    cv::Mat colours;
    smallGuide.convertTo(colours, CV_32FC3, 1.0 / 255.0);
    cv::transform(colours, colours, kOpponent);
    // The subject's colour is taken well inside it where it is wide, and just
    // inside the outline where it is thin.
    const LocalColours deep = localColours(colours, sureSubject, 2 * band);
    const LocalColours near = localColours(colours, thinSure, band);
    const LocalColours backdrop = localColours(colours, sureBackdrop, 2 * band);

    // At the working size: how much to trust the mix (weight) and the mix as
    // a linear function of a pixel's BGR values (gain . bgr + offset), so the
    // full-size pixels are mixed at the cost of a guided filter.
    cv::Mat mix(coarse.size(), CV_32FC(5), cv::Scalar::all(0)); // weight, gain (3), offset
    cv::Mat changes(coarse.size(), CV_8U, cv::Scalar(0));
    const cv::Matx33f toBgr = kOpponent.t() * (1.0f / 255.0f);
    cv::parallel_for_(cv::Range(0, coarse.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const float* in = inside.ptr<float>(y);
            const float* out = outside.ptr<float>(y);
            for (int x = 0; x < coarse.cols; ++x) {
                if (in[x] > 2 * band || out[x] > band)
                    continue;
                const float gx = (x + 0.5f) / kCell - 0.5f;
                const float gy = (y + 0.5f) / kCell - 0.5f;
                float s[kStats], b[kStats];
                sample(deep.stats, gx, gy, s);
                if (s[0] < 0.05f)
                    sample(near.stats, gx, gy, s);
                sample(backdrop.stats, gx, gy, b);
                const cv::Vec3f f(s[1], s[2], s[3]);
                const cv::Vec3f back(b[1], b[2], b[3]);
                const cv::Vec3f d = f - back;
                const float length = std::max(d.dot(d), 1e-6f);
                // How clearly the two colours differ, against how much each one varies.
                const float ratio = std::sqrt(length) / (spreadAlong(s + 4, d) + spreadAlong(b + 4, d) + 0.02f);
                // Too few marked pixels nearby and the mean colour means little.
                const float seen = std::min(s[0], b[0]) / 0.05f;
                const float trust = std::clamp((ratio - 1.0f) / 1.5f, 0.0f, 1.0f) * std::min(1.0f, seen);
                if (trust <= 0.0f)
                    continue;
                const cv::Vec3f colour = colours.at<cv::Vec3f>(y, x);
                const float mixed = std::clamp((colour - back).dot(d) / length, 0.0f, 1.0f);
                // A colour off the line between the two is no mix of them (a
                // white patch on an orange coat over grey grass): leave it be.
                const cv::Vec3f off = colour - (back + d * mixed);
                const float fits = std::clamp(1.0f - std::sqrt(off.dot(off) / length) * 1.5f, 0.0f, 1.0f);
                const float weight = trust * fits;
                const cv::Vec3f gain = toBgr * (d * (1.0f / length));
                float* m = mix.ptr<float>(y) + x * 5;
                m[0] = weight;
                m[1] = gain[0];
                m[2] = gain[1];
                m[3] = gain[2];
                m[4] = -back.dot(d) / length;
                if (weight > 0.01f && std::abs(mixed - coarse.at<uchar>(y, x) / 255.0f) > 0.02f)
                    changes.at<uchar>(y, x) = 255;
            }
        }
    });
    // Only where the mix changes something is it worked out at the full size.
    cv::dilate(changes, changes, cv::Mat());

    const float sx = float(coarse.cols) / fullGuide.cols;
    const float sy = float(coarse.rows) / fullGuide.rows;
    cv::parallel_for_(cv::Range(0, fullGuide.rows), [&](const cv::Range& rows) {
        for (int y = rows.start; y < rows.end; ++y) {
            const uchar* todo = changes.ptr<uchar>(std::min(coarse.rows - 1, int(y * sy)));
            const cv::Vec3b* px = fullGuide.ptr<cv::Vec3b>(y);
            uchar* out = alpha.ptr<uchar>(y);
            const float fy = (y + 0.5f) * sy - 0.5f;
            for (int x = 0; x < fullGuide.cols; ++x) {
                if (!todo[std::min(coarse.cols - 1, int(x * sx))])
                    continue;
                float m[5];
                sample(mix, (x + 0.5f) * sx - 0.5f, fy, m);
                const float mixed = std::clamp(m[1] * px[x][0] + m[2] * px[x][1] + m[3] * px[x][2] + m[4], 0.0f, 1.0f);
                out[x] = cv::saturate_cast<uchar>((m[0] * mixed + (1 - m[0]) * (out[x] / 255.0f)) * 255.0f);
            }
        }
    });
}

} // namespace picturemill
