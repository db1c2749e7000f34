/*
 * Moves a dialog along with the mouse between press and release, and filters the closing keys.
 */
#include "ui/draggabledialog.h"

#include <QKeyEvent>
#include <QMouseEvent>

DraggableDialog::DraggableDialog(QWidget *parent)
    : QDialog(parent)
{
}

void DraggableDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Accepted without reaching QDialog, which would otherwise click the default button.
        event->accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void DraggableDialog::mousePressEvent(QMouseEvent *event)
{
    m_pressPos = event->pos();
    m_dragging = true;
    QDialog::mousePressEvent(event);
}

void DraggableDialog::mouseMoveEvent(QMouseEvent *event)
{
    // Positions are relative to the dialog: pressed at 10,10 and now at 15,12, it moves by 5,2.
    if (m_dragging)
        move(pos() + event->pos() - m_pressPos);
    QDialog::mouseMoveEvent(event);
}

void DraggableDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}
