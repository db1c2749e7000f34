/*
 * Builds the compact JSON texts that report what an address offers. Media answers start from one
 * common skeleton and name the links chosen for a request; formats answers hold a code and a data
 * object listing the available forms. Both kinds can come from a probed direct file or from a page
 * description, whose values pass through the checked readers and pickers of mediaformats.h. The
 * functions keep no state between calls.
 */
#include "mediaanswer.h"

#include "mediaformats.h"

#include <json/writer.h>

#include <cstdio>
#include <map>

namespace {

// Values of MediaRequest::fileType; any other value is handled as video.
constexpr int kMusic = 1;
constexpr int kPhoto = 8;
// Flags of the answer's "bit" value. They are combined when picture and sound have separate links:
// 2 | 1 = 3.
constexpr int kBitAudio = 1;
constexpr int kBitVideo = 2;
constexpr int kBitImage = 4;
constexpr int kBestAudio = 512;

std::string compact(const Json::Value& value)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

// The type test comes first because asString throws for arrays and objects.
std::string text(const Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

// Touches A to Z only, so the bytes of UTF-8 text and the current locale play no part.
std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return s;
}

// Decodes valid %XX groups and leaves broken ones as they are: "%41b%2" gives "Ab%2". A plus sign
// is not turned into a blank.
std::string percentDecoded(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // Both digits are checked before std::stoi, which would throw on text that is no number.
        if (s[i] == '%' && i + 2 < s.size() && isxdigit(static_cast<unsigned char>(s[i + 1]))
            && isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += char(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Last path segment of an address, without query and fragment.
std::string lastSegment(const std::string& url)
{
    std::string path = url.substr(0, url.find_first_of("?#"));
    const size_t scheme = path.find("://");
    // The search starts behind "://", so a host without a path yields an empty name rather than
    // the host itself.
    const size_t pathStart = path.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (pathStart == std::string::npos)
        return std::string();
    path = path.substr(pathStart);
    // Decoding comes last, so an encoded question mark in the name is not taken for the start of a
    // query.
    return percentDecoded(path.substr(path.rfind('/') + 1));
}

std::string extensionOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : lowerAscii(name.substr(dot + 1));
}

// Cuts the last extension only, "a.tar.gz" to "a.tar"; a name whose only dot is its first
// character stays whole.
std::string baseNameOf(const std::string& name)
{
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// The final slash is kept; a path without one has no folder and gives an empty string.
std::string folderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool isStreamPlaylistType(const std::string& type)
{
    return type == "application/vnd.apple.mpegurl" || type == "application/x-mpegurl" || type == "audio/mpegurl"
           || type == "audio/x-mpegurl";
}

// The content type wins over the name's extension, which serves only for types not listed. Types
// are compared exactly, so they must arrive in lower case and without parameters.
std::string extensionForType(const std::string& type, const std::string& fromName)
{
    static const std::map<std::string, std::string> byType{
        {"video/mp4", "mp4"},  {"video/webm", "webm"}, {"video/quicktime", "mov"}, {"video/x-matroska", "mkv"},
        {"audio/mpeg", "mp3"}, {"audio/mp4", "m4a"},   {"audio/aac", "aac"},       {"audio/ogg", "ogg"},
        {"audio/wav", "wav"},  {"image/jpeg", "jpg"},  {"image/png", "png"},       {"image/webp", "webp"},
        {"image/gif", "gif"},  {"application/dash+xml", "mpd"}};
    if (isStreamPlaylistType(type))
        return "m3u8";
    const auto known = byType.find(type);
    if (known != byType.end())
        return known->second;
    return fromName;
}

// Gives every media answer the same set of keys. The empty "ext" marks an error, so a successful
// answer has to set it, along with "bit" and a link in "downloadInfo".
Json::Value baseAnswer(const MediaRequest& request)
{
    Json::Value answer(Json::objectValue);
    answer["param"] = request.param;
    answer["saveLocation"] = "";
    answer["ext"] = "";
    answer["name"] = "";
    answer["thumbnail"] = "";
    answer["duration"] = "";
    answer["totalSize"] = 0;
    answer["favicon"] = "";
    answer["hideThumbnails"] = 0;
    answer["downloadUrl"] = request.url;
    answer["subtitles"] = "";
    answer["downloadInfo"] = Json::Value(Json::objectValue);
    return answer;
}

Json::Value link(const std::string& url, int quality)
{
    Json::Value value(Json::objectValue);
    value["link"] = url;
    value["quality"] = quality;
    return value;
}

// The subtitle address of the asked language ("" or "auto": none), in the
// asked format when the page offers it.
std::string subtitleFor(const Json::Value& info, const MediaRequest& request)
{
    const std::string wanted = lowerAscii(request.subtitleLanguage);
    if (wanted.empty() || wanted == "auto")
        return std::string();
    // The page's own subtitles are searched before the automatic captions.
    for (const char* key : {"subtitles", "automatic_captions"}) {
        const Json::Value& byLanguage = descriptionMember(info, key);
        if (!byLanguage.isObject())
            continue;
        for (const std::string& language : byLanguage.getMemberNames()) {
            const std::string lower = lowerAscii(language);
            // A language matches itself or a regional form: "en" accepts "en-US" but not "eng",
            // because the hyphen is part of the comparison.
            if (lower != wanted && lower.compare(0, wanted.size() + 1, wanted + "-") != 0)
                continue;
            const Json::Value& tracks = byLanguage[language];
            if (!tracks.isArray())
                continue;
            // The first usable address is the fallback when the asked format is missing. A
            // language without any address lets the search go on to the next match.
            std::string first;
            for (const Json::Value& track : tracks) {
                const std::string url = text(descriptionMember(track, "url"));
                if (url.empty())
                    continue;
                if (first.empty())
                    first = url;
                if (!request.subtitleFormat.empty() && text(descriptionMember(track, "ext")) == request.subtitleFormat)
                    return url;
            }
            if (!first.empty())
                return first;
        }
    }
    return std::string();
}

// Copies the values with their JSON types unchanged and leaves out missing ones, so readers cannot
// count on every key.
Json::Value metaOf(const Json::Value& info)
{
    Json::Value meta(Json::objectValue);
    for (const char* key : {"title", "uploader", "webpage_url", "extractor", "duration", "description"}) {
        const Json::Value& value = descriptionMember(info, key);
        if (!value.isNull())
            meta[key] = value;
    }
    return meta;
}

} // namespace

bool isPageContentType(const std::string& contentType)
{
    return contentType == "text/html" || contentType == "application/xhtml+xml";
}

// Fractions are cut off: 125.9 gives "02:05" and 3725 gives "01:02:05".
std::string durationText(double seconds)
{
    // The negated comparison also catches NaN, for which every ordering test is false. The upper
    // limit keeps the conversion to long in range.
    if (!(seconds > 0) || seconds > 1e7) // unknown, NaN or beyond any media
        return std::string();
    const long total = long(seconds);
    char text[32];
    if (total < 3600)
        std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
    return text;
}

// Keeps the skeleton's empty "ext" and puts the code under "downloadInfo", unlike
// formatsErrorAnswer, which has it at the top level.
std::string errorMediaAnswer(const MediaRequest& request, const std::string& code, const std::string& message)
{
    Json::Value answer = baseAnswer(request);
    Json::Value status(Json::objectValue);
    status["error"] = code;
    status["msg"] = message;
    status["redirect_url"] = "";
    answer["downloadInfo"]["code"] = status;
    return compact(answer);
}

std::string directMediaAnswer(const MediaRequest& request, const ProbeResult& probe)
{
    Json::Value answer = baseAnswer(request);
    // The address after redirects is preferred, for the link as well as for deriving a name.
    const std::string address = probe.finalUrl.empty() ? request.url : probe.finalUrl;
    const std::string name = probe.fileName.empty() ? lastSegment(address) : probe.fileName;
    const std::string ext = extensionForType(probe.contentType, extensionOf(name));
    answer["name"] = baseNameOf(name);
    // Zero stands for an unknown size.
    answer["totalSize"] = Json::Int64(probe.size > 0 ? probe.size : 0);
    Json::Value& info = answer["downloadInfo"];

    const bool image = probe.contentType.compare(0, 6, "image/") == 0;
    // Some playlist types start with "audio/" though they describe a stream, so they are kept out
    // of the audio case and go to video unless music was asked for.
    const bool audio = probe.contentType.compare(0, 6, "audio/") == 0 && !isStreamPlaylistType(probe.contentType);
    if (image) {
        answer["ext"] = ext.empty() ? "jpg" : ext;
        answer["saveLocation"] = folderOf(request.savePath);
        info["bit"] = kBitImage;
        info["image"] = link(address, 0);
    } else if (audio || request.fileType == kMusic) {
        // A video file asked for as music lands here too and keeps its real extension, such as
        // mp4; mp3 is only the fallback.
        answer["ext"] = ext.empty() ? "mp3" : ext;
        info["bit"] = kBitAudio;
        // A bit rate from 1 to 511 is passed on; 0, negative values and "best" all become 0.
        info["audio"] = link(address, request.quality > 0 && request.quality < kBestAudio ? request.quality : 0);
    } else {
        answer["ext"] = ext.empty() ? "mp4" : ext;
        info["bit"] = kBitVideo;
        info["video"] = link(address, 0);
    }
    return compact(answer);
}

// Picks by the asked file type: the thumbnail for a photo, one sound link for music, otherwise a
// video with a separate sound link if needed. When nothing suits, a fresh error answer replaces
// the partly filled one.
std::string pageMediaAnswer(const MediaRequest& request, const Json::Value& info)
{
    const std::vector<MediaFormat> formats = formatsOf(info);
    Json::Value answer = baseAnswer(request);
    answer["name"] = text(descriptionMember(info, "title"));
    answer["thumbnail"] = text(descriptionMember(info, "thumbnail"));
    answer["duration"] = durationText(descriptionMeasure(descriptionMember(info, "duration")));
    answer["subtitles"] = subtitleFor(info, request);
    Json::Value& download = answer["downloadInfo"];
    download["meta"] = metaOf(info);

    if (request.fileType == kPhoto) {
        const std::string thumbnail = text(descriptionMember(info, "thumbnail"));
        if (thumbnail.empty())
            return errorMediaAnswer(request, answer_code::kNoMedia, "the page has no picture");
        answer["ext"] = extensionOf(lastSegment(thumbnail)).empty() ? "jpg" : extensionOf(lastSegment(thumbnail));
        answer["saveLocation"] = folderOf(request.savePath);
        download["bit"] = kBitImage;
        download["image"] = link(thumbnail, 0);
        return compact(answer);
    }

    if (request.fileType == kMusic) {
        const MediaFormat* audio = pickAudioOnly(formats, request.quality);
        // Without a sound-only form, the smallest form with picture and sound is taken, which
        // costs the least extra data.
        if (!audio)
            audio = pickSmallestCombined(formats);
        if (!audio)
            return errorMediaAnswer(request, answer_code::kNoMatchingStream, "the page has no sound");
        answer["ext"] = audio->ext.empty() ? "mp3" : audio->ext;
        answer["totalSize"] = Json::Int64(audio->size);
        download["bit"] = kBitAudio;
        download["audio"] = link(audio->url, audio->audioKbps);
        return compact(answer);
    }

    const MediaFormat* video = pickVideo(formats, request.quality);
    // pickVideo falls back to the smallest form, so null means no video at all, never just one too
    // large.
    if (!video)
        return errorMediaAnswer(request, answer_code::kNoMedia, "the page has no video");
    // A stream's extension is always m3u8 or mpd and needs no fallback.
    answer["ext"] = video->isStream() ? video->ext : (video->ext.empty() ? "mp4" : video->ext);
    int64_t size = video->size;
    int bit = kBitVideo;
    download["video"] = link(video->url, video->height);
    // A silent, non-stream video gets the best sound-only form as a second link. Sizes are added,
    // an unknown one counting as 0, and the extension becomes mp4 for the pair. If there is no
    // such sound, the video is offered alone.
    if (!video->audio && !video->isStream()) {
        if (const MediaFormat* audio = pickAudioOnly(formats, kBestAudio)) {
            bit |= kBitAudio;
            download["audio"] = link(audio->url, audio->audioKbps);
            size += audio->size;
            answer["ext"] = "mp4";
        }
    }
    answer["totalSize"] = Json::Int64(size);
    download["bit"] = bit;
    return compact(answer);
}

std::string formatsErrorAnswer(const std::string& code, const std::string& message)
{
    Json::Value answer(Json::objectValue);
    answer["code"]["error"] = code;
    answer["code"]["msg"] = message;
    answer["data"] = Json::Value(Json::objectValue);
    return compact(answer);
}

// Lists all forms instead of choosing one. Forms with a picture are grouped by height, and
// sound-only forms go to "audios" with their bit rate.
std::string pageFormatsAnswer(const std::string& url, const Json::Value& info)
{
    const std::vector<MediaFormat> formats = formatsOf(info);
    Json::Value answer(Json::objectValue);
    answer["code"]["error"] = "0000";
    answer["code"]["msg"] = "success";
    Json::Value& data = answer["data"];
    data["url"] = url;
    data["title"] = text(descriptionMember(info, "title"));
    data["thumbnail"] = text(descriptionMember(info, "thumbnail"));
    data["duration"] = durationText(descriptionMeasure(descriptionMember(info, "duration")));
    data["videos"] = Json::Value(Json::arrayValue);
    data["audios"] = Json::Value(Json::arrayValue);

    // std::greater puts the tallest group first. The map holds pointers into formats, which must
    // not change while it is in use.
    std::map<int, std::vector<const MediaFormat*>, std::greater<int>> byHeight;
    for (const MediaFormat& f : formats) {
        if (f.video)
            byHeight[f.height].push_back(&f);
        else if (f.audio)
            data["audios"].append(link(f.url, f.audioKbps));
    }
    // The last form of a height, the best in yt-dlp's order, is the main one and the others follow
    // as standby from best to worst: A, B, C gives C with standby B, A. An unknown height appears
    // as "0p".
    for (const auto& entry : byHeight) {
        Json::Value item(Json::objectValue);
        item["formatNote"] = std::to_string(entry.first) + "p";
        item["quality"] = entry.first;
        item["ext"] = entry.second.back()->ext;
        item["url"] = entry.second.back()->url;
        item["standby_items"] = Json::Value(Json::arrayValue);
        for (auto it = entry.second.rbegin(); it != entry.second.rend(); ++it) {
            if (it == entry.second.rbegin())
                continue;
            Json::Value standby(Json::objectValue);
            standby["url"] = (*it)->url;
            item["standby_items"].append(standby);
        }
        data["videos"].append(item);
    }
    return compact(answer);
}

// Wraps the probed file in a small page description and reuses pageFormatsAnswer. With no
// "formats" list, formatsOf reads the object itself as the single form.
std::string directFormatsAnswer(const std::string& url, const ProbeResult& probe)
{
    Json::Value info(Json::objectValue);
    const std::string address = probe.finalUrl.empty() ? url : probe.finalUrl;
    info["title"] = baseNameOf(probe.fileName.empty() ? lastSegment(address) : probe.fileName);
    info["url"] = address;
    info["ext"] = extensionForType(probe.contentType, extensionOf(lastSegment(address)));
    // Marks the form as having no picture, which moves it from "videos" to "audios".
    if (probe.contentType.compare(0, 6, "audio/") == 0)
        info["vcodec"] = "none";
    return pageFormatsAnswer(url, info);
}
