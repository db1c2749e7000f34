// The picture steps, loaded from libpicturemill_steps.so next to this
// library on the first request that needs them, on that request's thread.
#pragma once

#include "../steps/picturemill_steps.h"

#include <string>

namespace picturemill {

struct ImageSteps
{
    decltype(&picturemill_steps_erase) erase = nullptr;
    decltype(&picturemill_steps_matting) matting = nullptr;
    decltype(&picturemill_steps_full_segmentation) fullSegmentation = nullptr;
    decltype(&picturemill_steps_scribble) scribble = nullptr;
};

// The steps, loaded once; nullptr when they cannot be loaded, with the
// loader's reason in *why. A failed load is not retried.
const ImageSteps* imageSteps(std::string* why);

} // namespace picturemill
