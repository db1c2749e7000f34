#include "platform/own_file.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxNames = 1000;

QString numberedName(const QString& path, int n)
{
    if (n == 0)
        return path;
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    QString name = info.fileName();
    if (!suffix.isEmpty() && name.size() > suffix.size() + 1)
        name.chop(suffix.size() + 1);
    name += QString::number(n);
    if (!suffix.isEmpty() && info.fileName().size() > suffix.size() + 1)
        name += QLatin1Char('.') + suffix;
    return info.dir().filePath(name);
}

// The process's umask, read without changing it: umask() itself can only be
// read by setting it, which would race with files other threads create.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask) & 0777;
        }
    }
    // Kernels before 4.7 do not list it.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

// Moves from to to when to is free; EEXIST when it is not.
int renameNoReplace(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without the flag: a hard link never replaces either.
    if (::link(from.constData(), to.constData()) != 0)
        return errno;
    ::unlink(from.constData());
    return 0;
}

} // namespace

OwnFile::~OwnFile()
{
    close();
}

OwnFile::OwnFile(OwnFile&& other) noexcept
{
    *this = std::move(other);
}

OwnFile& OwnFile::operator=(OwnFile&& other) noexcept
{
    if (this != &other) {
        close();
        m_fd = other.m_fd;
        m_error = other.m_error;
        m_device = other.m_device;
        m_inode = other.m_inode;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
        other.m_path.clear();
    }
    return *this;
}

OwnFile OwnFile::create(const QString& wantedPath)
{
    OwnFile file;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int n = 0; n < kMaxNames; ++n) {
        const QString candidate = numberedName(wantedPath, n);
        const int fd = ::open(QFile::encodeName(candidate).constData(), kFlags, 0600);
        if (fd < 0) {
            file.m_error = errno;
            if (errno == EEXIST || errno == ELOOP)
                continue;
            return file;
        }
        struct stat made = {};
        if (::fstat(fd, &made) != 0) {
            file.m_error = errno;
            ::close(fd);
            ::unlink(QFile::encodeName(candidate).constData());
            return file;
        }
        file.m_fd = fd;
        file.m_error = 0;
        file.m_device = made.st_dev;
        file.m_inode = made.st_ino;
        file.m_path = candidate;
        return file;
    }
    return file;
}

bool OwnFile::isIntact() const
{
    if (!isValid())
        return false;
    struct stat now = {};
    if (::lstat(QFile::encodeName(m_path).constData(), &now) != 0)
        return false;
    return S_ISREG(now.st_mode) && now.st_dev == m_device && now.st_ino == m_inode;
}

bool OwnFile::moveTo(const QString& dest)
{
    if (!isIntact())
        return false;
    if (renameNoReplace(QFile::encodeName(m_path), QFile::encodeName(dest)) != 0)
        return false;
    m_path = dest;
    // Private while it was written; the result is an ordinary file of the
    // user's. Through the descriptor: the name may already lead elsewhere.
    ::fchmod(m_fd, 0666 & ~currentUmask());
    return true;
}

void OwnFile::remove()
{
    if (isIntact())
        ::unlink(QFile::encodeName(m_path).constData());
    close();
    m_path.clear();
}

void OwnFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}
