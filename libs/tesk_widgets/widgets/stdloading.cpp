/*
 * Draws a busy animation, either a ring of dots or a wheel of fading bars. The timer only asks for
 * repaints; each paint draws one frame and advances the dot or bar position, so a repaint from
 * another cause moves the animation too. The dots use radii and centres worked out on resize,
 * while the bars are measured anew at each paint.
 */
#include "stdloading.h"

#include <QPainter>
#include <QResizeEvent>

#include <cmath>

namespace {
constexpr int kDots = 8;
constexpr int kBars = 12;
}

StdLoading::StdLoading(QWidget* parent)
    : QWidget(parent)
{
    connect(&m_timer, &QTimer::timeout, this, QOverload<>::of(&QWidget::update));
}

void StdLoading::start()
{
    m_timer.setInterval(m_interval);
    m_timer.start();
}

void StdLoading::stop() { m_timer.stop(); }
void StdLoading::setType(EnumLoading type) { m_loadingType = type; }
void StdLoading::setDotColor(const QColor& color) { m_dotColor = color; }
void StdLoading::setDotCount(int count) { m_dotCount = count; }
void StdLoading::setMaxDiameter(float diameter) { m_maxDiameter = diameter; }
void StdLoading::setMinDiameter(float diameter) { m_minDiameter = diameter; }

// Paints immediately, which moves the animation one step even with the timer stopped.
void StdLoading::refresh() { repaint(); }

void StdLoading::caculate()
{
    m_size = float(qMin(width(), height()));
    // Leaves room for half the largest dot and 1 px: a side of 60 with a diameter of 10 gives 24.
    m_ringRadius = m_size / 2 - m_maxDiameter / 2 - 1;
    m_dotCount = kDots;
    // Eight dots have seven gaps, and the final halving turns diameters into radii: 10 and 3 give
    // a step of 0.5, from 5 down to 1.5.
    const float step = (m_maxDiameter - m_minDiameter) / 7 / 2;
    m_radii.clear();
    m_centers.clear();
    for (int i = 0; i < kDots; ++i) {
        m_radii.append(m_maxDiameter / 2 - step * i);
        // Dot 0 at the right of the ring, the rest clockwise on screen.
        const double angle = -M_PI / 4 * i;
        m_centers.append(QPointF(m_size / 2 + std::cos(angle) * m_ringRadius,
                                 m_size / 2 - std::sin(angle) * m_ringRadius));
    }
}

void StdLoading::resizeEvent(QResizeEvent* event)
{
    const float size = float(qMin(width(), height()));
    // The cast drops fractions, so the sizes are replaced only when the largest diameter exceeds
    // half the side by a whole pixel; a side of 60 then gives 10 and 6.
    if (int(m_maxDiameter - size / 2) > 0) {
        m_maxDiameter = size / 6;
        m_minDiameter = size / 10;
    }
    caculate();
    QWidget::resizeEvent(event);
}

void StdLoading::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_loadingType != Loading_Dot)
        paintRotateRect(painter);
    else
        paintDot(painter);
}

void StdLoading::paintDot(QPainter& painter)
{
    painter.setPen(m_dotColor);
    painter.setBrush(m_dotColor);
    // With no radii yet the count is 0, so the loop and its modulo are skipped.
    const int count = qMin(m_dotCount, m_radii.size());
    for (int i = 0; i < count; ++i) {
        // Shifts the sizes by one dot per frame: in frame 0 dot 0 takes the largest radius, in
        // frame 1 dot 1 does.
        const float radius = m_radii.at((m_frame + count - i) % count);
        painter.drawEllipse(m_centers.at(i), radius, radius);
    }
    ++m_frame;
}

int StdLoading::barWidth() const
{
    const int m = qMin(width(), height());
    const int outer = int((m - 4) / 2.0);
    // For a side of 64, outer is 30, the length 18 and the width 5.
    const int length = outer - int(outer * 0.42);
    return m <= 32 ? int(length * 0.4) : int(length * 0.32);
}

void StdLoading::paintRotateRect(QPainter& painter)
{
    const int m = qMin(width(), height());
    const int outer = int((m - 4) / 2.0);
    const int length = outer - int(outer * 0.42);
    const int barW = barWidth();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kBars; ++i) {
        QColor color(QStringLiteral("#128cf1"));
        // Opacity falls from 1 at the leading bar to 1/12 at the last, which trails behind the
        // rotation.
        color.setAlphaF(1.0 - double(i) / kBars);
        painter.setBrush(color);
        painter.save();
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(m_angle - 30 * i);
        painter.drawRoundedRect(QRectF(-(barW / 2.0), -outer, barW, length), barW / 2.0, barW / 2.0);
        painter.restore();
    }
    // One step is exactly one bar position, so twelve paints make a full turn.
    m_angle += 30;
    if (m_angle >= 360)
        m_angle = 0;
}
