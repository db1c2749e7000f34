/*
 * Gathers facts about the machine and turns them into the strings and numbers the backend link
 * uses. The mappings take their input as parameters, while thin wrappers feed them live values
 * from Qt, the platform layer or the stored settings. Only the device id is kept between calls.
 */
#include "shell/backendlink/system_facts.h"

#include "platform/system_facts.h"
#include "shell/settings/config.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QSysInfo>

namespace {

// This program's application id for the machine-id hash (any fixed 128 bits).
const char kDeviceIdAppId[] = "26ec5bd0ff724bd9893b92e83ec4759a";

// Drops the column title of a serial listing and folds line breaks and runs of blanks:
// "SerialNumber", "A1" and "B2" on separate lines become "A1 B2".
QString cleaned(QString text)
{
    text.remove(QStringLiteral("serialnumber"), Qt::CaseInsensitive);
    return text.simplified();
}

} // namespace

QString device_id_from(const QString &diskSerials, const QString &machineId)
{
    QString id = cleaned(diskSerials);
    if (id.isEmpty())
        id = cleaned(machineId);
    return id.isEmpty() ? QStringLiteral("serialnumber") : id;
}

QString get_device_id()
{
    static QMutex mutex;
    static QString deviceId;
    // Held during the lookup as well, so simultaneous first callers wait for one result.
    // device_id_from() never returns an empty string, so an empty deviceId means not worked out
    // yet.
    QMutexLocker lock(&mutex);
    if (deviceId.isEmpty())
        deviceId = device_id_from(platform::disk_serial_numbers(),
                                  platform::app_specific_machine_id(QByteArray::fromHex(kDeviceIdAppId)));
    return deviceId;
}

QString os_name_for(const QString &productType, const QString &productVersion,
                    int majorVersion, int minorVersion, int buildNumber)
{
    if (productType == QLatin1String("windows")) {
        if (majorVersion == 6) {
            switch (minorVersion) {
            case 1: return QStringLiteral("Windows_7");
            case 2: return QStringLiteral("Windows_8");
            case 3: return QStringLiteral("Windows_8.1");
            default: return QStringLiteral("unknown_Windows_version");
            }
        }
        // Windows 11 still reports version 10.0, so only the build tells them apart: 22000 gives
        // Windows_11, 19045 gives Windows_10.
        if (majorVersion == 10 && minorVersion == 0)
            return buildNumber > 21999 ? QStringLiteral("Windows_11") : QStringLiteral("Windows_10");
        return QStringLiteral("unknown_Windows_version");
    }
    if (productType == QLatin1String("macos")) {
        // From version 11 on the major number alone is used: "14.2.1" gives "macOS_14".
        const QString first = productVersion.split(QLatin1Char('.')).value(0);
        if (first == QLatin1String("10")) {
            if (productVersion.startsWith(QLatin1String("10.15")))
                return QStringLiteral("macOS_10.15");
            if (productVersion.startsWith(QLatin1String("10.14")))
                return QStringLiteral("macOS_10.14");
            return QStringLiteral("macOS_10.x(Other versions)");
        }
        return QStringLiteral("macOS_") + first;
    }
    return QStringLiteral("Non-Windows_or_macOS_systems");
}

QString get_os_name()
{
    // On Windows the micro version holds the build number that the mapping needs.
    const QOperatingSystemVersion current = QOperatingSystemVersion::current();
    return os_name_for(QSysInfo::productType(), QSysInfo::productVersion(),
                       current.majorVersion(), current.minorVersion(), current.microVersion());
}

qint64 get_available_memory_mb()
{
    const qint64 bytes = platform::available_physical_memory_bytes();
    // Shifting by 20 divides by 1048576 and rounds down: 8589934592 bytes give 8192. Negative
    // values skip the shift and become -1.
    return bytes < 0 ? -1 : (bytes >> 20);
}

QString qm_language_code(const QString &qmFileName)
{
    const int underscore = qmFileName.indexOf(QLatin1Char('_'));
    const int start = underscore < 0 ? 0 : underscore + 1;
    // The search starts after the underscore, so earlier dots do not matter. In "lanague_zh_TW.qm"
    // start is 8 and the dot is at 13, giving five characters. Without an underscore, "fr.qm"
    // gives "fr".
    const int dot = qmFileName.indexOf(QLatin1Char('.'), start);
    return dot < 0 ? qmFileName.mid(start) : qmFileName.mid(start, dot - start);
}

QString language_code_from_qm(const QString &qmFileName)
{
    return qm_language_code(qmFileName.isEmpty() ? Config::instance()->getLanguageFile() : qmFileName);
}
