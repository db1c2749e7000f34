#ifndef SHELL_DATABASE_H
#define SHELL_DATABASE_H

#include <QMutex>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QThreadStorage>
#include <QVariantMap>

// The SQLite settings database: tables config, location and login_emails.
// Every thread gets its own connection to the one file (Qt allows a
// connection only in the thread that made it); key reads and writes are
// serialised by one mutex.
class DataBase
{
public:
    static DataBase *instance();

    DataBase();
    ~DataBase();
    DataBase(const DataBase &) = delete;
    DataBase &operator=(const DataBase &) = delete;

    // Creates or upgrades the file; copies the earlier product's file first.
    void open(const QString &filePath);
    QString filePath() const { return m_path; }
    // False when the file could not be opened (its folder cannot be
    // written): reads give nothing and writes are dropped.
    bool isUsable() const { return m_usable; }

    QString getValue(const QString &key);
    void setValue(const QString &key, const QString &value);

    bool exec(const QString &statement, const QVariantMap &binds = QVariantMap());
    bool tableExists(const QString &table);

    int insertDefaultLocation();
    int addLocation(const QString &path);
    int getLocationId(const QString &path);
    int setCurrentLocation(const QString &path);

    QStringList getLoginEmails();
    // The password column is kept for the file format but always holds
    // empty text: passwords live in the system secret store.
    void saveLoginEmail(const QString &email, const QString &password = QString());
    void removeLoginEmail(const QString &email);

    // The path the earlier product kept its file under, for this file path.
    static QString earlierProductPath(const QString &filePath);

private:
    void replaceIfDamaged();
    bool hasClearPasswords();
    QSqlDatabase connection();

    struct Connection;
    QString m_path;
    QString m_connectionPrefix;
    QMutex m_mutex;
    bool m_usable = false;
    QThreadStorage<Connection *> m_connections;
};

#endif // SHELL_DATABASE_H
