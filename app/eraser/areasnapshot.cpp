/*
 * Saves a mark area as plain values and builds a new TContainer from them. The geometry comes from
 * the recorded fields, so a change not yet recorded on the area is not part of the snapshot.
 * makeArea also serves the area commands, which attach the result themselves.
 */
#include "eraser/areasnapshot.h"

#include "eraser/imagepainter.h"
#include "video/overlay/tcontainer.h"

AreaSnapshot AreaSnapshot::of(const TContainer* area)
{
    AreaSnapshot s;
    s.id = area->itemId;
    s.kind = area->shapeType;
    s.pos = area->recordedPos;
    s.size = area->recordedSize;
    s.sourceFrame = area->recordedSourceFrame;
    s.displayFrame = area->recordedDisplayFrame;
    s.points = area->globalPoints();
    return s;
}

TContainer* AreaSnapshot::makeArea(ImagePainter* layer, int id, ShapeType kind, QPoint pos, QSize size,
                                   QSize sourceFrame, QSize displayFrame, const QVector<QPoint>& points)
{
    if (kind == ShapePolygon)
        return new TContainer(layer, id, points, pos, size, sourceFrame, displayFrame);
    return new TContainer(layer, id, pos, size, sourceFrame, displayFrame);
}

TContainer* AreaSnapshot::restore(ImagePainter* layer) const
{
    TContainer* area = makeArea(layer, id, kind, pos, size, sourceFrame, displayFrame, points);
    layer->connectArea(area);
    area->mapToSource(pos, size, sourceFrame, displayFrame);
    // Written back so that a snapshot taken of the restored area gives the same geometry again.
    area->recordedPos = pos;
    area->recordedSize = size;
    area->recordedSourceFrame = sourceFrame;
    area->recordedDisplayFrame = displayFrame;
    area->updateDisplaySize(layer->size());
    area->setFilled(true);
    area->setDeleteSelf(false);
    layer->attachArea(area);
    area->setFocus();
    return area;
}
