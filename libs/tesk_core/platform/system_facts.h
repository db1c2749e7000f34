#ifndef PLATFORM_SYSTEM_FACTS_H
#define PLATFORM_SYSTEM_FACTS_H

#include "tesk_core_global.h"

#include <QString>

namespace platform {

// The serial numbers of the disk drives, one per line, as the system lists
// them; empty when the tool is missing or times out.
TESK_CORE_EXPORT QString disk_serial_numbers(int timeoutMs = 30000);

// The machine's id (/etc/machine-id); empty when there is none.
TESK_CORE_EXPORT QString machine_id();

// Bytes of physical memory available to new programs; -1 when unknown.
TESK_CORE_EXPORT qint64 available_physical_memory_bytes();

} // namespace platform

#endif // PLATFORM_SYSTEM_FACTS_H
