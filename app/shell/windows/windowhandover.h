#ifndef SHELL_WINDOWHANDOVER_H
#define SHELL_WINDOWHANDOVER_H

class BaseDialog;
class QWidget;

// Helpers shared by the two top-level windows.
namespace window_handover {

// `to` takes `from`'s maximised state, or its geometry with the shadow
// margins, and is shown in that state.
void takeStateOf(BaseDialog *to, const QWidget *from);

// Lets the window system catch up: events for one millisecond.
void pumpEvents();

// Whether a modal dialog that now blocks a window may dim it: not while a
// file dialog exists or a visible window asks not to be dimmed; with
// honourUpgrade, not while an update window exists either.
bool maskAllowed(bool honourUpgrade);

} // namespace window_handover

#endif // SHELL_WINDOWHANDOVER_H
