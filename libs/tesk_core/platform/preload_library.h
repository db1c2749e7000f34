#ifndef TESK_CORE_PLATFORM_PRELOAD_LIBRARY_H
#define TESK_CORE_PLATFORM_PRELOAD_LIBRARY_H

#include "tesk_core_global.h"

#include <QString>

namespace platform {

// Maps the shared library at path and runs its start-up code, to stay for
// the rest of the process, so a later QLibrary or QPluginLoader load of the
// same file only finds it in place. Qt's own book of loaded libraries is
// left alone: two threads loading one file through it at once count the
// load twice and the library's record is never freed. False when the file
// cannot be loaded.
TESK_CORE_EXPORT bool preload_library(const QString& path);

} // namespace platform

#endif // TESK_CORE_PLATFORM_PRELOAD_LIBRARY_H
