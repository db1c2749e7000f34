/*
 * Runs one board page: it stacks, groups, selects, copies and removes items and paints the page
 * colour and grid behind them. addItem passes ownership to the base scene, settles the item's Z
 * and lists it in m_fastAccessItems, the list that copying, render modes and dependency search
 * walk. groupItems takes members off that list, leaving them reachable through their group. Items
 * in m_toolItems, such as the pen circle, stay out of the item count. Content changes stamp the
 * document, and the board pointer may be null, as it is in a deep copy.
 */
#include "board/scene/wbgraphicsscene.h"

#include "board/controller/wbboardcontroller.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/document/wbdocumentproxy.h"
#include "board/frames/wbselectionframe.h"
#include "board/items/wbgraphicsgroupcontaineritem.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbgraphicsitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbmergerecord.h"
#include "board/scene/wbzlayercontroller.h"
#include "board/view/wbboardview.h"

#include <QDateTime>
#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QThread>
#include <QtMath>

namespace {
const char* const kControlViewName = "ControlView";

void registerSceneMetaTypes()
{
    static const int id = qRegisterMetaType<QGraphicsItem*>("QGraphicsItem *");
    Q_UNUSED(id)
}
}

// The document also becomes the QObject parent, so destroying it destroys the scene.
WbGraphicsScene::WbGraphicsScene(QObject* document, bool pageFlag, WbBoardController* board)
    : WbCoreGraphicsScene(document)
    , m_document(document)
    , m_pageFlag(pageFlag)
    , m_board(board)
{
    registerSceneMetaTypes();
    // Must exist before the first addItem call, which asks it for a Z value.
    m_zLayerController = new WbZLayerController(this);
    setObjectName(QStringLiteral("BoardScene"));
    setItemIndexMethod(QGraphicsScene::BspTreeIndex);
    setUuid(QUuid::createUuid());

    m_penCircle = new QGraphicsEllipseItem();
    m_penCircle->hide();
    m_penCircle->setPen(Qt::NoPen);
    m_penCircle->setData(WbItemRole::LayerKind, WbLayerKind::Control);
    m_penCircle->setData(WbItemRole::ZLayer, 6);
    // Entered as a tool before addItem, otherwise the circle would be counted as page content.
    m_toolItems.insert(m_penCircle);
    addItem(m_penCircle);
    updatePenCircleColor();

    // Qt 5's pool may stop taking work when its limit is 0, so at least one
    // thread runs the brush painters on small machines.
    m_brushPool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() / 4));
}

WbGraphicsScene::~WbGraphicsScene()
{
    m_strokesGroups.clear();
    delete m_zLayerController;
    m_zLayerController = nullptr;
    // Removed while this class's lists are still alive; the base destructor deletes the remaining
    // owned items later.
    removeItem(m_penCircle, true);
    m_penCircle = nullptr;
    freeMergeRecords();
    m_brushPool.waitForDone();
}

void WbGraphicsScene::addItem(QGraphicsItem* item)
{
    if (!item)
        return;
    WbCoreGraphicsScene::addItem(item);

    const double z = item->zValue();
    // A Z that is set and unique is kept, so a clone can hold its place in the stack. With items
    // at 5 and 7, a newcomer at 6 stays there, while one at 7, at 0 or at the error value gets a
    // fresh Z.
    bool needsFreshZ = z == 0 || z == WbZLayerController::errorZLevelValue;
    if (!needsFreshZ) {
        for (QGraphicsItem* other : qAsConst(m_fastAccessItems)) {
            if (other != item && other->zValue() == z) {
                needsFreshZ = true;
                break;
            }
        }
        if (!needsFreshZ)
            m_zLayerController->shiftStoredZValue(item, z);
    }
    if (needsFreshZ)
        WbGraphicsItem::assignZValue(item, m_zLayerController->generateZLevel(item));

    if (!m_toolItems.contains(item))
        ++m_itemCount;
    m_fastAccessItems.append(item);
}

void WbGraphicsScene::removeItem(QGraphicsItem* item, bool forceDelete)
{
    if (!item)
        return;
    // The view must not go on pointing at an item that is leaving and may be deleted below.
    if (auto* view = qobject_cast<WbBoardView*>(controlView())) {
        if (view->activeItem() == item)
            view->setActiveItem(nullptr);
    }
    // Deselected while still in the scene, so the selection is updated before the item goes.
    item->setSelected(false);
    const bool counted = !m_toolItems.contains(item);
    m_fastAccessItems.removeAll(item);
    WbCoreGraphicsScene::removeItem(item, forceDelete);
    if (counted)
        --m_itemCount;
    if (m_board)
        m_board->forgetOverlayItem(item);
    // Nothing is announced while the board is closing.
    if (m_board && !m_board->isClosing())
        emit m_board->sitemClose();
}

void WbGraphicsScene::setItemsRenderMode(int renderMode, int cacheMode)
{
    for (QGraphicsItem* item : qAsConst(m_fastAccessItems)) {
        // Plain Qt items such as the pen circle are no WbItem and are skipped.
        if (auto* wbItem = dynamic_cast<WbItem*>(item)) {
            wbItem->setRenderMode(renderMode);
            wbItem->setCacheMode(cacheMode);
        }
    }
}

WbItem* WbGraphicsScene::clone() const
{
    return sceneDeepCopy();
}

// Kind 0 matches everything but groups and the background, kind 1 just the stroke groups, and kind
// 2 the same as 0 without the stroke groups. Groups never match; they dissolve as their members
// are released.
bool WbGraphicsScene::isClearedByKind(QGraphicsItem* item, int kind) const
{
    const int type = item->type();
    switch (kind) {
    case 0:
        return type != WbItemKind::Group && item != m_backgroundObject;
    case 1:
        return type == WbItemKind::StrokesGroup;
    case 2:
        return type != WbItemKind::Group && item != m_backgroundObject
            && type != WbItemKind::StrokesGroup;
    default:
        return false;
    }
}

void WbGraphicsScene::clearContent(int kind)
{
    if (kind >= 0 && kind <= 2) {
        // The loop walks a list taken beforehand, because removing items changes the scene's own.
        const QList<QGraphicsItem*> all = items();
        for (QGraphicsItem* item : all) {
            WbGraphicsItemDelegate* delegate = WbGraphicsItem::delegateOf(item);
            if (!delegate || !isClearedByKind(item, kind))
                continue;
            // The item leaves its group first, so that the group can adjust to its remaining
            // members before the delegate removes the item.
            releaseFromGroup(item);
            delegate->remove(false, true);
        }
        freeMergeRecords();
    } else if (kind == 3 && m_backgroundObject) {
        // The background is taken off the scene without being deleted; it stays in the ownership
        // set.
        WbCoreGraphicsScene::removeItem(m_backgroundObject, false);
        m_backgroundObject = nullptr;
    }
    update(sceneRect());
    setDocumentUpdated();
}

QGraphicsItem* WbGraphicsScene::setAsBackgroundObject(QGraphicsItem* item, bool adaptTransformation,
                                                      bool expand)
{
    // The previous background is detached, not deleted. Passing null therefore just clears the
    // background.
    if (m_backgroundObject) {
        WbCoreGraphicsScene::removeItem(m_backgroundObject, false);
        m_backgroundObject = nullptr;
    }
    if (!item)
        return nullptr;
    // A background must not be dragged, selected or clicked, so mouse presses go past it to what
    // is beneath or to the scene.
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setAcceptedMouseButtons(Qt::NoButton);
    item->setData(WbItemRole::LayerKind, WbLayerKind::Background);

    if (adaptTransformation) {
        const QSize page = nominalSize();
        const QRectF bounds = item->sceneBoundingRect();
        if (bounds.width() > 0 && bounds.height() > 0
            && (expand || bounds.width() > page.width() || bounds.height() > page.height())) {
            // The smaller ratio keeps the whole item on the page. On an 800 by 600 page, 1600 by
            // 900 gives min(0.5, 0.67) = 0.5, so the item becomes 800 by 450 and is placed at
            // (-400, -225), around the scene's origin. An item of 400 by 300 is left alone unless
            // expand is set, which doubles it.
            const qreal s = qMin(page.width() / bounds.width(), page.height() / bounds.height());
            item->setTransform(QTransform::fromScale(s, s), true);
            const QRectF scaled = item->sceneBoundingRect();
            item->setPos(-scaled.width() / 2, -scaled.height() / 2);
        }
    }
    if (item->scene() != this)
        addItem(item);
    // The item may already have a Z from another layer, so a new one is requested after its layer
    // data changes.
    item->setData(WbItemRole::ZLayer, 1);
    WbGraphicsItem::assignZValue(item, m_zLayerController->generateZLevel(item));
    m_backgroundObject = item;
    return item;
}

void WbGraphicsScene::releaseFromGroup(QGraphicsItem* item)
{
    QGraphicsItem* parent = item->parentItem();
    if (!parent || parent->type() != WbItemKind::Group)
        return;
    auto* group = static_cast<WbGraphicsGroupContainerItem*>(parent);
    group->removeItem(item);
    const auto children = group->childItems();
    // A group of one makes no sense to the user: when a pair loses a member the group dissolves,
    // while a group of three goes on with two. The selection is read beforehand and handed to the
    // item that remains.
    if (children.size() == 1) {
        const bool selected = group->isSelected();
        QGraphicsItem* last = children.first();
        group->dissolve(false);
        last->setSelected(selected);
    }
    if (WbGraphicsItemDelegate* groupDelegate = group->delegate())
        groupDelegate->refreshControls();
}

WbGraphicsPixmapItem* WbGraphicsScene::addPixmap(QPixmap pPixmap, QGraphicsItem* replaceFor,
                                                 QPointF pPos, double scaleFactor,
                                                 bool pUseAnimation, bool useProxyForDocumentPath)
{
    Q_UNUSED(replaceFor)
    Q_UNUSED(pUseAnimation)
    Q_UNUSED(useProxyForDocumentPath)
    auto* item = new WbGraphicsPixmapItem(nullptr, m_board);
    item->setPixmap(pPixmap);
    // pPos is the centre of the scaled picture. A 400 by 200 pixmap at scale 0.5 around (100, 100)
    // is placed at (0, 50) and covers 200 by 100.
    item->setPos(pPos - QPointF(pPixmap.width() * scaleFactor * 0.5,
                                pPixmap.height() * scaleFactor * 0.5));
    addItem(item);
    item->setTransform(QTransform::fromScale(scaleFactor, scaleFactor), true);
    // The full rectangle takes clicks, so transparent pixels are hit as well.
    item->setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    item->setVisible(true);
    setDocumentUpdated();
    return item;
}

WbGraphicsTextItem* WbGraphicsScene::addTextHtml(const QString& html, const QPointF& pos)
{
    auto* item = new WbGraphicsTextItem(nullptr);
    item->setPlainText(QString());
    item->setHtml(html);
    // Added before setFocus, since an item can take the focus only inside a scene.
    addItem(item);
    item->setVisible(true);
    // Connected after the HTML is loaded, so undo commands from the loading are not passed on.
    connect(item, &WbGraphicsTextItem::textUndoCommandAdded, this,
            &WbGraphicsScene::textUndoCommandAdded);
    item->setFocus(Qt::OtherFocusReason);
    setDocumentUpdated();
    item->setPos(pos);
    return item;
}

// Groups among the items are flattened: they are dissolved and their children join the new group
// directly. Null entries are skipped.
WbGraphicsGroupContainerItem* WbGraphicsScene::groupItems(const QList<QGraphicsItem*>& items)
{
    auto* group = new WbGraphicsGroupContainerItem(nullptr);
    addItem(group);
    for (QGraphicsItem* item : items) {
        if (!item || item == group)
            continue;
        if (item->type() == WbItemKind::Group) {
            auto* old = static_cast<WbGraphicsGroupContainerItem*>(item);
            // The children are listed before dissolve, which takes them out of the old group.
            const auto children = old->childItems();
            old->dissolve(true);
            for (QGraphicsItem* child : children) {
                group->addToGroup(child);
                // Members leave the list because walkers such as sceneDeepCopy reach them through
                // the group and would otherwise meet them twice.
                m_fastAccessItems.removeAll(child);
            }
        } else {
            group->addToGroup(item);
            m_fastAccessItems.removeAll(item);
        }
    }
    group->setVisible(true);
    group->setFocus(Qt::OtherFocusReason);
    setDocumentUpdated();
    return group;
}

QGraphicsItem* WbGraphicsScene::scaleToFitNominalSize(QGraphicsItem* item, bool center, int margin,
                                                      bool force)
{
    if (!item)
        return nullptr;
    const QSize page = nominalSize();
    // The margin applies to both sides: 800 by 600 with a margin of 50 leaves 700 by 500. An item
    // of 1400 by 500 is then scaled by min(0.5, 1) = 0.5 to 700 by 250. With force, a smaller item
    // is enlarged to fit.
    const qreal w = page.width() - 2 * margin;
    const qreal h = page.height() - 2 * margin;
    const QRectF bounds = item->sceneBoundingRect();
    if (!force && bounds.width() <= w && bounds.height() <= h)
        return item;
    // Empty bounds would divide by zero and a margin too large would give no positive scale, so
    // the item is returned unchanged.
    if (bounds.width() <= 0 || bounds.height() <= 0 || w <= 0 || h <= 0)
        return item;
    const qreal s = qMin(w / bounds.width(), h / bounds.height());
    item->setTransform(QTransform::fromScale(s, s), true);
    if (center) {
        const QRectF scaled = item->sceneBoundingRect();
        item->setPos(-scaled.width() / 2, -scaled.height() / 2);
    }
    return item;
}

void WbGraphicsScene::copyGroupInto(WbGraphicsScene* copy, WbGraphicsGroupContainerItem* group) const
{
    WbGraphicsGroupContainerItem* groupCopy = group->cloneWithoutChildren();
    // The group copy stays at the origin without a transform while its members are added, so scene
    // and group coordinates coincide and the cloned positions keep their meaning.
    groupCopy->setTransform(QTransform());
    groupCopy->setPos(0, 0);
    const auto children = group->childItems();
    for (QGraphicsItem* child : children) {
        auto* wbChild = dynamic_cast<WbItem*>(child);
        // A member that is no WbItem, or whose clone is no graphics item, is left out of the copy.
        auto* childCopy = wbChild ? dynamic_cast<QGraphicsItem*>(wbChild->clone()) : nullptr;
        if (!childCopy)
            continue;
        copy->addItem(childCopy);
        groupCopy->addToGroup(childCopy);
    }
    if (group->data(WbItemRole::Locked).toBool())
        groupCopy->setData(WbItemRole::Locked, true);
    copy->addItem(groupCopy);
    groupCopy->setTransform(QTransform::fromTranslate(group->pos().x(), group->pos().y())
                            * group->transform());
}

WbGraphicsScene* WbGraphicsScene::sceneDeepCopy() const
{
    // The copy shares the document but has no board, so removals from it send no board signals.
    auto* copy = new WbGraphicsScene(m_document, m_pageFlag, nullptr);
    copy->setBackground(m_darkBackground, m_pageBackground);
    if (m_gridSize > 0)
        copy->setBackgroundGridSize(m_gridSize);
    copy->setSceneRect(sceneRect());
    // The field is read directly because nominalSize() fills in a default and is not const; a size
    // never set stays unset in the copy.
    if (m_nominalSize.isValid())
        copy->setNominalSize(m_nominalSize);

    for (QGraphicsItem* item : m_fastAccessItems) {
        if (item->type() == WbItemKind::Group) {
            copyGroupInto(copy, static_cast<WbGraphicsGroupContainerItem*>(item));
            continue;
        }
        // Hidden items are not copied, though a hidden group is, as groups are handled above. The
        // pen circle is skipped because the copy's constructor has made its own.
        if (!item->isVisible() || item == m_penCircle)
            continue;
        auto* wbItem = dynamic_cast<WbItem*>(item);
        auto* itemCopy = wbItem ? dynamic_cast<QGraphicsItem*>(wbItem->clone()) : nullptr;
        if (!itemCopy)
            continue;
        // Marked as a tool before addItem, which decides there whether to count it.
        if (m_toolItems.contains(item))
            copy->m_toolItems.insert(itemCopy);
        copy->addItem(itemCopy);
        if (item == m_backgroundObject)
            copy->setAsBackgroundObject(itemCopy, false, false);
    }
    return copy;
}

QList<QUrl> WbGraphicsScene::relativeDependencies() const
{
    QList<QUrl> files;
    const auto addFor = [&files](QGraphicsItem* item) {
        if (item->type() == WbItemKind::Pixmap) {
            auto* pixmap = static_cast<WbGraphicsPixmapItem*>(item);
            // QUuid::toString includes braces, so a name has the form "{uuid}.png".
            files.append(QUrl(pixmap->uuid().toString() + QStringLiteral(".png")));
        }
    };
    for (QGraphicsItem* item : m_fastAccessItems) {
        if (item->type() == WbItemKind::Group) {
            // Direct members are examined, without descending into their own children.
            const auto children = item->childItems();
            for (QGraphicsItem* child : children)
                addFor(child);
        } else {
            addFor(item);
        }
    }
    return files;
}

void WbGraphicsScene::freeMergeRecords()
{
    // The lock also covers freeMaskImages, so records and mask images disappear together for other
    // users of the lock.
    QMutexLocker lock(&m_recordsLock);
    qDeleteAll(m_mergeRecords);
    m_mergeRecords.clear();
    freeMaskImages();
}

void WbGraphicsScene::deselectAllItems()
{
    // selectedItems returns a list of its own, so deselecting inside the loop does not disturb it.
    const auto selected = selectedItems();
    for (QGraphicsItem* item : selected) {
        item->clearFocus();
        item->setSelected(false);
        if (item->type() == WbItemKind::Text)
            static_cast<WbGraphicsTextItem*>(item)->setTextEditing(false);
    }
    if (m_selectionFrame)
        m_selectionFrame->setEnclosedItems({});
}

// Leaves the given item's selection and editing state alone, and does not touch the selection
// frame.
void WbGraphicsScene::deselectOtherItems(QGraphicsItem* item)
{
    const auto selected = selectedItems();
    for (QGraphicsItem* other : selected) {
        if (other == item)
            continue;
        other->setSelected(false);
        if (other->type() == WbItemKind::Text)
            static_cast<WbGraphicsTextItem*>(other)->setTextEditing(false);
    }
}

void WbGraphicsScene::updateSelectionFrame()
{
    if (!m_selectionFrame) {
        m_selectionFrame = new WbSelectionFrame(m_board);
        // The frame is a control, not content; the saved flag keeps its first insertion from
        // marking the page modified.
        const bool wasModified = isModified();
        addItem(m_selectionFrame);
        setModified(wasModified);
    }
    const auto selected = selectedItems();
    // With two or more items selected the frame is left as it is. One item uses its delegate's own
    // controls instead, so the frame is hidden and emptied.
    if (selected.size() > 1)
        return;
    m_selectionFrame->setVisible(false);
    m_selectionFrame->setEnclosedItems({});
    if (selected.isEmpty())
        return;
    QGraphicsItem* item = selected.first();
    if (WbGraphicsItemDelegate* delegate = WbGraphicsItem::delegateOf(item)) {
        delegate->ensureControls();
        item->setVisible(true);
        delegate->selectAndShowControls();
    }
}

// Drops the argument, so a signal carrying an int can trigger the update.
void WbGraphicsScene::updateSelectionFrameWrapper(int)
{
    updateSelectionFrame();
}

void WbGraphicsScene::selectionChangedProcessing() {}

void WbGraphicsScene::textUndoCommandAdded(WbGraphicsTextItem*) {}

void WbGraphicsScene::onCloseItem() {}

void WbGraphicsScene::keyReleaseEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::SelectAll)) {
        // Qt ignores setSelected on items without the selectable flag, so the background stays
        // unselected.
        for (QGraphicsItem* item : qAsConst(m_fastAccessItems))
            item->setSelected(true);
        event->accept();
        return;
    }
    QGraphicsScene::keyReleaseEvent(event);
}

void WbGraphicsScene::drawBackground(QPainter* painter, const QRectF& rect)
{
    if (m_desktopDrawingMode) {
        QGraphicsScene::drawBackground(painter, rect);
        return;
    }
    painter->fillRect(rect, m_darkBackground ? Qt::black : Qt::white);
    if (m_backgroundZoomFactor <= 0.5)
        return;

    // From zoom 0.7 the colour keeps its own alpha. Below that the alpha follows the zoom: 0.6
    // gives int(0.6 * 255 * 0.5) = 76. At 0.5 and less no grid is drawn at all.
    QColor line(m_darkBackground ? QStringLiteral("#C8C0C0C0") : QStringLiteral("#A5E1FF"));
    // The grid fades out as the view zooms out towards half size.
    if (m_backgroundZoomFactor < 0.7)
        line.setAlpha(int(m_backgroundZoomFactor * 255 * 0.5));
    painter->setPen(line);

    if (m_pageBackground == ZpPageBackgroundPlain)
        return;
    // Lines lie on multiples of the grid size whatever area is repainted, so partial repaints join
    // up. With a size of 32, a top of 105 starts at 96; a top of -50 starts at -32, the first line
    // inside. The size must be above zero or the loops would not end, which is why
    // setBackgroundGridSize refuses other values.
    const double g = m_gridSize;
    for (double y = g * std::trunc(rect.top() / g); y < rect.top() + rect.height(); y += g)
        painter->drawLine(QLineF(rect.left(), y, rect.right(), y));
    // Each background but the plain one has the horizontal lines; just the crossed one adds
    // vertical lines.
    if (m_pageBackground != ZpPageBackgroundCrossed)
        return;
    for (double x = g * std::trunc(rect.left() / g); x < rect.left() + rect.width(); x += g)
        painter->drawLine(QLineF(x, rect.top(), x, rect.bottom()));
}

// Views that cache their background would go on showing the old page colour or grid.
void WbGraphicsScene::resetViewsBackgroundCache()
{
    const auto allViews = views();
    for (QGraphicsView* view : allViews)
        view->resetCachedContent();
}

void WbGraphicsScene::recolorForBackground()
{
    // Updates are switched off in each view so that recolouring many texts does not repaint after
    // every one. The saved modes are kept in the order of allViews and restored by index.
    const auto allViews = views();
    QList<QGraphicsView::ViewportUpdateMode> modes;
    for (QGraphicsView* view : allViews) {
        modes.append(view->viewportUpdateMode());
        view->setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
    }
    const auto all = items();
    for (QGraphicsItem* item : all) {
        if (item->type() == WbItemKind::Text)
            static_cast<WbGraphicsTextItem*>(item)->recolorForBackground();
    }
    for (int i = 0; i < allViews.size(); ++i)
        allViews.at(i)->setViewportUpdateMode(modes.at(i));
}

void WbGraphicsScene::setBackground(bool pIsDark, ZpPageBackground pBackground)
{
    bool changed = false;
    // Texts are recoloured only when the page switches between dark and light. Setting the present
    // values again neither marks the scene modified nor drops the caches.
    if (m_darkBackground != pIsDark) {
        m_darkBackground = pIsDark;
        recolorForBackground();
        setModified(true);
        changed = true;
    }
    if (m_pageBackground != pBackground) {
        m_pageBackground = pBackground;
        setModified(true);
        changed = true;
    }
    if (changed)
        resetViewsBackgroundCache();
}

void WbGraphicsScene::setBackgroundZoomFactor(double zoom)
{
    // The zoom is a viewing state, so it is stored without marking the page modified or requesting
    // a repaint.
    m_backgroundZoomFactor = zoom;
}

void WbGraphicsScene::setBackgroundGridSize(int pSize)
{
    if (pSize <= 0)
        return;
    m_gridSize = pSize;
    setModified(true);
    resetViewsBackgroundCache();
}

void WbGraphicsScene::setIntermediateLines(bool checked)
{
    m_intermediateLines = checked;
    setModified(true);
    resetViewsBackgroundCache();
}

void WbGraphicsScene::setDrawingMode(bool bModeDesktop)
{
    m_desktopDrawingMode = bModeDesktop;
}

QGraphicsView* WbGraphicsScene::controlView() const
{
    // Null when no attached view has the control name; if several do, the last one is returned.
    QGraphicsView* found = nullptr;
    const auto allViews = views();
    for (QGraphicsView* view : allViews) {
        if (view->objectName() == QLatin1String(kControlViewName))
            found = view;
    }
    return found;
}

void WbGraphicsScene::setDocument(QObject* document)
{
    if (document == m_document)
        return;
    // Attaching a scene that had no document is not a modification, whereas moving it from one
    // document to another is.
    if (m_document)
        setModified(true);
    m_document = document;
    // Reparenting moves the duty to delete the scene to the new document.
    setParent(document);
}

void WbGraphicsScene::setDocumentUpdated()
{
    // Any other kind of document, or null, makes this do nothing.
    if (auto* proxy = qobject_cast<WbDocumentProxy*>(m_document))
        proxy->setMetaData(QStringLiteral("UpdatedAt"),
                           QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
}

QSize WbGraphicsScene::nominalSize()
{
    // The first read stores the default, so later calls and comparisons see 800 by 600.
    if (!m_nominalSize.isValid())
        m_nominalSize = QSize(800, 600);
    return m_nominalSize;
}

void WbGraphicsScene::setNominalSize(const QSize& size)
{
    // The default is filled in before the comparison, so setting 800 by 600 on a new scene counts
    // as no change and the document is not told.
    if (!m_nominalSize.isValid())
        m_nominalSize = QSize(800, 600);
    if (size == m_nominalSize)
        return;
    m_nominalSize = size;
    if (auto* proxy = qobject_cast<WbDocumentProxy*>(m_document))
        proxy->setDefaultDocumentSize(size);
}

double WbGraphicsScene::changeZLevelOrder(QGraphicsItem* item, int destination)
{
    return m_zLayerController->changeZLevelOrder(item, destination);
}

void WbGraphicsScene::raiseItemForSelection(QGraphicsItem* item)
{
    // Changes the live Z without writing the OwnZ data here, which restoreItemZ reads to put the
    // item back.
    item->setZValue(m_zLayerController->generateZLevel(10));
}

void WbGraphicsScene::restoreItemZ(QGraphicsItem* item)
{
    // An item without stored OwnZ data goes to 0, the value of an empty QVariant.
    item->setZValue(item->data(WbItemRole::OwnZ).toReal());
}

void WbGraphicsScene::setStoredScrollValues(int horizontal, int vertical)
{
    m_storedHScroll = horizontal;
    m_storedVScroll = vertical;
}
