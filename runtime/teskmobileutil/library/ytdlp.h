#ifndef TESKMOBILEUTIL_YTDLP_H
#define TESKMOBILEUTIL_YTDLP_H

#include <json/value.h>

#include <atomic>
#include <string>

// Reads a web page's media through yt-dlp (JSON of the page, nothing
// downloaded). The address goes after "--", cookies through a private
// temporary cookie file, the proxy through the environment.
struct YtdlpResult {
    enum Kind { Ok, Missing, NoMedia, Failed, Stopped };
    Kind kind = Failed;
    Json::Value info;
    std::string error;
};

YtdlpResult runYtdlp(const std::string& url, const std::string& cookies, const std::atomic<bool>& stop);

// The program to run; TESKMOBILEUTIL_YTDLP overrides the search path.
std::string ytdlpProgram();
// Its version line, "" when it cannot be run.
std::string ytdlpVersion(const std::atomic<bool>& stop);

#endif // TESKMOBILEUTIL_YTDLP_H
