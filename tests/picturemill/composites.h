// Pictures with a known cut-out: a subject with hard, soft, feathered and
// thin edges (and a hair-like fringe) drawn with a known alpha over a backdrop.
#pragma once

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace composites {

struct Composite
{
    cv::Mat bgr;
    cv::Mat alpha; // CV_8U, the truth
};

// Scales and crops a picture so it covers size exactly.
inline cv::Mat cover(const cv::Mat& img, cv::Size size)
{
    const double scale = std::max(double(size.width) / img.cols, double(size.height) / img.rows);
    cv::Mat scaled;
    cv::resize(img, scaled, cv::Size(), scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
    const cv::Rect crop((scaled.cols - size.width) / 2, (scaled.rows - size.height) / 2, size.width, size.height);
    return scaled(crop).clone();
}

inline cv::Mat subjectAlpha(cv::Size size)
{
    const int w = size.width;
    const int h = size.height;
    const int unit = std::min(w, h);
    cv::Mat alpha = cv::Mat::zeros(size, CV_8U);

    // Body: anti-aliased hard edge.
    cv::ellipse(alpha, {w / 2, h * 3 / 5}, {w / 5, h * 3 / 10}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    // Arm: a thin bar a few pixels wide.
    cv::line(alpha, {w / 2, h * 11 / 20}, {w * 3 / 4, h * 2 / 5}, cv::Scalar(255), std::max(2, unit / 120), cv::LINE_AA);

    // Head: a feathered (blurred) edge.
    cv::Mat head = cv::Mat::zeros(size, CV_8U);
    const cv::Point centre(w / 2, h * 3 / 10);
    const int radius = unit / 8;
    cv::circle(head, centre, radius, cv::Scalar(255), -1, cv::LINE_AA);
    cv::GaussianBlur(head, head, cv::Size(), std::max(1.0, unit / 160.0));
    alpha = cv::max(alpha, head);

    // Hair: thin, partly transparent strokes out of the top of the head.
    cv::Mat hair = cv::Mat::zeros(size, CV_8U);
    for (int i = 0; i < 48; ++i) {
        const double angle = (-160.0 + 140.0 * i / 47.0) * CV_PI / 180.0;
        const double length = radius * (0.25 + 0.2 * ((i * 7) % 5) / 4.0);
        const cv::Point from(centre.x + int(radius * 0.9 * std::cos(angle)), centre.y + int(radius * 0.9 * std::sin(angle)));
        const cv::Point to(centre.x + int((radius + length) * std::cos(angle)), centre.y + int((radius + length) * std::sin(angle)));
        cv::line(hair, from, to, cv::Scalar(200), 1, cv::LINE_AA);
    }
    return cv::max(alpha, hair);
}

// The subject is painted with subjectTexture and laid over backdrop.
inline Composite compose(const cv::Mat& backdrop, const cv::Mat& subjectTexture, cv::Size size)
{
    Composite c;
    c.alpha = subjectAlpha(size);
    cv::Mat bg, fg, a;
    cover(backdrop, size).convertTo(bg, CV_32FC3);
    cover(subjectTexture, size).convertTo(fg, CV_32FC3);
    c.alpha.convertTo(a, CV_32F, 1.0 / 255.0);
    cv::Mat a3;
    cv::merge(std::vector<cv::Mat>{a, a, a}, a3);
    cv::Mat mixed = fg.mul(a3) + bg.mul(cv::Scalar::all(1.0) - a3);
    mixed.convertTo(c.bgr, CV_8UC3);
    return c;
}

// A backdrop and subject made up without photos: a shaded, noisy wall and a
// textured, differently coloured subject.
inline Composite synthetic(cv::Size size)
{
    cv::Mat wall(size, CV_8UC3), cloth(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            wall.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(150 + 60 * x / size.width), uchar(170 + 40 * y / size.height), 185);
            cloth.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(60 + 30 * ((x / 7 + y / 9) % 2)), 80, uchar(140 + 50 * y / size.height));
        }
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 4242;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(8));
    wall += noise;
    return compose(wall, cloth, size);
}

// Share of pixels that agree on alpha >= 0.5, over those that either calls opaque.
inline double iou(const cv::Mat& alpha, const cv::Mat& truth)
{
    const cv::Mat a = alpha >= 128;
    const cv::Mat t = truth >= 128;
    const double both = cv::countNonZero(a & t);
    const double either = cv::countNonZero(a | t);
    return either > 0 ? both / either : 1.0;
}

// Mean absolute alpha error, 0 (exact) to 1.
inline double alphaError(const cv::Mat& alpha, const cv::Mat& truth)
{
    cv::Mat diff;
    cv::absdiff(alpha, truth, diff);
    return cv::mean(diff)[0] / 255.0;
}

} // namespace composites
