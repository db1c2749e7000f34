/*
 * Clears auto-default and default on the push buttons below a widget at call time; buttons added
 * later are untouched.
 */
#include "dialogkeys.h"

#include <QPushButton>

void keep_return_from_buttons(QWidget* dialog)
{
    if (!dialog)
        return;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}
