#ifndef VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H
#define VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHoverEvent>
#include <QIcon>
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

#endif // VANTORIX_TESTS_CUTOUT_PANELS_PANELHOST_H
