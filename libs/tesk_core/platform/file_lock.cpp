/*
 * Holds an exclusive flock through an open descriptor, so the lock lasts until release() closes
 * m_fd. setText() needs a successful take() first, while text() reads by path without taking the
 * lock.
 */
#include "platform/file_lock.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FileLock::~FileLock()
{
    release();
}

FileLock::Result FileLock::take(const QString& path)
{
    // Dropped first, so a take that fails leaves this object holding nothing.
    release();
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return Failed;
    }
    // flock belongs to the open file, not the process: a second open of the
    // same file here is refused as another process's would be.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR)
            continue;
        // Saved before close(), which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return HeldElsewhere;
        m_error = QString::fromLocal8Bit(std::strerror(error));
        return Failed;
    }
    m_fd = fd;
    return Taken;
}

void FileLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool FileLock::setText(const QByteArray& text)
{
    // Emptied first, so a shorter text keeps no tail of a longer one.
    if (m_fd < 0 || ::ftruncate(m_fd, 0) != 0)
        return false;
    return ::pwrite(m_fd, text.constData(), size_t(text.size()), 0) == text.size();
}

QByteArray FileLock::text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // Text beyond 4096 bytes is cut off.
    return file.read(4096);
}

} // namespace platform
