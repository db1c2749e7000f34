// bench_matting [--rounds N] [--all]: one local cut-out of a generated
// 12-megapixel photo four ways, over rotated rounds: through the library's
// entry point, as the library's steps called directly, as a bare OpenCV
// GrabCut program, and the floor of reading the photo and writing a PNG like
// the result. With --all it also times full segmentation and scribble selection.
#include "../common/rounds.h"
#include "mattingentries.h"
#include "core/matting.h"
#include "core/picture.h"
#include "core/scribble.h"
#include "core/segmentation.h"

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include <sys/resource.h>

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

constexpr int modelId = 11; // any subject, large picture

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

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Soft structure from coarse to fine, like light, surfaces and out-of-focus
// detail in a photo: a random field doubled step by step, each step adding
// finer detail, then enlarged smoothly. Mostly brightness, a little colour.
cv::Mat texture(cv::Size size, double strength, uint64_t seed)
{
    cv::RNG rng(seed);
    cv::Mat field(3, 4, CV_32FC3);
    rng.fill(field, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(strength));
    double weight = strength;
    while (field.cols * 2 <= size.width / 4) {
        cv::resize(field, field, field.size() * 2, 0, 0, cv::INTER_CUBIC);
        weight *= 0.7;
        cv::Mat detail(field.size(), CV_32F);
        rng.fill(detail, cv::RNG::NORMAL, 0, weight);
        cv::Mat grey;
        cv::cvtColor(detail, grey, cv::COLOR_GRAY2BGR);
        field += grey;
    }
    cv::resize(field, field, size, 0, 0, cv::INTER_LINEAR);
    return field;
}

// A 4000 x 3000 photo-like picture: a shaded, textured backdrop, a textured
// subject with a few parts, and sensor grain over everything.
cv::Mat makePhoto()
{
    const cv::Size size(4000, 3000);
    // Light falling across the backdrop: its four corners, blended between.
    cv::Mat corners(2, 2, CV_32FC3);
    corners.at<cv::Vec3f>(0, 0) = {150, 165, 185};
    corners.at<cv::Vec3f>(0, 1) = {205, 175, 150};
    corners.at<cv::Vec3f>(1, 0) = {160, 200, 190};
    corners.at<cv::Vec3f>(1, 1) = {200, 215, 160};
    cv::Mat backdrop;
    cv::resize(corners, backdrop, size, 0, 0, cv::INTER_LINEAR);
    backdrop += texture(size, 12, 1);

    cv::Mat subject(size, CV_32FC3, cv::Scalar(45, 75, 140));
    subject += texture(size, 20, 2);
    cv::Mat mask = cv::Mat::zeros(size, CV_8U);
    cv::ellipse(mask, {2000, 1750}, {850, 1050}, 0, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::circle(mask, {2000, 650}, 420, cv::Scalar(255), -1, cv::LINE_AA);
    cv::ellipse(mask, {1250, 1900}, {220, 700}, 20, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::ellipse(mask, {2750, 1900}, {220, 700}, -20, 0, 360, cv::Scalar(255), -1, cv::LINE_AA);
    cv::GaussianBlur(mask, mask, cv::Size(9, 9), 0);

    cv::Mat weight;
    mask.convertTo(weight, CV_32F, 1.0 / 255);
    cv::cvtColor(weight, weight, cv::COLOR_GRAY2BGR);
    cv::Mat photo = backdrop + (subject - backdrop).mul(weight);
    cv::Mat grain(size, CV_32FC3);
    cv::RNG(3).fill(grain, cv::RNG::NORMAL, cv::Scalar::all(0), cv::Scalar::all(5));
    photo += grain;
    cv::Mat out;
    photo.convertTo(out, CV_8UC3);
    return out;
}

// The library's steps called directly: read, cut out, write the PNG with alpha.
double programSteps(const std::string& input, const std::string& output)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    const cv::Mat alpha = picturemill::cutOut(pic.bgr, picturemill::mattingModel(modelId));
    picturemill::savePng(picturemill::attachAlpha(pic.bgr, alpha), output);
    return secondsSince(start);
}

// A cut-out anyone would write with OpenCV alone: GrabCut at the library's
// working size inside the same centred frame, the same iterations, the mask
// enlarged to the photo as its alpha, written with the same PNG settings.
double bareOpenCv(const std::string& input, const std::string& output, double& share)
{
    const auto start = Clock::now();
    const picturemill::MattingModel model = picturemill::mattingModel(modelId);
    const cv::Mat photo = cv::imread(input, cv::IMREAD_COLOR);
    if (photo.empty())
        return -1;
    const double scale = double(model.workingSide) / std::max(photo.cols, photo.rows);
    cv::Mat small;
    cv::resize(photo, small, cv::Size(), scale, scale, cv::INTER_AREA);
    const cv::Rect frame(small.cols / 20, small.rows / 20, small.cols - small.cols / 10, small.rows - small.rows / 10);
    cv::Mat labels, bgModel, fgModel;
    cv::grabCut(small, labels, frame, bgModel, fgModel, model.iterations, cv::GC_INIT_WITH_RECT);
    cv::Mat alpha;
    cv::resize((labels == cv::GC_FGD) | (labels == cv::GC_PR_FGD), alpha, photo.size(), 0, 0, cv::INTER_LINEAR);
    cv::Mat bgra;
    cv::cvtColor(photo, bgra, cv::COLOR_BGR2BGRA);
    cv::mixChannels(std::vector<cv::Mat>{alpha}, std::vector<cv::Mat>{bgra}, {0, 3});
    bgra.setTo(cv::Scalar::all(0), alpha == 0);
    if (!cv::imwrite(output, bgra, {cv::IMWRITE_PNG_COMPRESSION, 1, cv::IMWRITE_PNG_STRATEGY, cv::IMWRITE_PNG_STRATEGY_RLE}))
        return -1;
    share = double(cv::countNonZero(alpha)) / double(alpha.total());
    return secondsSince(start);
}

// What any cut-out must pay: decode the photo, encode a PNG of the same kind
// as the result (the result's own alpha, made beforehand).
double readWrite(const std::string& input, const cv::Mat& resultAlpha, const std::string& output)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    picturemill::savePng(picturemill::attachAlpha(pic.bgr, resultAlpha), output);
    return secondsSince(start);
}

double throughLibrary(PmMattingByAliApi matting, const std::string& input)
{
    const auto start = Clock::now();
    std::unique_lock<std::mutex> lock(doneMutex);
    const int id = matting(input.c_str(), modelId);
    doneSignal.wait(lock, [id] { return doneId == id; });
    const double s = secondsSince(start);
    if (doneCode != 0) {
        std::fprintf(stderr, "library answered %d\n", doneCode);
        return -1;
    }
    std::error_code ec;
    fs::remove(doneFile, ec);
    return s;
}

// The other whole-photo entry points, called directly.
double segmentation(const std::string& input)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    const std::string json = picturemill::regionsJson(picturemill::segmentRegions(pic.bgr));
    return json.empty() ? -1 : secondsSince(start);
}

double scribble(const std::string& input)
{
    const auto start = Clock::now();
    const picturemill::Picture pic = picturemill::loadPicture(input);
    cv::Mat strokes = cv::Mat::zeros(pic.bgr.size(), CV_8U);
    cv::line(strokes, {1700, 1200}, {2300, 2000}, cv::Scalar(255), 60);
    const cv::Mat alpha = picturemill::selectFromStrokes(pic.bgr, strokes);
    return alpha.empty() ? -1 : secondsSince(start);
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = bench::roundsOption(argc, argv, 5);
    const bool all = argc == 2 && std::string(argv[1]) == "--all";
    if (argc > 2 || (argc == 2 && !all)) {
        std::fprintf(stderr, "usage: bench_matting [--rounds N] [--all]\n");
        return 2;
    }
    MattingEntries entries;
    if (!entries.load())
        return 1;

    char pattern[] = "/tmp/bench_matting_XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path dir(pattern);
    const std::string photo = (dir / "photo.jpg").string();
    const cv::Mat picture = makePhoto();
    cv::imwrite(photo, picture, {cv::IMWRITE_JPEG_QUALITY, 92});
    entries.setCache((dir / "cache").c_str());
    entries.setCallback(&onMatting);

    // The result's alpha, for the floor.
    const picturemill::Picture decoded = picturemill::loadPicture(photo);
    const cv::Mat resultAlpha = picturemill::cutOut(decoded.bgr, picturemill::mattingModel(modelId));

    bench::describe(
        "Local cut-out (model " + std::to_string(modelId) + ", any subject) of a generated 4000 x 3000 photo: a shaded,\n"
        "textured backdrop, a textured subject, grain; JPEG quality 92, " +
        std::to_string(fs::file_size(photo) / 1000) + " kB. Sides, each timed from the file to the PNG on disk:\n"
        "  library: mattingByAliApi (request, worker thread, result PNG, callback), via dlopen as the program;\n"
        "  steps:   the library's own steps called directly (read, cut out, attach alpha, write);\n"
        "  opencv:  bare OpenCV: imread, GrabCut at the same working side (" +
        std::to_string(picturemill::mattingModel(modelId).workingSide) + " px) in the same centred frame with\n"
        "           the same iterations (" + std::to_string(picturemill::mattingModel(modelId).iterations) +
        "), mask enlarged as alpha, imwrite with the same PNG settings;\n"
        "  floor:   read the photo and write a PNG with alpha of the same kind as the result (the\n"
        "           result's own alpha, made before timing): what any cut-out must pay.\n"
        + std::string(all ? "Plus full segmentation (read, regions, document) and scribble selection (read, select).\n"
                          : "") +
        "All sides run in this process at nice " + std::to_string(getpriority(PRIO_PROCESS, 0)) +
        "; their order rotates from round to round.");

    int n = 0;
    auto output = [&](const char* side) { return (dir / (std::string(side) + std::to_string(n++) + ".png")).string(); };
    double openCvShare = 0;
    std::vector<bench::Side> sides = {
        {"library     ", "s", [&] { return throughLibrary(entries.matting, photo); }},
        {"steps       ", "s", [&] { return programSteps(photo, output("steps")); }},
        {"opencv      ", "s", [&] { return bareOpenCv(photo, output("opencv"), openCvShare); }},
        {"floor       ", "s", [&] { return readWrite(photo, resultAlpha, output("floor")); }},
    };
    if (all) {
        sides.push_back({"segmentation", "s", [&] { return segmentation(photo); }});
        sides.push_back({"scribble    ", "s", [&] { return scribble(photo); }});
    }
    const std::vector<bench::Series> s = bench::runRounds(rounds, sides);
    // Both cut-outs should find a subject of about the same size.
    std::printf("subject share of the picture: library %.0f %%, opencv %.0f %%\n",
                100.0 * cv::countNonZero(resultAlpha) / double(resultAlpha.total()), 100.0 * openCvShare);
    for (const bench::Series& series : s)
        bench::print(series);
    bench::print(bench::ratio("ratio library / steps ", s[0], s[1]), "(the library's own cost)", 2);
    bench::print(bench::ratio("ratio library / opencv", s[0], s[2]), "(against a bare OpenCV cut-out)", 2);
    bench::print(bench::ratio("ratio steps / floor   ", s[1], s[3]), "(cut-out work on top of read+write)", 2);

    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
