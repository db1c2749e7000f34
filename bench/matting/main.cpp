// bench_matting [runs]: times one local cut-out of a generated 12-megapixel
// photo through the library and as a bare program, and prints the ratios
// against the bare program and against the floor: reading the photo and
// writing a PNG with alpha, nothing else.
#include "mattingentries.h"
#include "core/matting.h"
#include "core/picture.h"
#include "core/scribble.h"
#include "core/segmentation.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

void onMatting(int id, int code, const char*, const char*)
{
    std::lock_guard<std::mutex> lock(doneMutex);
    doneId = id;
    doneCode = code;
    doneSignal.notify_all();
}

// A 4000 x 3000 photo-like picture: a shaded, noisy backdrop and a textured subject.
void makePhoto(const std::string& path)
{
    cv::Mat img(3000, 4000, CV_8UC3);
    for (int y = 0; y < img.rows; ++y)
        for (int x = 0; x < img.cols; ++x)
            img.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(170 + x / 80), uchar(180 + y / 60), uchar(190));
    cv::Mat noise(img.size(), CV_8UC3);
    cv::theRNG().state = 12345;
    cv::randn(noise, cv::Scalar::all(0), cv::Scalar::all(6));
    img += noise;
    cv::ellipse(img, {2000, 1600}, {900, 1150}, 0, 0, 360, cv::Scalar(40, 70, 150), -1, cv::LINE_AA);
    for (int i = 0; i < 40; ++i)
        cv::circle(img, {1400 + (i * 97) % 1200, 700 + (i * 173) % 1800}, 40 + i % 60, cv::Scalar(30 + i, 90, 170 - i), -1);
    cv::imwrite(path, img, {cv::IMWRITE_JPEG_QUALITY, 92});
}

double bare(const std::string& input, const std::string& output)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    const cv::Mat alpha = picturemill::cutOut(pic.bgr, picturemill::mattingModel(11));
    picturemill::savePng(picturemill::attachAlpha(pic.bgr, alpha), output);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The other whole-photo entry points, called directly.
double segmentation(const std::string& input)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    const std::string json = picturemill::regionsJson(picturemill::segmentRegions(pic.bgr));
    (void)json;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double scribble(const std::string& input)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    cv::Mat strokes = cv::Mat::zeros(pic.bgr.size(), CV_8U);
    cv::line(strokes, {1700, 1200}, {2300, 2000}, cv::Scalar(255), 60);
    const cv::Mat alpha = picturemill::selectFromStrokes(pic.bgr, strokes);
    (void)alpha;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// What any cut-out must pay: decode the input, encode the result with alpha.
double readWrite(const std::string& input, const std::string& output)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    const cv::Mat opaque(pic.bgr.size(), CV_8U, cv::Scalar(255));
    picturemill::savePng(picturemill::attachAlpha(pic.bgr, opaque), output);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double throughLibrary(PmMattingByAliApi matting, const std::string& input)
{
    const auto start = Clock::now();
    std::unique_lock<std::mutex> lock(doneMutex);
    const int id = matting(input.c_str(), 11);
    doneSignal.wait(lock, [id] { return doneId == id; });
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    if (doneCode != 0)
        std::fprintf(stderr, "library answered %d\n", doneCode);
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    MattingEntries entries;
    if (!entries.load())
        return 1;
    const auto matting = entries.matting;
    const auto setCallback = entries.setCallback;
    const auto setCache = entries.setCache;

    char pattern[] = "/tmp/bench_matting_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path dir(pattern);
    const std::string photo = (dir / "photo.jpg").string();
    makePhoto(photo);
    setCache((dir / "cache").c_str());
    setCallback(&onMatting);

    std::vector<double> floorTimes, bareTimes, libraryTimes, segmentationTimes, scribbleTimes;
    for (int i = 0; i < runs; ++i) {
        floorTimes.push_back(readWrite(photo, (dir / ("floor_" + std::to_string(i) + ".png")).string()));
        bareTimes.push_back(bare(photo, (dir / ("bare_" + std::to_string(i) + ".png")).string()));
        libraryTimes.push_back(throughLibrary(matting, photo));
        segmentationTimes.push_back(segmentation(photo));
        scribbleTimes.push_back(scribble(photo));
    }
    const double f = median(floorTimes);
    const double b = median(bareTimes);
    const double l = median(libraryTimes);
    std::printf("cut-out of a 4000 x 3000 photo, median of %d runs\n", runs);
    std::printf("read+write:   %.3f s\n", f);
    std::printf("bare program: %.3f s\n", b);
    std::printf("library:      %.3f s\n", l);
    std::printf("ratio library / bare: %.2f\n", l / b);
    std::printf("ratio cut-out / read+write: %.2f\n", b / f);
    std::printf("full segmentation (read, regions, document): %.3f s\n", median(segmentationTimes));
    std::printf("scribble selection (read, select):           %.3f s\n", median(scribbleTimes));

    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
