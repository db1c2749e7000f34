#ifndef TESK_WIDGETS_CUSTOMSHADOWEFFECT_H
#define TESK_WIDGETS_CUSTOMSHADOWEFFECT_H

#include "tesk_widgets_global.h"

#include <QColor>
#include <QGraphicsEffect>

// Draws a blurred, coloured copy of the widget behind it.
class TESK_WIDGETS_EXPORT CustomShadowEffect : public QGraphicsEffect
{
public:
    explicit CustomShadowEffect(QObject* parent = nullptr);
    ~CustomShadowEffect() override;

    void setDistance(double distance);
    double distance() const;
    void setBlurRadius(double radius);
    double blurRadius() const;
    void setColor(const QColor& color);
    QColor color() const;

    QRectF boundingRectFor(const QRectF& rect) const override;

    // Installs a soft light-grey shadow on the widget.
    static void showShadow(QWidget* widget);

protected:
    void draw(QPainter* painter) override;

private:
    double m_distance = 4.0;
    double m_blurRadius = 10.0;
    QColor m_color = QColor(0, 0, 0, 80);
};

#endif // TESK_WIDGETS_CUSTOMSHADOWEFFECT_H
