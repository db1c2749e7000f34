// The work behind each entry point: names the result in the cache folder,
// runs the picture step (loaded on first use) and answers through the callback.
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

// Ends the work under way (no answers come from it) and drops what waits;
// later requests run as before.
void cancelRequests();

} // namespace picturemill
