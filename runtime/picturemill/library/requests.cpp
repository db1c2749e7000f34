/*
 * Turns the entry points' arguments into jobs for the worker pool and carries the results back to
 * the registered callbacks. A request function runs on the caller's thread: it copies the paths,
 * submits a lambda and returns the id. On a worker, the lambda passes its step to runStep, which
 * loads the steps library, runs the step and logs the outcome; the callback follows unless the
 * pool is stopping. The cache folder and the callbacks are shared between these threads and are
 * read while the job runs, so a change also affects requests already queued.
 */
#include "requests.h"

#include "../core/requesterror.h"
#include "imagesteps.h"
#include "requestpool.h"
#include "servicelog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <new>

namespace picturemill {

namespace {

std::mutex folderMutex;
std::string cacheFolder;
std::atomic<PmRemoveWatermarkResultCallback> eraseCallback{nullptr};
std::atomic<PmResultCallback> mattingCallback{nullptr};
std::atomic<PmResultCallback> fullSegCallback{nullptr};
std::atomic<PmResultCallback> scribbleCallback{nullptr};

std::string text(const char* s)
{
    return s ? std::string(s) : std::string();
}

// Error text in the tagged form the program's failure reports read.
std::string errorInfo(int code, const std::string& message)
{
    return "<?xml version = \"1.0\" encoding = \"utf - 8\"?><root><ossUrl></ossUrl><errorCode>" + std::to_string(code)
           + "</errorCode><errorMessage>" + message + "</errorMessage></root>";
}

// The cache folder + the input's name without suffix + "_" + kind + "_" + id + suffix:
// the program finds the work file again by the part before the first "_".
std::string resultPath(const std::string& input, const char* kind, int id, const char* suffix)
{
    std::string folder;
    {
        std::lock_guard<std::mutex> lock(folderMutex);
        // Copied out so that the lock is not held during the file system calls below.
        folder = cacheFolder;
    }
    namespace fs = std::filesystem;
    fs::path dir = folder.empty() ? fs::temp_directory_path() / "picturemill" : fs::path(folder);
    std::error_code ec;
    // The error code overload keeps this call from throwing; the directory test that follows
    // decides whether the folder is usable.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir))
        throw RequestError{WriteFailed, "The cache folder cannot be created."};
    std::string stem = fs::path(input).stem().string();
    if (stem.empty())
        stem = "image";
    // For input /a/cat.jpg, kind matting and id 7 this gives cat_matting_7.png in the cache
    // folder. The id keeps results for the same picture apart.
    return (dir / (stem + "_" + kind + "_" + std::to_string(id) + suffix)).string();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string seconds(double s)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", s);
    return buf;
}

void stopRequests()
{
    // Uses stop, not cancelAll, so the pool stays stopped and requests made later during exit are
    // not run.
    RequestPool::instance().stop();
}

// exit() runs its handlers last-registered-first, and the steps library, the
// libraries it pulls in and the statics they make on first use all register
// theirs after the pool. So the pool's stop is registered again once the
// steps are loaded and once each kind of step has first succeeded: at exit
// running jobs stop and are waited for before anything they use is torn down.
void stopRequestsBeforeTeardown(std::once_flag& registered)
{
    // Each flag adds one more exit handler. The extra runs do no harm, since a repeated stop finds
    // no workers left to join.
    std::call_once(registered, [] { std::atexit(&stopRequests); });
}

std::once_flag stepsLoaded;
std::once_flag eraseRan;
std::once_flag mattingRan;
std::once_flag fullSegmentationRan;
std::once_flag scribbleRan;

// What a job reports: file is only meaningful when code is 0, and error goes to the caller only
// when it is not.
struct Outcome
{
    int code = 0;
    std::string file;
    std::string error;
};

// Loads the steps (first request only) and runs step with them; every failure
// becomes a negative code with a message, and one line for the log.
template <typename Step>
Outcome runStep(const char* name, int id, std::once_flag& firstRun, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string prefix = std::string(name) + " id " + std::to_string(id);
    Outcome out;
    // Filled in by the step itself or by one of the handlers below, then copied to out in one
    // place.
    PmStepOutcome result;
    try {
        std::string why;
        const ImageSteps* steps = imageSteps(&why);
        if (!steps)
            result = PmStepOutcome{StepFailed, "The image steps cannot be loaded.", "error: " + why};
        else {
            stopRequestsBeforeTeardown(stepsLoaded);
            // The path is stored even when the step reports a failure, so the code must be checked
            // before file is used.
            out.file = step(*steps, &result);
            // A failed run leaves the flag unused, so a later success of the same kind can still
            // register the handler after the statics that run created.
            if (result.code == 0)
                stopRequestsBeforeTeardown(firstRun);
        }
    } catch (const RequestError& e) {
        // Reached when resultPath cannot provide the cache folder, as it runs inside step.
        result = PmStepOutcome{e.code, e.message, std::string()};
    } catch (const std::bad_alloc&) {
        result = PmStepOutcome{StepFailed, "Not enough memory for this image.", std::string()};
    } catch (const std::exception& e) {
        result = PmStepOutcome{StepFailed, "The image step failed.", std::string("error: ") + e.what()};
    }
    out.code = result.code;
    out.error = result.message;
    // The detail is written to the log alone; the callback gets only the general message.
    if (!result.logDetail.empty())
        logLine(prefix + " " + result.logDetail);
    logLine(prefix + " code " + std::to_string(out.code) + (out.code ? " " + out.error : std::string())
            + " time:" + seconds(secondsSince(start)));
    return out;
}

// Passes empty strings, not null, for whatever does not apply. Both pointers refer to strings that
// live only until the callback returns, so the receiver must copy what it keeps.
void answer(const std::atomic<PmResultCallback>& callback, int id, const Outcome& out)
{
    // Loaded once, so the pointer tested is the one called even if another thread replaces the
    // callback in between.
    const PmResultCallback cb = callback.load();
    if (!cb)
        return;
    const std::string info = out.code ? errorInfo(out.code, out.error) : std::string();
    cb(id, out.code, out.code ? "" : out.file.c_str(), info.c_str());
}

} // namespace

void cancelRequests()
{
    RequestPool::instance().cancelAll();
}

void setCacheFolder(const std::string& folder)
{
    // Workers read the folder in resultPath while this may run on another thread.
    std::lock_guard<std::mutex> lock(folderMutex);
    cacheFolder = folder;
}

void setRemoveWatermarkCallback(PmRemoveWatermarkResultCallback callback)
{
    eraseCallback = callback;
}

void setMattingCallback(PmResultCallback callback)
{
    mattingCallback = callback;
}

void setFullSegmentationCallback(PmResultCallback callback)
{
    fullSegCallback = callback;
}

void setScribbleCallback(PmResultCallback callback)
{
    scribbleCallback = callback;
}

int requestErase(const char* imagePath, const char* maskPath, const char* via)
{
    // Copied before the job is queued, because the caller may free its strings once the id is
    // returned. via is captured as a bare pointer and must outlive the job, as the string literals
    // passed by the entry points do.
    const std::string image = text(imagePath);
    const std::string maskFile = text(maskPath);
    return RequestPool::instance().submit([image, maskFile, via](int id, const std::atomic<bool>& stopping) {
        const Outcome out = runStep(via, id, eraseRan, [&](const ImageSteps& steps, PmStepOutcome* result) {
            const std::string file = resultPath(image, "erase", id, ".png");
            // This step takes no stopping flag, so once begun it runs to its end and a shutdown
            // waits for it.
            steps.erase(image.c_str(), maskFile.c_str(), file.c_str(), result);
            return file;
        });
        const PmRemoveWatermarkResultCallback cb = eraseCallback.load();
        // Checked after the step, so a job overtaken by a shutdown gives no answer even if its
        // result was written.
        if (!stopping && cb)
            cb(id, out.code, out.code ? "" : out.file.c_str());
    });
}

int requestMatting(const char* imagePath, int modelId, const char* via)
{
    const std::string image = text(imagePath);
    return RequestPool::instance().submit([image, modelId, via](int id, const std::atomic<bool>& stopping) {
        const Outcome out = runStep(via, id, mattingRan, [&](const ImageSteps& steps, PmStepOutcome* result) {
            const std::string file = resultPath(image, "matting", id, ".png");
            // The pool's own flag is handed on, letting the step end early when a shutdown begins.
            steps.matting(image.c_str(), modelId, file.c_str(), &stopping, result);
            return file;
        });
        if (!stopping)
            answer(mattingCallback, id, out);
    });
}

int requestFullSegmentation(const char* imagePath)
{
    const std::string image = text(imagePath);
    return RequestPool::instance().submit([image](int id, const std::atomic<bool>& stopping) {
        const auto step = [&](const ImageSteps& steps, PmStepOutcome* result) {
            // The path is built inside the step so that a folder failure is caught by runStep and
            // answered like other errors.
            const std::string file = resultPath(image, "regions", id, ".json");
            steps.fullSegmentation(image.c_str(), file.c_str(), &stopping, result);
            return file;
        };
        const Outcome out = runStep("fullSegmentation", id, fullSegmentationRan, step);
        if (!stopping)
            answer(fullSegCallback, id, out);
    });
}

int requestScribble(const char* imagePath, const char* maskPath)
{
    const std::string image = text(imagePath);
    const std::string maskFile = text(maskPath);
    return RequestPool::instance().submit([image, maskFile](int id, const std::atomic<bool>& stopping) {
        const auto step = [&](const ImageSteps& steps, PmStepOutcome* result) {
            const std::string file = resultPath(image, "scribble", id, ".png");
            steps.scribble(image.c_str(), maskFile.c_str(), file.c_str(), &stopping, result);
            return file;
        };
        // runStep calls step before it returns, so the references captured by the lambda stay
        // valid throughout.
        const Outcome out = runStep("scribbleSegmentation", id, scribbleRan, step);
        if (!stopping)
            answer(scribbleCallback, id, out);
    });
}

} // namespace picturemill
