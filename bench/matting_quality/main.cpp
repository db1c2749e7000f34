// bench_matting_quality: cuts out composites with a known answer through
// libpicturemill and prints, per picture and on average, the IoU of
// alpha >= 0.5 against the truth, the mean absolute alpha error and the time.
// The subjects: a figure with hard, feathered and thin edges and a hair-like
// fringe over real photos, and the ones that are hard to find: a person in
// dark clothes on a dark backdrop, a furry animal on grass, a thin pole on a
// busy backdrop, each once over photos and once made up, and a person so
// close that the dark coat runs out of the left and lower edges, and a badge
// as large as the picture that touches all four edges, and a figure in a dusk
// sky seen between lattice towers at both sides. The photos
// come from Debian's python3-skimage package, fetched by fetch_photos.sh into
// the build folder; without them the bench skips.
#include "common/samplephotos.h"
#include "matting/mattingentries.h"
#include "picturemill/composites.h"

#include <opencv2/imgcodecs.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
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

struct Case
{
    std::string name;
    std::function<composites::Composite()> make;
};

std::vector<Case> cases(const std::string& photoDir, cv::Size size)
{
    auto photo = [photoDir](const char* name) { return cv::imread(photoDir + "/" + name, cv::IMREAD_COLOR); };
    std::vector<Case> list;
    const std::pair<const char*, const char*> figures[] = {{"coffee.png", "chelsea.png"},  {"astronaut.png", "brick.png"},
                                                           {"rocket.jpg", "coffee.png"},   {"grass.png", "astronaut.png"},
                                                           {"brick.png", "rocket.jpg"},    {"chelsea.png", "grass.png"}};
    for (const auto& figure : figures) {
        const char* backdrop = figure.first;
        const char* subject = figure.second;
        list.push_back({std::string("figure ") + subject + " on " + backdrop,
                        [=] { return composites::compose(photo(backdrop), photo(subject), size); }});
    }
    list.push_back({"dark person on dim brick", [=] {
                        return composites::blend(composites::darkened(photo("brick.png")), composites::darkClothes(size),
                                                 composites::personAlpha(size));
                    }});
    list.push_back({"cat fur on grass", [=] {
                        return composites::blend(photo("grass.png"), photo("chelsea.png"), composites::animalAlpha(size));
                    }});
    list.push_back({"thin pole on brick", [=] {
                        return composites::blend(photo("brick.png"), composites::paintedMetal(size),
                                                 composites::thinObjectAlpha(size));
                    }});
    list.push_back({"dark person, made up", [=] { return composites::hard(composites::Hard::DarkPerson, size); }});
    list.push_back({"fur on grass, made up", [=] { return composites::hard(composites::Hard::FurOnGrass, size); }});
    list.push_back({"close person, two edges, made up", [=] { return composites::hard(composites::Hard::ClosePerson, size); }});
    list.push_back({"badge touching all edges, made up", [=] { return composites::hard(composites::Hard::BadgeOnWhite, size); }});
    list.push_back({"figure in dusk between towers, made up",
                    [=] { return composites::hard(composites::Hard::DuskBetweenTowers, size); }});
    list.push_back({"thin pole on clutter, made up", [=] { return composites::hard(composites::Hard::ThinOnClutter, size); }});
    return list;
}

} // namespace

int main()
{
    const std::string photoDir = PHOTO_DIR;
    if (!fetchSamplePhotos(FETCH_PHOTOS_SCRIPT, photoDir)) {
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

    const cv::Size size(1600, 1200);
    const char* keep = std::getenv("BENCH_KEEP_DIR"); // set to look at the inputs and cut-outs
    double iouSum = 0, errorSum = 0, timeSum = 0, worstIou = 1;
    int counted = 0;
    std::printf("%-36s %7s %8s %7s\n", "case", "IoU", "alphaErr", "time s");
    for (const Case& c : cases(photoDir, size)) {
        const composites::Composite comp = c.make();
        const std::string input = (dir / ("in_" + std::to_string(counted) + ".png")).string();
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
            std::fprintf(stderr, "no cut-out for %s (code %d)\n", c.name.c_str(), doneCode);
        if (keep) {
            const std::string stem = std::string(keep) + "/" + std::to_string(counted);
            cv::imwrite(stem + "_in.png", comp.bgr);
            cv::imwrite(stem + "_truth.png", comp.alpha);
            cv::imwrite(stem + "_alpha.png", alpha);
        }
        const double iou = composites::iou(alpha, comp.alpha);
        const double err = composites::alphaError(alpha, comp.alpha);
        std::printf("%-36s %7.4f %8.4f %7.3f\n", c.name.c_str(), iou, err, seconds);
        iouSum += iou;
        errorSum += err;
        timeSum += seconds;
        worstIou = std::min(worstIou, iou);
        ++counted;
    }
    if (counted)
        std::printf("average over %d: IoU %.4f, alpha error %.4f, time %.3f s; lowest IoU %.4f\n", counted,
                    iouSum / counted, errorSum / counted, timeSum / counted, worstIou);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
