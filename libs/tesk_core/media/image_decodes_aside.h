#ifndef TESK_CORE_IMAGE_DECODES_ASIDE_H
#define TESK_CORE_IMAGE_DECODES_ASIDE_H

#include "tesk_core_global.h"

#include <QString>

// image_decodes on a thread of its own while the caller's event loop goes on
// (timers, paints, answers; user input waits until it returns): a large
// photo takes a tenth of a second and more to decode, which would freeze the
// window. Returns once the answer is in.
TESK_CORE_EXPORT bool image_decodes_aside(const QString& path);

#endif // TESK_CORE_IMAGE_DECODES_ASIDE_H
