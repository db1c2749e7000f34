/*
 * Serves test media over HTTP from three sources: bytes computed from their offset, files that
 * ffmpeg makes once and that then stay in memory, and short texts built for the request. Bodies
 * that can be read in parts go to serveBytes with a callback that fills a given offset and length,
 * so a blob needs no buffer of its own size here. Generated files sit in one process-wide
 * GeneratedMedia behind a mutex and are handed out as shared pointers, which the callbacks hold
 * while a body is being sent.
 */
#include "media_host.h"

#include "core/byte_serving.h"
#include "core/json_http.h"
#include "core/service_server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

constexpr size_t kPatternPeriod = 65521; // prime, so the pattern never lines up with block sizes
// 8 GiB. The address patterns admit twelve digits, far more than this, so the handlers compare the
// size with this limit themselves.
constexpr size_t kMaxBlob = size_t(8) << 30;
constexpr int kFfmpegTimeoutMs = 60000;
// Has to agree with the HLS recipe below: 8 seconds cut into one-second segments gives seg0 to
// seg7, and the live playlist counts round these.
constexpr int kLiveSegments = 8;

using Bytes = std::shared_ptr<const std::string>;

// Built once on first use; the initialisation of a function static is thread-safe, so handlers may
// call this at the same time without a lock.
const std::string& pattern()
{
    static const std::string bytes = [] {
        std::string p(kPatternPeriod, '\0');
        // The product alone would repeat every 256 bytes; the shifted term breaks that up. Byte 0
        // is 0, but byte 256 is (33536 + 2) & 0xff = 2.
        for (size_t k = 0; k < kPatternPeriod; ++k)
            p[k] = char(((k * 131) + (k >> 7)) & 0xff);
        return p;
    }();
    return bytes;
}

// The output depends on the offset alone, so overlapping ranges of a blob agree byte for byte. The
// loop restarts the pattern at its end: offset 65520 with size 3 copies one byte from position
// 65520, then two from position 0.
void fillPattern(size_t offset, char* out, size_t size)
{
    const std::string& p = pattern();
    size_t k = offset % kPatternPeriod;
    while (size > 0) {
        const size_t n = std::min(size, kPatternPeriod - k);
        std::copy_n(p.data() + k, n, out);
        out += n;
        size -= n;
        k = 0;
    }
}

QString ffmpegProgram()
{
    // No application object here: the program folder comes from the executable.
    const QString local = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/ffmpeg");
    // An ffmpeg lying beside the server's executable wins over one on the PATH. The result is
    // empty when neither is found, and make then gives up.
    if (QFileInfo(local).isExecutable())
        return local;
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

// Media made with ffmpeg on first use and kept in memory; the files are
// removed at once. Each recipe makes one or more files (an HLS playlist
// with its segments).
class GeneratedMedia
{
public:
    // Returns null when the name belongs to no recipe or its recipe failed. The lock is held while
    // ffmpeg runs, so simultaneous first requests for a clip share one run; requests for other
    // media wait as well, up to the ffmpeg timeout.
    Bytes find(const std::string& name)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_files.find(name);
        if (found != m_files.end())
            return found->second;
        // A segment may be asked for before its playlist: hls/seg3.ts matches the prefix of the
        // HLS recipe and makes the whole set.
        for (const Recipe& recipe : recipes()) {
            if (!recipe.makes(name) || m_tried.count(recipe.output))
                continue;
            // Marked before the run and whatever its outcome, so a recipe runs at most once per
            // process. After a failure its names keep giving null.
            m_tried.insert(recipe.output);
            make(recipe);
            const auto made = m_files.find(name);
            return made == m_files.end() ? nullptr : made->second;
        }
        return nullptr;
    }

private:
    struct Recipe {
        std::string output;    // the file ffmpeg writes
        std::string prefix;    // further files it writes (segments), "" for none
        QStringList arguments; // output file appended
        // The empty prefix has to be ruled out first, because comparing zero characters would
        // match every name.
        bool makes(const std::string& name) const
        {
            return name == output || (!prefix.empty() && name.compare(0, prefix.size(), prefix) == 0);
        }
    };

    static const std::vector<Recipe>& recipes()
    {
        static const QString video = QStringLiteral("testsrc=size=320x240:rate=25:duration=2");
        static const QString sound = QStringLiteral("sine=frequency=440:sample_rate=44100:duration=2");
        // At 25 frames a second, -g 25 puts keyframes no more than one second apart. The HLS muxer
        // can cut only at keyframes, so the one-second segments depend on this.
        static const QStringList h264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-g", "25"};
        // The output names are also the keys that requests look up, relative to /media/. %DIR%
        // stands for the temporary folder, which is not known until make runs. +faststart moves
        // the MP4 index to the front, so a player can begin before the whole file has arrived.
        static const std::vector<Recipe> list{
            {"clip.mp4", "",
             QStringList{"-f", "lavfi", "-i", video, "-f", "lavfi", "-i", sound} + h264
                 + QStringList{"-c:a", "aac", "-b:a", "96k", "-shortest", "-movflags", "+faststart"}},
            {"clip-video.mp4", "",
             QStringList{"-f", "lavfi", "-i", video} + h264 + QStringList{"-movflags", "+faststart"}},
            {"clip-audio.m4a", "", {"-f", "lavfi", "-i", sound, "-c:a", "aac", "-b:a", "96k", "-f", "ipod"}},
            {"hls/clip.m3u8", "hls/seg",
             QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=8", "-f", "lavfi", "-i",
                         "sine=frequency=330:sample_rate=44100:duration=8"}
                 + h264
                 + QStringList{"-c:a", "aac", "-b:a", "64k", "-shortest", "-f", "hls", "-hls_time", "1",
                               "-hls_list_size", "0", "-hls_segment_filename", "%DIR%/hls/seg%d.ts"}},
            {"thumb.jpg", "", {"-f", "lavfi", "-i", "testsrc=size=320x180", "-frames:v", "1"}},
            {"favicon.ico", "",
             {"-f", "lavfi", "-i", "testsrc=size=64x64", "-frames:v", "1", "-s", "16x16", "-pix_fmt", "bgra", "-f",
              "ico"}},
        };
        return list;
    }

    // Runs with m_mutex already held by find. Each failure returns without adding a file, which
    // find sees as a missing name.
    void make(const Recipe& recipe)
    {
        const QString ffmpeg = ffmpegProgram();
        QTemporaryDir dir;
        // The hls folder is made for every recipe, because ffmpeg does not create missing folders
        // for its output and the loop below reads both places.
        if (ffmpeg.isEmpty() || !dir.isValid() || !QDir(dir.path()).mkpath(QStringLiteral("hls")))
            return;
        QStringList arguments{"-v", "error", "-y"};
        for (const QString& argument : recipe.arguments)
            arguments << QString(argument).replace(QStringLiteral("%DIR%"), dir.path());
        arguments << dir.filePath(QString::fromStdString(recipe.output));
        QProcess process;
        // Lets ffmpeg's messages through to the server's own error output; -v error keeps them to
        // real errors.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(ffmpeg, arguments);
        // waitForFinished is also false when the program could not start or ran out of time. The
        // second wait below lets a killed process end before the temporary folder is removed.
        if (!process.waitForFinished(kFfmpegTimeoutMs) || process.exitCode() != 0) {
            process.kill();
            process.waitForFinished();
            return;
        }
        const QDir root(dir.path());
        // Files are picked up by listing, so the number of segments need not be known. The listing
        // does not descend into subfolders, hence the two entries. The keys come out as clip.mp4
        // or hls/seg3.ts, in the same form as the route's captured name.
        for (const QString& folder : {QString(), QStringLiteral("hls/")}) {
            for (const QString& name : QDir(root.filePath(folder)).entryList(QDir::Files)) {
                QFile file(root.filePath(folder + name));
                if (file.open(QIODevice::ReadOnly))
                    m_files[(folder + name).toStdString()] = std::make_shared<const std::string>(file.readAll().toStdString());
            }
        }
    }

    std::mutex m_mutex;
    // Outputs of the recipes already run, successful or not. Guarded by m_mutex, as is m_files.
    std::set<std::string> m_tried;
    std::map<std::string, Bytes> m_files;
};

GeneratedMedia& generated()
{
    static GeneratedMedia media;
    return media;
}

// Goes by the last dot, case-sensitively: hls/clip.m3u8 is looked up as .m3u8. A name with no dot
// or an unknown suffix counts as plain binary.
std::string contentTypeOf(const std::string& name)
{
    static const std::map<std::string, std::string> types{
        {".mp4", "video/mp4"}, {".m4a", "audio/mp4"}, {".jpg", "image/jpeg"}, {".ico", "image/x-icon"},
        {".bin", "application/octet-stream"}, {".vtt", "text/vtt"}, {".ts", "video/mp2t"},
        {".m3u8", "application/vnd.apple.mpegurl"}};
    const size_t dot = name.rfind('.');
    const auto found = dot == std::string::npos ? types.end() : types.find(name.substr(dot));
    return found == types.end() ? "application/octet-stream" : found->second;
}

void serveStored(ServiceServer& server, const httplib::Request& request, httplib::Response& response,
                 const std::string& name)
{
    const Bytes data = generated().find(name);
    if (!data) {
        replyError(response, 404, QStringLiteral("no such media (is ffmpeg installed?)"));
        return;
    }
    // The callback captures the shared pointer by value, so the bytes outlive this function. It
    // checks no bounds itself and relies on being asked only for parts within the size passed
    // here.
    serveBytes(
        server, request, response, data->size(),
        [data](size_t offset, char* out, size_t size) { std::copy_n(data->data() + offset, size, out); },
        contentTypeOf(name));
}

// Covers both places where the page puts text: between tags and inside double-quoted attributes.
// Each character is replaced once, so an ampersand produced here is not escaped again.
std::string escapedHtml(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The links use the host name the client itself used, so they work from where it stands. Without a
// Host header the loopback address and the receiving port stand in.
std::string originOf(const httplib::Request& request)
{
    const std::string host = request.get_header_value("Host");
    return "http://" + (host.empty() ? "127.0.0.1:" + std::to_string(request.local_port) : host);
}

void servePage(const httplib::Request& request, httplib::Response& response)
{
    const std::string domain = request.matches[1];
    const std::string rest = request.matches[2];
    const std::string origin = escapedHtml(originOf(request));
    // The title takes the last path part: watch/abc gives abc. With no slash, rfind returns npos,
    // and adding 1 wraps to 0, so the whole text is used.
    const std::string title = escapedHtml("Demo video " + rest.substr(rest.rfind('/') + 1) + " on " + domain);
    std::string html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + title
                       + "</title>\n<meta property=\"og:title\" content=\"" + title + "\">\n"
                       + "<meta property=\"og:image\" content=\"" + origin + "/media/thumb.jpg\">\n"
                       + "</head><body>\n<h1>" + title + "</h1>\n";
    if (rest.find("nomedia") == std::string::npos) {
        html += "<video controls width=\"320\" height=\"240\" poster=\"" + origin + "/media/thumb.jpg\">\n"
                "<source src=\"" + origin + "/media/clip.mp4\" type=\"video/mp4\">\n"
                "<track kind=\"subtitles\" src=\"" + origin + "/media/subs/en.vtt\" srclang=\"en\" label=\"English\">\n"
                "</video>\n";
    }
    html += "</body></html>\n";
    response.status = 200;
    response.set_content(html, "text/html; charset=utf-8");
}

// A live playlist that never ends: a window of three one-second segments
// moving with the clock over the finished playlist's eight segments.
std::string livePlaylist()
{
    // The clock starts with the first request for the live playlist, which therefore begins at
    // sequence 0. A steady clock keeps the window from jumping when the system time is changed.
    static const auto started = std::chrono::steady_clock::now();
    const long long sequence =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count();
    std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:"
                       + std::to_string(sequence) + "\n";
    // The segments' timestamps start over when the count wraps, and the discontinuity tag tells
    // players so. At sequence 7 the window is seg7, the tag, seg0, seg1. The text has no end tag,
    // which is what makes players reload it.
    for (long long i = sequence; i < sequence + 3; ++i) {
        if (i > 0 && i % kLiveSegments == 0)
            text += "#EXT-X-DISCONTINUITY\n";
        text += "#EXTINF:1.000000,\nseg" + std::to_string(i % kLiveSegments) + ".ts\n";
    }
    return text;
}

// A few cues with the markup real subtitle files carry.
std::string subtitleText(const std::string& language)
{
    // The cues differ on purpose-worthy points for a parser: the first has a number, a position
    // setting and a voice tag, the second no number, the third a time past one minute and an
    // escaped ampersand.
    return "WEBVTT\n\n"
           "1\n00:00:00.000 --> 00:00:00.800 align:start\n<v Speaker>Hello (" + language + ")</v>\n\n"
           "00:00:00.800 --> 00:00:01.500\n<i>Second</i> line\n\n"
           "00:01:02.250 --> 00:01:03.000\nLast &amp; final\n";
}

} // namespace

void registerMediaHost(ServiceServer& server)
{
    server.get("/media/blob/([0-9]{1,12})\\.bin", [&server](const httplib::Request& request, httplib::Response& response) {
        // Twelve digits at most always fit in 64 bits, so the conversion cannot overflow.
        const size_t size = size_t(std::strtoull(request.matches[1].str().c_str(), nullptr, 10));
        if (size > kMaxBlob) {
            replyError(response, 400, QStringLiteral("blob too large"));
            return;
        }
        serveBytes(server, request, response, size, fillPattern, "application/octet-stream");
    });
    // The clip followed by filler bytes: a media file of any size that
    // players and probes read like the clip.
    server.get("/media/padded/([0-9]{1,12})\\.mp4", [&server](const httplib::Request& request, httplib::Response& response) {
        const size_t size = size_t(std::strtoull(request.matches[1].str().c_str(), nullptr, 10));
        const Bytes clip = generated().find("clip.mp4");
        // No clip means ffmpeg could not make it and answers 404. A size that would cut the clip
        // short, or that is above the limit, answers 400.
        if (!clip || size < clip->size() || size > kMaxBlob) {
            replyError(response, clip ? 400 : 404, QStringLiteral("no such padded clip"));
            return;
        }
        serveBytes(
            server, request, response, size,
            [clip](size_t offset, char* out, size_t length) {
                // A request may straddle the end of the clip. With a clip of 1000 bytes, offset
                // 900 and length 300 take 100 bytes from the clip and 200 from the pattern,
                // starting at pattern offset 1000, so the filler equals the same bytes of a blob.
                const size_t head = offset < clip->size() ? std::min(length, clip->size() - offset) : 0;
                std::copy_n(clip->data() + offset, head, out);
                if (length > head)
                    fillPattern(offset + head, out + head, length - head);
            },
            "video/mp4");
    });
    // Each name admitted here has to match a recipe's output or prefix; one that does not ends in
    // the 404 of serveStored.
    server.get("/media/(clip\\.mp4|clip-video\\.mp4|clip-audio\\.m4a|thumb\\.jpg|favicon\\.ico|hls/clip\\.m3u8|hls/seg[0-9]+\\.ts)",
               [&server](const httplib::Request& request, httplib::Response& response) {
                   serveStored(server, request, response, request.matches[1]);
               });
    server.get("/media/hls/live\\.m3u8", [](const httplib::Request&, httplib::Response& response) {
        response.status = 200;
        response.set_content(livePlaylist(), "application/vnd.apple.mpegurl");
    });
    // The missing segments fit no route: the media route wants seg and digits, and the page route
    // wants a dot in the first path part.
    server.get("/media/hls/broken\\.m3u8", [](const httplib::Request&, httplib::Response& response) {
        response.status = 200;
        response.set_content("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nmissing0.ts\n"
                             "#EXTINF:1.0,\nmissing1.ts\n#EXT-X-ENDLIST\n",
                             "application/vnd.apple.mpegurl");
    });
    // One segment of the finished playlist is gone: the recording breaks mid-way.
    server.get("/media/hls/gap\\.m3u8", [](const httplib::Request&, httplib::Response& response) {
        response.status = 200;
        response.set_content("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\nseg0.ts\n"
                             "#EXTINF:1.0,\nseg1.ts\n#EXTINF:1.0,\ngone2.ts\n#EXTINF:1.0,\nseg3.ts\n#EXT-X-ENDLIST\n",
                             "application/vnd.apple.mpegurl");
    });
    // A web page that calls itself a video.
    server.get("/media/liar\\.mp4", [&server](const httplib::Request& request, httplib::Response& response) {
        // Static, so the callback can use the text after the handler has returned without
        // capturing it.
        static const std::string page = "<!DOCTYPE html>\n<html><head><title>Sign in</title></head>"
                                        "<body>Please sign in.</body></html>\n";
        serveBytes(
            server, request, response, page.size(),
            [](size_t offset, char* out, size_t size) { std::copy_n(page.data() + offset, size, out); }, "video/mp4");
    });
    server.get("/media/subs/([a-z]{2})\\.vtt", [](const httplib::Request& request, httplib::Response& response) {
        response.status = 200;
        response.set_content(subtitleText(request.matches[1]), "text/vtt; charset=utf-8");
    });
    server.get("/favicon\\.ico", [&server](const httplib::Request& request, httplib::Response& response) {
        serveStored(server, request, response, "favicon.ico");
    });
    // The first path part must contain a dot, as a domain does, so addresses under /media/ do not
    // fall through to the page handler.
    server.get("/([A-Za-z0-9-]+(?:\\.[A-Za-z0-9-]+)+)/(.+)", servePage);
}
