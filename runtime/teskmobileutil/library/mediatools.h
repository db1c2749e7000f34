#ifndef TESKMOBILEUTIL_MEDIATOOLS_H
#define TESKMOBILEUTIL_MEDIATOOLS_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// ffmpeg and ffprobe, from the program's folder when they are there, else
// from the search path. Local files always go in as absolute paths and
// network inputs are limited to http(s), so no name is read as another
// ffmpeg protocol.
namespace media {

std::string toolPath(const std::string& name);
std::string absolutePath(const std::string& path);

// Duration in seconds, 0 when the file cannot be read.
double probeDuration(const std::string& path);
// ffprobe's format name and first audio codec ("" when unreadable).
struct Probe {
    std::string format;
    std::string audioCodec;
    bool hasVideo = false;
    bool hasAudio = false;
    double duration = 0;
};
Probe probe(const std::string& path);

// The argument that makes ffmpeg read only over http(s) from an input.
std::vector<std::string> networkInput(const std::string& url);
std::vector<std::string> localInput(const std::string& path);

struct FfmpegProgress {
    double outSeconds = 0;
    int64_t writtenBytes = 0;
};

struct FfmpegRun {
    std::vector<std::string> arguments;        // everything between "ffmpeg -y -v error" and the output
    std::string output;                        // absolute output path
    const std::atomic<bool>* stop = nullptr;   // ends ffmpeg at once
    std::function<bool()> quit;                // ends it cleanly ("q"), for live recordings
    std::function<void(const FfmpegProgress&)> onProgress;
    // "warning" also keeps what ffmpeg skips and goes on from (a missing segment).
    std::string logLevel = "error";
};

struct FfmpegResult {
    bool missing = false;  // ffmpeg not found or not started
    bool stopped = false;
    bool ok = false;       // exit status 0
    std::string errors;
};

FfmpegResult runFfmpeg(const FfmpegRun& run);

// A fresh name beside path for work in progress ("<path>.<tag>").
std::string sidePath(const std::string& path, const std::string& tag);
// The ffmpeg format name for a path's extension (mp4 when unknown).
std::string containerFor(const std::string& path);

} // namespace media

#endif // TESKMOBILEUTIL_MEDIATOOLS_H
