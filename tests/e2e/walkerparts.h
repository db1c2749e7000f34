#ifndef TESTS_E2E_WALKERPARTS_H
#define TESTS_E2E_WALKERPARTS_H

// What the walker's files share: names of things and how the log shows them.
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>

namespace walk {

// The account the walk may sign in with (made on the services at start).
constexpr char kEmail[] = "walker@example.com";
constexpr char kPassword[] = "Walker-pass-1";

inline QString classOf(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className());
}

inline bool inheritsAny(const QObject* object, const QStringList& classes)
{
    for (const QString& name : classes) {
        if (object->inherits(name.toLatin1().constData()))
            return true;
    }
    return false;
}

// Class, name and text of a widget, for the log.
inline QString describe(const QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(gone)");
    QString text;
    if (auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else if (auto* label = qobject_cast<const QLabel*>(widget))
        text = label->text();
    text = text.simplified().left(40);
    return QStringLiteral("%1#%2%3")
        .arg(classOf(widget), widget->objectName(), text.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(text));
}

// A click and a key stroke as a user's: the release goes only to a widget
// that is still there. A press may run a dialog whose event loop runs the
// walk's next steps, which may take the widget away.
inline void mouseClick(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const QPoint& at)
{
    const QPointer<QWidget> alive(widget);
    QTest::mousePress(widget, button, modifiers, at);
    if (alive)
        QTest::mouseRelease(widget, button, modifiers, at);
}

inline void keyClick(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QPointer<QWidget> alive(widget);
    QTest::keyPress(widget, key, modifiers);
    if (alive)
        QTest::keyRelease(widget, key, modifiers);
}

} // namespace walk

#endif // TESTS_E2E_WALKERPARTS_H
