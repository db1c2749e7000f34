/*
 * Turns pen samples and segments into closed outlines that can be filled, and supplies the angle,
 * curve and clamping helpers that go with them. Both outline builders walk along one side, round
 * the end, come back along the other side and round the start. They rely on Qt's angles, which run
 * counterclockwise in degrees while y grows downwards. The functions keep no state, so they can be
 * called in any order.
 */
#include "board/strokes/wbgeometry.h"

#include <QPainterPath>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {
// Both conversions use this rounded value, so results match the stored
// drawings made with it (a right angle reads 90.000076).
constexpr double kRoundedPi = 3.14159;

// Unit normal (dy, -dx) of a chord; zero for a chord without length.
QPointF unitNormal(const QLineF& chord)
{
    const qreal length = chord.length();
    if (length <= 0)
        return QPointF();
    return QPointF(chord.dy(), -chord.dx()) / length;
}

QRectF square(const QPointF& centre, qreal side)
{
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}
}

namespace WbGeometry {

// Law of cosines, where b is the side opposite p2. A straight run reads about 180.00015 because of
// the rounded pi, so compare results with a tolerance.
double angle(const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    const double a = QLineF(p2, p3).length();
    const double b = QLineF(p1, p3).length();
    const double c = QLineF(p1, p2).length();
    double radians = kRoundedPi;
    if (a != 0 && c != 0) {
        // Rounding can push the quotient just past 1 or -1, where acos() would give NaN.
        const double t = std::clamp((a * a - b * b + c * c) / (2 * a * c), -1.0, 1.0);
        radians = std::acos(t);
    }
    return radians * 180 / kRoundedPi;
}

QPolygonF lineToPolygon(const QPointF& start, const QPointF& end, qreal startWidth, qreal endWidth)
{
    const QLineF line(start, end);
    const qreal alpha = line.length() > 0 ? line.angle() : 0;
    // Uses full-precision pi so that the side points meet the ends of the cap arcs; arcTo() would
    // bridge a mismatch with a line.
    const qreal theta = (90 - alpha) * (4 * std::atan(1.0)) / 180;
    const QPointF cs(std::cos(theta), std::sin(theta));
    // For (0,0) to (10,0) with width 4, cs is (0,1), so p1 is (0,-2), p2 is (0,2) and p3 is
    // (10,-2). The fourth corner, (10,2), is where the end arc stops.
    const QPointF p1 = start - cs * startWidth / 2;
    const QPointF p2 = start + cs * startWidth / 2;
    const QPointF p3 = end - cs * endWidth / 2;
    QPainterPath path;
    path.moveTo(p1);
    path.lineTo(p3);
    path.arcTo(square(end, endWidth), alpha + 90, -180);
    path.lineTo(p2);
    path.arcTo(square(start, startWidth), alpha - 90, -180);
    path.closeSubpath();
    return path.toFillPolygon();
}

QPolygonF lineToPolygon(const QLineF& line, qreal startWidth, qreal endWidth)
{
    return lineToPolygon(line.p1(), line.p2(), startWidth, endWidth);
}

QPolygonF lineToPolygon(const QLineF& line, qreal width)
{
    return lineToPolygon(line.p1(), line.p2(), width, width);
}

// A single sample becomes a round dot whatever the two flags say.
QPolygonF curveToPolygon(const QList<WbStrokeSample>& samples, bool roundStart, bool roundEnd)
{
    const int n = samples.size();
    if (n == 0)
        return QPolygonF();
    if (n == 1)
        return lineToPolygon(samples.first().first, samples.first().first, samples.first().second,
                             samples.first().second);
    QVector<QPointF> left(n);
    QVector<QPointF> right(n);
    for (int i = 0; i < n; ++i) {
        const QPointF& from = samples.at(std::max(0, i - 1)).first;
        const QPointF& to = samples.at(std::min(n - 1, i + 1)).first;
        // The direction at a sample runs from its previous to its next neighbour, which smooths
        // the sides at bends; the first and last samples use their only chord. If both neighbours
        // coincide, the normal is zero and the outline narrows to the sample itself.
        const QPointF normal = unitNormal(QLineF(from, to));
        const qreal half = samples.at(i).second / 2;
        left[i] = samples.at(i).first + normal * half;
        right[i] = samples.at(i).first - normal * half;
    }
    const QLineF firstChord(samples.at(0).first, samples.at(1).first);
    const QLineF lastChord(samples.at(n - 2).first, samples.at(n - 1).first);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(left[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(left[i]);
    // The arc starts on the left side and sweeps half a turn clockwise to right[n - 1], so the way
    // back continues without a jump.
    if (roundEnd)
        path.arcTo(square(samples.last().first, samples.last().second), lastChord.angle() + 90, -180);
    else
        path.lineTo(right[n - 1]);
    for (int i = n - 1; i >= 0; --i)
        path.lineTo(right[i]);
    if (roundStart)
        path.arcTo(square(samples.first().first, samples.first().second), firstChord.angle() - 90, -180);
    else
        path.lineTo(left[0]);
    return path.toFillPolygon();
}

QList<QPointF> quadraticBezier(const QPointF& p0, const QPointF& control, const QPointF& p2, unsigned n)
{
    QList<QPointF> points;
    if (n <= 1)
        return points;
    QPainterPath path(p0);
    path.quadTo(control, p2);
    // On a curve, pointAtPercent() takes the fraction as the Bezier parameter, so the points are
    // even in that parameter rather than in distance.
    for (unsigned i = 0; i <= n; ++i)
        points.append(path.pointAtPercent(qreal(i) / n));
    return points;
}

// For a rectangle at (0,0) of 100 by 50, the point (120,-3) becomes (100,0).
QPoint clampPoint(const QPoint& point, const QRect& rect)
{
    return QPoint(std::max(rect.left(), std::min(rect.left() + rect.width(), point.x())),
                  std::max(rect.top(), std::min(rect.top() + rect.height(), point.y())));
}

} // namespace WbGeometry
