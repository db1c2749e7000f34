/*
 * Passes the values it is given on to listeners as Qt signals, unchanged. The emit functions store
 * nothing, so an object that connects later does not learn earlier values.
 */
#include "shell/settings/controls.h"

Controls::Controls()
{
    // A queued connection can copy a ShapeType argument only when the type is known to Qt's
    // meta-type system.
    qRegisterMetaType<ShapeType>("ShapeType");
}

Controls *Controls::instance()
{
    static Controls controls;
    return &controls;
}

void Controls::emitWidgetValue(int nId, ShapeType nType, double fScaled, int nOpacity)
{
    emit sWidgetValue(nId, nType, fScaled, nOpacity);
}

void Controls::emitTextValueChange(int nId, const QString &text, const QFont &font, int nFontSize,
                                   const QColor &color, int nOpacity)
{
    emit sTextValueChange(nId, text, font, nFontSize, color, nOpacity);
}

void Controls::emitOpacity(int nId, int nOpacity)
{
    emit sOpacity(nId, nOpacity);
}

void Controls::emitText(int nId, const QString &text)
{
    emit sText(nId, text);
}

void Controls::emitFont(int nId, const QFont &font)
{
    emit sFont(nId, font);
}

void Controls::emitFontSize(int nId, int nFontSize)
{
    emit sFontSize(nId, nFontSize);
}

void Controls::emitFontColor(int nId, const QColor &color)
{
    emit sFontColor(nId, color);
}
