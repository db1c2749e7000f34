/*
 * Keeps an editable text in a box of explicit size: the width is stored in the document as its
 * text width, the height in m_textHeight. Typing makes the document layout report a new size,
 * which documentSizeChanged passes to resize, so both values follow the text through the same
 * clamps as a manual resize. Mouse presses, moves and keys go to the delegate before
 * QGraphicsTextItem, and the delegate can swallow moves and keys. An empty document is given the
 * size of the placeholder, which paint draws over the box.
 */
#include "board/items/wbgraphicstextitem.h"

#include "board/delegates/wbgraphicstextitemdelegate.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbitemroles.h"
#include "board/items/wbtextstyle.h"
#include "board/scene/wbgraphicsscene.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>

namespace {
qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}
// One clock serves every text item in the process, so replacing it affects items that already
// exist.
WbGraphicsTextItem::Clock s_clock = &systemClock;
// A press less than 200 ms after the last one continues the click series; at exactly 200 ms a new
// series starts.
constexpr int kMultiClickMs = 200;

void registerTextMetaTypes()
{
    // Function-local statics run each registration once, however many text items are built.
    static const int item = qRegisterMetaType<WbGraphicsTextItem*>("WbGraphicsTextItem*");
    static const int style = qRegisterMetaType<WbTextStyle>("WbTextStyle");
    Q_UNUSED(item)
    Q_UNUSED(style)
}
}

void WbGraphicsTextItem::setClock(Clock clock)
{
    s_clock = clock ? clock : &systemClock;
}

qint64 WbGraphicsTextItem::now()
{
    return s_clock();
}

// The first press counts as 1 whether or not it falls within 200 ms of construction, because the
// count starts at 0.
WbGraphicsTextItem::WbGraphicsTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
    , m_placeholder(tr("Type your text here"))
    , m_lastClick(now())
{
    registerTextMetaTypes();
    auto* textDelegate = new WbGraphicsTextItemDelegate(this, nullptr);
    setDelegate(textDelegate);
    textDelegate->ensureControls();
    textDelegate->setFeature(0x1 | 0x2, false);
    textDelegate->setFeature(0x4, true);

    setData(WbItemRole::LayerKind, WbLayerKind::UserObject);
    setData(WbItemRole::ZLayer, 2);
    // Without ItemSendsGeometryChanges, Qt would not report moves to itemChange and the delegate
    // would not hear of them.
    setFlags(ItemIsSelectable | ItemSendsGeometryChanges | ItemIsFocusable);
    setTextInteractionFlags(Qt::TextEditorInteraction);
    setUuid(QUuid::createUuid());

    // These connections belong to the present document and its layout object; installing another
    // document or layout would leave them behind.
    connect(document(), &QTextDocument::contentsChanged, textDelegate,
            &WbGraphicsTextItemDelegate::contentsChanged);
    connect(document(), &QTextDocument::undoCommandAdded, this, &WbGraphicsTextItem::undoCommandAdded);
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &WbGraphicsTextItem::documentSizeChanged);
}

WbGraphicsTextItem::~WbGraphicsTextItem() = default;

int WbGraphicsTextItem::type() const
{
    return WbItemKind::Text;
}

int WbGraphicsTextItem::itemType() const
{
    return WbItemKind::Text;
}

WbGraphicsTextItemDelegate* WbGraphicsTextItem::textDelegate() const
{
    return qobject_cast<WbGraphicsTextItemDelegate*>(delegate());
}

QRectF WbGraphicsTextItem::boundingRect() const
{
    // QTextDocument reports a text width of -1 when none is set; the clamp turns that into an
    // empty width instead of a negative one.
    return QRectF(0, 0, qMax<qreal>(0, document()->textWidth()), m_textHeight);
}

QPainterPath WbGraphicsTextItem::shape() const
{
    // The whole box takes clicks, including places where there is no text.
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void WbGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // The option is const, so a copy loses the selected and focus states; Qt would otherwise draw
    // its own dashed outline around the text.
    QStyleOptionGraphicsItem copy(*option);
    copy.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    QGraphicsTextItem::paint(painter, &copy, widget);
    if (document()->isEmpty()) {
        painter->save();
        painter->setFont(font());
        painter->setPen(QColor(16, 20, 23, 127));
        painter->drawText(boundingRect(), Qt::AlignCenter, m_placeholder);
        painter->restore();
    }
}

void WbGraphicsTextItem::setUuid(const QUuid& uuid)
{
    WbItem::setUuid(uuid);
    setData(WbItemRole::Uuid, uuid);
}

WbItem* WbGraphicsTextItem::clone() const
{
    // The copy keeps the fresh uuid from its constructor, since copyParametersTo does not transfer
    // the identity.
    auto* copy = new WbGraphicsTextItem(nullptr);
    copyParametersTo(copy);
    return copy;
}

void WbGraphicsTextItem::copyParametersTo(WbItem* copy) const
{
    // WbItem is no QGraphicsItem, so the cast crosses between bases; a copy of another kind is
    // left untouched.
    auto* target = dynamic_cast<WbGraphicsTextItem*>(copy);
    if (!target)
        return;
    // The item's own font and colour show wherever the text sets none.
    target->setFont(font());
    target->document()->setDefaultTextOption(document()->defaultTextOption());
    // Loading the HTML can make the layout report a size and so resize the target, which is why
    // the box is set further down.
    target->setHtml(toHtml());
    target->setDefaultTextColor(defaultTextColor());
    target->setPos(pos());
    target->setTransform(transform());
    target->setFlag(ItemIsMovable, true);
    target->setFlag(ItemIsSelectable, true);
    for (int role : {WbItemRole::LayerKind, WbItemRole::Locked, WbItemRole::Editable})
        target->setData(role, data(role));
    // Width goes before height because a new width can trigger a layout report that overwrites the
    // height.
    target->applyTextWidth(document()->textWidth());
    target->setTextHeight(m_textHeight);
    target->setSourceUrl(sourceUrl());
    target->setZValue(zValue());
}

WbGraphicsScene* WbGraphicsTextItem::boardScene() const
{
    return qobject_cast<WbGraphicsScene*>(scene());
}

void WbGraphicsTextItem::resize(qreal width, qreal height)
{
    // Changing the width may re-enter resize through documentSizeChanged with the document's own
    // height, so the requested height is set last and wins.
    applyTextWidth(width);
    setTextHeight(height);
    if (delegate())
        delegate()->layoutControls();
}

QSizeF WbGraphicsTextItem::size() const
{
    return QSizeF(document()->textWidth(), m_textHeight);
}

// The width is raised to the delegate's minimum, or to 0 without a delegate. A width of -1, Qt's
// request for no wrapping, therefore cannot be set through here.
void WbGraphicsTextItem::applyTextWidth(qreal width)
{
    const qreal minimum = textDelegate() ? textDelegate()->minimumWidth() : 0;
    prepareGeometryChange();
    document()->setTextWidth(qMax(width, minimum));
}

void WbGraphicsTextItem::setTextHeight(qreal height)
{
    // The box holds at least one line and both document margins: with a line of 23 and a margin of
    // 4 the least height is 31, so 10 becomes 31 and 50 stays 50. The call also asks for the
    // keyboard focus, even when a layout report caused it.
    const qreal line = QFontMetricsF(font()).height() + 2 * document()->documentMargin();
    prepareGeometryChange();
    m_textHeight = qMax(height, line);
    update();
    setFocus(Qt::OtherFocusReason);
}

// Marks the scene modified even when there is text; the size changes only for an empty document.
// The height passed here lacks the margins, which setTextHeight adds through its one-line minimum.
void WbGraphicsTextItem::updatePlaceholderSize()
{
    if (WbGraphicsScene* scene = boardScene())
        scene->setModified(true);
    if (document()->isEmpty()) {
        const QFontMetricsF metrics(font());
        resize(metrics.horizontalAdvance(m_placeholder) + 4, metrics.height());
    }
}

void WbGraphicsTextItem::fitToText()
{
    if (document()->isEmpty())
        return;
    const qreal width = document()->textWidth();
    qreal natural = 0;
    {
        // A measurement only: the layout's size reports would resize the item.
        const QSignalBlocker quiet(document()->documentLayout());
        // A width of -1 lays the text out without wrapping, so the document's size then gives the
        // natural width. The old width is put back while signals are still blocked.
        document()->setTextWidth(-1);
        natural = document()->size().width();
        document()->setTextWidth(width);
    }
    // Wider or narrower: the box follows the text, as it does while typing
    // (an empty item's box is as wide as its placeholder).
    if (qAbs(natural - width) >= 1) {
        applyTextWidth(natural);
        // The width is read back from the document because applyTextWidth may have raised it to
        // the minimum. Going from 200 to a natural 120 gives 120, unless the minimum is larger.
        resize(document()->textWidth(), document()->size().height());
    }
}

void WbGraphicsTextItem::applyDefaultStyle(QGraphicsTextItem* item)
{
    const WbTextStyle style;
    QTextCursor cursor = item->textCursor();
    QTextCharFormat format;
    format.setFont(style.font);
    format.setForeground(QBrush(style.color));
    // With a selection the style is merged into the selected text; without one it becomes the
    // format of what is typed next at the cursor.
    cursor.mergeCharFormat(format);
    item->setDefaultTextColor(Qt::black);
    QFont font = cursor.charFormat().font();
    font.setPointSize(20);
    item->setFont(font);
    item->setTextCursor(cursor);
    // adjustSize fits the width to the content, so an empty board text needs its placeholder size
    // restored afterwards.
    item->adjustSize();
    if (auto* text = dynamic_cast<WbGraphicsTextItem*>(item)) {
        if (WbGraphicsScene* scene = text->boardScene())
            scene->setModified(true);
        if (text->document()->isEmpty())
            text->updatePlaceholderSize();
    }
}

void WbGraphicsTextItem::setTextEditing(bool editing)
{
    // With editing off the text can still be selected by mouse, but not changed.
    setTextInteractionFlags(editing ? Qt::TextEditorInteraction : Qt::TextSelectableByMouse);
}

void WbGraphicsTextItem::selectItem(bool select)
{
    if (select && delegate()) {
        // The controls must exist before the frame can be put into resize mode; selection follows
        // once they are ready.
        delegate()->ensureControls();
        if (delegate()->frame())
            delegate()->frame()->setOperationMode(WbGraphicsDelegateFrame::ResizeMode);
    }
    setSelected(select);
}

void WbGraphicsTextItem::recolorForBackground()
{
    WbGraphicsTextItemDelegate* textDelegate = this->textDelegate();
    if (!textDelegate)
        return;
    // The recolouring works on a copy of the cursor, so the user's caret and selection can be put
    // back. A selection limits the change to itself; otherwise the whole document is covered.
    const QTextCursor original = textCursor();
    QTextCursor cursor = original;
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::Document);
    QTextCharFormat black;
    black.setForeground(QBrush(Qt::black));
    cursor.mergeCharFormat(black);
    setFont(QFont());
    setTextCursor(original);
    textDelegate->takeSnapshot();
}

void WbGraphicsTextItem::undoCommandAdded()
{
    emit textUndoCommandAdded(this);
}

void WbGraphicsTextItem::documentSizeChanged(QSizeF newSize)
{
    resize(newSize.width(), newSize.height());
}

void WbGraphicsTextItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // The delegate sees the press before the editable check, so text that cannot be edited can
    // still be handled by it. Inside a group the text is also selected on its own and gets its
    // resize frame.
    if (delegate()) {
        delegate()->mousePressEvent(event);
        QGraphicsItem* parent = parentItem();
        if (parent && parent->type() == WbItemKind::Group) {
            delegate()->ensureControls();
            if (delegate()->frame())
                delegate()->frame()->setOperationMode(WbGraphicsDelegateFrame::ResizeMode);
            setSelected(true);
            delegate()->layoutControls();
        }
    }
    if (!data(WbItemRole::Editable).toBool()) {
        setTextInteractionFlags(Qt::NoTextInteraction);
        return;
    }
    setTextInteractionFlags(Qt::TextEditorInteraction);
    const qint64 t = now();
    // After a pause, presses at 1000, 1150 and 1300 ms count as 1, 2 and 3. The first places the
    // caret, the second selects a word, and the third sets the count to 0 so that a fourth at 1450
    // ms counts as 1 again.
    if (t - m_lastClick >= kMultiClickMs) {
        m_clickCount = 1;
    } else if (++m_clickCount > 3) {
        m_clickCount = 1;
    }
    m_lastClick = t;

    if (m_clickCount == 1) {
        QGraphicsTextItem::mousePressEvent(event);
        setFocus();
    } else if (m_clickCount == 2) {
        // The word is found from the caret left by the first press. The base handler is skipped,
        // as it would process the press itself and could replace this selection.
        if (!document()->isEmpty()) {
            QTextCursor cursor = textCursor();
            cursor.select(QTextCursor::WordUnderCursor);
            setTextCursor(cursor);
        }
        event->accept();
    } else {
        m_clickCount = 0;
        event->accept();
    }
}

void WbGraphicsTextItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // The delegate returns true when it has used the move, which keeps the drag from also
    // selecting text.
    if (delegate() && delegate()->mouseMoveEvent(event))
        return;
    QGraphicsTextItem::mouseMoveEvent(event);
}

void WbGraphicsTextItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    // The base class gets a release only when the count is 1, matching the presses it was given.
    if (m_clickCount == 1) {
        QGraphicsTextItem::mouseReleaseEvent(event);
        if (delegate())
            delegate()->mouseReleaseEvent(event);
    } else {
        event->accept();
    }
}

void WbGraphicsTextItem::keyPressEvent(QKeyEvent* event)
{
    // Here false means the delegate consumed the key, the opposite sense to its mouseMoveEvent.
    if (delegate() && !delegate()->keyPressEvent(event))
        return;
    QGraphicsTextItem::keyPressEvent(event);
}

void WbGraphicsTextItem::keyReleaseEvent(QKeyEvent* event)
{
    if (delegate() && !delegate()->keyReleaseEvent(event))
        return;
    QGraphicsTextItem::keyReleaseEvent(event);
}

void WbGraphicsTextItem::dragMoveEvent(QGraphicsSceneDragDropEvent* event)
{
    // Ignoring the move leaves the drag unaccepted over the text.
    event->ignore();
}

QVariant WbGraphicsTextItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // The delegate may replace the value before Qt applies it; without a delegate it passes
    // unchanged.
    const QVariant v = delegate() ? delegate()->itemChange(change, value) : value;
    return QGraphicsTextItem::itemChange(change, v);
}
