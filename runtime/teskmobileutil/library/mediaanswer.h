#ifndef TESKMOBILEUTIL_MEDIAANSWER_H
#define TESKMOBILEUTIL_MEDIAANSWER_H

#include "httpprobe.h"

#include <json/value.h>

#include <string>

// What a media parse asks for (parseUrl, or a batch address).
struct MediaRequest {
    int fileType = 2;        // 1 music, 2 video, 8 photo
    std::string url;
    int quality = 0;         // video height or audio kbit/s; 8640 and 512 mean best
    std::string subtitleFormat;
    std::string subtitleLanguage; // "" none, "auto" none on a links refresh
    std::string savePath;
    std::string param;       // echoed in every answer
};

// Error codes of an error answer (its "ext" is empty).
namespace answer_code {
constexpr const char* kUnsupportedAddress = "10001";
constexpr const char* kNoMedia = "10002";
constexpr const char* kParserMissing = "10004";
constexpr const char* kParserFailed = "10005";
constexpr const char* kNoMatchingStream = "10006";
} // namespace answer_code

std::string directMediaAnswer(const MediaRequest& request, const ProbeResult& probe);
std::string pageMediaAnswer(const MediaRequest& request, const Json::Value& info);
std::string errorMediaAnswer(const MediaRequest& request, const std::string& code, const std::string& message);

// Answers of parseUtubedlUrl: every video height with its addresses.
std::string pageFormatsAnswer(const std::string& url, const Json::Value& info);
std::string directFormatsAnswer(const std::string& url, const ProbeResult& probe);
std::string formatsErrorAnswer(const std::string& code, const std::string& message);

bool isPageContentType(const std::string& contentType);
std::string durationText(double seconds);

#endif // TESKMOBILEUTIL_MEDIAANSWER_H
