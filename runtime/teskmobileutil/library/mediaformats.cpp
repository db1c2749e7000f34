#include "mediaformats.h"

#include <set>

namespace {

constexpr int kBestVideo = 8640;
constexpr int kBestAudio = 512;

const std::set<std::string>& audioExtensions()
{
    static const std::set<std::string> extensions{"m4a", "mp3", "aac", "ogg", "opus", "oga", "wav", "flac", "weba"};
    return extensions;
}

std::string text(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

double number(const Json::Value& value)
{
    return value.isNumeric() ? value.asDouble() : 0.0;
}

MediaFormat readFormat(const Json::Value& f)
{
    MediaFormat format;
    const std::string protocol = text(f["protocol"]);
    format.ext = text(f["ext"]);
    format.url = text(f["url"]);
    if (protocol.compare(0, 4, "m3u8") == 0) {
        format.ext = "m3u8";
    } else if (protocol == "http_dash_segments") {
        format.ext = "mpd";
        if (!text(f["manifest_url"]).empty())
            format.url = text(f["manifest_url"]);
    }
    const std::string vcodec = text(f["vcodec"]);
    const std::string acodec = text(f["acodec"]);
    const bool audioByExtension = audioExtensions().count(text(f["ext"])) != 0
                                  || (text(f["video_ext"]) == "none" && text(f["audio_ext"]) != "none"
                                      && !text(f["audio_ext"]).empty());
    format.video = vcodec.empty() ? !audioByExtension : vcodec != "none";
    format.audio = acodec != "none";
    format.height = int(number(f["height"]));
    format.audioKbps = int(number(f["abr"]));
    format.bitrate = number(f["tbr"]);
    if (format.audioKbps == 0 && !format.video)
        format.audioKbps = int(format.bitrate);
    format.size = int64_t(number(f["filesize"]));
    if (format.size == 0)
        format.size = int64_t(number(f["filesize_approx"]));
    return format;
}

} // namespace

std::vector<MediaFormat> formatsOf(const Json::Value& info)
{
    std::vector<MediaFormat> formats;
    const Json::Value& list = info["formats"];
    if (list.isArray()) {
        for (const Json::Value& f : list) {
            MediaFormat format = readFormat(f);
            if (!format.url.empty())
                formats.push_back(format);
        }
    } else if (info["url"].isString()) {
        formats.push_back(readFormat(info));
    }
    return formats;
}

const MediaFormat* pickVideo(const std::vector<MediaFormat>& formats, int maxHeight)
{
    const MediaFormat* best = nullptr;
    const MediaFormat* smallest = nullptr;
    for (const MediaFormat& f : formats) {
        if (!f.video)
            continue;
        if (!smallest || f.height < smallest->height)
            smallest = &f;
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
        if (fits && (!best || f.audioKbps >= best->audioKbps))
            best = &f;
    }
    return best ? best : smallest;
}

const MediaFormat* pickSmallestCombined(const std::vector<MediaFormat>& formats)
{
    const MediaFormat* smallest = nullptr;
    for (const MediaFormat& f : formats)
        if (f.combined() && (!smallest || f.height < smallest->height))
            smallest = &f;
    return smallest;
}
