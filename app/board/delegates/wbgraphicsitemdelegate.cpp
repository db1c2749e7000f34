/*
 * Builds, places and tears down the editing controls of one board item and carries out the actions
 * they trigger. Selection drives the life cycle: layoutControls creates missing controls and shows
 * them on a selected item, while deselection in itemChange destroys them until they are needed
 * again. Lock and visibility states are not kept in the delegate but as data roles on the item and
 * its children, where the menu and the layout read them back. Stacking, selection and scene lookup
 * go through itemOrGroup, so a grouped item acts through its group.
 */
#include "board/delegates/wbgraphicsitemdelegate.h"

#include "board/controller/wbboardcontroller.h"
#include "board/delegates/delegatebutton.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbitem.h"
#include "board/items/wbitemroles.h"
#include "board/items/wbresizablegraphicsitem.h"
#include "board/scene/wbgraphicsscene.h"

#include <QAction>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QMenu>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextDocument>
#include <cmath>

namespace {
// Equals KeepAspect1, KeepAspect2 and KeepAspect together (0x8 + 0x10 + 0x400); one of them is
// enough to make the frame keep proportions.
constexpr unsigned kKeepAspectBits = 0x418;

// Connects a button's click to a signal of the item when the item has it.
void forwardClick(DelegateButton* button, QGraphicsItem* item, const char* signal)
{
    // QGraphicsItem is not a QObject, so only items that also inherit QObject can have the signal.
    auto* object = dynamic_cast<QObject*>(item);
    if (!object)
        return;
    // SIGNAL() puts a one-character code before the signature; indexOfSignal expects the
    // normalized text without it.
    const QByteArray normalized = QMetaObject::normalizedSignature(signal + 1);
    if (object->metaObject()->indexOfSignal(normalized.constData()) < 0)
        return;
    QObject::connect(button, SIGNAL(clicked()), object, signal);
}
}

WbGraphicsItemDelegate::WbGraphicsItemDelegate(QGraphicsItem* item, WbBoardController* board,
                                               QObject* parent, unsigned features)
    : QObject(parent)
    , m_item(item)
    , m_board(board)
{
    // The features must be set before the controls are built, because the frame takes its aspect
    // setting from them when it is created.
    setFeatures(features);
    if (m_board)
        connect(m_board, &WbBoardController::zoomChanged, this, &WbGraphicsItemDelegate::onZoomChanged);
    // During construction a virtual call stops at this class, so the addExtraButtons reached from
    // here is the empty base one. A subclass with extra buttons must call its own version from its
    // constructor.
    WbGraphicsItemDelegate::ensureControls();
}

// The item must still be usable as a QGraphicsItem here, since its parent and scene are read to
// find the board scene.
WbGraphicsItemDelegate::~WbGraphicsItemDelegate()
{
    if (m_board)
        disconnect(m_board, nullptr, this, nullptr);
    // The item is being destroyed: take it off its board scene, which must
    // neither keep it listed nor delete it again.
    if (WbGraphicsScene* scene = boardScene()) {
        if (m_item->scene() == scene) {
            scene->removeItem(m_item, false);
            scene->removeItemFromDeletion(m_item);
        }
    }
    // After destroyControls these pointers are null and the deletes do nothing. Otherwise each
    // deleted item detaches itself from its parent frame, so the frame will not delete it a second
    // time.
    delete m_closeButton;
    delete m_cropOkButton;
    delete m_cropCancelButton;
    delete m_sizeLabel;
}

QGraphicsItem* WbGraphicsItemDelegate::itemOrGroup() const
{
    // Only the direct parent is checked: in nested groups the innermost group is returned, not the
    // outermost.
    QGraphicsItem* parent = m_item->parentItem();
    return parent && parent->type() == WbItemKind::Group ? parent : m_item;
}

WbGraphicsScene* WbGraphicsItemDelegate::boardScene() const
{
    // Gives null when the item is in no scene or in a scene of another type, so callers must check
    // the result.
    return qobject_cast<WbGraphicsScene*>(itemOrGroup()->scene());
}

void WbGraphicsItemDelegate::setFeatures(unsigned features)
{
    m_features = features;
    if (!m_item)
        return;
    // The roles are only switched on here; clearing a feature bit later leaves the role on the
    // item unchanged.
    if (features & (FlipHorizontal | FlipVertical))
        m_item->setData(WbItemRole::CanFlip, true);
    if (features & RotateHandle)
        m_item->setData(WbItemRole::CanRotate, true);
}

void WbGraphicsItemDelegate::setFeature(unsigned bits, bool on)
{
    setFeatures(on ? (m_features | bits) : (m_features & ~bits));
}

namespace {

// The crop size: white text on a dark plate of its own, readable wherever the
// frame puts it (the dark overlay, a light picture, the light page).
class CropSizeLabel : public QGraphicsTextItem
{
public:
    using QGraphicsTextItem::QGraphicsTextItem;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override
    {
        // The painter state is restored before the text is drawn, so the plate's pen and brush do
        // not leak into it. The plate is inset by 2 to stay within the bounding rectangle.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(0, 0, 0, 170));
        painter->drawRoundedRect(boundingRect().adjusted(2, 2, -2, -2), 4, 4);
        painter->restore();
        QGraphicsTextItem::paint(painter, option, widget);
    }
};

} // namespace

QString WbGraphicsItemDelegate::sizeLabelText(const QSize& size)
{
    // For a size of 640 by 480 the text is "Width: 640  Height: 480", before translation.
    return tr("Width: %1  Height: %2").arg(size.width()).arg(size.height());
}

void WbGraphicsItemDelegate::connectSizeLabel()
{
    if (!m_board || !m_sizeLabel)
        return;
    // The connection outlives a destroyed label, so the old one is dropped before a new label is
    // connected; otherwise each rebuild would add another handler. Disconnecting an empty handle
    // is harmless.
    disconnect(m_sizeConnection);
    m_sizeConnection = connect(m_board, &WbBoardController::sEfficientSize, this,
                               [this](QSize size) {
                                   // Sent at every paint of the crop frame: an unchanged
                                   // text must not repaint, or the two would repaint for ever.
                                   const QString text = sizeLabelText(size);
                                   if (m_sizeLabel && m_sizeLabel->toPlainText() != text)
                                       m_sizeLabel->setPlainText(text);
                               });
}

// Creates only what is missing, so it can be called repeatedly. It runs at construction and again
// from layoutControls after destroyControls has cleared the pointers. Each call also leaves the
// listed buttons hidden; showing them is left to placeButtons.
void WbGraphicsItemDelegate::ensureControls()
{
    if (!m_frame) {
        m_frame = new WbGraphicsDelegateFrame(this, QRectF(), m_frameWidth,
                                              (m_features & kKeepAspectBits) != 0);
        // A crop minimum set earlier is kept in the delegate and applied again to each new frame.
        m_frame->setMinimumSize(m_cropMinimumWidth, m_cropMinimumHeight);
        m_frame->hide();
        m_frame->setFlag(QGraphicsItem::ItemIsSelectable, true);
        if (m_board) {
            m_frame->setColor(m_board->frameColor());
            m_frame->setBorderWidth(m_board->frameOption());
        }
    }
    // The close button must be the first in the list: placeButtons positions it separately and
    // starts its loop at index 1.
    if (!m_closeButton) {
        m_closeButton = new DelegateButton(QStringLiteral(":/image/close.svg"), m_item, m_frame,
                                           Qt::TopLeftSection);
        m_buttons.append(m_closeButton);
        // The string form selects the overload without arguments, which ends in remove(true,
        // false).
        connect(m_closeButton, SIGNAL(clicked()), this, SLOT(remove()));
        m_closeButton->setCursor(Qt::ArrowCursor);
    }
    if (!m_cropCancelButton) {
        m_cropCancelButton = new DelegateButton(QStringLiteral(":/image/crop/cropCancle.svg"),
                                                m_item, m_frame, Qt::BottomRightSection);
        m_cropCancelButton->setCursor(Qt::PointingHandCursor);
        m_buttons.append(m_cropCancelButton);
        // Only pixmap items get the crop clicks, and only if they declare the signal.
        if (m_item->type() == WbItemKind::Pixmap)
            forwardClick(m_cropCancelButton, m_item, SIGNAL(sCropCancle()));
    }
    if (!m_cropOkButton) {
        m_cropOkButton = new DelegateButton(QStringLiteral(":/image/crop/cropOK.svg"), m_item,
                                            m_frame, Qt::BottomRightSection);
        m_cropOkButton->setCursor(Qt::PointingHandCursor);
        m_buttons.append(m_cropOkButton);
        if (m_item->type() == WbItemKind::Pixmap)
            forwardClick(m_cropOkButton, m_item, SIGNAL(sCropOK()));
    }
    if (!m_sizeLabel) {
        m_sizeLabel = new CropSizeLabel(m_frame);
        QFont font = m_sizeLabel->font();
        font.setPixelSize(12);
        // A ratio of 0.08 gives 8, below 10, so the text gets the heavier weight; 0.5 gives 50 and
        // the light one. This is decided once, when the label is created.
        const bool smallImage = m_board && m_board->getImageRatio() * 100 < 10;
        font.setWeight(smallImage ? QFont::Normal : QFont::Light);
        m_sizeLabel->setFont(font);
        m_sizeLabel->setDefaultTextColor(Qt::white);
        m_sizeLabel->setData(WbItemRole::LayerKind, WbLayerKind::Control);
        m_sizeLabel->hide();
        connectSizeLabel();
    }
    // Extra buttons are added before the loop so that they are hidden and made selectable with the
    // others.
    addExtraButtons();
    for (DelegateButton* button : qAsConst(m_buttons)) {
        // The frame is already hidden, but an explicit hide also keeps the button hidden when the
        // frame is shown again.
        button->hide();
        button->setFlag(QGraphicsItem::ItemIsSelectable, true);
    }
}

void WbGraphicsItemDelegate::destroyControls()
{
    if (m_frame) {
        // Taking the frame out of the scene makes it vanish at once, while deleteLater waits for
        // the event loop, so a handler of the frame that is still running does not lose its
        // object.
        if (QGraphicsScene* scene = m_frame->scene())
            scene->removeItem(m_frame);
        m_frame->deleteLater();
        m_frame = nullptr;
    }
    // The buttons and the label are children of the frame and die with it, so their pointers are
    // cleared and not deleted.
    forgetButtons();
}

// Overrides must call this version and clear their own button pointers too, or ensureControls
// would take a dead button for an existing one.
void WbGraphicsItemDelegate::forgetButtons()
{
    m_buttons.clear();
    m_closeButton = nullptr;
    m_cropOkButton = nullptr;
    m_cropCancelButton = nullptr;
    m_sizeLabel = nullptr;
}

void WbGraphicsItemDelegate::selectAndShowControls()
{
    // Resets the zoom compensation; the next zoom change computes it again.
    m_antiScaleRatio = 1.0;
    m_item->setSelected(true);
    layoutControls();
}

bool WbGraphicsItemDelegate::hasControls() const
{
    return m_frame && m_closeButton;
}

bool WbGraphicsItemDelegate::isItemSelected() const
{
    return itemOrGroup()->isSelected();
}

// Returns true only when this press selected the item; a press on an already selected item goes to
// the frame and returns false.
bool WbGraphicsItemDelegate::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    const QPointF p = event->scenePos();
    if (m_frame && (!(m_features & MoveAndSource) || m_item->type() == WbItemKind::Pixmap))
        m_frame->beginGesture(p);
    // Must be read before the event position is rewritten in frame coordinates below.
    m_pressPosition = event->pos();
    // Saved before selecting, because selection hands the item to raiseItemForSelection and the
    // stored stacking value should be the earlier one.
    rememberItemState();
    if (isItemSelected()) {
        if (m_frame) {
            // The event arrives in item coordinates, but the frame expects its own.
            event->setPos(m_frame->mapFromScene(p));
            m_frame->handleMousePress(event);
        }
        return false;
    }
    itemOrGroup()->setSelected(true);
    return true;
}

bool WbGraphicsItemDelegate::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_frame && !m_item->data(WbItemRole::Locked).toBool()
        && m_item->type() == WbItemKind::Pixmap)
        m_frame->handleMouseMove(event);
    return false;
}

bool WbGraphicsItemDelegate::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* target = itemOrGroup();
    QGraphicsScene* scene = target->scene();
    // The comparison is exact: Ctrl alone keeps the other selected items, while Ctrl with Shift
    // clears them like a plain click.
    if (scene && !scene->selectedItems().isEmpty() && event->modifiers() != Qt::ControlModifier) {
        // Works on a copy of the list, since deselecting changes the scene's selection during the
        // loop.
        const auto selected = scene->selectedItems();
        for (QGraphicsItem* other : selected) {
            if (other != target)
                other->setSelected(false);
        }
    }
    if (m_frame && m_item->type() == WbItemKind::Pixmap)
        m_frame->setTool(WbGraphicsDelegateFrame::Move);
    commitItemState();
    return true;
}

bool WbGraphicsItemDelegate::keyPressEvent(QKeyEvent*)
{
    return true;
}

bool WbGraphicsItemDelegate::keyReleaseEvent(QKeyEvent*)
{
    return true;
}

// Reacts to changes that have already happened, so the value is returned unaltered.
QVariant WbGraphicsItemDelegate::itemChange(QGraphicsItem::GraphicsItemChange change,
                                            const QVariant& value)
{
    switch (change) {
    case QGraphicsItem::ItemPositionHasChanged:
    case QGraphicsItem::ItemTransformHasChanged:
    case QGraphicsItem::ItemZValueHasChanged:
        if (WbGraphicsScene* scene = boardScene())
            scene->setModified(true);
        // Without this check, moving an unselected item would make layoutControls build controls
        // for it.
        if (hasControls()) {
            m_antiScaleRatio = 1.0;
            layoutControls();
        }
        break;
    case QGraphicsItem::ItemVisibleHasChanged:
        // Writes the current layer kind to the whole subtree again, so children added since then
        // get it too.
        showHide(m_item->data(WbItemRole::LayerKind).toInt() != WbLayerKind::Control);
        break;
    case QGraphicsItem::ItemSelectedHasChanged:
        if (WbGraphicsScene* scene = boardScene()) {
            if (value.toBool()) {
                scene->raiseItemForSelection(itemOrGroup());
            } else {
                // Undoes the raise made on selection, then drops the controls; the next layout
                // builds new ones.
                scene->restoreItemZ(itemOrGroup());
                destroyControls();
            }
        }
        break;
    default:
        break;
    }
    return value;
}

void WbGraphicsItemDelegate::paintDecorations(QPainter*, const QStyleOptionGraphicsItem*, QWidget*)
{
}

// A locked item without controls gets none, but a locked item that already has them is still laid
// out. Each pass over a selected item also emits showOnDisplayChanged through showHide, so a
// receiver must not call back into the layout unconditionally.
void WbGraphicsItemDelegate::layoutControls()
{
    if (!hasControls()) {
        if (m_item->data(WbItemRole::Locked).toBool())
            return;
        ensureControls();
    }
    if (m_item->isSelected()) {
        showHide(m_item->data(WbItemRole::LayerKind).toInt() != WbLayerKind::Control);
        // Stores an explicit false when the role was never set.
        m_item->setData(WbItemRole::Locked, m_item->data(WbItemRole::Locked).toBool());
        attachFrame();
        // The frame must be visible first, since QGraphicsItem ignores a request to show a child
        // of a hidden parent.
        m_frame->show();
        placeButtons(true);
    } else {
        hideControls();
    }
}

void WbGraphicsItemDelegate::refreshControls()
{
    layoutControls();
}

void WbGraphicsItemDelegate::hideControls()
{
    for (DelegateButton* button : qAsConst(m_buttons))
        button->hide();
    if (m_frame)
        m_frame->hide();
}

void WbGraphicsItemDelegate::attachFrame()
{
    if (!m_frame)
        return;
    QGraphicsScene* scene = itemOrGroup()->scene();
    // A new frame belongs to no scene until the first layout of a selected item.
    if (!m_frame->scene() && scene)
        scene->addItem(m_frame);
    m_frame->setAntiScaleRatio(m_antiScaleRatio);
    m_frame->layoutHandles();
}

// Places everything in frame coordinates. Sizes and steps are multiplied by the anti-scale ratio,
// so with the ratio 2 at half zoom a button is twice as large in the scene and looks the same on
// screen.
void WbGraphicsItemDelegate::placeButtons(bool show)
{
    if (!m_frame || !m_closeButton)
        return;
    const qreal s = m_antiScaleRatio;
    const qreal fw = m_frameWidth;
    const QRectF R = m_frame->rect();
    const QSizeF box = m_closeButton->renderer()->viewBoxF().size();
    const qreal w = box.width();
    const qreal h = box.height();
    const QTransform T = QTransform::fromScale(s, s);

    m_closeButton->setParentItem(m_frame);
    m_closeButton->setTransform(T);
    // Subtracting half the scaled size centres a drawing of the view-box size one frame width
    // inside the top right corner.
    m_closeButton->setPos(R.right() - w * s / 2 - fw, R.top() - h * s / 2 + fw);
    m_closeButton->setVisible(show && (m_features & CloseButton));

    if (m_cropMode && m_sizeLabel) {
        // The first-fit scale is divided out of the label: with s = 1 and f = 0.5 it is drawn at
        // scale 2 and starts 44 units from the left edge. A zero or negative scale falls back to 1
        // to avoid a bad division.
        qreal f = m_board ? m_board->firstFitScale() : 1.0;
        if (f <= 0)
            f = 1.0;
        m_sizeLabel->setParentItem(m_frame);
        m_sizeLabel->setTransform(QTransform::fromScale(s / f, s / f));
        m_sizeLabel->setPos(R.left() + 22 * s / f, R.top() - 1);
        m_sizeLabel->show();
    }

    const qreal right = R.right() - w * s / 2 - fw;
    const qreal left = R.left() - w * s / 2 - fw;
    const qreal top = R.top() - h * s / 2 + fw;
    const qreal bottom = R.bottom() - h * s / 2 - fw;
    const int hb = int(m_closeButton->boundingRect().height());
    // Each counter spreads the buttons of its section; both bottom sections share one.
    int topLeftCount = 0;
    int bottomCount = 0;
    int titleCount = 0;
    const QGraphicsItem* target = itemOrGroup();
    for (int i = 1; i < m_buttons.size(); ++i) {
        DelegateButton* button = m_buttons.at(i);
        bool placed = true;
        QTransform transform = T;
        switch (button->getSection()) {
        case Qt::TopLeftSection:
            // With a frame width of 30 and ratio 1, each button moves 1.6 * 30 = 48 units further
            // right.
            ++topLeftCount;
            button->setPos(topLeftCount * 1.6 * fw * s + right, top);
            break;
        case Qt::BottomLeftSection:
            ++bottomCount;
            button->setPos(bottomCount * 1.6 * fw * s + left, bottom);
            break;
        case Qt::BottomRightSection:
            // With the same numbers, Cancel comes first at right + 48 - 114 = right - 66 and OK
            // second at right + 96 - 114 = right - 18, so OK stands to the right of Cancel.
            ++bottomCount;
            button->setPos(bottomCount * 1.6 * fw * s + right - 114, bottom + 30);
            break;
        case Qt::TitleBarArea:
            button->setPos(1.6 * fw * s + right + (hb + 5) * titleCount * s, top + hb * s + 5);
            ++titleCount;
            transform = QTransform::fromScale(0.8, 0.8) * T;
            break;
        default:
            // Buttons of other sections keep the position, parent and transform they had.
            placed = false;
            break;
        }
        if (placed) {
            button->setParentItem(m_frame);
            button->setTransform(transform);
        }
        // Outside crop mode the buttons after the first are positioned but not shown here.
        if (show && m_cropMode) {
            button->show();
            button->setZValue(target->zValue());
        }
    }

    if (!m_cropMode || !m_cropOkButton || !m_cropCancelButton || !m_cropOkButton->scene())
        return;
    const auto views = m_cropOkButton->scene()->views();
    if (views.isEmpty())
        return;
    QGraphicsView* view = views.first();
    const QRectF visible = view->mapToScene(view->viewport()->rect()).boundingRect();
    // If the OK button would end below the visible part of the first view, both crop buttons move
    // up inside the frame. Comparing integers ignores differences within one unit.
    if (int(m_cropOkButton->sceneBoundingRect().bottom()) > int(visible.bottom())) {
        m_cropOkButton->setPos(m_cropOkButton->x() - 12, bottom - 30);
        // Uses the new position of OK: at right - 30 and 48 wide, it puts Cancel at right - 30 -
        // 48 - 16 = right - 94.
        m_cropCancelButton->setPos(
            m_cropOkButton->x() - m_cropOkButton->sceneBoundingRect().width() - 16, bottom - 30);
    }
}

void WbGraphicsItemDelegate::setRoleOnTree(QGraphicsItem* item, int role, const QVariant& value)
{
    item->setData(role, value);
    const auto children = item->childItems();
    for (QGraphicsItem* child : children)
        setRoleOnTree(child, role, value);
}

// The state is written to every descendant, since each item is read by its own role. The signal is
// emitted even when nothing changed.
void WbGraphicsItemDelegate::showHide(bool show)
{
    setRoleOnTree(m_item, WbItemRole::LayerKind, show ? WbLayerKind::UserObject : WbLayerKind::Control);
    m_item->update();
    emit showOnDisplayChanged(show);
}

void WbGraphicsItemDelegate::lock(bool lock)
{
    setRoleOnTree(m_item, WbItemRole::Locked, lock);
    m_item->update();
    if (m_frame) {
        layoutControls();
        // Checked again because the layout emits a signal, and a receiver that deselects the item
        // destroys the frame.
        if (m_frame)
            m_frame->layoutHandles();
    }
}

// Unlike lock, this changes the item alone, with no effect on its children, the repaint or the
// layout.
void WbGraphicsItemDelegate::markLocked(bool locked)
{
    m_item->setData(WbItemRole::Locked, locked);
}

void WbGraphicsItemDelegate::setCropMinimumSize(qreal width, qreal height)
{
    m_cropMinimumWidth = width;
    m_cropMinimumHeight = height;
    // Two nonzero sizes turn crop mode on; a zero size does not turn it off again.
    if (width != 0 && height != 0)
        m_cropMode = true;
    if (m_frame)
        m_frame->setMinimumSize(width, height);
    if (m_cropOkButton && m_cropCancelButton) {
        m_cropOkButton->show();
        m_cropCancelButton->show();
    }
}

void WbGraphicsItemDelegate::onZoomChanged()
{
    // At relative scale 0.5 and fit scale 1 the ratio becomes 2. A product of zero or less keeps
    // the previous ratio.
    const double relative = m_board ? m_board->relativeScale() * m_board->fitScale() : 1.0;
    if (relative > 0)
        m_antiScaleRatio = 1.0 / relative;
    layoutControls();
}

void WbGraphicsItemDelegate::rememberItemState()
{
    m_previousPosition = m_item->pos();
    m_previousTransform = m_item->transform();
    m_previousZValue = m_item->zValue();
    if (auto* resizable = dynamic_cast<WbResizableGraphicsItem*>(m_item))
        m_previousSize = resizable->size();
    else
        m_previousSize = QSizeF();
}

void WbGraphicsItemDelegate::changeZLevel(int destination)
{
    if (WbGraphicsScene* scene = boardScene())
        scene->changeZLevelOrder(itemOrGroup(), destination);
}

// The codes passed on are 0 for up, 1 for down, 2 for top and 3 for bottom.
void WbGraphicsItemDelegate::increaseZLevelUp() { changeZLevel(0); }
void WbGraphicsItemDelegate::increaseZLevelDown() { changeZLevel(1); }
void WbGraphicsItemDelegate::increaseZlevelTop() { changeZLevel(2); }
void WbGraphicsItemDelegate::increaseZlevelBottom() { changeZLevel(3); }

void WbGraphicsItemDelegate::setAsBackground()
{
    WbGraphicsScene* scene = boardScene();
    if (!scene)
        return;
    rememberItemState();
    QGraphicsItem* target = itemOrGroup();
    // The transform is reset before measuring, so rotation or scaling does not affect the size
    // used for centring.
    target->setTransform(QTransform());
    const QSizeF size = target->sceneBoundingRect().size();
    // Centres the item on the scene origin: a size of 400 by 300 gives the position (-200, -150).
    target->setPos(-size.width() / 2, -size.height() / 2);
    scene->setAsBackgroundObject(target, true, false);
}

void WbGraphicsItemDelegate::gotoContentSource()
{
    // Where the source should open is not settled; the address is only read.
    if (auto* item = dynamic_cast<WbItem*>(m_item)) {
        const QUrl source = item->sourceUrl();
        Q_UNUSED(source)
    }
}

void WbGraphicsItemDelegate::remove(bool canUndo, bool forceDelete)
{
    Q_UNUSED(canUndo)
    WbGraphicsScene* scene = boardScene();
    // An item outside a board scene is left as it is, not even hidden.
    if (!scene)
        return;
    m_item->hide();
    scene->removeItem(m_item, forceDelete);
}

void WbGraphicsItemDelegate::remove(bool canUndo)
{
    // Both short overloads end in the virtual two-argument version, so that is the one to
    // override.
    remove(canUndo, false);
}

void WbGraphicsItemDelegate::remove()
{
    remove(true, false);
}

void WbGraphicsItemDelegate::fillContextMenu(QMenu* menu)
{
    QIcon lockIcon;
    lockIcon.addFile(QStringLiteral(":/image/locked.svg"), QSize(), QIcon::Normal, QIcon::On);
    lockIcon.addFile(QStringLiteral(":/image/unlocked.svg"), QSize(), QIcon::Normal, QIcon::Off);
    // The action reports its new check state to lock. The menu owns the action, so the menu must
    // outlive later calls to refreshMenuChecks.
    m_lockAction = menu->addAction(lockIcon, tr("Locked"), this, SLOT(lock(bool)));
    m_lockAction->setCheckable(true);

    QIcon eyeIcon;
    eyeIcon.addFile(QStringLiteral(":/image/eyeOpened.svg"), QSize(), QIcon::Normal, QIcon::On);
    eyeIcon.addFile(QStringLiteral(":/image/eyeClosed.svg"), QSize(), QIcon::Normal, QIcon::Off);
    m_showOnDisplayAction = menu->addAction(eyeIcon, tr("Visible on Extended Screen"), this,
                                            SLOT(showHide(bool)));
    m_showOnDisplayAction->setCheckable(true);

    if (itemOrGroup()->data(WbItemRole::BackgroundAllowed).toBool()) {
        m_setAsBackgroundAction = menu->addAction(QIcon(QStringLiteral(":/image/setAsBackground.svg")),
                                                  tr("Set as background"), this,
                                                  SLOT(setAsBackground()));
    }
    if (m_features & MoveAndSource) {
        m_gotoContentSourceAction = menu->addAction(
            QIcon(QStringLiteral(":/image/toolbar/internet.png")), tr("Go to Content Source"), this,
            SLOT(gotoContentSource()));
    }
    refreshMenuChecks();
}

void WbGraphicsItemDelegate::refreshMenuChecks()
{
    if (m_lockAction)
        m_lockAction->setChecked(m_item->data(WbItemRole::Locked).toBool());
    if (m_showOnDisplayAction)
        m_showOnDisplayAction->setChecked(m_item->data(WbItemRole::LayerKind).toInt()
                                          != WbLayerKind::Control);
    if (m_gotoContentSourceAction) {
        auto* item = dynamic_cast<WbItem*>(m_item);
        m_gotoContentSourceAction->setEnabled(item && !item->sourceUrl().isEmpty());
    }
}
