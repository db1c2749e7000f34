#include "platform/own_file.h"

#include "utils.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxNames = 1000;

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

// The name a move tries n-th for dest: dest itself first.
QString candidateName(const QString& dest, int n)
{
    return n == 0 ? dest : numbered_filename(dest, n);
}

// A handle on the folder path is in that stays with the folder when it is
// renamed; -1 when it cannot be had.
int openFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    return ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

namespace platform {

QString move_to_free_name(const QString& from, const QString& wanted)
{
    struct stat found = {};
    const QByteArray source = QFile::encodeName(from);
    if (::lstat(source.constData(), &found) != 0 || !S_ISREG(found.st_mode))
        return QString();
    for (int n = 0; n < kMaxNames; ++n) {
        const QString candidate = candidateName(wanted, n);
        const int error = renameNoReplace(source, QFile::encodeName(candidate));
        if (error == 0)
            return candidate;
        if (error != EEXIST)
            return QString();
    }
    return QString();
}

} // namespace platform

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
        m_folderFd = other.m_folderFd;
        m_error = other.m_error;
        m_device = other.m_device;
        m_inode = other.m_inode;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
        other.m_folderFd = -1;
        other.m_path.clear();
    }
    return *this;
}

OwnFile OwnFile::create(const std::function<QString(int)>& nameFor)
{
    OwnFile file;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    for (int n = 0; n < kMaxNames; ++n) {
        const QString candidate = nameFor(n);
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
        file.m_folderFd = openFolderOf(candidate);
        file.m_error = 0;
        file.m_device = made.st_dev;
        file.m_inode = made.st_ino;
        file.m_path = candidate;
        return file;
    }
    return file;
}

OwnFile OwnFile::createBeside(const QString& path)
{
    return create([path](int n) { return side_filename(path, QStringLiteral("part"), n); });
}

OwnFile OwnFile::adopt(const QString& path)
{
    OwnFile file;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    struct stat found = {};
    if (fd < 0 || ::fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        file.m_error = errno;
        if (fd >= 0)
            ::close(fd);
        return file;
    }
    file.m_fd = fd;
    file.m_folderFd = openFolderOf(path);
    file.m_device = found.st_dev;
    file.m_inode = found.st_ino;
    file.m_path = path;
    return file;
}

int OwnFile::descriptor() const
{
    return m_fd;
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

int OwnFile::moveNoReplace(const QString& dest)
{
    if (!isIntact())
        return ENOENT;
    const int error = renameNoReplace(QFile::encodeName(m_path), QFile::encodeName(dest));
    if (error != 0)
        return error;
    m_path = dest;
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = openFolderOf(dest);
    // Private while it was written; the result is an ordinary file of the
    // user's. Through the descriptor: the name may already lead elsewhere.
    ::fchmod(m_fd, 0666 & ~currentUmask());
    return 0;
}

bool OwnFile::moveTo(const QString& dest)
{
    return moveNoReplace(dest) == 0;
}

bool OwnFile::moveToFreeName(const QString& dest)
{
    for (int n = 0; n < kMaxNames; ++n) {
        const int error = moveNoReplace(candidateName(dest, n));
        if (error == 0)
            return true;
        if (error != EEXIST)
            return false;
    }
    return false;
}

void OwnFile::remove()
{
    if (isValid() && m_folderFd >= 0) {
        // By the folder's handle: a renamed folder still holds the file.
        const QByteArray name = QFile::encodeName(QFileInfo(m_path).fileName());
        struct stat now = {};
        if (::fstatat(m_folderFd, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(now.st_mode)
            && now.st_dev == m_device && now.st_ino == m_inode)
            ::unlinkat(m_folderFd, name.constData(), 0);
    }
    close();
    m_path.clear();
}

void OwnFile::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_fd = -1;
    m_folderFd = -1;
}
