/*
 * Runs prepared statements on a SQLite file through its own named QtSql connection, so tests can
 * check or prepare settings without going through DataBase. The constructor opens that connection,
 * queries look it up by name, and the destructor removes it. The readers build on one another, and
 * a failed statement looks the same there as an empty result.
 */
#ifndef SQLPEEK_H
#define SQLPEEK_H

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantList>

// A second, independent connection to a settings file, for checking what
// the program wrote (or for writing fixtures the way older versions did).
class SqlInspect
{
public:
    // A fresh UUID stops two live instances from replacing each other's connection.
    explicit SqlInspect(const QString &file) : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    // No database handle or query is kept as a member, since Qt warns when a connection is removed
    // while in use.
    ~SqlInspect() { QSqlDatabase::removeDatabase(m_name); }

    bool exec(const QString &sql, const QVariantList &binds = QVariantList())
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare(sql);
        for (const QVariant &v : binds)
            query.addBindValue(v);
        return query.exec();
    }

    QList<QVariantList> rows(const QString &sql, const QVariantList &binds = QVariantList())
    {
        QList<QVariantList> result;
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.prepare(sql);
        for (const QVariant &v : binds)
            query.addBindValue(v);
        if (!query.exec())
            return result;
        while (query.next()) {
            QVariantList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << query.value(i);
            result << row;
        }
        return result;
    }

    QVariant value(const QString &sql, const QVariantList &binds = QVariantList())
    {
        const auto r = rows(sql, binds);
        return r.isEmpty() ? QVariant() : r.first().value(0);
    }

    // An absent key and a stored empty text both come back as an empty string.
    QString config(const QString &key)
    {
        return value(QStringLiteral("SELECT value FROM config WHERE param = ?"), {key}).toString();
    }

private:
    QString m_name;
};

#endif // SQLPEEK_H
