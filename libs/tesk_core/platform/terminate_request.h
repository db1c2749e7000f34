#ifndef TESK_CORE_PLATFORM_TERMINATE_REQUEST_H
#define TESK_CORE_PLATFORM_TERMINATE_REQUEST_H

#include "tesk_core_global.h"

#include <functional>

// A polite request to end the program (SIGTERM from the session or `kill`,
// SIGINT from the terminal, SIGHUP when the terminal goes away) runs `quit`
// on the application's thread, so the program ends through the same ordered
// steps as when the user quits. A second request while those run ends the
// program at once. Call once, after the application object exists.
TESK_CORE_EXPORT void on_terminate_request(std::function<void()> quit);

#endif // TESK_CORE_PLATFORM_TERMINATE_REQUEST_H
