#ifndef TESTS_ACCOUNT_WINDOWDRIVER_H
#define TESTS_ACCOUNT_WINDOWDRIVER_H

#include <QtTest>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <functional>

// Drives the account windows as a user would: focus by click, keys to the
// focused widget, clicks on the real buttons.
namespace windowdriver {

template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

inline bool activate(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 2000);
}

// Gives edit the keyboard focus with a click, as a user does.
inline void focus(QWidget* edit)
{
    // The offscreen platform leaves a closed popup as the active window.
    if (QApplication::activeWindow() != edit->window())
        QApplication::setActiveWindow(edit->window());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, edit->height() / 2));
    QApplication::processEvents();
    if (!edit->hasFocus())
        edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

// Keys for every character; those beyond ASCII come as the text of a key
// without a key code, as an input method delivers them.
inline void keys(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(focused(), ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

inline void type(QWidget* edit, const QString& text)
{
    focus(edit);
    keys(text);
}

// Clears a line edit by selecting all and deleting, as a user does.
inline void clearByKeys(QWidget* edit)
{
    focus(edit);
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(focused(), Qt::Key_Delete);
}

inline void press(Qt::Key key)
{
    QTest::keyClick(focused(), key);
}

inline void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

inline bool shows(QLabel* label, const QString& text)
{
    return label->isVisibleTo(label->window()) && label->text() == text;
}

// Runs step once a modal window of type T is active, while the caller
// blocks in a modal run.
template <typename T>
void whenModal(std::function<void(T*)> step, int attempts = 200)
{
    QTimer::singleShot(20, [step, attempts] {
        auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
        if (window && window->isVisible()) {
            step(window);
            return;
        }
        if (attempts > 0)
            whenModal<T>(step, attempts - 1);
    });
}

} // namespace windowdriver

#endif // TESTS_ACCOUNT_WINDOWDRIVER_H
