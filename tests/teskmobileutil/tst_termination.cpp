// terminationAll ends every download, parse and recording of the library
// without hanging and leaves no helper process behind.
#include "libraryharness.h"
#include "services_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// Names of this process's children, the local services excepted.
QStringList helperChildren()
{
    // Reads every process's stat entry under /proc and keeps those whose parent is this process.
    QStringList names;
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/" + pid + "/stat");
        // Entries that are no process, and processes that ended since the listing, have no
        // readable stat file and are skipped.
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QString line = QString::fromLocal8Bit(stat.readAll());
        // The name stands in parentheses and may hold spaces or ")" itself, so the last ")" ends
        // it. From "42 (a b) S 7 1", the rest splits into "S", "7", "1", and index 1 is the
        // parent.
        const int close = line.lastIndexOf(')');
        const QStringList fields = line.mid(close + 2).split(' ');
        if (fields.size() < 2 || fields.at(1) != self)
            continue;
        const QString name = line.mid(line.indexOf('(') + 1, close - line.indexOf('(') - 1);
        // The kernel cuts names to 15 characters, which is the length of this prefix.
        if (!name.startsWith("vantorix-servic"))
            names << name;
    }
    return names;
}

} // namespace

class TestTermination : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void terminationEndsEverything();

private:
    ServicesFixture m_services;
    QTemporaryDir m_dir;
};

void TestTermination::initTestCase()
{
    QString error;
    QVERIFY2(LibraryHarness::load(&error), qPrintable(error));
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    QVERIFY(m_dir.isValid());
}

void TestTermination::terminationEndsEverything()
{
    const QString base = m_services.baseUrl();
    const int slow = startDownload(base + "/media/blob/5000000.bin?rate=500000", m_dir.filePath("slow.bin"), true, 2, 1080);
    const int live = startDownload(base + "/media/hls/live.m3u8", m_dir.filePath("live.mp4"), true, 4 | 2, 1080);
    const QString page = base + "/www.tiktok.com/@demo/video/9";
    const int parse = LibraryHarness::parseUrl(2, page.toUtf8().constData(), 1080, "", "", "", "", false, "9");
    QVERIFY(LibraryHarness::waitFor(slow, Report::Begin));
    QVERIFY(LibraryHarness::waitFor(live, Report::Begin, 60000));
    // Without a helper running at this point, the empty list after terminationAll would prove
    // nothing.
    QTRY_VERIFY_WITH_TIMEOUT(!helperChildren().isEmpty(), 60000);

    QElapsedTimer timer;
    timer.start();
    LibraryHarness::terminationAll();
    qInfo("terminationAll took %lld ms", timer.elapsed());
    QVERIFY(timer.elapsed() < 15000);
    QVERIFY2(helperChildren().isEmpty(), qPrintable(helperChildren().join(", ")));

    // Size and report count are taken after terminationAll returned. A writer or callback still
    // alive would change one of them during the wait below.
    const qint64 slowSize = QFileInfo(m_dir.filePath("slow.bin")).size();
    const int reportsAfter = LibraryHarness::reports(slow).size() + LibraryHarness::reports(live).size()
                             + LibraryHarness::reports(parse).size();
    QTest::qWait(500);
    QCOMPARE(QFileInfo(m_dir.filePath("slow.bin")).size(), slowSize);
    QCOMPARE(LibraryHarness::reports(slow).size() + LibraryHarness::reports(live).size()
                 + LibraryHarness::reports(parse).size(),
             reportsAfter);

    // The library still works afterwards.
    const int after = startDownload(base + "/media/blob/1000.bin", m_dir.filePath("after.bin"));
    // Ids go on rising after the termination, so the new download can't be mistaken for an ended
    // one.
    QVERIFY(after > live);
    QVERIFY(LibraryHarness::waitFor(after, Report::Done));
}

QTEST_GUILESS_MAIN(TestTermination)
#include "tst_termination.moc"
