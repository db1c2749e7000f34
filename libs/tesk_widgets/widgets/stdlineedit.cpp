/*
 * Lets the base class finish each focus change before emitting the matching signal.
 */
#include "stdlineedit.h"

#include <QKeyEvent>

StdLineEdit::StdLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void StdLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit sStdLineEditFocusIn();
}

void StdLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit sStdLineEditFocusOut();
}

void StdLineEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter ends here: returnPressed is not emitted and the key does not travel on to a parent
        // dialog.
        event->accept();
        emit sEnter();
        return;
    case Qt::Key_Escape:
        // Dropping focus also triggers the focus-out signal.
        clearFocus();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void StdLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}
