#ifndef TESK_CORE_PLATFORM_TERMINATE_REQUEST_H
#define TESK_CORE_PLATFORM_TERMINATE_REQUEST_H

#include "tesk_core_global.h"

// A polite request to end the program (SIGTERM from the session or `kill`,
// SIGINT from the terminal, SIGHUP when the terminal goes away) quits the
// application's event loop on its own thread, so the program ends through
// its normal shut-down. Call once, after the application object exists.
TESK_CORE_EXPORT void quit_event_loop_on_terminate_request();

#endif // TESK_CORE_PLATFORM_TERMINATE_REQUEST_H
