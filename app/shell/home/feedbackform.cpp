/*
 * Lays out option buttons in rows, caps the length of an editor's text and sets the keyboard order
 * of a form. buildOptionRows comes first: it puts push buttons into a container, where
 * groupOptions later finds them, makes them checkable and numbers them. checkedOptionsText,
 * anyChecked and setUpKeyboard then work from that group alone, so a button created after grouping
 * stays out of it. setUpKeyboard also installs ChipKeys, which steers Tab and the arrow keys
 * between buttons and fields.
 */
#include "shell/home/feedbackform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <QWidget>

#include <algorithm>

namespace feedback_form {

namespace {

const char kOptionStyle[] =
    "QPushButton{background:#EAEFF3;border-radius:4px;padding:6px 14px;font-weight:400;font-size:12px;"
    "color:#5C5C5C;line-height:18px;border:none;}"
    "QPushButton:hover,QPushButton:checked{background:#128CF1;color:#FFFFFF;}";

// A button of a group takes Tab focus away from its group mates whenever it
// gets the focus, so Qt's focus chain cannot be trusted to reach the chips.
// The keys are handled here instead: Tab, Shift+Tab and the arrows go from
// chip to chip, Tab from the last chip goes to the fields after them, Tab
// from the last field that can take the focus wraps to the first chip and
// Shift+Tab from the first field goes back to the last chip.
class ChipKeys : public QObject
{
public:
    ChipKeys(const QList<QAbstractButton*>& chips, const QList<QWidget*>& fields, QObject* parent)
        : QObject(parent), m_chips(chips), m_fields(fields)
    {
        for (QAbstractButton* chip : m_chips)
            chip->installEventFilter(this);
        for (QWidget* field : m_fields)
            field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        const bool backtab = key->key() == Qt::Key_Backtab
                             || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        // A field is not a button: find the watched object by its kind first.
        const int chip = m_chips.indexOf(qobject_cast<QAbstractButton*>(watched));
        if (chip >= 0)
            return chipKey(chip, key->key(), tab, backtab);
        const int field = m_fields.indexOf(qobject_cast<QWidget*>(watched));
        if (field < 0 || m_chips.isEmpty())
            return false;
        // With Submit disabled, Tab in the e-mail line (field 1) searches from field 2 on, gets
        // null and wraps to the first chip.
        if (tab) {
            QWidget* next = usableField(field + 1, 1);
            return moveTo(next ? next : m_chips.first(), Qt::TabFocusReason);
        }
        // Shift+Tab is taken over only when no usable field comes before this one; otherwise it
        // falls through to Qt's ordinary order, as do the other keys typed in a field.
        if (backtab && !usableField(field - 1, -1))
            return moveTo(m_chips.last(), Qt::BacktabFocusReason);
        return false;
    }

private:
    bool chipKey(int index, int key, bool tab, bool backtab)
    {
        const bool forward = tab || key == Qt::Key_Right || key == Qt::Key_Down;
        const bool backward = backtab || key == Qt::Key_Left || key == Qt::Key_Up;
        if (forward && index + 1 < m_chips.size())
            return moveTo(m_chips.at(index + 1), Qt::TabFocusReason);
        // A Tab that gets this far comes from the last chip: with three chips, index 2 gives 3 <
        // 3, which is false. Right and Down on that chip are left to the button itself.
        if (tab) {
            if (QWidget* first = usableField(0, 1))
                return moveTo(first, Qt::TabFocusReason);
        }
        if (backward && index > 0)
            return moveTo(m_chips.at(index - 1), Qt::BacktabFocusReason);
        if (backtab) {
            if (QWidget* last = usableField(m_fields.size() - 1, -1))
                return moveTo(last, Qt::BacktabFocusReason);
        }
        return false;
    }

    // The first field from index on, in steps of step, that can take the focus.
    QWidget* usableField(int index, int step) const
    {
        // Both bounds are tested, so callers may start at -1 or one past the end and simply get
        // null.
        for (; index >= 0 && index < m_fields.size(); index += step) {
            if (m_fields.at(index)->isEnabled() && m_fields.at(index)->isVisible())
                return m_fields.at(index);
        }
        return nullptr;
    }

    static bool moveTo(QWidget* widget, Qt::FocusReason reason)
    {
        // The true below makes eventFilter swallow the key, so that Qt does not move the focus a
        // second time.
        widget->setFocus(reason);
        return true;
    }

    QList<QAbstractButton*> m_chips;
    QList<QWidget*> m_fields;
};

QHBoxLayout* addRow(QWidget* container)
{
    auto* row = new QWidget(container);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    container->layout()->addWidget(row);
    return layout;
}

void addTrailingSpacer(QHBoxLayout* row)
{
    row->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

} // namespace

Trimmed trimToLimit(const QString& text, int cursor, int limit)
{
    Trimmed result{text, qBound(0, cursor, text.size())};
    const int excess = text.size() - limit;
    if (excess <= 0)
        return result;
    // "abcdef" with limit 4 has an excess of 2. With the cursor at 4, c and d go, leaving "abef"
    // and cursor 2. With the cursor at 1, only a stands before it, so the end loses f as well:
    // "bcde", cursor 0.
    const int beforeCursor = qMin(excess, result.cursor);
    result.text.remove(result.cursor - beforeCursor, beforeCursor);
    result.cursor -= beforeCursor;
    result.text.chop(excess - beforeCursor);
    result.cursor = qMin(result.cursor, result.text.size());
    return result;
}

void enforceLimit(QTextEdit* edit, int limit)
{
    const QString text = edit->toPlainText();
    if (text.size() <= limit)
        return;
    const Trimmed trimmed = trimToLimit(text, edit->textCursor().position(), limit);
    // Setting the text puts the cursor at the start, hence the restore below. It also signals a
    // text change; a caller run by that signal comes back with a text within the limit and stops
    // at the check above.
    edit->setPlainText(trimmed.text);
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(trimmed.cursor);
    edit->setTextCursor(cursor);
}

QList<QPushButton*> buildOptionRows(QWidget* container, const QStringList& texts)
{
    QList<QPushButton*> buttons;
    // The rows are planned once, from the width the container has now, so it needs its final width
    // before this call.
    const int available = container->width();
    QHBoxLayout* row = addRow(container);
    int used = 0;
    for (const QString& text : texts) {
        auto* button = new QPushButton(text, container);
        button->setFixedHeight(30);
        button->setStyleSheet(QString::fromLatin1(kOptionStyle));
        // Measure in the style sheet's font, not the default one; the row
        // never squeezes a chip below its text.
        button->ensurePolished();
        // 28 is the style's 14 pixels of padding on the left plus 14 on the right.
        const int width = QFontMetrics(button->font()).horizontalAdvance(text) + 28;
        button->setMinimumWidth(width);
        // In a container 300 wide, chips of 100, 100 and 90 give 100, 208 and 306; the third
        // reaches the limit and opens a new row with used back at 90.
        used += (row->count() > 0 ? row->spacing() : 0) + width;
        // A row never stays empty, however narrow the container.
        if (used >= available && row->count() > 0) {
            addTrailingSpacer(row);
            row = addRow(container);
            used = width;
        }
        row->addWidget(button);
        buttons.append(button);
    }
    addTrailingSpacer(row);
    return buttons;
}

QButtonGroup* groupOptions(QWidget* owner, const QList<QWidget*>& containers)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(false);
    // Ids run on across the containers without a gap; checkedOptionsText relies on that to find
    // the end.
    int id = 0;
    for (QWidget* container : containers) {
        for (QPushButton* button : container->findChildren<QPushButton*>()) {
            button->setCheckable(true);
            group->addButton(button, id++);
        }
    }
    return group;
}

QString checkedOptionsText(const QButtonGroup* group)
{
    QString text;
    // The first id without a button ends the walk. Each checked text brings its own comma, so
    // checked chips A and B give "A,B," and none gives an empty string.
    for (int id = 0; group->button(id); ++id) {
        QAbstractButton* button = group->button(id);
        if (button->isChecked())
            text += button->text() + QLatin1Char(',');
    }
    return text;
}

bool anyChecked(const QButtonGroup* group)
{
    const QList<QAbstractButton*> buttons = group->buttons();
    return std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) { return b->isChecked(); });
}

void setUpKeyboard(const QButtonGroup* group, QTextEdit* text, QLineEdit* email, QPushButton* submit)
{
    text->setTabChangesFocus(true);
    text->setAlignment(Qt::AlignLeft);
    QTextOption option = text->document()->defaultTextOption();
    option.setAlignment(Qt::AlignLeft);
    text->document()->setDefaultTextOption(option);

    QWidget* previous = nullptr;
    const auto chain = [&previous](QWidget* next) {
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    };
    for (QAbstractButton* button : group->buttons()) {
        button->setFocusPolicy(Qt::StrongFocus);
        // In a dialog, an auto-default button that has the focus would take Enter away from
        // Submit.
        if (auto* push = qobject_cast<QPushButton*>(button))
            push->setAutoDefault(false);
        chain(button);
    }
    chain(text);
    chain(email);
    new ChipKeys(group->buttons(), {text, email, submit}, text);
    submit->setFocusPolicy(Qt::StrongFocus);
    submit->setDefault(true);
    chain(submit);
}

QString submitButtonStyle(bool enabled)
{
    // Both %1 marks, background and border, take the same opacity. This changes the look alone;
    // enabling the button is up to the caller.
    return QStringLiteral("QPushButton{background:rgba(18, 140, 241, %1);border: 1px solid rgba(18, 140, 241, %1);"
                          "border-radius: 8px;font-weight: 460;font-style : normal;font-size : 14px;"
                          "line-height : 24px;color: rgba(255, 255, 255, 1);}")
        .arg(enabled ? QStringLiteral("1") : QStringLiteral("0.4"));
}

} // namespace feedback_form
