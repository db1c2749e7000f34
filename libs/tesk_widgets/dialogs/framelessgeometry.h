#ifndef TESK_WIDGETS_FRAMELESSGEOMETRY_H
#define TESK_WIDGETS_FRAMELESSGEOMETRY_H

// The geometry rules of frameless windows (edge zones, stretching, drag
// limits), kept apart from the widgets so they can be checked headless.

#include "tesk_widgets_global.h"

#include <QPoint>
#include <QRect>
#include <QSize>

namespace FramelessGeometry {

enum Edge {
    EdgeNone = 0,
    EdgeRight = 1,
    EdgeBottom = 2,
    EdgeLeft = 4,
    EdgeTop = 8,
};

// Width of the corner, left and top zones.
constexpr int ZoneWidth = 20;
// The right and bottom zones are narrower for the cursor than for a press.
constexpr int CursorSideZoneWidth = 15;
constexpr int PressSideZoneWidth = 20;

// Edge bits of the zone of `geometry` (inclusive QRect edges) that the
// global point falls into; corners win over sides.
TESK_WIDGETS_EXPORT int edgesAt(const QRect& geometry, const QPoint& global, int sideZoneWidth);

// The resize cursor for a bit set of edges (Qt::ArrowCursor for none).
TESK_WIDGETS_EXPORT Qt::CursorShape cursorForEdges(int edges);

// Geometry after dragging `edges` by `delta` from `pressGeometry`. Left and
// top edges stop where the width/height reaches `minimum`; right and bottom
// are left to the widget's own size limits.
TESK_WIDGETS_EXPORT QRect stretchedGeometry(const QRect& pressGeometry, int edges,
                                            const QPoint& delta, const QSize& minimum);

// Keeps a dragged window's top-left reachable: at most 50 px above the
// bottom of the available area, at least 50 px left of the combined screen
// width, and pulled back to -40 when its top would leave the screen.
TESK_WIDGETS_EXPORT QPoint clampDragPosition(QPoint topLeft, int availableBottom, int totalScreenWidth);

// A window's geometry and minimum size brought inside `available`: neither
// larger than it, the top-left corner (the title bar) inside it.
struct Fit
{
    QRect geometry;
    QSize minimum;
};
TESK_WIDGETS_EXPORT Fit fitIntoArea(const QRect& geometry, const QSize& minimum, const QRect& available);

} // namespace FramelessGeometry

#endif // TESK_WIDGETS_FRAMELESSGEOMETRY_H
