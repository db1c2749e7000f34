#ifndef SHELL_APPWINDOWSETUP_H
#define SHELL_APPWINDOWSETUP_H

#include <functional>

class BaseDialog;
class QCloseEvent;
class TitleBar;

// The frameless, resizable look the home and work windows share. buildForm
// sets the window's form up in its main frame and returns the form's title bar,
// whose buttons then maximize, restore and minimize the window.
void setup_app_window(BaseDialog* window, const std::function<TitleBar*()>& buildForm);

// A close from the window manager (Alt+F4, the task bar) takes the title
// bar's quit path, with its questions and ordered release, instead of
// closing the window: the event is refused and the path is queued. True
// when the event was taken; the program's own close() is left alone.
bool route_window_manager_close(QCloseEvent* event, TitleBar* titleBar);

#endif // SHELL_APPWINDOWSETUP_H
