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

// Lays texture, where alpha says, over backdrop; both are scaled to cover alpha's size.
inline Composite blend(const cv::Mat& backdrop, const cv::Mat& texture, const cv::Mat& alpha)
{
    Composite c;
    c.alpha = alpha;
    const cv::Size size = alpha.size();
    cv::Mat bg, fg, a;
    cover(backdrop, size).convertTo(bg, CV_32FC3);
    cover(texture, size).convertTo(fg, CV_32FC3);
    alpha.convertTo(a, CV_32F, 1.0 / 255.0);
    cv::Mat a3;
    cv::merge(std::vector<cv::Mat>{a, a, a}, a3);
    cv::Mat mixed = fg.mul(a3) + bg.mul(cv::Scalar::all(1.0) - a3);
    mixed.convertTo(c.bgr, CV_8UC3);
    return c;
}

// The subject is painted with subjectTexture and laid over backdrop.
inline Composite compose(const cv::Mat& backdrop, const cv::Mat& subjectTexture, cv::Size size)
{
    return blend(backdrop, subjectTexture, subjectAlpha(size));
}

// Short, partly transparent strokes pointing out of a shape's outline: hair or fur.
inline void addFringe(cv::Mat& alpha, const cv::Mat& shape, int length, int every, uchar strength)
{
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(shape.clone(), contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    cv::Mat dist;
    cv::distanceTransform(shape, dist, cv::DIST_L2, 3);
    const cv::Point2f centre(shape.cols / 2.0f, shape.rows / 2.0f);
    int n = 0;
    for (const auto& contour : contours)
        for (size_t i = 0; i < contour.size(); i += size_t(every), ++n) {
            const cv::Point p = contour[i];
            const cv::Point q = contour[(i + size_t(every)) % contour.size()];
            // Outward normal of the local outline, tilted a little from stroke to stroke.
            cv::Point2f t(float(q.x - p.x), float(q.y - p.y));
            const float norm = std::max(1e-3f, std::hypot(t.x, t.y));
            cv::Point2f out(t.y / norm, -t.x / norm);
            if (out.dot(cv::Point2f(p) - centre) < 0)
                out = -out;
            const float tilt = 0.35f * float((n * 7) % 5 - 2) / 2.0f;
            const cv::Point2f dir(out.x - tilt * out.y, out.y + tilt * out.x);
            const float len = float(length) * (0.5f + 0.5f * float((n * 3) % 4) / 3.0f);
            const cv::Point from(int(p.x - dir.x * 2), int(p.y - dir.y * 2));
            const cv::Point to(int(p.x + dir.x * len), int(p.y + dir.y * len));
            cv::line(alpha, from, to, cv::Scalar(strength), 1, cv::LINE_AA);
        }
    alpha = cv::max(alpha, shape);
}

// A person seen from the waist up, cut by the lower edge, with hair on the head.
inline cv::Mat personAlpha(cv::Size size)
{
    const int w = size.width;
    const int h = size.height;
    cv::Mat body = cv::Mat::zeros(size, CV_8U);
    const cv::Point head(w / 2, h * 11 / 40);
    const int r = std::min(w, h) / 9;
    cv::ellipse(body, head, {r * 4 / 5, r}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::rectangle(body, cv::Rect(w / 2 - r / 3, head.y + r / 2, r * 2 / 3, r), cv::Scalar(255), -1, cv::LINE_AA);
    const std::vector<cv::Point> torso{{w / 2 - r * 2, head.y + r * 3 / 2}, {w / 2 + r * 2, head.y + r * 3 / 2},
                                       {w / 2 + r * 5 / 2, h}, {w / 2 - r * 5 / 2, h}};
    cv::fillConvexPoly(body, torso, cv::Scalar(255), cv::LINE_AA);
    cv::circle(body, {w / 2 - r * 2 + r / 2, head.y + r * 2}, r / 2, cv::Scalar(255), -1, cv::LINE_AA);
    cv::circle(body, {w / 2 + r * 2 - r / 2, head.y + r * 2}, r / 2, cv::Scalar(255), -1, cv::LINE_AA);
    cv::Mat hairline = cv::Mat::zeros(size, CV_8U);
    cv::ellipse(hairline, head, {r * 4 / 5, r}, 0, 0, 360, cv::Scalar(255), -1);
    hairline.rowRange(head.y, h).setTo(0);
    cv::Mat alpha = body.clone();
    addFringe(alpha, hairline, r / 4, 3, 190);
    return cv::max(alpha, body);
}

// A four-legged animal in profile with fur all round and a tail.
inline cv::Mat animalAlpha(cv::Size size)
{
    const int w = size.width;
    const int h = size.height;
    const int u = std::min(w, h) / 20;
    cv::Mat shape = cv::Mat::zeros(size, CV_8U);
    cv::ellipse(shape, {w / 2, h / 2}, {u * 6, u * 3}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    const cv::Point head(w / 2 + u * 6, h / 2 - u * 3);
    cv::circle(shape, head, u * 2, cv::Scalar(255), -1, cv::LINE_AA);
    cv::fillConvexPoly(shape, std::vector<cv::Point>{{head.x - u * 2, head.y - u}, {head.x - u, head.y - u * 4}, {head.x, head.y - u}},
                       cv::Scalar(255), cv::LINE_AA);
    cv::fillConvexPoly(shape, std::vector<cv::Point>{{head.x, head.y - u}, {head.x + u, head.y - u * 4}, {head.x + u * 2, head.y - u}},
                       cv::Scalar(255), cv::LINE_AA);
    for (int i = 0; i < 4; ++i) {
        const int x = w / 2 - u * 5 + i * u * 3 + (i > 1 ? u : 0);
        cv::rectangle(shape, cv::Rect(x, h / 2, u, u * 6), cv::Scalar(255), -1, cv::LINE_AA);
    }
    cv::ellipse(shape, {w / 2 - u * 7, h / 2 - u * 2}, {u * 3, u * 4}, 0, 180, 280, cv::Scalar(255), u, cv::LINE_AA);
    cv::Mat alpha = shape.clone();
    addFringe(alpha, shape, u, 2, 170);
    return alpha;
}

// A thin upright object: a pole with a cross bar, a lamp on top and two wires.
inline cv::Mat thinObjectAlpha(cv::Size size)
{
    const int w = size.width;
    const int h = size.height;
    const int t = std::max(3, std::min(w, h) / 40);
    cv::Mat alpha = cv::Mat::zeros(size, CV_8U);
    cv::rectangle(alpha, cv::Rect(w / 2 - t / 2, h / 5, t, h * 7 / 10), cv::Scalar(255), -1, cv::LINE_AA);
    cv::rectangle(alpha, cv::Rect(w / 2 - t * 4, h * 3 / 10, t * 8, t / 2 + 1), cv::Scalar(255), -1, cv::LINE_AA);
    cv::ellipse(alpha, {w / 2, h / 5}, {t * 2, t * 3 / 2}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::rectangle(alpha, cv::Rect(w / 2 - t * 2, h * 9 / 10 - t, t * 4, t), cv::Scalar(255), -1, cv::LINE_AA);
    const int wire = std::max(2, t / 4);
    cv::line(alpha, {w / 2 - t * 4, h * 3 / 10}, {w / 2 - t * 5, h * 3 / 5}, cv::Scalar(255), wire, cv::LINE_AA);
    cv::line(alpha, {w / 2 + t * 4, h * 3 / 10}, {w / 2 + t * 5, h * 3 / 5}, cv::Scalar(255), wire, cv::LINE_AA);
    return alpha;
}

// Dark clothes with a fine weave below a lit face and hair.
inline cv::Mat darkClothes(cv::Size size)
{
    cv::Mat img(size, CV_8UC3);
    const int neck = size.height * 11 / 40 + std::min(size.width, size.height) / 12;
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int weave = 8 * (((x / 3) + (y / 3)) % 2);
            img.at<cv::Vec3b>(y, x) = y < neck ? cv::Vec3b(uchar(90 + y % 7), uchar(120 + x % 5), 175)
                                               : cv::Vec3b(uchar(58 + weave), uchar(44 + weave), uchar(40 + weave));
        }
    return img;
}

// A busy, dimly lit backdrop: the photo at a third of its brightness.
inline cv::Mat darkened(const cv::Mat& img, double factor = 0.35)
{
    cv::Mat out;
    img.convertTo(out, -1, factor);
    return out;
}

// A painted metal pole: a saturated colour shaded across its width.
inline cv::Mat paintedMetal(cv::Size size)
{
    cv::Mat img(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int shade = 40 * ((x * 16 / std::max(1, size.width)) % 2);
            img.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(30 + shade / 2), uchar(60 + shade), uchar(200 + shade / 2));
        }
    return img;
}

// A grass-like field: green noise with darker blades.
inline cv::Mat grassField(cv::Size size)
{
    cv::Mat img(size, CV_8UC3, cv::Scalar(60, 140, 90));
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 777;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(18));
    img += noise;
    for (int i = 0; i < size.width * size.height / 400; ++i) {
        const cv::Point p(cv::theRNG().uniform(0, size.width), cv::theRNG().uniform(0, size.height));
        const int len = cv::theRNG().uniform(6, 18);
        cv::line(img, p, p + cv::Point(cv::theRNG().uniform(-4, 5), -len), cv::Scalar(30, 95, 50), 1, cv::LINE_AA);
    }
    return img;
}

// Fur: streaky brown and grey noise.
inline cv::Mat furTexture(cv::Size size)
{
    cv::Mat img(size, CV_8UC3, cv::Scalar(70, 110, 150));
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 99;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(30));
    cv::blur(noise, noise, cv::Size(1, 7));
    img += noise;
    return img;
}

// A cluttered room: many overlapping shapes in many colours.
inline cv::Mat clutter(cv::Size size)
{
    cv::Mat img(size, CV_8UC3, cv::Scalar(120, 130, 140));
    cv::theRNG().state = 2024;
    const int unit = std::min(size.width, size.height);
    for (int i = 0; i < 160; ++i) {
        const cv::Point p(cv::theRNG().uniform(0, size.width), cv::theRNG().uniform(0, size.height));
        const cv::Scalar colour(cv::theRNG().uniform(0, 256), cv::theRNG().uniform(0, 256), cv::theRNG().uniform(0, 256));
        const int s = cv::theRNG().uniform(unit / 40, unit / 8);
        if (i % 2)
            cv::rectangle(img, cv::Rect(p.x, p.y, s, s * 2 / 3), colour, -1);
        else
            cv::circle(img, p, s / 2, colour, -1);
    }
    return img;
}

// A dim studio wall: a dark gradient with faint panels and noise.
inline cv::Mat darkWall(cv::Size size)
{
    cv::Mat img(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x) {
            const int panel = 6 * ((x * 6 / std::max(1, size.width)) % 2);
            img.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(28 + panel + 14 * y / size.height), uchar(30 + panel), uchar(34 + 10 * x / size.width));
        }
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 31;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(5));
    img += noise;
    return img;
}

// An open field: a pale sky over the upper half, grass below.
inline cv::Mat skyOverGrass(cv::Size size)
{
    cv::Mat img = grassField(size);
    const int horizon = size.height * 11 / 20;
    cv::Mat sky(horizon, size.width, CV_8UC3);
    for (int y = 0; y < horizon; ++y)
        sky.row(y).setTo(cv::Scalar(215 - 30 * y / horizon, 200 - 20 * y / horizon, 185));
    cv::Mat noise(sky.size(), CV_8UC3);
    cv::theRNG().state = 55;
    cv::randu(noise, cv::Scalar::all(0), cv::Scalar::all(9));
    sky += noise;
    sky.copyTo(img.rowRange(0, horizon));
    return img;
}

// A person close by, stooping into the picture from its left and lower edges:
// the dark coat fills most of the frame, the head stays clear of the top.
inline cv::Mat closePersonAlpha(cv::Size size)
{
    const int w = size.width;
    const int h = size.height;
    cv::Mat alpha = cv::Mat::zeros(size, CV_8U);
    const std::vector<cv::Point> coat{{-10, h * 3 / 10}, {w * 3 / 4, h * 3 / 10}, {w * 17 / 20, h + 10}, {-10, h + 10}};
    cv::fillConvexPoly(alpha, coat, cv::Scalar(255), cv::LINE_AA);
    cv::ellipse(alpha, {w * 7 / 20, h * 3 / 20}, {h / 10, h / 8}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::rectangle(alpha, cv::Rect(w * 7 / 20 - h / 20, h / 5, h / 10, h / 5), cv::Scalar(255), -1, cv::LINE_AA);
    return alpha;
}

// A two-coloured badge on white, as large as the picture: it touches all four
// edges, only the corners show the backdrop.
inline Composite badgeOnWhite(cv::Size size)
{
    cv::Mat alpha = cv::Mat::zeros(size, CV_8U);
    cv::ellipse(alpha, {size.width / 2, size.height / 2}, {size.width / 2 + 2, size.height / 2 + 2}, 0, 0, 360,
                cv::Scalar(255), -1, cv::LINE_AA);
    cv::Mat paint(size, CV_8UC3, cv::Scalar(60, 190, 120));
    std::vector<cv::Point> lowerHalf;
    for (int x = 0; x <= size.width; x += 8)
        lowerHalf.emplace_back(x, int(size.height * (0.5 + 0.12 * std::sin(x * 6.283 / size.width))));
    lowerHalf.emplace_back(size.width, size.height);
    lowerHalf.emplace_back(0, size.height);
    cv::fillPoly(paint, std::vector<std::vector<cv::Point>>{lowerHalf}, cv::Scalar(60, 150, 250), cv::LINE_AA);
    cv::Mat white(size, CV_8UC3, cv::Scalar::all(250));
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 77;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(3));
    white -= noise;
    return blend(white, paint, alpha);
}

// A dusk sky, deep blue overhead to warm light at the horizon, over dark
// ground, between dark lattice towers standing at both side edges: the sky
// shows at those edges only between the towers' bars.
inline cv::Mat duskBetweenTowers(cv::Size size)
{
    cv::Mat sky(size, CV_8UC3);
    for (int y = 0; y < size.height; ++y) {
        const double t = double(y) / size.height;
        const cv::Vec3b colour = t < 0.85 ? cv::Vec3b(uchar(110 - 60 * t), uchar(40 + 90 * t), uchar(20 + 200 * t))
                                          : cv::Vec3b(25, 30, 35);
        sky.row(y).setTo(cv::Scalar(colour[0], colour[1], colour[2]));
    }
    const int tower = size.width * 3 / 40;
    const int storey = size.height / 30;
    for (int x0 : {0, size.width - tower})
        for (int y = 0; y < size.height; y += storey) {
            cv::rectangle(sky, cv::Rect(x0, y, tower, storey / 4), cv::Scalar::all(30), -1);
            cv::line(sky, {x0, y}, {x0 + tower, y + storey}, cv::Scalar::all(30), std::max(2, storey / 6));
            cv::rectangle(sky, cv::Rect(x0 + tower * 4 / 9, y, tower / 9, storey), cv::Scalar::all(30), -1);
        }
    cv::Mat noise(size, CV_8UC3);
    cv::theRNG().state = 5;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(3));
    return sky + noise;
}

// The subjects the cut-out used to lose, made up without photos.
enum class Hard { DarkPerson, FurOnGrass, ThinOnClutter, ClosePerson, BadgeOnWhite, DuskBetweenTowers };

inline Composite hard(Hard kind, cv::Size size)
{
    switch (kind) {
    case Hard::DarkPerson:
        return blend(darkWall(size), darkClothes(size), personAlpha(size));
    case Hard::FurOnGrass:
        return blend(grassField(size), furTexture(size), animalAlpha(size));
    case Hard::ClosePerson:
        return blend(skyOverGrass(size), darkClothes(size), closePersonAlpha(size));
    case Hard::BadgeOnWhite:
        return badgeOnWhite(size);
    case Hard::DuskBetweenTowers:
        return blend(duskBetweenTowers(size), paintedMetal(size), subjectAlpha(size));
    case Hard::ThinOnClutter:
        break;
    }
    return blend(clutter(size), paintedMetal(size), thinObjectAlpha(size));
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
