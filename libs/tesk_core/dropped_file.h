#ifndef TESK_CORE_DROPPED_FILE_H
#define TESK_CORE_DROPPED_FILE_H

#include "tesk_core_global.h"

#include <QString>

class QMimeData;

// The local path of the first file a drag carries; empty when it carries none
// (no addresses, or one that is not a local file).
TESK_CORE_EXPORT QString first_dropped_file(const QMimeData* data);

#endif // TESK_CORE_DROPPED_FILE_H
