/*
 * Runs the yt-dlp program as a child process and turns its output and exit state into a
 * YtdlpResult. runYtdlp finds the program, writes the cookies to a temporary file, builds the
 * command line and hands it to runChild with a time limit and the stop flag. The outcome is then
 * sorted in a fixed order: not started, stopped, timed out, failed exit, unreadable JSON, success.
 * The result's kind starts as Failed, so paths that set only an error text still report a failure.
 */
#include "ytdlp.h"

#include "childprocess.h"
#include "netsettings.h"
#include "tmulog.h"

#include <json/reader.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace {

constexpr int kParseTimeoutMs = 120000;
constexpr int kVersionTimeoutMs = 20000;

// A 0600 temporary file holding the cookies in Netscape format; removed with
// the object.
class CookieFile
{
public:
    // When there are no cookies or the file cannot be made, the path stays empty and runYtdlp
    // leaves out the --cookies option.
    CookieFile(const std::string& url, const std::string& cookies)
    {
        if (cookies.empty())
            return;
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tmu-cookies-XXXXXX";
        // mkstemp replaces the X's in place, so it needs a writable buffer, and pattern holds the
        // real file name afterwards.
        const int fd = mkstemp(&pattern[0]);
        if (fd < 0)
            return;
        fchmod(fd, 0600);
        m_path = pattern;
        const std::string host = net::hostOf(url);
        const bool named = !host.empty() && host.find_first_not_of("0123456789.:") != std::string::npos;
        const std::string domain = named ? "." + host : host;
        std::ostringstream text;
        text << "# Netscape HTTP Cookie File\n";
        std::istringstream pairs(cookies);
        std::string pair;
        while (std::getline(pairs, pair, ';')) {
            // "a=1; b=2" splits into "a=1" and " b=2"; the space after the semicolon must not
            // become part of the name.
            const size_t first = pair.find_first_not_of(' ');
            if (first == std::string::npos)
                continue;
            pair.erase(0, first);
            // Only the first equals sign separates, so "t=a=b" gives the name t and the value
            // "a=b". Pairs without a name are skipped.
            const size_t equals = pair.find('=');
            if (equals == std::string::npos || equals == 0)
                continue;
            // Tab-separated fields: domain, subdomain flag, path, secure flag, expiry (0 for a
            // session cookie), name, value.
            text << domain << '\t' << (named ? "TRUE" : "FALSE") << "\t/\tFALSE\t0\t" << pair.substr(0, equals)
                 << '\t' << pair.substr(equals + 1) << '\n';
        }
        const std::string bytes = text.str();
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        close(fd);
        // After a short write the file is removed, so yt-dlp never reads a cut-off cookie list.
        if (written != ssize_t(bytes.size())) {
            unlink(m_path.c_str());
            m_path.clear();
        }
    }
    ~CookieFile()
    {
        if (!m_path.empty())
            unlink(m_path.c_str());
    }
    // A copy would share the path, and the first destructor to run would delete the file under the
    // other object.
    CookieFile(const CookieFile&) = delete;
    CookieFile& operator=(const CookieFile&) = delete;

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

// Returns the last line containing ERROR, or the first non-empty line when there is none: "note
// a", "ERROR b", "note c" gives "ERROR b".
std::string lastErrorLine(const std::string& errors)
{
    std::istringstream lines(errors);
    std::string line, last;
    while (std::getline(lines, line))
        if (line.find("ERROR") != std::string::npos || last.empty())
            last = line;
    return last;
}

// Tells a page without media from other failures by yt-dlp's wording, so it depends on these
// phrases staying the same.
bool isNoMedia(const std::string& error)
{
    return error.find("Unsupported URL") != std::string::npos || error.find("No video formats") != std::string::npos
           || error.find("no suitable") != std::string::npos;
}

// yt-dlp numbers every media element it finds on a plain web page, a lone
// one too ("<page title> (1)", id "<page id>-1"): a single video keeps the
// page's own title, so its file is not named as if a copy existed.
void dropLoneEntryNumber(Json::Value& info)
{
    const Json::Value& extractor = info["extractor"];
    const Json::Value& id = info["id"];
    const Json::Value& title = info["title"];
    // The types are checked first because asString throws on arrays and objects.
    if (!extractor.isString() || extractor.asString() != "html5" || !id.isString() || !title.isString())
        return;
    const std::string idText = id.asString();
    const std::string titleText = title.asString();
    const std::string mark = " (1)";
    // Both marks are required: id "page-1" with title "Talk (1)" becomes "Talk", while a title
    // that merely ends in " (1)" is kept. The size checks also keep a title from becoming empty.
    const bool numberedId = idText.size() > 2 && idText.compare(idText.size() - 2, 2, "-1") == 0;
    if (numberedId && titleText.size() > mark.size()
        && titleText.compare(titleText.size() - mark.size(), mark.size(), mark) == 0)
        info["title"] = titleText.substr(0, titleText.size() - mark.size());
}

} // namespace

std::string ytdlpProgram()
{
    // Once the variable is set, its value alone is looked up; there is no fall back to yt-dlp.
    if (const char* chosen = std::getenv("TESKMOBILEUTIL_YTDLP"))
        return findInPath(chosen);
    return findInPath("yt-dlp");
}

std::string ytdlpVersion(const std::atomic<bool>& stop)
{
    const std::string program = ytdlpProgram();
    if (program.empty())
        return std::string();
    ChildRun run;
    run.argv = {program, "--ignore-config", "--version"};
    run.timeoutMs = kVersionTimeoutMs;
    run.shouldStop = [&stop] { return stop.load(); };
    const ChildResult result = runChild(run);
    if (result.exitCode != 0)
        return std::string();
    // Without a line break find gives npos, and substr then returns the whole output.
    return result.output.substr(0, result.output.find('\n'));
}

YtdlpResult runYtdlp(const std::string& url, const std::string& cookies, const std::atomic<bool>& stop)
{
    YtdlpResult result;
    const std::string program = ytdlpProgram();
    if (program.empty()) {
        result.kind = YtdlpResult::Missing;
        result.error = "yt-dlp is not installed";
        return result;
    }
    // Must outlive runChild, since its destructor deletes the file the child reads.
    CookieFile cookieFile(url, cookies);
    ChildRun run;
    run.argv = {program, "--ignore-config", "--no-playlist", "--dump-single-json", "--no-warnings",
                "--no-progress", "--no-cache-dir", "--socket-timeout", "20"};
    if (!cookieFile.path().empty()) {
        run.argv.push_back("--cookies");
        run.argv.push_back(cookieFile.path());
    }
    // An empty --proxy makes yt-dlp connect directly, overriding the proxy environment set below.
    if (net::isLoopbackUrl(url)) {
        run.argv.push_back("--proxy");
        run.argv.push_back("");
    }
    run.argv.push_back("--");
    run.argv.push_back(url);
    run.extraEnv = net::childProxyEnvironment();
    run.timeoutMs = kParseTimeoutMs;
    run.shouldStop = [&stop] { return stop.load(); };
    const ChildResult child = runChild(run);

    if (!child.started) {
        result.kind = YtdlpResult::Missing;
        result.error = child.errors;
        return result;
    }
    // A run with both flags set counts as a timeout, not as a stop asked for by the caller.
    if (child.stopped && !child.timedOut) {
        result.kind = YtdlpResult::Stopped;
        return result;
    }
    if (child.timedOut) {
        result.error = "yt-dlp took too long";
        return result;
    }
    if (child.exitCode != 0) {
        result.error = lastErrorLine(child.errors);
        result.kind = isNoMedia(result.error) ? YtdlpResult::NoMedia : YtdlpResult::Failed;
        return result;
    }
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string errors;
    const std::string& out = child.output;
    if (!reader->parse(out.data(), out.data() + out.size(), &result.info, &errors) || !result.info.isObject()) {
        result.error = "yt-dlp gave no page description";
        return result;
    }
    dropLoneEntryNumber(result.info);
    result.kind = YtdlpResult::Ok;
    return result;
}
