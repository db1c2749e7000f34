/*
 * A slider that turns a click straight into a value and draws that value as text near the handle,
 * kept within the widget's width.
 */
#include "textqslider.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

TextQSlider::TextQSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
}

void TextQSlider::showText(bool show)
{
    m_showText = show;
    update();
}

void TextQSlider::mousePressEvent(QMouseEvent* event)
{
    // With a range of 0 to 200 and a width of 400, a click at x = 100 gives 50; fractions are cut
    // off.
    const int clicked = int(minimum() + double(event->pos().x()) / width() * (maximum() - minimum()));
    // Set first, so the base class handles the press with the new value in place.
    setValue(clicked);
    emit sliderClicked(clicked);
    QSlider::mousePressEvent(event);
}

// Six significant digits: 1234567 prints as 1.23457e+06.
QString TextQSlider::valueText() const { return QString::number(double(value()), 'g', 6); }

QFont TextQSlider::textFont() const
{
    QFont font;
    font.setPointSize(8);
    return font;
}

int TextQSlider::textX() const
{
    // Undefined for a maximum of 0; draw at the left edge then.
    double x = maximum() != 0 ? double(value()) / maximum() * width() - 5 : 0.0;
    const int textWidth = QFontMetrics(textFont()).horizontalAdvance(valueText());
    if (x > width() - textWidth)
        x = width() - textWidth;
    // Checked last, so a text wider than the slider starts at the left edge.
    if (x < 0)
        x = 0;
    return int(x);
}

void TextQSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    if (!m_showText)
        return;
    QPainter painter(this);
    painter.setFont(textFont());
    painter.setPen(QColor(198, 187, 187));
    painter.drawText(textX(), height() / 2 + 20, valueText());
}
