/*
 * Keeps the download history, settings, subtitle paths and failure codes in one SQLite file.
 * Instance() opens it once: a damaged file is set aside, older layouts are brought up to the
 * current version, and the extra tables are added. Library methods work under m_mutex on a named
 * connection and turn rows into LibraryItem objects through a column index table. Settings,
 * subtitles and failures go through the small run() helper. The readDownloaded methods use a
 * short-lived read-only connection of their own, so they share neither the mutex nor the main
 * connection.
 */
#include "engine/downloaderdatabase.h"

#include "engine/downloaderstoragepath.h"

#include "database_recovery.h"
#include "service_secrets.h"

#include <QDate>
#include <QDir>
#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QSqlRecord>

// Run only for a new file, since it would fail where the table already exists. param has no unique
// constraint; setConfig keeps one row per key by looking before it inserts.
const char DownloaderDataBase::kCreateConfig[] =
    "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, param  TEXT NOT NULL, value  TEXT NOT "
    "NULL)";

// IF NOT EXISTS lets the upgrade step run this on a file that already has the table, which then
// stays as it is. createtm is filled by SQLite in local time, so no insert has to supply it.
const char DownloaderDataBase::kCreateLibrary[] =
    "CREATE TABLE IF NOT EXISTS library (fileId INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL,title TEXT,filesize  "
    "INTEGER,download_url  TEXT,source_url  TEXT,format  TEXT,duration TEXT,createtm TIMESTAMP default "
    "(datetime('now', 'localtime')),filetype INTEGER,download_state INTEGER,downloading_path TEXT,downloaded_path "
    "TEXT,display_state INTEGER,snapshot TEXT,favicon TEXT,quality INTEGER DEFAULT 0 NOT NULL,spec_quality INTEGER "
    "DEFAULT 0 NOT NULL,has_cc INTEGER DEFAULT 0 NOT NULL,show_snapshot INTEGER DEFAULT 0 NOT NULL,is_batch INTEGER "
    "DEFAULT 0 NOT NULL)";

namespace {

const char kConnection[] = "DownloaderDatabase";
// Raise this together with a matching step in open(); files with a lower stored dbversion pass
// through those steps.
const int kCurrentVersion = 4;

// fileId is not unique here, because one task can have several subtitle files.
const char kCreateSubtitles[] =
    "CREATE TABLE IF NOT EXISTS downloaded_subtitles (fileId INTEGER NOT NULL, path TEXT NOT NULL)";
// Why an unfinished task last failed, so the reason outlives a restart. A
// table of its own: the library table keeps the layout older files have.
const char kCreateFailures[] =
    "CREATE TABLE IF NOT EXISTS download_failures (fileId INTEGER PRIMARY KEY NOT NULL, code INTEGER NOT NULL)";

// The columns left out are snapshot, favicon and downloaded_path, which start as NULL, and fileId
// and createtm, which SQLite fills in. Some placeholders differ from their column names, such as
// :downloadUrl, and must match the binds in insertLibraryItem.
const char kInsertLibrary[] =
    "INSERT INTO library(quality, spec_quality, has_cc, title, filesize, format, filetype, downloading_path, "
    "duration, show_snapshot, download_url, source_url, is_batch, download_state, display_state) VALUES (:quality, "
    ":spec_quality, :has_cc, :title, :filesize, :format, :filetype, :downloading_path, :duration, :show_snapshot, "
    ":downloadUrl, :sourceUrl, :is_batch, :download_state, :display_state)";

// Video, music and their stream and DASH variants; photo and subtitle tasks
// are stored but never listed.
const char kListItems[] =
    "SELECT * FROM library lib WHERE lib.download_state = %1  AND (lib.filetype = 2 or lib.filetype = 1 or "
    "lib.filetype = 34 or lib.filetype = 33 or lib.filetype = 66 or lib.filetype = 65 or lib.filetype = 98 or "
    "lib.filetype = 97) ORDER BY lib.fileId DESC";
// Uses the same filetype filter as kListItems; keep the two in step, or the paths and the listed
// items will cover different tasks. It fetches two columns and does not sort.
const char kListPaths[] =
    "SELECT lib.fileId, lib.downloaded_path FROM library lib WHERE lib.download_state = %1  AND (lib.filetype = 2 or "
    "lib.filetype = 1 or lib.filetype = 34 or lib.filetype = 33 or lib.filetype = 66 or lib.filetype = 65 or "
    "lib.filetype = 98 or lib.filetype = 97)";

// Ties one bit of an update mask to its SET fragment. A new updatable column needs an entry here
// and a case in columnValue.
struct UpdateClause
{
    int bit;
    const char *clause;
};

// downloaded_path comes before download_state.
const UpdateClause kUpdateClauses[] = {
    {TeskComponent::ColumnDuration, "duration = :duration"},
    {TeskComponent::ColumnDownloadUrl, "download_url = :download_url"},
    {TeskComponent::ColumnTitle, "title = :title"},
    {TeskComponent::ColumnFilesize, "filesize = :filesize"},
    {TeskComponent::ColumnSnapshot, "snapshot = :snapshot"},
    {TeskComponent::ColumnShowSnapshot, "show_snapshot = :show_snapshot"},
    {TeskComponent::ColumnFavicon, "favicon = :favicon"},
    {TeskComponent::ColumnQuality, "quality = :quality"},
    {TeskComponent::ColumnSpecQuality, "spec_quality = :spec_quality"},
    {TeskComponent::ColumnHasCc, "has_cc = :has_cc"},
    {TeskComponent::ColumnFiletype, "filetype = :filetype"},
    {TeskComponent::ColumnDisplayState, "display_state = :display_state"},
    {TeskComponent::ColumnDownloadedPath, "downloaded_path = :downloaded_path"},
    {TeskComponent::ColumnDownloadState, "download_state = :download_state"},
};

// Text columns may be NULL in older files; a null QString binds as NULL.
QString text(const QString &value)
{
    // The config and subtitle columns are declared NOT NULL, so a null string bound there would
    // make the statement fail; an empty one is accepted.
    return value.isNull() ? QStringLiteral("") : value;
}

// Picks the field that belongs to one mask bit. A bit without a case gives an invalid QVariant,
// which would be bound as NULL.
QVariant columnValue(const LibraryItem &item, int bit)
{
    switch (bit) {
    case TeskComponent::ColumnDuration: return text(item.duration);
    case TeskComponent::ColumnDownloadUrl: return text(item.download_url);
    case TeskComponent::ColumnTitle: return text(item.title);
    case TeskComponent::ColumnFilesize: return item.filesize;
    case TeskComponent::ColumnSnapshot: return text(item.snapshot);
    case TeskComponent::ColumnShowSnapshot: return item.show_snapshot;
    case TeskComponent::ColumnFavicon: return text(item.favicon);
    case TeskComponent::ColumnQuality: return item.quality;
    case TeskComponent::ColumnSpecQuality: return item.spec_quality;
    case TeskComponent::ColumnHasCc: return item.has_cc;
    case TeskComponent::ColumnFiletype: return item.filetype;
    case TeskComponent::ColumnDisplayState: return item.display_state;
    case TeskComponent::ColumnDownloadState: return item.download_state;
    case TeskComponent::ColumnDownloadedPath: return text(item.downloaded_path);
    }
    return QVariant();
}

QString placeholder(const char *clause)
{
    const QString text = QString::fromLatin1(clause);
    // "title = :title" yields ":title". This relies on each clause holding a single colon, at the
    // start of its placeholder.
    return text.mid(text.indexOf(QLatin1Char(':')));
}

// The column holds "yyyy-MM-dd hh:mm:ss"; only the day is shown. Read by
// hand: a history of thousands of rows is read at every start.
QString creationDay(const QVariant &value)
{
    QString day = value.toString().left(10);
    // Checks the length first, so that the index accesses here and the slices below stay in range.
    // Anything not shaped like a day gives an empty string.
    if (day.size() != 10 || day.at(4) != QLatin1Char('-') || day.at(7) != QLatin1Char('-'))
        return QString();
    bool yearRead = false, monthRead = false, dayRead = false;
    // midRef reads the digits in place without allocating a string per part. The year sits at 0 to
    // 3, the month at 5 and 6, and the day at 8 and 9. isValid then rejects numbers such as month
    // 13.
    const QDate date(day.midRef(0, 4).toInt(&yearRead), day.midRef(5, 2).toInt(&monthRead),
                     day.midRef(8, 2).toInt(&dayRead));
    if (!yearRead || !monthRead || !dayRead || !date.isValid())
        return QString();
    day[4] = day[7] = QLatin1Char('/');
    return day;
}

} // namespace

DownloaderDataBase *DownloaderDataBase::Instance()
{
    // The initialiser runs once, and other threads wait for it, so no caller gets the pointer
    // before open() has finished. The storage path object is requested before the database path is
    // asked for.
    static DownloaderDataBase *db = [] {
        DownloaderStoragePath::Instance();
        auto *created = new DownloaderDataBase;
        created->open(DownloaderStoragePath::getDatabasePath());
        return created;
    }();
    return db;
}

void DownloaderDataBase::openConnection(const QString &path)
{
    // Adding a connection under a name already in use would replace the old one with a warning, so
    // the earlier one is removed first.
    if (m_opened)
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnection));
    db.setDatabaseName(path);
    db.setUserName(service_secret(TeskSecret::DatabaseUser));
    db.setPassword(service_secret(TeskSecret::DatabasePassword));
    // A failed open is only logged. The statements that follow then fail one by one and return
    // their empty results.
    if (!db.open())
        qWarning() << "Open database file failed" << path << db.lastError().text();
    // Set even when the open failed, because it records that the connection name is registered,
    // not that the file is usable.
    m_opened = true;
}

// A damaged file would lose the whole history on every start without a
// word: it is kept aside once, with the cause, and a fresh one takes its place.
bool DownloaderDataBase::replaceIfDamaged(const QString &path)
{
    // Declared outside the block so that the finding outlives the database handle. The handle must
    // be gone before removeDatabase, which otherwise warns that the connection is still in use.
    QString damage;
    {
        const QSqlDatabase db = QSqlDatabase::database(QLatin1String(kConnection), false);
        if (!db.isOpen())
            return false;
        damage = sqlite_damage(db);
    }
    if (damage.isEmpty())
        return false;
    // The connection is closed before the move, since an open file may refuse to be renamed,
    // notably on Windows. Clearing m_opened keeps openConnection from removing the name a second
    // time.
    QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    m_opened = false;
    const QString aside = move_broken_database_aside(path);
    qWarning().noquote() << QStringLiteral("[DownloaderDataBase] the download history %1 is damaged (%2); %3")
                                .arg(QDir::toNativeSeparators(path), damage,
                                     aside.isEmpty() ? QStringLiteral("it cannot be moved aside")
                                                     : QStringLiteral("kept as %1, starting with a fresh one")
                                                           .arg(QDir::toNativeSeparators(aside)));
    openConnection(path);
    // True only if the file was really moved, which tells open() to build the tables anew. If the
    // move failed, the same file has been reopened and is still treated as an existing one.
    return !aside.isEmpty();
}

void DownloaderDataBase::open(const QString &path)
{
    // Checked before connecting, because SQLite creates a missing file on opening and the check
    // would then always find one.
    bool existed = QFileInfo::exists(path);
    openConnection(path);
    if (existed && replaceIfDamaged(path))
        existed = false;

    if (existed) {
        // A missing version reads as 0, so such a file takes both steps and goes to 3, then 4. A
        // file at 3 takes only the second step, and one at 4 takes neither.
        if (getConfig(QStringLiteral("dbversion")).toInt() < 3) {
            setConfig(QStringLiteral("is_use_source_path"), QStringLiteral("1"));
            setConfig(QStringLiteral("dbversion"), QStringLiteral("3"));
        }
        if (getConfig(QStringLiteral("dbversion")).toInt() < kCurrentVersion) {
            run(QLatin1String(kCreateLibrary), {});
            setConfig(QStringLiteral("dbversion"), QString::number(kCurrentVersion));
        }
    } else {
        run(QLatin1String(kCreateConfig), {});
        run(QLatin1String(kCreateLibrary), {});
        setConfig(QStringLiteral("dbversion"), QString::number(kCurrentVersion));
    }
    // Run at every open, for new and existing files alike, so these two tables need no version
    // step of their own.
    run(QLatin1String(kCreateSubtitles), {});
    run(QLatin1String(kCreateFailures), {});
}

// Runs one statement with its values bound by position and reports failure only through the return
// value, without logging. Passing result is needed only for reading rows.
bool DownloaderDataBase::run(const QString &sql, const QVariantList &binds, QSqlQuery *result)
{
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!query.prepare(sql))
        return false;
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!query.exec())
        return false;
    // QSqlQuery copies share the same result, which still stands before its first row, so the
    // caller must call next() before reading a value.
    if (result)
        *result = query;
    return true;
}

QString DownloaderDataBase::getConfig(const QString &key)
{
    QSqlQuery query;
    // A missing key and a failed query both give a null string, so callers cannot tell them apart.
    if (!run(QStringLiteral("SELECT value FROM config WHERE param = ?;"), {text(key)}, &query) || !query.next())
        return QString();
    return query.value(0).toString();
}

void DownloaderDataBase::setConfig(const QString &key, const QString &value)
{
    QSqlQuery query;
    // The lookup decides between the two statements because an UPDATE that matches no row still
    // succeeds, and so could not show that an INSERT is needed.
    const bool found =
        run(QStringLiteral("SELECT value FROM config WHERE param = ?;"), {text(key)}, &query) && query.next();
    if (found)
        run(QStringLiteral("UPDATE config SET value = ? WHERE param = ?"), {text(value), text(key)});
    else
        run(QStringLiteral("INSERT INTO config(param, value) VALUES(?, ?)"), {text(key), text(value)});
}

// Logs the statement and the driver's error, unlike run(), which stays silent. The library methods
// use this together with exec().
bool DownloaderDataBase::prepare(QSqlQuery &query, const QString &sql)
{
    if (query.prepare(sql))
        return true;
    qWarning() << "DownloaderDataBase::prepare failed: " << sql << "LastError:" << query.lastError().text();
    return false;
}

bool DownloaderDataBase::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    qWarning() << "DownloaderDownloaderDataBase::exec sql Error:" << query.lastQuery()
               << "lastError:" << query.lastError().text();
    return false;
}

// Returns the new row's fileId, or 0 on failure. AUTOINCREMENT ids start at 1, so 0 cannot be
// mistaken for a row inserted here.
int DownloaderDataBase::insertLibraryItem(const LibraryItem &item)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!prepare(query, QLatin1String(kInsertLibrary)))
        return 0;
    query.bindValue(QStringLiteral(":quality"), item.quality);
    query.bindValue(QStringLiteral(":spec_quality"), item.spec_quality);
    query.bindValue(QStringLiteral(":has_cc"), item.has_cc);
    query.bindValue(QStringLiteral(":title"), text(item.title));
    query.bindValue(QStringLiteral(":filesize"), item.filesize);
    query.bindValue(QStringLiteral(":format"), text(item.format));
    query.bindValue(QStringLiteral(":filetype"), item.filetype);
    query.bindValue(QStringLiteral(":downloading_path"), text(item.downloading_path));
    query.bindValue(QStringLiteral(":duration"), text(item.duration));
    query.bindValue(QStringLiteral(":show_snapshot"), item.show_snapshot);
    query.bindValue(QStringLiteral(":downloadUrl"), text(item.download_url));
    query.bindValue(QStringLiteral(":sourceUrl"), text(item.source_url));
    query.bindValue(QStringLiteral(":is_batch"), item.is_batch);
    query.bindValue(QStringLiteral(":download_state"), item.download_state);
    query.bindValue(QStringLiteral(":display_state"), item.display_state);
    if (!exec(query))
        return 0;
    // Read while the lock is still held; another insert on this connection would change the value.
    return query.lastInsertId().toInt();
}

// Builds the SET list in table order, whatever the mask. Title and filesize together give "UPDATE
// library SET title = :title,filesize = :filesize WHERE fileId = :fileId". The mask needs at least
// one known bit, since an empty list is not valid SQL.
QString DownloaderDataBase::updateLibraryStatement(int mask)
{
    QStringList clauses;
    for (const UpdateClause &clause : kUpdateClauses) {
        if (mask & clause.bit)
            clauses << QLatin1String(clause.clause);
    }
    return QStringLiteral("UPDATE library SET %1 WHERE fileId = :fileId").arg(clauses.join(QLatin1Char(',')));
}

void DownloaderDataBase::updateLibraryItem(const LibraryItem &item, int mask)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!prepare(query, updateLibraryStatement(mask)))
        return;
    // Walks the same table with the same test as updateLibraryStatement, so exactly the
    // placeholders present in the statement are bound.
    for (const UpdateClause &clause : kUpdateClauses) {
        if (mask & clause.bit)
            query.bindValue(placeholder(clause.clause), columnValue(item, clause.bit));
    }
    query.bindValue(QStringLiteral(":fileId"), item.fileId);
    exec(query);
}

// Removes the library row alone. Subtitle paths and the failure code share the fileId but are
// cleared by deleteSubtitlePaths and by setFailureCode with code 0.
void DownloaderDataBase::deleteLibraryItem(int fileId)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!prepare(query, QStringLiteral("DELETE FROM library WHERE fileId = :fileId")))
        return;
    query.bindValue(QStringLiteral(":fileId"), fileId);
    exec(query);
}

// Has no filetype filter, so it also finds tasks that the lists leave out. The pointer is null
// when no row matches or the query fails.
LibraryItemPtr DownloaderDataBase::getLibraryItem(int fileId)
{
    return queryLibraryItem(QStringLiteral("SELECT * FROM library lib WHERE fileId = ?"), {fileId});
}

QVector<LibraryItemPtr> DownloaderDataBase::getDownloadedItems()
{
    // The argument is the download_state to list: 1 here for finished items, 0 in
    // getDownloadingItems. The newest fileId comes first.
    return queryLibraryItems(QString::fromLatin1(kListItems).arg(1));
}

// Runs read with a read-only connection of the calling thread.
void DownloaderDataBase::readOnly(const QString &databasePath, const std::function<void(QSqlDatabase &)> &read)
{
    // Qt connections belong to the thread that created them. Putting the thread id in the name
    // keeps readers on different threads from replacing each other's connection.
    const QString connection = QStringLiteral("DownloaderDatabaseReader-%1").arg(quintptr(QThread::currentThreadId()));
    {
        // The block ends the handle's life before removeDatabase runs. For the same reason read
        // must not keep a query or a copy of the handle after it returns.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(databasePath);
        db.setUserName(service_secret(TeskSecret::DatabaseUser));
        db.setPassword(service_secret(TeskSecret::DatabasePassword));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        // If the open fails, read is not called and the caller's list stays empty. Being
        // read-only, the open does not create a missing file.
        if (db.open())
            read(db);
    }
    QSqlDatabase::removeDatabase(connection);
}

QVector<QPair<int, QString>> DownloaderDataBase::readDownloadedPaths(const QString &databasePath)
{
    QVector<QPair<int, QString>> paths;
    readOnly(databasePath, [&paths](QSqlDatabase &db) {
        QSqlQuery query(db);
        // Forward-only mode spares Qt from caching rows already passed, which matters for a long
        // history. It has to be set before exec.
        query.setForwardOnly(true);
        if (query.exec(QString::fromLatin1(kListPaths).arg(1))) {
            while (query.next())
                paths.append({query.value(0).toInt(), query.value(1).toString()});
        }
    });
    return paths;
}

QVector<LibraryItemPtr> DownloaderDataBase::readDownloadedItems(const QString &databasePath)
{
    QVector<LibraryItemPtr> items;
    readOnly(databasePath, [&items](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (query.exec(QString::fromLatin1(kListItems).arg(1))) {
            // Column positions are looked up by name once per result instead of once per row and
            // field.
            const LibraryColumns columns(query.record());
            while (query.next())
                items << readLibraryItem(query, columns);
        }
    });
    return items;
}

QVector<LibraryItemPtr> DownloaderDataBase::getDownloadingItems()
{
    return queryLibraryItems(QString::fromLatin1(kListItems).arg(0));
}

// Returns the first row only. The lock is held until the row has been copied into the item, so the
// shared connection is not used by another library call meanwhile.
LibraryItemPtr DownloaderDataBase::queryLibraryItem(const QString &sql, const QVariantList &binds)
{
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!prepare(query, sql))
        return {};
    for (const QVariant &value : binds)
        query.addBindValue(value);
    if (!exec(query) || !query.next())
        return {};
    return readLibraryItem(query);
}

// Returns an empty list on failure, which looks the same as a query without matches; the log tells
// the two apart.
QVector<LibraryItemPtr> DownloaderDataBase::queryLibraryItems(const QString &sql, const QVariantList &binds)
{
    QVector<LibraryItemPtr> items;
    QMutexLocker lock(&m_mutex);
    QSqlQuery query(QSqlDatabase::database(QLatin1String(kConnection), false));
    if (!prepare(query, sql))
        return items;
    for (const QVariant &value : binds)
        query.addBindValue(value);
    query.setForwardOnly(true);
    if (!exec(query))
        return items;
    const LibraryColumns columns(query.record());
    while (query.next())
        items << readLibraryItem(query, columns);
    return items;
}

// For a single row: resolves the columns and reads in one go. Loops should build LibraryColumns
// once and use the other overload.
LibraryItemPtr DownloaderDataBase::readLibraryItem(QSqlQuery &query)
{
    return readLibraryItem(query, LibraryColumns(query.record()));
}

// SELECT * follows the layout of the file at hand, so positions are found by name and not assumed.
// A name absent from the record gives -1, and reading that position yields an invalid value that
// converts to 0 or an empty string.
DownloaderDataBase::LibraryColumns::LibraryColumns(const QSqlRecord &record)
    : downloading_path(record.indexOf(QStringLiteral("downloading_path")))
    , downloaded_path(record.indexOf(QStringLiteral("downloaded_path")))
    , format(record.indexOf(QStringLiteral("format")))
    , source_url(record.indexOf(QStringLiteral("source_url")))
    , download_url(record.indexOf(QStringLiteral("download_url")))
    , title(record.indexOf(QStringLiteral("title")))
    , filetype(record.indexOf(QStringLiteral("filetype")))
    , fileId(record.indexOf(QStringLiteral("fileId")))
    , display_state(record.indexOf(QStringLiteral("display_state")))
    , quality(record.indexOf(QStringLiteral("quality")))
    , spec_quality(record.indexOf(QStringLiteral("spec_quality")))
    , has_cc(record.indexOf(QStringLiteral("has_cc")))
    , show_snapshot(record.indexOf(QStringLiteral("show_snapshot")))
    , is_batch(record.indexOf(QStringLiteral("is_batch")))
    , download_state(record.indexOf(QStringLiteral("download_state")))
    , filesize(record.indexOf(QStringLiteral("filesize")))
    , duration(record.indexOf(QStringLiteral("duration")))
    , snapshot(record.indexOf(QStringLiteral("snapshot")))
    , favicon(record.indexOf(QStringLiteral("favicon")))
    , createtm(record.indexOf(QStringLiteral("createtm")))
{
}

// Copies the row the query currently stands on, so next() must have succeeded first. The creation
// day goes in through the constructor, already cut down to its display form, and is empty when the
// column cannot be parsed.
LibraryItemPtr DownloaderDataBase::readLibraryItem(QSqlQuery &query, const LibraryColumns &columns)
{
    LibraryItemPtr item(new LibraryItem(creationDay(query.value(columns.createtm))));
    item->downloading_path = query.value(columns.downloading_path).toString();
    item->downloaded_path = query.value(columns.downloaded_path).toString();
    item->format = query.value(columns.format).toString();
    item->source_url = query.value(columns.source_url).toString();
    item->download_url = query.value(columns.download_url).toString();
    item->title = query.value(columns.title).toString();
    item->filetype = query.value(columns.filetype).toUInt();
    item->fileId = query.value(columns.fileId).toInt();
    item->display_state = query.value(columns.display_state).toInt();
    item->quality = query.value(columns.quality).toInt();
    item->spec_quality = query.value(columns.spec_quality).toInt();
    item->has_cc = query.value(columns.has_cc).toInt();
    item->show_snapshot = query.value(columns.show_snapshot).toInt();
    item->is_batch = query.value(columns.is_batch).toInt();
    item->download_state = query.value(columns.download_state).toInt();
    // Read as 64 bits because sizes from 2 GB upwards do not fit in an int.
    item->filesize = query.value(columns.filesize).toLongLong();
    item->duration = query.value(columns.duration).toString();
    item->snapshot = query.value(columns.snapshot).toString();
    item->favicon = query.value(columns.favicon).toString();
    return item;
}

// Gives the paths in whatever order SQLite returns them, as the statement does not sort. The list
// is empty both for a task without subtitles and after a failed query.
QVector<QString> DownloaderDataBase::getSubtitlePaths(int fileId)
{
    QVector<QString> paths;
    QSqlQuery query;
    if (!run(QStringLiteral("SELECT fileId, path FROM downloaded_subtitles WHERE fileId = ?"), {fileId}, &query))
        return paths;
    while (query.next())
        paths << query.value(1).toString();
    return paths;
}

void DownloaderDataBase::setFailureCode(int fileId, int code)
{
    // Code 0 means no failure, so the row is deleted and not stored. For any other code the
    // primary key on fileId makes the insert replace an earlier one, leaving one row per task.
    if (code == 0)
        run(QStringLiteral("DELETE FROM download_failures WHERE fileId = ?"), {fileId});
    else
        run(QStringLiteral("INSERT OR REPLACE INTO download_failures (fileId, code) VALUES (?, ?)"), {fileId, code});
}

// Reads the whole table at once, keyed by fileId. A task that is absent from the result has no
// recorded failure.
QHash<int, int> DownloaderDataBase::failureCodes()
{
    QHash<int, int> codes;
    QSqlQuery query;
    if (!run(QStringLiteral("SELECT fileId, code FROM download_failures"), {}, &query))
        return codes;
    while (query.next())
        codes.insert(query.value(0).toInt(), query.value(1).toInt());
    return codes;
}

// Adds a row on every call; storing the same path twice for a task leaves two rows.
void DownloaderDataBase::insertSubtitlePath(int fileId, const QString &path)
{
    run(QStringLiteral("INSERT INTO downloaded_subtitles (fileId, path) VALUES (?, ?)"), {fileId, text(path)});
}

// The old path picks out which of the task's subtitle rows to change. If it matches none, nothing
// is written and no row is added.
void DownloaderDataBase::updateSubtitlePath(int fileId, const QString &oldPath, const QString &path)
{
    run(QStringLiteral("UPDATE downloaded_subtitles SET path = ? WHERE fileId = ? AND path = ?"),
        {text(path), fileId, text(oldPath)});
}

// Drops all of the task's subtitle rows in one statement; the files themselves are not touched
// here.
void DownloaderDataBase::deleteSubtitlePaths(int fileId)
{
    run(QStringLiteral("DELETE FROM downloaded_subtitles WHERE fileId = ?"), {fileId});
}
