#ifndef TESK_CORE_DATABASE_RECOVERY_H
#define TESK_CORE_DATABASE_RECOVERY_H

#include "tesk_core_global.h"

#include <QString>

// Moves a damaged database file out of the way, with the journal, WAL and
// shared-memory files SQLite keeps beside it, as "<file>.broken-<local date
// and time>", so the next open starts a fresh file and the damaged one is
// kept for a look. Every connection to it must be closed. Returns the new
// name; empty when the file could not be moved.
TESK_CORE_EXPORT QString move_broken_database_aside(const QString& path);

// For the users of Qt SQL (tesk_core itself does not link it).
#ifdef QT_SQL_LIB
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// What is wrong with an open SQLite database: empty when SQLite's integrity
// check passes, else its answer or the error that stopped it (a file that
// is no database at all).
inline QString sqlite_damage(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check")))
        return query.lastError().text();
    if (!query.next())
        return QStringLiteral("no answer to the integrity check");
    QString answer = query.value(0).toString();
    // One line for the log, however many problems SQLite lists.
    return answer == QLatin1String("ok") ? QString() : answer.replace(QLatin1Char('\n'), QLatin1String("; "));
}
#endif // QT_SQL_LIB

#endif // TESK_CORE_DATABASE_RECOVERY_H
