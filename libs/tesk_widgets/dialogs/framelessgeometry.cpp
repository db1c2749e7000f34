/*
 * Plain integer arithmetic on rectangles and points, with no state and no widget. A caller turns a
 * point into edge bits, then the bits into a cursor or, with the drag distance, into a new
 * geometry. QRect's right() and bottom() are inclusive, one less than x + width, which explains
 * the + 1 corrections below.
 */
#include "framelessgeometry.h"

#include <QtGlobal>

namespace FramelessGeometry {

// There is no outer limit: a point beyond an edge still counts as near it. For a rectangle from 0
// to 99, the right corner zone is x 80 and up and the left one x below 20, 20 pixels each.
int edgesAt(const QRect& g, const QPoint& p, int sideZoneWidth)
{
    const int gx = p.x();
    const int gy = p.y();
    const bool nearRight = gx > g.right() - ZoneWidth;
    const bool nearBottom = gy > g.bottom() - ZoneWidth;
    const bool nearLeft = gx < g.x() + ZoneWidth;
    const bool nearTop = gy < g.y() + ZoneWidth;

    if (nearRight && nearBottom)
        return EdgeRight | EdgeBottom;
    if (nearLeft && nearTop)
        return EdgeLeft | EdgeTop;
    if (nearRight && nearTop)
        return EdgeRight | EdgeTop;
    if (nearLeft && nearBottom)
        return EdgeLeft | EdgeBottom;
    // Only right and bottom use sideZoneWidth: with 15 and a right() of 99 the zone starts at x
    // 85. They are tested before left and top, so they win where zones overlap in a small window.
    if (gx > g.right() - sideZoneWidth)
        return EdgeRight;
    if (gy > g.bottom() - sideZoneWidth)
        return EdgeBottom;
    if (nearLeft)
        return EdgeLeft;
    if (nearTop)
        return EdgeTop;
    return EdgeNone;
}

Qt::CursorShape cursorForEdges(int edges)
{
    switch (edges) {
    case EdgeRight | EdgeBottom:
    case EdgeLeft | EdgeTop:
        return Qt::SizeFDiagCursor;
    case EdgeRight | EdgeTop:
    case EdgeLeft | EdgeBottom:
        return Qt::SizeBDiagCursor;
    case EdgeRight:
    case EdgeLeft:
        return Qt::SizeHorCursor;
    case EdgeBottom:
    case EdgeTop:
        return Qt::SizeVerCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect stretchedGeometry(const QRect& press, int edges, const QPoint& delta, const QSize& minimum)
{
    QRect result = press;
    if (edges & EdgeRight)
        result.setWidth(press.width() + delta.x());
    if (edges & EdgeBottom)
        result.setHeight(press.height() + delta.y());
    // The width is limited first and the left edge derived from it, so the right edge stays put.
    // Pressed at x 100 with width 300 (right 399), a delta of 250 and a minimum of 200 give width
    // 200 and left 200.
    if (edges & EdgeLeft) {
        const int width = qMax(press.width() - delta.x(), minimum.width());
        result.setLeft(press.right() - width + 1);
    }
    if (edges & EdgeTop) {
        const int height = qMax(press.height() - delta.y(), minimum.height());
        result.setTop(press.bottom() - height + 1);
    }
    return result;
}

QPoint clampDragPosition(QPoint p, int availableBottom, int totalScreenWidth)
{
    if (p.y() + 50 > availableBottom)
        p.setY(availableBottom - 50);
    if (p.x() + 50 >= totalScreenWidth)
        p.setX(totalScreenWidth - 50);
    // Tested last, so it has the final word over the bottom limit. A y of -60 becomes -40, while
    // -45 is left alone.
    if (p.y() + 50 <= 0)
        p.setY(-40);
    return p;
}

Fit fitIntoArea(const QRect& geometry, const QSize& minimum, const QRect& available)
{
    Fit fit;
    // The minimum is cut to the area first; otherwise expandedTo() below could make the size
    // larger than the area again.
    fit.minimum = minimum.boundedTo(available.size());
    const QSize size = geometry.size().boundedTo(available.size()).expandedTo(fit.minimum);
    // As the size fits the area, the upper bound is not below the lower one, as qBound() needs. In
    // an area from 0 to 1919, a window at x 1800 with width 400 moves to 1520.
    const int x = qBound(available.left(), geometry.x(), available.right() - size.width() + 1);
    const int y = qBound(available.top(), geometry.y(), available.bottom() - size.height() + 1);
    fit.geometry = QRect(QPoint(x, y), size);
    return fit;
}

} // namespace FramelessGeometry
