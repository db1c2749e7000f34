#ifndef TESK_WIDGETS_ACCOUNTFORM_H
#define TESK_WIDGETS_ACCOUNTFORM_H

#include <QList>
#include <QString>

#include <functional>

class BaseDialog;
class QFrame;
class QLineEdit;
class QWidget;
class StdLoading;
class StdUserCenterMgr;

// What the account windows share: how a typed e-mail or password is read
// and checked, and the waiting state while a request is out.
namespace account_form {

constexpr int kMinPasswordLength = 6;
constexpr int kMaxPasswordLength = 18;

// Ends trimmed, inner white space collapsed, double quotes removed.
QString enteredEmail(const QString& text);
bool isWellFormedEmail(const QString& email);
// The form a password is checked in: simplified, without double quotes.
QString checkedPassword(const QString& text);
bool isPasswordLengthValid(const QString& checked);

// The account windows' frame: no caption bar but a 20-pixel strip that drags
// the window, the form built into the main frame and the window sized to it,
// rounded corners and a light shadow. `captionText` names the window for
// finding it, it is not shown.
void setupFrame(BaseDialog* window, QFrame* mainFrame, const QString& captionText,
                const std::function<void()>& buildForm);

// Typed text #101417, the hint #BABABA at half opacity. Set through the
// palette: a colour in a style sheet would also paint the hint, in the
// typed text's colour.
// An editable drop-down's line edit takes the drop-down's colours: pass both.
void setFieldColours(const QList<QWidget*>& fields);

// A hidden turning spinner, at most 24 x 24, centred in window.
StdLoading* createSpinner(BaseDialog* window);
// Waiting: a transparent layer blocks the window's input and the spinner turns.
void setWaiting(BaseDialog* window, StdLoading* spinner, bool waiting);


// Runs a field's check when the field has lost the focus. When a mouse
// press elsewhere in the window took the focus, the check waits for the
// button's release: a message it shows moves the controls below it, and
// the one being clicked must not move from under the pointer before the
// click is complete. A field whose window has gone by then is not checked.
void checkLeftField(QWidget* field, const std::function<void()>& check);

// Escape closes the window as its close button does, wherever the focus is
// in it (a field clears its focus first, as it always does); while the
// window waits for an answer (setWaiting) it does nothing, as that button.
void closeOnEscape(QWidget* window);

// What the service says of an e-mail address speaks of that address only:
// its message goes as soon as the user edits the field, and an answer that
// comes after the field changed is not for the field.
void hideWhenEdited(QLineEdit* field, QWidget* message);
bool stillHolds(const QLineEdit* field, const QString& askedEmail);

// Hands over from the window `from` to the next account window: hides
// `from`, then emits the manager's signal, which runs the next window and
// returns when that has closed. Returns whether `from` still exists then,
// for the caller to finish with it: a popup goes when another window
// becomes active, and any window goes with its parent.
bool handOver(QWidget* from, void (StdUserCenterMgr::*openNext)());

// Keyboard reach: Tab and Backtab walk the controls in this order, round
// again from the last to the first (nothing else in the window takes the
// focus by Tab); buttons and links take the focus by
// Tab only, so a mouse click leaves no focus frame. A focused button, check
// box or link label answers Space and Enter.
void chainKeyboardFocus(const QList<QWidget*>& order);

} // namespace account_form

#endif // TESK_WIDGETS_ACCOUNTFORM_H
