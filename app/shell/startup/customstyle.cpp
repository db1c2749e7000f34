/*
 * Gives item text with a line break more room and leaves the drawing to the proxied style.
 */
#include "shell/startup/customstyle.h"

CustomStyle::CustomStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QRect CustomStyle::textRect(const QRect& rect, const QString& text)
{
    // Only the bottom edge moves: "a\nb" in a 40 px high rectangle gets 54 px.
    if (text.split(QLatin1Char('\n')).size() > 1)
        return rect.adjusted(0, 0, 0, 14);
    return rect;
}

void CustomStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                               const QString& text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, textRect(rect, text), flags, pal, enabled, text, textRole);
}
