#ifndef TESK_COMPONENT_DOWNLOADER_MEDIASIGNATURE_H
#define TESK_COMPONENT_DOWNLOADER_MEDIASIGNATURE_H

#include "tesk_component_downloader_global.h"

#include <QByteArray>
#include <QString>

// True when the bytes open like a file ffprobe can read: a media container,
// an audio or video stream, a picture or a subtitle file. Generous on
// purpose: a false "yes" only costs one probe.
TESK_COMPONENT_DOWNLOADER_EXPORT bool has_media_signature(const QByteArray &head);
// The same test on the first few kilobytes of a file; false when it cannot
// be read or is empty.
TESK_COMPONENT_DOWNLOADER_EXPORT bool file_has_media_signature(const QString &path);

#endif // TESK_COMPONENT_DOWNLOADER_MEDIASIGNATURE_H
