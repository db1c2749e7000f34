/*
 * Lies transparently over the board's picture and keeps the marks: brush strokes as points in
 * image pixels, areas as child widgets. Painting multiplies the strokes by the current scale,
 * while the mask draws them at 1.0, so zooming leaves the erased region alone. Changes by the user
 * go through commands on the undo stack, whose push runs redo at once; the attach, detach and
 * stroke methods do the actual work. Mouse events are recorded here, then ignored so that the
 * board under the layer sees them too.
 */
#include "eraser/imagepainter.h"

#include "eraser/areacommands.h"
#include "eraser/erasecommands.h"
#include "eraser/imageboard.h"
#include "shell/widgets/shell_utils.h"
#include "video/overlay/tcontainer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Alpha 100 of 255 lets the picture show through the marks.
const QColor kMarkColour(200, 0, 0, 100);

// Strokes of more than two points are polylines, shorter ones round dots.
void drawStroke(QPainter& painter, const Stroke& stroke, double scale)
{
    // last() below needs at least one point.
    if (stroke.isEmpty())
        return;
    QPen pen = painter.pen();
    // The newest point sets the width of the whole stroke: 40 image pixels at scale 0.5 are drawn
    // 20 wide.
    pen.setWidth(int(stroke.last().width * scale));
    painter.setPen(pen);
    QVector<QPoint> points;
    points.reserve(stroke.size());
    for (const StrokePoint& p : stroke)
        points.append(QPoint(int(p.pos.x() * scale), int(p.pos.y() * scale)));
    // A plain click leaves two samples, press and release, often at the same place. Drawn as
    // points with the round-cap pen they give a disc.
    if (points.size() > 2)
        painter.drawPolyline(points.constData(), points.size());
    else
        painter.drawPoints(points.constData(), points.size());
}

QCursor brushCursor(int diameter)
{
    // The ellipse is inset by one pixel all round, so 3 is the smallest size that leaves something
    // to draw.
    const int d = qMax(diameter, 3);
    QPixmap pixmap(d, d);
    pixmap.fill(QColor(255, 0, 0, 0));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(165, 165, 165));
    painter.setBrush(QColor(200, 0, 0, 102));
    painter.drawEllipse(1, 1, d - 2, d - 2);
    painter.end();
    // The hot spot is the centre, so the disc shows where the brush will mark.
    return QCursor(pixmap, d / 2, d / 2);
}

} // namespace

ImagePainter::ImagePainter(ImageBoard* board)
    : QWidget(board)
    , board(board)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImagePainterClass"));
    resize(600, 400);
    setWindowTitle(QCoreApplication::translate("ImagePainterClass", "ImagePainter"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Has to be set while the stack is empty. Beyond 10 steps the oldest are dropped.
    undoStack.setUndoLimit(10);
}

ImagePainter::~ImagePainter()
{
    // Commands may still point at areas; drop them before the children go.
    undoStack.clear();
}

// Creating the canvas is what allows paintEvent to draw; until then the layer stays blank.
void ImagePainter::setImageSize(int w, int h)
{
    sourceCanvas = std::make_unique<QImage>(w, h, QImage::Format_ARGB32);
    setFocus(Qt::OtherFocusReason);
}

// With both flags false the drag belongs to the board, which draws rectangles and lassos itself.
void ImagePainter::setToolMode(bool brush, bool hand)
{
    brushMode = brush;
    handMode = hand;
    if (brush)
        setCursor(brushCursor(penWidth));
    else if (hand)
        setCursor(Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);
}

void ImagePainter::setPenWidth(int width)
{
    // In screen pixels; sample() converts it, so the same setting marks more of the picture when
    // zoomed out.
    penWidth = width;
    setCursor(brushCursor(penWidth));
}

// Drops the marks but not the undo history, which callers clear separately. deleteLater keeps each
// area alive until the event loop runs again, in case one of its own signals led here.
void ImagePainter::clearMarks()
{
    for (TContainer* area : qAsConst(areas))
        area->deleteLater();
    areas.clear();
    strokes.clear();
    currentStroke.clear();
    update();
}

// Converts from layer to image pixels. At scale 0.5 the position (100, 60) with a pen of 20
// becomes (200, 120) with width 40.
StrokePoint ImagePainter::sample(const QPoint& layerPos) const
{
    StrokePoint point;
    point.pos = QPoint(int(layerPos.x() / scale), int(layerPos.y() / scale));
    point.width = int(penWidth / scale);
    return point;
}

void ImagePainter::appendStroke(const Stroke& stroke)
{
    strokes.append(stroke);
    // paintEvent draws both the list and the current stroke; left in place, the stroke would be
    // painted twice and look darker.
    currentStroke.clear();
    update();
}

void ImagePainter::removeLastStroke()
{
    if (!strokes.isEmpty())
        strokes.removeLast();
    update();
}

void ImagePainter::mousePressEvent(QMouseEvent* event)
{
    // Starts a stroke from this point; the first sample makes even a motionless click leave a
    // mark.
    if (brushMode) {
        drawing = true;
        marksDrawn = true;
        currentStroke.clear();
        currentStroke.append(sample(event->pos()));
        event->ignore();
    }
    if (handMode)
        setCursor(Qt::ClosedHandCursor);
    else
        touched = true;
    // The board under the layer applies its own tool to the same input.
    QWidget::mousePressEvent(event);
    event->ignore();
}

void ImagePainter::mouseMoveEvent(QMouseEvent* event)
{
    if (brushMode && drawing) {
        marksDrawn = true;
        currentStroke.append(sample(event->pos()));
        update();
    }
    QWidget::mouseMoveEvent(event);
    event->ignore();
}

void ImagePainter::mouseReleaseEvent(QMouseEvent* event)
{
    if (brushMode && drawing) {
        currentStroke.append(sample(event->pos()));
        drawing = false;
        marksDrawn = true;
        // The stroke is not added to the list here: that is left to the command, so doing and
        // redoing take one path.
        undoStack.push(new DrawLineCommand(this, currentStroke));
    }
    if (handMode)
        setCursor(Qt::OpenHandCursor);
    QWidget::mouseReleaseEvent(event);
    event->ignore();
}

void ImagePainter::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (!sourceCanvas)
        return;
    const QPen pen(kMarkColour, 1, Qt::SolidLine, Qt::RoundCap);
    auto paintStroke = [this, &pen](const Stroke& stroke) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        drawStroke(painter, stroke, scale);
    };
    for (const Stroke& stroke : qAsConst(strokes))
        paintStroke(stroke);
    if (!currentStroke.isEmpty())
        paintStroke(currentStroke);

    if (areas.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The focused area is held back and drawn last, so it lies over its neighbours.
    TContainer* onTop = nullptr;
    for (TContainer* area : qAsConst(areas)) {
        if (area->isFocused() && area->hasFocus())
            onTop = area;
        else
            area->draw(&painter);
    }
    if (onTop)
        onTop->draw(&painter);
}

// The board resizes the layer on zooming, and the areas follow to stay on the same part of the
// picture.
void ImagePainter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (TContainer* area : qAsConst(areas))
        area->updateDisplaySize(size());
}

// Renders all marks white on black at the given size, which must be the picture's for strokes to
// fall in place.
QImage ImagePainter::maskImage(QSize size) const
{
    // The returned mask shares this buffer. If a former caller still holds it, a new one is made,
    // which leaves their mask alone and avoids copying pixels that are about to be filled over.
    if (maskBuffer.size() != size || !maskBuffer.isDetached())
        maskBuffer = QImage(size, QImage::Format_Grayscale8);
    QImage& mask = maskBuffer;
    mask.fill(Qt::black);
    QPainter painter(&mask);
    // Without smoothing each pixel is plain black or white.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap));
    for (const Stroke& stroke : strokes)
        drawStroke(painter, stroke, 1.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    for (TContainer* area : areas) {
        if (area->shapeType == ShapeRectangle) {
            painter.fillRect(area->sourceRect(false), Qt::white);
        } else if (area->shapeType == ShapePolygon) {
            QPainterPath path;
            path.addPolygon(area->scaledPolygon());
            path.closeSubpath();
            painter.fillPath(path, Qt::white);
        }
    }
    // Ended before returning, as copying a QImage that is still being painted on makes a deep
    // copy.
    painter.end();
    return mask;
}

// With save it returns the path, or an empty text if writing failed; otherwise the mask as base64,
// with the path unused.
QString ImagePainter::buildMask(QSize size, QString path, bool save) const
{
    const QImage mask = maskImage(size);
    if (save)
        return mask.save(path) ? path : QString();
    return QString::fromLatin1(image_to_base64(mask));
}

bool ImagePainter::applyEraseResult(QImage& canvasImage, QString resultFile)
{
    QImage after;
    // An unreadable result returns false before anything reaches the undo stack.
    if (!after.load(resultFile) || after.isNull())
        return false;
    applyEraseResult(canvasImage, after);
    return true;
}

void ImagePainter::applyEraseResult(const QImage& canvasImage, const QImage& result)
{
    // Both shared, not copied, until either side changes.
    undoStack.push(new RemoveMarkCommand(this, canvasImage, result, board->isUsingSelfBuilt()));
}

TContainer* ImagePainter::findArea(int id) const
{
    for (TContainer* area : areas) {
        if (area->itemId == id)
            return area;
    }
    return nullptr;
}

// Attaching the same area again, as undo and redo may do, must not make one gesture push two
// commands; the unique connections prevent that. Resizing is listened to for rectangles only.
void ImagePainter::connectArea(TContainer* area)
{
    connect(area, &TContainer::sNoNeedDelete, this, &ImagePainter::onNoNeedDelete, Qt::UniqueConnection);
    if (area->shapeType == ShapeRectangle)
        connect(area, &TContainer::sResize, this, &ImagePainter::onResizeTContainer, Qt::UniqueConnection);
    connect(area, &TContainer::sMovePos, this, &ImagePainter::onMoveTContainer, Qt::UniqueConnection);
}

void ImagePainter::attachArea(TContainer* area)
{
    connectArea(area);
    area->setDeleteSelf(false);
    areas.append(area);
    marksDrawn = true;
    area->activate();
    area->setFilled(true);
    area->show();
    // The layer may have changed size while the area was detached and missed its resizeEvent.
    area->updateDisplaySize(size());
    update();
}

// Only takes the area off the list; it is neither hidden nor deleted here, so it can be attached
// again.
void ImagePainter::detachArea(TContainer* area)
{
    areas.removeAll(area);
    update();
}

// Maps a dragged rectangle into the layer, enlarges it to at least 50 x 26 and keeps it inside. In
// a layer 300 wide, x = 280 with width 10 becomes 50 wide and moves to x = 250.
QRect ImagePainter::clampedArea(QRect globalRect) const
{
    QRect r(mapFromGlobal(globalRect.topLeft()), globalRect.size());
    r.setWidth(qMax(r.width(), 50));
    r.setHeight(qMax(r.height(), 26));
    if (r.x() + r.width() > width())
        r.moveLeft(width() - r.width());
    if (r.y() + r.height() > height())
        r.moveTop(height() - r.height());
    // Runs last and cuts instead of moving, so the right edge holds: x = -20 with width 100
    // becomes 0 with width 80. The result can be smaller than the minimum.
    if (r.x() < 0) {
        r.setWidth(r.width() + r.x());
        r.moveLeft(0);
    }
    if (r.y() < 0) {
        r.setHeight(r.height() + r.y());
        r.moveTop(0);
    }
    return r;
}

void ImagePainter::addRectArea(QRect globalRect, int srcW, int srcH)
{
    const QRect r = clampedArea(globalRect);
    // Each area gets a fresh id, by which findArea traces later moves and resizes. The layer size
    // goes along because position and size are relative to it.
    auto* command = new CreateRectCommand(this, ++lastAreaId, {r.topLeft(), r.size(), QSize(srcW, srcH), size()});
    // Has to be set before the push, which runs redo, and attaching an area sets marksDrawn.
    command->marksDrawnBefore = marksDrawn;
    undoStack.push(command);
}

void ImagePainter::addPolygonArea(const QList<QPoint>& globalPoints, QRect globalBounds, int srcW, int srcH)
{
    const QRect r = clampedArea(globalBounds);
    // The outline stays in global coordinates; only its bounds are clamped.
    auto* command = new CreatePolygonMyCommand(this, ++lastAreaId,
                                               {r.topLeft(), r.size(), QSize(srcW, srcH), size()},
                                               globalPoints.toVector());
    command->marksDrawnBefore = marksDrawn;
    undoStack.push(command);
}

void ImagePainter::onNoNeedDelete(TContainer* c)
{
    // Null and areas already taken off the list are skipped, so a repeated signal adds no second
    // step.
    if (c && areas.contains(c))
        undoStack.push(new DeleteRectCommand(this, c));
}

void ImagePainter::onResizeTContainer(int nId, QPoint p, QSize sz, QSize vsz, QSize ssz)
{
    const TContainer* area = findArea(nId);
    AreaGeometry previous;
    // Read before the push, as redo runs inside it and may change the area. An unknown id leaves
    // the default geometry.
    if (area)
        previous = {area->recordedPos, area->recordedSize, area->recordedSourceFrame, area->recordedDisplayFrame};
    undoStack.push(new ResizeRectCommand(this, nId, {p, sz, vsz, ssz}, previous));
}

void ImagePainter::onMoveTContainer(int nId, QPoint p)
{
    const TContainer* area = findArea(nId);
    // For an unknown id old and new position are the same.
    undoStack.push(new MoveRectCommand(this, nId, p, area ? area->recordedPos : p));
}
