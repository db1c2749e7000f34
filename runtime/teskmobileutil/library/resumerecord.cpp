/*
 * Remembers which server version a partial download came from, in a three-line text file beside
 * it: total size, ETag and Last-Modified. The constructor loads it, matches compares it with a new
 * response, and store or remove change file and fields together.
 */
#include "resumerecord.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

ResumeRecord::ResumeRecord(const std::string& filePath)
    : m_path(filePath + ".resume")
{
    std::ifstream in(m_path);
    std::string total;
    if (!std::getline(in, total) || !std::getline(in, m_etag) || !std::getline(in, m_lastModified))
        return;
    char* end = nullptr;
    m_total = std::strtoll(total.c_str(), &end, 10);
    // The whole line must be a number; "123x" or an empty line does not count as a record.
    m_exists = end != total.c_str() && *end == '\0';
}

bool ResumeRecord::matches(const TransferHead& head) const
{
    // A validator the server no longer sends cannot confirm anything.
    if (m_total >= 0 && head.total != m_total)
        return false;
    if (!m_etag.empty() && head.etag != m_etag)
        return false;
    return m_lastModified.empty() || head.lastModified == m_lastModified;
}

void ResumeRecord::store(const TransferHead& head)
{
    // Without range support nothing can be resumed, and a line break inside a value would shift
    // the lines read back.
    if (!head.acceptsRanges || head.etag.find('\n') != std::string::npos
        || head.lastModified.find('\n') != std::string::npos) {
        remove();
        return;
    }
    m_total = head.total;
    m_etag = head.etag;
    m_lastModified = head.lastModified;
    const std::string temporary = m_path + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << m_total << '\n' << m_etag << '\n' << m_lastModified << '\n';
        if (!out.flush()) {
            out.close();
            unlink(temporary.c_str());
            return;
        }
    }
    // Renaming replaces the old record in one step, so a reader never meets a half-written one.
    m_exists = std::rename(temporary.c_str(), m_path.c_str()) == 0;
}

void ResumeRecord::remove()
{
    unlink(m_path.c_str());
    m_exists = false;
    m_total = -1;
    m_etag.clear();
    m_lastModified.clear();
}
