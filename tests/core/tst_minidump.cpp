#include <QtTest>

#include "platform/crash_handler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdlib>
#include <ctime>

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

namespace {

struct CrashRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString stderrText;
    QDateTime before;
    QDateTime after;
};

// A crash world: the data folder under "data", the folder the program is
// started from "cwd".
QString data_home(const QTemporaryDir& work)
{
    return work.filePath("data");
}

QString cwd_of(const QTemporaryDir& work)
{
    return work.filePath("cwd");
}

QString report_folder(const QTemporaryDir& work)
{
    return data_home(work) + "/Vantorix/dmp";
}

CrashRun run_helper(const QTemporaryDir& work, const QStringList& args)
{
    CrashRun run;
    QProcess proc;
    QDir().mkpath(cwd_of(work));
    proc.setWorkingDirectory(cwd_of(work));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data_home(work));
    proc.setProcessEnvironment(env);
    run.before = QDateTime::currentDateTime();
    proc.start(QStringLiteral(VANTORIX_BIN_DIR "/vantorix_crash_helper"), args);
    const bool finished = proc.waitForFinished(60000);
    run.after = QDateTime::currentDateTime();
    if (!finished)
        proc.kill();
    run.status = proc.exitStatus();
    run.stderrText = QString::fromLocal8Bit(proc.readAllStandardError());
    return run;
}

// Under UndefinedBehaviorSanitizer the helper's store through null and its
// division by zero are stopped as undefined behaviour before they raise a
// signal, so those faults leave no report of ours.
bool sanitizer_stops_before_signal(const QString& mode)
{
    static const bool sanitized = dlsym(RTLD_DEFAULT, "__ubsan_handle_type_mismatch_v1") != nullptr;
    return sanitized && (mode == QLatin1String("segv") || mode == QLatin1String("fpe"));
}

const char kSanitizerStopsFault[] = "UndefinedBehaviorSanitizer stops this fault before it raises a signal; "
                                    "its report is checked in builds without the sanitizer";

QString message_for(const QString& path)
{
    return QStringLiteral("I'm so sorry, but the program crashed.\r\ndump file path: %1\r\nYou can Email it to us.")
        .arg(path);
}

} // namespace

class TestMiniDump : public QObject
{
    Q_OBJECT
private slots:
    void crashWritesReport_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("origin");
        const QString address = QStringLiteral("\naddress: 0x");
        QTest::newRow("access violation") << "segv" << "signal: 11 (SIGSEGV)" << address;
        QTest::newRow("abort") << "abort" << "signal: 6 (SIGABRT)" << "\nsent by: this process (abort or raise)\n";
        QTest::newRow("division by zero") << "fpe" << "signal: 8 (SIGFPE)" << address;
        QTest::newRow("stack overflow") << "overflow" << "signal: 11 (SIGSEGV)" << address;
    }
    void crashWritesReport()
    {
        QFETCH(QString, mode);
        QFETCH(QString, signal);
        QFETCH(QString, origin);
        if (sanitizer_stops_before_signal(mode))
            QSKIP(kSanitizerStopsFault);
        QTemporaryDir work;
        QVERIFY(work.isValid());

        const CrashRun run = run_helper(work, {mode, "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::CrashExit);

        // In the program's data folder; nothing where the program was started.
        QVERIFY(QDir(cwd_of(work)).isEmpty());
        const QDir dmp(report_folder(work));
        const QStringList files = dmp.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QRegularExpressionMatch m =
            QRegularExpression("^Vantorix_1\\.2\\.1_(\\d{8}_\\d{6})\\.dmp$").match(files.first());
        QVERIFY2(m.hasMatch(), qPrintable(files.first()));

        // Named after the local time of the crash.
        const QDateTime stamp = QDateTime::fromString(m.captured(1), "yyyyMMdd_HHmmss");
        QVERIFY(stamp.isValid());
        QVERIFY2(stamp >= run.before.addMSecs(-run.before.time().msec()) && stamp <= run.after,
                 qPrintable(m.captured(1)));

        QFile report(dmp.filePath(files.first()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(report.readAll());
        QVERIFY2(text.startsWith(signal), qPrintable(text.left(200)));
        QVERIFY2(text.contains(origin), qPrintable(text.left(200)));
        QVERIFY(text.contains("\nbacktrace:\n"));
        QVERIFY2(text.count('\n') > 5, "backtrace has frames");

        QVERIFY2(run.stderrText.contains(message_for(dmp.filePath(files.first()))), qPrintable(run.stderrText));
    }

    // kill -SEGV from another process: no fault, so no address; the report
    // names the process that sent it.
    void signalFromAnotherProcessNamesIt()
    {
        QTemporaryDir work;
        QDir().mkpath(cwd_of(work));
        QProcess proc;
        proc.setWorkingDirectory(cwd_of(work));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_HOME", data_home(work));
        proc.setProcessEnvironment(env);
        proc.start(QStringLiteral(VANTORIX_BIN_DIR "/vantorix_crash_helper"), {"wait", "Vantorix", "1.2.1"});
        QVERIFY(proc.waitForStarted());
        while (!proc.canReadLine())
            QVERIFY(proc.waitForReadyRead(60000));
        QCOMPARE(proc.readLine(), QByteArray("ready\n"));
        QCOMPARE(::kill(pid_t(proc.processId()), SIGSEGV), 0);
        QVERIFY(proc.waitForFinished(60000));
        QCOMPARE(proc.exitStatus(), QProcess::CrashExit);

        const QDir dmp(report_folder(work));
        const QStringList files = dmp.entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QFile report(dmp.filePath(files.first()));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(report.readAll());
        QVERIFY2(text.startsWith(QStringLiteral("signal: 11 (SIGSEGV)\nsent by: process %1\n").arg(getpid())),
                 qPrintable(text.left(200)));
        QVERIFY(!text.contains("address:"));
    }

    void withoutNameAndVersion()
    {
        if (sanitizer_stops_before_signal("segv"))
            QSKIP(kSanitizerStopsFault);
        QTemporaryDir work;
        const CrashRun run = run_helper(work, {"segv"});
        QCOMPARE(run.status, QProcess::CrashExit);
        const QStringList files = QDir(report_folder(work)).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^__\\d{8}_\\d{6}\\.dmp$").match(files.first()).hasMatch(),
                 qPrintable(files.first()));
    }

    void folderMadeAtSetUp()
    {
        QTemporaryDir work;
        const CrashRun run = run_helper(work, {"none", "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::NormalExit);
        const QFileInfo folder(report_folder(work));
        QVERIFY(folder.isDir());
        QVERIFY(QDir(folder.filePath()).isEmpty());
        // Only the user may write there.
        const int ownerGroupOther = 0x7077;
        QCOMPARE(int(folder.permissions() & ownerGroupOther),
                 int(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QDir(cwd_of(work)).isEmpty());
        QVERIFY(!run.stderrText.contains("crashed"));
    }

    void stampFollowsDaylightSaving_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("US east") << QByteArray("EST5EDT,M3.2.0,M11.1.0");
        QTest::newRow("southern hemisphere") << QByteArray("AEST-10AEDT,M10.1.0,M4.1.0/3");
        QTest::newRow("no daylight saving") << QByteArray("JST-9");
    }
    void stampFollowsDaylightSaving()
    {
        // The name holds the local time of the crash, also after the clocks
        // changed since the handler was installed.
        QFETCH(QByteArray, zone);
        const QByteArray earlier = qgetenv("TZ");
        qputenv("TZ", zone);
        tzset();
        QTemporaryDir work;
        CrashReportSetup setup;
        setup.folder = QFile::encodeName(work.path());
        QVERIFY(install_fatal_signal_handler(setup));

        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (int day = 0; day <= 400; day += 5) {
            for (qint64 second : {qint64(0), qint64(3 * 3600 + 59)}) {
                const qint64 t = now + day * 86400 + second;
                char stamp[32];
                QVERIFY(crash_time_stamp(t, stamp, sizeof stamp) > 0);
                QCOMPARE(QString::fromLatin1(stamp),
                         QDateTime::fromSecsSinceEpoch(t).toString(QStringLiteral("yyyyMMdd_HHmmss")));
            }
        }
        if (earlier.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", earlier);
        tzset();
    }

    void unwritableFolderNamesNoFile()
    {
        if (sanitizer_stops_before_signal("segv"))
            QSKIP(kSanitizerStopsFault);
        // A plain file where the folder should be: no report can be written.
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(QFileInfo(report_folder(work)).path()));
        QFile blocker(report_folder(work));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const CrashRun run = run_helper(work, {"segv", "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY2(run.stderrText.contains(message_for("(not written)")), qPrintable(run.stderrText));
        QCOMPARE(QFileInfo(report_folder(work)).size(), 0);
    }

    void plantedLinkIsNotFollowed()
    {
        // A link at every name the next minute's report could take, all
        // pointing at a file of the user's.
        QTemporaryDir work;
        QVERIFY(QDir().mkpath(report_folder(work)));
        const QString victim = work.filePath("victim.txt");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = -1; second < 60; ++second) {
            const QString name = "Vantorix_1.2.1_" + now.addSecs(second).toString("yyyyMMdd_HHmmss") + ".dmp";
            QVERIFY(QFile::link(victim, report_folder(work) + "/" + name));
        }

        // An abort: it raises its signal in sanitized builds too.
        const CrashRun run = run_helper(work, {"abort", "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("precious"));
        // The report took the link's place as a file of its own.
        QFileInfoList reports;
        for (const QFileInfo& entry : QDir(report_folder(work)).entryInfoList(QDir::Files | QDir::System))
            if (!entry.isSymLink())
                reports << entry;
        QCOMPARE(reports.size(), 1);
        QVERIFY(reports.first().size() > 0);
        QVERIFY2(run.stderrText.contains(message_for(reports.first().filePath())), qPrintable(run.stderrText));
    }
};

QTEST_GUILESS_MAIN(TestMiniDump)
#include "tst_minidump.moc"
