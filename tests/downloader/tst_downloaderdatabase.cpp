// The downloader's own SQLite file: creation, migration, tasks and subtitle
// rows, checked through a second connection.
#include "shell/settings/shelltestenv.h"
#include "shell/settings/sqlpeek.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtTest>

// Exercises the downloader's SQLite layer by acting through the database singleton and, where the
// stored form matters, looking at the same file through a separate SqlInspect connection. There is
// no per-test reset: a test that needs an empty database opens a new file itself, and from then on
// the singleton works on that file until the next open(). The cases cover creating and migrating
// the schema, masked updates, the two task lists, subtitle rows and settings texts. The last two
// cover a file that is not a database and one that cannot be opened.
class TestDownloaderDataBase : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloaderDataBase(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    // Numbers the files from newPath(), so no two tests in a run share one.
    int m_files = 0;

    DownloaderDataBase *db() { return DownloaderDataBase::Instance(); }

    QString newPath() { return m_env.path() + QStringLiteral("/db-%1.db").arg(++m_files); }

    // A fresh file opened as the component's database.
    QString openFresh()
    {
        const QString path = newPath();
        db()->open(path);
        return path;
    }

    // Leaves out SQLite's internal tables, whose names begin with "sqlite_", and sorts by name so
    // that the result can be compared with a fixed list.
    static QStringList tables(SqlInspect &peek)
    {
        QStringList names;
        for (const QVariantList &row :
             peek.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                      "'sqlite_%' ORDER BY name")))
            names << row.value(0).toString();
        return names;
    }

    // A comparable picture of the file: the settings rows in id order, followed by the name and
    // SQL text of each schema entry. Both queries are sorted, so two dumps differ only when the
    // content does. Rows of the other tables are not included.
    static QList<QVariantList> dump(SqlInspect &peek)
    {
        QList<QVariantList> rows = peek.rows(QStringLiteral("SELECT param, value FROM config ORDER BY id"));
        rows << peek.rows(QStringLiteral("SELECT name, sql FROM sqlite_master ORDER BY name"));
        return rows;
    }

    // Stores a task with just these three fields set and returns its new id; the rest keeps
    // LibraryItem's defaults. State 0 belongs to the downloading list and 1 to the downloaded one.
    int insert(quint32 filetype, int downloadState, const QString &title = QString())
    {
        LibraryItem item;
        item.filetype = filetype;
        item.download_state = downloadState;
        item.title = title;
        return db()->insertLibraryItem(item);
    }

    // Keeps the order of the list, since the callers compare order as well as membership.
    static QList<int> ids(const QVector<LibraryItemPtr> &items)
    {
        QList<int> result;
        for (const LibraryItemPtr &item : items)
            result << item->fileId;
        return result;
    }

private slots:
    void newFileInTheDataFolder()
    {
        const QString path = DownloaderStoragePath::getDatabasePath();
        QVERIFY(path.endsWith(QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/.tesk_downloader.db")));
        QVERIFY(path.startsWith(m_env.home));
        // Called for its effect: asking for the instance, with no open() from the test, has to
        // leave a database at the default path.
        db();
        QVERIFY(QFile::exists(path));
        SqlInspect peek(path);
        QCOMPARE(tables(peek), QStringList({QStringLiteral("config"), QStringLiteral("download_failures"),
                                            QStringLiteral("downloaded_subtitles"), QStringLiteral("library")}));
        QCOMPARE(peek.config(QStringLiteral("dbversion")), QStringLiteral("4"));
        // A new file starts at version 4 without this key, whereas a file migrated from version 2
        // gets it; see migration_data().
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'is_use_source_path'")).toInt(), 0);
        QCOMPARE(peek.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'config'")).toString(),
                 QString::fromLatin1(DownloaderDataBase::kCreateConfig));
        // SQLite keeps the text of a CREATE statement in sqlite_master but drops "IF NOT EXISTS"
        // from it, so the clause has to be removed before comparing. The config statement above is
        // compared as it stands.
        QCOMPARE(peek.value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'library'")).toString(),
                 QString::fromLatin1(DownloaderDataBase::kCreateLibrary).remove(QStringLiteral(" IF NOT EXISTS")));
    }

    // Both old versions end at version 4, but only the step from version 2 sets is_use_source_path
    // to "1". A file that starts at version 3 must not be given that value.
    void migration_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("sourcePathFlag");
        QTest::newRow("version 2") << 2 << QStringLiteral("1");
        QTest::newRow("version 3") << 3 << QString();
    }

    // Builds an old file holding nothing but the config table and its version, lets the component
    // upgrade it, then opens it again. The second open finds version 4 and has to leave settings
    // and schema exactly as they were, so running the migration twice does no harm.
    void migration()
    {
        QFETCH(int, version);
        QFETCH(QString, sourcePathFlag);
        const QString path = newPath();
        {
            // The block ends the fixture's life before the component opens the same file, so the
            // two do not overlap.
            SqlInspect fixture(path);
            QVERIFY(fixture.exec(QString::fromLatin1(DownloaderDataBase::kCreateConfig)));
            QVERIFY(fixture.exec(QStringLiteral("INSERT INTO config(param, value) VALUES('dbversion', ?)"),
                                 {QString::number(version)}));
        }
        db()->open(path);
        QList<QVariantList> afterFirst;
        {
            SqlInspect peek(path);
            QCOMPARE(peek.config(QStringLiteral("dbversion")), QStringLiteral("4"));
            QCOMPARE(peek.config(QStringLiteral("is_use_source_path")), sourcePathFlag);
            QVERIFY(tables(peek).contains(QStringLiteral("library")));
            QVERIFY(tables(peek).contains(QStringLiteral("downloaded_subtitles")));
            // Taken before the second open() and kept outside the block, as this is what the
            // reopened file is measured against.
            afterFirst = dump(peek);
        }
        db()->open(path);
        SqlInspect peek(path);
        QCOMPARE(dump(peek), afterFirst);
    }

    // Pins the exact text built from a column mask, including the order of the columns and the
    // commas without a space. Each column is bound through a placeholder of its own name, and
    // fileId selects the row.
    void updateStatementOrder()
    {
        QCOMPARE(DownloaderDataBase::updateLibraryStatement(TeskComponent::kMaskCompletion),
                 QStringLiteral("UPDATE library SET duration = :duration,title = :title,filesize = :filesize,"
                                "quality = :quality,downloaded_path = :downloaded_path,download_state = "
                                ":download_state WHERE fileId = :fileId"));
        QCOMPARE(DownloaderDataBase::updateLibraryStatement(TeskComponent::kMaskNewMark),
                 QStringLiteral("UPDATE library SET display_state = :display_state WHERE fileId = :fileId"));
    }

    // The mask decides what is written, not which fields of the item were changed. favicon is set
    // on the item but lies outside the completion mask, so it comes back empty. The reverse holds
    // too: quality and filesize are in this mask, so they are written from the item even though
    // the test never touched them. Callers need to pass an item whose masked fields are all
    // current.
    void maskedUpdateStoresOnlyItsColumns()
    {
        const QString path = openFresh();
        LibraryItem item;
        item.title = QStringLiteral("before");
        item.format = QStringLiteral("mp4");
        item.fileId = db()->insertLibraryItem(item);
        item.title = QStringLiteral("after");
        item.duration = QStringLiteral("01:02");
        item.favicon = QStringLiteral("f.ico");
        item.downloaded_path = QStringLiteral("/x/y.mp4");
        item.download_state = 1;
        db()->updateLibraryItem(item, TeskComponent::kMaskCompletion);
        const LibraryItemPtr back = db()->getLibraryItem(item.fileId);
        QVERIFY(back);
        QCOMPARE(back->title, QStringLiteral("after"));
        QCOMPARE(back->duration, QStringLiteral("01:02"));
        QCOMPARE(back->downloaded_path, QStringLiteral("/x/y.mp4"));
        QCOMPARE(back->download_state, 1);
        QCOMPARE(back->favicon, QString());
    }

    // With no column chosen the statement becomes "UPDATE library SET  WHERE fileId = :fileId",
    // with two spaces and no assignment, which SQLite refuses to prepare. The call has to log this
    // and return normally.
    void emptyMaskFailsAndIsLogged()
    {
        openFresh();
        LibraryItem item;
        item.fileId = db()->insertLibraryItem(item);
        // Must be registered before the call. Qt Test also fails the test if the expected message
        // never arrives, so this line is the actual check.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^DownloaderDataBase::prepare failed: .*UPDATE library SET  "
                                                               "WHERE fileId = :fileId.*LastError:")));
        db()->updateLibraryItem(item, 0);
    }

    // Uses values that break careless storage: quotes, a backslash and "%1" for SQL put together
    // as text, an emoji outside the basic Unicode plane, and an address of 10000 characters.
    void everyColumnRoundTrips()
    {
        const QString path = openFresh();
        LibraryItem item;
        item.quality = 720;
        item.spec_quality = 128;
        item.has_cc = 1;
        item.show_snapshot = 0;
        item.is_batch = 1;
        item.title = QStringLiteral("It's \"100%\" \\ %1 🎬");
        // Larger than 4294967295, the highest unsigned 32-bit value, so a size cut to 32 bits on
        // the way in or out would show.
        item.filesize = 5000000000ll;
        item.format = QStringLiteral("mp4");
        item.filetype = 34;
        item.downloading_path = QStringLiteral("/tmp/o'brien/{x}.mp4");
        item.duration = QStringLiteral("01:00:00");
        item.download_url = QString(10000, QLatin1Char('u'));
        item.source_url = QStringLiteral("https://example.com/watch?v=1&x='2'");
        item.download_state = 0;
        item.display_state = 0;
        item.fileId = db()->insertLibraryItem(item);
        QVERIFY(item.fileId > 0);
        // These three are filled in after the insert, so they can reach the row only through the
        // update. Its mask joins a ready-made set with one more column by bitwise or, which is how
        // callers extend a set.
        item.snapshot = QStringLiteral("snap");
        item.favicon = QStringLiteral("fav");
        item.downloaded_path = QStringLiteral("/done/'x'.mp4");
        db()->updateLibraryItem(item, TeskComponent::kMaskParseAnswer | TeskComponent::ColumnDownloadedPath);

        const LibraryItemPtr back = db()->getLibraryItem(item.fileId);
        QVERIFY(back);
        QCOMPARE(back->quality, 720);
        QCOMPARE(back->spec_quality, 128);
        QCOMPARE(back->has_cc, 1);
        QCOMPARE(back->show_snapshot, 0);
        QCOMPARE(back->is_batch, 1);
        QCOMPARE(back->title, item.title);
        QCOMPARE(back->filesize, item.filesize);
        QCOMPARE(back->format, item.format);
        QCOMPARE(back->filetype, 34u);
        QCOMPARE(back->downloading_path, item.downloading_path);
        QCOMPARE(back->duration, item.duration);
        QCOMPARE(back->download_url, item.download_url);
        QCOMPARE(back->source_url, item.source_url);
        QCOMPARE(back->display_state, 0);
        QCOMPARE(back->snapshot, item.snapshot);
        QCOMPARE(back->favicon, item.favicon);
        QCOMPARE(back->downloaded_path, item.downloaded_path);
        // The test never assigns createtm; a new task is expected to carry the current day in this
        // format.
        QCOMPARE(back->createtm, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
        // Run-time fields keep their defaults.
        QCOMPARE(back->callbackId, -1);
        QCOMPARE(back->requestId, -1);
        QCOMPARE(back->progressState, 0);
        QVERIFY(back->isLinksUnrefreshed());

        // Looking up a deleted id gives a null pointer, so callers have to check the result before
        // using it.
        db()->deleteLibraryItem(item.fileId);
        QVERIFY(!db()->getLibraryItem(item.fileId));
    }

    // Listed are 1 and 2, alone or with 32, 64 or both added: 98 is 64 + 32 + 2. Testing for the
    // low bits alone would not do, since 3 (1 + 2), 9 (8 + 1) and 10 (8 + 2) must stay out. Adding
    // 32 does not help a type that is not listed by itself, as 36 (32 + 4) shows.
    void listsByFiletype_data()
    {
        QTest::addColumn<quint32>("filetype");
        QTest::addColumn<bool>("listed");
        for (quint32 type : {1u, 2u, 33u, 34u, 65u, 66u, 97u, 98u})
            QTest::newRow(qPrintable(QString::number(type))) << type << true;
        for (quint32 type : {0u, 3u, 4u, 8u, 9u, 10u, 36u})
            QTest::newRow(qPrintable(QString::number(type))) << type << false;
    }

    // Inserts one running and one finished task of the type. A listed type must appear in the list
    // for its state and not in the other; an unlisted type appears in neither, although its rows
    // are stored.
    void listsByFiletype()
    {
        QFETCH(quint32, filetype);
        QFETCH(bool, listed);
        openFresh();
        const int running = insert(filetype, 0);
        const int finished = insert(filetype, 1);
        QCOMPARE(ids(db()->getDownloadingItems()), listed ? QList<int>{running} : QList<int>{});
        QCOMPARE(ids(db()->getDownloadedItems()), listed ? QList<int>{finished} : QList<int>{});
    }

    // The tasks alternate between the two states, so each list has to skip the other's rows and
    // still run from the latest insert to the earliest. createtm holds only the day, so it could
    // not tell these four apart.
    void listsAreNewestFirst()
    {
        openFresh();
        const int a = insert(2, 0);
        const int b = insert(1, 1);
        const int c = insert(33, 0);
        const int d = insert(34, 1);
        QCOMPARE(ids(db()->getDownloadingItems()), (QList<int>{c, a}));
        QCOMPARE(ids(db()->getDownloadedItems()), (QList<int>{d, b}));
    }

    // One task can own several subtitle files, so an update is matched by task id and old path
    // together. Replacing the first path of task 7 leaves its second one alone and keeps its place
    // in the list. Deleting takes every row of task 7 but none of task 8.
    void subtitleRowsOneAtATime()
    {
        const QString path = openFresh();
        db()->insertSubtitlePath(7, QStringLiteral("/d/{a}_temp.vtt"));
        db()->insertSubtitlePath(7, QStringLiteral("/d/{b}_temp.lrc"));
        db()->insertSubtitlePath(8, QStringLiteral("/d/o'ther.vtt"));
        QCOMPARE(db()->getSubtitlePaths(7),
                 (QVector<QString>{QStringLiteral("/d/{a}_temp.vtt"), QStringLiteral("/d/{b}_temp.lrc")}));

        db()->updateSubtitlePath(7, QStringLiteral("/d/{a}_temp.vtt"), QStringLiteral("/m/clip.vtt"));
        QCOMPARE(db()->getSubtitlePaths(7),
                 (QVector<QString>{QStringLiteral("/m/clip.vtt"), QStringLiteral("/d/{b}_temp.lrc")}));
        db()->updateSubtitlePath(7, QStringLiteral("/d/{b}_temp.lrc"), QStringLiteral("/m/clip.lrc"));
        QCOMPARE(db()->getSubtitlePaths(7),
                 (QVector<QString>{QStringLiteral("/m/clip.vtt"), QStringLiteral("/m/clip.lrc")}));

        db()->deleteSubtitlePaths(7);
        QVERIFY(db()->getSubtitlePaths(7).isEmpty());
        QCOMPARE(db()->getSubtitlePaths(8), QVector<QString>{QStringLiteral("/d/o'ther.vtt")});
    }

    void configTextsRoundTrip_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("quote") << QStringLiteral("/home/o'brien/Videos/");
        QTest::newRow("double quote and backslash") << QStringLiteral("a\"b\\c");
        QTest::newRow("placeholder") << QStringLiteral("%1 %2");
        QTest::newRow("emoji") << QStringLiteral("🎬 ünï");
        QTest::newRow("long") << QString(10000, QLatin1Char('x'));
        QTest::newRow("empty") << QString();
    }

    void configTextsRoundTrip()
    {
        QFETCH(QString, value);
        const QString path = openFresh();
        db()->setConfig(QStringLiteral("settings_storage_path"), QStringLiteral("first"));
        // The second write must replace the first one. The count taken through the other
        // connection proves that the key still has a single row, which a plain read could not
        // show.
        db()->setConfig(QStringLiteral("settings_storage_path"), value);
        QCOMPARE(db()->getConfig(QStringLiteral("settings_storage_path")), value.isNull() ? QStringLiteral("") : value);
        SqlInspect peek(path);
        QCOMPARE(peek.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'settings_storage_path'")).toInt(),
                 1);
        QCOMPARE(db()->getConfig(QStringLiteral("missing")), QString());
    }

    void notSqliteFileIsKeptAside()
    {
        // A file that is no database: kept aside untouched, with the cause
        // logged once, and the history goes on in a fresh file.
        const QString path = newPath();
        // The length of 40 leaves out the terminating zero; repeated 100 times this makes 4000
        // bytes, well beyond the 100-byte header that SQLite looks for.
        const QByteArray junk("this is not a database, just some words\n", 40);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk.repeated(100));
        }
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^\\[DownloaderDataBase\\] the download history .* is damaged \\(.+\\); kept as .*"
            "\\.broken-\\d{8}-\\d{6}, starting with a fresh one$")));
        db()->open(path);
        QVERIFY(db()->getDownloadingItems().isEmpty());
        QVERIFY(db()->getDownloadedItems().isEmpty());
        // The replacement has to be a working database with its tables and version in place, not
        // just an empty file.
        QVERIFY(insert(2, 0) > 0);
        QCOMPARE(db()->getConfig(QStringLiteral("dbversion")), QStringLiteral("4"));
        const QFileInfo info(path);
        // Matches the suffix only by pattern, because it contains the time of the run. Exactly one
        // copy may exist, and its bytes must equal what was written.
        const QStringList aside = info.dir().entryList({info.fileName() + QStringLiteral(".broken-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QFile kept(info.dir().filePath(aside.first()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), junk.repeated(100));
    }

    // SQLite can create a missing file but not the folders above it, so this open fails. The
    // component has to log that, answer list queries with nothing and leave no file behind.
    void unopenableFileIsLogged()
    {
        const QString path = m_env.path() + QStringLiteral("/no/such/folder/x.db");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Open database file failed")));
        db()->open(path);
        QVERIFY(db()->getDownloadingItems().isEmpty());
        QVERIFY(!QFile::exists(path));
    }
};

SHELL_TEST_MAIN(TestDownloaderDataBase)
#include "tst_downloaderdatabase.moc"
