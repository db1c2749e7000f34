#ifndef TESK_CORE_PLATFORM_FILE_NAME_LIMIT_H
#define TESK_CORE_PLATFORM_FILE_NAME_LIMIT_H

#include "tesk_core_global.h"

#include <QString>

namespace platform {

// The longest file name, in bytes of its encoded form, that the file system
// holding folder accepts; 255 when the folder cannot be asked (not made yet).
TESK_CORE_EXPORT int file_name_limit_bytes(const QString& folder);

} // namespace platform

#endif // TESK_CORE_PLATFORM_FILE_NAME_LIMIT_H
