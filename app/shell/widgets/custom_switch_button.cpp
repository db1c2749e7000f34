/*
 * Keeps an on/off state and paints it as a knob on a track. A mouse release flips the state, emits
 * clicked() and starts a 150 ms animation, whose values move the knob and ask for a repaint.
 * Setting the state from code moves the knob straight to its end and emits nothing. While the
 * switch is not clickable, a release only emits disClicked().
 */
#include "shell/widgets/custom_switch_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

custom_switch_button::custom_switch_button(QWidget* parent)
    : QWidget(parent)
{
}

void custom_switch_button::reset()
{
    m_clickable = true;
    m_checked = false;
    m_hovered = false;
    m_knobPosition = 0.1f;
    m_trackColour = QStringLiteral("#128CF1");
    m_knobColour = QStringLiteral("#ffffff");
    if (m_animation)
        m_animation->stop();
}

void custom_switch_button::setOff()
{
    m_checked = false;
    m_knobPosition = 0.1f;
    update();
}

void custom_switch_button::setOn()
{
    m_checked = true;
    m_knobPosition = 1.0f;
    update();
}

void custom_switch_button::enterEvent(QEvent* event)
{
    if (m_clickable) {
        m_hovered = true;
        setCursor(Qt::PointingHandCursor);
        update();
    }
    QWidget::enterEvent(event);
}

void custom_switch_button::leaveEvent(QEvent* event)
{
    if (m_clickable) {
        m_hovered = false;
        unsetCursor();
        update();
    }
    QWidget::leaveEvent(event);
}

void custom_switch_button::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // so the release comes here
}

void custom_switch_button::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_clickable) {
        emit disClicked();
        return;
    }
    m_checked = !m_checked;
    emit clicked(m_checked);

    // Made on the first accepted click, so animation() returns null before that. The widget owns
    // it as a child.
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
            m_knobPosition = value.toFloat();
            update();
        });
    }
    // A running animation turns round from where the knob stands.
    m_animation->setStartValue(0.1f);
    m_animation->setEndValue(1.0f);
    m_animation->setDuration(150);
    m_animation->setDirection(m_checked ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    if (m_animation->state() != QAbstractAnimation::Running)
        m_animation->start();
}

void custom_switch_button::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const int w = width();
    const int h = height();
    const qreal r = h * 0.5;
    const int right = int(w - r);
    const int left = int(r);
    // A 40 by 20 widget gives r 10, left 10 and right 30: position 0.1 puts the knob's centre at x
    // 12, position 1.0 at 30.
    const int knobX = int(float(right - left) * m_knobPosition + float(left));

    QColor track(m_trackColour);
    // The track turns opaque only when the knob has reached the right end, so it stays pale during
    // the whole way there.
    if (knobX != right)
        track.setAlpha(m_clickable ? 128 : 64);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);
    if (m_hovered) {
        painter.setBrush(QColor(255, 255, 255, 63));
        painter.drawRoundedRect(QRectF(0, 0, w, h), r, r);
    }
    painter.setPen(QColor(m_knobColour));
    painter.setBrush(QColor(m_knobColour));
    // Two pixels less than half the height leaves a rim of track round the knob.
    painter.drawEllipse(QPointF(knobX, r), r - 2, r - 2);
}
