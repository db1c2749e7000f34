#include <QtTest>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

struct CrashRun
{
    QProcess::ExitStatus status = QProcess::NormalExit;
    QString stderrText;
    QDateTime before;
    QDateTime after;
};

CrashRun run_helper(const QString& workDir, const QStringList& args)
{
    CrashRun run;
    QProcess proc;
    proc.setWorkingDirectory(workDir);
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
        QTest::newRow("access violation") << "segv" << "signal: 11 (SIGSEGV)";
        QTest::newRow("abort") << "abort" << "signal: 6 (SIGABRT)";
        QTest::newRow("division by zero") << "fpe" << "signal: 8 (SIGFPE)";
        QTest::newRow("stack overflow") << "overflow" << "signal: 11 (SIGSEGV)";
    }
    void crashWritesReport()
    {
        QFETCH(QString, mode);
        QFETCH(QString, signal);
        QTemporaryDir work;
        QVERIFY(work.isValid());

        const CrashRun run = run_helper(work.path(), {mode, "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::CrashExit);

        const QDir dmp(work.filePath("dmp"));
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
        QVERIFY(text.contains("\nbacktrace:\n"));
        QVERIFY2(text.count('\n') > 5, "backtrace has frames");

        QVERIFY2(run.stderrText.contains(message_for(dmp.filePath(files.first()))), qPrintable(run.stderrText));
    }

    void withoutNameAndVersion()
    {
        QTemporaryDir work;
        const CrashRun run = run_helper(work.path(), {"segv"});
        QCOMPARE(run.status, QProcess::CrashExit);
        const QStringList files = QDir(work.filePath("dmp")).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY2(QRegularExpression("^__\\d{8}_\\d{6}\\.dmp$").match(files.first()).hasMatch(),
                 qPrintable(files.first()));
    }

    void folderMadeAtSetUp()
    {
        QTemporaryDir work;
        const CrashRun run = run_helper(work.path(), {"none", "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::NormalExit);
        QVERIFY(QFileInfo(work.filePath("dmp")).isDir());
        QVERIFY(QDir(work.filePath("dmp")).isEmpty());
        QVERIFY(!run.stderrText.contains("crashed"));
    }

    void unwritableFolderNamesNoFile()
    {
        // A plain file where the folder should be: no report can be written.
        QTemporaryDir work;
        QFile blocker(work.filePath("dmp"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const CrashRun run = run_helper(work.path(), {"segv", "Vantorix", "1.2.1"});
        QCOMPARE(run.status, QProcess::CrashExit);
        QVERIFY2(run.stderrText.contains(message_for("(not written)")), qPrintable(run.stderrText));
        QCOMPARE(QFileInfo(work.filePath("dmp")).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMiniDump)
#include "tst_minidump.moc"
