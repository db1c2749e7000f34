#ifndef TESK_CORE_PLATFORM_OWN_FILE_H
#define TESK_CORE_PLATFORM_OWN_FILE_H

#include "tesk_core_global.h"

#include <QString>

#include <sys/types.h>

// A file the program made itself under a name others can predict, in a
// folder others may write to (an export's side file). It is created new,
// never through a link and never over a file that is there, readable by the
// owner only while it is written; it is moved or removed only while its name
// still leads to the very file made here, so a link planted at either name is
// never followed.
class TESK_CORE_EXPORT OwnFile
{
public:
    OwnFile() = default;
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;

    // Makes a new empty file at wantedPath; when that name is taken (by
    // anything, a link included), at "<base><n>.<suffix>" for the first free
    // n. Invalid when no file could be made.
    static OwnFile create(const QString& wantedPath);

    bool isValid() const { return m_fd >= 0; }
    // Why create() made no file: the errno of the last attempt, else 0.
    int error() const { return m_error; }
    QString path() const { return m_path; }

    // Whether the name still leads to the file made here, a regular file.
    bool isIntact() const;
    // Gives the file the name dest, never replacing anything found there.
    // Once moved, the file has the mode any new file of the user gets (0666
    // less the umask). False (and nothing moved) when the name is taken or
    // the file is no longer the one made here.
    bool moveTo(const QString& dest);
    // Removes the file, only while the name still leads to it.
    void remove();

private:
    void close();

    int m_fd = -1;
    int m_error = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_path;
};

#endif // TESK_CORE_PLATFORM_OWN_FILE_H
