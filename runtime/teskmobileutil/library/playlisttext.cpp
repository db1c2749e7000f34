#include "playlist.h"

#include "boundednumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

// One segment longer than a day is a broken entry, not a recording.
constexpr double kLongestSegment = 86400.0;
// Beyond about ten years the total is no longer a duration either.
constexpr double kLongestPlaylist = 3.2e8;

double segmentSeconds(const std::string& line)
{
    const double seconds = std::strtod(line.c_str() + 8, nullptr);
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return bounded::clamp(seconds, 0, kLongestSegment);
}

} // namespace

PlaylistInfo describePlaylist(const std::string& text)
{
    PlaylistInfo info;
    const size_t start = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (start != std::string::npos && text.compare(start, 7, "#EXTM3U") == 0) {
        info.kind = PlaylistInfo::Hls;
        info.live = text.find("#EXT-X-ENDLIST") == std::string::npos;
        std::istringstream lines(text);
        std::string line;
        while (std::getline(lines, line))
            if (line.compare(0, 8, "#EXTINF:") == 0)
                info.duration = std::min(kLongestPlaylist, info.duration + segmentSeconds(line));
    } else if (text.find("<MPD") != std::string::npos) {
        info.kind = PlaylistInfo::Dash;
        info.live = text.find("type=\"dynamic\"") != std::string::npos;
    }
    return info;
}
