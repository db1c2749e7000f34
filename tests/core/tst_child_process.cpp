// The program's one child starter: a child inherits nothing but its
// standard streams, dies with the program even when the program is killed,
// and quitting ends every child it started, no other process.
#include "platform/child_process.h"
#include "platform/start_installer.h"

#include "support/child_watch.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void childOfKilledProgramDies();
    void endChildProcessesEndsOnlyOwnChildren();
    void installerHoldsNoneOfOurFiles();
};

void TestChildProcess::childOfKilledProgramDies()
{
    QTemporaryFile held;
    QVERIFY(held.open());

    QProcess program;
    const qint64 child =
        child_watch::startHelperChild(program, QStringLiteral(VANTORIX_BIN_DIR "/vantorix_child_helper"), held.fileName());
    QVERIFY(child > 0);
    QTRY_COMPARE(child_watch::command(child), QStringLiteral("sleep"));

    // Standard input, output and error only: the program's open file stays home.
    // sleep opens its locale files for a moment at start; what stays is inherited.
    // One look decides: QTRY_COMPARE looks twice and would fail on a
    // locale file sleep opens between the two.
    const auto onlyStandardDescriptors = [child] { return child_watch::descriptors(child) == QList<int>{0, 1, 2}; };
    QVERIFY2(QTest::qWaitFor(onlyStandardDescriptors, VANTORIX_HANG_BOUND_MS),
             qPrintable(QStringLiteral("descriptors left: %1").arg(QString::number(child_watch::descriptors(child).size()))));

    ::kill(pid_t(program.processId()), SIGKILL);
    QVERIFY(program.waitForFinished(30000));
    QTRY_VERIFY_WITH_TIMEOUT(child_watch::isGone(child), 60000);
}

void TestChildProcess::endChildProcessesEndsOnlyOwnChildren()
{
    ChildProcess polite;
    polite.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    // One that ignores the request to end.
    ChildProcess stubborn;
    stubborn.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("trap '' TERM; echo ready; sleep 600")});
    QProcess stranger;
    stranger.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(polite.waitForStarted() && stubborn.waitForStarted() && stranger.waitForStarted());
    QVERIFY(stubborn.waitForReadyRead(30000)); // its trap is set
    QCOMPARE(platform::running_child_processes().size(), 2);

    platform::end_child_processes(500);

    QCOMPARE(polite.state(), QProcess::NotRunning);
    QCOMPARE(polite.exitStatus(), QProcess::CrashExit);
    QCOMPARE(stubborn.state(), QProcess::NotRunning);
    QVERIFY(platform::running_child_processes().isEmpty());
    QCOMPARE(stranger.state(), QProcess::Running);
    stranger.kill();
    stranger.waitForFinished();
}

void TestChildProcess::installerHoldsNoneOfOurFiles()
{
    // The installer outlives the program on purpose, but takes none of its
    // open files along.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString held = folder.filePath(QStringLiteral("held.txt"));
    QFile heldFile(held);
    QVERIFY(heldFile.open(QIODevice::WriteOnly));
    const int fd = ::open(QFile::encodeName(held).constData(), O_RDONLY); // no O_CLOEXEC
    QVERIFY(fd >= 0);
    const QString installer = folder.filePath(QStringLiteral("installer.sh"));
    QFile script(installer);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done > fds.tmp\n"
                 "pwd >> fds.tmp\nmv fds.tmp fds.txt\n");
    script.close();

    QVERIFY(start_installer_detached(installer));
    const QString listed = folder.filePath(QStringLiteral("fds.txt"));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(listed), 60000);
    ::close(fd);
    QFile list(listed);
    QVERIFY(list.open(QIODevice::ReadOnly));
    const QString text = QString::fromLocal8Bit(list.readAll());
    QVERIFY2(!text.contains(QLatin1String("held.txt")), qPrintable(text));
    // It ran in its own folder.
    QVERIFY2(text.trimmed().endsWith(QDir(folder.path()).canonicalPath()), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_child_process.moc"
