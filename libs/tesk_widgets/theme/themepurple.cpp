/*
 * Supplies the purple scheme from one accent colour, fixed colour names and a separate image
 * folder. Translucent shades come from withAlpha() with whole-number alphas, not from the base
 * class's float version.
 */
#include "themepurple.h"

ThemePurple::ThemePurple()
    : m_color(116, 25, 227, 255)
{
}

QString ThemePurple::withAlpha(int alpha) const
{
    // Works on a copy, so the stored accent stays opaque. An alpha of 204 is cc in hex and gives
    // "#cc7419e3".
    QColor color = m_color;
    color.setAlpha(alpha);
    return color.name(QColor::HexArgb);
}

QString ThemePurple::getThemeColor() const { return m_color.name(QColor::HexArgb); }

QString ThemePurple::getThemeIconPath(const QString& path) const
{
    // replace() changes the string in place, so it needs a copy of the const argument.
    QString themed = path;
    // ":/image/a.png" becomes ":/image/theme/purple/a.png", and a path without ":/image/" comes
    // back unchanged. Pass only unthemed paths: the result still contains the prefix, so a second
    // call would insert the folder again.
    return themed.replace(QStringLiteral(":/image/"), QStringLiteral(":/image/theme/purple/"), Qt::CaseSensitive);
}

QString ThemePurple::getMainButtonNormalColor() const { return getThemeColor(); }
QString ThemePurple::getMainButtonHoverColor() const { return withAlpha(204); }
QString ThemePurple::getMainButtonPressedColor() const { return withAlpha(242); }
QString ThemePurple::getMainButtonDisabledColor() const { return withAlpha(25); }
QString ThemePurple::getMainButtonNormalTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getMainButtonHoverTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getMainButtonPressedTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getMainButtonDisabledTextColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getSubButtonNormalColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getSubButtonHoverColor() const { return withAlpha(12); }
QString ThemePurple::getSubButtonPressedColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getSubButtonDisabledColor() const { return QStringLiteral("#FFFFFF"); }
QString ThemePurple::getSubButtonNormalTextColor() const { return QStringLiteral("#9C9C9C"); }
QString ThemePurple::getSubButtonHoverTextColor() const { return QStringLiteral("#9C9C9C"); }
QString ThemePurple::getSubButtonPressedTextColor() const { return QStringLiteral("#9C9C9C"); }
QString ThemePurple::getSubButtonDisabledTextColor() const { return QStringLiteral("#EFEFEF"); }
