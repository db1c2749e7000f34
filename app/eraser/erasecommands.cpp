/*
 * Undo commands for a brush stroke and for an erase result that replaces the shown image. The
 * result command takes the place of the marks that led to it on the undo stack and keeps its own
 * copy of them.
 */
#include "eraser/erasecommands.h"

#include "eraser/areacommands.h"
#include "eraser/eraseglobals.h"
#include "eraser/imagepainter.h"
#include "video/overlay/tcontainer.h"

DrawLineCommand::DrawLineCommand(ImagePainter* layer, const Stroke& stroke)
    : QUndoCommand(QStringLiteral("Draw Line Command"))
    , layer(layer)
    , stroke(stroke)
{
}

void DrawLineCommand::redo()
{
    layer->appendStroke(stroke);
}

void DrawLineCommand::undo()
{
    // Removes the newest stroke, which is this one because the stack undoes in reverse order.
    layer->removeLastStroke();
}

RemoveMarkCommand::RemoveMarkCommand(ImagePainter* layer, const QImage& before, const QImage& after,
                                     bool useSelfBuilt)
    : QUndoCommand(QStringLiteral("Remove Mark Command"))
    , layer(layer)
    , resultShownBefore(layer->isResultShown())
    , imageBefore(before)
    , imageAfter(after)
    , strokeSnapshot(layer->finishedStrokes())
    , useSelfBuilt(useSelfBuilt)
{
    for (const TContainer* area : layer->areaItems())
        areaSnapshots.append(AreaSnapshot::of(area));
    // Rewinding undoes the mark commands and so takes their strokes and areas off the layer, which
    // is why the snapshots come first. With an erase, a line and a rectangle on the stack, i stops
    // at 1, and pushing this command then discards the two marks.
    QUndoStack* stack = layer->stack();
    for (int i = 0; i < stack->count(); ++i) {
        const QUndoCommand* command = stack->command(i);
        if (dynamic_cast<const DrawLineCommand*>(command) || dynamic_cast<const CommomCommand*>(command)) {
            stack->setIndex(i);
            break;
        }
    }
}

void RemoveMarkCommand::redo()
{
    layer->showImage(imageAfter);
    layer->setResultShown(true);
    layer->clearMarks();
    layer->update();
}

void RemoveMarkCommand::undo()
{
    layer->showImage(imageBefore);
    layer->setResultShown(resultShownBefore);
    // The marks come back only when the user has since switched the engine.
    if (useSelfBuilt != g_eraseSelfBuiltSelected) {
        layer->replaceStrokes(strokeSnapshot);
        for (const AreaSnapshot& snapshot : qAsConst(areaSnapshots))
            snapshot.restore(layer);
    }
    layer->setMarksDrawn(true);
    layer->update();
}
