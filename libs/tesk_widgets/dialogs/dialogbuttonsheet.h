#ifndef TESK_WIDGETS_DIALOGBUTTONSHEET_H
#define TESK_WIDGETS_DIALOGBUTTONSHEET_H

#include "theme/theme.h"

#include <QString>

// Push-button colours of the standard dialogs in a theme: normal, hover and
// pressed. `rule` adds declarations to the normal state, `hoverRule` to hover.
inline QString themed_button_sheet(const QString& normal, const QString& hover, const QString& pressed,
                                   const QString& rule = QString(), const QString& hoverRule = QString())
{
    return QStringLiteral("QPushButton {%4background-color: %1;} QPushButton:hover {background-color: %2;%5} "
                          "QPushButton:pressed {background-color: %3;}")
        .arg(normal, hover, pressed, rule, hoverRule);
}

// The accent button on `normal` (the theme colour or the main button colour).
inline QString main_button_sheet(const Theme* theme, const QString& normal, const QString& rule = QString())
{
    return themed_button_sheet(normal, theme->getMainButtonHoverColor(), theme->getMainButtonPressedColor(), rule);
}

inline QString sub_button_sheet(const Theme* theme, const QString& rule = QString(), const QString& hoverRule = QString())
{
    return themed_button_sheet(theme->getSubButtonNormalColor(), theme->getSubButtonHoverColor(),
                               theme->getSubButtonPressedColor(), rule, hoverRule);
}

#endif // TESK_WIDGETS_DIALOGBUTTONSHEET_H
