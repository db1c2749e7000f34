#ifndef TESK_CORE_PLATFORM_OWN_FILE_H
#define TESK_CORE_PLATFORM_OWN_FILE_H

#include "tesk_core_global.h"

#include <QString>

#include <functional>
#include <sys/types.h>

// A file the program made itself under a name others can predict, in a
// folder others may write to (an export's side file). It is created new,
// never through a link and never over a file that is there, readable by the
// owner only while it is written; it is moved or removed only while its name
// still leads to the very file made here, so a link planted at either name is
// never followed. It is removed also when its folder was moved meanwhile.
class TESK_CORE_EXPORT OwnFile
{
public:
    OwnFile() = default;
    ~OwnFile();
    OwnFile(const OwnFile&) = delete;
    OwnFile& operator=(const OwnFile&) = delete;
    OwnFile(OwnFile&& other) noexcept;
    OwnFile& operator=(OwnFile&& other) noexcept;

    // Makes a new empty file at nameFor(0); when that name is taken (by
    // anything, a link included), at nameFor(n) for the first free n.
    // Invalid when no file could be made.
    static OwnFile create(const std::function<QString(int)>& nameFor);
    // The hidden file a result for path is written in before it takes its
    // name: side_filename(path, "part", n).
    static OwnFile createBeside(const QString& path);
    // Takes on a file the program has just made by other means (a lock
    // file), so that remove() finds it also after its folder was renamed.
    // Invalid when path is no regular file.
    static OwnFile adopt(const QString& path);

    bool isValid() const { return m_fd >= 0; }
    // Open for writing while the file is valid; the caller must not close it.
    int descriptor() const;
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
    // Gives the file the name dest, or the first free numbered_filename of
    // it when dest is taken; false when no name could be had.
    bool moveToFreeName(const QString& dest);
    // Removes the file, only while its name in the folder it was made in
    // (wherever that folder went) still leads to it.
    void remove();

private:
    void close();
    // 0, or why the file could not take the name dest (EEXIST: taken).
    int moveNoReplace(const QString& dest);

    int m_fd = -1;
    // The folder the file was made in, followed when it is renamed.
    int m_folderFd = -1;
    int m_error = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    QString m_path;
};

namespace platform {

// Gives the regular file at from the name wanted, or the first free
// numbered_filename of it, never replacing anything (a link included) and
// never copying. The name it took; empty when from is no regular file or no
// name could be had.
TESK_CORE_EXPORT QString move_to_free_name(const QString& from, const QString& wanted);

} // namespace platform

#endif // TESK_CORE_PLATFORM_OWN_FILE_H
