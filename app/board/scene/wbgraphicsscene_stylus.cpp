// Drawing and erasing with the pen or mouse on the board scene.
#include "board/scene/wbgraphicsscene.h"

#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/strokes/wbgeometry.h"
#include "board/strokes/wbgraphicspolygonitem.h"
#include "board/strokes/wbgraphicsstroke.h"
#include "board/strokes/wbgraphicsstrokesgroup.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>
#include <QtDebug>
#include <QtMath>

namespace {
// Turns press, move and release events into polygons on the scene and cuts polygons with the
// eraser. A press opens m_currentStroke, moves extend or redraw it, and the release packs its
// polygons into a strokes group that is soon checked against the board's main picture: a group
// touching it is recorded and queued for merging, another is deleted. The gesture lives in shared
// members such as m_previousPoint, m_currentLineItems and m_previousPolygonItems, which must not
// outlive the items they point at. A release has to come between two presses, since a second press
// is handled as a move.
constexpr double kPressEraserWidth = 19.047619047619047;
constexpr double kEraserWidth = 20.0;
// Floor for moves, so a light touch still leaves a line: a pen width of 30 at pressure 0.05 is
// drawn as 6, not 1.5.
constexpr double kMinimumMovePressure = 0.2;
// Multiplied by the fit scale before use, so a scale of 0.5 asks for a distance of more than 5.
constexpr double kSampleSpacing = 10.0;
// Milliseconds between closing a circled area and checking it against the picture.
constexpr int kClosedAreaCheckDelay = 100;
constexpr int kTranslucentAlpha = 127;
constexpr int kPenCircleAlpha = 153;

int currentTool()
{
    return WbDrawingController::instance()->currentStylusTool();
}

bool isPaintTool(int tool)
{
    return WbDrawingController::isPaintToolNumber(tool);
}

// Returns null for a null item or another type, so callers can pass a gesture pointer unchecked.
WbGraphicsPolygonItem* asPolygon(QGraphicsItem* item)
{
    return item && item->type() == WbItemKind::Polygon ? static_cast<WbGraphicsPolygonItem*>(item)
                                                       : nullptr;
}

QPainterPath pathOf(const QPolygonF& polygon)
{
    QPainterPath path;
    path.addPolygon(polygon);
    // Closes the outline back to its first point, so the eraser compares whole areas.
    path.closeSubpath();
    return path;
}
}

double WbGraphicsScene::sceneWidth(double screenWidth) const
{
    double fit = m_board ? m_board->fitScale() : 1.0;
    double relative = m_board ? m_board->relativeScale() : 1.0;
    if (fit <= 0)
        fit = 1.0;
    if (relative <= 0)
        relative = 1.0;
    return screenWidth / fit / relative;
}

void WbGraphicsScene::initPolygonItem(WbGraphicsPolygonItem* item) const
{
    const int tool = currentTool();
    const bool translucent = tool == WbDrawingController::Pen || tool == WbDrawingController::FrameSelect
                             || tool == WbDrawingController::CircleSelect;
    QColor color(WbDrawingController::instance()->fillColorName());
    // A page that set no brush colour still draws in the brush circle's colour.
    if (!color.isValid())
        color = QColor(QStringLiteral("#FF3333"));
    color.setAlpha(translucent ? kTranslucentAlpha : 255);
    // All three colours are the same, so the stroke looks alike on light and dark backgrounds.
    item->setColor(color);
    item->setColorOnLightBackground(color);
    item->setColorOnDarkBackground(color);
    item->setData(WbItemRole::LayerKind, WbLayerKind::Drawing);
}

// The new item has no scene or group yet; the caller must place it or delete it.
WbGraphicsPolygonItem* WbGraphicsScene::polygonToPolygonItem(const QPolygonF& polygon)
{
    auto* item = new WbGraphicsPolygonItem(polygon);
    initPolygonItem(item);
    return item;
}

// Cuts away what earlier pieces of the gesture already cover, because translucent paint laid twice
// would show darker at each joint. An opaque brush has no such joints and skips the work.
void WbGraphicsScene::subtractEarlierPieces(WbGraphicsPolygonItem* item) const
{
    if (item->brush().isOpaque())
        return;
    for (QGraphicsItem* previous : m_previousPolygonItems) {
        WbGraphicsPolygonItem* earlier = asPolygon(previous);
        if (!earlier || earlier == item || !earlier->boundingRect().intersects(item->boundingRect()))
            continue;
        const QPolygonF rest = item->polygon().subtracted(earlier->polygon());
        if (rest != item->polygon()) {
            item->setPolygon(rest);
            // After the cut the shape is no longer the plain segment it was built from.
            item->setBuiltFromLine(false);
        }
    }
}

// Makes the polygon part of the gesture and opens a stroke if discardPolygon() has just dropped
// the old one. The overlap is cut before the item joins the earlier pieces.
void WbGraphicsScene::addPolygonItemToCurrentStroke(WbGraphicsPolygonItem* item)
{
    subtractEarlierPieces(item);
    m_lastPolygonItem = item;
    m_currentLineItems.insert(item);
    addItem(item);
    if (!m_currentStroke)
        m_currentStroke = new WbGraphicsStroke(this);
    item->setStroke(m_currentStroke);
    m_previousPolygonItems.append(item);
}

// Clears the gesture's pointers to an item that is about to be deleted; the item itself is left
// alone. A pointer missed here would dangle on the next move.
void WbGraphicsScene::forgetGestureItem(QGraphicsItem* item)
{
    m_previousPolygonItems.removeAll(item);
    m_currentLineItems.remove(item);
    m_erasedItems.remove(item);
    if (m_lastPolygonItem == item)
        m_lastPolygonItem = nullptr;
    if (m_intermediateSegment == item)
        m_intermediateSegment = nullptr;
}

void WbGraphicsScene::discardPolygon(WbGraphicsPolygonItem* item)
{
    forgetGestureItem(item);
    removeItem(item);
    removeItemFromDeletion(item);
    // When it was the last polygon of the current stroke the stroke goes with it.
    if (item->stroke() && item->stroke() == m_currentStroke && m_currentStroke->polygons().size() == 1)
        m_currentStroke = nullptr;
    delete item;
}

void WbGraphicsScene::deleteEmptyCurrentStroke()
{
    // A stroke that still has polygons is left alone, since they refer to it.
    if (m_currentStroke && m_currentStroke->polygons().isEmpty()) {
        delete m_currentStroke;
        m_currentStroke = nullptr;
    }
}

void WbGraphicsScene::moveTo(const QPointF& point)
{
    m_previousPoint = point;
    // -1 stands for no width yet; drawLineTo() then starts from the width it is given.
    m_previousWidth = -1;
    // Without this the new gesture would be cut by pieces of the one before.
    m_previousPolygonItems.clear();
}

// Adds one segment from the previous point. With lineStyle the whole line is replaced at each
// call, and the previous point stays at the press, so the line swings around its start.
void WbGraphicsScene::drawLineTo(const QPointF& endPoint, double startWidth, double endWidth, bool lineStyle)
{
    if (m_previousWidth == -1)
        m_previousWidth = startWidth;
    // Equal widths mean the caller gave one width for the segment, so it tapers from where the
    // last one ended: after width 4, a call with 6 and 6 runs from 4 to 6.
    const double segmentStart = startWidth == endWidth ? m_previousWidth : startWidth;
    if (lineStyle) {
        // A copy, because discardPolygon() takes entries out of the set during the loop.
        const QList<QGraphicsItem*> drawn = m_currentLineItems.values();
        for (QGraphicsItem* item : drawn) {
            if (WbGraphicsPolygonItem* polygon = asPolygon(item))
                discardPolygon(polygon);
            else
                removeItem(item);
        }
        m_currentLineItems.clear();
    }
    auto* item = new WbGraphicsPolygonItem(QLineF(m_previousPoint, endPoint), segmentStart, endWidth);
    initPolygonItem(item);
    addPolygonItemToCurrentStroke(item);
    if (!lineStyle) {
        m_previousPoint = endPoint;
        m_previousWidth = endWidth;
    }
}

// Starts a gesture and returns whether the current tool uses it.
bool WbGraphicsScene::inputDevicePress(const QPointF& scenePos, double pressure)
{
    if (m_inputDevicePressed) {
        // Starting anew here would abandon the open stroke, so the second press continues it.
        qDebug() << "scene received input device pressed, without input device release, muting event as input device move";
        return inputDeviceMove(scenePos, pressure);
    }
    m_inputDevicePressed = true;
    const int tool = currentTool();
    bool used = false;
    if (isPaintTool(tool)) {
        deleteEmptyCurrentStroke();
        if (tool == WbDrawingController::Pen)
            hidePenCircle(false);
        m_currentStroke = new WbGraphicsStroke(this);
        // A straight line ignores pressure and keeps one width along its length.
        const double factor = tool == WbDrawingController::Line ? 1.0 : pressure;
        const double width = sceneWidth(WbDrawingController::instance()->penWidthForTool() * factor);
        // Has to be empty before drawLineTo(), which in line style takes everything in this set
        // off the scene.
        m_currentLineItems.clear();
        m_erasedItems.clear();
        moveTo(scenePos);
        // Start and end are the same point, so a press without a move leaves a dot.
        drawLineTo(scenePos, width, width, tool == WbDrawingController::Line);
        m_pressPoint = scenePos;
        if (m_currentStroke)
            m_currentStroke->addPoint(scenePos, width, false);
        used = true;
    } else if (tool == WbDrawingController::Eraser) {
        m_currentLineItems.clear();
        m_erasedItems.clear();
        moveTo(scenePos);
        eraseLineTo(scenePos, kPressEraserWidth);
        used = true;
    } else if (tool == WbDrawingController::Pointer) {
        used = true;
    }
    deleteEmptyCurrentStroke();
    return used;
}

// Pulls the end onto the nearest multiple of 45 degrees when it is already close. From (0, 0) to
// (200, 6) the length is about 200, the limit 10 and the distance to the level line about 6, so it
// snaps; at (200, 12) it stays.
QPointF WbGraphicsScene::snapLineEnd(const QPointF& end) const
{
    const QLineF line(m_previousPoint, end);
    const double length = line.length();
    const double k = qRound(line.angle() / 45.0);
    const double a = k * 45.0 * M_PI / 180.0;
    // The sine is subtracted because line angles run counter-clockwise while scene y grows
    // downwards.
    const QPointF snapped(m_previousPoint.x() + std::cos(a) * length, m_previousPoint.y() - std::sin(a) * length);
    // Below a length of 20 the limit is 0 and nothing snaps; from 320 on it stays at 16.
    const double threshold = qMin(std::trunc(length / 20.0), 16.0);
    return QLineF(snapped, end).length() < threshold ? snapped : end;
}

// Without a press this just moves the pen circle, and returns true for pen, marker and eraser.
// During a press it draws or erases and returns true.
bool WbGraphicsScene::inputDeviceMove(const QPointF& scenePos, double pressure)
{
    const int tool = currentTool();
    bool answer = false;
    if (tool == WbDrawingController::Pen) {
        if (m_inputDevicePressed) {
            hidePenCircle(false);
        } else {
            drawPenCircle(scenePos, true);
            answer = true;
        }
    } else if (tool == WbDrawingController::Eraser
               || (tool == WbDrawingController::Marker && !m_inputDevicePressed)) {
        answer = true;
    }
    if (!m_inputDevicePressed)
        return answer;
    if (!isPaintTool(tool)) {
        if (tool == WbDrawingController::Eraser)
            eraseLineTo(scenePos, sceneWidth(kEraserWidth));
        return true;
    }

    WbDrawingController* drawing = WbDrawingController::instance();
    const double penWidth = tool == WbDrawingController::Line
                                ? drawing->penWidthForTool()
                                : drawing->penWidthForTool() * qMax(pressure, kMinimumMovePressure);
    const double width = sceneWidth(penWidth);
    QPointF pos = scenePos;
    // Noted before the old line is discarded: that can drop the stroke with its last polygon, and
    // a later test would then wrongly end this move.
    const bool hadStroke = m_currentStroke != nullptr;

    if (tool == WbDrawingController::Line) {
        auto* last = asPolygon(m_lastPolygonItem);
        if (last && m_currentStroke && !m_currentLineItems.isEmpty())
            discardPolygon(last);
        pos = snapLineEnd(pos);
    }
    // No stroke is open, so this move just opens one and drawing starts with the next.
    if (!hadStroke) {
        m_currentStroke = new WbGraphicsStroke(this);
        return true;
    }
    if (tool == WbDrawingController::Line) {
        drawLineTo(pos, width, width, true);
    } else if (tool == WbDrawingController::FrameSelect) {
        auto* last = asPolygon(m_lastPolygonItem);
        // Removes the previous frame, or the dot left by the press, so that one rectangle follows
        // the pointer.
        if (last && !m_currentLineItems.isEmpty())
            discardPolygon(last);
        // Normalizing lets the frame be dragged up or to the left as well.
        auto* frame = new WbGraphicsPolygonItem(QPolygonF(QRectF(m_pressPoint, pos).normalized()));
        initPolygonItem(frame);
        addPolygonItemToCurrentStroke(frame);
        m_previousPoint = pos;
        m_previousWidth = width;
    } else {
        drawFreehand(tool, pos, width);
    }
    // Sends the snapped point, so for a line the circle sits on the drawn end.
    emit sDrawPenCircle(pos);
    return true;
}

// Adds to the stroke once enough distance has built up, and for pen and marker bridges the gap to
// the pointer with a temporary segment.
void WbGraphicsScene::drawFreehand(int tool, const QPointF& pos, double width)
{
    m_distanceFromLastStrokePoint += QLineF(m_previousPoint, pos).length();
    const double fit = m_board ? m_board->fitScale() : 1.0;
    if (m_distanceFromLastStrokePoint > kSampleSpacing * fit) {
        const bool smooth = tool == WbDrawingController::Pen || tool == WbDrawingController::Marker;
        if (!m_currentStroke)
            m_currentStroke = new WbGraphicsStroke(this);
        const QList<WbStrokeSample> samples = m_currentStroke->addPoint(pos, width, smooth);
        // A polygon needs two samples; a single one is kept in the stroke and drawn with the next.
        if (samples.size() > 1) {
            auto* piece = new WbGraphicsPolygonItem(WbGeometry::curveToPolygon(samples, false, true));
            initPolygonItem(piece);
            addPolygonItemToCurrentStroke(piece);
            // Continues from the last drawn sample, not from the pointer, so that the next segment
            // joins the curve.
            m_previousPoint = samples.last().first;
            m_previousWidth = samples.last().second;
        }
        m_distanceFromLastStrokePoint = 0;
    }
    if (tool != WbDrawingController::Pen && tool != WbDrawingController::Marker)
        return;
    // The stroke follows the pointer between samples with a loose segment.
    dropIntermediateSegment();
    if (m_currentStroke && !m_currentStroke->drawnSamples().isEmpty()) {
        const WbStrokeSample last = m_currentStroke->drawnSamples().last();
        // Put on the scene but not into the stroke, so the next move can throw it away;
        // finishStroke() keeps a clone of the last one.
        auto* segment = new WbGraphicsPolygonItem(QLineF(last.first, pos), m_previousWidth, width);
        initPolygonItem(segment);
        addItem(segment);
        m_intermediateSegment = segment;
    }
}

// The member is cleared before the delete, so nothing can reach the segment while it goes.
void WbGraphicsScene::dropIntermediateSegment()
{
    if (!m_intermediateSegment)
        return;
    QGraphicsItem* segment = m_intermediateSegment;
    m_intermediateSegment = nullptr;
    removeItem(segment);
    removeItemFromDeletion(segment);
    delete segment;
}

// Sweeps a thick segment from the previous point to this one and cuts each polygon it touches.
void WbGraphicsScene::eraseLineTo(const QPointF& endPoint, double width)
{
    const QLineF segment(m_previousPoint, endPoint);
    m_previousPoint = endPoint;
    const QPainterPath eraser = pathOf(WbGeometry::lineToPolygon(segment, width));

    bool hit = false;
    // A fixed list taken by bounding box: cutting adds and removes items without disturbing the
    // loop, and the exact test follows on the paths.
    const QList<QGraphicsItem*> candidates =
        items(eraser.boundingRect(), Qt::IntersectsItemBoundingRect, Qt::DescendingOrder);
    for (QGraphicsItem* candidate : candidates) {
        WbGraphicsPolygonItem* polygon = asPolygon(candidate);
        if (!polygon || polygon == m_intermediateSegment || m_erasedItems.contains(polygon))
            continue;
        // Mapped to scene coordinates to match the eraser; the pieces are mapped back to the
        // polygon's own coordinates below.
        QPainterPath shape = pathOf(polygon->sceneTransform().map(polygon->polygon()));
        QList<QPolygonF> pieces;
        if (eraser.contains(shape)) {
            // Erased whole: no pieces.
        } else if (eraser.intersects(shape)) {
            // With winding fill, an outline that crosses itself counts as filled and gains no
            // holes where it overlaps.
            shape.setFillRule(Qt::WindingFill);
            pieces = (shape - eraser).simplified().toFillPolygons(polygon->sceneTransform().inverted());
        } else {
            continue;
        }
        hit = true;
        cutPolygon(polygon, pieces);
    }
    if (hit)
        setModified(true);
}

// Swaps a polygon for what the eraser left of it. With no pieces, or for a polygon with neither
// parent nor group, it simply disappears.
void WbGraphicsScene::cutPolygon(WbGraphicsPolygonItem* polygon, const QList<QPolygonF>& pieces)
{
    WbGraphicsStrokesGroup* group = polygon->strokesGroup();
    QGraphicsItem* parent = polygon->parentItem();
    for (const QPolygonF& shape : pieces) {
        if (!parent && !group)
            continue; // Only strokes groups are erased into pieces.
        auto* piece = new WbGraphicsPolygonItem(shape, parent);
        // Pieces take over look and stroke, so the rest of a cut stroke still belongs together.
        polygon->copyParametersTo(piece);
        piece->setBuiltFromLine(false);
        piece->setStroke(polygon->stroke());
        if (group) {
            piece->setStrokesGroup(group);
            group->addToGroup(piece);
        }
        m_currentLineItems.insert(piece);
    }
    // Not deleted yet: the set holds it until deleteErasedItems() runs at the release.
    m_erasedItems.insert(polygon);
    if (group) {
        group->removeFromGroup(polygon);
        polygon->setStrokesGroup(nullptr);
    }
    removeItem(polygon);
}

void WbGraphicsScene::deleteErasedItems()
{
    const QList<QGraphicsItem*> erased = m_erasedItems.values();
    m_erasedItems.clear();
    for (QGraphicsItem* item : erased) {
        forgetGestureItem(item);
        // An item that is on a scene again is in use and must not be deleted.
        if (item->scene())
            continue;
        removeItemFromDeletion(item);
        delete item;
    }
}

// Ends the gesture and returns whether anything was drawn or erased. A negative tool counts as the
// pen.
bool WbGraphicsScene::inputDeviceRelease(int tool)
{
    if (tool < 0)
        tool = WbDrawingController::Pen;
    // Comes before the clean-up, because it needs the gesture's pieces and leaves the new group in
    // m_currentLineItems, which makes the result true.
    if (m_currentStroke)
        finishStroke(tool);
    bool changed = false;
    if (!m_erasedItems.isEmpty() || !m_currentLineItems.isEmpty()) {
        deleteErasedItems();
        m_currentLineItems.clear();
        changed = true;
    }
    m_inputDevicePressed = false;
    m_lastPolygonItem = nullptr;
    m_previousPolygonItems.clear();
    setDocumentUpdated();
    deleteEmptyCurrentStroke();
    // Just the pointer is dropped; a stroke with polygons lives on with them.
    m_currentStroke = nullptr;
    return changed;
}

// Exchanges the stroke's polygons for those of its simplified form; a null answer keeps the stroke
// as drawn.
void WbGraphicsScene::replaceBySimplifiedStroke()
{
    WbGraphicsStroke* simplified = m_currentStroke->simplify();
    if (!simplified)
        return;
    const QList<WbGraphicsPolygonItem*> old = m_currentStroke->polygons();
    // Switched before the old polygons go; otherwise discarding the last of them would reset
    // m_currentStroke to null.
    m_currentStroke = simplified;
    for (WbGraphicsPolygonItem* polygon : old)
        discardPolygon(polygon);
    const QList<WbGraphicsPolygonItem*> fresh = simplified->polygons();
    for (WbGraphicsPolygonItem* polygon : fresh) {
        addItem(polygon);
        m_previousPolygonItems.append(polygon);
    }
}

// Moves the stroke's polygons from the scene into a new group and schedules its check.
void WbGraphicsScene::finishStroke(int tool)
{
    if (m_intermediateSegment) {
        auto* segment = static_cast<WbGraphicsPolygonItem*>(m_intermediateSegment);
        // The loose segment reaches the pointer's last position. Its clone joins the stroke as a
        // regular piece, so the end isn't lost.
        auto* kept = static_cast<WbGraphicsPolygonItem*>(segment->clone());
        dropIntermediateSegment();
        addPolygonItemToCurrentStroke(kept);
    }
    if (tool == WbDrawingController::Pen || tool == WbDrawingController::Marker)
        replaceBySimplifiedStroke();

    auto* group = new WbGraphicsStrokesGroup();
    // Stored now, so switching the brush later doesn't change what this stroke does.
    group->setBrushMode(WbDrawingController::instance()->brushMode());
    m_strokesGroups.append(group);
    const QList<WbGraphicsPolygonItem*> polygons = m_currentStroke->polygons();
    for (WbGraphicsPolygonItem* polygon : polygons) {
        m_previousPolygonItems.removeAll(polygon);
        // Polygons leave the scene one by one and return together when the group is added.
        removeItem(polygon);
        removeItemFromDeletion(polygon);
        polygon->setStrokesGroup(group);
        group->addToGroup(polygon);
    }
    int delay = 0;
    if (currentTool() == WbDrawingController::CircleSelect) {
        closeStrokeArea(group);
        delay = kClosedAreaCheckDelay;
    }
    m_currentLineItems.clear();
    m_currentLineItems.insert(group);
    addItem(group);
    deleteEmptyCurrentStroke();

    // The group may be deleted before the timer fires; the guarded pointer then reads null. Even a
    // delay of 0 waits for the event loop, so the release is finished by then.
    QPointer<WbGraphicsStrokesGroup> checked(group);
    QTimer::singleShot(delay, this, [this, checked] {
        if (checked)
            checkStrokesGroup(checked);
    });
}

// Replaces the drawn line by one filled area with the same outline.
void WbGraphicsScene::closeStrokeArea(WbGraphicsStrokesGroup* group)
{
    if (!m_currentStroke)
        return;
    QPolygonF outline;
    // Read before the polygons are deleted, since the stroke and its samples go with the last one.
    const QList<WbStrokeSample> samples = m_currentStroke->drawnSamples();
    for (const WbStrokeSample& sample : samples) {
        // Points already in the outline are skipped, so standing still adds no duplicates.
        if (!outline.contains(sample.first))
            outline.append(sample.first);
    }
    const QList<WbGraphicsPolygonItem*> polygons = m_currentStroke->polygons();
    // The stroke goes with its last polygon.
    m_currentStroke = nullptr;
    for (WbGraphicsPolygonItem* polygon : polygons) {
        forgetGestureItem(polygon);
        removeItemFromDeletion(polygon);
        delete polygon;
    }
    auto* area = polygonToPolygonItem(outline);
    area->setStrokesGroup(group);
    group->addToGroup(area);
}

// Decides what becomes of a finished group. One that touches the main picture stays until merge()
// has used it; one drawn beside it is deleted at once.
void WbGraphicsScene::checkStrokesGroup(WbGraphicsStrokesGroup* group)
{
    // The group may have been dropped from the list while the timer ran.
    if (!m_strokesGroups.contains(group))
        return;
    QGraphicsItem* main = m_board ? m_board->mainItem() : nullptr;
    if (main && main->scene() == this && group->scene() == this
        && group->collidesWithItem(main, Qt::IntersectsItemShape)) {
        // A group that rounds to an empty size would give an empty mask, so it is deleted too.
        const QSize size = group->sceneBoundingRect().size().toSize();
        if (!size.isEmpty()) {
            recordMergeStep();
            m_board->queueTaskAndStart(4);
            return;
        }
    }
    m_strokesGroups.removeAll(group);
    removeItem(group);
    removeItemFromDeletion(group);
    delete group;
}

// Drops the scene's pointers and deletes nothing; the group stays with the caller.
void WbGraphicsScene::forgetStrokesGroup(WbGraphicsStrokesGroup* group)
{
    m_strokesGroups.removeAll(group);
    m_currentLineItems.remove(group);
}

// Splits a gesture when the tool changes under a held pen: the old tool finishes its part and the
// new one starts at the last point at full pressure. The release must come first, or the press
// would be taken as a move.
void WbGraphicsScene::stylusToolChanged(int tool, int previousTool)
{
    if (!m_inputDevicePressed || tool == previousTool)
        return;
    inputDeviceRelease(previousTool);
    inputDevicePress(m_previousPoint, 1.0);
}

void WbGraphicsScene::initStroke()
{
    deleteEmptyCurrentStroke();
    m_currentStroke = new WbGraphicsStroke(this);
}

void WbGraphicsScene::setToolCursor(int tool)
{
    if (tool == WbDrawingController::Selector || tool == WbDrawingController::Play
        || tool == WbDrawingController::Text) {
        deselectAllItems();
        hidePenCircle(true);
    }
    // These tools draw nothing, and others start their own stroke on the press, so an empty one is
    // of no use.
    deleteEmptyCurrentStroke();
}

void WbGraphicsScene::hideTool()
{
    hidePenCircle(true);
}

void WbGraphicsScene::setControlViewCursor(Qt::CursorShape shape)
{
    if (QGraphicsView* view = controlView())
        view->viewport()->setCursor(shape);
}

void WbGraphicsScene::drawPenCircle(const QPointF& endPoint, bool emitSignal)
{
    // Set first, so that a cross remains when there is no circle; once the circle shows, the
    // cursor is blanked.
    setControlViewCursor(Qt::CrossCursor);
    if (!m_penCircle)
        return;
    if (emitSignal)
        emit sDrawPenCircle(endPoint);
    const double d = sceneWidth(WbDrawingController::instance()->penWidthForTool());
    // Centred on the point: a diameter of 20 at (100, 50) gives the rectangle (90, 40, 20, 20).
    m_penCircle->setRect(endPoint.x() - d / 2, endPoint.y() - d / 2, d, d);
    m_penCircle->show();
    setControlViewCursor(Qt::BlankCursor);
}

void WbGraphicsScene::hidePenCircle(bool emitSignal)
{
    if (m_penCircle)
        m_penCircle->hide();
    // Sent even without a circle of its own, so listeners can hide theirs.
    if (emitSignal)
        emit sHidePenCircle();
}

void WbGraphicsScene::updatePenCircleColor()
{
    if (!m_penCircle)
        return;
    WbDrawingController* drawing = WbDrawingController::instance();
    QString fillName = drawing->fillColorName();
    QString outlineName = drawing->outlineColorName();
    if (fillName.isEmpty())
        fillName = QStringLiteral("#FF3333");
    if (outlineName.isEmpty())
        outlineName = QStringLiteral("#F7A3A6");
    QColor fill(fillName);
    QColor outline(outlineName);
    // Set after the names are parsed, so it replaces any alpha a colour name carries; 153 of 255
    // is 60 percent.
    fill.setAlpha(kPenCircleAlpha);
    outline.setAlpha(kPenCircleAlpha);
    m_penCircle->setBrush(QBrush(fill));
    m_penCircle->setPen(QPen(QBrush(outline), 1, Qt::SolidLine));
}
