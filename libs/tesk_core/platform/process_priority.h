#ifndef TESK_CORE_PLATFORM_PROCESS_PRIORITY_H
#define TESK_CORE_PLATFORM_PROCESS_PRIORITY_H

#include "tesk_core_global.h"

#include <QtGlobal>

enum class ProcessPriority { Idle, BelowNormal, Normal, AboveNormal, High };

// Sets the scheduling priority of a running process (setpriority on its nice
// value). Raising above normal needs privileges; false when it was refused or
// the process does not exist.
TESK_CORE_EXPORT bool set_process_priority(qint64 pid, ProcessPriority priority);
// The same for the calling process. Meant for a child between fork and exec,
// so every thread it starts later inherits the priority.
TESK_CORE_EXPORT bool set_own_process_priority(ProcessPriority priority);

#endif // TESK_CORE_PLATFORM_PROCESS_PRIORITY_H
