#ifndef TESK_CORE_PLATFORM_WRITE_SIGNALS_H
#define TESK_CORE_PLATFORM_WRITE_SIGNALS_H

#include "tesk_core_global.h"

namespace platform {

// A file-size limit (ulimit -f, a quota) and a reader that went away
// (a closed pipe or socket) end the process by a signal unless it is
// ignored. Ignored, the write fails with EFBIG or EPIPE and each caller
// reports it as it reports a full disk. Call at the start of main(),
// before any other thread runs. A child gets the default actions back
// before its exec (child_guard).
TESK_CORE_EXPORT void ignore_write_signals();

} // namespace platform

#endif // TESK_CORE_PLATFORM_WRITE_SIGNALS_H
