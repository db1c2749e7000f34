// The download kinds that need more than one file or an ffmpeg step: music
// converted to MP3, video and audio pairs, HLS/DASH recordings and lyrics.
#include "downloadtask.h"

#include "boundednumbers.h"
#include "callbacks.h"
#include "httpprobe.h"
#include "lyrics.h"
#include "mediatools.h"
#include "playlist.h"
#include "progressmeter.h"
#include "teskmobileutil_api.h"
#include "tmulog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// Added to the playlist's status in the begin report of a live recording, which sets it apart from
// a finite stream's.
constexpr int kLiveBase = TESKMOBILEUTIL_LIVE_BEGIN_BASE;
// A size estimate beyond a pebibyte comes from a broken playlist.
constexpr int64_t kLargestEstimate = int64_t(1) << 50;
// runPair cuts the audio address at the last occurrence of this marker before requesting it.
const char kQualityTail[] = "&dorvek_quality=";

// A file that cannot be examined counts as 0 bytes, so callers see a missing file and an empty one
// alike.
int64_t fileSize(const std::string& path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? int64_t(info.st_size) : 0;
}

// The result of unlink is ignored, so error paths may call this for a file that was never made.
void removeFile(const std::string& path)
{
    if (!path.empty())
        unlink(path.c_str());
}

// rename replaces an existing target in one step but works only within one file system.
bool moveFile(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return true;
    tmuLog("cannot move %s to %s", from.c_str(), to.c_str());
    return false;
}

// Cuts at the first semicolon: "a;b" gives "a" and "b". Text without one gives an empty second
// half, which runPair takes as no separate audio path.
std::pair<std::string, std::string> splitPair(const std::string& text)
{
    const size_t semicolon = text.find(';');
    if (semicolon == std::string::npos)
        return {text, std::string()};
    return {text.substr(0, semicolon), text.substr(semicolon + 1)};
}

// Convert progress in whole percent, sent when it changes.
class ConvertReporter
{
public:
    ConvertReporter(int id, int filetype, double duration)
        : m_id(id)
        , m_filetype(filetype)
        , m_duration(duration)
    {
    }
    void onProgress(const media::FfmpegProgress& progress)
    {
        // Without a known duration no percentage can be worked out, so nothing is sent until
        // finish.
        if (m_duration <= 0)
            return;
        send(bounded::runningPercent(progress.outSeconds, m_duration));
    }
    void finish() { send(100); }

private:
    void send(int percent)
    {
        // Only a rise passes: 40, 40, 39, 41 sends 40 and 41. finish sends nothing more if 100 has
        // already gone out.
        if (percent <= m_last)
            return;
        m_last = percent;
        callbacks::convertProgress(m_id, m_filetype, percent);
    }

    int m_id;
    int m_filetype;
    double m_duration;
    int m_last = -1;
};

} // namespace

// Fetches the source to a side path, then renames it if it is MP3 already or has ffmpeg convert
// it. m_firstFetched outlasts a halt, so a run resumed during the conversion goes straight to
// probing the source on disk.
RunOutcome DownloadTask::runMusic(bool resuming)
{
    const std::string source = media::sidePath(m_order.savePath, "source");
    ProgressMeter meter(m_id, -1, 0);
    if (!m_firstFetched) {
        const Fetch result = fetch({m_order.url}, source, resuming, meter, [&](int status, int64_t total) {
            meter.setTotal(total);
            callbacks::begin(m_id, status, total);
        });
        if (result.kind == Fetch::Halted)
            return RunOutcome::Halted;
        if (result.kind != Fetch::Ok) {
            if (result.kind != Fetch::Broken) // a broken body stays as the resume point
                removeFile(source);
            // A refusal is reported through the begin callback alone; the other failures add the
            // failed state.
            return failed(result.kind != Fetch::Refused, result.code);
        }
        meter.report(true);
        m_firstFetched = true;
    }

    const media::Probe probe = media::probe(source);
    // Both tests must hold: an MP3 stream inside another container still goes through ffmpeg.
    if (probe.audioCodec == "mp3" && probe.format.find("mp3") != std::string::npos) {
        if (!moveFile(source, m_order.savePath))
            return failed(true, 0);
        return completed();
    }
    if (!probe.hasAudio) {
        tmuLog("task %d: the music source holds no sound", m_id);
        removeFile(source);
        return failed(true, 0);
    }
    const std::string converting = media::sidePath(m_order.savePath, "converting");
    ConvertReporter reporter(m_id, TESKMOBILEUTIL_CONVERT_MUSIC, probe.duration);
    media::FfmpegRun run;
    run.arguments = media::localInput(source);
    run.arguments.insert(run.arguments.end(), {"-vn", "-c:a", "libmp3lame", "-q:a", "2", "-f", "mp3"});
    run.output = converting;
    run.stop = &m_stop;
    run.onProgress = [&reporter](const media::FfmpegProgress& progress) { reporter.onProgress(progress); };
    const media::FfmpegResult result = media::runFfmpeg(run);
    // Only the partial output is dropped. The source stays, so a resumed run can convert it
    // without another download.
    if (result.stopped) {
        removeFile(converting);
        return RunOutcome::Halted;
    }
    if (!result.ok || !moveFile(converting, m_order.savePath)) {
        removeFile(converting);
        removeFile(source);
        return failed(true, 0);
    }
    removeFile(source);
    reporter.finish();
    return completed();
}

// Downloads the video and then the audio under one meter, and merges them with ffmpeg.
// m_firstFetched and m_secondFetched let a resumed run skip a half it already has, and a run
// halted while merging starts again at the merge.
RunOutcome DownloadTask::runPair(bool resuming)
{
    const std::pair<std::string, std::string> urls = splitPair(m_order.url);
    std::string audioUrl = urls.second;
    const size_t tail = audioUrl.rfind(kQualityTail);
    if (tail != std::string::npos && tail > 0)
        audioUrl.erase(tail);
    const std::pair<std::string, std::string> paths = splitPair(m_order.savePath);
    const std::string target = paths.first;
    // Without a second save path the audio goes beside the target, "clip.mp4" giving
    // "clip.mp4.mp3". The name does not change what is stored: the audio is saved as it arrives.
    const std::string audioPart = paths.second.empty() ? target + ".mp3" : paths.second;
    const std::string videoPart = media::sidePath(target, "video");
    const auto dropParts = [&] {
        removeFile(videoPart);
        removeFile(audioPart);
    };

    ProgressMeter meter(m_id, -1, 0);
    bool begun = false;
    int64_t audioSize = 0;
    // The audio size is asked for up front so that the begin report can cover both halves. An
    // unknown size counts as 0, which leaves the total too small until it is set from the bytes
    // received, before the merge.
    if (!m_secondFetched) {
        const ProbeResult audio = probeUrl(audioUrl, std::string(), m_stop);
        audioSize = audio.size > 0 ? audio.size : 0;
    }
    const BeginHook beginOnce = [&](int status, int64_t total) {
        // A video of 80 MB with 5 MB of audio is announced as 85 MB; a negative total counts as 0.
        meter.setTotal(std::max<int64_t>(0, total) + audioSize);
        if (!begun)
            callbacks::begin(m_id, status, meter.total());
        begun = true;
    };

    if (!m_firstFetched) {
        const Fetch video = fetch({urls.first}, videoPart, resuming, meter, beginOnce);
        if (video.kind == Fetch::Halted)
            return RunOutcome::Halted;
        if (video.kind != Fetch::Ok) {
            // A broken half stays as the resume point, along with whatever the other half has;
            // other failures remove both parts.
            if (video.kind != Fetch::Broken)
                dropParts();
            return failed(begun, video.code);
        }
        m_firstFetched = true;
    } else {
        // The video came in during an earlier run, so its bytes count as done before fetch adds
        // those of the audio on top.
        meter.setDone(fileSize(videoPart));
    }
    if (!m_secondFetched) {
        const BeginHook audioBegin = [&](int status, int64_t total) {
            // True only when the video was skipped, as its fetch would have sent the begin report.
            // The total is then the video on disk plus the audio's.
            if (!begun) {
                meter.setTotal(fileSize(videoPart) + std::max<int64_t>(0, total));
                callbacks::begin(m_id, status, meter.total());
                begun = true;
            }
        };
        const Fetch audio = fetch({audioUrl}, audioPart, resuming, meter, audioBegin);
        if (audio.kind == Fetch::Halted)
            return RunOutcome::Halted;
        if (audio.kind != Fetch::Ok) {
            if (audio.kind != Fetch::Broken)
                dropParts();
            return failed(true, audio.code);
        }
        m_secondFetched = true;
    }
    // Replaces the estimate with what actually arrived, so the last download report shows a full
    // bar before the merge begins.
    meter.setTotal(meter.done());
    meter.report(true);

    const std::string merging = media::sidePath(target, "merging");
    ConvertReporter reporter(m_id, TESKMOBILEUTIL_CONVERT_MERGE, media::probeDuration(videoPart));
    media::FfmpegResult result;
    // Copy both streams when the container takes them; else make the sound AAC.
    for (const bool copyAudio : {true, false}) {
        media::FfmpegRun run;
        run.arguments = media::localInput(videoPart);
        const std::vector<std::string> audioInput = media::localInput(audioPart);
        run.arguments.insert(run.arguments.end(), audioInput.begin(), audioInput.end());
        // Input 0 is the video file and input 1 the audio file. Taking one stream from each leaves
        // out any sound the video file carries itself.
        run.arguments.insert(run.arguments.end(), {"-map", "0:v:0", "-map", "1:a:0", "-c:v", "copy", "-c:a",
                                                   copyAudio ? "copy" : "aac", "-f", media::containerFor(target)});
        run.output = merging;
        run.stop = &m_stop;
        run.onProgress = [&reporter](const media::FfmpegProgress& progress) { reporter.onProgress(progress); };
        result = media::runFfmpeg(run);
        // Only an ordinary failure is worth the second try with AAC; it would not help after a
        // stop or with ffmpeg missing.
        if (result.ok || result.stopped || result.missing)
            break;
    }
    // Both parts stay on disk here, as the resumed run needs them for its merge.
    if (result.stopped) {
        removeFile(merging);
        return RunOutcome::Halted;
    }
    if (!result.ok || !moveFile(merging, target)) {
        removeFile(merging);
        dropParts();
        return failed(true, 0);
    }
    // The parts go only after the merged file has its final name; until then they are the sole
    // copy.
    dropParts();
    reporter.finish();
    return completed();
}

// Reads the playlist first, then leaves the segments to a single ffmpeg run. An address that turns
// out to be no playlist is handled as an ordinary music or direct download instead.
RunOutcome DownloadTask::runStream(bool resuming)
{
    (void)resuming; // a recording starts over
    const PlaylistInfo playlist = readPlaylist(m_order.url, m_stop);
    // Tested before the result is used, since a read cut short by a halt must not be reported as a
    // failure.
    if (m_stop)
        return RunOutcome::Halted;
    if (playlist.kind == PlaylistInfo::NotPlaylist) {
        // With 200 or 206 the address works and merely serves something else. Any other status, or
        // libcurl's code when there was none, goes out as the failure.
        if (playlist.status == 200 || playlist.status == 206)
            return m_order.flags & TESKMOBILEUTIL_FLAG_MUSIC && m_order.flag ? runMusic(false) : runDirect(false);
        return failed(false, playlist.status != 0 ? playlist.status : playlist.curlCode);
    }
    // The size is not known yet, so the begin report carries 0 and the meter's running estimate
    // takes over.
    callbacks::begin(m_id, playlist.live ? kLiveBase + playlist.status : playlist.status, 0);

    const bool music = (m_order.flags & TESKMOBILEUTIL_FLAG_MUSIC) != 0;
    // A live recording goes straight to its file as fragments, so it stays
    // playable however it ends; a finished one appears only when complete.
    const std::string output = playlist.live ? m_order.savePath : media::sidePath(m_order.savePath, "recording");
    media::FfmpegRun run;
    run.arguments = media::networkInput(m_order.url);
    if (music) {
        run.arguments.insert(run.arguments.end(), {"-vn", "-c:a", "libmp3lame", "-q:a", "2", "-f", "mp3"});
    } else {
        run.arguments.insert(run.arguments.end(), {"-map", "0:v:0?", "-map", "0:a:0?", "-c", "copy", "-f", "mp4"});
        // HLS carries AAC in its transport-stream form, which MP4 does not take.
        if (playlist.kind == PlaylistInfo::Hls)
            run.arguments.insert(run.arguments.end(), {"-bsf:a", "aac_adtstoasc"});
        if (playlist.live)
            run.arguments.insert(run.arguments.end(), {"-movflags", "+frag_keyframe+empty_moov+default_base_moof"});
    }
    run.output = output;
    run.stop = &m_stop;
    // m_finishLive is separate from m_stop: it asks for a proper end of the recording, whereas
    // m_stop halts the task.
    run.quit = [this] { return m_finishLive.load(); };
    // A segment that cannot be had is only a warning to ffmpeg, which goes on without it.
    run.logLevel = "warning";
    ProgressMeter meter(m_id, -1, 0);
    // ffmpeg writes a recording a segment at a time: a quarter of a second
    // often sees no byte although data flows.
    meter.setSpeedWindow(std::chrono::milliseconds(1500));
    run.onProgress = [&](const media::FfmpegProgress& progress) {
        meter.setDone(progress.writtenBytes);
        // Without a usable time the total just follows the bytes written. Otherwise it is
        // extrapolated: 10 MB after 30 of 120 seconds gives 40 MB, and it is never set below what
        // is already written.
        if (playlist.live || playlist.duration <= 0 || progress.outSeconds <= 0)
            meter.setTotal(progress.writtenBytes);
        else
            meter.setTotal(std::max(progress.writtenBytes,
                                    bounded::toInt64(double(progress.writtenBytes) * playlist.duration / progress.outSeconds,
                                                     0, kLargestEstimate)));
        meter.report();
    };
    const media::FfmpegResult result = media::runFfmpeg(run);
    // A finite recording cannot be continued, so its side file goes. A live one was written
    // straight to the save path and stays there.
    if (result.stopped) {
        if (!playlist.live)
            removeFile(output);
        return RunOutcome::Halted;
    }
    // A recording with a hole is broken; a live one keeps what it has.
    const bool segmentsFailed = !playlist.live
                                && (result.errors.find("Failed to open segment") != std::string::npos
                                    || result.errors.find("HTTP error") != std::string::npos);
    // A clean exit is not enough: an empty file fails too, as does a finite recording with a lost
    // segment.
    if (!result.ok || segmentsFailed || fileSize(output) == 0) {
        tmuLog("task %d: the stream could not be recorded", m_id);
        if (!playlist.live)
            removeFile(output);
        return failed(true, 0);
    }
    if (!playlist.live && !moveFile(output, m_order.savePath))
        return failed(true, 0);
    // The size on disk replaces the estimate, so the final report shows done equal to total.
    meter.setTotal(fileSize(m_order.savePath));
    meter.setDone(meter.total());
    meter.report(true);
    return completed();
}

// Fetches the subtitles to a side path and converts them into the save path. Success is announced
// through subtitleToLyrics, not through completed.
RunOutcome DownloadTask::runLyrics(bool resuming)
{
    const std::string subtitles = media::sidePath(m_order.savePath, "vtt");
    ProgressMeter meter(m_id, -1, 0);
    const Fetch result = fetch({m_order.url}, subtitles, resuming, meter, [&](int status, int64_t total) {
        meter.setTotal(total);
        callbacks::begin(m_id, status, total);
    });
    if (result.kind == Fetch::Halted)
        return RunOutcome::Halted;
    if (result.kind != Fetch::Ok) {
        // Unlike in runMusic, the bytes of a broken transfer are removed as well.
        removeFile(subtitles);
        return failed(result.kind != Fetch::Refused, result.code);
    }
    const bool converted = convertVttFileToLyrics(subtitles, m_order.savePath);
    // The subtitles are only an intermediate, so they go whether or not the conversion worked.
    removeFile(subtitles);
    if (!converted) {
        tmuLog("task %d: the subtitles hold no cue", m_id);
        return failed(true, 0);
    }
    callbacks::subtitleToLyrics(m_id, m_order.savePath);
    return RunOutcome::Completed;
}
