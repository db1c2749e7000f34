// The picture steps behind the image library's requests, kept in a library
// of their own (libpicturemill_steps.so): OpenCV and the long chain of
// libraries it pulls in take many milliseconds to load, and the dynamic
// loader holds its lock meanwhile. The library's front loads this on the
// first request, on that request's worker thread, so a program loading the
// front at start-up waits for nothing. Both sides are built by the same
// toolchain, so std::string and std::atomic may cross; exceptions never do.
#pragma once

#include <atomic>
#include <string>

extern "C" {

// How a step ended: code 0, or the negative answer code with the answer's
// message; logDetail, when not empty, is one more line for the service log.
struct PmStepOutcome
{
    int code = 0;
    std::string message;
    std::string logDetail;
};

// Each step reads its input, works, and writes its result to resultFile
// (named by the front, which owns the cache folder). A step stopped because
// stopping turned true ends with a failure code the front does not answer.
void picturemill_steps_erase(const char* imageFile, const char* maskFile, const char* resultFile,
                             PmStepOutcome* out);
void picturemill_steps_matting(const char* imageFile, int modelId, const char* resultFile,
                               const std::atomic<bool>* stopping, PmStepOutcome* out);
void picturemill_steps_full_segmentation(const char* imageFile, const char* resultFile,
                                         const std::atomic<bool>* stopping, PmStepOutcome* out);
void picturemill_steps_scribble(const char* imageFile, const char* maskFile, const char* resultFile,
                                const std::atomic<bool>* stopping, PmStepOutcome* out);
}
