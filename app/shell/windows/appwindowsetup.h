#ifndef SHELL_APPWINDOWSETUP_H
#define SHELL_APPWINDOWSETUP_H

#include <functional>

class BaseDialog;
class TitleBar;

// The frameless, resizable look the home and work windows share. buildForm
// sets the window's form up in its main frame and returns the form's title bar,
// whose buttons then maximize, restore and minimize the window.
void setup_app_window(BaseDialog* window, const std::function<TitleBar*()>& buildForm);

#endif // SHELL_APPWINDOWSETUP_H
