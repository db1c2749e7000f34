#include "database_recovery.h"

#include <QDateTime>
#include <QFile>

QString move_broken_database_aside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString aside = path + QStringLiteral(".broken-") + stamp;
    // Never over an earlier one of the same second.
    for (int n = 2; QFile::exists(aside); ++n)
        aside = path + QStringLiteral(".broken-%1-%2").arg(stamp).arg(n);
    if (!QFile::rename(path, aside))
        return QString();
    // A journal left beside a fresh file would be played into it.
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        const QString file = path + QLatin1String(companion);
        if (QFile::exists(file))
            QFile::rename(file, aside + QLatin1String(companion));
    }
    return aside;
}
