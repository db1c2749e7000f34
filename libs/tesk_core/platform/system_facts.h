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

// A keyed hash of the machine's id for one application (HMAC-SHA256 keyed
// with the machine id over appId, 32 hex digits): stable per machine and
// application, and the machine id cannot be read back from it, as
// machine-id(5) asks of ids that leave the machine. Empty without a machine id.
TESK_CORE_EXPORT QString app_specific_machine_id(const QByteArray &appId);

// The name of the operating system as reports give it to the makers'
// backend, which sorts them by it: "Linux".
TESK_CORE_EXPORT QString operating_system_name();

// Bytes of physical memory available to new programs; -1 when unknown.
TESK_CORE_EXPORT qint64 available_physical_memory_bytes();

} // namespace platform

#endif // PLATFORM_SYSTEM_FACTS_H
