/*
 * Runs ffprobe and ffmpeg as child processes and turns their output into plain structs. Both paths
 * find the program with toolPath, build an argument list with absolute file names and block in
 * runChild until the child ends. probe reads one JSON document from the finished child, while
 * runFfmpeg interprets key=value lines as they arrive and passes them on as progress. Failures
 * come back as default or flagged results, with a log line for a missing tool or a failed ffmpeg
 * run.
 */
#include "mediatools.h"

#include "childprocess.h"
#include "tmulog.h"

#include <json/reader.h>
#include <json/value.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <memory>

namespace media {
namespace {

constexpr int kProbeTimeoutMs = 15000;

std::string programFolder()
{
    char buffer[PATH_MAX];
    // readlink adds no terminating zero, so the string is built from the returned length.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return std::string();
    const std::string exe(buffer, size_t(length));
    return exe.substr(0, exe.rfind('/'));
}

std::string lowerExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "/a.b/file" has no extension, while
    // "/a.b/Clip.MKV" gives "mkv".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return ext;
}

bool readJson(const std::string& text, Json::Value* value)
{
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    // Valid JSON that is not an object is refused as well, because probe looks members up by name
    // and JsonCpp does not allow that on an array or a plain value.
    return reader->parse(text.data(), text.data() + text.size(), value, &errors) && value->isObject();
}

} // namespace

std::string toolPath(const std::string& name)
{
    const std::string local = programFolder() + "/" + name;
    if (access(local.c_str(), X_OK) == 0)
        return local;
    return findInPath(name);
}

// The result begins with a slash even if getcwd fails. That keeps a relative name such as
// "concat:x" or "-y" from being taken for a protocol or an option.
std::string absolutePath(const std::string& path)
{
    if (!path.empty() && path[0] == '/')
        return path;
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd))
        return "/" + path;
    return std::string(cwd) + "/" + path;
}

std::vector<std::string> networkInput(const std::string& url)
{
    // ffmpeg applies options to the input that follows them, so the whitelist must stand before
    // -i. tcp and tls are listed because http and https open them underneath, and crypto because
    // encrypted HLS segments are read through it.
    return {"-protocol_whitelist", "http,https,tcp,tls,crypto", "-i", url};
}

std::vector<std::string> localInput(const std::string& path)
{
    // With only "file" allowed, a local playlist cannot make ffmpeg open network addresses.
    return {"-protocol_whitelist", "file", "-i", absolutePath(path)};
}

Probe probe(const std::string& path)
{
    Probe result;
    const std::string ffprobe = toolPath("ffprobe");
    if (ffprobe.empty()) {
        tmuLog("ffprobe not found: media cannot be measured");
        return result;
    }
    ChildRun run;
    run.argv = {ffprobe, "-v", "error", "-protocol_whitelist", "file", "-print_format", "json", "-show_format",
                "-show_streams", absolutePath(path)};
    run.timeoutMs = kProbeTimeoutMs;
    const ChildResult child = runChild(run);
    Json::Value info;
    // A failed start, a timeout or unreadable output gives the default Probe: empty names, no
    // streams, duration 0.
    if (child.exitCode != 0 || !readJson(child.output, &info))
        return result;
    // Members ffprobe left out read as null, which becomes "" here and 0 for the duration.
    result.format = info["format"]["format_name"].asString();
    result.duration = std::atof(info["format"]["duration"].asString().c_str());
    for (const Json::Value& stream : info["streams"]) {
        const std::string type = stream["codec_type"].asString();
        // Cover art is listed as a video stream, so an audio file with a picture must not count as
        // video.
        if (type == "video" && stream["disposition"]["attached_pic"].asInt() == 0)
            result.hasVideo = true;
        if (type == "audio") {
            // Tested before hasAudio is set, so the codec is that of the first audio stream and
            // later tracks do not replace it.
            if (!result.hasAudio)
                result.audioCodec = stream["codec_name"].asString();
            result.hasAudio = true;
        }
    }
    return result;
}

double probeDuration(const std::string& path)
{
    return probe(path).duration;
}

FfmpegResult runFfmpeg(const FfmpegRun& run)
{
    FfmpegResult result;
    const std::string ffmpeg = toolPath("ffmpeg");
    if (ffmpeg.empty()) {
        tmuLog("ffmpeg not found: the step cannot run");
        result.missing = true;
        return result;
    }
    ChildRun child;
    // -progress pipe:1 sends key=value lines to standard output for the line handler below; -y
    // overwrites an existing output without a question nobody could answer.
    child.argv = {ffmpeg, "-hide_banner", "-nostats", "-y", "-v", run.logLevel, "-progress", "pipe:1"};
    child.argv.insert(child.argv.end(), run.arguments.begin(), run.arguments.end());
    child.argv.push_back(absolutePath(run.output));
    child.keepOutput = false;
    // The flag is read through the caller's pointer while ffmpeg runs, so it has to outlive this
    // call.
    if (run.stop)
        child.shouldStop = [stop = run.stop] { return stop->load(); };
    child.shouldQuit = run.quit;
    FfmpegProgress progress;
    child.onOutputLine = [&](const std::string& line) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            return;
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        // For example, out_time_us=2500000 becomes 2.5 seconds. Text that is not a number, such as
        // N/A, becomes 0.
        if (key == "out_time_us" || key == "out_time_ms") // both are microseconds
            progress.outSeconds = std::atof(value.c_str()) / 1e6;
        else if (key == "total_size")
            progress.writtenBytes = std::atoll(value.c_str());
        else if (key == "progress" && run.onProgress)
            run.onProgress(progress);
    };
    const ChildResult ended = runChild(child);
    result.missing = !ended.started;
    result.stopped = ended.stopped;
    // A stopped run is not ok even if ffmpeg managed to exit with status 0.
    result.ok = ended.started && !ended.stopped && ended.exitCode == 0;
    result.errors = ended.errors;
    if (!result.ok && !result.stopped)
        tmuLog("ffmpeg failed: %s", ended.errors.substr(0, 300).c_str());
    return result;
}

std::string sidePath(const std::string& path, const std::string& tag)
{
    return path + "." + tag;
}

// Pass the final name, not one from sidePath: "movie.mkv.part" has the extension "part" and would
// give mp4 instead of matroska.
std::string containerFor(const std::string& path)
{
    const std::string ext = lowerExtension(path);
    if (ext == "mkv")
        return "matroska";
    if (ext == "webm" || ext == "mov" || ext == "mp3" || ext == "m4a")
        return ext == "m4a" ? "ipod" : ext;
    return "mp4";
}

} // namespace media
