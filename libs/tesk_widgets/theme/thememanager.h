#ifndef TESK_WIDGETS_THEMEMANAGER_H
#define TESK_WIDGETS_THEMEMANAGER_H

#include "tesk_widgets_global.h"

#include <QObject>

class Theme;

// Any int is a style (an unnamed one selects a blue theme of its own), so
// the type is fixed and such values stay valid.
enum ThemeStyle : int {
    ThemeStyleBlue = 0,
    ThemeStylePurple = 1,
};

// Process-wide holder of the selected colour scheme.
class TESK_WIDGETS_EXPORT ThemeManager : public QObject
{
    Q_OBJECT
public:
    static ThemeManager* instance();

    // The scheme of the current style; the objects live until the process ends.
    Theme* currentTheme() const;
    void setCurrentThemeStyle(ThemeStyle style);
    ThemeStyle currentThemeStyle() const;

    static ThemeManager* instance_;

private:
    ThemeManager();

    ThemeStyle m_style = ThemeStyleBlue;
};

#endif // TESK_WIDGETS_THEMEMANAGER_H
