#include "theme.h"

#include <QColor>

QString Theme::getThemeColorWithTransparency(float alpha) const
{
    QColor color(getThemeColor());
    // Truncate like an int cast, then keep inside the valid range.
    color.setAlpha(qBound(0, static_cast<int>(alpha), 255));
    return color.name(QColor::HexArgb);
}
