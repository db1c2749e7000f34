// A program instance ended from outside in the middle of an export: a
// termination signal takes the quit path (ffmpeg ended at once, even one
// that would take its time over a polite request; nothing left behind);
// after SIGKILL ffmpeg dies with it, no file carries the output's
// name, and the next start of the program removes the side file and locks.

#include "video/export/videoexportprocess.h"

#include "clips.h"
#include "shell/startup/programrun.h"
#include "support/child_watch.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

class TestExportKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void endedDuringExport_data();
    void endedDuringExport();

private:
    static QStringList locksIn(const QString& folder) { return QDir(folder).entryList({"temp*"}, QDir::Files); }

    QTemporaryDir m_dir;
    QString m_long;
    QString m_stubborn;
};

void TestExportKill::initTestCase()
{
    QVERIFY2(QFileInfo::exists(ProgramRun::program()), "the program is not built");
    QVERIFY(m_dir.isValid());
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 60, "160x120"));
    // An encoder that keeps working through a polite request to end, as
    // ffmpeg finishing a long export does.
    m_stubborn = m_dir.filePath("stubborn-ffmpeg");
    QFile stub(m_stubborn);
    QVERIFY(stub.open(QIODevice::WriteOnly));
    stub.write("#!/bin/sh\ntrap '' TERM INT HUP\nexec sleep 600\n");
    stub.close();
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

void TestExportKill::endedDuringExport_data()
{
    QTest::addColumn<int>("sig");
    QTest::addColumn<bool>("stubborn");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGINT") << int(SIGINT) << false;
    QTest::newRow("SIGKILL") << int(SIGKILL) << false;
    QTest::newRow("SIGTERM, slow to stop") << int(SIGTERM) << true;
    QTest::newRow("SIGHUP, slow to stop") << int(SIGHUP) << true;
}

void TestExportKill::endedDuringExport()
{
    QFETCH(int, sig);
    QFETCH(bool, stubborn);
    ProgramWorld world;
    const QString sources = world.path("home") + QStringLiteral("/clips");
    const QString outputs = world.path("home") + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(sources) && QDir().mkpath(outputs));
    clips::SlowSource slow(sources + QStringLiteral("/clip.ts"));
    QVERIFY(slow.start(m_long));
    const QString dest = outputs + QStringLiteral("/clip(1).mp4");
    const QString side = VideoExportProcess::sideFileFor(dest);

    QProcess program;
    program.setProcessEnvironment(world.environment());
    QStringList arguments{slow.path(), dest};
    if (stubborn)
        arguments << m_stubborn;
    program.start(QStringLiteral(VANTORIX_BIN_DIR "/vantorix_export_helper"), arguments);
    QVERIFY(program.waitForStarted(30000));
    while (!program.canReadLine() && program.waitForReadyRead(60000)) {
    }
    const QByteArray line = program.readLine().trimmed();
    QVERIFY2(line.startsWith("ffmpeg "), line + program.readAllStandardError());
    const qint64 ffmpeg = line.mid(7).toLongLong();
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(side), 60000);
    QCOMPARE(locksIn(sources).size(), 1);
    QCOMPARE(locksIn(outputs).size(), 1);

    QElapsedTimer clock;
    clock.start();
    ::kill(pid_t(program.processId()), sig);
    // The output is thrown away: ffmpeg is not left to finish it (the clip
    // runs a minute, the stubborn one sleeps ten minutes). How fast is only logged:
    // a busy machine may take its time to schedule the dying processes.
    QTRY_VERIFY_WITH_TIMEOUT(child_watch::isGone(ffmpeg), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, 60000);
    qInfo("ffmpeg and the program gone %lld ms after the signal", static_cast<long long>(clock.elapsed()));
    // Nothing that looks like a result, whatever the signal.
    QVERIFY(!QFileInfo::exists(dest));

    if (sig == SIGKILL) {
        QCOMPARE(program.exitStatus(), QProcess::CrashExit);
        // No one was left to clean up.
        QVERIFY(QFileInfo::exists(side));
        QCOMPARE(locksIn(outputs).size(), 1);
    } else {
        // The quit path ran and the program ended normally.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().contains("quit"));
        QVERIFY(!QFileInfo::exists(side));
        QVERIFY(locksIn(sources).isEmpty());
        QVERIFY(locksIn(outputs).isEmpty());
    }
    slow.stop();
    if (stubborn)
        return; // the next start is the same as above

    // The next start leaves nothing of the ended export.
    ProgramRun next(world);
    QVERIFY2(next.waitShown(), qPrintable(next.errorOutput()));
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(side), 60000);
    QTRY_VERIFY_WITH_TIMEOUT(locksIn(sources).isEmpty() && locksIn(outputs).isEmpty(), 60000);
    QCOMPARE(next.terminate(), 0);
    QVERIFY(!QFileInfo::exists(dest));
}

QTEST_GUILESS_MAIN(TestExportKill)
#include "tst_export_kill.moc"
