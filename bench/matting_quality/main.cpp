// bench_matting_quality: cuts out composites with a known answer (a subject
// with hard, feathered and thin edges and a hair-like fringe over a real
// photo) through libpicturemill and prints, per picture and on average, the
// IoU of alpha >= 0.5 against the truth, the mean absolute alpha error and
// the time. The photos come from Debian's python3-skimage package, fetched by
// fetch_photos.sh into the build folder; without them the bench skips.
#include "matting/mattingentries.h"
#include "picturemill/composites.h"

#include <opencv2/imgcodecs.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::mutex doneMutex;
std::condition_variable doneSignal;
int doneId = 0;
int doneCode = 0;
std::string doneFile;

void onMatting(int id, int code, const char* file, const char*)
{
    std::lock_guard<std::mutex> lock(doneMutex);
    doneId = id;
    doneCode = code;
    doneFile = file ? file : "";
    doneSignal.notify_all();
}

bool fetchPhotos(const std::string& dir)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execl(FETCH_PHOTOS_SCRIPT, FETCH_PHOTOS_SCRIPT, dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Case
{
    const char* backdrop;
    const char* subject;
};

} // namespace

int main()
{
    const std::string photoDir = PHOTO_DIR;
    if (!fetchPhotos(photoDir)) {
        std::printf("skipped: the sample photos (Debian's python3-skimage) cannot be had here\n");
        return 0;
    }
    MattingEntries entries;
    if (!entries.load())
        return 1;
    const auto matting = entries.matting;
    const auto setCallback = entries.setCallback;
    const auto setCache = entries.setCache;
    char pattern[] = "/tmp/bench_matting_quality_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path dir(pattern);
    setCache((dir / "cache").c_str());
    setCallback(&onMatting);

    const Case cases[] = {{"coffee.png", "chelsea.png"}, {"astronaut.png", "brick.png"}, {"rocket.jpg", "coffee.png"},
                          {"grass.png", "astronaut.png"}, {"brick.png", "rocket.jpg"}, {"chelsea.png", "grass.png"}};
    const cv::Size size(1600, 1200);
    double iouSum = 0, errorSum = 0, timeSum = 0;
    int counted = 0;
    std::printf("%-14s %-14s %7s %8s %7s\n", "backdrop", "subject", "IoU", "alphaErr", "time s");
    for (const Case& c : cases) {
        const cv::Mat backdrop = cv::imread(photoDir + "/" + c.backdrop, cv::IMREAD_COLOR);
        const cv::Mat subject = cv::imread(photoDir + "/" + c.subject, cv::IMREAD_COLOR);
        if (backdrop.empty() || subject.empty())
            continue;
        const composites::Composite comp = composites::compose(backdrop, subject, size);
        const std::string input = (dir / (std::string("in_") + std::to_string(counted) + ".png")).string();
        cv::imwrite(input, comp.bgr);

        const auto start = Clock::now();
        std::unique_lock<std::mutex> lock(doneMutex);
        const int id = matting(input.c_str(), 11);
        doneSignal.wait(lock, [id] { return doneId == id; });
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const cv::Mat result = doneCode == 0 ? cv::imread(doneFile, cv::IMREAD_UNCHANGED) : cv::Mat();
        lock.unlock();
        cv::Mat alpha = cv::Mat::zeros(size, CV_8U);
        if (result.channels() == 4 && result.size() == size)
            cv::extractChannel(result, alpha, 3);
        else
            std::fprintf(stderr, "no cut-out for %s (code %d)\n", c.backdrop, doneCode);
        const double iou = composites::iou(alpha, comp.alpha);
        const double err = composites::alphaError(alpha, comp.alpha);
        std::printf("%-14s %-14s %7.4f %8.4f %7.3f\n", c.backdrop, c.subject, iou, err, seconds);
        iouSum += iou;
        errorSum += err;
        timeSum += seconds;
        ++counted;
    }
    if (counted)
        std::printf("average over %d: IoU %.4f, alpha error %.4f, time %.3f s\n", counted, iouSum / counted,
                    errorSum / counted, timeSum / counted);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
