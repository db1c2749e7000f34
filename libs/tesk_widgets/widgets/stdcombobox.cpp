/*
 * Wraps opening and closing the list in signals, each sent before the base class acts, so a
 * listener can still refill the items as the list opens.
 */
#include "stdcombobox.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QListView>

stdComboBox::stdComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // This setting is application-wide and turns the animation off for other combo boxes too.
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    QWidget* container = view()->window();
    container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    container->setAttribute(Qt::WA_TranslucentBackground);
    // Filtering its own events stops the wheel before the combo box can change the current item.
    installEventFilter(this);
}

void stdComboBox::setPopupLocation(int x, int y)
{
    m_popupX = x;
    m_popupY = y;
}

void stdComboBox::showPopup()
{
    emit sigPopup();
    // The base class has to place the list first, because the offset is added to that position.
    QComboBox::showPopup();
    // The popup container is the combo box's first frame.
    if (auto* popup = findChild<QFrame*>())
        popup->move(popup->x() + m_popupX, popup->y() + m_popupY);
}

void stdComboBox::hidePopup()
{
    emit sigHidePopup();
    QComboBox::hidePopup();
}

bool stdComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::Wheel)
        return true;
    return QComboBox::eventFilter(watched, event);
}

void stdComboBox::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit sigEnter();
        return;
    }
    QComboBox::keyReleaseEvent(event);
}
