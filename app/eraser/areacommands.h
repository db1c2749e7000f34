#ifndef ERASER_AREACOMMANDS_H
#define ERASER_AREACOMMANDS_H

#include "shell/settings/shapetype.h"

#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QUndoCommand>
#include <QVector>

class ImagePainter;
class TContainer;

// Geometry of an area as its commands keep it.
struct AreaGeometry
{
    QPoint pos;
    QSize size;
    QSize sourceFrame;
    QSize displayFrame;
};

// Base of the area commands; areas are found by id, so a command whose
// area is gone changes nothing.
class CommomCommand : public QUndoCommand
{
public:
    CommomCommand(ImagePainter* layer, int areaId, const QString& text);
    void redo() override {}
    void undo() override {}

    QPointer<TContainer> area;
    ImagePainter* layer;
    int areaId;
    AreaGeometry saved;
    AreaGeometry created;
    bool marksDrawnBefore = false;
    QVector<QPoint> points;

protected:
    // Creates the area from the creation geometry and attaches it.
    void createArea(ShapeType kind);
    // Takes the area out and deletes it at once, keeping its geometry.
    void removeArea();
};

class CreateRectCommand : public CommomCommand
{
public:
    CreateRectCommand(ImagePainter* layer, int areaId, const AreaGeometry& geometry);
    void redo() override { createArea(ShapeRectangle); }
    void undo() override { removeArea(); }
};

class CreatePolygonMyCommand : public CommomCommand
{
public:
    CreatePolygonMyCommand(ImagePainter* layer, int areaId, const AreaGeometry& geometry,
                           const QVector<QPoint>& globalPoints);
    void redo() override { createArea(ShapePolygon); }
    void undo() override { removeArea(); }
};

class MoveRectCommand : public CommomCommand
{
public:
    MoveRectCommand(ImagePainter* layer, int areaId, QPoint newPos, QPoint previousPos);
    void redo() override { moveTo(saved.pos); }
    void undo() override { moveTo(previousPos); }

private:
    void moveTo(QPoint pos);
    QPoint previousPos;
};

class ResizeRectCommand : public CommomCommand
{
public:
    ResizeRectCommand(ImagePainter* layer, int areaId, const AreaGeometry& newGeometry,
                      const AreaGeometry& previous);
    void redo() override;
    void undo() override;

private:
    AreaGeometry previous;
    bool replayed = false;
};

class DeleteRectCommand : public CommomCommand
{
public:
    DeleteRectCommand(ImagePainter* layer, TContainer* area);
    void redo() override;
    void undo() override;
};

#endif // ERASER_AREACOMMANDS_H
