/*
 * Starts an installer after checking its SHA-256 and then ends the program. The launcher, quit
 * guard and quit hook are replaceable functions kept in static storage, and startVerified()
 * consults them in a fixed order.
 */
#include "installerstart.h"

#include "upgrade.h"

#include <platform/start_installer.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>

namespace installer_start {

namespace {

Launcher& launcher()
{
    // Created on first use, so a setter also works during the start-up of other static objects.
    static Launcher value;
    return value;
}

QuitHook& quitHook()
{
    static QuitHook value;
    return value;
}

QuitGuard& quitGuard()
{
    static QuitGuard value;
    return value;
}

} // namespace

void setLauncher(Launcher value)
{
    launcher() = std::move(value);
}

void setQuitHook(QuitHook hook)
{
    quitHook() = std::move(hook);
}

void setQuitGuard(QuitGuard guard)
{
    quitGuard() = std::move(guard);
}

QString sha256Of(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

bool isVerified(const QString& path)
{
    const QString expected = Upgrade::getInstance()->installerSha256();
    // An empty checksum fails before the file is read, and an unreadable file gives an empty hash
    // that cannot match. The comparison is case-sensitive, so the expected value must be lower
    // case here.
    return !expected.isEmpty() && sha256Of(path) == expected;
}

bool startVerified(const QString& path)
{
    if (!isVerified(path)) {
        qWarning() << "installer not started: its checksum does not match the update description";
        return false;
    }
    // The installer replaces the running program: open work is asked about first.
    if (quitGuard() && !quitGuard()())
        return false;
    const bool started = launcher() ? launcher()(path) : start_installer_detached(path);
    if (!started)
        return false;
    // Reached only after a successful start, so a failed launch leaves the program running.
    if (quitHook())
        quitHook()();
    else
        QCoreApplication::quit();
    return true;
}

} // namespace installer_start
