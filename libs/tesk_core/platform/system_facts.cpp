/*
 * Gathers facts about the machine from lsblk, small system files and sysinfo(). Nothing is cached,
 * so each call that reads the system does so again, and disk_serial_numbers blocks while its tool
 * runs. Failures come back as an empty string or -1, never as an exception or a message.
 * app_specific_machine_id builds on machine_id and is empty whenever that is.
 */
#include "system_facts.h"

#include "platform/child_process.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMessageAuthenticationCode>
#include <QTextStream>

#include <sys/sysinfo.h>

namespace platform {

QString disk_serial_numbers(int timeoutMs)
{
    ChildProcess lsblk;
    lsblk.start(QStringLiteral("lsblk"), {QStringLiteral("-d"), QStringLiteral("-n"),
                                          QStringLiteral("-o"), QStringLiteral("SERIAL")});
    if (!lsblk.waitForFinished(timeoutMs)) {
        // The killed tool gets up to one more second to end, so the call can last timeoutMs plus
        // 1000 ms.
        lsblk.kill();
        lsblk.waitForFinished(1000);
        return QString();
    }
    if (lsblk.exitStatus() != QProcess::NormalExit || lsblk.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(lsblk.readAllStandardOutput());
}

QString operating_system_name()
{
    return QStringLiteral("Linux");
}

QString machine_id()
{
    // The second path is tried when the first cannot be opened or holds only white space.
    for (const char *path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            const QString id = QString::fromLatin1(file.readAll()).trimmed();
            if (!id.isEmpty())
                return id;
        }
    }
    return QString();
}

QString app_specific_machine_id(const QByteArray &appId)
{
    const QString id = machine_id();
    if (id.isEmpty())
        return QString();
    // The id is 128 bits written as hex; anything else is keyed as it stands.
    QByteArray key = QByteArray::fromHex(id.toLatin1());
    // 32 hex digits give 16 bytes. fromHex skips characters that are not hex, so the size shows
    // whether the id had the expected form.
    if (key.size() != 16)
        key = id.toUtf8();
    const QByteArray mac = QMessageAuthenticationCode::hash(appId, key, QCryptographicHash::Sha256);
    // Half of the 32-byte hash is kept: 16 bytes, written as 32 hex digits.
    return QString::fromLatin1(mac.left(16).toHex());
}

qint64 available_physical_memory_bytes()
{
    // MemAvailable counts reclaimable caches too, which is what "free for a
    // new job" means; sysinfo() is the fallback on kernels without it.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream in(&meminfo);
        QString line;
        while (in.readLineInto(&line)) {
            if (line.startsWith(QLatin1String("MemAvailable:"))) {
                // "MemAvailable:   2048 kB" splits into three parts; the second, 2048, times 1024
                // gives 2097152 bytes.
                const QStringList parts = line.simplified().split(QLatin1Char(' '));
                bool ok = false;
                const qint64 kib = parts.value(1).toLongLong(&ok);
                if (ok)
                    return kib * 1024;
            }
        }
    }
    struct sysinfo info {};
    if (sysinfo(&info) != 0)
        return -1;
    return static_cast<qint64>(info.freeram) * info.mem_unit;
}

} // namespace platform
