#ifndef TESK_CORE_UTILS_H
#define TESK_CORE_UTILS_H

// The exported helper functions of tesk_core.

#include "tesk_core_global.h"

#include <QString>

// ---- Image and media type helpers (media/) -------------------------------
#include "media/image_utils.h"
// ---- end of image and media type helpers ----------------------------------

#endif // TESK_CORE_UTILS_H
