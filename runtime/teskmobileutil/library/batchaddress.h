#ifndef TESKMOBILEUTIL_BATCHADDRESS_H
#define TESKMOBILEUTIL_BATCHADDRESS_H

#include "mediaanswer.h"

#include <string>

// Reads the batch address form
//     <address>"quality*<1080p|128k>"type*<video|music>"subtitleLan*<code>"param*<id>
// into a media request. A text without the form is a plain address with the
// defaults (best video, no subtitles, no param).
MediaRequest decodeBatchAddress(const std::string& text);

#endif // TESKMOBILEUTIL_BATCHADDRESS_H
