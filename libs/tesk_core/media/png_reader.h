#ifndef TESK_CORE_PNG_READER_H
#define TESK_CORE_PNG_READER_H

// A fast reader for the PNG form a picture service answers in: 8-bit RGB,
// not interlaced, nothing but IHDR, IDAT, IEND and a resolution (pHYs). Such a picture decodes to
// exactly what Qt's reader gives (Format_RGB32), in about half its time:
// the whole stream is inflated at once, straight into the picture's memory.

#include "tesk_core_global.h"

#include <QByteArray>

class QImage;

// Decodes `png` into `target`, reusing its memory when it already has the
// picture's size and RGB32 form and is not shared. `stream` is scratch
// memory for the compressed stream, kept by the caller between pictures.
// False when the bytes are not of that form or are damaged (a bad
// checksum, a short or long stream); `target` then holds no picture worth
// showing, and the bytes are read the ordinary way, which also says why.
TESK_CORE_EXPORT bool read_plain_rgb_png(const QByteArray& png, QImage* target, QByteArray* stream);

#endif // TESK_CORE_PNG_READER_H
