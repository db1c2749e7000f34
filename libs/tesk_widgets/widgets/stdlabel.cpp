/*
 * Emits its signal after the base label has handled the release.
 */
#include "stdlabel.h"

StdLabel::StdLabel(QWidget* parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
