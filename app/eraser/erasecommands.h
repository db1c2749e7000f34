#ifndef ERASER_ERASECOMMANDS_H
#define ERASER_ERASECOMMANDS_H

#include "eraser/areasnapshot.h"
#include "eraser/strokepoint.h"

#include <QImage>
#include <QList>
#include <QUndoCommand>

class ImagePainter;

// One finished brush stroke.
class DrawLineCommand : public QUndoCommand
{
public:
    DrawLineCommand(ImagePainter* layer, const Stroke& stroke);
    void redo() override;
    void undo() override;

private:
    ImagePainter* layer;
    Stroke stroke;
};

// One applied erase result. Making it first undoes the marks made since
// the previous result, so pushing it drops their commands: the history keeps
// results and the marks made after the last one.
class RemoveMarkCommand : public QUndoCommand
{
public:
    RemoveMarkCommand(ImagePainter* layer, const QImage& before, const QImage& after, bool useSelfBuilt);
    void redo() override;
    void undo() override;

private:
    ImagePainter* layer;
    bool resultShownBefore;
    QImage imageBefore;
    QImage imageAfter;
    QList<AreaSnapshot> areaSnapshots;
    QList<Stroke> strokeSnapshot;
    bool useSelfBuilt;
};

#endif // ERASER_ERASECOMMANDS_H
