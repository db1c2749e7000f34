/*
 * Turns a file already on disk into a sibling file: subtitles into lyrics, or the sound of a media
 * file into MP3. Both conversions derive the target name through withSuffix and answer with the
 * new path, or an empty string on failure. The MP3 conversion has ffmpeg write to a side path and
 * renames the result at the end, so partial output never sits under the final name.
 */
#include "conversions.h"

#include "boundednumbers.h"
#include "callbacks.h"
#include "lyrics.h"
#include "mediatools.h"
#include "teskmobileutil_api.h"
#include "tmulog.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {

std::string withSuffix(const std::string& path, const std::string& suffix)
{
    // A dot counts only past the first character of the last path component: "/a/song.vtt" is cut
    // at the dot, while "/a.b/song" and "/a/.hidden" keep their whole name.
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasExtension ? path.substr(0, dot) : path) + suffix;
}

} // namespace

std::string convertSubtitles(const std::string& path)
{
    if (path.empty())
        return std::string();
    const std::string lyrics = withSuffix(path, ".lrc");
    // A source already named ".lrc" would be its own target, so it fails here before the converter
    // could write over it.
    if (lyrics == path || !convertVttFileToLyrics(path, lyrics)) {
        tmuLog("no lyrics could be made from %s", path.c_str());
        return std::string();
    }
    return lyrics;
}

std::string convertToMp3(int id, const std::string& path, int unused, int kbps, const std::atomic<bool>& stop)
{
    (void)unused;
    if (path.empty())
        return std::string();
    std::string output = withSuffix(path, ".mp3");
    if (output == path)
        output = withSuffix(path, "-converted.mp3");
    const media::Probe source = media::probe(path);
    if (!source.hasAudio) {
        tmuLog("no sound to convert in %s", path.c_str());
        return std::string();
    }
    const std::string converting = media::sidePath(output, "converting");
    media::FfmpegRun run;
    run.arguments = media::localInput(path);
    run.arguments.insert(run.arguments.end(), {"-vn", "-c:a", "libmp3lame"});
    // A rate of 192 gives "-b:a 192k"; 0 or less selects LAME's variable bit rate at quality 2.
    if (kbps > 0)
        run.arguments.insert(run.arguments.end(), {"-b:a", std::to_string(kbps) + "k"});
    else
        run.arguments.insert(run.arguments.end(), {"-q:a", "2"});
    run.arguments.insert(run.arguments.end(), {"-f", "mp3"});
    run.output = converting;
    run.stop = &stop;
    int last = -1;
    run.onProgress = [&](const media::FfmpegProgress& progress) {
        if (source.duration <= 0)
            return;
        const int percent = bounded::runningPercent(progress.outSeconds, source.duration);
        // Only a rise is passed on; last starts at -1 so that 0 percent can be sent too.
        if (percent > last) {
            last = percent;
            callbacks::convertProgress(id, TESKMOBILEUTIL_CONVERT_MUSIC, percent);
        }
    };
    const media::FfmpegResult result = media::runFfmpeg(run);
    if (!result.ok || std::rename(converting.c_str(), output.c_str()) != 0) {
        unlink(converting.c_str());
        return std::string();
    }
    callbacks::convertProgress(id, TESKMOBILEUTIL_CONVERT_MUSIC, 100);
    return output;
}
