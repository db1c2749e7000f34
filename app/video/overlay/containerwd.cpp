/*
 * Turns mouse drags and calls such as addRegion into TContainer children and paints them from its
 * own paintEvent. Requests meet in addItem, which has createItem build the item, connects its
 * signals to this surface and activates it. While no source size is set, addItem drops a request
 * or, after expectSource, parks it in `waiting`, and setSourceSize later replays what was parked.
 * Items remember their place in source pixels, so a resize only makes them work out anew where
 * they are shown.
 */
#include "video/overlay/containerwd.h"

#include "video/overlay/tcontainer.h"
#include "shell/settings/controls.h"
#include "dialogs/autoclosefloattip.h"
#include "utils.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

constexpr int kMinRegionWidth = 50;
constexpr int kMinRegionHeight = 26;
constexpr int kToastMs = 2000;

} // namespace

ContainerWd::ContainerWd(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ContainerWd"));
    resize(374, 263);
    setStyleSheet(QStringLiteral("background-color: transparent;"));
    QMetaObject::connectSlotsByName(this);
    setAcceptDrops(false);
}

// Returns null for an unknown kind or an image that fails to load. The caller connects and lists
// the item, so one deleted in here leaves no trace in `items`.
TContainer* ContainerWd::createItem(const QVariant& value, int kind, int id)
{
    const QSize sourceFrame(sourceWidth, sourceHeight);
    switch (kind) {
    case 0: {
        // The size is signed: a drag from (100, 80) to (60, 200) arrives as -40 x 120 and becomes
        // a 50 x 120 region at (100, 80).
        const QRect rect = value.toRect();
        // A drag to the left or up has a negative size: the region starts at the press point.
        const QSize size(std::max(rect.width(), kMinRegionWidth), std::max(rect.height(), kMinRegionHeight));
        return new TContainer(this, id, rect.topLeft(), size, sourceFrame, this->size());
    }
    case 1: {
        const QFont font(QStringLiteral("Arial"));
        const int fontSize = sourceWidth < 1500 ? 36 : 72;
        auto* item = new TContainer(this, id, QString(), font, fontSize, sourceFrame, this->size());
        emit Controls::instance()->sFocusTextEdit();
        return item;
    }
    case 2: {
        auto* item = new TContainer(this, id, value.toString(), sourceFrame, this->size());
        if (item->itemImage().isNull()) {
            // A file that does not decode would leave an invisible item that
            // counts toward the limit and breaks the export.
            delete item;
            AutoCloseFloatTip::message(window(), tr("Invalid file."), true, kToastMs);
            return nullptr;
        }
        return item;
    }
    default:
        return nullptr;
    }
}

void ContainerWd::addItem(const QVariant& value, int kind)
{
    if (kind < 0 || kind > 2)
        return;
    // Without a source size an item could not be mapped to the video, so none is created yet.
    if (sourceWidth == 0 || sourceHeight == 0) {
        if (awaitingSource)
            holdUntilSized(value, kind);
        return;
    }
    for (TContainer* item : qAsConst(items))
        item->clearFocusMark();
    TContainer* item = createItem(value, kind, idCounter + 1);
    if (!item)
        return;
    // Advanced only once the item exists, so a failed image uses up no id.
    idCounter = item->itemId;
    items.append(item);
    connect(item, &TContainer::sDeleteMe, this, &ContainerWd::onDeleteTContainer);
    connect(item, &TContainer::sMovePos, this, &ContainerWd::sItemsEdited);
    connect(item, &TContainer::sResize, this, &ContainerWd::sItemsEdited);
    connect(item, &TContainer::sEdited, this, &ContainerWd::sItemsEdited);
    item->show();
    item->activate();
    emit sWidgetCount(items.size());
}

// Regions are held in the parent's coordinates. With the surface at (10, 20), a region at (5, 5)
// is held as (15, 25); if the surface then moves to (0, 100), it comes back as (15, -75).
void ContainerWd::holdUntilSized(const QVariant& value, int kind)
{
    Waiting item{value, kind};
    if (kind == 0)
        item.value = value.toRect().translated(pos());
    waiting.append(item);
    update();
}

// Tests the normalized rectangle but shifts the original, so a leftward drag keeps its sign for
// createItem. A 50 x 26 region at (15, -75) has its bottom at -50, so dy is 75 and its top lands
// on 0.
QRect ContainerWd::keptOnPicture(QRect region) const
{
    const QRect shown = region.normalized();
    if (shown.intersects(rect()))
        return region;
    // Drawn beside the picture (on the bars around it): moved to its edge.
    const int dx = shown.right() < 0 ? -shown.left() : (shown.left() >= width() ? width() - 1 - shown.right() : 0);
    const int dy = shown.bottom() < 0 ? -shown.top() : (shown.top() >= height() ? height() - 1 - shown.bottom() : 0);
    return region.translated(dx, dy);
}

void ContainerWd::expectSource()
{
    awaitingSource = true;
}

void ContainerWd::setSourceSize(QSize size)
{
    // Cleared before the replay: with an empty size, addItem then drops the held items instead of
    // parking them again.
    awaitingSource = false;
    const QVector<Waiting> held = std::exchange(waiting, {});
    sourceWidth = size.isEmpty() ? 0 : size.width();
    sourceHeight = size.isEmpty() ? 0 : size.height();
    for (const Waiting& item : held) {
        if (item.kind == 0)
            addItem(keptOnPicture(item.value.toRect().translated(-pos())), 0);
        else
            addItem(item.value, item.kind);
    }
    update();
}

// The limit is checked here and in mouseReleaseEvent, before a region is added; addItem does not
// check it.
void ContainerWd::addRegion()
{
    if (atLimit()) {
        showLimitToast();
        return;
    }
    addItem(QRect(width() / 2, height() / 2, kMinRegionWidth, kMinRegionHeight), 0);
}

void ContainerWd::addTextItem()
{
    addItem(QString(), 1);
}

void ContainerWd::addImageItem(const QString& path)
{
    if (file_exists(path))
        addItem(path, 2);
}

// Items are disconnected first, so nothing they emit before their deferred deletion reaches this
// surface. The lists are emptied before sWidgetCount, so a receiver that asks for itemCount gets
// 0.
void ContainerWd::clearItems()
{
    for (TContainer* item : qAsConst(items)) {
        disconnect(item, nullptr, this, nullptr);
        item->hide();
        item->deleteLater();
    }
    items.clear();
    waiting.clear();
    emit sWidgetCount(0);
    idCounter = 0;
    update();
}

QVector<ImageOverlayInfo> ContainerWd::overlayItems() const
{
    QVector<ImageOverlayInfo> overlays;
    overlays.reserve(items.size());
    for (TContainer* item : items) {
        ImageOverlayInfo info;
        info.path = item->itemImagePath();
        info.image = item->overlayImage();
        // Unclamped, so an overlay may hang over the frame's edge. For an image item this reads
        // the file again and gives the fitted size, while info.image stays unscaled.
        info.rect = item->sourceRect(false);
        info.transparency = item->itemTransparency();
        overlays.append(info);
    }
    return overlays;
}

QVector<QRect> ContainerWd::regionRects() const
{
    QVector<QRect> rects;
    rects.reserve(items.size());
    for (TContainer* item : items)
        rects.append(item->sourceRect(true));
    return rects;
}

// Only takes the item off the list; the item deletes itself in requestDelete. The membership test
// makes a second request for the same item harmless to the count.
void ContainerWd::onDeleteTContainer(TContainer* tcontainer)
{
    if (!items.contains(tcontainer))
        return;
    items.removeAll(tcontainer);
    emit sWidgetCount(items.size());
    emit Controls::instance()->sWidgetDelete();
    update();
}

void ContainerWd::clearAllFocus()
{
    for (TContainer* item : qAsConst(items))
        item->clearFocusMark();
}

void ContainerWd::showLimitToast()
{
    AutoCloseFloatTip::message(window(), tr("You can select 10 areas at most."), true, kToastMs);
}

// Presses on an item go to that child widget, so a drag starts only on free surface.
void ContainerWd::mousePressEvent(QMouseEvent* event)
{
    if (!regionDrawingEnabled || event->button() != Qt::LeftButton)
        return;
    dragging = true;
    pressPoint = event->pos();
    currentPoint = event->pos();
    update();
}

void ContainerWd::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    currentPoint = event->pos();
    update();
}

void ContainerWd::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    dragging = false;
    if (!atLimit()) {
        currentPoint = event->pos();
        // A click without movement gives a 0 x 0 rectangle, which createItem raises to the
        // smallest region.
        const QRect rect(pressPoint.x(), pressPoint.y(), currentPoint.x() - pressPoint.x(),
                         currentPoint.y() - pressPoint.y());
        addItem(rect, 0);
        pressPoint = currentPoint = QPoint();
        update();
        return;
    }
    pressPoint = currentPoint = QPoint();
    update();
    showLimitToast();
}

void ContainerWd::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(165, 165, 165, 255), 1));
    painter.setBrush(Qt::NoBrush);
    if (dragging)
        painter.drawRect(QRect(pressPoint, currentPoint).normalized());
    for (const Waiting& item : qAsConst(waiting)) {
        if (item.kind != 0)
            continue;
        const QRect region = item.value.toRect().translated(-pos());
        // Uses the same minimum sizes as createItem, so the outline matches the region that will
        // replace it.
        painter.drawRect(QRect(region.topLeft(), QSize(std::max(region.width(), kMinRegionWidth),
                                                       std::max(region.height(), kMinRegionHeight))));
    }
    // The item with keyboard focus is painted last, so its handles and close mark are not covered
    // by its neighbours.
    TContainer* onTop = nullptr;
    for (TContainer* item : qAsConst(items)) {
        if (item->isFocused() && item->hasFocus() && !onTop) {
            onTop = item;
            continue;
        }
        item->draw(&painter);
    }
    if (onTop)
        onTop->draw(&painter);
}

void ContainerWd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (TContainer* item : qAsConst(items))
        item->updateDisplaySize(size());
}

void ContainerWd::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void ContainerWd::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData() ? event->mimeData()->urls() : QList<QUrl>();
    if (urls.isEmpty())
        return;
    // Only the first URL counts; toLocalFile gives an empty string when it is not a local file.
    emit sOpenFile(urls.first().toLocalFile());
}
