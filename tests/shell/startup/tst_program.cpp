// The built program, started as a user would: one instance at a time, the
// stress-test argument, the first-run client id, and what a normal end, a
// crash and a stale single-instance block leave for the next start.
#include "programrun.h"

#include "shell/backendlink/system_facts.h"
#include "shell/startup/singleinstance.h"

#include <QCoreApplication>
#include <QFile>
#include <QSharedMemory>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <unistd.h>

class TestProgram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondInstanceExitsWithoutWindow();
    void twoHomesWithOneSystemKeyBothStart();
    void unusableTemporaryFolderSaysSo();
    void stressTestArgument_data();
    void stressTestArgument();
    void bgremoveWord_data();
    void bgremoveWord();
    void firstRunAndNormalEnd();
    void imagePlugInsAreLetGoAtTheEnd();
    void homeWindowDoesNotWaitForTheSettingsFile();
    void crashKeepsCacheAndDoesNotBlockNextStart();
    void leftoverTempFolders();
    void startedFromAnyFolderWritesNothingThere();

private:
    // The block's key follows the temporary folder: the world's, while the
    // block is made here; the test's own afterwards, so later worlds are
    // not made inside this one.
    static QString blockKeyFile(const ProgramWorld &world)
    {
        const QByteArray own = qgetenv("TMPDIR");
        const bool hadOwn = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(world.tempPath()));
        const QString key = QSharedMemory(single_instance_key()).nativeKey();
        if (hadOwn)
            qputenv("TMPDIR", own);
        else
            qunsetenv("TMPDIR");
        return key;
    }

    static void putFile(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
};

void TestProgram::initTestCase()
{
    QVERIFY2(QFileInfo::exists(ProgramRun::program()), "the program is not built");
}

void TestProgram::secondInstanceExitsWithoutWindow()
{
    ProgramWorld world;
    ProgramRun first(world);
    QVERIFY2(first.waitShown(), qPrintable(first.errorOutput()));

    ProgramRun second(world);
    QCOMPARE(second.finish(), 0); // nothing failed: the running one comes forward
    QVERIFY(!second.errorOutput().contains(QLatin1String("start app time:")));
    // One line tells the user where the program went.
    QCOMPARE(second.errorOutput().trimmed(), QString::fromLatin1(kAlreadyRunningMessage));

    // The running instance is untouched and has answered the request.
    QSharedMemory block;
    block.setNativeKey(blockKeyFile(world));
    QVERIFY(block.attach(QSharedMemory::ReadOnly));
    QTRY_COMPARE_WITH_TIMEOUT(*static_cast<const char *>(block.constData()), 'c', 60000);
    block.detach();

    QCOMPARE(first.terminate(), 0);

    // With the first one gone, the next start is a first instance again.
    ProgramRun third(world);
    QVERIFY2(third.waitShown(), qPrintable(third.errorOutput()));
    QCOMPARE(third.terminate(), 0);
}

// The block's system key is made from its key file's inode cut to 16 bits:
// two homes can get the same one. Here the second home's key file is a link
// to the first's, so they surely do; each home still runs its own instance,
// and a second start in either still finds its own.
void TestProgram::twoHomesWithOneSystemKeyBothStart()
{
    ProgramWorld first;
    ProgramWorld second;
    const QString firstKey = blockKeyFile(first);
    putFile(firstKey);
    QCOMPARE(::link(QFile::encodeName(firstKey).constData(), QFile::encodeName(blockKeyFile(second)).constData()), 0);

    ProgramRun one(first);
    QVERIFY2(one.waitShown(), qPrintable(one.errorOutput()));
    ProgramRun two(second);
    QVERIFY2(two.waitShown(), qPrintable(two.errorOutput()));

    ProgramRun again(second);
    QCOMPARE(again.finish(), 0);
    QCOMPARE(again.errorOutput().trimmed(), QString::fromLatin1(kAlreadyRunningMessage));

    QCOMPARE(one.terminate(), 0);
    QCOMPARE(two.terminate(), 0);
}

// The single-instance block's key file cannot be made: the program says so
// and fails, instead of claiming another instance runs.
void TestProgram::unusableTemporaryFolderSaysSo()
{
    ProgramWorld world;
    QVERIFY(QDir(world.tempPath()).removeRecursively());
    putFile(world.tempPath()); // a file where the folder should be
    ProgramRun run(world);
    QCOMPARE(run.finish(), 1);
    const QString said = run.errorOutput().trimmed();
    QVERIFY2(said.startsWith(QLatin1String("Vantorix cannot start")), qPrintable(said));
    QVERIFY2(said.contains(world.tempPath()), qPrintable(said));
    QVERIFY(!said.contains(QLatin1String("already running")));
}

void TestProgram::stressTestArgument_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("stress");
    QTest::newRow("none") << QStringList() << false;
    QTest::newRow("first") << QStringList{QStringLiteral("stubb")} << true;
    QTest::newRow("later") << QStringList{QStringLiteral("-x"), QStringLiteral("y"), QStringLiteral("stubb")} << true;
    QTest::newRow("capital") << QStringList{QStringLiteral("Stubb")} << false;
    QTest::newRow("longer") << QStringList{QStringLiteral("stubbing")} << false;
}

void TestProgram::stressTestArgument()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, stress);
    ProgramWorld world;
    ProgramRun run(world, arguments);
    QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
    QCOMPARE(run.errorOutput().contains(QLatin1String("[init_services] stress-test mode")), stress);
    QCOMPARE(run.terminate(), 0);
}

void TestProgram::bgremoveWord_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("type 13") << "bgremove=13" << "background remover, home type 13";
    QTest::newRow("out of range") << "bgremove=14" << "background remover, home type 0";
}

void TestProgram::bgremoveWord()
{
    QFETCH(QString, argument);
    QFETCH(QString, logLine);
    ProgramWorld world;
    ProgramRun run(world, {argument});
    QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
    QVERIFY2(run.waitFor(logLine, 60000), qPrintable(run.errorOutput()));
    QCOMPARE(run.terminate(), 0);
}

void TestProgram::firstRunAndNormalEnd()
{
    ProgramWorld world;
    const QString marker = world.cacheFolder() + QStringLiteral("kept.png");
    {
        ProgramRun run(world);
        QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
        QVERIFY(run.errorOutput().contains(QLatin1String("[init_services] first run")));
        QCOMPARE(world.setting(QStringLiteral("ga_client_id")), get_device_id());
        // Stored right after the window shows.
        QTRY_COMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("0"));
        putFile(marker);
        // A termination request takes the close button's quit path, which
        // removes the cache folder.
        QCOMPARE(run.terminate(), 0);
    }
    QCOMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("1"));
    QVERIFY(!QFileInfo::exists(marker));
    // Whatever lands there before the next start goes at that start.
    putFile(marker);

    ProgramRun again(world);
    QVERIFY2(again.waitShown(), qPrintable(again.errorOutput()));
    QVERIFY(!again.errorOutput().contains(QLatin1String("[init_services] first run")));
    QVERIFY(!QFileInfo::exists(marker));
    QTRY_COMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("0"));
    QCOMPARE(world.setting(QStringLiteral("ga_client_id")), get_device_id());
    QCOMPARE(again.terminate(), 0);
}

// The image plug-ins the program loads ahead of the readers, while the
// readers may load them too, are let go at the end: Qt frees a library still
// held at exit nowhere, which the leak checker sees in every run that read a
// picture.
void TestProgram::imagePlugInsAreLetGoAtTheEnd()
{
    ProgramWorld world;
    qputenv("QT_DEBUG_PLUGINS", "1");
    ProgramRun run(world);
    qunsetenv("QT_DEBUG_PLUGINS");
    QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
    QCOMPARE(run.terminate(), 0);
    const QStringList held = run.errorOutput().split(QLatin1Char('\n')).filter(QStringLiteral("was leaked"));
    QVERIFY2(held.filter(QStringLiteral("/imageformats/")).isEmpty(), qPrintable(held.join(QLatin1Char('\n'))));
}

void TestProgram::homeWindowDoesNotWaitForTheSettingsFile()
{
    ProgramWorld world;
    {
        ProgramRun earlier(world);
        QVERIFY2(earlier.waitShown(), qPrintable(earlier.errorOutput()));
        QCOMPARE(earlier.terminate(), 0);
    }
    QCOMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("1"));

    // Another program holds the file's write lock (a backup, a sync tool):
    // reads go on, writes wait for it.
    const QString name = QStringLiteral("busy-settings");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        other.setDatabaseName(world.databaseFile());
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));

        ProgramRun run(world);
        QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
        // The run's mark waits behind the lock, not the window; once the
        // lock goes, it is stored.
        QCOMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("1"));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
        QTRY_COMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("0"));
        QCOMPARE(run.terminate(), 0);
        other.close();
    }
    QSqlDatabase::removeDatabase(name);
}

void TestProgram::crashKeepsCacheAndDoesNotBlockNextStart()
{
    ProgramWorld world;
    const QString marker = world.cacheFolder() + QStringLiteral("result.png");
    {
        ProgramRun run(world);
        QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
        QTRY_COMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("0"));
        putFile(marker);
        run.kill();
    }
    QCOMPARE(world.setting(QStringLiteral("app_exit")), QStringLiteral("0"));
    // The killed instance left its block behind (not attached here: the last
    // detach would remove it).
    QVERIFY(QFileInfo::exists(blockKeyFile(world)));

    ProgramRun next(world);
    QVERIFY2(next.waitShown(), qPrintable(next.errorOutput()));
    QVERIFY(QFileInfo::exists(marker));

    ProgramRun second(world);
    QCOMPARE(second.finish(), 0);
    QCOMPARE(next.terminate(), 0);
}

void TestProgram::leftoverTempFolders()
{
    ProgramWorld world;
    const QString tmp = world.tempPath() + QLatin1Char('/');
    QDir().mkpath(tmp + QStringLiteral("Vantorix-a1B2c3/inner"));
    putFile(tmp + QStringLiteral("Vantorix-a1B2c3/inner/file.png"));
    QDir().mkpath(tmp + QStringLiteral("Vantorix-abc"));
    QDir().mkpath(tmp + QStringLiteral("Other-a1B2c3"));
    putFile(tmp + QStringLiteral("Vantorix-FILE01"));
    // A link named like ours must not lead the clean-up elsewhere.
    const QString outside = world.path("home") + QStringLiteral("/precious");
    putFile(outside + QStringLiteral("/photo.png"));
    QVERIFY(QFile::link(outside, tmp + QStringLiteral("Vantorix-LINK01")));

    ProgramRun run(world);
    QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
    QVERIFY(!QFileInfo::exists(tmp + QStringLiteral("Vantorix-a1B2c3")));
    QVERIFY(QFileInfo(tmp + QStringLiteral("Vantorix-abc")).isDir());
    QVERIFY(QFileInfo(tmp + QStringLiteral("Other-a1B2c3")).isDir());
    QVERIFY(QFileInfo(tmp + QStringLiteral("Vantorix-FILE01")).isFile());
    QVERIFY(QFileInfo(tmp + QStringLiteral("Vantorix-LINK01")).isSymLink());
    QVERIFY(QFileInfo::exists(outside + QStringLiteral("/photo.png")));
    QCOMPARE(run.terminate(), 0);
}

void TestProgram::startedFromAnyFolderWritesNothingThere()
{
    // Started from a terminal standing in some folder: crash reports, logs
    // and everything else go to the program's own folders.
    ProgramWorld world;
    QTemporaryDir standing;
    QVERIFY(standing.isValid());
    {
        ProgramRun run(world, {}, ProgramRun::program(), standing.path());
        QVERIFY2(run.waitShown(), qPrintable(run.errorOutput()));
        QCOMPARE(run.terminate(), 0);
    }
    QCOMPARE(QDir(standing.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(QFileInfo(world.path("data") + QStringLiteral("/Vantorix/dmp")).isDir());
}

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"
