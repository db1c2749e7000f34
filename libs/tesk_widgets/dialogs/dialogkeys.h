#ifndef TESK_WIDGETS_DIALOGKEYS_H
#define TESK_WIDGETS_DIALOGKEYS_H

#include "tesk_widgets_global.h"

class QWidget;

// A dialog's push buttons take Return and Enter themselves before the dialog
// sees the key. Without auto-default they pass the key on to the dialog,
// which can then ignore it.
TESK_WIDGETS_EXPORT void keep_return_from_buttons(QWidget* dialog);

#endif // TESK_WIDGETS_DIALOGKEYS_H
