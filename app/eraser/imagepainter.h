#ifndef ERASER_IMAGEPAINTER_H
#define ERASER_IMAGEPAINTER_H

#include "eraser/strokepoint.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QUndoStack>
#include <QVector>
#include <QWidget>

#include <memory>

class ImageBoard;
class TContainer;

// The eraser's mark layer: a transparent widget laid exactly over the shown
// image. It keeps brush strokes and area items in source pixels, paints them
// in translucent red, renders the black-and-white erase mask and applies
// erase results. Every change is a command on its own undo stack.
class ImagePainter : public QWidget
{
    Q_OBJECT
public:
    explicit ImagePainter(ImageBoard* board);
    ~ImagePainter() override;

    void setImageSize(int w, int h);
    void setScale(double scale) { this->scale = scale; }
    double currentScale() const { return scale; }
    void setToolMode(bool brush, bool hand);
    void setPenWidth(int width);
    int currentPenWidth() const { return penWidth; }

    bool hasMarks() const { return !strokes.isEmpty() || !areas.isEmpty(); }
    bool isResultShown() const { return resultShown; }
    void setResultShown(bool shown) { resultShown = shown; }
    bool isMarksDrawn() const { return marksDrawn; }
    bool isTouched() const { return touched; }
    void setTouched(bool on) { touched = on; }
    void clearMarks();
    void clearUndoStack() { undoStack.clear(); }
    QUndoStack* stack() { return &undoStack; }

    const QList<Stroke>& finishedStrokes() const { return strokes; }
    const QList<TContainer*>& areaItems() const { return areas; }
    int areaCount() const { return areas.size(); }

    void addRectArea(QRect globalRect, int srcW, int srcH);
    void addPolygonArea(const QList<QPoint>& globalPoints, QRect globalBounds, int srcW, int srcH);

    // The erase mask at the image's size: white where marked, black elsewhere.
    QImage maskImage(QSize size) const;
    // With save the mask is written to path and path returned; otherwise its
    // Base64 PNG text. An unwritable path gives an empty text.
    QString buildMask(QSize size, QString path, bool save) const;
    // Pushes the result as an undoable step. False, changing nothing, when
    // the result file cannot be read.
    bool applyEraseResult(QImage& canvasImage, QString resultFile);
    void applyEraseResult(const QImage& canvasImage, const QImage& result);

    ImageBoard* owningBoard() const { return board; }

    // Used by the undo commands.
    void appendStroke(const Stroke& stroke);
    void removeLastStroke();
    void replaceStrokes(const QList<Stroke>& restored) { strokes = restored; }
    void setMarksDrawn(bool drawn) { marksDrawn = drawn; }
    void showImage(const QImage& image) { emit usePixmap(image); }
    TContainer* findArea(int id) const;
    void attachArea(TContainer* area);
    void connectArea(TContainer* area);
    // Takes the area out of the list; the caller decides when it is deleted.
    void detachArea(TContainer* area);

signals:
    void usePixmap(QImage image);

public slots:
    void onNoNeedDelete(TContainer* c);
    void onResizeTContainer(int nId, QPoint p, QSize sz, QSize vsz, QSize ssz);
    void onMoveTContainer(int nId, QPoint p);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    StrokePoint sample(const QPoint& layerPos) const;
    QRect clampedArea(QRect globalRect) const;

    // The last mask: its memory is drawn over again once no erase holds it.
    mutable QImage maskBuffer;

    ImageBoard* board;
    bool marksDrawn = false;
    std::unique_ptr<QImage> sourceCanvas;
    bool brushMode = false;
    bool drawing = false;
    bool resultShown = false;
    bool handMode = false;
    double scale = 1.0;
    int penWidth = 20;
    Stroke currentStroke;
    QList<Stroke> strokes;
    int lastAreaId = 0;
    QList<TContainer*> areas;
    QUndoStack undoStack;
    bool touched = false;
};

#endif // ERASER_IMAGEPAINTER_H
