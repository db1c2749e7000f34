#include "picturemill_steps.h"

#include "core/eraser.h"
#include "core/matting.h"
#include "core/picture.h"
#include "core/scribble.h"
#include "core/segmentation.h"

#include <opencv2/core/utility.hpp>

#include <cstdio>
#include <new>

#define PICTUREMILL_STEPS_EXPORT extern "C" __attribute__((visibility("default")))

namespace picturemill {

namespace {

#if defined(__SANITIZE_THREAD__)
// OpenCV joins its loops inside TBB, which ThreadSanitizer cannot see: every
// stack slot a loop touched reads as a race once reused. Its loops run on
// the calling thread in that build, so what is reported is ours.
[[maybe_unused]] const bool kLoopsOnCallingThread = [] {
    cv::setNumThreads(0);
    return true;
}();
#endif

// A step cancelled because the library is shutting down.
struct Stopped
{
};

void fail(PmStepOutcome* out, int code, const char* message, std::string detail = std::string())
{
    out->code = code;
    out->message = message;
    out->logDetail = std::move(detail);
}

// Runs step, turning every exception into a code and messages: an exception
// must not leave this library.
template <typename Step>
void runStep(PmStepOutcome* out, Step step)
{
    try {
        step();
        *out = PmStepOutcome();
    } catch (const Stopped&) {
        fail(out, StepFailed, "The library is shutting down.");
    } catch (const RequestError& e) {
        fail(out, e.code, e.message.c_str());
    } catch (const cv::Exception& e) {
        fail(out, StepFailed, "The image step failed.", std::string("opencv: ") + e.what());
    } catch (const std::bad_alloc&) {
        fail(out, StepFailed, "Not enough memory for this image.");
    } catch (const std::exception& e) {
        fail(out, StepFailed, "The image step failed.", std::string("error: ") + e.what());
    } catch (...) {
        fail(out, StepFailed, "The image step failed.");
    }
}

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

void writeText(const std::string& data, const std::string& file)
{
    const std::string part = file + ".part";
    FILE* f = std::fopen(part.c_str(), "wb");
    bool ok = f && std::fwrite(data.data(), 1, data.size(), f) == data.size();
    if (f)
        ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(part.c_str(), file.c_str()) != 0) {
        std::remove(part.c_str());
        throw RequestError{WriteFailed, "The result file cannot be written."};
    }
}

} // namespace

} // namespace picturemill

using namespace picturemill;

PICTUREMILL_STEPS_EXPORT void picturemill_steps_erase(const char* imageFile, const char* maskFile, const char* resultFile,
                                              PmStepOutcome* out)
{
    runStep(out, [&] {
        Picture pic = loadPicture(text(imageFile));
        const cv::Mat mask = loadMask(text(maskFile), pic.bgr.size());
        const cv::Mat erased = eraseMarked(pic.bgr, mask);
        savePng(pic.alpha.empty() ? erased : attachAlpha(erased, pic.alpha, false), text(resultFile));
    });
}

PICTUREMILL_STEPS_EXPORT void picturemill_steps_matting(const char* imageFile, int modelId, const char* resultFile,
                                                const std::atomic<bool>* stopping, PmStepOutcome* out)
{
    runStep(out, [&] {
        Picture pic = loadPicture(text(imageFile));
        cv::Mat alpha = cutOut(pic.bgr, mattingModel(modelId), stopping);
        if (alpha.empty())
            throw Stopped{};
        // The picture's own alpha may hide all that was found: nothing left
        // to see is no subject either.
        if (!pic.alpha.empty())
            cv::min(alpha, pic.alpha, alpha);
        if (cv::countNonZero(alpha) == 0)
            throw RequestError{NoSubject, "No subject was found in the image."};
        // Writing a large result takes long too: not when nobody waits for it.
        if (stopping && *stopping)
            throw Stopped{};
        savePng(attachAlpha(pic.bgr, alpha), text(resultFile));
    });
}

PICTUREMILL_STEPS_EXPORT void picturemill_steps_full_segmentation(const char* imageFile, const char* resultFile,
                                                          const std::atomic<bool>* stopping, PmStepOutcome* out)
{
    runStep(out, [&] {
        const Picture pic = loadPicture(text(imageFile));
        const std::vector<Region> regions = segmentRegions(pic.bgr, stopping);
        if (stopping && *stopping)
            throw Stopped{};
        writeText(regionsJson(regions), text(resultFile));
    });
}

PICTUREMILL_STEPS_EXPORT void picturemill_steps_scribble(const char* imageFile, const char* maskFile, const char* resultFile,
                                                 const std::atomic<bool>* stopping, PmStepOutcome* out)
{
    runStep(out, [&] {
        const Picture pic = loadPicture(text(imageFile));
        const cv::Mat strokes = loadMask(text(maskFile), pic.bgr.size());
        const cv::Mat alpha = selectFromStrokes(pic.bgr, strokes, stopping);
        if (alpha.empty())
            throw Stopped{};
        savePng(attachAlpha(pic.bgr, alpha), text(resultFile));
    });
}
