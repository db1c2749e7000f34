// The cut-out worker on its own thread: local cut-outs through the real
// library, web cut-outs through the local Bria and DeepAI services, the
// model choice and the calls it makes into the page.
#include "fakecutoutpage.h"
#include "sanitizer_slowdown.h"
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"
#include "workerthread.h"

#include "backends/cacheimagefile.h"
#include "backends/imagemagickapi.h"
#include "backends/removebg.h"
#include "backends/removeimagebgobject.h"
#include "backends/teskimgprocessor.h"
#include "backends/toollimits.h"
#include "shell/widgets/shell_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Upper bound for the polling waits, stretched by the sanitizer factor. A QTRY macro returns as
// soon as its condition holds, so a generous value costs time only when a test fails.
constexpr int kWaitMs = 30000 * kSanitizerSlowdown;
constexpr qint64 kThreeMiB = 3 * 1024 * 1024;

// An ellipse centred on a flat light background. At the default 200 x 150 its radius is 150 / 3 =
// 50 around (100, 75), so pixel (0, 0) is background and (100, 75) is subject; the alpha checks
// rely on both. RGB32 carries no alpha, so transparency in a result must come from the cut-out.
QImage subject(int w = 200, int h = 150)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(236, 238, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(190, 40, 50));
    p.drawEllipse(QPoint(w / 2, h / 2), h / 3, h / 3);
    return img;
}

// Random colours barely compress without loss: 1279 x 1279 pixels hold about 4.7 MiB of colour
// data, so their PNG exceeds 3 MiB. The fixed seed gives the same picture on every run.
QImage noise(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    QRandomGenerator rng(7);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
        for (int x = 0; x < w; ++x)
            line[x] = 0xff000000u | (rng.generate() & 0xffffffu);
    }
    return img;
}

// A PNG of the given pixel size padded after its end to exactly bytes.
bool writePaddedPng(const QString& path, QSize size, qint64 bytes)
{
    // A PNG ends at its end chunk, so the zero bytes appended below raise the file size and leave
    // the decoded picture and its dimensions as they were.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::gray);
    if (!img.save(path, "PNG"))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::Append))
        return false;
    // Negative when the plain PNG is already larger than the requested size; the function then
    // fails, since padding can't shrink a file.
    const qint64 missing = bytes - f.size();
    if (missing < 0 || f.write(QByteArray(int(missing), '\0')) != missing)
        return false;
    // Closing flushes the buffered padding; without it the size read from disk on the next line
    // could be too small.
    f.close();
    return QFileInfo(path).size() == bytes;
}

} // namespace

class TestRemoveImageBgObject : public QObject
{
    Q_OBJECT
public:
    explicit TestRemoveImageBgObject(ShellTestEnv& env)
        : m_env(env)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void localCutOutIsStoredAndAppended_data();
    void localCutOutIsStoredAndAppended();
    void webCutOutGoesToTheCategoryService_data();
    void webCutOutGoesToTheCategoryService();
    void emptyKeyReachesThePageAsTheServiceStatus();
    void modelChoice_data();
    void modelChoice();
    void saveAnswersWithTheFileName();
    void missingLibraryAnswersWithAFailure();

private:
    // Saves into the test environment's folder and returns the full path, or an empty string when
    // saving fails. The suffix of the name picks the image format.
    QString write(const QImage& img, const QString& name);

    ShellTestEnv& m_env;
    ServicesFixture m_services;
    // Created once in initTestCase and shared by the tests; init gives it fresh keys before each
    // one.
    TeskImgProcessor* m_processor = nullptr;
};

void TestRemoveImageBgObject::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    m_processor = new TeskImgProcessor();
    QVERIFY(m_processor->callbacksRegistered());
}

// Runs before every test function and every data row. The tests change the Bria key and the
// category, and they count service requests exactly, so all of this has to start from the same
// state each time.
void TestRemoveImageBgObject::init()
{
    m_processor->setDeepApiKey("local-deepai-key");
    m_processor->setBriaApiToken("local-bria-token");
    RemoveBg::instance()->setHomeType(RemoveBg::General);
    QVERIFY(m_services.reset());
}

// The category lives in a singleton beyond this object, hence the reset. Deleting the processor is
// also fine when initTestCase stopped before creating it, because the pointer is then still null.
void TestRemoveImageBgObject::cleanupTestCase()
{
    delete m_processor;
    RemoveBg::instance()->setHomeType(RemoveBg::General);
}

QString TestRemoveImageBgObject::write(const QImage& img, const QString& name)
{
    const QString path = m_env.path() + "/" + name;
    return img.save(path) ? path : QString();
}

void TestRemoveImageBgObject::localCutOutIsStoredAndAppended_data()
{
    QTest::addColumn<bool>("single");
    QTest::newRow("single image") << true;
    QTest::newRow("batch") << false;
}

void TestRemoveImageBgObject::localCutOutIsStoredAndAppended()
{
    QFETCH(bool, single);
    const QString source = write(subject(), single ? "local_single.png" : "local_batch.png");
    // Declared before the worker thread on purpose: locals are destroyed in reverse, so the thread
    // is stopped and joined while the page it calls into still exists.
    FakeCutoutPage page;
    page.singleMode = single;
    WorkerThread<RemoveImageBgObject> w;
    w.worker->setPage(&page);
    // Connected before the request is posted, so even a very quick answer is recorded.
    QSignalSpy results(m_processor, &TeskImgProcessor::sUpdateImageMattingResult);

    // The queued call runs the slot on the worker's own thread; a direct call would run it on the
    // test's thread. The last argument, false here, asks for the local cut-out.
    QMetaObject::invokeMethod(w.worker, "onRemoveBgFile", Qt::QueuedConnection, Q_ARG(QString, source),
                              Q_ARG(bool, false));
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), kWaitMs);
    // The result signal carries the request id, an error code and the path of the result file, in
    // that order. The page must have been given the same id, or it couldn't match the answer to
    // its request.
    const int id = results.first().at(0).toInt();
    QCOMPARE(results.first().at(1).toInt(), 0);
    QCOMPARE(page.currentCallbackId(), id);
    QCOMPARE(page.appendedIds, QList<int>{id});
    QVERIFY(page.apiRequests.isEmpty());
    // Single mode must not announce a batch entry; batch mode must announce exactly one, tied to
    // the same id and source.
    if (single) {
        QVERIFY(page.batchInits.isEmpty());
    } else {
        QCOMPARE(page.batchInits.size(), 1);
        QCOMPARE(page.batchInits.first().id, id);
        QCOMPARE(page.batchInits.first().source, source);
        QVERIFY(page.batchInits.first().isInit);
    }
    const QImage cut(results.first().at(2).toString());
    QCOMPARE(cut.size(), QSize(200, 150));
    QVERIFY(cut.hasAlphaChannel());
    QCOMPARE(qAlpha(cut.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(cut.pixel(100, 75)), 255);
}

// Each row pairs a category with the service path that must receive the request. The Bria path
// appears with two categories and in both page modes.
void TestRemoveImageBgObject::webCutOutGoesToTheCategoryService_data()
{
    QTest::addColumn<int>("homeType");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("single");
    QTest::newRow("signature: DeepAI") << int(RemoveBg::Signature) << "/api/background-remover" << true;
    QTest::newRow("general: Bria") << int(RemoveBg::General) << "/v1/background/remove" << true;
    QTest::newRow("generate background: Bria, batch") << int(RemoveBg::GenerateBackground)
                                                       << "/v1/background/remove" << false;
}

void TestRemoveImageBgObject::webCutOutGoesToTheCategoryService()
{
    QFETCH(int, homeType);
    QFETCH(QString, path);
    QFETCH(bool, single);
    RemoveBg::instance()->setHomeType(RemoveBg::RemoveBgHomeType(homeType));
    const QString source = write(subject(), QString("web_%1.png").arg(homeType));
    FakeCutoutPage page;
    page.singleMode = single;
    WorkerThread<RemoveImageBgObject> w;
    w.worker->setPage(&page);

    // True selects the web route, so the answer is awaited on the page and not through the
    // processor's signal as in the local test.
    QMetaObject::invokeMethod(w.worker, "onRemoveBgFile", Qt::QueuedConnection, Q_ARG(QString, source),
                              Q_ARG(bool, true));
    QTRY_VERIFY_WITH_TIMEOUT(!page.webResults.isEmpty(), kWaitMs);
    const WebResult r = page.webResults.first();
    QCOMPARE(r.errorCode, 0);
    // The request starts on the worker thread, but the page must be told on the GUI thread, where
    // widgets may be touched.
    QVERIFY(r.onGuiThread);
    QCOMPARE(r.callbackId, page.currentCallbackId());
    QVERIFY(QImage(r.resultFile).hasAlphaChannel());
    QCOMPARE(m_services.requests(path).size(), 1);
    // The service of the other category must have stayed idle, so a request sent to both would
    // fail here.
    QVERIFY(m_services.requests(path == "/v1/background/remove" ? "/api/background-remover"
                                                                 : "/v1/background/remove").isEmpty());
    // Web ids never enter the local list; the request is recorded by its cache copy.
    QVERIFY(page.appendedIds.isEmpty());
    QCOMPARE(page.apiRequests.size(), 1);
    QVERIFY(page.apiRequests.first().source != source);
    QCOMPARE(QFileInfo(page.apiRequests.first().source).suffix(), QString("png"));
    QCOMPARE(page.batchInits.size(), single ? 0 : 1);
    // Keeps the event loop running a little longer, so that a second answer to the same request
    // would be seen by the count below.
    QTest::qWait(50);
    QCOMPARE(page.webResults.size(), 1);
}

// With the token cleared and the General category from init, the request goes to Bria, whose 401
// must arrive at the page unchanged as the error code, under the page's current id.
void TestRemoveImageBgObject::emptyKeyReachesThePageAsTheServiceStatus()
{
    m_processor->setBriaApiToken(QString());
    const QString source = write(subject(120, 90), "nokey.png");
    FakeCutoutPage page;
    WorkerThread<RemoveImageBgObject> w;
    w.worker->setPage(&page);
    QMetaObject::invokeMethod(w.worker, "onRemoveBgFile", Qt::QueuedConnection, Q_ARG(QString, source),
                              Q_ARG(bool, true));
    QTRY_VERIFY_WITH_TIMEOUT(!page.webResults.isEmpty(), kWaitMs);
    QCOMPARE(page.webResults.first().errorCode, 401);
    QCOMPARE(page.webResults.first().callbackId, page.currentCallbackId());
}

void TestRemoveImageBgObject::modelChoice_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("model");

    // Person category: model 2 up to 1279 x 1279 and 3 MiB, else model 10.
    const QString wide = m_env.path() + "/wide.png";
    // One side past the limit is enough: 1280 exceeds 1279 although 720 is well below it.
    QVERIFY(subject(1280, 720).save(wide));
    const QString exact = m_env.path() + "/exact.png";
    // Both limits are met exactly, which shows that they are inclusive. The next file differs by a
    // single byte and must tip the choice to model 10.
    QVERIFY(writePaddedPng(exact, QSize(1279, 1279), kThreeMiB));
    const QString over = m_env.path() + "/over.png";
    QVERIFY(writePaddedPng(over, QSize(1279, 1279), kThreeMiB + 1));
    const QString broken = m_env.path() + "/broken.png";
    {
        QFile f(broken);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    // A WebP of noise: small as lossy WebP, large as its PNG copy. The WebP's
    // bytes decide, and the copy's pixels.
    const QString noisePng = m_env.path() + "/noise_src.png";
    // Source for the WebP whose file size and PNG copy fall on different sides of the limit.
    QVERIFY(noise(1279, 1279).save(noisePng));
    const QString webp = m_env.path() + "/noise.webp";
    QVERIFY(imageMagickApi().convertImage(noisePng.toUtf8().constData(), webp.toUtf8().constData()));
    // Guards the fixture: were the WebP not below 3 MiB, its row would no longer test which file's
    // bytes count.
    QVERIFY(QFileInfo(webp).size() < kThreeMiB);
    const QString wideWebp = m_env.path() + "/wide.webp";
    QVERIFY(imageMagickApi().convertImage(wide.toUtf8().constData(), wideWebp.toUtf8().constData()));

    QTest::newRow("1280 x 720") << wide << 10;
    QTest::newRow("1279 x 1279, 3 MiB") << exact << 2;
    QTest::newRow("1279 x 1279, 3 MiB + 1") << over << 10;
    QTest::newRow("unreadable size") << broken << 10;
    QTest::newRow("webp, small file, large copy") << webp << 2;
    QTest::newRow("webp 1280 x 720") << wideWebp << 10;
}

void TestRemoveImageBgObject::modelChoice()
{
    QFETCH(QString, file);
    QFETCH(int, model);
    const ToolLimits people = RemoveBg::limitsFor(RemoveBg::People);
    // The boundary files are built around 3 MiB, so the rows mean something only while the
    // category's own limit has that value.
    QCOMPARE(people.modelMaxFileSize, int(kThreeMiB));
    // The call takes both the user's file and this cache copy. For a WebP the copy is a larger
    // PNG; judging the noise picture by the copy's bytes would give model 10 where 2 is expected.
    const QString input = to_cache_image_file(file, true);
    if (file.endsWith(".webp")) {
        QCOMPARE(QFileInfo(input).suffix(), QString("png"));
        QVERIFY(QFileInfo(input).size() > QFileInfo(file).size());
    }
    QCOMPARE(RemoveImageBgObject::chooseModel(file, input, people), model);
}

// The answer must carry the second argument, the file name, and not the path. No page is set, so
// this slot has to work without one.
void TestRemoveImageBgObject::saveAnswersWithTheFileName()
{
    WorkerThread<RemoveImageBgObject> w;
    QSignalSpy spy(w.worker.data(), &RemoveImageBgObject::sSaveRemoveBgFileSuccess);
    QMetaObject::invokeMethod(w.worker, "onSaveRemoveBgFile", Qt::QueuedConnection, Q_ARG(QString, "/x/result.png"),
                              Q_ARG(QString, "kept.png"));
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toString(), QString("kept.png"));
}

void TestRemoveImageBgObject::missingLibraryAnswersWithAFailure()
{
    // A program folder without the library: the request still answers.
    TeskImgProcessor absent(m_env.path() + "/nowhere/libpicturemill.so");
    // Constructing a processor makes it the current instance, which is how the worker's request
    // reaches this one and not the shared m_processor.
    QCOMPARE(TeskImgProcessor::instance(), &absent);
    const QString source = write(subject(), "absent.png");
    FakeCutoutPage page;
    WorkerThread<RemoveImageBgObject> w;
    w.worker->setPage(&page);
    QSignalSpy results(&absent, &TeskImgProcessor::sUpdateImageMattingResult);
    QMetaObject::invokeMethod(w.worker, "onRemoveBgFile", Qt::QueuedConnection, Q_ARG(QString, source),
                              Q_ARG(bool, false));
    QTRY_VERIFY_WITH_TIMEOUT(!results.isEmpty(), 60000);
    const int id = results.first().at(0).toInt();
    // Even a failed request gets an id in the valid range, and below the page must have stored and
    // appended it, so that the failure can be matched to its picture.
    QVERIFY(id >= 1 && id <= 946656000);
    QCOMPARE(results.first().at(1).toInt(), int(TeskImgProcessor::kLibraryUnavailable));
    QCOMPARE(page.currentCallbackId(), id);
    QCOMPARE(page.appendedIds, QList<int>{id});
}

SHELL_TEST_MAIN(TestRemoveImageBgObject)
#include "tst_removeimagebgobject.moc"
