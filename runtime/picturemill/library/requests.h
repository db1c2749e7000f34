// The work behind each entry point: reads the input, runs the picture step,
// writes the result into the cache folder and answers through the callback.
#pragma once

#include "picturemill_api.h"

#include <string>

namespace picturemill {

void setCacheFolder(const std::string& folder);
void setRemoveWatermarkCallback(PmRemoveWatermarkResultCallback callback);
void setMattingCallback(PmResultCallback callback);
void setFullSegmentationCallback(PmResultCallback callback);
void setScribbleCallback(PmResultCallback callback);

int requestErase(const char* imagePath, const char* maskPath, const char* via);
int requestMatting(const char* imagePath, int modelId, const char* via);
int requestFullSegmentation(const char* imagePath);
int requestScribble(const char* imagePath, const char* maskPath);

} // namespace picturemill
