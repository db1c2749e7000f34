#include "crash/minidump.h"

#include "platform/crash_handler.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>

QString MiniDump::m_appName;
QString MiniDump::m_appVertion;

namespace {
std::atomic<bool> g_enabled{false};
const char kMessageHead[] = "I'm so sorry, but the program crashed.\r\ndump file path: ";
const char kMessageTail[] = "\r\nYou can Email it to us.";
}

MiniDump::MiniDump() = default;
MiniDump::~MiniDump() = default;

MiniDump& MiniDump::operator=(const MiniDump&)
{
    return *this;
}

void MiniDump::setAppName(const QString& name)
{
    m_appName = name;
    if (g_enabled)
        ApplicationCrashHandler();
}

void MiniDump::setAppVersion(const QString& version)
{
    m_appVertion = version;
    if (g_enabled)
        ApplicationCrashHandler();
}

void MiniDump::EnableAutoDump()
{
    if (ApplicationCrashHandler())
        g_enabled = true;
}

QString MiniDump::reportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/dmp");
}

QString MiniDump::crashMessage(const QString& path)
{
    return QLatin1String(kMessageHead) + path + QLatin1String(kMessageTail);
}

// Prepares the report path and message for the fatal-signal handler and
// installs it. The "dmp" folder is made now, in the program's data folder
// (the current folder is the user's), writable by the user alone, so the
// message after a crash always names a file that was written.
bool MiniDump::ApplicationCrashHandler()
{
    const QString folder = reportFolder();
    if (!QDir().mkpath(folder)
        || !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        qDebug() << "[MiniDump::EnableAutoDump] cannot create" << folder;

    CrashReportSetup setup;
    setup.folder = QFile::encodeName(folder);
    setup.namePrefix = QFile::encodeName(m_appName + QLatin1Char('_') + m_appVertion + QLatin1Char('_'));
    setup.nameSuffix = ".dmp";
    setup.messageHead = kMessageHead;
    setup.messageTail = kMessageTail;
    if (!install_fatal_signal_handler(setup)) {
        qDebug() << "[MiniDump::EnableAutoDump] crash handler not installed";
        return false;
    }
    return true;
}

void MiniDump::CreateDumpFile(const char* path, int sig, const void* address)
{
    write_crash_report(path, sig, address);
}
