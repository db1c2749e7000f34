#ifndef SHELL_PROGRAMQUIT_H
#define SHELL_PROGRAMQUIT_H

// Ends the program in order once nothing is left to ask: the exports stop
// and their partial files and locks go, every child ends, the windows close,
// the cache goes and the event loop quits. The title bar's close button runs
// it after its questions, a termination signal without them.
void quit_program();

// A lost display makes Qt end the program with exit() from inside its event
// loop, where no window can close any more: the work is still released in
// order (exports stopped, their partial files and the cache gone, children
// ended). Call once, after the application object exists.
void quit_program_on_exit();

#endif // SHELL_PROGRAMQUIT_H
