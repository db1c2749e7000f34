/*
 * Tests DataBase and StoragePath against settings files in many states: missing, old, without
 * tables, damaged, or in a folder that can't exist. A typical test takes a new path, prepares the
 * file with SqlInspect, opens it with DataBase, and then compares the object's answers with the
 * raw rows. StoragePath is a shared instance that DataBase::open() is expected to update, so its
 * checks must follow the open() they belong to. A message handler installed before the first test
 * counts database warnings, which lets tests require silence.
 */
#include "shelltestenv.h"
#include "sqlpeek.h"

#include "shell/settings/database.h"
#include "shell/settings/storagepath.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QtTest>
#include <memory>

namespace {

// Atomic because the handler runs on whichever thread logs, including the pool threads of
// concurrentKeyAccess().
QAtomicInt g_dbWarnings;
QtMessageHandler g_previous = nullptr;

// Counts warnings that hold one of two known texts, then passes the message on. The forwarding is
// needed: QTest::ignoreMessage() is matched in the handler that Qt Test installed earlier, so
// swallowing a message here would make the expected warnings look missing.
void countingHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type == QtWarningMsg
        && (msg.contains(QStringLiteral("数据库错误")) || msg.contains(QStringLiteral("Query execution failed"))))
        g_dbWarnings.ref();
    if (g_previous)
        g_previous(type, ctx, msg);
}

// The doubled spaces matter. SQLite keeps the text of a CREATE TABLE statement, and
// firstStartCreatesSchemaAndSeeds() compares it with this string character by character.
const char kOldConfig[] = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                          "param  TEXT NOT NULL, value  TEXT NOT NULL)";
const char kOldLocation[] = "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                            "path  TEXT NOT NULL)";

} // namespace

class TestDataBase : public QObject
{
    Q_OBJECT
public:
    explicit TestDataBase(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    // Numbers the case folders. unwritableFolderWarnsOnce() builds its own folder but draws from
    // the same counter, so the names never clash.
    int m_case = 0;

    // A fresh "<root>/Vantorix/<file>" path per test, with its Tarnello twin.
    QString newFilePath()
    {
        // The two folders are made but no file, so a test decides for itself which product already
        // has settings.
        const QString root = m_env.path() + QStringLiteral("/case%1").arg(++m_case);
        QDir().mkpath(root + QStringLiteral("/Vantorix"));
        QDir().mkpath(root + QStringLiteral("/Tarnello"));
        return root + QStringLiteral("/Vantorix/.tesk.db");
    }

    QString movies() const { return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); }

    // An older file: no login table, the given version, a remembered location.
    void writeOldFile(const QString &file, const QString &version, const QString &location)
    {
        // A failing QVERIFY returns from this helper, not from the calling test, which then goes
        // on with a half-written file although it is already marked as failed.
        SqlInspect old(file);
        QVERIFY(old.exec(QString::fromLatin1(kOldLocation)));
        QVERIFY(old.exec(QString::fromLatin1(kOldConfig)));
        // Id 5 instead of 1 lets a test tell a kept location from the default one, which is
        // expected in row 1.
        QVERIFY(old.exec(QStringLiteral("INSERT INTO location (id, path) VALUES (5, ?)"), {location}));
        QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('CurLocationId', '5')")));
        // A null version leaves the row out, giving a file that never recorded one.
        if (!version.isNull())
            QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('dbversion', ?)"), {version}));
        QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('APP_TS', 'lanague_de.qm')")));
    }

private slots:
    // Runs once, when Qt Test's own handler is already in place, so g_previous points to that one.
    void initTestCase()
    {
        g_previous = qInstallMessageHandler(countingHandler);
    }

    void firstStartCreatesSchemaAndSeeds()
    {
        const QString file = newFilePath();
        {
            // The inner scope closes the DataBase first, so the checks below read what was really
            // left in the file.
            DataBase db;
            db.open(file);
            QCOMPARE(db.getValue(QStringLiteral("dbversion")), QStringLiteral("3"));
        }
        QVERIFY(QFileInfo::exists(file));

        SqlInspect check(file);
        // The sort by name fixes the indexes used below: 0 is config, 1 is location and 2 is
        // login_emails.
        const auto tables = check.rows(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='table' "
                                                      "AND name IN ('config','location','login_emails') ORDER BY name"));
        QCOMPARE(tables.size(), 3);
        QCOMPARE(tables[0][1].toString(), QString::fromLatin1(kOldConfig));
        QVERIFY(tables[2][1].toString().contains(QStringLiteral("createtm TIMESTAMP default (datetime('now', 'localtime'))")));
        QCOMPARE(check.config(QStringLiteral("dbversion")), QStringLiteral("3"));
        QCOMPARE(check.config(QStringLiteral("is_use_source_path")), QStringLiteral("1"));
        QCOMPARE(check.config(QStringLiteral("CurLocationId")), QStringLiteral("1"));
        // The Movies folder path holds an apostrophe (see ShellTestEnv).
        QVERIFY(movies().contains(QLatin1Char('\'')));
        QCOMPARE(check.value(QStringLiteral("SELECT path FROM location WHERE id = 1")).toString(), movies());
        // The DataBase was a local one, yet the shared StoragePath must have taken over its
        // location, and the Movies folder must have been created.
        QCOMPARE(StoragePath::instance()->locationId(), 1);
        QVERIFY(QFileInfo(movies()).isDir());
    }

    void keyValues()
    {
        const QString file = newFilePath();
        DataBase db;
        db.open(file);
        // A missing key gives an empty text and no error.
        QCOMPARE(db.getValue(QStringLiteral("no_such_key")), QString());
        db.setValue(QStringLiteral("k"), QStringLiteral("first"));
        db.setValue(QStringLiteral("k"), QStringLiteral("it's last"));
        db.setValue(QStringLiteral("empty"), QString());
        QCOMPARE(db.getValue(QStringLiteral("k")), QStringLiteral("it's last"));

        SqlInspect check(file);
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'k'")).toInt(), 1);
        QCOMPARE(check.config(QStringLiteral("k")), QStringLiteral("it's last"));
        // A null QString must be stored as an empty text, because the value column is NOT NULL and
        // would refuse a null.
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'empty' AND value = ''")).toInt(), 1);
        QVERIFY(db.tableExists(QStringLiteral("config")));
        // Pasted into the SQL text, this name would turn the condition into one that is true for
        // any table. As a bound value it is just a name that doesn't exist.
        QVERIFY(!db.tableExists(QStringLiteral("x' OR '1'='1")));
    }

    // The old file has version 2 and no login table, so this covers the copy and the upgrade that
    // follows it: the language setting and location 5 come along, while the version, the source
    // path flag and the login table are brought up to date.
    void earlierProductFileIsCopied()
    {
        const QString file = newFilePath();
        const QString earlier = DataBase::earlierProductPath(file);
        QVERIFY(earlier.contains(QStringLiteral("/Tarnello/")));
        const QString folder = m_env.path() + QStringLiteral("/kept output");
        QDir().mkpath(folder);
        writeOldFile(earlier, QStringLiteral("2"), folder);
        // Read before open() so that any write to the earlier file shows up in the comparison at
        // the end.
        const QByteArray before = [&] { QFile f(earlier); f.open(QIODevice::ReadOnly); return f.readAll(); }();

        DataBase db;
        db.open(file);
        QCOMPARE(db.getValue(QStringLiteral("APP_TS")), QStringLiteral("lanague_de.qm"));
        QCOMPARE(db.getValue(QStringLiteral("dbversion")), QStringLiteral("3"));
        QCOMPARE(db.getValue(QStringLiteral("is_use_source_path")), QStringLiteral("1"));
        QVERIFY(db.tableExists(QStringLiteral("login_emails")));
        QCOMPARE(StoragePath::instance()->locationId(), 5);
        // A location read from its row comes back with a slash at the end, while the tests that
        // fall back to the Movies folder expect that path without one.
        QCOMPARE(StoragePath::instance()->locationPath(), folder + QLatin1Char('/'));

        // The earlier product's own file is left alone.
        QFile f(earlier);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
    }

    void currentFileIsNotOverwritten()
    {
        const QString file = newFilePath();
        {
            DataBase db;
            db.open(file);
            db.setValue(QStringLiteral("APP_TS"), QStringLiteral("lanague_fr.qm"));
        }
        // The earlier file is written only after the current one exists. If it were copied anyway,
        // the language would read "lanague_de.qm" instead of the French one.
        writeOldFile(DataBase::earlierProductPath(file), QStringLiteral("2"), m_env.path());

        DataBase db;
        db.open(file);
        QCOMPARE(db.getValue(QStringLiteral("APP_TS")), QStringLiteral("lanague_fr.qm"));
    }

    // Versions that are absent, below 3 or not a number end at 3 with the source path flag set to
    // "1". Versions 3 and 7 stay as they are, so a file from a newer program isn't lowered, and
    // the empty last column says that the flag isn't added.
    void upgrade_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("expectedVersion");
        QTest::addColumn<QString>("expectedSourcePath");
        QTest::newRow("absent") << QString() << "3" << "1";
        QTest::newRow("2") << "2" << "3" << "1";
        QTest::newRow("unreadable") << "x" << "3" << "1";
        QTest::newRow("3") << "3" << "3" << "";
        QTest::newRow("7") << "7" << "7" << "";
    }

    void upgrade()
    {
        QFETCH(QString, version);
        QFETCH(QString, expectedVersion);
        QFETCH(QString, expectedSourcePath);
        const QString file = newFilePath();
        writeOldFile(file, version, m_env.path());

        DataBase db;
        db.open(file);
        SqlInspect check(file);
        QCOMPARE(check.config(QStringLiteral("dbversion")), expectedVersion);
        QCOMPARE(check.config(QStringLiteral("is_use_source_path")), expectedSourcePath);
        // Exactly one row may exist: the upgrade must replace an old version and not add a second
        // one beside it.
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'dbversion'")).toInt(),
                 1);
    }

    void missingLocationRowFallsBackToDefault()
    {
        const QString file = newFilePath();
        {
            SqlInspect old(file);
            QVERIFY(old.exec(QString::fromLatin1(kOldLocation)));
            QVERIFY(old.exec(QString::fromLatin1(kOldConfig)));
            // The file is already at version 3, so the repair of the location can't be a side
            // effect of an upgrade.
            QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('dbversion', '3')")));
            // No location has id 9. The default must then be inserted as row 1 and the remembered
            // id changed to match.
            QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('CurLocationId', '9')")));
        }
        DataBase db;
        db.open(file);
        SqlInspect check(file);
        QCOMPARE(check.config(QStringLiteral("CurLocationId")), QStringLiteral("1"));
        QCOMPARE(check.value(QStringLiteral("SELECT path FROM location WHERE id = 1")).toString(), movies());
    }

    void tablelessFileIsRepaired_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::newRow("empty file") << QStringList();
        QTest::newRow("only the login table")
            << QStringList{QStringLiteral("CREATE TABLE login_emails ( id INTEGER PRIMARY KEY, email TEXT NOT NULL, "
                                          "pwd TEXT NOT NULL, createtm TIMESTAMP)")};
        QTest::newRow("only the location table") << QStringList{QString::fromLatin1(kOldLocation)};
    }
    void tablelessFileIsRepaired()
    {
        // A first start killed before its tables were made leaves a file
        // that holds none; the next start makes it whole and seeds it.
        QFETCH(QStringList, statements);
        const QString file = newFilePath();
        {
            // Opening for writing leaves a file of zero bytes, which SQLite accepts as an empty
            // database.
            QFile empty(file);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        }
        {
            SqlInspect old(file);
            for (const QString &statement : statements)
                QVERIFY(old.exec(statement));
        }
        // Compared again after the DataBase is closed: the repair and the first write must not log
        // a database warning.
        const int warningsBefore = g_dbWarnings.loadAcquire();
        {
            DataBase db;
            db.open(file);
            QVERIFY(db.isUsable());
            db.setValue(QStringLiteral("APP_TS"), QStringLiteral("lanague_de.qm"));
            QCOMPARE(db.getValue(QStringLiteral("APP_TS")), QStringLiteral("lanague_de.qm"));
        }
        QCOMPARE(g_dbWarnings.loadAcquire(), warningsBefore);
        SqlInspect check(file);
        // All three tables must be there at the end, whichever of them the file started with.
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' "
                                            "AND name IN ('config','location','login_emails')")).toInt(), 3);
        QCOMPARE(check.config(QStringLiteral("dbversion")), QStringLiteral("3"));
        QCOMPARE(check.config(QStringLiteral("is_use_source_path")), QStringLiteral("1"));
        QCOMPARE(check.config(QStringLiteral("CurLocationId")), QStringLiteral("1"));
        QCOMPARE(check.config(QStringLiteral("APP_TS")), QStringLiteral("lanague_de.qm"));
    }

    // The two rows fail at different depths: one file isn't SQLite at all, the other has an intact
    // start and one ruined page further in.
    void damagedFileIsMovedAside_data()
    {
        QTest::addColumn<bool>("wholeFile");
        QTest::newRow("not a database") << true;
        QTest::newRow("damaged page") << false;
    }
    void damagedFileIsMovedAside()
    {
        // A damaged file is kept aside once, with the cause logged, and the
        // settings live on in a fresh one instead of being lost each start.
        QFETCH(bool, wholeFile);
        const QString file = newFilePath();
        if (wholeFile) {
            QFile garbage(file);
            QVERIFY(garbage.open(QIODevice::WriteOnly));
            // SQLite files begin with a fixed header text, so 8192 times the letter x can't be
            // taken for one.
            garbage.write(QByteArray(8192, 'x'));
        } else {
            {
                SqlInspect old(file);
                QVERIFY(old.exec(QString::fromLatin1(kOldConfig)));
                QVERIFY(old.exec(QStringLiteral("CREATE TABLE filler (text TEXT)")));
                // 100 rows of 500 letters are about 50,000 bytes, well over the 6 * 4096 = 24,576
                // that the size check below asks for, so the ruined page lies inside the file.
                for (int i = 0; i < 100; ++i)
                    QVERIFY(old.exec(QStringLiteral("INSERT INTO filler VALUES (?)"), {QString(500, QLatin1Char('a'))}));
            }
            QFile pages(file);
            QVERIFY(pages.open(QIODevice::ReadWrite));
            QVERIFY(pages.size() > 6 * 4096);
            // Offset 4 * 4096 = 16,384 skips the first four pages of 4096 bytes. The header and
            // the start of the schema on page one stay readable, so the damage is not at the front
            // of the file.
            QVERIFY(pages.seek(4 * 4096));
            pages.write(QByteArray(4096, '\xff'));
        }
        QFile original(file);
        QVERIFY(original.open(QIODevice::ReadOnly));
        // Taken before open(), to prove later that the file set aside holds the same bytes.
        const QByteArray damaged = original.readAll();
        original.close();

        // ignoreMessage() also fails the test if the message never comes, so this line requires
        // the warning. The pattern is anchored at both ends and asks for a cause in the brackets
        // and a name ending in eight and six digits.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
            "^\\[DataBase\\] the settings database .*\\.tesk\\.db is damaged \\(.+\\); kept as .*"
            "\\.tesk\\.db\\.broken-\\d{8}-\\d{6}, starting with fresh settings$")));
        {
            DataBase db;
            db.open(file);
            QVERIFY(db.isUsable());
            db.setValue(QStringLiteral("APP_TS"), QStringLiteral("lanague_de.qm"));
            QCOMPARE(db.getValue(QStringLiteral("APP_TS")), QStringLiteral("lanague_de.qm"));
        }
        // The name begins with a dot, so without QDir::Hidden the list would be empty on Unix.
        const QStringList aside = QDir(QFileInfo(file).path()).entryList({QStringLiteral(".tesk.db.broken-*")},
                                                                         QDir::Files | QDir::Hidden);
        QCOMPARE(aside.size(), 1);
        QFile kept(QFileInfo(file).path() + QLatin1Char('/') + aside.first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);

        // The fresh file is sound: the next start keeps it and says nothing.
        DataBase again;
        again.open(file);
        QCOMPARE(again.getValue(QStringLiteral("APP_TS")), QStringLiteral("lanague_de.qm"));
        // Still one file: the second start must not set the fresh database aside too.
        QCOMPARE(QDir(QFileInfo(file).path()).entryList({QStringLiteral(".tesk.db.broken-*")},
                                                        QDir::Files | QDir::Hidden).size(), 1);
    }

    void unwritableFolderWarnsOnce()
    {
        // A plain file where the settings folder should be: nothing can be
        // created there, whoever runs the test.
        const QString root = m_env.path() + QStringLiteral("/case%1").arg(++m_case);
        // Only the root is made here, since newFilePath() would create the very folder that has to
        // be blocked.
        QDir().mkpath(root);
        {
            QFile blocker(root + QStringLiteral("/Vantorix"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        const QString file = root + QStringLiteral("/Vantorix/.tesk.db");

        DataBase db;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("settings will not be kept")));
        const int warningsBefore = g_dbWarnings.loadAcquire();
        db.open(file);
        const int warningsAfterOpen = g_dbWarnings.loadAcquire();
        // Opening may add one counted warning or none, depending on whether its text is one that
        // countingHandler() looks for.
        QVERIFY(warningsAfterOpen - warningsBefore <= 1);
        QVERIFY(!db.isUsable());
        // Twenty rounds of writing and reading must stay silent, or a program without settings
        // would fill its log. Values aren't kept in memory either: a read after a write gives an
        // empty text.
        for (int i = 0; i < 20; ++i) {
            db.setValue(QStringLiteral("k"), QStringLiteral("v"));
            QCOMPARE(db.getValue(QStringLiteral("k")), QString());
        }
        // With no usable database, locations answer -1 and the email list is empty. The last
        // comparison shows that these calls logged nothing either.
        QCOMPARE(db.addLocation(QStringLiteral("/x")), -1);
        QCOMPARE(db.getLocationId(QStringLiteral("/x")), -1);
        QVERIFY(db.getLoginEmails().isEmpty());
        db.saveLoginEmail(QStringLiteral("a@example.invalid"));
        QCOMPARE(g_dbWarnings.loadAcquire(), warningsAfterOpen);
    }

    void takenDefaultRowGivesMinusOne()
    {
        // The remembered id points nowhere but row 1 exists: the default
        // location cannot be inserted again.
        const QString file = newFilePath();
        {
            SqlInspect old(file);
            QVERIFY(old.exec(QString::fromLatin1(kOldLocation)));
            QVERIFY(old.exec(QString::fromLatin1(kOldConfig)));
            QVERIFY(old.exec(QStringLiteral("INSERT INTO location (id, path) VALUES (1, '/elsewhere')")));
            QVERIFY(old.exec(QStringLiteral("INSERT INTO config (param, value) VALUES ('CurLocationId', '4')")));
        }
        DataBase db;
        // The refused insert is expected to log its error, and the test fails if it doesn't.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("数据库错误")));
        db.open(file);
        // The failed insert's -1 becomes the stored location id, while the path still falls back
        // to the Movies folder and not to the "/elsewhere" of row 1.
        QCOMPARE(db.getValue(QStringLiteral("CurLocationId")), QStringLiteral("-1"));
        QCOMPARE(StoragePath::instance()->locationPath(), movies());
    }

    // The default location holds row 1, so a new folder gets a higher id. Setting the same folder
    // again must return the same id, and the next new folder gets id + 1, which shows that the
    // repeat added no row.
    void locations()
    {
        const QString file = newFilePath();
        DataBase db;
        db.open(file);
        const QString a = m_env.path() + QStringLiteral("/a'b");
        QCOMPARE(db.getLocationId(a), -1);
        const int id = db.setCurrentLocation(a);
        QVERIFY(id > 1);
        QCOMPARE(db.setCurrentLocation(a), id);
        QCOMPARE(db.getValue(QStringLiteral("CurLocationId")), QString::number(id));
        QCOMPARE(db.addLocation(QStringLiteral("/other")), id + 1);
    }

    void setLocationWithGoneFolderUsesMovies()
    {
        const QString file = newFilePath();
        DataBase db;
        db.open(file);
        // Neither the id 7 nor the missing folder may survive: the path, the id in memory and the
        // stored id must all go back to the default together.
        StoragePath::instance()->setLocation(7, m_env.path() + QStringLiteral("/gone"), &db);
        QCOMPARE(StoragePath::instance()->locationPath(), movies());
        QCOMPARE(StoragePath::instance()->locationId(), 1);
        QCOMPARE(db.getValue(QStringLiteral("CurLocationId")), QStringLiteral("1"));
    }

    void loginEmails()
    {
        const QString file = newFilePath();
        DataBase db;
        db.open(file);
        db.saveLoginEmail(QStringLiteral("a@x.org"), QStringLiteral("secret"));
        db.saveLoginEmail(QStringLiteral("b@x.org"));
        SqlInspect check(file);
        QVERIFY(check.exec(QStringLiteral("UPDATE login_emails SET createtm = '2020-01-01 10:00:00' WHERE email = 'a@x.org'")));
        QVERIFY(check.exec(QStringLiteral("UPDATE login_emails SET createtm = '2021-01-01 10:00:00' WHERE email = 'b@x.org'")));
        QCOMPARE(db.getLoginEmails(), (QStringList{QStringLiteral("b@x.org"), QStringLiteral("a@x.org")}));

        db.saveLoginEmail(QStringLiteral("a@x.org"));
        QCOMPARE(db.getLoginEmails(), (QStringList{QStringLiteral("a@x.org"), QStringLiteral("b@x.org")}));
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM login_emails")).toInt(), 2);
        // Passwords never reach the file.
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM login_emails WHERE pwd <> ''")).toInt(), 0);

        db.removeLoginEmail(QStringLiteral("a@x.org"));
        QCOMPARE(db.getLoginEmails(), QStringList{QStringLiteral("b@x.org")});
    }

    // The file is already at version 3, so the blanking can't depend on a version upgrade. The
    // address itself must stay in the list, even though its row has no time.
    void clearPasswordsOfOlderFilesAreBlanked()
    {
        const QString file = newFilePath();
        writeOldFile(file, QStringLiteral("3"), m_env.path());
        {
            SqlInspect old(file);
            QVERIFY(old.exec(QStringLiteral("CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                                            "email  TEXT NOT NULL, pwd  TEXT NOT NULL,createtm TIMESTAMP)")));
            QVERIFY(old.exec(QStringLiteral("INSERT INTO login_emails (email, pwd) VALUES ('a@x.org', 'hunter2')")));
        }
        DataBase db;
        db.open(file);
        QCOMPARE(db.getLoginEmails(), QStringList{QStringLiteral("a@x.org")});
        SqlInspect check(file);
        QCOMPARE(check.value(QStringLiteral("SELECT pwd FROM login_emails")).toString(), QString());
    }

    // Eight threads share one DataBase. A thread has a key of its own, where a read must return
    // what it just wrote, and they all write one common key, where racing inserts could leave
    // duplicate rows.
    void concurrentKeyAccess()
    {
        const QString file = newFilePath();
        auto db = std::make_unique<DataBase>();
        db->open(file);
        const int warningsBefore = g_dbWarnings.loadAcquire();

        QThreadPool pool;
        pool.setMaxThreadCount(8);
        // Workers only count mismatches, because QCOMPARE inside the lambda would return from the
        // lambda and not from the test.
        QAtomicInt mismatches;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop changes it while workers run. The rest is
            // captured by reference, which holds since the pool is declared after those objects or
            // waited for before they go.
            pool.start([&, t] {
                for (int i = 0; i < 25; ++i) {
                    const QString own = QStringLiteral("thread_%1").arg(t);
                    db->setValue(own, QString::number(i));
                    if (db->getValue(own) != QString::number(i))
                        mismatches.ref();
                    db->setValue(QStringLiteral("shared"), QString::number(t));
                    // The result is ignored: another thread may have written the key in between,
                    // so no particular value can be expected.
                    db->getValue(QStringLiteral("shared"));
                }
            });
        }
        // The GUI thread keeps using its own connection meanwhile.
        for (int i = 0; i < 25; ++i)
            db->setValue(QStringLiteral("gui"), QString::number(i));
        // The checks below are valid only once all the workers have ended.
        pool.waitForDone();

        QCOMPARE(mismatches.loadAcquire(), 0);
        QCOMPARE(g_dbWarnings.loadAcquire(), warningsBefore);
        SqlInspect check(file);
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'shared'")).toInt(), 1);
        // In LIKE the underscore stands for any one character, which still matches thread_0 to
        // thread_7 and gives 8.
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param LIKE 'thread_%'")).toInt(), 8);
        // The loop above ends at i = 24, so this is the last value written from this thread.
        QCOMPARE(check.config(QStringLiteral("gui")), QStringLiteral("24"));
        pool.clear();
    }

    void instanceLivesUnderTheDataFolder()
    {
        DataBase *db = DataBase::instance();
        QCOMPARE(db, DataBase::instance());
        QCOMPARE(db->filePath(), StoragePath::instance()->databasePath());
        // The folder names are compared literally, as a changed path would make the program look
        // for its settings somewhere else.
        QVERIFY(db->filePath().endsWith(QStringLiteral("/Vantorix/.10c5d0172/dd03a29b/257bd3/ef764b/.tesk.db")));
        // Shows that the shared instance follows the private home folder set up by ShellTestEnv.
        QVERIFY(db->filePath().startsWith(m_env.home));
        QVERIFY(QFileInfo::exists(db->filePath()));
    }
};

SHELL_TEST_MAIN(TestDataBase)
#include "tst_database.moc"
