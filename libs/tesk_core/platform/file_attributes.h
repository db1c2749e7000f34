#ifndef TESK_CORE_PLATFORM_FILE_ATTRIBUTES_H
#define TESK_CORE_PLATFORM_FILE_ATTRIBUTES_H

#include "tesk_core_global.h"

#include <QString>

namespace platform {

// Leaves a written file as an ordinary one the user can read and change:
// owner read and write on, nothing hidden or locked. False when the file is
// missing or its permissions cannot be set.
TESK_CORE_EXPORT bool make_file_attributes_normal(const QString& path);

} // namespace platform

#endif // TESK_CORE_PLATFORM_FILE_ATTRIBUTES_H
