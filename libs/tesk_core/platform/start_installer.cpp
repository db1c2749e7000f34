#include "platform/start_installer.h"

#include "child_guard.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The installer outlives the program on purpose: a session of its own,
// reparented at once (double fork), holding none of the program's files.
// True once it runs.
bool spawn_detached(const QByteArray& program, const QByteArray& folder)
{
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0)
        return false;
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Between fork and exec: only async-signal-safe calls.
        setsid();
        // _Fork: no fork handlers, which could wait on locks of threads
        // that do not exist in this copy.
        if (_Fork() == 0) {
            child_close_inherited_at_exec();
            int error = 0;
            if (chdir(folder.constData()) != 0)
                error = errno;
            if (error == 0) {
                char* const argv[] = {const_cast<char*>(program.constData()), nullptr};
                execv(program.constData(), argv);
                error = errno;
            }
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }
    close(report[1]);
    waitpid(child, nullptr, 0);
    return child_exec_result(report[0]) == 0;
}

} // namespace

bool start_installer_detached(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return false;
    return spawn_detached(QFile::encodeName(info.absoluteFilePath()), QFile::encodeName(info.absolutePath()));
}
