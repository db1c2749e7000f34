#ifndef TESK_CORE_VIDEO_FILE_NAME_H
#define TESK_CORE_VIDEO_FILE_NAME_H

#include "tesk_core_global.h"

#include <QString>

// What is_supported_video_file (image_utils.h) decides without ffmpeg: the
// name and the content type. A caller that cannot wait for ffmpeg's read
// runs MediaCheck beside it.
TESK_CORE_EXPORT bool is_video_file_by_name_and_type(const QString& path);

#endif // TESK_CORE_VIDEO_FILE_NAME_H
