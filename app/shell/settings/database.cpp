/*
 * Keeps settings, folder locations and login e-mails in one SQLite file, and repairs or seeds that
 * file when it is opened. open() must come first, since it sets the path and the m_usable flag
 * that the queries depend on. Queries get their thread's connection from connection(), made on
 * first use. getValue() and setValue() hold m_mutex; the location and e-mail queries run without
 * it. The current folder is handed to StoragePath from open(), together with this object.
 */
#include "shell/settings/database.h"

#include "shell/settings/storagepath.h"

#include "database_recovery.h"
#include "service_secrets.h"
#include "utils.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <mutex>

namespace {

// Compared with the stored dbversion in open(). Raising it makes each older file get
// is_use_source_path set back to 1 once more, then the new number.
const int kSchemaVersion = 3;

const char kCreateLocation[] =
    "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)";
const char kCreateConfig[] =
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, "
    "value  TEXT NOT NULL)";
const char kCreateLoginEmails[] =
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, "
    "pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))";

// Numbers both objects and connections, so no two connections share a name. If the first object
// takes 0 and its connection 1, the name is "vantorix-settings-0-1".
QAtomicInt g_serial;

// The columns are NOT NULL; a null QString would bind as NULL.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void logError(const QSqlQuery &query)
{
    qWarning() << "数据库错误:" << query.lastError().text();
}

} // namespace

// Owned by the thread storage: the connection goes away with its thread.
struct DataBase::Connection
{
    explicit Connection(const QString &n) : name(n) {}
    // Qt wants no handle or query still using the connection at this point, which is why only the
    // name is kept as a member.
    ~Connection() { QSqlDatabase::removeDatabase(name); }
    QString name;
};

DataBase *DataBase::instance()
{
    static DataBase *db = nullptr;
    static std::once_flag once;
    // open() runs inside call_once, so nothing it calls may come back to instance(); StoragePath
    // is handed the object itself.
    std::call_once(once, [] {
        db = new DataBase;
        db->open(StoragePath::instance()->databasePath());
    });
    return db;
}

DataBase::DataBase()
    : m_connectionPrefix(QStringLiteral("vantorix-settings-%1-").arg(g_serial.fetchAndAddOrdered(1)))
{
}

DataBase::~DataBase()
{
    // Only this thread's connection can be dropped here; the others leave
    // with their threads.
    m_connections.setLocalData(nullptr);
    StoragePath::instance()->forgetDatabase(this);
}

// Replaces each occurrence, in folder and file names alike. A path without the name comes back
// unchanged, which open() takes as no earlier file to copy.
QString DataBase::earlierProductPath(const QString &filePath)
{
    QString earlier = filePath;
    earlier.replace(QStringLiteral("Vantorix"), QStringLiteral("Tarnello"));
    return earlier;
}

// A damaged file would lose every setting on every start without a word:
// it is kept aside once, with the cause, and a fresh one takes its place.
void DataBase::replaceIfDamaged()
{
    const QString damage = sqlite_damage(connection());
    if (damage.isEmpty())
        return;
    // Closed before the move, since Windows can refuse to rename an open file, and so that the
    // next connection() opens anew.
    m_connections.setLocalData(nullptr);
    const QString aside = move_broken_database_aside(m_path);
    qWarning().noquote() << QStringLiteral("[DataBase] the settings database %1 is damaged (%2); %3")
                                .arg(QDir::toNativeSeparators(m_path), damage,
                                     aside.isEmpty() ? QStringLiteral("it cannot be moved aside")
                                                     : QStringLiteral("kept as %1, starting with fresh settings")
                                                           .arg(QDir::toNativeSeparators(aside)));
    // Connecting creates an empty file where the old one was moved away; open() then adds tables
    // and defaults as on a first start.
    m_usable = connection().isOpen();
}

QSqlDatabase DataBase::connection()
{
    if (!m_connections.hasLocalData()) {
        const QString name = m_connectionPrefix + QString::number(g_serial.fetchAndAddOrdered(1));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            db.setUserName(service_secret(TeskSecret::DatabaseUser));
            db.setPassword(service_secret(TeskSecret::DatabasePassword));
            if (!db.open())
                qWarning() << "数据库错误:" << db.lastError().text();
        }
        m_connections.setLocalData(new Connection(name));
    }
    // The false stops Qt from trying to open a closed connection again on each query; open()
    // notices the failure through isOpen().
    return QSqlDatabase::database(m_connections.localData()->name, false);
}

void DataBase::open(const QString &filePath)
{
    m_path = filePath;
    // Drops only the calling thread's connection. A thread that had connected earlier would stay
    // on the former file, so call open() before sharing the object.
    m_connections.setLocalData(nullptr);

    const QString earlier = earlierProductPath(filePath);
    // Must run before the first connection(): connecting creates a missing file, and the copy
    // would then be skipped because the target exists.
    if (earlier != filePath && QFileInfo::exists(earlier) && !QFileInfo::exists(filePath))
        QFile::copy(earlier, filePath);

    m_usable = connection().isOpen();
    if (m_usable)
        replaceIfDamaged();
    if (!m_usable) {
        // Said once here; every later read and write does nothing quietly.
        qWarning().noquote() << QStringLiteral("[DataBase] the settings folder %1 cannot be written: "
                                               "settings will not be kept")
                                    .arg(QDir::toNativeSeparators(QFileInfo(filePath).absolutePath()));
        return;
    }

    // A file without its tables (a first start killed before they were made,
    // an empty file) is made whole and seeded like a first start.
    const bool hadConfig = tableExists(QStringLiteral("config"));
    if (!tableExists(QStringLiteral("location")))
        exec(QString::fromUtf8(kCreateLocation));
    if (!hadConfig)
        exec(QString::fromUtf8(kCreateConfig));
    if (!tableExists(QStringLiteral("login_emails")))
        exec(QString::fromUtf8(kCreateLoginEmails));

    // hadConfig was read before the tables were made, so it still tells a new config table from a
    // filled one.
    if (!hadConfig) {
        setValue(QStringLiteral("is_use_source_path"), QStringLiteral("1"));
        setValue(QStringLiteral("dbversion"), QString::number(kSchemaVersion));
        insertDefaultLocation();
        return;
    }

    // Files of earlier versions may still hold passwords in clear. Looked
    // for first: an UPDATE takes the file's write lock even when it changes
    // nothing, and would wait behind any other writer at every start.
    if (hasClearPasswords())
        exec(QStringLiteral("UPDATE login_emails SET pwd = '' WHERE pwd <> ''"));

    // CurLocationId "3" selects location row 3. Without that key, or with "-1" left by a failed
    // insert, no row matches and the default branch runs.
    QSqlQuery query(connection());
    if (query.exec(QStringLiteral("select id, path from location where id in "
                                  "(select value from config where param = 'CurLocationId');"))
        && query.next()) {
        const int id = query.value(0).toInt();
        const QString path = format_dir_path(query.value(1).toString());
        // Id and path are copied out first; finishing ends the read, so it holds no lock while
        // StoragePath has control.
        query.finish();
        StoragePath::instance()->setLocation(id, path, this);
    } else {
        query.finish();
        insertDefaultLocation();
    }

    bool ok = false;
    // A missing or non-numeric version counts as 0. So "2" or no value leads to the update, while
    // a file at 3 keeps its is_use_source_path.
    int version = getValue(QStringLiteral("dbversion")).toInt(&ok, 10);
    if (!ok)
        version = 0;
    if (version < kSchemaVersion) {
        setValue(QStringLiteral("is_use_source_path"), QStringLiteral("1"));
        setValue(QStringLiteral("dbversion"), QString::number(kSchemaVersion));
    }
}

bool DataBase::hasClearPasswords()
{
    QSqlQuery query(connection());
    return query.exec(QStringLiteral("SELECT 1 FROM login_emails WHERE pwd <> '' LIMIT 1")) && query.next();
}

QString DataBase::getValue(const QString &key)
{
    if (!m_usable)
        return QString();
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT value FROM config WHERE param = :param"));
    query.bindValue(QStringLiteral(":param"), key);
    if (!query.exec()) {
        qWarning() << "Query execution failed:" << query.lastError().text();
        return QString();
    }
    if (query.next())
        return query.value(0).toString();
    return QString();
}

void DataBase::setValue(const QString &key, const QString &value)
{
    if (!m_usable)
        return;
    // Held over lookup and write together: param has no UNIQUE constraint, so two threads could
    // otherwise both miss the key and both insert it. exec() must not take this lock itself,
    // because QMutex is not recursive by default.
    QMutexLocker lock(&m_mutex);
    bool exists = false;
    {
        QSqlQuery query(connection());
        query.prepare(QStringLiteral("SELECT 1 FROM config WHERE param = :param"));
        query.bindValue(QStringLiteral(":param"), key);
        exists = query.exec() && query.next();
    }
    const QVariantMap binds{{QStringLiteral(":param"), key}, {QStringLiteral(":value"), notNull(value)}};
    if (exists)
        exec(QStringLiteral("UPDATE config SET value = :value WHERE param = :param"), binds);
    else
        exec(QStringLiteral("INSERT INTO config (param, value) VALUES (:param, :value)"), binds);
}

bool DataBase::exec(const QString &statement, const QVariantMap &binds)
{
    if (!m_usable)
        return false;
    QSqlQuery query(connection());
    query.prepare(statement);
    for (auto it = binds.cbegin(); it != binds.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec()) {
        logError(query);
        return false;
    }
    return true;
}

bool DataBase::tableExists(const QString &table)
{
    if (!m_usable)
        return false;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=:tableName"));
    query.bindValue(QStringLiteral(":tableName"), table);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

// Asks for row 1 by number. If the insert fails, id stays -1, which matches no row at the next
// open(), yet StoragePath still gets the folder for this run.
int DataBase::insertDefaultLocation()
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    int id = -1;
    if (m_usable) {
        QSqlQuery query(connection());
        query.prepare(QStringLiteral("INSERT INTO location (id, path) VALUES (:id, :path)"));
        query.bindValue(QStringLiteral(":id"), 1);
        query.bindValue(QStringLiteral(":path"), path);
        if (query.exec())
            id = query.lastInsertId().toInt();
        else
            logError(query);
    }
    setValue(QStringLiteral("CurLocationId"), QString::number(id));
    StoragePath::instance()->setLocation(id, path, this);
    return id;
}

int DataBase::addLocation(const QString &path)
{
    if (!m_usable)
        return -1;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("INSERT INTO location (path) VALUES (:path)"));
    query.bindValue(QStringLiteral(":path"), path);
    if (!query.exec()) {
        logError(query);
        return -1;
    }
    return query.lastInsertId().toInt();
}

// Matches the exact text, so "D:/Out" and "d:/out" are two locations. -1 stands for not found,
// failed query and unusable database alike.
int DataBase::getLocationId(const QString &path)
{
    if (!m_usable)
        return -1;
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT id FROM location WHERE path = :path"));
    query.bindValue(QStringLiteral(":path"), path);
    if (!query.exec()) {
        logError(query);
        return -1;
    }
    return query.next() ? query.value(0).toInt() : -1;
}

// Reuses the row of a known path and adds one otherwise, so choosing a folder twice gives the same
// id. Only the database changes; StoragePath is not told here.
int DataBase::setCurrentLocation(const QString &path)
{
    int id = getLocationId(path);
    if (id < 0)
        id = addLocation(path);
    setValue(QStringLiteral("CurLocationId"), QString::number(id));
    return id;
}

QStringList DataBase::getLoginEmails()
{
    QStringList emails;
    if (!m_usable)
        return emails;
    QSqlQuery query(connection());
    // createtm is text running from year down to second, so sorting it as text puts the latest
    // saved address first.
    if (!query.exec(QStringLiteral("SELECT id, email, pwd, createtm FROM login_emails ORDER BY createtm DESC"))) {
        logError(query);
        return emails;
    }
    while (query.next())
        emails << query.value(1).toString();
    return emails;
}

void DataBase::saveLoginEmail(const QString &email, const QString &password)
{
    Q_UNUSED(password)
    if (!m_usable)
        return;
    bool exists = false;
    {
        QSqlQuery query(connection());
        query.prepare(QStringLiteral("SELECT id FROM login_emails WHERE email = :email"));
        query.bindValue(QStringLiteral(":email"), email);
        // Returning on a failed lookup avoids a second row for the address, as email has no UNIQUE
        // constraint.
        if (!query.exec()) {
            logError(query);
            return;
        }
        exists = query.next();
    }
    const QVariantMap binds{{QStringLiteral(":email"), email}, {QStringLiteral(":pwd"), notNull(QString())}};
    // Saving a known address again renews createtm, which moves it to the front of
    // getLoginEmails().
    if (exists)
        exec(QStringLiteral("UPDATE login_emails SET pwd = :pwd, createtm = datetime('now', 'localtime') "
                            "WHERE email = :email"),
             binds);
    else
        exec(QStringLiteral("INSERT INTO login_emails (email, pwd, createtm) "
                            "VALUES (:email, :pwd, datetime('now', 'localtime'))"),
             binds);
}

void DataBase::removeLoginEmail(const QString &email)
{
    exec(QStringLiteral("DELETE FROM login_emails WHERE email = :email"), {{QStringLiteral(":email"), email}});
}
