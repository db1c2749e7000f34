#ifndef TESK_CORE_UTILS_H
#define TESK_CORE_UTILS_H

// The exported helper functions of tesk_core.

#include "tesk_core_global.h"

#include <QString>

#endif // TESK_CORE_UTILS_H
