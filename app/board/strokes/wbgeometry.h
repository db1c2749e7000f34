#ifndef WBGEOMETRY_H
#define WBGEOMETRY_H

#include <QLineF>
#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

// One pen sample: a point and the pen width there.
using WbStrokeSample = QPair<QPointF, qreal>;

// Geometry of strokes, shared by the scene, the polygon items and the view.
namespace WbGeometry {

// Degrees at p2 between p2->p1 and p2->p3, in [0, 180]; coinciding points give 180.
double angle(const QPointF& p1, const QPointF& p2, const QPointF& p3);

// Outline of a straight segment with round caps.
QPolygonF lineToPolygon(const QLineF& line, qreal startWidth, qreal endWidth);
QPolygonF lineToPolygon(const QLineF& line, qreal width);
QPolygonF lineToPolygon(const QPointF& start, const QPointF& end, qreal startWidth, qreal endWidth);

// Outline of a chain of samples; the ends are round or flat.
QPolygonF curveToPolygon(const QList<WbStrokeSample>& samples, bool roundStart, bool roundEnd);

// n + 1 points along a quadratic curve, evenly spaced by length; empty for n <= 1.
QList<QPointF> quadraticBezier(const QPointF& p0, const QPointF& control, const QPointF& p2, unsigned n);

// The point moved into the rectangle, whose bounds reach one past its last pixel.
QPoint clampPoint(const QPoint& point, const QRect& rect);

} // namespace WbGeometry

#endif // WBGEOMETRY_H
