/*
 * Downloads a playlist into memory and reports its kind, whether it is live and how long it lasts.
 * readPlaylist fetches the text and has describePlaylist interpret it; for an HLS master, which
 * lists variants instead of segments, it fetches the first variant too and takes live and duration
 * from there. Variants are followed one level deep.
 */
#include "playlist.h"

#include "filetransfer.h"

#include <curl/curl.h>

#include <cstdlib>
#include <sstream>

namespace {

constexpr size_t kMaxPlaylistBytes = 4 * 1024 * 1024;

struct Text {
    int status = 0;
    int curlCode = 0;
    std::string body;
};

Text fetchText(const std::string& url, const std::atomic<bool>& stop)
{
    Text text;
    TransferHooks hooks;
    // Accepts any response head, so the body of an HTTP error is collected too; callers tell it
    // apart by status.
    hooks.onHead = [](const TransferHead&) { return true; };
    hooks.onData = [&text](const char* data, size_t size) {
        // A chunk that would pass the limit is refused whole: 4194000 bytes held plus 1000 new
        // exceed 4194304, so nothing is appended.
        if (text.body.size() + size > kMaxPlaylistBytes)
            return false;
        text.body.append(data, size);
        return true;
    };
    hooks.shouldStop = [&stop] { return stop.load(); };
    const TransferOutcome outcome = runTransfer(url, 0, hooks);
    text.status = outcome.status;
    text.curlCode = outcome.curlCode;
    return text;
}

// A variant address of a master playlist, resolved against the master's.
std::string resolved(const std::string& base, const std::string& reference)
{
    if (reference.find("://") != std::string::npos)
        return reference;
    const size_t schemeEnd = base.find("://");
    if (!reference.empty() && reference[0] == '/') {
        // Skips the slashes of "://" so that the search finds the one that starts the path.
        // Without a path the whole base is kept.
        const size_t pathStart = base.find('/', schemeEnd == std::string::npos ? 0 : schemeEnd + 3);
        return base.substr(0, pathStart) + reference;
    }
    // The query goes first because it may contain slashes. A base path "/a/master.m3u8?x=b/c" with
    // "low/index.m3u8" gives "/a/low/index.m3u8".
    const std::string withoutQuery = base.substr(0, base.find_first_of("?#"));
    return withoutQuery.substr(0, withoutQuery.rfind('/') + 1) + reference;
}

std::string firstVariant(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    bool next = false;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The flag survives blank lines and other tags, so the variant address need not follow its
        // tag directly.
        if (line.compare(0, 18, "#EXT-X-STREAM-INF:") == 0)
            next = true;
        else if (next && !line.empty() && line[0] != '#')
            return line;
    }
    return std::string();
}

} // namespace

PlaylistInfo readPlaylist(const std::string& url, const std::atomic<bool>& stop)
{
    const Text text = fetchText(url, stop);
    PlaylistInfo info = describePlaylist(text.body);
    // Set after describePlaylist, which sees only text and cannot know them. They stay those of
    // the first request, whatever the variant fetch returns.
    info.status = text.status;
    info.curlCode = text.curlCode;
    // A master has no segments and normally no end tag, so on its own it would look live with
    // duration 0.
    if (info.kind == PlaylistInfo::Hls && text.body.find("#EXT-X-STREAM-INF:") != std::string::npos) {
        const std::string variant = firstVariant(text.body);
        if (!variant.empty()) {
            const Text media = fetchText(resolved(url, variant), stop);
            const PlaylistInfo inner = describePlaylist(media.body);
            info.live = inner.live;
            info.duration = inner.duration;
        }
    }
    return info;
}
