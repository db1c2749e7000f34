#ifndef SHELL_PROGRAMQUIT_H
#define SHELL_PROGRAMQUIT_H

// Ends the program in order once nothing is left to ask: the exports stop
// and their partial files and locks go, every child ends, the windows close,
// the cache goes and the event loop quits. The title bar's close button runs
// it after its questions, a termination signal without them.
void quit_program();

#endif // SHELL_PROGRAMQUIT_H
