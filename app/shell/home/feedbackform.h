#ifndef SHELL_FEEDBACKFORM_H
#define SHELL_FEEDBACKFORM_H

#include <QList>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// The pieces both feedback dialogs share: option rows, the text limit, the
// submit button's look and the body fields.
namespace feedback_form {

constexpr int kMaxTextLength = 1000;

struct Trimmed
{
    QString text;
    int cursor = 0;
};

// Cuts text to limit characters, taking the surplus from just before
// cursor (what was typed or pasted last), and from the end if the cursor
// stands too close to the start.
Trimmed trimToLimit(const QString& text, int cursor, int limit);

// Applies trimToLimit to the editor when it holds more than the limit.
void enforceLimit(QTextEdit* edit, int limit = kMaxTextLength);

// Creates one checkable-looking button per text and flows them into
// left-aligned rows no wider than the container.
QList<QPushButton*> buildOptionRows(QWidget* container, const QStringList& texts);

// A non-exclusive group of every option button below the containers, ids from 0.
QButtonGroup* groupOptions(QWidget* owner, const QList<QWidget*>& containers);

// "text," for every checked button, in id order.
QString checkedOptionsText(const QButtonGroup* group);
bool anyChecked(const QButtonGroup* group);

QString submitButtonStyle(bool enabled);

// Keyboard use: Tab leaves the text box, the option buttons come first in
// the Tab order, then the text, the e-mail line and Submit, which Enter in
// the e-mail line presses (an option button never does).
void setUpKeyboard(const QButtonGroup* group, QTextEdit* text, QLineEdit* email, QPushButton* submit);

} // namespace feedback_form

#endif // SHELL_FEEDBACKFORM_H
