#include "requests.h"

#include "../core/eraser.h"
#include "../core/matting.h"
#include "../core/picture.h"
#include "../core/scribble.h"
#include "../core/segmentation.h"
#include "requestpool.h"
#include "servicelog.h"

#include <opencv2/core.hpp>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>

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
        folder = cacheFolder;
    }
    namespace fs = std::filesystem;
    fs::path dir = folder.empty() ? fs::temp_directory_path() / "picturemill" : fs::path(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir))
        throw RequestError{WriteFailed, "The cache folder cannot be created."};
    std::string stem = fs::path(input).stem().string();
    if (stem.empty())
        stem = "image";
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

// Cancelled jobs throw this and answer nobody: the library is shutting down.
struct Stopped
{
};

struct Outcome
{
    int code = 0;
    std::string file;
    std::string error;
};

// Runs step, turning every failure into a negative code with a message.
template <typename Step>
Outcome runStep(const char* name, int id, Step step)
{
    const auto start = std::chrono::steady_clock::now();
    Outcome out;
    try {
        out.file = step();
    } catch (const Stopped&) {
        out.code = StepFailed;
        out.error = "The library is shutting down.";
    } catch (const RequestError& e) {
        out.code = e.code;
        out.error = e.message;
    } catch (const cv::Exception& e) {
        out.code = StepFailed;
        out.error = "The image step failed.";
        logLine(std::string(name) + " id " + std::to_string(id) + " opencv: " + e.what());
    } catch (const std::bad_alloc&) {
        out.code = StepFailed;
        out.error = "Not enough memory for this image.";
    } catch (const std::exception& e) {
        out.code = StepFailed;
        out.error = "The image step failed.";
        logLine(std::string(name) + " id " + std::to_string(id) + " error: " + e.what());
    }
    logLine(std::string(name) + " id " + std::to_string(id) + " code " + std::to_string(out.code)
            + (out.code ? " " + out.error : std::string()) + " time:" + seconds(secondsSince(start)));
    return out;
}

void answer(const std::atomic<PmResultCallback>& callback, int id, const Outcome& out)
{
    const PmResultCallback cb = callback.load();
    if (!cb)
        return;
    const std::string info = out.code ? errorInfo(out.code, out.error) : std::string();
    cb(id, out.code, out.code ? "" : out.file.c_str(), info.c_str());
}

} // namespace

void setCacheFolder(const std::string& folder)
{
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
    const std::string image = text(imagePath);
    const std::string maskFile = text(maskPath);
    return RequestPool::instance().submit([image, maskFile, via](int id, const std::atomic<bool>& stopping) {
        const Outcome out = runStep(via, id, [&] {
            Picture pic = loadPicture(image);
            const cv::Mat mask = loadMask(maskFile, pic.bgr.size());
            const cv::Mat erased = eraseMarked(pic.bgr, mask);
            const std::string file = resultPath(image, "erase", id, ".png");
            savePng(pic.alpha.empty() ? erased : attachAlpha(erased, pic.alpha, false), file);
            return file;
        });
        const PmRemoveWatermarkResultCallback cb = eraseCallback.load();
        if (!stopping && cb)
            cb(id, out.code, out.code ? "" : out.file.c_str());
    });
}

int requestMatting(const char* imagePath, int modelId, const char* via)
{
    const std::string image = text(imagePath);
    return RequestPool::instance().submit([image, modelId, via](int id, const std::atomic<bool>& stopping) {
        const Outcome out = runStep(via, id, [&] {
            Picture pic = loadPicture(image);
            cv::Mat alpha = cutOut(pic.bgr, mattingModel(modelId), &stopping);
            if (alpha.empty())
                throw Stopped{};
            if (cv::countNonZero(alpha) == 0)
                throw RequestError{NoSubject, "No subject was found in the image."};
            if (!pic.alpha.empty())
                cv::min(alpha, pic.alpha, alpha);
            const std::string file = resultPath(image, "matting", id, ".png");
            savePng(attachAlpha(pic.bgr, alpha), file);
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
        const Outcome out = runStep("fullSegmentation", id, [&] {
            const Picture pic = loadPicture(image);
            const std::vector<Region> regions = segmentRegions(pic.bgr, &stopping);
            if (stopping)
                throw Stopped{};
            const std::string json = regionsJson(regions);
            const std::string file = resultPath(image, "regions", id, ".json");
            const std::string part = file + ".part";
            FILE* f = std::fopen(part.c_str(), "wb");
            bool ok = f && std::fwrite(json.data(), 1, json.size(), f) == json.size();
            if (f)
                ok = std::fclose(f) == 0 && ok;
            if (!ok || std::rename(part.c_str(), file.c_str()) != 0) {
                std::remove(part.c_str());
                throw RequestError{WriteFailed, "The result file cannot be written."};
            }
            return file;
        });
        if (!stopping)
            answer(fullSegCallback, id, out);
    });
}

int requestScribble(const char* imagePath, const char* maskPath)
{
    const std::string image = text(imagePath);
    const std::string maskFile = text(maskPath);
    return RequestPool::instance().submit([image, maskFile](int id, const std::atomic<bool>& stopping) {
        const Outcome out = runStep("scribbleSegmentation", id, [&] {
            const Picture pic = loadPicture(image);
            const cv::Mat strokes = loadMask(maskFile, pic.bgr.size());
            const cv::Mat alpha = selectFromStrokes(pic.bgr, strokes, &stopping);
            if (alpha.empty())
                throw Stopped{};
            const std::string file = resultPath(image, "scribble", id, ".png");
            savePng(attachAlpha(pic.bgr, alpha), file);
            return file;
        });
        if (!stopping)
            answer(scribbleCallback, id, out);
    });
}

} // namespace picturemill
