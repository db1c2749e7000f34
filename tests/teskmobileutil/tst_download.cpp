// Direct downloads of the online-video library against the local media
// host: bytes, begin/progress/done reports, pause and resume, cancel, the
// task limit and the failures a user meets.
#include "libraryharness.h"
#include "services_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds the content expected of a blob. A byte depends on its position only, so a shorter blob is
// a prefix of a longer one. Byte 1 is 131, and byte 128 is (16768 + 1) & 0xff = 129. The pattern
// restarts every 65521 bytes, so data misplaced by 64 KiB shows: byte 65536 has k = 15 and is 173,
// where byte 0 is 0.
QByteArray blobBytes(qint64 size)
{
    QByteArray bytes(int(size), '\0');
    for (qint64 i = 0; i < size; ++i) {
        const qint64 k = i % 65521;
        bytes[int(i)] = char(((k * 131) + (k >> 7)) & 0xff);
    }
    return bytes;
}

// A file that cannot be opened reads as empty, so comparing it with a blob of some size fails.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives 0 while the file does not exist yet, so tests can poll it right after starting a download.
// A new QFileInfo each time avoids a cached size.
qint64 sizeOf(const QString& path)
{
    return QFileInfo(path).size();
}

} // namespace

// Qt Test runs the slots in the order declared here, and they share one loaded library and one
// server. Ids, the task limit and the request log therefore carry over from one test to the next.
class TestDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Has to stay the first test that starts a task, since it expects the id 1.
    void idsCountFromOneAcrossKinds();
    void downloadIsByteIdentical();
    void pauseStopsGrowthAndResumeAsksTheRest();
    void resumeOnServerIgnoringRangeStartsOver();
    void cancelEndsReportsAndWrites();
    void limitOneRunsTasksInTurn();
    void standbyAddressTakesOverARefusal();
    void failuresAtBegin_data();
    void failuresAtBegin();
    void droppedConnectionKeepsPartialFile();
    void laterTaskContinuesFromTheBytesOnDisk_data();
    void laterTaskContinuesFromTheBytesOnDisk();
    void unwritableFolderFails();
    void unknownIdsAreIgnored();

private:
    // blobUrl(10, "rate=5") ends in "/media/blob/10.bin?rate=5". The size is part of the path, so
    // tests find the requests for a blob in the log by its size.
    QString blobUrl(qint64 size, const QString& query = QString()) const
    {
        return m_services.baseUrl() + QStringLiteral("/media/blob/%1.bin").arg(size)
               + (query.isEmpty() ? QString() : QLatin1Char('?') + query);
    }
    QString target(const QString& name) const { return m_dir.filePath(name); }

    ServicesFixture m_services;
    QTemporaryDir m_dir;
};

// If a check fails here, Qt Test runs none of the tests, so they can rely on the entry points, the
// server and the folder.
void TestDownload::initTestCase()
{
    QString error;
    QVERIFY2(LibraryHarness::load(&error), qPrintable(error));
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    QVERIFY(m_dir.isValid());
}

void TestDownload::idsCountFromOneAcrossKinds()
{
    const int first = startDownload(blobUrl(10), target("ids.bin"));
    QCOMPARE(first, 1);
    // The parse call draws from the same counter as the downloads, so the three calls get 1, 2 and
    // 3.
    const int parse = LibraryHarness::parseUrl(2, blobUrl(10).toUtf8().constData(), 1080, "", "", "", "", false, "7");
    QCOMPARE(parse, 2);
    QCOMPARE(startDownload(blobUrl(10), target("ids2.bin")), 3);
    QVERIFY(LibraryHarness::waitFor(parse, Report::RemoteAnswer));
    // A download's reports never come as a parse answer, and the other way round.
    QVERIFY(LibraryHarness::reports(parse, Report::Done).isEmpty());
    QVERIFY(LibraryHarness::waitFor(first, Report::Done));
    QVERIFY(LibraryHarness::reports(first, Report::RemoteAnswer).isEmpty());
}

void TestDownload::downloadIsByteIdentical()
{
    // 3000017 is odd, so the last piece cannot fill a buffer of even size.
    const qint64 size = 3 * 1000 * 1000 + 17;
    const QString path = target("whole.bin");
    const int id = startDownload(blobUrl(size), path, true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done));

    const QList<Report> begins = LibraryHarness::reports(id, Report::Begin);
    QCOMPARE(begins.size(), 1);
    QCOMPARE(begins.first().a, 200);
    QCOMPARE(begins.first().b, size);
    const QList<Report> progress = LibraryHarness::reports(id, Report::Downloading);
    QVERIFY(!progress.isEmpty());
    for (const Report& report : progress)
        QCOMPARE(report.a, -1); // whole-task reports only
    // The last progress report has to reach the full size, and Done has to come after every other
    // report of the task.
    QCOMPARE(progress.last().c, size);
    QCOMPARE(LibraryHarness::reports(id, Report::Done).first().a, -1);
    QCOMPARE(LibraryHarness::reports(id).last().kind, Report::Done);
    QVERIFY(fileBytes(path) == blobBytes(size));
}

void TestDownload::pauseStopsGrowthAndResumeAsksTheRest()
{
    const qint64 size = 2 * 1000 * 1000;
    const QString path = target("paused.bin");
    const int id = startDownload(blobUrl(size, "rate=1000000"), path, true, 2, 1080);
    QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 100000, 60000);
    LibraryHarness::pauseDownload(id);
    // Read right after pauseDownload() returns: the pause has to be in effect by then, as any byte
    // written later fails the comparison below.
    const qint64 pausedAt = sizeOf(path);
    QTest::qWait(600);
    QCOMPARE(sizeOf(path), pausedAt);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());

    LibraryHarness::goonDownload(id);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done));
    const QList<Report> begins = LibraryHarness::reports(id, Report::Begin);
    QCOMPARE(begins.size(), 2);
    QCOMPARE(begins.at(1).a, 206);
    // The total is that of the whole file, not of the rest: paused at 150000, the second begin
    // still reports 2000000, while the request asks for "bytes=150000-".
    QCOMPARE(begins.at(1).b, size);
    QVERIFY(fileBytes(path) == blobBytes(size));
    // The resumed request asked only for what was missing.
    const QList<QJsonObject> requests = m_services.requests(QStringLiteral("/media/blob/%1.bin").arg(size));
    QCOMPARE(ServicesFixture::requestHeader(requests.last(), "Range"), QStringLiteral("bytes=%1-").arg(pausedAt));
}

void TestDownload::resumeOnServerIgnoringRangeStartsOver()
{
    const qint64 size = 1500 * 1000;
    const QString path = target("norange.bin");
    const int id = startDownload(blobUrl(size, "rate=1000000&norange=1"), path, true, 2, 1080);
    QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 100000, 60000);
    LibraryHarness::pauseDownload(id);
    QTest::qWait(100);
    LibraryHarness::goonDownload(id);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done));
    const QList<Report> begins = LibraryHarness::reports(id, Report::Begin);
    QCOMPARE(begins.size(), 2);
    // The server answers with the whole file instead of the rest, so the library has to write from
    // the beginning again. Appending would leave the first part in the file twice.
    QCOMPARE(begins.at(1).a, 200);
    QVERIFY(fileBytes(path) == blobBytes(size));
}

void TestDownload::cancelEndsReportsAndWrites()
{
    const QString path = target("cancelled.bin");
    const int id = startDownload(blobUrl(3000000, "rate=1000000"), path, true, 2, 1080);
    QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 50000, 60000);
    LibraryHarness::cancelDownoad(id);
    const qint64 cancelledAt = sizeOf(path);
    // Both values are taken as soon as cancelDownoad() returns, so even one late write or report
    // makes the test fail.
    const int reportsAtCancel = LibraryHarness::reports(id).size();
    QTest::qWait(700);
    QCOMPARE(sizeOf(path), cancelledAt);
    QCOMPARE(LibraryHarness::reports(id).size(), reportsAtCancel);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
}

void TestDownload::limitOneRunsTasksInTurn()
{
    LibraryHarness::setDownloadTask(1);
    const int first = startDownload(blobUrl(400000, "rate=1000000"), target("turn1.bin"), true, 2, 1080);
    // The sizes differ by one byte, which gives the two tasks separate addresses.
    const int second = startDownload(blobUrl(400001, "rate=1000000"), target("turn2.bin"), true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(first, Report::Begin));
    // Gives the second task time to report something if it wrongly runs beside the first.
    QTest::qWait(150);
    QVERIFY2(LibraryHarness::reports(second).isEmpty(), "the waiting task reports nothing");
    QVERIFY(LibraryHarness::waitFor(first, Report::Done));
    QVERIFY(LibraryHarness::waitFor(second, Report::Done));
    QCOMPARE(sizeOf(target("turn2.bin")), qint64(400001));
    // The limit belongs to the loaded library and outlasts this test, so the later tests get room
    // for three tasks.
    LibraryHarness::setDownloadTask(3);
}

void TestDownload::standbyAddressTakesOverARefusal()
{
    const QString path = target("standby.bin");
    const int id = startDownload(m_services.baseUrl() + "/media/blob/none", path, true, 2, 1080, blobUrl(5000));
    QVERIFY(LibraryHarness::waitFor(id, Report::Done));
    // The first begin report already carries the 200 of the standby address, so the refusal of the
    // main address must not be reported on its own.
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, 200);
    QCOMPARE(sizeOf(path), qint64(5000));
}

void TestDownload::failuresAtBegin_data()
{
    QTest::addColumn<QString>("url");
    // The code of the begin report, which is an HTTP status in the first row and a small number of
    // another kind where no HTTP answer came.
    QTest::addColumn<int>("code");
    QTest::newRow("not found") << QStringLiteral("/media/blob/missing") << 404;
    QTest::newRow("unreachable host") << QStringLiteral("http://127.0.0.1:1/x.bin") << 7;
    QTest::newRow("file address") << QStringLiteral("file:///etc/passwd") << 1;
    QTest::newRow("ftp address") << QStringLiteral("ftp://127.0.0.1/x.bin") << 1;
}

void TestDownload::failuresAtBegin()
{
    QFETCH(QString, url);
    QFETCH(int, code);
    // Rows that start with a slash are paths on the local server; the others are complete
    // addresses.
    if (url.startsWith('/'))
        url = m_services.baseUrl() + url;
    const int id = startDownload(url, target("failed.bin"), true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::Begin));
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, qint64(code));
    // A begin report with a failure has to be the end of it, so the test leaves time for a wrong
    // Done to show up.
    QTest::qWait(200);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
}

void TestDownload::droppedConnectionKeepsPartialFile()
{
    const QString path = target("dropped.bin");
    const int id = startDownload(blobUrl(1000000, "drop=300000"), path, true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::OperateState));
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, 200);
    QCOMPARE(LibraryHarness::reports(id, Report::OperateState).first().a, 64);
    // A second begin report says why: the body ended before its length.
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).last().a, 18);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
    QCOMPARE(sizeOf(path), qint64(300000));
    // The bytes received before the drop have to be kept, and they match because a shorter blob is
    // a prefix of a longer one.
    QVERIFY(fileBytes(path) == blobBytes(300000));
}

// A new task for the same file (as after a restart of the program) goes on
// from the bytes on disk while the server still offers the same file.
void TestDownload::laterTaskContinuesFromTheBytesOnDisk_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<qint64>("secondSize"); // the file the server offers then
    QTest::addColumn<QStringList>("ranges"); // of the requests of the later task; %1 the bytes on disk
    QTest::newRow("same file") << QString() << qint64(2000000) << QStringList{"bytes=%1-"};
    // A changed file costs two requests: one for the rest, then another for the new content. With
    // 250000 bytes on disk the first asks for "bytes=250000-".
    QTest::newRow("file changed on the server") << QString() << qint64(1800000) << QStringList{"bytes=%1-", ""};
    QTest::newRow("server without ranges") << QStringLiteral("norange=1") << qint64(2000000) << QStringList{""};
}

void TestDownload::laterTaskContinuesFromTheBytesOnDisk()
{
    QFETCH(QString, query);
    QFETCH(qint64, secondSize);
    QFETCH(QStringList, ranges);
    const qint64 firstSize = 2000000;
    // Each row gets a file of its own, such as later-same-file.bin, so it cannot continue from
    // bytes another row left behind.
    const QString path = target(QStringLiteral("later-%1.bin").arg(QTest::currentDataTag()).replace(' ', '-'));
    // Only the first task is given a rate, as it has to be cancelled partway; the later one runs
    // without it.
    const QString slow = query.isEmpty() ? QStringLiteral("rate=1000000") : query + QStringLiteral("&rate=1000000");
    const int first = startDownload(blobUrl(firstSize, slow), path, true, 2, 1080);
    QTRY_VERIFY_WITH_TIMEOUT(sizeOf(path) > 200000, 60000);
    LibraryHarness::cancelDownoad(first);
    const qint64 onDisk = sizeOf(path);
    // A first task that had already finished would leave nothing to continue, and the ranges below
    // would prove nothing.
    QVERIFY(onDisk < firstSize);

    // Empties the request log. In two rows both tasks ask for the same path, so the first task's
    // requests would otherwise be counted with the later ones.
    QVERIFY(m_services.reset());
    const int id = startDownload(blobUrl(secondSize, query), path, true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done));
    QVERIFY(fileBytes(path) == blobBytes(secondSize));
    // Once the download is complete, no file with this suffix may be left beside it.
    QVERIFY(!QFile::exists(path + QStringLiteral(".resume")));
    QStringList asked;
    for (const QJsonObject& request : m_services.requests(QStringLiteral("/media/blob/%1.bin").arg(secondSize)))
        asked << ServicesFixture::requestHeader(request, "Range");
    for (QString& range : ranges)
        range = range.arg(onDisk);
    // Compares number and order as well, so an extra request fails the test.
    QCOMPARE(asked, ranges);
}

void TestDownload::unwritableFolderFails()
{
    // The parent folders do not exist and the library is expected to report a failure, not to
    // create them.
    const int id = startDownload(blobUrl(1000), m_dir.filePath("no/such/folder/x.bin"), true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::OperateState));
    QCOMPARE(LibraryHarness::reports(id, Report::OperateState).first().a, 64);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
}

void TestDownload::unknownIdsAreIgnored()
{
    // No task has these ids. The calls have to return without a crash and without making up a
    // report.
    LibraryHarness::pauseDownload(987654);
    LibraryHarness::goonDownload(987654);
    LibraryHarness::cancelDownoad(987654);
    LibraryHarness::stopDownload(-5);
    QTest::qWait(50);
    QVERIFY(LibraryHarness::reports(987654).isEmpty());
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
