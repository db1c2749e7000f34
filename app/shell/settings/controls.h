/*
 * Declares one shared object whose emit functions raise the signal of the matching name, with s in
 * place of emit. The value signals carry nId, so that a listener can tell which item is meant.
 */
#ifndef SHELL_CONTROLS_H
#define SHELL_CONTROLS_H

#include "shell/settings/shapetype.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

// Signal hub: watermark property panels, overlay items and the eraser's
// undo/redo talk through it instead of knowing each other.
class Controls : public QObject
{
    Q_OBJECT
public:
    static Controls *instance();

    void emitWidgetValue(int nId, ShapeType nType, double fScaled, int nOpacity);
    void emitTextValueChange(int nId, const QString &text, const QFont &font, int nFontSize,
                             const QColor &color, int nOpacity);
    void emitOpacity(int nId, int nOpacity);
    void emitText(int nId, const QString &text);
    void emitFont(int nId, const QFont &font);
    void emitFontSize(int nId, int nFontSize);
    void emitFontColor(int nId, const QColor &color);

signals:
    // Has no emit function, like sFocusTextEdit, undo and redo: Qt signals are public, so senders
    // can raise these on the instance directly.
    void sWidgetDelete();
    void sWidgetValue(int nId, ShapeType nType, double fScaled, int nOpacity);
    void sTextValueChange(int nId, QString text, QFont font, int nFontSize, QColor color, int nOpacity);
    void sOpacity(int nId, int nOpacity);
    void sText(int nId, QString text);
    void sFont(int nId, QFont font);
    void sFontSize(int nId, int nFontSize);
    void sFontColor(int nId, QColor color);
    void sFocusTextEdit();
    void undo();
    void redo();

private:
    // Private, so that instance() stays the one source of the object.
    Controls();
};

#endif // SHELL_CONTROLS_H
