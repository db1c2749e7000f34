#ifndef SHELL_SYSTEM_FACTS_H
#define SHELL_SYSTEM_FACTS_H

#include <QOperatingSystemVersion>
#include <QString>

// The device id: the disk serial numbers separated by single blanks (the
// machine id when no serial is listed), "serialnumber" when neither exists.
// Worked out once per process.
QString get_device_id();

// The operating-system name of the usage events.
QString get_os_name();
// The mapping itself, for a given system description.
QString os_name_for(const QString &productType, const QString &productVersion,
                    int majorVersion, int minorVersion, int buildNumber);

// MiB of available physical memory, -1 when the system does not tell.
qint64 get_available_memory_mb();

// The language code of a translation file name: "lanague_zh_TW.qm" gives
// "zh_TW" (the text between the first "_" and the next ".").
QString qm_language_code(const QString &qmFileName);
// The same for the stored choice when the name is empty.
QString language_code_from_qm(const QString &qmFileName);

// The device id from the raw listings (exposed for tests).
QString device_id_from(const QString &diskSerials, const QString &machineId);

#endif // SHELL_SYSTEM_FACTS_H
