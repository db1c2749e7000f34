#ifndef TESK_CORE_START_FOLDER_H
#define TESK_CORE_START_FOLDER_H

#include "tesk_core_global.h"

#include <QString>

// Where a file or folder chooser opens for path: the folder itself when it
// exists, else the nearest folder above it that does (the home folder when
// none does). Qt's chooser, given a folder that is not there, opens elsewhere
// with the folder's name typed in as the answer.
TESK_CORE_EXPORT QString nearest_existing_folder(const QString& path);
// Where a chooser opens: the folder the user last took when it is still
// there, else the nearest existing folder for fallback.
TESK_CORE_EXPORT QString start_folder(const QString& remembered, const QString& fallback);

#endif // TESK_CORE_START_FOLDER_H
