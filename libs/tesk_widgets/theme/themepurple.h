/*
 * Declares a concrete scheme that overrides every getter of Theme, including the icon path, which
 * it redirects to its own images. Its only state is the accent colour, set by the constructor and
 * not changed afterwards.
 */
#ifndef TESK_WIDGETS_THEMEPURPLE_H
#define TESK_WIDGETS_THEMEPURPLE_H

#include "theme.h"

#include <QColor>

// The alternative scheme, accent rgb(116, 25, 227); its images live
// under ":/image/theme/purple/".
class TESK_WIDGETS_EXPORT ThemePurple : public Theme
{
public:
    ThemePurple();
    ~ThemePurple() override = default;

    QString getThemeColor() const override;
    QString getThemeIconPath(const QString& path) const override;
    QString getMainButtonNormalColor() const override;
    QString getMainButtonHoverColor() const override;
    QString getMainButtonPressedColor() const override;
    QString getMainButtonDisabledColor() const override;
    QString getMainButtonNormalTextColor() const override;
    QString getMainButtonHoverTextColor() const override;
    QString getMainButtonPressedTextColor() const override;
    QString getMainButtonDisabledTextColor() const override;
    QString getSubButtonNormalColor() const override;
    QString getSubButtonHoverColor() const override;
    QString getSubButtonPressedColor() const override;
    QString getSubButtonDisabledColor() const override;
    QString getSubButtonNormalTextColor() const override;
    QString getSubButtonHoverTextColor() const override;
    QString getSubButtonPressedTextColor() const override;
    QString getSubButtonDisabledTextColor() const override;

private:
    // Returns the accent as "#aarrggbb" with the given alpha, which should lie in 0..255 because
    // it is passed to QColor without clamping.
    QString withAlpha(int alpha) const;

    // Kept fully opaque; getThemeColor() returns it as it is, and withAlpha() changes only a copy.
    QColor m_color;
};

#endif // TESK_WIDGETS_THEMEPURPLE_H
