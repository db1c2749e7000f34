/*
 * Loads the steps library once and hands out its table of functions. The first call to imageSteps
 * runs loadSteps under a once_flag, and later calls reuse the stored table or error. The table is
 * either complete or all null, so a partly matching library is never used.
 */
#include "imagesteps.h"

#include "../core/siblingfile.h"

#include <dlfcn.h>
#include <mutex>

namespace picturemill {

namespace {

const char kStepsName[] = "libpicturemill_steps.so";

// The steps sit next to this library.
std::string stepsFile()
{
    return siblingFile(reinterpret_cast<const void*>(&stepsFile), kStepsName);
}

template <typename Fn>
bool resolve(void* handle, const char* name, Fn& fn, std::string& error)
{
    fn = reinterpret_cast<Fn>(::dlsym(handle, name));
    // Only the first missing name is kept, because error is no longer empty when later lookups
    // fail.
    if (!fn && error.empty())
        error = std::string(kStepsName) + " lacks " + name;
    return fn != nullptr;
}

ImageSteps loadSteps(std::string& error)
{
    ImageSteps steps;
    void* handle = ::dlopen(stepsFile().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = ::dlerror();
        error = reason ? reason : "cannot load " + std::string(kStepsName);
        return steps;
    }
    // Every symbol is looked up, so the error names the last one missing.
    bool complete = resolve(handle, "picturemill_steps_erase", steps.erase, error);
    // resolve stands left of && so that it runs even after an earlier lookup failed.
    complete = resolve(handle, "picturemill_steps_matting", steps.matting, error) && complete;
    complete = resolve(handle, "picturemill_steps_full_segmentation", steps.fullSegmentation, error) && complete;
    complete = resolve(handle, "picturemill_steps_scribble", steps.scribble, error) && complete;
    return complete ? steps : ImageSteps();
}

} // namespace

const ImageSteps* imageSteps(std::string* why)
{
    static ImageSteps steps;
    static std::string error;
    static std::once_flag loaded;
    std::call_once(loaded, [] { steps = loadSteps(error); });
    // One pointer can stand for the whole table, since loadSteps returns an empty one unless all
    // four were found.
    if (!steps.erase) {
        if (why)
            *why = error;
        return nullptr;
    }
    return &steps;
}

} // namespace picturemill
