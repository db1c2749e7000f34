#ifndef TESK_CHILD_GUARD_H
#define TESK_CHILD_GUARD_H

#include <sys/types.h>

// What every child of the program does between fork and exec, shared by
// tesk_core's child starter and the run-time libraries that start their own
// children (they link no deliverable). Async-signal-safe, so it may run in
// the child of a multi-threaded process.
//
// The child is killed when the thread that forked it ends (for the GUI
// thread: when the program ends, also by SIGKILL), and every descriptor above
// standard error is closed at exec, and the signals the program ignores
// (SIGXFSZ, SIGPIPE) get their default actions back. False when `parent`, the forking
// process's id, is already gone: the child must then end at once.
bool child_guard_arm(pid_t parent);

// Only the second half: every descriptor above standard error is closed at
// exec, the ignored signals back to their defaults. For a child meant to outlive the program (the installer).
void child_close_inherited_at_exec();

// Reads and closes the pipe a forked child reports a failed exec on (its
// errno, written just before it exits; the pipe is close-on-exec, so a
// successful exec closes it empty). 0: the program runs; > 0: exec failed
// with that error; -1: the report could not be read.
int child_exec_result(int reportFd);

#endif // TESK_CHILD_GUARD_H
