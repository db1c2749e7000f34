#ifndef TESKMOBILEUTIL_RESUMERECORD_H
#define TESKMOBILEUTIL_RESUMERECORD_H

#include "filetransfer.h"

#include <cstdint>
#include <string>

// What the server said about a file when its download began, kept beside
// the partial file ("<file>.resume"), so that a later run (also after the
// program ended) continues from the bytes on disk only while the server
// still offers the same file.
class ResumeRecord
{
public:
    explicit ResumeRecord(const std::string& filePath);

    // A record was read: the server offered ranges when it was written.
    bool exists() const { return m_exists; }
    int64_t total() const { return m_total; }
    // The head of a ranged answer still names the recorded file.
    bool matches(const TransferHead& head) const;

    // Keeps the head's validators when the server offers ranges, else
    // forgets them (a later run then starts over).
    void store(const TransferHead& head);
    void remove();

private:
    std::string m_path;
    bool m_exists = false;
    int64_t m_total = -1;
    std::string m_etag;
    std::string m_lastModified;
};

#endif // TESKMOBILEUTIL_RESUMERECORD_H
