/*
 * Undo commands that create, move, resize and delete mark areas on an ImagePainter. Undo and redo
 * can destroy and rebuild the area widgets, so a command keeps an id and geometry and looks up the
 * live area when it runs; a rebuilt area gets the same id, which lets neighbouring commands find
 * it. QUndoStack runs redo on push, so that first call performs the creation, move or deletion
 * itself.
 */
#include "eraser/areacommands.h"

#include "eraser/areasnapshot.h"
#include "eraser/imagepainter.h"
#include "video/overlay/tcontainer.h"

namespace {

AreaGeometry recordedGeometry(const TContainer* area)
{
    return {area->recordedPos, area->recordedSize, area->recordedSourceFrame, area->recordedDisplayFrame};
}

void record(TContainer* area, const AreaGeometry& g)
{
    area->recordedPos = g.pos;
    area->recordedSize = g.size;
    area->recordedSourceFrame = g.sourceFrame;
    area->recordedDisplayFrame = g.displayFrame;
}

void mapFrom(TContainer* area, const AreaGeometry& g)
{
    area->mapToSource(g.pos, g.size, g.sourceFrame, g.displayFrame);
}

} // namespace

CommomCommand::CommomCommand(ImagePainter* layer, int areaId, const QString& text)
    : QUndoCommand(text)
    , layer(layer)
    , areaId(areaId)
{
}

// Builds from created, not saved, so redoing a creation gives the first geometry, and later move
// and resize commands apply theirs on top.
void CommomCommand::createArea(ShapeType kind)
{
    area = AreaSnapshot::makeArea(layer, areaId, kind, created.pos, created.size, created.sourceFrame,
                                  created.displayFrame, points);
    layer->attachArea(area);
}

void CommomCommand::removeArea()
{
    // The flag is put back ahead of the lookup, so it applies even when the area is already gone.
    layer->setMarksDrawn(marksDrawnBefore);
    TContainer* live = layer->findArea(areaId);
    if (!live)
        return;
    saved = recordedGeometry(live);
    layer->detachArea(live);
    delete live;
    area = nullptr;
}

CreateRectCommand::CreateRectCommand(ImagePainter* layer, int areaId, const AreaGeometry& geometry)
    : CommomCommand(layer, areaId, QStringLiteral("Create Rect Mark"))
{
    created = geometry;
}

CreatePolygonMyCommand::CreatePolygonMyCommand(ImagePainter* layer, int areaId, const AreaGeometry& geometry,
                                               const QVector<QPoint>& globalPoints)
    : CommomCommand(layer, areaId, QStringLiteral("PolygonMy Command"))
{
    created = geometry;
    points = globalPoints;
}

MoveRectCommand::MoveRectCommand(ImagePainter* layer, int areaId, QPoint newPos, QPoint previousPos)
    : CommomCommand(layer, areaId, QStringLiteral("Move Rect Command"))
    , previousPos(previousPos)
{
    saved.pos = newPos;
}

void MoveRectCommand::moveTo(QPoint pos)
{
    area = layer->findArea(areaId);
    if (!area)
        return;
    area->updateDisplaySize(layer->size());
    area->move(pos);
    area->recordedPos = pos;
    layer->update();
}

ResizeRectCommand::ResizeRectCommand(ImagePainter* layer, int areaId, const AreaGeometry& newGeometry,
                                     const AreaGeometry& previous)
    : CommomCommand(layer, areaId, QStringLiteral("Resize Rect Command"))
    , previous(previous)
{
    saved = newGeometry;
}

// A drag from 100x50 to 200x80 keeps the first size in previous and the second in saved. The push
// maps 200x80 without a new layout, undo maps 100x50 and lays out, and a later redo lays out too.
void ResizeRectCommand::redo()
{
    area = layer->findArea(areaId);
    if (area) {
        mapFrom(area, saved);
        record(area, saved);
        // The first redo is the drag itself: the area already sits there.
        if (replayed)
            area->updateDisplaySize(layer->size());
    }
    replayed = true;
    layer->update();
}

void ResizeRectCommand::undo()
{
    area = layer->findArea(areaId);
    if (!area)
        return;
    mapFrom(area, previous);
    area->updateDisplaySize(layer->size());
    record(area, previous);
    layer->update();
}

DeleteRectCommand::DeleteRectCommand(ImagePainter* layer, TContainer* target)
    : CommomCommand(layer, target->itemId,
                    target->shapeType == ShapePolygon ? QStringLiteral("Delete PolygonMy Mark")
                                                      : QStringLiteral("Delete Rect Mark"))
{
    area = target;
    // Taken from the live mapping rather than the recorded fields; undo rebuilds from these values
    // once the target is gone.
    created = {target->lastMappedPos(), target->lastMappedSize(), target->sourceFrameSize(),
               target->displayFrameSize()};
    saved = recordedGeometry(target);
    points = target->globalPoints();
    marksDrawnBefore = layer->isMarksDrawn();
}

void DeleteRectCommand::redo()
{
    TContainer* live = layer->findArea(areaId);
    if (live) {
        layer->detachArea(live);
        // deleteLater waits for the event loop, so the area is hidden at once.
        live->hide();
        live->deleteLater();
    }
    area = nullptr;
    layer->setMarksDrawn(marksDrawnBefore);
}

void DeleteRectCommand::undo()
{
    // The command text doubles as the stored kind, so the constructor's wording matters: "Delete
    // PolygonMy Mark" does not contain "Rect" and falls through to the polygon branch.
    if (text().contains(QStringLiteral("Rect")))
        createArea(ShapeRectangle);
    else if (text().contains(QStringLiteral("PolygonMy")))
        createArea(ShapePolygon);
}
