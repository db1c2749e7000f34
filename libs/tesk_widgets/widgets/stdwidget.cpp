#include "stdwidget.h"

#include <QPainter>
#include <QStyleOption>

StdWidget::StdWidget(QWidget* parent)
    : QWidget(parent)
{
}

void StdWidget::enterEvent(QEvent* event)
{
    emit sEnter();
    QWidget::enterEvent(event);
}

void StdWidget::leaveEvent(QEvent* event)
{
    emit sLeave();
    QWidget::leaveEvent(event);
}

void StdWidget::focusOutEvent(QFocusEvent* event)
{
    emit sFocusOut();
    QWidget::focusOutEvent(event);
}

void StdWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    emit sClicked();
}

void StdWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(event);
}

void StdWidget::paintEvent(QPaintEvent* event)
{
    // A plain QWidget subclass ignores background, border and radius rules
    // of its style sheet unless it draws the primitive itself.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}
