/*
 * Reads yt-dlp's page description into plain MediaFormat records and picks among them. Reading
 * goes through shape and range checks, so odd JSON turns into empty or zero fields rather than
 * exceptions. The pickers rely on the list's order for ties and return pointers into the vector
 * they are given, valid only while it exists unchanged.
 */
#include "mediaformats.h"

#include <set>

namespace {

constexpr int kBestVideo = 8640;
constexpr int kBestAudio = 512;

// Used to tell sound from video when no codec is named. webm is left out, as it can hold either.
const std::set<std::string>& audioExtensions()
{
    static const std::set<std::string> extensions{"m4a", "mp3", "aac", "ogg", "opus", "oga", "wav", "flac", "weba"};
    return extensions;
}

// Largest height, bit rate or duration taken at its word; larger is unknown.
constexpr double kLargestMeasure = 1e7;
// Largest size taken at its word (1 PiB); larger is unknown.
constexpr double kLargestSize = 1125899906842624.0;

std::string text(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

// A member of an object; null for anything else, so no lookup can throw.
const Json::Value& member(const Json::Value& object, const char* key)
{
    // Static, because the returned reference must outlive the call.
    static const Json::Value none;
    return object.isObject() ? object[key] : none;
}

// A number from 0 up to limit; anything else (text, a negative, NaN, 1e300) is 0.
double bounded(const Json::Value& value, double limit)
{
    if (!value.isNumeric())
        return 0.0;
    const double number = value.asDouble();
    // NaN fails both comparisons and so becomes 0. The limits also keep the later casts to int and
    // int64_t in range.
    return number >= 0.0 && number <= limit ? number : 0.0;
}

MediaFormat readFormat(const Json::Value& f)
{
    const auto field = [&f](const char* key) { return text(member(f, key)); };
    const auto measure = [&f](const char* key) { return bounded(member(f, key), kLargestMeasure); };
    MediaFormat format;
    const std::string protocol = field("protocol");
    format.ext = field("ext");
    format.url = field("url");
    // A prefix test, so variants such as m3u8_native count as well. The stream kind replaces the
    // container's extension.
    if (protocol.compare(0, 4, "m3u8") == 0) {
        format.ext = "m3u8";
    } else if (protocol == "http_dash_segments") {
        format.ext = "mpd";
        // The manifest describes the whole stream, so its address is preferred; without one the
        // plain url stays.
        if (!field("manifest_url").empty())
            format.url = field("manifest_url");
    }
    const std::string vcodec = field("vcodec");
    const std::string acodec = field("acodec");
    // Reads the raw "ext" again, since format.ext may already be "m3u8" or "mpd".
    const bool audioByExtension = audioExtensions().count(field("ext")) != 0
                                  || (field("video_ext") == "none" && field("audio_ext") != "none"
                                      && !field("audio_ext").empty());
    // A named video codec decides; only without one does the extension guess count. A missing
    // audio codec is taken as sound present: ext m4a with no codecs gives video false, audio true.
    format.video = vcodec.empty() ? !audioByExtension : vcodec != "none";
    format.audio = acodec != "none";
    format.height = int(measure("height"));
    format.audioKbps = int(measure("abr"));
    format.bitrate = measure("tbr");
    // For a form without a picture the total bit rate is the sound's rate, so it fills in for a
    // missing "abr".
    if (format.audioKbps == 0 && !format.video)
        format.audioKbps = int(format.bitrate);
    format.size = int64_t(bounded(member(f, "filesize"), kLargestSize));
    // The estimate is used only when the exact size is unknown.
    if (format.size == 0)
        format.size = int64_t(bounded(member(f, "filesize_approx"), kLargestSize));
    return format;
}

} // namespace

std::vector<MediaFormat> formatsOf(const Json::Value& info)
{
    std::vector<MediaFormat> formats;
    const Json::Value& list = member(info, "formats");
    if (list.isArray()) {
        for (const Json::Value& f : list) {
            if (!f.isObject())
                continue; // a wrong-shaped entry is no form of the media
            MediaFormat format = readFormat(f);
            // A form without an address cannot be downloaded and would only mislead the pickers.
            if (!format.url.empty())
                formats.push_back(format);
        }
    } else if (member(info, "url").isString()) {
        // A description without a list is itself the single form, with the same field names.
        formats.push_back(readFormat(info));
    }
    return formats;
}

const Json::Value& descriptionMember(const Json::Value& info, const char* key)
{
    return member(info, key);
}

double descriptionMeasure(const Json::Value& value)
{
    return bounded(value, kLargestMeasure);
}

// With heights 360, 720 and 1080, a limit of 720 gives 720, and 240 gives 360 because nothing
// fits.
const MediaFormat* pickVideo(const std::vector<MediaFormat>& formats, int maxHeight)
{
    const MediaFormat* best = nullptr;
    const MediaFormat* smallest = nullptr;
    for (const MediaFormat& f : formats) {
        if (!f.video)
            continue;
        if (!smallest || f.height < smallest->height)
            smallest = &f;
        // An unknown height always fits but loses to any known height that fits. With a limit of 0
        // no known height fits, which leads to the smallest.
        const bool fits = maxHeight >= kBestVideo || f.height == 0 || f.height <= maxHeight;
        if (!fits)
            continue;
        // Later forms win ties: yt-dlp lists from worst to best.
        if (!best || f.height > best->height || (f.height == best->height && f.combined() >= best->combined()
                                                  && f.bitrate >= best->bitrate))
            best = &f;
    }
    return best ? best : smallest;
}

// Works like pickVideo on bit rates: of 48, 128 and 256, a limit of 128 gives 128 and 32 gives 48.
// Null means no sound-only form exists.
const MediaFormat* pickAudioOnly(const std::vector<MediaFormat>& formats, int maxKbps)
{
    const MediaFormat* best = nullptr;
    const MediaFormat* smallest = nullptr;
    for (const MediaFormat& f : formats) {
        if (f.video || !f.audio)
            continue;
        if (!smallest || f.audioKbps < smallest->audioKbps)
            smallest = &f;
        const bool fits = maxKbps >= kBestAudio || f.audioKbps == 0 || f.audioKbps <= maxKbps;
        // The >= lets a later form win an equal rate.
        if (fits && (!best || f.audioKbps >= best->audioKbps))
            best = &f;
    }
    return best ? best : smallest;
}

// An unknown height counts as 0 and so as smallest; the first form wins ties. Null when no form
// has both picture and sound.
const MediaFormat* pickSmallestCombined(const std::vector<MediaFormat>& formats)
{
    const MediaFormat* smallest = nullptr;
    for (const MediaFormat& f : formats)
        if (f.combined() && (!smallest || f.height < smallest->height))
            smallest = &f;
    return smallest;
}
