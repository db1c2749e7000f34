#ifndef VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H
#define VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QIcon>
#include <QLineEdit>
#include <QStateMachine>
#include <QString>
#include <QWidget>
#include <QtTest>

// Offscreen windows give no synthetic hover, so tests send the events.
inline void sendHover(QWidget* widget, bool enter)
{
    QHoverEvent event(enter ? QEvent::HoverEnter : QEvent::HoverLeave, QPointF(), QPointF());
    QCoreApplication::sendEvent(widget, &event);
}

inline QStateMachine* arrowMachine(QAbstractButton* arrow)
{
    return arrow->property("machine").value<QPointer<QStateMachine>>().data();
}

// The arrow machines settle on the first event-loop turns after construction.
inline void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Deletes a shown panel (its window goes with it, a field keeps the focus to the
// end) and returns the texts its line edits were given meanwhile: a panel on
// its way out leaves its fields alone.
inline QStringList textsSetWhileDeleting(QWidget* panel)
{
    QStringList texts;
    QObject recorder;
    const QList<QLineEdit*> edits = panel->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        QObject::connect(edit, &QLineEdit::textChanged, &recorder,
                         [&texts, edit](const QString& text) { texts << edit->objectName() + '=' + text; });
    }
    delete panel;
    return texts;
}

#endif // VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H
