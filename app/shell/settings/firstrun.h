#ifndef SHELL_FIRSTRUN_H
#define SHELL_FIRSTRUN_H

// True when no usage-report client id was stored at start: the first run on
// this machine (or after the settings were lost). Set once by the services
// set-up before any window exists; only read afterwards.
extern bool g_firstRun;

#endif // SHELL_FIRSTRUN_H
