/*
 * Maps mouse positions to slider values and moves the handle there. A press merely marks the
 * slider as down; the jump comes with the first move, or with the release when there was no move.
 * The dragged flag carries that difference from mouseMoveEvent to mouseReleaseEvent.
 */
#include "video/player/clickableslider.h"

#include <QMouseEvent>

ClickableSlider::ClickableSlider(QWidget* parent, quint16 handleLength)
    : QSlider(parent)
    , handleLength(handleLength)
{
}

int ClickableSlider::valueAtPosition(const QPoint& pos) const
{
    const bool horizontal = orientation() == Qt::Horizontal;
    quint16 length = handleLength;
    if (length == 0)
        length = static_cast<quint16>((horizontal ? height() : width()) * 0.5);
    const int extent = (horizontal ? width() : height()) - length;
    // A slider no longer than its handle has no travel: its minimum.
    if (extent <= 0)
        return minimum();
    // The handle's centre follows the pointer. With width 210, height 20 and handleLength 0,
    // length is 10 and extent 200; x = 105 gives 100, half the travel, so a range of 0 to 1000
    // yields 500.
    const int g = (horizontal ? pos.x() : pos.y()) - length / 2;
    const int h = g < 0 ? 0 : qMin(extent, g);
    const double span = double(maximum()) - minimum();
    if (horizontal)
        return static_cast<int>(minimum() + double(h) / extent * span);
    // Vertical positions grow downwards, so the top stands for the maximum.
    return static_cast<int>(maximum() - double(h) / extent * span);
}

void ClickableSlider::jumpTo(const QPoint& pos)
{
    const int v = valueAtPosition(pos);
    if (v == sliderPosition())
        return;
    setSliderPosition(v);
    // While the slider is down, QAbstractSlider reports the move itself.
    if (!isSliderDown())
        emit sliderMoved(v);
}

void ClickableSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        setSliderDown(true);
    event->accept();
}

void ClickableSlider::mouseMoveEvent(QMouseEvent* event)
{
    dragged = true;
    jumpTo(event->pos());
}

void ClickableSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing comes first, so for a plain click jumpTo finds the slider up and emits sliderMoved
    // itself.
    setSliderDown(false);
    if (isEnabled() && event->button() == Qt::LeftButton) {
        if (!dragged) {
            jumpTo(event->pos());
        } else {
            QSlider::mouseReleaseEvent(event);
            dragged = false;
        }
        return;
    }
    dragged = false;
}
