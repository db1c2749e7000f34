/*
 * Declares a concrete scheme that overrides every colour and icon getter of Theme and keeps a
 * single accent colour as its only state.
 */
#ifndef TESK_WIDGETS_THEMEBLUE_H
#define TESK_WIDGETS_THEMEBLUE_H

#include "theme.h"

#include <QColor>

// The default scheme, accent #128CF1.
class TESK_WIDGETS_EXPORT ThemeBlue : public Theme
{
public:
    // Sets the accent once; no method changes it later, so the getters return the same values for
    // the object's whole life.
    ThemeBlue();
    ~ThemeBlue() override = default;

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
    // Source of the accent and, through getThemeColor(), of the translucent shades; the whites and
    // greys are literals in the getters and do not follow it.
    QColor m_color;
};

#endif // TESK_WIDGETS_THEMEBLUE_H
