#ifndef TESK_WIDGETS_AUTOCLOSEFLOATTIP_H
#define TESK_WIDGETS_AUTOCLOSEFLOATTIP_H

#include "tesk_widgets_global.h"

#include <QString>

class QWidget;

// Self-closing toasts in three tones and two layouts. With modal true the
// call returns once the toast has closed; events keep flowing meanwhile.
class TESK_WIDGETS_EXPORT AutoCloseFloatTip
{
public:
    static void message(QWidget* parent, const QString& text, bool modal, int msec);
    static void success(QWidget* parent, const QString& text, bool modal, int msec);
    static void error(QWidget* parent, const QString& text, bool modal, int msec);
    // Compact variants.
    static void message2(QWidget* parent, const QString& text, bool modal, int msec);
    static void success2(QWidget* parent, const QString& text, bool modal, int msec);
    static void error2(QWidget* parent, const QString& text, bool modal, int msec);
};

#endif // TESK_WIDGETS_AUTOCLOSEFLOATTIP_H
