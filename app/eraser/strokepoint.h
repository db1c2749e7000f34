#ifndef ERASER_STROKEPOINT_H
#define ERASER_STROKEPOINT_H

#include <QList>
#include <QPoint>

// One sample of a brush stroke, in source-image pixels.
struct StrokePoint
{
    QPoint pos;
    int width = 0;
};

// A stroke is drawn with the width of its last point.
using Stroke = QList<StrokePoint>;

#endif // ERASER_STROKEPOINT_H
