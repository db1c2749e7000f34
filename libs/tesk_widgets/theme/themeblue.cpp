/*
 * Supplies the blue scheme, partly as fixed colour names and partly as translucent versions of one
 * accent colour. The translucent ones go through the base class, which calls back into
 * getThemeColor() and replaces the alpha.
 */
#include "themeblue.h"

ThemeBlue::ThemeBlue()
    : m_color(QStringLiteral("#128CF1"))
{
}

// The name has no alpha digits, so the colour is opaque and this returns "#ff128cf1".
QString ThemeBlue::getThemeColor() const { return m_color.name(QColor::HexArgb); }
// Blue uses the unthemed images, so the path is returned unchanged.
QString ThemeBlue::getThemeIconPath(const QString& path) const { return path; }
QString ThemeBlue::getMainButtonNormalColor() const { return getThemeColor(); }
// 80 %, 95 %, 10 % and 5 % of full opacity.
QString ThemeBlue::getMainButtonHoverColor() const { return getThemeColorWithTransparency(204.0f); }
// The fraction is cut off: 242.25 becomes 242, or f2 in hex, which gives "#f2128cf1". In the same
// way 25.5 becomes 25 and 12.75 becomes 12.
QString ThemeBlue::getMainButtonPressedColor() const { return getThemeColorWithTransparency(242.25f); }
QString ThemeBlue::getMainButtonDisabledColor() const { return getThemeColorWithTransparency(25.5f); }
QString ThemeBlue::getMainButtonNormalTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getMainButtonHoverTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getMainButtonPressedTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getMainButtonDisabledTextColor() const { return getThemeColorWithTransparency(25.5f); }
QString ThemeBlue::getSubButtonNormalColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getSubButtonHoverColor() const { return getThemeColorWithTransparency(12.75f); }
QString ThemeBlue::getSubButtonPressedColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getSubButtonDisabledColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemeBlue::getSubButtonNormalTextColor() const { return QStringLiteral("#9C9C9C"); }
QString ThemeBlue::getSubButtonHoverTextColor() const { return QStringLiteral("#9C9C9C"); }
QString ThemeBlue::getSubButtonPressedTextColor() const { return getThemeColor(); }
QString ThemeBlue::getSubButtonDisabledTextColor() const { return QStringLiteral("#EFEFEF"); }
