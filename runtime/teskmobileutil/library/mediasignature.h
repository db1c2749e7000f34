#ifndef TESKMOBILEUTIL_MEDIASIGNATURE_H
#define TESKMOBILEUTIL_MEDIASIGNATURE_H

#include <string>

namespace media {

// True when the file opens like something ffprobe can read (a container,
// a bare audio or video stream, a picture, a subtitle file). Generous: a
// wrong "yes" only costs one ffprobe run.
bool hasMediaSignature(const std::string& path);

} // namespace media

#endif // TESKMOBILEUTIL_MEDIASIGNATURE_H
