#ifndef TESKMOBILEUTIL_MEDIAFORMATS_H
#define TESKMOBILEUTIL_MEDIAFORMATS_H

#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

// One downloadable form of a page's media, read from yt-dlp's description.
struct MediaFormat {
    std::string url;
    std::string ext;        // container, or "m3u8"/"mpd" for streams
    bool video = true;
    bool audio = true;
    int height = 0;         // 0 unknown
    int audioKbps = 0;      // 0 unknown
    double bitrate = 0;
    int64_t size = 0;       // 0 unknown

    bool combined() const { return video && audio; }
    bool isStream() const { return ext == "m3u8" || ext == "mpd"; }
};

// The readers of a page description check each value's shape: a member of
// anything but an object is null, a number out of range or of another type
// counts as unknown (0).
std::vector<MediaFormat> formatsOf(const Json::Value& info);
const Json::Value& descriptionMember(const Json::Value& info, const char* key);
// A height, bit rate or duration from 0 to 1e7; anything else is 0.
double descriptionMeasure(const Json::Value& value);

// The best video at or below maxHeight (8640 or more: the best of all); the
// smallest when none fits. Null when the page has no video.
const MediaFormat* pickVideo(const std::vector<MediaFormat>& formats, int maxHeight);
// The best audio-only form at or below maxKbps (512 or more: the best).
const MediaFormat* pickAudioOnly(const std::vector<MediaFormat>& formats, int maxKbps);
// The smallest form that carries sound together with the picture.
const MediaFormat* pickSmallestCombined(const std::vector<MediaFormat>& formats);

#endif // TESKMOBILEUTIL_MEDIAFORMATS_H
