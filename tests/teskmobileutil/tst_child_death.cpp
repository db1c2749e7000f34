// A helper the library starts (yt-dlp, ffmpeg, ffprobe) inherits nothing but
// its standard streams and dies with the program, also when the program is
// killed outright.
#include "support/child_watch.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <csignal>

class TestChildDeath : public QObject
{
    Q_OBJECT

private slots:
    void helperOfKilledProgramDies();
};

void TestChildDeath::helperOfKilledProgramDies()
{
    QTemporaryFile held;
    QVERIFY(held.open());

    QProcess program;
    const qint64 child =
        child_watch::startHelperChild(program, QStringLiteral(VANTORIX_BIN_DIR "/teskmobileutil_runchild_helper"), held.fileName());
    QVERIFY(child > 0);
    QTRY_COMPARE(child_watch::command(child), QStringLiteral("sleep"));

    // The shell has become sleep: its descriptors are the runner's doing.
    QTRY_VERIFY(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(child)).endsWith(QLatin1String("sleep")));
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

QTEST_GUILESS_MAIN(TestChildDeath)
#include "tst_child_death.moc"
