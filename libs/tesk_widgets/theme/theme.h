/*
 * Defines the abstract set of colours and icon paths that a scheme has to supply, for normal,
 * hover, pressed and disabled buttons. The one concrete method derives translucent accents from
 * whatever getThemeColor() returns, so a scheme overriding that changes them too.
 */
#ifndef TESK_WIDGETS_THEME_H
#define TESK_WIDGETS_THEME_H

#include "tesk_widgets_global.h"

#include <QString>

// One colour scheme: colour names ready to paste into style sheets.
// Alpha colours are returned as "#aarrggbb".
class TESK_WIDGETS_EXPORT Theme
{
public:
    Theme() = default;
    // Theme has no data members, so there is nothing to copy; a derived class's implicit copy
    // still copies its own members.
    Theme(const Theme&) {}
    Theme& operator=(const Theme&) { return *this; }

    virtual QString getThemeColor() const = 0;
    virtual QString getThemeIconPath(const QString& path) const = 0;
    virtual QString getMainButtonNormalColor() const = 0;
    virtual QString getMainButtonHoverColor() const = 0;
    virtual QString getMainButtonPressedColor() const = 0;
    virtual QString getMainButtonDisabledColor() const = 0;
    virtual QString getMainButtonNormalTextColor() const = 0;
    virtual QString getMainButtonHoverTextColor() const = 0;
    virtual QString getMainButtonPressedTextColor() const = 0;
    virtual QString getMainButtonDisabledTextColor() const = 0;
    virtual QString getSubButtonNormalColor() const = 0;
    virtual QString getSubButtonHoverColor() const = 0;
    virtual QString getSubButtonPressedColor() const = 0;
    virtual QString getSubButtonDisabledColor() const = 0;
    virtual QString getSubButtonNormalTextColor() const = 0;
    virtual QString getSubButtonHoverTextColor() const = 0;
    virtual QString getSubButtonPressedTextColor() const = 0;
    virtual QString getSubButtonDisabledTextColor() const = 0;

    // The accent colour with the given alpha (0..255 scale, truncated).
    QString getThemeColorWithTransparency(float alpha) const;

protected:
    // Protected, so code holding a Theme pointer cannot delete the scheme through it.
    virtual ~Theme() = default;
};

#endif // TESK_WIDGETS_THEME_H
