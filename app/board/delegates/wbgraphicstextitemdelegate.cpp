/*
 * Links a text item on the board to its controls: context menu, font and colour dialogs, size
 * steps and the alignment button. The styling methods work on a copy of the item's text cursor and
 * hand it back with setTextCursor(), which is how a new selection or typing format reaches the
 * item. Cursor ends and document HTML are stored together as a snapshot, and the alignment button
 * uses it to give several paragraphs their earlier mix back. Key and mouse releases refresh that
 * button, while selection changes and mouse releases also go on to the base delegate.
 */
#include "board/delegates/wbgraphicstextitemdelegate.h"

#include "board/delegates/aligntextbutton.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGraphicsScene>
#include <QListView>
#include <QMenu>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

WbGraphicsTextItemDelegate::WbGraphicsTextItemDelegate(WbGraphicsTextItem* item, QObject* parent)
    : WbGraphicsItemDelegate(item, nullptr, parent, TextFeatures)
{
    item->setData(WbItemRole::Editable, true);
}

WbGraphicsTextItemDelegate::~WbGraphicsTextItemDelegate() = default;

// The cast is unchecked. It relies on the constructor, which accepts nothing but a
// WbGraphicsTextItem as the delegated item.
WbGraphicsTextItem* WbGraphicsTextItemDelegate::textItem() const
{
    return static_cast<WbGraphicsTextItem*>(delegated());
}

void WbGraphicsTextItemDelegate::ensureControls()
{
    WbGraphicsItemDelegate::ensureControls();
    if (frame())
        frame()->setOperationMode(WbGraphicsDelegateFrame::ResizeMode);
}

// Collects the buttons first, clears the members, and deletes last. Code that runs during the
// deletion then finds null pointers here instead of half-destroyed buttons. Empty slots are
// skipped, so a second call has nothing left to delete.
void WbGraphicsTextItemDelegate::forgetButtons()
{
    QList<DelegateButton*> own;
    for (DelegateButton*& button : m_editingButtons) {
        if (button)
            own.append(button);
        button = nullptr;
    }
    if (m_alignButton)
        own.append(m_alignButton);
    m_alignButton = nullptr;
    qDeleteAll(own);
    WbGraphicsItemDelegate::forgetButtons();
}

void WbGraphicsTextItemDelegate::fillContextMenu(QMenu* menu)
{
    WbGraphicsItemDelegate::fillContextMenu(menu);
    m_editableAction = menu->addAction(tr("Editable"), this, SLOT(setEditable(bool)));
    m_editableAction->setCheckable(true);
    // The tick comes from the flag stored on the item, which the constructor and setEditable()
    // keep up to date, so a menu built anew shows the current state.
    m_editableAction->setChecked(delegated()->data(WbItemRole::Editable).toBool());
}

QVariant WbGraphicsTextItemDelegate::itemChange(QGraphicsItem::GraphicsItemChange change,
                                                const QVariant& value)
{
    // Qt sends ItemSelectedChange before the state changes, so isSelected() still gives the old
    // value: true here means the item is about to lose its selection. The marked text is dropped
    // with it, and the snapshot is renewed so that its cursor ends match.
    if (change == QGraphicsItem::ItemSelectedChange && delegated()->isSelected()) {
        QTextCursor cursor = textItem()->textCursor();
        if (cursor.hasSelection()) {
            cursor.clearSelection();
            textItem()->setTextCursor(cursor);
            takeSnapshot();
        }
    }
    return WbGraphicsItemDelegate::itemChange(change, value);
}

bool WbGraphicsTextItemDelegate::keyPressEvent(QKeyEvent*)
{
    return true;
}

bool WbGraphicsTextItemDelegate::keyReleaseEvent(QKeyEvent*)
{
    // Arrow keys and typing can move the cursor into a paragraph with another alignment, so the
    // button is refreshed after the key has taken effect. Without focus the cursor is not being
    // driven by the keyboard.
    if (delegated()->hasFocus())
        updateAlignButtonState();
    return true;
}

bool WbGraphicsTextItemDelegate::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    updateAlignButtonState();
    return WbGraphicsItemDelegate::mouseReleaseEvent(event);
}

void WbGraphicsTextItemDelegate::remove(bool canUndo, bool forceDelete)
{
    WbGraphicsItemDelegate::remove(canUndo, forceDelete);
}

void WbGraphicsTextItemDelegate::contentsChanged()
{
    textItem()->updatePlaceholderSize();
}

// Switches text editing on or off and keeps three things in step: the interaction flags, the
// item's Editable data and the tick in the menu.
void WbGraphicsTextItemDelegate::setEditable(bool editable)
{
    WbGraphicsTextItem* item = textItem();
    if (editable) {
        item->setTextInteractionFlags(Qt::TextEditorInteraction);
        item->setData(WbItemRole::Editable, true);
    } else {
        // A fresh cursor sits at the start of the document without a selection, so no marked text
        // stays visible once interaction is off.
        item->setTextCursor(QTextCursor(item->document()));
        item->setTextInteractionFlags(Qt::NoTextInteraction);
        item->setData(WbItemRole::Editable, false);
    }
    // The action is null until a context menu has been filled. setChecked() emits toggled() but
    // not triggered(), so this slot is not called again.
    if (m_editableAction)
        m_editableAction->setChecked(editable);
}

// Gives the scene width covered by the first editing button together with the title-bar buttons,
// gaps included. For example, buttons spanning x 0 to 20 and 30 to 50 give 50. Without a first
// editing button the answer is 0.
qreal WbGraphicsTextItemDelegate::minimumWidth()
{
    if (!m_editingButtons[0])
        return 0;
    // The buttons have to be placed before they are measured, or the rectangles below would be
    // those of an earlier layout.
    layoutControls();
    QRectF span = m_editingButtons[0]->sceneBoundingRect();
    for (DelegateButton* button : buttons()) {
        if (button->getSection() == Qt::TitleBarArea)
            span = span.united(button->sceneBoundingRect());
    }
    return span.width();
}

void WbGraphicsTextItemDelegate::takeSnapshot()
{
    const QTextCursor cursor = textItem()->textCursor();
    // Anchor and position are stored separately, not as start and end, so a selection made
    // backwards is restored backwards. The HTML is taken in the same call because the two offsets
    // fit that text.
    m_snapshotAnchor = cursor.anchor();
    m_snapshotPosition = cursor.position();
    m_snapshotHtml = textItem()->document()->toHtml();
}

QStringList WbGraphicsTextItemDelegate::offeredFontFamilies()
{
    return {QStringLiteral("Arial"), QStringLiteral("Arial Black"), QStringLiteral("Comic Sans MS"),
            QStringLiteral("Courier New"), QStringLiteral("Georgia"), QStringLiteral("Impact"),
            QStringLiteral("Times New Roman"), QStringLiteral("Trebuchet MS"),
            QStringLiteral("Verdana")};
}

// Keeps the families that begin with an offered name, ignoring case and preserving the given
// order. "Arial Narrow" stays because of "Arial".
QStringList WbGraphicsTextItemDelegate::trimFamilies(const QStringList& families)
{
    const QStringList offered = offeredFontFamilies();
    QStringList kept;
    for (const QString& family : families) {
        for (const QString& prefix : offered) {
            if (family.startsWith(prefix, Qt::CaseInsensitive)) {
                kept.append(family);
                // One match is enough. "Arial Black" begins with both "Arial" and "Arial Black"
                // and would otherwise be listed twice.
                break;
            }
        }
    }
    return kept;
}

bool WbGraphicsTextItemDelegate::hasView() const
{
    QGraphicsScene* scene = delegated()->scene();
    return scene && !scene->views().isEmpty();
}

void WbGraphicsTextItemDelegate::reselect()
{
    WbGraphicsTextItem* item = textItem();
    item->selectItem(true);
    item->setFocus();
    item->updatePlaceholderSize();
}

void WbGraphicsTextItemDelegate::pickFont()
{
    if (!hasView())
        return;
    WbGraphicsTextItem* item = textItem();
    QTextCursor cursor = item->textCursor();
    QFontDialog dialog(cursor.charFormat().font());
    // The search for child widgets below needs Qt's own dialog; a native one would not have these
    // lists.
    dialog.setOption(QFontDialog::DontUseNativeDialog, true);
    // Offer only the families the watermark tool supports; fewer may be
    // installed, and the dialog still works with what is left.
    QListView* familyList = nullptr;
    const auto lists = dialog.findChildren<QListView*>();
    for (QListView* list : lists) {
        // The family list is taken to be the leftmost list view, so positions are compared in
        // dialog coordinates, whatever containers the lists sit in.
        if (!familyList || list->mapTo(&dialog, QPoint()).x() < familyList->mapTo(&dialog, QPoint()).x())
            familyList = list;
    }
    if (familyList) {
        if (auto* model = qobject_cast<QStringListModel*>(familyList->model()))
            model->setStringList(trimFamilies(model->stringList()));
    }
    // Choosing another writing system makes the dialog refill its family list, which would bring
    // back the families just removed.
    if (auto* writingSystem = dialog.findChild<QComboBox*>())
        writingSystem->setEnabled(false);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QTextCharFormat format;
    format.setFont(dialog.selectedFont());
    // With a selection this formats the marked text; without one it sets the format for text typed
    // next at this cursor.
    cursor.mergeCharFormat(format);
    item->setTextCursor(cursor);
    reselect();
}

void WbGraphicsTextItemDelegate::pickColor()
{
    if (!hasView())
        return;
    WbGraphicsTextItem* item = textItem();
    QColorDialog dialog(item->defaultTextColor());
    dialog.setWindowTitle(tr("Text Color"));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor color = dialog.selectedColor();
    QTextCursor cursor = item->textCursor();
    QTextCharFormat format;
    format.setForeground(QBrush(color));
    cursor.mergeCharFormat(format);
    item->setTextCursor(cursor);
    takeSnapshot();
    // The default colour changes when nothing or the whole text is marked. With the text "abc",
    // marking 0 to 3 gives 3, equal to the length, so the default follows; marking 0 to 2 colours
    // two characters and leaves the default alone.
    const int selected = qAbs(cursor.position() - cursor.anchor());
    if (!cursor.hasSelection() || selected == item->toPlainText().length())
        item->setDefaultTextColor(color);
    reselect();
}

void WbGraphicsTextItemDelegate::increaseSize()
{
    changeSize(m_sizeStep);
}

void WbGraphicsTextItemDelegate::decreaseSize()
{
    changeSize(-m_sizeStep);
}

namespace {
// Decides whether two neighbouring characters can be resized as one run. Weights are compared just
// as above 57 or not, so two different weights on the same side count as equal.
bool sameRun(const QTextCharFormat& a, const QTextCharFormat& b)
{
    const QFont fa = a.font();
    const QFont fb = b.font();
    return fa.pointSizeF() == fb.pointSizeF() && fa.family() == fb.family()
        && fa.italic() == fb.italic() && (fa.weight() > 57) == (fb.weight() > 57)
        && fa.underline() == fb.underline() && a.foreground() == b.foreground();
}
}

// Adds the step to the point size of the marked text, or of the whole document when nothing is
// marked. It walks character by character and gathers equal formats into runs, so mixed sizes keep
// their differences. With "aabb" at 10 and 20 points and a step of 5, the change at index 2 closes
// the run 0 to 2 at 15 points, and the run 2 to 4 becomes 25.
void WbGraphicsTextItemDelegate::changeSize(int step)
{
    const double change = std::round(step * 100.0) / 100.0;
    WbGraphicsTextItem* item = textItem();
    if (change == 0 || item->toPlainText().isEmpty())
        return;
    QTextCursor cursor = item->textCursor();
    const int anchor = cursor.anchor();
    const int position = cursor.position();
    int from = qMin(anchor, position);
    int to = qMax(anchor, position);
    if (from == to) {
        from = 0;
        // characterCount() includes the closing paragraph separator, hence the minus one: "abc"
        // counts 4 and gives the range 0 to 3.
        to = item->document()->characterCount() - 1;
    }

    QTextCursor walker(item->document());
    QFont lastFont;
    int runStart = from;
    QTextCharFormat runFormat;
    const auto applyRun = [&](int start, int end, const QTextCharFormat& format) {
        QFont font = format.font();
        int size = int(font.pointSizeF() + change);
        // Shrinking stops at one point: 5 points less 5 would be 0, which is not a valid font
        // size. Fractions are cut off by the conversion to int.
        if (size <= 0)
            size = 1;
        font.setPointSize(size);
        QTextCharFormat resized;
        resized.setFont(font);
        resized.setForeground(format.foreground());
        walker.setPosition(start);
        walker.setPosition(end, QTextCursor::KeepAnchor);
        walker.mergeCharFormat(resized);
        lastFont = font;
    };
    for (int i = from; i < to; ++i) {
        walker.setPosition(i);
        walker.setPosition(i + 1, QTextCursor::KeepAnchor);
        const QTextCharFormat format = walker.charFormat();
        if (i == from) {
            runFormat = format;
        } else if (!sameRun(format, runFormat)) {
            applyRun(runStart, i, runFormat);
            runStart = i;
            runFormat = format;
        }
    }
    // The loop closes a run when the next one begins, so the last run is still open here. Since
    // empty text returned early, at least one run is applied and lastFont is set.
    if (to > runStart)
        applyRun(runStart, to, runFormat);

    item->setFont(lastFont);
    // Anchor first, then position with KeepAnchor, rebuilds the selection in its original
    // direction. Formatting does not shift characters, so the old offsets still fit.
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    item->setTextCursor(cursor);
    takeSnapshot();
}

void WbGraphicsTextItemDelegate::updateAlignButtonState()
{
    if (!m_alignButton)
        return;
    const QTextCursor cursor = textItem()->textCursor();
    const QTextDocument* document = textItem()->document();
    // The selection end is the position after the last marked character. In "ab" followed by a
    // paragraph "cd", marking 0 to 3 ends in the second paragraph and counts as several blocks.
    const bool multiBlock = document->findBlock(cursor.selectionStart()).blockNumber()
        != document->findBlock(cursor.selectionEnd()).blockNumber();
    if (multiBlock) {
        m_alignButton->setSingleBlock(false);
        m_alignButton->setKind(AlignTextButton::Mixed);
        // Records the mixed alignments before the button changes them; alignButtonProcess()
        // restores this state after the Right step.
        takeSnapshot();
        return;
    }
    m_alignButton->setSingleBlock(true);
    const Qt::Alignment alignment = cursor.blockFormat().alignment();
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter))
        m_alignButton->setKind(AlignTextButton::Center);
    else if (alignment & Qt::AlignRight)
        m_alignButton->setKind(AlignTextButton::Right);
    else
        m_alignButton->setKind(AlignTextButton::Left);
}

// Moves the button one step on and applies its alignment to the selected paragraphs. With several
// paragraphs, the press after Right goes back to the snapshot instead. Calls that do not come from
// the align button's signal are ignored through sender().
void WbGraphicsTextItemDelegate::alignButtonProcess()
{
    if (!m_alignButton || sender() != m_alignButton)
        return;
    WbGraphicsTextItem* item = textItem();
    if (m_alignButton->kind() == AlignTextButton::Right && !m_alignButton->isSingleBlock()) {
        item->document()->setHtml(m_snapshotHtml);
        // setHtml() replaces the whole content, so a new cursor is built and the stored ends are
        // applied to it.
        QTextCursor cursor(item->document());
        cursor.setPosition(m_snapshotAnchor);
        cursor.setPosition(m_snapshotPosition, QTextCursor::KeepAnchor);
        item->setTextCursor(cursor);
        m_alignButton->setKind(AlignTextButton::Mixed);
        return;
    }
    const int kind = m_alignButton->nextKind();
    m_alignButton->setKind(kind);
    QTextCursor cursor = item->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    if (kind == AlignTextButton::Left)
        format.setAlignment(Qt::AlignLeft);
    else if (kind == AlignTextButton::Center)
        format.setAlignment(Qt::AlignCenter);
    else if (kind == AlignTextButton::Right)
        format.setAlignment(Qt::AlignRight);
    // The format read from the cursor's own paragraph is written to all paragraphs the selection
    // touches, not just to the first.
    cursor.setBlockFormat(format);
    item->setTextCursor(cursor);
    item->setFocus();
}
