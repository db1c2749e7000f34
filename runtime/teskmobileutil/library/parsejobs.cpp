/*
 * Turns one address into one answer for the host program. runMediaParse and runFormatsParse both
 * call look, which probes the address, runs yt-dlp only if the content type is that of a page, and
 * records the outcome in a Looked. Each then switches on its kind and sends a refusal, failure,
 * direct-file or page answer through its own callback. A stopped job sends nothing.
 */
#include "parsejobs.h"

#include "callbacks.h"
#include "httpprobe.h"
#include "netsettings.h"
#include "tmulog.h"
#include "ytdlp.h"

#include "curlapi.h"

#include <exception>

namespace {

// Sent whenever an answer text was made, even one that describes an error; only the Failed kind
// passes on a curl or HTTP code instead.
constexpr int kAnswered = 200;

// Where a parse stands after looking at the address itself.
struct Looked {
    // Starts as Failed, so the early returns in look that only set code already carry the right
    // kind. Page means yt-dlp was run, not that it succeeded.
    enum Kind { Refused, Failed, Direct, Page, Stopped } kind = Failed;
    int code = 0;            // curl error or HTTP status of a failure
    ProbeResult probe;
    // Check page.kind before using page.info: a Page outcome also covers a missing yt-dlp and a
    // page without media.
    YtdlpResult page;
};

// Goes from the cheapest check to the dearest: scheme, then a request, then a yt-dlp process. The
// first check that settles the matter returns.
Looked look(int id, const std::string& url, const std::string& cookies, const std::atomic<bool>& stop)
{
    Looked looked;
    if (!net::isHttpUrl(url)) {
        tmuLog("parse %d: refused address (only http and https are read)", id);
        looked.kind = Looked::Refused;
        return looked;
    }
    looked.probe = probeUrl(url, cookies, stop);
    // Comes before the error checks, so a probe cut short by the stop is not reported as a failed
    // address.
    if (stop) {
        looked.kind = Looked::Stopped;
        return looked;
    }
    if (looked.probe.curlCode != CURLE_OK) {
        tmuLog("parse %d: %s", id, curlErrorText(looked.probe.curlCode));
        looked.code = looked.probe.curlCode;
        return looked;
    }
    // Status 0 means no HTTP status was received, although curl itself reported no error.
    if (looked.probe.status >= 400 || looked.probe.status == 0) {
        tmuLog("parse %d: the address answered %d", id, looked.probe.status);
        looked.code = looked.probe.status;
        return looked;
    }
    // Anything that is not a page is taken as the media file itself and needs no yt-dlp run.
    if (!isPageContentType(looked.probe.contentType)) {
        looked.kind = Looked::Direct;
        return looked;
    }
    looked.page = runYtdlp(url, cookies, stop);
    // Stopping yt-dlp must end the job silently as well; otherwise the page branch would send a
    // "could not be read" answer.
    if (looked.page.kind == YtdlpResult::Stopped) {
        looked.kind = Looked::Stopped;
        return looked;
    }
    if (looked.page.kind != YtdlpResult::Ok)
        tmuLog("parse %d: page not read: %s", id, looked.page.error.c_str());
    looked.kind = Looked::Page;
    return looked;
}

// Error code and message of a page yt-dlp could not read.
std::pair<const char*, const char*> pageError(const YtdlpResult& page)
{
    switch (page.kind) {
    case YtdlpResult::Missing:
        return {answer_code::kParserMissing, "the page reader (yt-dlp) is not installed"};
    case YtdlpResult::NoMedia:
        return {answer_code::kNoMedia, "no media found on the page"};
    default:
        return {answer_code::kParserFailed, "the page could not be read"};
    }
}

// The answer made from a page description; a description of a shape no
// reader foresaw fails the request as a page without media.
std::string pageAnswer(int id, const MediaRequest& request, const Json::Value& info)
{
    try {
        // JsonCpp throws when a value has an unexpected type. Caught here, that still yields an
        // answer; uncaught, it would leave runMediaParse before its callback is called.
        return pageMediaAnswer(request, info);
    } catch (const std::exception& error) {
        tmuLog("parse %d: page description not understood: %s", id, error.what());
        return errorMediaAnswer(request, answer_code::kNoMedia, "the page description could not be read");
    }
}

std::string pageFormats(int id, const std::string& url, const Json::Value& info)
{
    try {
        return pageFormatsAnswer(url, info);
    } catch (const std::exception& error) {
        tmuLog("parse %d: page description not understood: %s", id, error.what());
        return formatsErrorAnswer(answer_code::kNoMedia, "the page description could not be read");
    }
}

} // namespace

void runMediaParse(int id, const MediaRequest& request, const std::string& cookies, const std::atomic<bool>& stop)
{
    const Looked looked = look(id, request.url, cookies, stop);
    switch (looked.kind) {
    case Looked::Stopped:
        return;
    case Looked::Refused:
        callbacks::remoteAnswer(id, kAnswered,
                                errorMediaAnswer(request, answer_code::kUnsupportedAddress, "only http and https addresses"));
        return;
    case Looked::Failed:
        // The code is a curl error such as 28 or an HTTP status such as 404, and the text is the
        // request's own param rather than an error answer.
        callbacks::remoteAnswer(id, looked.code, request.param);
        return;
    case Looked::Direct:
        callbacks::remoteAnswer(id, kAnswered, directMediaAnswer(request, looked.probe));
        return;
    case Looked::Page:
        if (looked.page.kind == YtdlpResult::Ok) {
            callbacks::remoteAnswer(id, kAnswered, pageAnswer(id, request, looked.page.info));
        } else {
            const auto error = pageError(looked.page);
            callbacks::remoteAnswer(id, kAnswered, errorMediaAnswer(request, error.first, error.second));
        }
        return;
    }
}

// Follows the same branches as runMediaParse, so a new Looked kind has to be handled in both
// switches.
void runFormatsParse(int id, const std::string& url, const std::string& cookies, const std::atomic<bool>& stop)
{
    const Looked looked = look(id, url, cookies, stop);
    switch (looked.kind) {
    case Looked::Stopped:
        return;
    case Looked::Refused:
        callbacks::parseUtubedl(id, kAnswered,
                                formatsErrorAnswer(answer_code::kUnsupportedAddress, "only http and https addresses"));
        return;
    case Looked::Failed:
        // Unlike runMediaParse, a failure here carries an error answer along with the code.
        callbacks::parseUtubedl(id, looked.code, formatsErrorAnswer(answer_code::kParserFailed, "the address failed"));
        return;
    case Looked::Direct:
        callbacks::parseUtubedl(id, kAnswered, directFormatsAnswer(url, looked.probe));
        return;
    case Looked::Page:
        if (looked.page.kind == YtdlpResult::Ok) {
            callbacks::parseUtubedl(id, kAnswered, pageFormats(id, url, looked.page.info));
        } else {
            const auto error = pageError(looked.page);
            callbacks::parseUtubedl(id, kAnswered, formatsErrorAnswer(error.first, error.second));
        }
        return;
    }
}
