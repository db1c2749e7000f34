#ifndef ERASER_AREASNAPSHOT_H
#define ERASER_AREASNAPSHOT_H

#include "shell/settings/shapetype.h"

#include <QPoint>
#include <QSize>
#include <QVector>

class ImagePainter;
class TContainer;

// What it takes to rebuild a mark area: kind, id, recorded geometry and
// the polygon's points (global coordinates).
struct AreaSnapshot
{
    int id = 0;
    ShapeType kind = ShapeRectangle;
    QPoint pos;
    QSize size;
    QSize sourceFrame;
    QSize displayFrame;
    QVector<QPoint> points;

    static AreaSnapshot of(const TContainer* area);
    // A new area of the layer with this id and kind, mapped from the given
    // geometry; not yet attached.
    static TContainer* makeArea(ImagePainter* layer, int id, ShapeType kind, QPoint pos, QSize size,
                                QSize sourceFrame, QSize displayFrame, const QVector<QPoint>& points);
    // Rebuilds the area on the layer: mapped from the recorded geometry,
    // laid out for the layer, filled, focused and shown.
    TContainer* restore(ImagePainter* layer) const;
};

#endif // ERASER_AREASNAPSHOT_H
