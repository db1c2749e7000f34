// Photo downloads into the cache against the local search service: a pool of
// thumbnails, cached files, missing lengths, restarts and refused addresses.
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"

#include "backends/downloadtask.h"
#include "record_freeing_api.h"
#include "shell/settings/storagepath.h"
#include "utils.h"

#include <service_endpoints.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

namespace {

// Runs DownloadTask objects on a thread pool against the local service and checks the file each
// one leaves, the requests the service recorded and the thread on which the result arrives. init()
// resets the service and empties the cache before each test, so request counts and file checks
// start from nothing. Most tests go through runAll(), which starts one task per address and
// gathers the results as Completion entries. Tests that must restart a task or see it deleted
// start it by hand and watch it through a QPointer.
struct Completion
{
    QString url;
    QString file;
    // Set in the receiving slot by comparing the current thread with the application's.
    bool onGuiThread = false;
};

} // namespace

class TestDownloadTask : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadTask(ShellTestEnv&) {}

private slots:
    void initTestCase();
    void init();
    void thumbnailsThroughAPoolOfFifteen();
    void cachedFileCompletesWithoutAGet();
    void fullPhotoLands();
    void failuresLeaveNoFile_data();
    void failuresLeaveNoFile();
    void restartDuringAStalledGetCompletes();
    void refusedAddressMakesNoRequest_data();
    void refusedAddressMakesNoRequest();
    void suffixComesFromThePath();

private:
    QList<Completion> runAll(const QStringList& urls, QThreadPool& pool);
    // The query is already opened by ixid, so extra has to begin with "&".
    QString photoUrl(const QString& id, const QString& extra = QString()) const
    {
        return m_services.baseUrl() + "/photos/" + id + "?ixid=test" + extra;
    }
    int requestCount(const QString& method, const QString& path) const;

    ServicesFixture m_services;
    QThreadPool m_pool;
};

void TestDownloadTask::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    // One thread for each of the fifteen thumbnails, so a whole result page can load at the same
    // time.
    m_pool.setMaxThreadCount(15);
}

void TestDownloadTask::init()
{
    QVERIFY(m_services.reset());
    // A file left by an earlier test would complete a task without a GET and upset the request
    // counts.
    QDir(StoragePath::instance()->cachePath()).removeRecursively();
    StoragePath::instance()->cachePath();
}

// Keeps HEAD and GET apart for one path; the comparison adds 1 for a match and 0 otherwise.
int TestDownloadTask::requestCount(const QString& method, const QString& path) const
{
    int n = 0;
    for (const QJsonObject& r : m_services.requests(path))
        n += r.value("method").toString() == method;
    return n;
}

// Results come in the order in which the tasks finish, not in the order of urls, so callers match
// them by Completion::url.
QList<Completion> TestDownloadTask::runAll(const QStringList& urls, QThreadPool& pool)
{
    QList<Completion> done;
    for (const QString& url : urls) {
        // The task deletes itself after its result, so no pointer is kept. The connection is made
        // before the start because a cached file can complete at once.
        auto* task = new DownloadTask(url);
        connect(task, &DownloadTask::taskCompleted, this,
                [&done](const QString& u, const QString& f) {
                    done.append({u, f, QThread::currentThread() == QCoreApplication::instance()->thread()});
                },
                Qt::QueuedConnection);
        pool.start(task);
    }
    // The void lambda is needed because the macro returns without a value on failure. It also
    // keeps the event loop turning, without which the queued results would never arrive; after a
    // timeout the list comes back short.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(done.size(), urls.size(), 60000); }();
    return done;
}

void TestDownloadTask::thumbnailsThroughAPoolOfFifteen()
{
    RecordFreeingApi api(service_base_url(TeskService::ImageSearch) + "/search/photos");
    QSignalSpy listed(&api, &UnsplashApi::sGetImageListResult);
    UnsplashSearchParam p;
    p.query = "sea";
    p.page = 1;
    p.perPage = 15;
    p.lang = "en";
    api.searchImages(p);
    QVERIFY(listed.wait(60000));
    QStringList thumbs;
    // The photo addresses already carry a query, so the size is added with "&".
    for (const QString& url : api.imageUrls())
        thumbs << url + "&w=72&h=72&fit=clamp";
    QCOMPARE(thumbs.size(), 15);

    const QList<Completion> done = runAll(thumbs, m_pool);
    QCOMPARE(done.size(), 15);
    for (const Completion& c : done) {
        QVERIFY(c.onGuiThread);
        // The name is the md5 of the full address, size parameters included, so a thumbnail and
        // the full photo get separate files.
        QCOMPARE(c.file, StoragePath::instance()->cachePath() + md5(c.url) + ".jpeg");
        const QImage thumb(c.file);
        QCOMPARE(thumb.size(), QSize(72, 72));
        // The record must be found although c.url has the thumbnail parameters added to the
        // photo's own address.
        QVERIFY(api.setPhotoFile(c.url, c.file));
    }
}

void TestDownloadTask::cachedFileCompletesWithoutAGet()
{
    const QString url = photoUrl("sky-003", "&w=40&h=30&fit=clamp");
    // The first download fills the cache and accounts for the single GET that is still the total
    // at the end.
    QCOMPARE(runAll({url}, m_pool).size(), 1);
    QCOMPARE(requestCount("GET", "/photos/sky-003"), 1);

    auto* task = new DownloadTask(url);
    QPointer<DownloadTask> guard(task);
    QSignalSpy completed(task, &DownloadTask::taskCompleted);
    m_pool.start(task);
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
    QCOMPARE(completed.first().at(1).toString(), DownloadTask::localPathFor(url, "jpeg"));
    QCOMPARE(requestCount("GET", "/photos/sky-003"), 1);
    // The task goes away on its own after its one result.
    QTRY_VERIFY(guard.isNull());
}

void TestDownloadTask::fullPhotoLands()
{
    const QString url = photoUrl("forest-012");
    const QList<Completion> done = runAll({url}, m_pool);
    const QImage photo(done.first().file);
    QCOMPARE(photo.size(), QSize(2400, 1600));
    // A HEAD goes out ahead of the GET, which is why the tests count the two methods separately.
    QCOMPARE(requestCount("HEAD", "/photos/forest-012"), 1);
}

void TestDownloadTask::failuresLeaveNoFile_data()
{
    // An empty fault and a status of 0 both mean that nothing is armed; the unknown photo fails by
    // its id alone.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("fault");
    QTest::addColumn<int>("status");
    QTest::newRow("unknown photo") << "sky-999" << QByteArray() << 0;
    QTest::newRow("server error") << "sky-004" << QByteArray() << 500;
    QTest::newRow("no Content-Length") << "sky-005" << QByteArray(R"({"mode":"no-length","count":1})") << 0;
}

void TestDownloadTask::failuresLeaveNoFile()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, fault);
    QFETCH(int, status);
    if (!fault.isEmpty())
        QVERIFY(m_services.control("photo-fault", fault));
    // The service answers a HEAD like a GET, so the HEAD takes one of the failures.
    if (status)
        QVERIFY(m_services.fail("/photos/" + id, status, 0, 2, QByteArray(), "GET"));
    const QString url = photoUrl(id, "&w=20&h=20&fit=clamp");
    const QList<Completion> done = runAll({url}, m_pool);
    QCOMPARE(done.first().url, url);
    // A failed download still reports its address and a file path, so the receiver must check that
    // the file exists.
    QVERIFY(!done.first().file.isEmpty());
    QVERIFY(!QFile::exists(done.first().file));
    // The whole folder is checked, so a partial file under another name would be noticed too.
    QVERIFY(QDir(StoragePath::instance()->cachePath()).entryList(QDir::Files).isEmpty());
}

void TestDownloadTask::restartDuringAStalledGetCompletes()
{
    // Only one answer is stalled, for 20 seconds, so the GET sent after the restart is answered
    // normally.
    QVERIFY(m_services.control("photo-fault", R"({"mode":"stall","count":1,"delay_ms":20000})"));
    const QString url = photoUrl("snow-002");
    auto* task = new DownloadTask(url);
    QPointer<DownloadTask> guard(task);
    QSignalSpy completed(task, &DownloadTask::taskCompleted);
    m_pool.start(task);
    QVERIFY(m_services.waitForRequests("/photos/snow-002", 2, 60000)); // HEAD, stalled GET
    // Leaves time for a wrong early completion to show before the restart.
    QTest::qWait(200);
    QVERIFY(completed.isEmpty());
    task->onReStart();
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 60000);
    QVERIFY(QFile::exists(completed.first().at(1).toString()));
    QCOMPARE(QImage(completed.first().at(1).toString()).size(), QSize(2400, 1600));
    // The stalled GET and its repeat; there is one completion for both.
    QCOMPARE(requestCount("GET", "/photos/snow-002"), 2);
    QTRY_VERIFY(guard.isNull());
}

void TestDownloadTask::refusedAddressMakesNoRequest_data()
{
    QTest::addColumn<QString>("url");
    // Three kinds of refusal: a scheme other than http, plain http to a foreign host, and text
    // that is no address.
    QTest::newRow("file") << QString("file:///etc/hostname");
    QTest::newRow("http elsewhere") << QString("http://192.0.2.1/photos/sky-001");
    QTest::newRow("not an address") << QString("::not a url::");
}

void TestDownloadTask::refusedAddressMakesNoRequest()
{
    QFETCH(QString, url);
    const QList<Completion> done = runAll({url}, m_pool);
    // A refused address still completes once; otherwise whoever waits for the result would wait
    // for ever.
    QCOMPARE(done.size(), 1);
    QVERIFY(!QFile::exists(done.first().file));
    // Asked without a path, so a request to any path of the service would fail the test.
    QVERIFY(m_services.requests().isEmpty());
}

void TestDownloadTask::suffixComesFromThePath()
{
    // The suffix in the path wins over both fm=jpg in the query and the given type "jpeg".
    QCOMPARE(DownloadTask::localPathFor("https://x/a/photo.png?fm=jpg", "jpeg"),
             StoragePath::instance()->cachePath() + md5("https://x/a/photo.png?fm=jpg") + ".png");
    // Without a suffix in the path the given type is used, with the "+" dropped: "svg+xml" becomes
    // "svgxml".
    QCOMPARE(DownloadTask::localPathFor("https://x/a/photo", "svg+xml"),
             StoragePath::instance()->cachePath() + md5("https://x/a/photo") + ".svgxml");
    // Cutting off the last path section must leave exactly the cache folder, so neither the dots
    // nor the encoded slash may add a level or climb out of it.
    QCOMPARE(DownloadTask::localPathFor("https://x/a/p.../..%2Fevil", "jpeg").section('/', 0, -2) + "/",
             StoragePath::instance()->cachePath());
}

SHELL_TEST_MAIN(TestDownloadTask)
#include "tst_downloadtask.moc"
