/*
 * Implements one movable item on the surface: a rectangle, polygon, text or image. Its geometry
 * exists twice, as the widget's place on screen and as sourcePos and sourceSize in video pixels.
 * User changes run from screen to source through mapToSource, while a resized surface runs back
 * through updateDisplaySize. Mouse handling goes press, hitTest, dragMove or dragResize, then a
 * signal on release. The parent surface does the painting by calling draw, so changes end in
 * repaintSurface. Controls signals reach the connected items, and each slot picks out its own by
 * id.
 */
#include "video/overlay/tcontainer.h"

#include "video/overlay/letterbox.h"
#include "shell/settings/controls.h"
#include "utils.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>

#include <algorithm>

namespace {

// Width of the grab zone inside each edge, in display pixels.
constexpr int kBand = 12;
// The outermost part of the top right corner, where a resizable item is resized instead of
// deleted.
constexpr int kCornerSquare = 6;
constexpr int kMinSide = 30;
constexpr int kCascadeStep = 2;
constexpr int kCascadeMax = 20;

int g_cascade = 0;

// Gives 0, 2, 4 up to 20 and then 0 again, so that new texts and images do not cover each other
// exactly. The counter is shared by all surfaces until resetCascade.
int nextCascade()
{
    const int offset = g_cascade;
    g_cascade += kCascadeStep;
    if (g_cascade > kCascadeMax)
        g_cascade = 0;
    return offset;
}

QPolygon polygonOf(std::initializer_list<QPoint> points)
{
    return QPolygon(QVector<QPoint>(points));
}

} // namespace

void TContainer::resetCascade()
{
    g_cascade = 0;
}

TContainer::TContainer(QWidget* parent, int id, QPoint pos, QSize size, QSize sourceFrame, QSize displayFrame)
    : QWidget(parent)
{
    // init clears `filled` and sets the frames, so it has to come before the assignments below.
    init(parent, id, sourceFrame, displayFrame);
    shapeType = ShapeRectangle;
    filled = true;
    resizable = true;
    setGeometry(QRect(pos, size));
    mapToSource(pos, size, sourceFrame, displayFrame);
    recordGeometry(pos, size);
}

// The points are global screen coordinates. Until the timer has mapped them, parentPoints is empty
// and draw has no outline to paint.
TContainer::TContainer(QWidget* parent, int id, const QVector<QPoint>& points, QPoint pos, QSize size,
                       QSize sourceFrame, QSize displayFrame)
    : QWidget(parent)
{
    init(parent, id, sourceFrame, displayFrame);
    shapeType = ShapePolygon;
    filled = true;
    resizable = false;
    this->points = points;
    setGeometry(QRect(pos, size));
    mapToSource(pos, size, sourceFrame, displayFrame);
    recordGeometry(pos, size);
    // The widget must have its place before global points map into it.
    QTimer::singleShot(100, this, &TContainer::mapPolygonPoints);
}

TContainer::TContainer(QWidget* parent, int id, const QString& text, const QFont& font, int fontSize,
                       QSize sourceFrame, QSize displayFrame)
    : QWidget(parent)
{
    init(parent, id, sourceFrame, displayFrame);
    shapeType = ShapeText;
    this->text = text;
    this->font = font;
    this->fontSize = fontSize;
    // QFont takes only point sizes above zero.
    if (fontSize > 0)
        this->font.setPointSize(fontSize);
    color = Qt::black;
    resizable = false;
    const Letterbox box = Letterbox::of(sourceFrame, displayFrame);
    if (box.valid) {
        scale = box.k;
        // An empty text has no extent of its own, so the box starts at a fixed share of the frame:
        // 1920 x 1080 gives 548 x 308 source pixels, shown as 274 x 154 when k is 2. layoutText
        // replaces this once there is text.
        sourceSize = QSize(int(sourceFrame.width() / 3.5), int(sourceFrame.height() / 3.5));
        const QSize shown(roundAway(sourceSize.width() / scale), roundAway(sourceSize.height() / scale));
        placeCentred(shown);
        // The margin is cut here, not rounded as in Letterbox::toSource: 60.5 counts as 60 here
        // and as 61 there.
        const int off = box.truncatedOffset();
        const QPoint p = this->pos();
        if (box.horizontal && off > 0)
            sourcePos = QPoint(roundAway(p.x() * scale - off), roundAway(p.y() * scale));
        else
            sourcePos = QPoint(roundAway(p.x() * scale), roundAway(p.y() * scale - (box.horizontal ? 0 : off)));
        recordGeometry(p, shown);
    }
    connectControls();
}

TContainer::TContainer(QWidget* parent, int id, const QString& imagePath, QSize sourceFrame, QSize displayFrame)
    : QWidget(parent)
{
    init(parent, id, sourceFrame, displayFrame);
    shapeType = ShapeImage;
    resizable = true;
    this->imagePath = imagePath;
    QImage picture;
    image_from_file(picture, imagePath, parent ? parent->size() : QSize());
    if (picture.width() < 1 || picture.height() < 1)
        emit sDeleteMe(this);

    // A thumbnail 64 px high whose width follows the picture's proportions.
    QSize shown(64, 64);
    if (!picture.isNull()) {
        const int pw = picture.width();
        const int ph = picture.height();
        int b = 0;
        int c = 0;
        // The longer side takes a seventh of the frame's matching side, and only the resulting
        // ratio is used. For an 800 x 400 picture on a frame 1400 wide, b is 200 and c is 100, so
        // it is shown as 128 x 64.
        if (ph < pw) {
            b = sourceFrame.width() / 7;
            c = b > 0 ? int(ph / (double(pw) / b)) : 0;
        } else {
            c = sourceFrame.height() / 7;
            b = c > 0 ? int(pw / (double(ph) / c)) : 0;
        }
        // On a frame so small that a side comes out as 0, the ratio is taken from the picture
        // itself, with a width of at least 1.
        if (b > 0 && c > 0)
            shown = QSize(int(b * 64.0 / c), 64);
        else
            shown = QSize(std::max(1, int(64.0 * pw / ph)), 64);
    }
    placeCentred(shown);
    image = picture;
    mapToSource(pos(), this->size(), sourceFrame, displayFrame);
    recordGeometry(pos(), this->size());
    connectControls();
}

// Makes a detached snapshot: it has no parent widget and no Controls connections, so draw paints
// nothing for it and the control signals do not change it. `owner` still names the original's
// parent.
TContainer::TContainer(const TContainer& other)
    : QWidget(nullptr)
{
    shapeType = other.shapeType;
    resizable = other.resizable;
    sourcePos = other.sourcePos;
    sourceSize = other.sourceSize;
    scale = other.scale;
    text = other.text;
    font = other.font;
    fontSize = other.fontSize;
    color = other.color;
    imagePath = other.imagePath;
    image = other.image;
    mappedPos = other.mappedPos;
    mappedSize = other.mappedSize;
    // Undo snapshots of polygon areas need their outline.
    points = other.points;
    localPoints = other.localPoints;
    parentPoints = other.parentPoints;
    init(other.owner, other.itemId, other.sourceFrame, other.displayFrame);
    setGeometry(QRect(mappedPos, mappedSize));
    // The frames and mappedSize already equal the original's, so this counts as a move and keeps
    // the copied sourceSize instead of rounding it again.
    mapToSource(mappedPos, mappedSize, sourceFrame, displayFrame);
    recordGeometry(mappedPos, mappedSize);
}

TContainer::~TContainer() = default;

void TContainer::init(QWidget* parent, int id, QSize sourceFrame, QSize displayFrame)
{
    owner = parent;
    dragMode = 0;
    hitResult = 0;
    deleteSelf = true;
    this->sourceFrame = sourceFrame;
    this->displayFrame = displayFrame;
    itemId = id;
    scalePercent = 100;
    transparency = 0;
    filled = false;
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);
    // Stays hidden until the creator calls show, as ContainerWd::addItem does after connecting the
    // signals.
    hide();
    setAutoFillBackground(false);
    // Without tracking, Qt reports no moves while no button is down, and the hover cursors in
    // mouseMoveEvent would not change.
    setMouseTracking(true);
    // A click gives keyboard focus, which leads through focusInEvent to activate.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    // The 30 x 30 minimum holds for resizing by the handles only (see
    // dragResize): a widget minimum would make a drawn 50 x 26 region taller.
}

void TContainer::recordGeometry(QPoint pos, QSize size)
{
    recordedPos = pos;
    recordedSize = size;
    recordedSourceFrame = sourceFrame;
    recordedDisplayFrame = displayFrame;
}

// Rectangles and polygons do not call this, images get the opacity only, and texts get the font
// and text signals too.
void TContainer::connectControls()
{
    Controls* hub = Controls::instance();
    connect(hub, &Controls::sOpacity, this, &TContainer::on_Controls_Opacity);
    if (shapeType != ShapeText)
        return;
    connect(hub, &Controls::sText, this, &TContainer::on_Controls_Text);
    connect(hub, &Controls::sFont, this, &TContainer::on_Controls_Font);
    connect(hub, &Controls::sFontSize, this, &TContainer::on_Controls_FontSize);
    connect(hub, &Controls::sFontColor, this, &TContainer::on_Controls_FontColor);
}

// With a cascade of 0, a 274 x 154 box in a 960 x 600 frame lands at (343, 223); the next box of
// that size lands at (345, 225).
void TContainer::placeCentred(QSize shown)
{
    const int cascade = nextCascade();
    const int x = (displayFrame.width() - shown.width()) / 2 + cascade;
    const int y = (displayFrame.height() - shown.height()) / 2 + cascade;
    setGeometry(QRect(QPoint(x, y), shown));
}

// Keeps two versions of the outline: parentPoints is what draw paints, and localPoints, relative
// to the widget, is what it is rebuilt from after a move.
void TContainer::mapPolygonPoints()
{
    localPoints.clear();
    parentPoints.clear();
    for (const QPoint& p : qAsConst(points)) {
        localPoints.append(mapFromGlobal(p));
        parentPoints.append(parentWidget() ? parentWidget()->mapFromGlobal(p) : p);
    }
    repaintSurface();
}

// Call it after the widget has moved. Building from localPoints rather than shifting parentPoints
// keeps repeated drags from adding up errors.
void TContainer::shiftPolygon()
{
    parentPoints.clear();
    for (const QPoint& p : qAsConst(localPoints))
        parentPoints.append(p + pos());
}

// Takes the old scale and margin as arguments because displayFrame is already the new one, and
// needs the widget at its new place since localPoints are taken from pos(). With an old k of 2 and
// margin of 60, (100, 30) is source point (200, 0); in a 1920 x 1200 frame over a 1920 x 1080
// source it becomes (200, 60).
void TContainer::rescalePolygon(double oldK, int oldOffset, bool oldHorizontal)
{
    // The outline follows the picture: through source pixels and back.
    const Letterbox box = Letterbox::of(sourceFrame, displayFrame);
    for (QPoint& p : parentPoints) {
        const double sx = oldHorizontal ? p.x() * oldK - oldOffset : p.x() * oldK;
        const double sy = oldHorizontal ? p.y() * oldK : p.y() * oldK - oldOffset;
        p = box.toDisplay(QPoint(roundAway(sx), roundAway(sy)));
    }
    localPoints.clear();
    for (const QPoint& p : qAsConst(parentPoints))
        localPoints.append(p - pos());
}

// Brings the source geometry in line with the given place on screen. Without a valid letterbox it
// changes nothing, so the last good mapping stays.
void TContainer::mapToSource(QPoint pos, QSize size, QSize sourceFrame, QSize displayFrame)
{
    const Letterbox box = Letterbox::of(sourceFrame, displayFrame);
    if (!box.valid)
        return;
    // A move keeps the size on the video: rounded again through the screen,
    // it would drift by a pixel or two.
    const bool moved = size == mappedSize && sourceFrame == this->sourceFrame && displayFrame == this->displayFrame
                       && !sourceSize.isEmpty();
    // Assigned only after the test above, which compares with the previous frames.
    this->sourceFrame = sourceFrame;
    this->displayFrame = displayFrame;
    scale = box.k;
    sourcePos = box.toSource(pos);
    if (!moved)
        sourceSize = QSize(roundAway(size.width() * scale), roundAway(size.height() * scale));
    mappedPos = pos;
    mappedSize = size;
}

// Starts from the stored source geometry instead of the old screen one, so rectangles and images
// do not pick up rounding errors however often the surface is resized.
void TContainer::updateDisplaySize(QSize newDisplayFrame)
{
    // Taken before displayFrame is overwritten; the polygon outline is still in the old frame's
    // pixels.
    const Letterbox oldBox = Letterbox::of(sourceFrame, displayFrame);
    const Letterbox box = Letterbox::of(sourceFrame, newDisplayFrame);
    if (!box.valid)
        return;
    displayFrame = newDisplayFrame;
    scale = box.k;
    const QPoint shownPos = box.toDisplay(sourcePos);
    const QSize shown(roundAway(sourceSize.width() / scale), roundAway(sourceSize.height() / scale));
    setGeometry(QRect(shownPos, shown));
    // Recorded here without mapToSource, so the next mapping at this size is seen as a move and
    // keeps sourceSize.
    mappedPos = shownPos;
    mappedSize = shown;
    if (shapeType == ShapePolygon && oldBox.valid)
        rescalePolygon(oldBox.k, oldBox.roundedOffset(), oldBox.horizontal);
    relayoutText();
}

// The room the text takes as textImage paints it: measured on a picture of
// the same kind, since the screen's resolution may differ from a picture's.
QSize TContainer::laidOutTextSize() const
{
    // One pixel is enough, as only the device's resolution matters to the metrics.
    const QImage device(1, 1, QImage::Format_ARGB32);
    const QFontMetrics metrics(font, &device);
    const QStringList lines = text.trimmed().split(QLatin1Char('\n'));
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return QSize(widest + 4, lines.size() * metrics.height() + 4);
}

void TContainer::relayoutText()
{
    layoutText(false);
}

// Fits the box to the text, then moves it back into the allowed area. Edits of the text or font
// pass true and prefer the picture; drags and surface resizes pass false, so a box may rest on the
// bars beside the picture. An empty text leaves the box as it was.
void TContainer::layoutText(bool keepInPicture)
{
    if (shapeType != ShapeText || text.isEmpty() || scale <= 0)
        return;
    if (fontSize > 0)
        font.setPointSize(fontSize);
    const QSize laidOut = laidOutTextSize();
    // The new size has to be set first, because keepingRect and placeInside read width() and
    // height(). A text of 200 x 84 at k = 2 is shown as 100 x 42.
    setGeometry(QRect(pos(), QSize(roundAway(laidOut.width() / scale), roundAway(laidOut.height() / scale))));
    move(placeInside(keepInPicture ? keepingRect() : surfaceRect()));
    mapToSource(pos(), size(), sourceFrame, displayFrame);
    // The box holds its text whatever the shown size rounds to.
    sourceSize = laidOut;
}

QRect TContainer::surfaceRect() const
{
    return QRect(QPoint(0, 0), parentWidget() ? parentWidget()->size() : displayFrame);
}

// Where a text box that grew with its text stays: inside the picture when
// it fits there, so the export shows all of it; otherwise on the surface.
QRect TContainer::keepingRect() const
{
    const QRect surface = surfaceRect();
    const Letterbox box = Letterbox::of(sourceFrame, displayFrame);
    if (!box.valid)
        return surface;
    // `end` lies one past the last pixel, hence the step back. For 1920 x 1080 in 960 x 600 the
    // corners map to (0, 30) and (960, 570), which gives a picture of 960 x 540 starting at y =
    // 30.
    const QPoint end = box.toDisplay(QPoint(sourceFrame.width(), sourceFrame.height()));
    const QRect picture = QRect(box.toDisplay(QPoint(0, 0)), end - QPoint(1, 1)).intersected(surface);
    return picture.width() >= width() && picture.height() >= height() ? picture : surface;
}

// The top-left that keeps the box inside area: moved back from the right
// and bottom edges, never past the left and top ones.
QPoint TContainer::placeInside(const QRect& area) const
{
    QPoint p = pos();
    // The 1 is added because QRect::right() is the last column inside. In an area 960 wide, a box
    // 100 wide at x = 900 goes back to 860. The outer max wins when the box is wider than the
    // area.
    p.setX(std::max(area.left(), std::min(p.x(), area.right() + 1 - width())));
    p.setY(std::max(area.top(), std::min(p.y(), area.bottom() + 1 - height())));
    return p;
}

// Derived from the source size, so the item is painted in the proportions the export uses.
QSize TContainer::paintedSize() const
{
    if (scale <= 0)
        return size();
    return QSize(roundAway(sourceSize.width() / scale), roundAway(sourceSize.height() / scale));
}

// Renders at one image pixel per video pixel, and draw scales the result down or up for the
// screen. A source size below 1 x 1 gives a null image.
QImage TContainer::textImage() const
{
    if (sourceSize.width() < 1 || sourceSize.height() < 1)
        return QImage();
    QImage rendered(sourceSize, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before the text goes on.
    rendered.fill(Qt::transparent);
    QPainter painter(&rendered);
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(QRect(QPoint(0, 0), sourceSize), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
    return rendered;
}

void TContainer::renderText()
{
    image = textImage();
}

QImage TContainer::overlayImage() const
{
    // Rendered afresh, so an export does not depend on the item having been painted since its last
    // change.
    if (shapeType == ShapeText)
        return textImage();
    return image;
}

// Paints in the parent's coordinates with the parent's painter, which is why the position is added
// throughout. Without a parent it paints nothing.
void TContainer::draw(QPainter* painter)
{
    if (!parentWidget() || !painter)
        return;
    const QPoint t = pos();
    const QSize s = paintedSize();
    const int l = t.x();
    const int tp = t.y();
    const int r = l + s.width();
    const int b = tp + s.height();

    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(QPen(QColor(165, 165, 165), 1, Qt::SolidLine));
    const QBrush markBrush(QColor(200, 0, 0, 100));
    const QBrush focusBrush(QColor(0, 0, 0, 100));

    switch (shapeType) {
    case ShapeRectangle:
        painter->setBrush(filled || focused ? markBrush : QBrush(Qt::NoBrush));
        // A one pixel pen draws one pixel beyond the given size, so the outline of a 50 wide
        // region covers 50 columns.
        painter->drawRect(l, tp, s.width() - 1, s.height() - 1);
        break;
    case ShapePolygon:
        painter->setBrush(filled || focused ? markBrush : QBrush(Qt::NoBrush));
        painter->drawPolygon(QPolygon(parentPoints), Qt::OddEvenFill);
        break;
    case ShapeText:
        renderText();
        painter->setBrush(focused ? focusBrush : QBrush(Qt::NoBrush));
        // A transparency of 30 gives an opacity of 0.7. It is set back to 1 before the frame is
        // drawn, so even an invisible overlay can still be found.
        if (transparency > 0)
            painter->setOpacity((100 - transparency) / 100.0);
        painter->drawImage(QRect(l, tp, r - l, b - tp), image);
        painter->setOpacity(1.0);
        painter->drawRect(l, tp, r - l, b - tp);
        break;
    case ShapeImage: {
        if (transparency > 0)
            painter->setOpacity((100 - transparency) / 100.0);
        if (!image.isNull() && !s.isEmpty()) {
            // The same aspect-kept, centred fit as in imageSourceRect, so the preview agrees with
            // the exported place.
            const QImage fitted = image.scaled(s, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            painter->drawImage(QPoint(l + (width() - fitted.width()) / 2, tp + (height() - fitted.height()) / 2),
                               fitted);
        }
        painter->setOpacity(1.0);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(l, tp, s.width(), s.height());
        break;
    }
    }

    // Corner marks appear only where dragging them does something; texts and polygons have none.
    if (focused && resizable) {
        painter->setPen(QPen(Qt::white, 1));
        painter->setBrush(QColor(0, 151, 255));
        painter->drawPolygon(polygonOf({{l + 1, tp + 1}, {l + 10, tp + 1}, {l + 10, tp + 4},
                                        {l + 4, tp + 4}, {l + 4, tp + 10}, {l + 1, tp + 10}}));
        painter->drawPolygon(polygonOf({{l + 1, b - 1}, {l + 1, b - 10}, {l + 4, b - 10},
                                        {l + 4, b - 4}, {l + 10, b - 4}, {l + 10, b - 1}}));
        painter->drawPolygon(polygonOf({{r - 1, tp + 1}, {r - 1, tp + 10}, {r - 4, tp + 10},
                                        {r - 4, tp + 4}, {r - 10, tp + 4}, {r - 10, tp + 1}}));
        painter->drawPolygon(polygonOf({{r - 1, b - 1}, {r - 10, b - 1}, {r - 10, b - 4},
                                        {r - 4, b - 4}, {r - 4, b - 10}, {r - 1, b - 10}}));
    }
    if (focused) {
        const QColor closeColor(0, 151, 255, 127);
        painter->setPen(closeColor);
        painter->setBrush(closeColor);
        // The close mark sits in the top right zone, where hitTest answers -1.
        painter->drawEllipse(r - 13, tp + 1, 12, 12);
        painter->setPen(QPen(Qt::white, 1));
        painter->drawLine(r - 10, tp + 4, r - 4, tp + 10);
        painter->drawLine(r - 4, tp + 4, r - 10, tp + 10);
    }
    painter->restore();
}

// With clamp, the rectangle keeps one pixel away from the frame's edges. In a frame 1920 wide, x =
// -10 moves to 1 with its width kept, while x = 1900 with a width of 100 is cut to 19. Image items
// ignore the flag.
QRect TContainer::sourceRect(bool clamp) const
{
    if (shapeType == ShapeImage)
        return imageSourceRect();
    QRect rect(sourcePos, sourceSize);
    if (!clamp)
        return rect;
    if (rect.x() < 1)
        rect.moveLeft(1);
    if (rect.y() < 1)
        rect.moveTop(1);
    if (rect.x() + rect.width() >= sourceFrame.width())
        rect.setWidth(sourceFrame.width() - rect.x() - 1);
    if (rect.y() + rect.height() >= sourceFrame.height())
        rect.setHeight(sourceFrame.height() - rect.y() - 1);
    return rect;
}

QPolygonF TContainer::scaledPolygon() const
{
    QPolygonF polygon;
    for (const QPoint& p : parentPoints)
        polygon.append(QPointF(p.x() * scale, p.y() * scale));
    return polygon;
}

// Loads the file on each call and, if asked, hands the fitted picture out through `loaded`. An
// unreadable file gives an empty rectangle at the middle of the box.
QRect TContainer::imageSourceRect(QImage* loaded) const
{
    const QSize box = sourceSize.isEmpty() ? QSize(roundAway(width() * scale), roundAway(height() * scale)) : sourceSize;
    QImage picture;
    image_from_file(picture, imagePath, box);
    // The item is drawn with the picture fitted into it, larger than the file
    // as well as smaller: the export takes that size.
    if (!picture.isNull() && !box.isEmpty()) {
        // A square picture in a 400 x 200 box becomes 200 x 200, and the centring below then
        // shifts it 100 to the right.
        const QSize fitted = picture.size().scaled(box, Qt::KeepAspectRatio);
        if (fitted != picture.size())
            picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    if (loaded)
        *loaded = picture;
    // Where the item lies on the video, known before it is first painted.
    const int x = roundAway(sourcePos.x() + (box.width() - picture.width()) * 0.5);
    const int y = roundAway(sourcePos.y() + (box.height() - picture.height()) * 0.5);
    return QRect(QPoint(x, y), picture.size());
}

// Marks the item and publishes its values, so the controls learn which id to address and what to
// show.
void TContainer::activate()
{
    focused = true;
    repaintSurface();
    publish();
}

// Drops only the mark and the drag mode; keyboard focus stays where it is. ContainerWd uses it to
// unmark the others before a new item is added.
void TContainer::clearFocusMark()
{
    dragMode = 0;
    focused = false;
    repaintSurface();
}

void TContainer::publish()
{
    if (shapeType == ShapeText)
        Controls::instance()->emitTextValueChange(itemId, text, font, fontSize, color, transparency);
    else
        Controls::instance()->emitWidgetValue(itemId, shapeType, scalePercent, transparency);
}

// The parent paints the items, so it is the one that has to be updated.
void TContainer::repaintSurface()
{
    if (parentWidget())
        parentWidget()->update();
    update();
}

// Expects a point in the parent's coordinates. It sets dragMode to 1 for a move or clockwise from
// 2 at the top left, through 3 top, 4 top right, 5 right, 6 bottom right, 7 bottom and 8 bottom
// left, to 9 left. It returns -1 on the close mark and 0 elsewhere.
int TContainer::hitTest(const QPoint& point, bool pressed)
{
    const QRect g = geometry();
    const int x = point.x();
    const int y = point.y();
    const bool left = x < g.x() + kBand;
    const bool right = x > g.x() + g.width() - kBand;
    const bool top = y < g.y() + kBand;
    const bool bottom = y > g.y() + g.height() - kBand;
    auto zone = [this](int mode, Qt::CursorShape shape) {
        if (resizable) {
            dragMode = mode;
            setCursor(shape);
        } else {
            // An item that cannot be resized is moved by its edges as well.
            dragMode = 1;
        }
    };

    if (top && right) {
        dragMode = 4;
        // For a resizable item at (100, 100) of 200 x 100, a press at (297, 103) resizes, while
        // one at (290, 110) deletes.
        const bool outer = y < g.y() + kCornerSquare && x > g.x() + g.width() - kCornerSquare;
        if (outer && resizable) {
            setCursor(Qt::SizeBDiagCursor);
            return 0;
        }
        setCursor(Qt::PointingHandCursor);
        return -1;
    }
    // Corners are tested before edges, since a corner point also lies in two edge bands.
    if (bottom && left)
        zone(8, Qt::SizeBDiagCursor);
    else if (bottom && right)
        zone(6, Qt::SizeFDiagCursor);
    else if (top && left)
        zone(2, Qt::SizeFDiagCursor);
    else if (right)
        zone(5, Qt::SizeHorCursor);
    else if (left)
        zone(9, Qt::SizeHorCursor);
    else if (top)
        zone(3, Qt::SizeVerCursor);
    else if (bottom)
        zone(7, Qt::SizeVerCursor);
    else {
        dragMode = 1;
        setCursor(pressed ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    }
    return 0;
}

void TContainer::requestDelete()
{
    if (deleteSelf) {
        // Emitted while the object is still whole. The deletion is deferred because this runs
        // inside the item's own mouse or key handler.
        emit sDeleteMe(this);
        deleteLater();
    } else {
        emit sNoNeedDelete(this);
    }
    repaintSurface();
}

void TContainer::mousePressEvent(QMouseEvent* event)
{
    // The distance from the widget's corner to the pointer; subtracting it from later global
    // positions gives the corner's new place.
    pressOffset = event->globalPos() - pos();
    if (!focused)
        return;
    if (event->buttons() == Qt::NoButton)
        return;
    hitResult = hitTest(mapToParent(event->pos()), true);
    if (hitResult == -1)
        requestDelete();
}

void TContainer::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        if (focused)
            hitTest(mapToParent(event->pos()), false);
        else
            setCursor(Qt::ArrowCursor);
        return;
    }
    // After a press on the close mark the item is about to go, so further movement is ignored.
    if (!focused || hitResult == -1)
        return;
    if (dragMode == 0 || dragMode == 1)
        dragMove(event->globalPos());
    else if (resizable)
        dragResize(event->globalPos(), event->pos());
    // Paints at once instead of queueing an update, so the item keeps up with the pointer.
    if (parentWidget())
        parentWidget()->repaint();
}

// Keeps the item on the surface: 200 wide on a surface of 960, x stays within 0 and 760. The last*
// values are what mouseReleaseEvent reports.
void TContainer::dragMove(const QPoint& globalPos)
{
    const QSize surface = parentWidget() ? parentWidget()->size() : displayFrame;
    QPoint topLeft = globalPos - pressOffset;
    topLeft.setX(std::max(0, topLeft.x()));
    topLeft.setY(std::max(0, topLeft.y()));
    topLeft.setX(std::min(topLeft.x(), surface.width() - width()));
    topLeft.setY(std::min(topLeft.y(), surface.height() - height()));
    move(topLeft);
    mapToSource(pos(), size(), sourceFrame, displayFrame);
    changed = true;
    lastPos = pos();
    lastSize = size();
    lastSourceFrame = sourceFrame;
    lastDisplayFrame = displayFrame;
    relayoutText();
    if (shapeType == ShapePolygon)
        shiftPolygon();
}

void TContainer::dragResize(const QPoint& globalPos, const QPoint& localPos)
{
    const QRect o = geometry();
    // Where the top left corner would be if the whole item followed the pointer. Left and top
    // edges are dragged by this; right and bottom edges take the pointer's local position as the
    // new width or height.
    const QPoint wouldBe = globalPos - pressOffset;
    const int dx = wouldBe.x() - o.x();
    const int dy = wouldBe.y() - o.y();
    QRect r = o;
    bool clampLeft = false, clampRightMin = false, clampLeftMin = false, clampRight = false;
    bool clampTop = false, clampBottomMin = false, clampTopMin = false, clampBottom = false;
    switch (dragMode) {
    case 2:
        // The size changes against the move, so the opposite corner stays put: from (100, 100) at
        // 200 x 100, a corner at (90, 95) gives 210 x 105.
        r = QRect(wouldBe, QSize(o.width() - dx, o.height() - dy));
        clampLeft = clampRightMin = clampTop = clampBottomMin = true;
        break;
    case 3:
        r = QRect(QPoint(o.x(), wouldBe.y()), QSize(o.width(), o.height() - dy));
        clampTop = clampBottomMin = true;
        break;
    case 4:
        r = QRect(QPoint(o.x(), wouldBe.y()), QSize(localPos.x(), o.height() - dy));
        clampLeftMin = clampRight = clampTop = clampBottomMin = true;
        break;
    case 5:
        r = QRect(o.topLeft(), QSize(localPos.x(), o.height()));
        clampRight = true;
        break;
    case 6:
        r = QRect(o.topLeft(), QSize(localPos.x(), localPos.y()));
        clampRight = clampBottom = true;
        break;
    case 7:
        r = QRect(o.topLeft(), QSize(o.width(), localPos.y()));
        clampBottom = true;
        break;
    case 8:
        r = QRect(QPoint(wouldBe.x(), o.y()), QSize(o.width() - dx, localPos.y()));
        clampLeft = clampRightMin = clampTopMin = clampBottom = true;
        break;
    case 9:
        r = QRect(QPoint(wouldBe.x(), o.y()), QSize(o.width() - dx, o.height()));
        clampLeft = clampRightMin = true;
        break;
    default:
        return;
    }
    // setLeft and setTop move just that edge, so stopping at the surface's border shortens the
    // item instead of pushing it along.
    if (clampLeft && r.left() < 0)
        r.setLeft(0);
    if (clampRightMin && r.right() > o.right()) {
        r.setLeft(o.right() - kMinSide);
        r.setRight(o.right());
    }
    if (clampLeftMin && r.left() < o.left()) {
        r.setLeft(o.left());
        r.setRight(o.left() + kMinSide);
    }
    if (clampRight && r.right() > displayFrame.width())
        r.setRight(displayFrame.width());
    if (clampTop && r.top() < 0)
        r.setTop(0);
    if (clampBottomMin && r.bottom() > o.bottom()) {
        r.setTop(o.bottom() - kMinSide);
        r.setBottom(o.bottom());
    }
    if (clampTopMin && r.top() < o.top()) {
        r.setTop(o.top());
        r.setBottom(o.top() + kMinSide);
    }
    if (clampBottom && r.bottom() > displayFrame.height())
        r.setBottom(displayFrame.height());

    // Never below the minimum: the edge that is not dragged stays where it is.
    const bool movesLeft = dragMode == 2 || dragMode == 8 || dragMode == 9;
    const bool movesTop = dragMode == 2 || dragMode == 3 || dragMode == 4;
    if (r.width() < kMinSide) {
        if (movesLeft) {
            r.setLeft(o.right() - kMinSide);
            r.setRight(o.right());
        } else {
            r.setWidth(kMinSide);
        }
    }
    if (r.height() < kMinSide) {
        if (movesTop) {
            r.setTop(o.bottom() - kMinSide);
            r.setBottom(o.bottom());
        } else {
            r.setHeight(kMinSide);
        }
    }

    setGeometry(r);
    // The size differs from the mapped one, so the source size is computed anew here, unlike in a
    // move.
    mapToSource(pos(), size(), sourceFrame, displayFrame);
    changed = true;
    lastPos = pos();
    lastSize = size();
    lastSourceFrame = sourceFrame;
    lastDisplayFrame = displayFrame;
}

void TContainer::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // Sets dragMode again from the release point, and the choice of signal below goes by that
    // value.
    hitTest(mapToParent(event->pos()), false);
    // A click without a drag changes nothing and reports nothing.
    if (!changed)
        return;
    if (dragMode == 1)
        emit sMovePos(itemId, lastPos);
    else
        emit sResize(itemId, lastPos, lastSize, lastSourceFrame, lastDisplayFrame);
    relayoutText();
    changed = false;
}

void TContainer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (shapeType == ShapeText)
        emit sFocusTextEdit(itemId);
    QWidget::mouseDoubleClickEvent(event);
}

// Limits the size first, as the position limits depend on it. On a surface 960 wide, an item 50
// wide that is stepped to x = 911 returns to 910. Moves are reported through sResize too.
void TContainer::applyKeyGeometry(const QRect& wanted)
{
    const QSize surface = parentWidget() ? parentWidget()->size() : displayFrame;
    QRect r = wanted;
    r.setWidth(std::min(std::max(r.width(), kMinSide), surface.width()));
    r.setHeight(std::min(std::max(r.height(), kMinSide), surface.height()));
    r.moveLeft(std::max(0, std::min(r.x(), surface.width() - r.width())));
    r.moveTop(std::max(0, std::min(r.y(), surface.height() - r.height())));
    setGeometry(r);
    mapToSource(pos(), size(), sourceFrame, displayFrame);
    if (shapeType == ShapePolygon)
        shiftPolygon();
    repaintSurface();
    emit sResize(itemId, pos(), size(), sourceFrame, displayFrame);
}

void TContainer::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        requestDelete();
        return;
    }
    // On macOS the arrow keys carry the keypad modifier, which would spoil the exact comparison
    // below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    QPoint step;
    if (key == Qt::Key_Right)
        step = QPoint(1, 0);
    else if (key == Qt::Key_Left)
        step = QPoint(-1, 0);
    else if (key == Qt::Key_Up)
        step = QPoint(0, -1);
    else if (key == Qt::Key_Down)
        step = QPoint(0, 1);
    // Arrows act only with Ctrl or Shift alone; other keys and combinations go to the base class.
    if (step.isNull() || (mods != Qt::ControlModifier && mods != Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    QRect r = geometry();
    // Ctrl moves by one display pixel. Shift resizes from the right or bottom edge: Down makes the
    // item a pixel taller, Up a pixel shorter.
    if (mods == Qt::ControlModifier)
        r.translate(step);
    else
        r.setSize(r.size() + QSize(step.x(), step.y()));
    applyKeyGeometry(r);
}

void TContainer::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    activate();
}

// Losing focus removes the mark only. Changes from the controls still arrive, since they are
// matched by id.
void TContainer::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    dragMode = 0;
    focused = false;
    repaintSurface();
}

void TContainer::resizeEvent(QResizeEvent* /*event*/)
{
}

void TContainer::on_Controls_Opacity(int nId, int nOpacity)
{
    // An unchanged value ends here, so setting the controls to the item's own values is not
    // reported as an edit.
    if (nId != itemId || nOpacity == transparency)
        return;
    transparency = nOpacity;
    repaintSurface();
    emit sEdited();
}

void TContainer::on_Controls_Text(int nId, QString newText)
{
    if (nId != itemId || newText.trimmed() == text)
        return;
    // Stored trimmed, so typing a trailing space is no edit. When the text becomes empty,
    // layoutText returns early and the box keeps its size.
    text = newText.trimmed();
    layoutText(true);
    repaintSurface();
    emit sEdited();
}

void TContainer::on_Controls_Font(int nId, QFont newFont)
{
    if (nId != itemId)
        return;
    // The item's own size is put in before the comparison, so the incoming font's size neither
    // replaces it nor counts as a change.
    if (fontSize > 0)
        newFont.setPointSize(fontSize);
    if (newFont == font)
        return;
    font = newFont;
    layoutText(true);
    repaintSurface();
    emit sEdited();
}

void TContainer::on_Controls_FontSize(int nId, int nFontSize)
{
    if (nId != itemId || nFontSize <= 0 || nFontSize == fontSize)
        return;
    fontSize = nFontSize;
    // Set here as well as in layoutText, which returns early for an empty text.
    font.setPointSize(fontSize);
    layoutText(true);
    repaintSurface();
    emit sEdited();
}

void TContainer::on_Controls_FontColor(int nId, QColor newColor)
{
    if (nId != itemId || newColor == color)
        return;
    // Colour does not affect the extent, so no new layout is needed; draw renders the text again
    // anyway.
    color = newColor;
    repaintSurface();
    emit sEdited();
}
