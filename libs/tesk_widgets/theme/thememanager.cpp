/*
 * Keeps the selected style number and hands out the matching scheme, creating each scheme object
 * on first request and reusing it afterwards.
 */
#include "thememanager.h"

#include "themeblue.h"
#include "themepurple.h"

// Stays null until the first call of instance(), so other code should go through that method.
ThemeManager* ThemeManager::instance_ = nullptr;

ThemeManager::ThemeManager() = default;

ThemeManager* ThemeManager::instance()
{
    // Function-local static: one object even under concurrent first calls.
    static ThemeManager* const manager = [] {
        instance_ = new ThemeManager();
        return instance_;
    }();
    return manager;
}

Theme* ThemeManager::currentTheme() const
{
    switch (m_style) {
    case ThemeStyleBlue: {
        static ThemeBlue* const blue = new ThemeBlue();
        return blue;
    }
    case ThemeStylePurple: {
        static ThemePurple* const purple = new ThemePurple();
        return purple;
    }
    default: {
        static ThemeBlue* const fallback = new ThemeBlue();
        return fallback;
    }
    }
}

void ThemeManager::setCurrentThemeStyle(ThemeStyle style)
{
    // Only the number changes and no signal is sent, so a Theme pointer fetched earlier still
    // gives the old scheme's colours.
    m_style = style;
}

ThemeStyle ThemeManager::currentThemeStyle() const
{
    return m_style;
}
