/*
 * Turns WebVTT text into timed LRC lines and writes them to a file. The text is read line by line:
 * a timing line sets the start of a cue, the text lines after it gather, and a blank line, the
 * next timing line or the end of input closes it. Times travel as centiseconds, with -1 meaning
 * that no valid cue is open. The file conversion wraps this parser and publishes its result by
 * renaming a finished temporary file.
 */
#include "lyrics.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Upper bound of what is read from one file; text past it is ignored.
constexpr size_t kMaxVttBytes = 16 * 1024 * 1024;

std::string trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    if (first == std::string::npos)
        return std::string();
    // The first search found a non-blank character, so the last one exists too and the length
    // cannot underflow.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// "hh:mm:ss.mmm" or "mm:ss.mmm" in centiseconds; -1 when malformed.
long long centisecondsOf(const std::string& stamp)
{
    int parts[3] = {0, 0, 0};
    int count = 0;
    size_t pos = 0;
    // Fields before a colon are stored; the one without a colon is the seconds and ends the parse.
    // "01:02:03.456" stores 1 and 2, then yields ((1 * 60 + 2) * 60 + 3) * 100 + 45 = 372345. A
    // third colon fills parts and falls out to -1.
    while (count < 3) {
        const size_t colon = stamp.find(':', pos);
        const std::string field = stamp.substr(pos, colon == std::string::npos ? std::string::npos : colon - pos);
        if (colon == std::string::npos) {
            // Seconds with their fraction.
            const size_t dot = field.find_first_of(".,");
            // Exactly three fraction digits are required, since the value is divided as
            // milliseconds below.
            if (dot == std::string::npos || dot == 0 || field.size() - dot - 1 != 3)
                return -1;
            for (size_t i = 0; i < field.size(); ++i)
                if (i != dot && (field[i] < '0' || field[i] > '9'))
                    return -1;
            const long long seconds = std::atoll(field.substr(0, dot).c_str());
            const long long millis = std::atoll(field.substr(dot + 1).c_str());
            if (seconds > 59)
                return -1;
            long long minutes = 0, hours = 0;
            if (count == 1) {
                minutes = parts[0];
            } else if (count == 2) {
                hours = parts[0];
                minutes = parts[1];
            }
            // Minutes are limited only when hours are given; "75:00.000" is accepted as 75
            // minutes.
            if (count == 2 && minutes > 59)
                return -1;
            return ((hours * 60 + minutes) * 60 + seconds) * 100 + millis / 10;
        }
        if (field.empty() || field.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        parts[count++] = std::atoi(field.c_str());
        pos = colon + 1;
    }
    return -1;
}

// Drops everything between < and >, then decodes a few entities. A < that is never closed swallows
// the rest of the line, while a > outside a tag stays.
std::string withoutMarkup(const std::string& text)
{
    std::string plain;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<')
            inTag = true;
        else if (c == '>' && inTag)
            inTag = false;
        else if (!inTag)
            plain += c;
    }
    // &amp; has to come last: "&amp;lt;" must end as the text "&lt;", not be decoded a second time
    // to "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&lrm;", ""}, {"&rlm;", ""}, {"&amp;", "&"}};
    for (const auto& entity : entities) {
        const std::string from = entity.first;
        for (size_t at = plain.find(from); at != std::string::npos; at = plain.find(from, at)) {
            plain.replace(at, from.size(), entity.second);
            // Continues behind the inserted text, so a replacement is not scanned again.
            at += std::string(entity.second).size();
        }
    }
    return trimmed(plain);
}

// Minutes run on past 59 because the stamp has no hours: 372345 becomes [62:03.45].
std::string stampText(long long centiseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "[%02lld:%02lld.%02lld]", centiseconds / 6000, centiseconds / 100 % 60,
                  centiseconds % 100);
    return text;
}

} // namespace

std::vector<std::string> lyricsFromVtt(const std::string& vtt)
{
    std::vector<std::string> lines;
    std::istringstream input(vtt);
    std::string line;
    long long start = -1;
    std::string text;
    // Closes the open cue, if any, and resets both variables. Without a valid start or any text
    // nothing is added.
    const auto flush = [&] {
        const std::string cue = trimmed(text);
        if (start >= 0 && !cue.empty())
            lines.push_back(stampText(start) + cue);
        start = -1;
        text.clear();
    };
    while (std::getline(input, line)) {
        line = trimmed(line);
        if (line.empty()) {
            flush();
            continue;
        }
        const size_t arrow = line.find("-->");
        if (arrow != std::string::npos) {
            flush();
            // Only the part before the arrow is parsed, so the end time and cue settings are
            // ignored. A malformed stamp leaves start at -1, which makes the following text lines
            // be skipped.
            start = centisecondsOf(trimmed(line.substr(0, arrow)));
            continue;
        }
        if (start < 0)
            continue; // header, cue identifier, NOTE or STYLE block
        const std::string plain = withoutMarkup(line);
        if (!plain.empty())
            text += (text.empty() ? "" : " ") + plain;
    }
    // The last cue may end with the input instead of a blank line.
    flush();
    return lines;
}

bool convertVttFileToLyrics(const std::string& vttPath, const std::string& lrcPath)
{
    std::ifstream in(vttPath, std::ios::binary);
    if (!in)
        return false;
    std::string vtt;
    vtt.resize(kMaxVttBytes);
    in.read(&vtt[0], std::streamsize(vtt.size()));
    // Cuts the buffer to the bytes really read; a short read sets the stream's fail state but is
    // no error here.
    vtt.resize(size_t(in.gcount()));
    const std::vector<std::string> lines = lyricsFromVtt(vtt);
    if (lines.empty())
        return false;
    // An earlier LRC file stays untouched until the new one is complete.
    const std::string temporary = lrcPath + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& lyric : lines)
            out << lyric << '\n';
        // Flushing first brings buffered write errors, such as a full disk, into the stream state
        // tested next. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), lrcPath.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
