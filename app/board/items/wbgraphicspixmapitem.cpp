/*
 * Shows a picture on the board and lets it act as a toggle when its index is above 0. Mouse events
 * and item changes go to the delegate; a press on an indexed picture first runs pressIndexItem,
 * which settles which overlapping pictures stay pressed and signals the result. paint cuts out the
 * area shared between the mask overlay and the crop item, found through two file-wide pointers,
 * then draws either the full pixmap or a reduced copy. That copy is made by reducedPixmapFor,
 * first roughly on the GUI thread and then averaged on a pool thread.
 */
#include "board/items/wbgraphicspixmapitem.h"

#include "board/controller/wbboardcontroller.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QCoreApplication>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionGraphicsItem>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {
// Neither pointer owns its item. The destructor resets them, since paint would otherwise reach a
// deleted item through areaCoveredBy.
WbGraphicsPixmapItem* s_maskOverlay = nullptr;
WbGraphicsPixmapItem* s_crop = nullptr;
// Stays above 0 because Qt leaves fully transparent items out of hit testing, and a released
// picture still has to receive hover and presses.
constexpr qreal kReleasedOpacity = 0.01;
constexpr qreal kHoverOpacity = 0.5;
// Smaller pictures are drawn from their own pixels: their copy would save little.
constexpr qint64 kReducedFromPixels = 2048 * 2048;
// Eight halvings bring each side down to 1/256.
constexpr int kMaxHalvings = 8;

// How often the picture can be halved and still give every device pixel at
// least one source pixel under this transform.
int halvingsFor(const QTransform& t, qreal devicePixelRatio)
{
    // Under a perspective transform the scale differs across the picture, so no single reduction
    // fits.
    if (!t.isAffine())
        return 0;
    // The longer of the two mapped unit vectors counts, so a picture squeezed along one axis keeps
    // enough pixels for the other.
    const qreal scale = std::max(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())) * devicePixelRatio;
    int halvings = 0;
    // Tests whether one more halving still fits. At scale 0.3 the first test gives 0.6 and passes,
    // the second gives 1.2 and fails, so the answer is 1; at 0.25 it is 2, as 1.0 still passes.
    while (halvings < kMaxHalvings && scale > 0 && scale * qreal(2 << halvings) <= 1.0)
        ++halvings;
    return halvings;
}

// The mean of four pixels, channel by channel, two channels at a time.
inline quint32 meanOfFour(quint32 a, quint32 b, quint32 c, quint32 d)
{
    // Each channel gets a 16-bit lane, and four times 255 is 1020, so sums cannot spill into the
    // next lane. Adding 2 before the shift rounds to nearest: 10, 11, 11 and 12 sum to 44, and 46
    // >> 2 is 11.
    const quint32 low = (a & 0x00FF00FFu) + (b & 0x00FF00FFu) + (c & 0x00FF00FFu) + (d & 0x00FF00FFu);
    const quint32 high =
        ((a >> 8) & 0x00FF00FFu) + ((b >> 8) & 0x00FF00FFu) + ((c >> 8) & 0x00FF00FFu) + ((d >> 8) & 0x00FF00FFu);
    return (((low + 0x00020002u) >> 2) & 0x00FF00FFu) | ((((high + 0x00020002u) >> 2) & 0x00FF00FFu) << 8);
}

// Each pixel the mean of a 2 x 2 block (an odd last row or column is
// repeated).
QImage halved(const QImage& source)
{
    const int w = source.width();
    const int h = source.height();
    // Sizes round up: 5 x 3 becomes 3 x 2, and in the last column left is 4 while right is capped
    // at 4 too. The rows are read as 32-bit pixels, so the source must be in one of the two
    // formats that averagedCopy lets through.
    QImage result((w + 1) / 2, (h + 1) / 2, source.format());
    // An image that could not be allocated is returned as null, which ends the loop in
    // averagedCopy.
    if (result.isNull())
        return result;
    for (int y = 0; y < result.height(); ++y) {
        const auto* top = reinterpret_cast<const quint32*>(source.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const quint32*>(source.constScanLine(std::min(2 * y + 1, h - 1)));
        auto* out = reinterpret_cast<quint32*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, w - 1);
            out[x] = meanOfFour(top[left], top[right], bottom[left], bottom[right]);
        }
    }
    return result;
}

// An averaged copy, halved `halvings` times: every source pixel counts, as
// in a smooth scale, at a fraction of its cost. Averaging needs
// premultiplied alpha, so other formats are converted first.
QImage averagedCopy(const QImage& source, int halvings)
{
    QImage image = source;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    for (int i = 0; i < halvings && !image.isNull(); ++i)
        image = halved(image);
    return image;
}
}

unsigned WbGraphicsPixmapItem::featuresForBoard(const WbBoardController* board)
{
    if (!board)
        return 0;
    const unsigned base = board->boardMode() == 2 ? 0x4CFF : 0x5EFF;
    // The off flags are applied last and win over both the base set and the on flags: 0x5EFF with
    // 0x4 switched off gives 0x5EFB.
    return (base | unsigned(board->delegateFlagsOn())) & ~unsigned(board->delegateFlagsOff());
}

WbGraphicsPixmapItem::WbGraphicsPixmapItem(QGraphicsItem* parent, WbBoardController* board)
    : QObject(nullptr)
    , QGraphicsPixmapItem(parent)
{
    setAcceptHoverEvents(true);
    // The delegate comes before the setFlag calls, whose item changes pass through it. A null
    // board, as in clone, gives it a feature set of 0.
    setDelegate(new WbGraphicsItemDelegate(this, board, nullptr, featuresForBoard(board)));
    setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
    setTransformationMode(Qt::SmoothTransformation);
    setData(WbItemRole::ZLayer, 2);
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setData(WbItemRole::BackgroundAllowed, true);
    setUuid(QUuid::createUuid());
    setFlag(QGraphicsItem::ItemClipsToShape, true);
}

WbGraphicsPixmapItem::~WbGraphicsPixmapItem()
{
    if (s_maskOverlay == this)
        s_maskOverlay = nullptr;
    if (s_crop == this)
        s_crop = nullptr;
}

WbGraphicsPixmapItem* WbGraphicsPixmapItem::maskOverlayItem() { return s_maskOverlay; }
void WbGraphicsPixmapItem::setMaskOverlayItem(WbGraphicsPixmapItem* item) { s_maskOverlay = item; }
WbGraphicsPixmapItem* WbGraphicsPixmapItem::cropItem() { return s_crop; }
void WbGraphicsPixmapItem::setCropItem(WbGraphicsPixmapItem* item) { s_crop = item; }

int WbGraphicsPixmapItem::type() const
{
    return WbItemKind::Pixmap;
}

int WbGraphicsPixmapItem::itemType() const
{
    return WbItemKind::Pixmap;
}

QRectF WbGraphicsPixmapItem::boundingRect() const
{
    const QRectF r = pictureRect();
    // A selectable picture loses half a unit on each side: 100 x 80 at the origin becomes 99 x 79
    // starting at (0.5, 0.5). paint clips to this rectangle, while pictureRect keeps the full
    // size.
    if (!r.isEmpty() && (flags() & QGraphicsItem::ItemIsSelectable))
        return r.adjusted(0.5, 0.5, -0.5, -0.5);
    return r;
}

QRectF WbGraphicsPixmapItem::pictureRect() const
{
    if (pixmap().isNull())
        return QRectF();
    // Item units are device-independent: a 200 x 100 pixmap with ratio 2 covers 100 x 50.
    return QRectF(offset(), pixmap().size() / pixmap().devicePixelRatio());
}

QRectF WbGraphicsPixmapItem::scenePictureRect() const
{
    return mapRectToScene(pictureRect());
}

void WbGraphicsPixmapItem::setUuid(const QUuid& uuid)
{
    WbItem::setUuid(uuid);
    setData(WbItemRole::Uuid, uuid);
}

WbItem* WbGraphicsPixmapItem::clone() const
{
    auto* copy = new WbGraphicsPixmapItem(nullptr, nullptr);
    // The copy takes over the original's id in place of the fresh one its constructor made.
    copy->setUuid(uuid());
    copyParametersTo(copy);
    return copy;
}

void WbGraphicsPixmapItem::copyParametersTo(WbItem* copy) const
{
    auto* target = dynamic_cast<WbGraphicsPixmapItem*>(copy);
    if (!target)
        return;
    target->setPixmap(pixmap());
    target->setPos(pos());
    target->setTransform(transform());
    target->setData(WbItemRole::LayerKind, data(WbItemRole::LayerKind));
    target->setData(WbItemRole::Locked, data(WbItemRole::Locked));
    target->setSourceUrl(sourceUrl());
    target->setZValue(zValue());
    // The copy becomes movable and selectable whatever the source's flags are, so a clone of a
    // grouped picture starts out free.
    target->setFlag(QGraphicsItem::ItemIsMovable, true);
    target->setFlag(QGraphicsItem::ItemIsSelectable, true);
}

WbGraphicsScene* WbGraphicsPixmapItem::boardScene() const
{
    return qobject_cast<WbGraphicsScene*>(scene());
}

void WbGraphicsPixmapItem::setPressed(bool pressed)
{
    m_pressed = pressed;
    setOpacity(pressed ? 1.0 : kReleasedOpacity);
}

void WbGraphicsPixmapItem::selectItem(bool select)
{
    if (select && delegate()) {
        // The controls are created first, so that a frame can exist by the time its mode is set.
        delegate()->ensureControls();
        if (delegate()->frame())
            delegate()->frame()->setOperationMode(WbGraphicsDelegateFrame::TransformMode);
    }
    setSelected(select);
}

void WbGraphicsPixmapItem::setLocked(bool locked)
{
    if (delegate())
        delegate()->lock(locked);
}

void WbGraphicsPixmapItem::moveToBottom()
{
    if (delegate())
        delegate()->increaseZlevelBottom();
}

void WbGraphicsPixmapItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    // Hovering only lifts released pictures; a pressed one is already fully opaque.
    if (m_index > 0 && !m_pressed)
        setOpacity(kHoverOpacity);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}

void WbGraphicsPixmapItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    if (m_index > 0)
        setOpacity(m_pressed ? 1.0 : kReleasedOpacity);
    QGraphicsPixmapItem::hoverLeaveEvent(event);
}

QRectF WbGraphicsPixmapItem::opaqueSceneRect() const
{
    return mapToScene(opaqueArea()).boundingRect();
}

void WbGraphicsPixmapItem::pressIndexItem()
{
    const bool wasPressed = m_pressed;
    bool releasedOther = false;
    const auto colliding = collidingItems(Qt::IntersectsItemShape);
    // Areas are compared in scene coordinates, because the two pictures may have different
    // transforms.
    const QPainterPath mine = mapToScene(opaqueArea());
    const QRectF mineRect = mine.boundingRect();
    for (QGraphicsItem* item : colliding) {
        if (item->type() != WbItemKind::Pixmap)
            continue;
        auto* other = static_cast<WbGraphicsPixmapItem*>(item);
        if (!other->isPressed())
            continue;
        const QPainterPath theirs = other->mapToScene(other->opaqueArea());
        const QRectF otherRect = theirs.boundingRect();
        const QRectF common = mine.intersected(theirs).boundingRect();
        // The overlap spans this picture's whole extent, so it lies within the other one. The
        // other is released, and -1 reports that no index takes its place.
        if (common == mineRect) {
            other->m_pressed = false;
            other->setOpacity(kReleasedOpacity);
            releasedOther = true;
            emit sIndexItmeReplace(other->index(), -1);
        } else if (common == otherRect) {
            other->m_pressed = false;
            other->setOpacity(kReleasedOpacity);
            // Computed from the state before the loop, so covering several pressed pictures flips
            // this one once and not once for each.
            m_pressed = !wasPressed;
            releasedOther = true;
            emit sIndexItmeReplace(other->index(), m_index);
        }
    }
    setOpacity(m_pressed ? 1.0 : kHoverOpacity);
    // If another picture was released, sIndexItmeReplace has already reported the change; a plain
    // toggle is made and signalled only when none was.
    if (!releasedOther) {
        m_pressed = !wasPressed;
        emit sIndexItmePressed(m_index, m_pressed);
    }
}

void WbGraphicsPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_index > 0)
        pressIndexItem();
    if (delegate())
        delegate()->mousePressEvent(event);
}

void WbGraphicsPixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The base handler, which drags the item, runs only if the delegate has not taken the move.
    if (!delegate() || !delegate()->mouseMoveEvent(event))
        QGraphicsPixmapItem::mouseMoveEvent(event);
}

void WbGraphicsPixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (delegate())
        delegate()->mouseReleaseEvent(event);
    QGraphicsPixmapItem::mouseReleaseEvent(event);
}

QVariant WbGraphicsPixmapItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The base class receives the delegate's value, so the delegate can adjust a change, such as a
    // new position, before it takes effect.
    const QVariant v = delegate() ? delegate()->itemChange(change, value) : value;
    return QGraphicsPixmapItem::itemChange(change, v);
}

QPixmap WbGraphicsPixmapItem::reducedPixmapFor(const QPainter& painter)
{
    // A large picture seen small is drawn from a reduced copy: the display
    // then never takes in (or uploads to the GPU) pixels it cannot show. The
    // item's own pixmap stays whole for exports, edits and zooming in.
    const QPixmap full = pixmap();
    if (transformationMode() != Qt::SmoothTransformation
        || qint64(full.width()) * full.height() < kReducedFromPixels) {
        // Frees a copy left from an earlier, larger pixmap. The null result tells paint to draw
        // the full picture; 2000 x 2000 stays below the limit, 4000 x 3000 does not.
        m_reduced = QPixmap();
        return QPixmap();
    }
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int halvings = halvingsFor(painter.worldTransform(), ratio);
    // The stored copy is kept, so zooming back out to the same step can use it again.
    if (halvings == 0)
        return QPixmap();
    // The cache key changes with the pixmap's contents, so a copy of an older picture is not
    // reused.
    if (m_reducedKey == full.cacheKey() && m_reducedHalvings == halvings && !m_reduced.isNull())
        return m_reduced;
    const int step = 1 << halvings;
    // Rounds up as repeated halving does: a width of 4001 with two halvings gives 1001 here, and
    // 2001 then 1001 in averagedCopy. The averaged copy therefore has the same size as the sampled
    // one.
    const QSize size(std::max(1, (full.width() + step - 1) / step), std::max(1, (full.height() + step - 1) / step));
    // Averaging every pixel of a large picture takes long: a sampled copy
    // is shown at once and the averaged one replaces it when a pool thread
    // has made it, so the GUI thread never waits for it.
    const QImage source = full.toImage();
    m_reduced = QPixmap::fromImage(source.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    m_reducedKey = full.cacheKey();
    m_reducedHalvings = halvings;
    const qint64 key = m_reducedKey;
    // Checked on the GUI thread only: the item may be gone by then.
    const QPointer<WbGraphicsPixmapItem> self(this);
    QThreadPool::globalInstance()->start([self, source, key, halvings]() {
        QImage smooth = averagedCopy(source, halvings);
        // Queued to the application object, so this part runs on the GUI thread, where the item
        // may be touched and a pixmap created.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, smooth = std::move(smooth), key, halvings]() mutable {
                // Drops a late result. If the zoom went from two halvings to three while the
                // worker ran, the newer request has changed m_reducedHalvings and this image no
                // longer fits.
                if (!self || self->m_reducedKey != key || self->m_reducedHalvings != halvings)
                    return;
                self->m_reduced = QPixmap::fromImage(std::move(smooth));
                // The repaint finds key and halvings unchanged and takes the averaged copy without
                // starting another job.
                self->update();
            },
            Qt::QueuedConnection);
    });
    return m_reduced;
}

QPainterPath WbGraphicsPixmapItem::areaCoveredBy(const WbGraphicsPixmapItem* other) const
{
    if (!other || other == this || other->scene() != scene())
        return QPainterPath();
    // Brought into this item's coordinates, since paint subtracts the result from its own bounding
    // rectangle. A missing item, this item itself or one on another scene covers nothing.
    const QPainterPath theirs = mapFromItem(other, other->shape());
    return shape().intersected(theirs);
}

void WbGraphicsPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->setRenderHint(QPainter::Antialiasing, false);
    QStyleOptionGraphicsItem copy(*option);
    // Without the selected state the base class draws no dashed outline. The delegate later gets
    // the untouched option.
    copy.state &= ~QStyle::State_Selected;

    m_clipPath = QPainterPath();
    if (m_index == MaskOverlayIndex)
        m_clipPath = areaCoveredBy(s_crop);
    else if (m_index == CropIndex)
        m_clipPath = areaCoveredBy(s_maskOverlay);

    QPainterPath paintable;
    paintable.addRect(boundingRect());
    paintable = paintable.subtracted(m_clipPath);
    if (m_index > 0
        && WbDrawingController::instance()->currentStylusTool() == WbDrawingController::MattingCropMode)
        paintable = QPainterPath();

    painter->save();
    painter->setClipPath(paintable);
    const QPixmap reduced = reducedPixmapFor(*painter);
    if (reduced.isNull()) {
        QGraphicsPixmapItem::paint(painter, &copy, widget);
    } else {
        // Drawing directly bypasses the base class, which would have set this hint from the
        // transformation mode.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
        // The target keeps the full picture's size, so a 1000 x 750 copy of a 4000 x 3000 picture
        // covers the same area.
        const QSizeF own = QSizeF(pixmap().size()) / pixmap().devicePixelRatio();
        painter->drawPixmap(QRectF(offset(), own), reduced, QRectF(reduced.rect()));
    }
    // Lifts the clip before the decorations, which may reach outside the picture.
    painter->restore();

    if (m_index == CropIndex && s_crop)
        emit sEfficientSize();
    if (delegate())
        delegate()->paintDecorations(painter, option, widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
}
