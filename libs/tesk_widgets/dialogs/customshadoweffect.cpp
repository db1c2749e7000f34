/*
 * Paints a soft glow behind a widget each time Qt redraws it through the effect. The widget's
 * rendered pixmap is enlarged, its alpha blurred, the result filled with one colour, and the
 * untouched pixmap drawn on top. Blur radius and distance also determine how far the effect
 * reaches beyond the widget, so their setters tell Qt to recompute that area.
 */
#include "customshadoweffect.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

// Qt's own blur, exported by QtWidgets for graphics effects.
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

CustomShadowEffect::CustomShadowEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

CustomShadowEffect::~CustomShadowEffect() = default;

void CustomShadowEffect::setDistance(double distance)
{
    m_distance = distance;
    updateBoundingRect();
}

double CustomShadowEffect::distance() const { return m_distance; }

void CustomShadowEffect::setBlurRadius(double radius)
{
    m_blurRadius = radius;
    updateBoundingRect();
}

double CustomShadowEffect::blurRadius() const { return m_blurRadius; }
void CustomShadowEffect::setColor(const QColor& color) { m_color = color; }
QColor CustomShadowEffect::color() const { return m_color; }

QRectF CustomShadowEffect::boundingRectFor(const QRectF& rect) const
{
    // The margin is the same on all sides: radius 20 and distance 6 turn a 100 x 50 rectangle at
    // the origin into 152 x 102 at (-26, -26).
    const qreal delta = m_blurRadius + m_distance;
    return rect.united(rect.adjusted(-delta, -delta, delta, delta));
}

void CustomShadowEffect::showShadow(QWidget* widget)
{
    if (!widget)
        return;
    auto* effect = new CustomShadowEffect(widget);
    effect->setBlurRadius(20);
    effect->setDistance(6);
    effect->setColor(QColor(200, 200, 200, 80));
    // The widget takes ownership and drops any effect it had before.
    widget->setGraphicsEffect(effect);
}

void CustomShadowEffect::draw(QPainter* painter)
{
    if (m_distance + m_blurRadius <= 0) {
        drawSource(painter);
        return;
    }

    QPoint offset;
    // The padding leaves transparent room round the widget for the blur to spread into.
    const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    if (pixmap.isNull())
        return;

    const QTransform savedTransform = painter->worldTransform();
    // Pixmap and offset are already in device coordinates, so the painter's own transform would be
    // applied twice.
    painter->setWorldTransform(QTransform());

    const QSize size(static_cast<int>(pixmap.width() + 2 * m_distance),
                     static_cast<int>(pixmap.height() + 2 * m_distance));
    QImage shadow(size, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(0);
    {
        QPainter imagePainter(&shadow);
        imagePainter.setCompositionMode(QPainter::CompositionMode_Source);
        // The shift keeps the enlarged copy centred on the source. At distance 6 a 152-wide pixmap
        // becomes 164 wide, and its centre, 82 - 6 = 76, matches the original's.
        imagePainter.drawPixmap(QPointF(-m_distance, -m_distance),
                                pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    QImage blurred(size, QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter blurPainter(&blurred);
        qt_blurImage(&blurPainter, shadow, m_blurRadius, false, true);
    }
    shadow = blurred;

    {
        QPainter colourPainter(&shadow);
        // Keeps the blurred alpha as a mask and takes the colour from m_color: full coverage with
        // a colour alpha of 80 gives 80, half coverage about 40.
        colourPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        colourPainter.fillRect(shadow.rect(), m_color);
    }

    painter->drawImage(offset, shadow);
    painter->drawPixmap(offset, pixmap);
    painter->setWorldTransform(savedTransform);
}
