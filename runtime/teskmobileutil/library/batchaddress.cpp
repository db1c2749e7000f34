/*
 * Splits one text into the parts of a media request. The quality tag decides the form: without it
 * the whole text is the address, with it field() picks the tagged values out of what follows and
 * defaults fill the gaps.
 */
#include "batchaddress.h"

#include <cstdlib>

namespace {

constexpr int kBestVideo = 8640;

// The value after key up to the next '"', or "" when the key is missing.
std::string field(const std::string& text, const std::string& key)
{
    const size_t at = text.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t start = at + key.size();
    const size_t end = text.find('"', start);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

MediaRequest decodeBatchAddress(const std::string& text)
{
    MediaRequest request;
    request.quality = kBestVideo;
    const size_t marker = text.find("\"quality*");
    if (marker == std::string::npos) {
        request.url = trimmed(text);
        return request;
    }
    request.url = trimmed(text.substr(0, marker));
    const std::string rest = text.substr(marker);
    const std::string type = field(rest, "\"type*");
    const std::string quality = field(rest, "\"quality*");
    // Anything but music, a missing type included, counts as 2.
    request.fileType = type == "music" ? 1 : 2;
    // atoi reads the leading digits and drops the unit: 1080p gives 1080, 128k gives 128. An empty
    // value gives 0 and takes the default of its type.
    const int value = std::atoi(quality.c_str());
    if (value > 0)
        request.quality = value;
    else
        request.quality = request.fileType == 1 ? 512 : kBestVideo;
    request.subtitleLanguage = field(rest, "\"subtitleLan*");
    request.subtitleFormat = request.subtitleLanguage.empty() ? std::string() : "vtt";
    // The param runs to the end of the text, not to the next quote, so it may hold quotes itself;
    // 7 is the length of the tag.
    const size_t param = rest.find("\"param*");
    if (param != std::string::npos)
        request.param = trimmed(rest.substr(param + 7));
    return request;
}
