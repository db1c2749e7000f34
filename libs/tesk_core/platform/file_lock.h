#ifndef TESK_CORE_PLATFORM_FILE_LOCK_H
#define TESK_CORE_PLATFORM_FILE_LOCK_H

#include "tesk_core_global.h"

#include <QByteArray>
#include <QString>

namespace platform {

// An exclusive lock on a file, keyed by the file's path alone: two paths
// never share a lock. The system drops it when the process ends, however it
// ends, and no child process inherits it. The file also carries a short text
// for those who find it locked.
class TESK_CORE_EXPORT FileLock
{
public:
    enum Result { Taken, HeldElsewhere, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Makes the file when needed (owner only; never through a link) and takes
    // its lock without waiting. HeldElsewhere: another holder, also another
    // FileLock of this process. Failed: see errorString().
    Result take(const QString& path);
    void release();
    bool isHeld() const { return m_fd >= 0; }

    // Replaces the file's text; only while held.
    bool setText(const QByteArray& text);
    // The text of the file at path; empty when it cannot be read.
    static QByteArray text(const QString& path);

    QString errorString() const { return m_error; }

private:
    int m_fd = -1;
    QString m_error;
};

} // namespace platform

#endif // TESK_CORE_PLATFORM_FILE_LOCK_H
