#ifndef TESK_CORE_PLATFORM_START_INSTALLER_H
#define TESK_CORE_PLATFORM_START_INSTALLER_H

#include "tesk_core_global.h"

#include <QString>

// Starts a downloaded installer on its own: made executable for its owner,
// run detached from an argument list (no shell, no elevation) in its own
// folder, holding none of the program's open files. It outlives the
// program, which quits for it. False when the file is missing or the start
// failed.
TESK_CORE_EXPORT bool start_installer_detached(const QString& path);

#endif // TESK_CORE_PLATFORM_START_INSTALLER_H
