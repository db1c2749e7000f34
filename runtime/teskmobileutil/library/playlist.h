#ifndef TESKMOBILEUTIL_PLAYLIST_H
#define TESKMOBILEUTIL_PLAYLIST_H

#include <atomic>
#include <string>

// What a stream address holds, read before recording it.
struct PlaylistInfo {
    enum Kind { Hls, Dash, NotPlaylist } kind = NotPlaylist;
    bool live = false;        // no end: a live stream
    double duration = 0;      // seconds of a finished HLS playlist
    int status = 0;           // HTTP status, 0 when no answer came
    int curlCode = 0;
};

PlaylistInfo readPlaylist(const std::string& url, const std::atomic<bool>& stop);

// Exposed for tests of the reading rules.
PlaylistInfo describePlaylist(const std::string& text);

#endif // TESKMOBILEUTIL_PLAYLIST_H
