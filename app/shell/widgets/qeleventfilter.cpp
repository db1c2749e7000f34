/*
 * Watches widgets it is installed on and re-emits selected events as signals that carry the
 * watched object. Each event is first checked against the widget's enabled state and then against
 * the active flag. Either check can swallow pointer and focus events before a signal goes out.
 * What passes both is signalled and then still delivered to the widget.
 */
#include "shell/widgets/qeleventfilter.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

QelEventFilter::QelEventFilter(QObject* parent)
    : QObject(parent)
{
    // A static initialiser, so the type name is registered once, however many filters are built.
    static const int registered = qRegisterMetaType<QPointer<QelEventFilter>>("QPointer<QelEventFilter>");
    Q_UNUSED(registered)
}

namespace {
bool isPointerOrFocusEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}
} // namespace

bool QelEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool pointerOrFocus = isPointerOrFocusEvent(event->type());
    // A disabled widget still paints and shows; only its input is stopped.
    if (!widget)
        return false;
    // Returning true stops the event. Other events of a disabled widget go on to it, but without a
    // signal, Show and Hide included.
    if (!widget->isEnabled())
        return pointerOrFocus;
    if (!active && pointerOrFocus)
        return true;

    switch (event->type()) {
    case QEvent::FocusOut:
        emit sFocusOut(watched);
        break;
    // A widget with hover tracking can receive both kinds, so slots must bear a repeated sEnter.
    case QEvent::Enter:
    case QEvent::HoverEnter:
        emit sEnter(watched);
        break;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        emit sLeave(watched);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        emit sPressed(watched);
        break;
    case QEvent::Show:
        emit sShowed(watched);
        break;
    case QEvent::Hide:
        emit sHided(watched);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
