#include "platform/start_installer.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

bool start_installer_detached(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner))
        return false;
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
}
