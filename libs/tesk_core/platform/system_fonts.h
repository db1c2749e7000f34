#ifndef TESK_CORE_PLATFORM_SYSTEM_FONTS_H
#define TESK_CORE_PLATFORM_SYSTEM_FONTS_H

#include "tesk_core_global.h"

// Reads the system's font configuration and font caches (fontconfig) now, so
// the first font registered or text laid out does not wait for it. Takes a
// few milliseconds; meant for a worker thread while the program starts. Safe
// on any thread and more than once; Qt's font database finds it done.
TESK_CORE_EXPORT void load_system_font_config();

#endif // TESK_CORE_PLATFORM_SYSTEM_FONTS_H
