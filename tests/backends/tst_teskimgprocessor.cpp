#include "backends/teskimgprocessor.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
// Test hooks of the stand-in library.
template <typename Fn>
Fn hook(QLibrary& lib, const char* name)
{
    auto fn = reinterpret_cast<Fn>(lib.resolve(name));
    if (!fn)
        qFatal("stand-in library lacks %s", name);
    return fn;
}

// Records the thread each result is delivered on.
class Receiver : public QObject
{
    Q_OBJECT
public:
    QThread* deliveredOn = nullptr;
    int callbackId = 0;
public slots:
    void onResult(int id) { deliveredOn = QThread::currentThread(); callbackId = id; }
};
} // namespace

class TestTeskImgProcessor : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadsFromProgramFolder();
    void callbacksBecomeSignals_data();
    void callbacksBecomeSignals();
    void resultReachesReceiverOnItsThread();
    void failureCarriesUtf8ErrorInfo();
    void missingLibraryAnswersWithAFailure();
    void missingEntryAnswersWithAFailure();
    void lateCallbackAfterDestructionIsDropped();
    void keysAndCloseSdk();

private:
    QTemporaryDir m_home;
    QLibrary m_fake;
};

void TestTeskImgProcessor::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", m_home.path().toUtf8());
    qputenv("XDG_DATA_HOME", (m_home.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (m_home.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    m_fake.setFileName(QCoreApplication::applicationDirPath() + "/libpicturemill.so");
    QVERIFY2(m_fake.load(), qPrintable(m_fake.errorString()));
}

void TestTeskImgProcessor::loadsFromProgramFolder()
{
    QCOMPARE(TeskImgProcessor::defaultLibraryFile(), QCoreApplication::applicationDirPath() + "/libpicturemill.so");
    TeskImgProcessor processor;
    QCOMPARE(TeskImgProcessor::instance(), &processor);
    QVERIFY(processor.isLoaded());
    QVERIFY(processor.callbacksRegistered());

    const QString logPath = QString::fromUtf8(hook<const char* (*)()>(m_fake, "fakeLogPath")());
    const QString cachePath = QString::fromUtf8(hook<const char* (*)()>(m_fake, "fakeCachePath")());
    QVERIFY2(logPath.endsWith("//logs/tarnello.log"), qPrintable(logPath));
    QVERIFY(QFileInfo(QFileInfo(logPath).path()).isDir()); // the library can write its lines
    QVERIFY2(cachePath.endsWith("/.10c5d0172/cache/"), qPrintable(cachePath));
    QVERIFY(cachePath.startsWith(m_home.path()));
    QVERIFY(QFileInfo(cachePath).isDir());
}

enum Kind { Matting, FullSegmentation, Scribble, RemoveWatermark };

void TestTeskImgProcessor::callbacksBecomeSignals_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expectedArgs");
    QTest::addColumn<int>("expectedCode");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("matting") << int(Matting) << "/img/a b.png|10" << 0 << "/img/a b.png.matting.png";
    QTest::newRow("full segmentation") << int(FullSegmentation) << "/img/a b.png" << 66666666
                                       << "/img/a b.png.regions.json";
    QTest::newRow("scribble") << int(Scribble) << "/img/a b.png|/img/mask.png|0" << 0 << "/img/a b.png.scribble.png";
    QTest::newRow("remove watermark") << int(RemoveWatermark) << "/img/a b.png|/img/mask.png" << 0
                                      << "/img/a b.png.erased.png";
}

void TestTeskImgProcessor::callbacksBecomeSignals()
{
    QFETCH(int, kind);
    QFETCH(QString, expectedArgs);
    QFETCH(int, expectedCode);
    QFETCH(QString, expectedFile);

    TeskImgProcessor processor;
    QSignalSpy matting(&processor, &TeskImgProcessor::sUpdateImageMattingResult);
    QSignalSpy full(&processor, &TeskImgProcessor::sUpdateFullSegmentationResult);
    QSignalSpy scribble(&processor, &TeskImgProcessor::sUpdateScribbleSegmentationResult);
    QSignalSpy erase(&processor, &TeskImgProcessor::sUpdateRemoveWatermarkResult);

    const QString image = "/img/a b.png";
    const QString mask = "/img/mask.png";
    int id = 0;
    QSignalSpy* spy = nullptr;
    switch (kind) {
    case Matting: id = processor.mattingByAliApi(image, 10); spy = &matting; break;
    case FullSegmentation: id = processor.fullSegmentationByAliApi(image); spy = &full; break;
    case Scribble: id = processor.scribbleSegmentationByAliApi(image, mask, false); spy = &scribble; break;
    case RemoveWatermark: id = processor.removeWatermarkBymask(image, mask); spy = &erase; break;
    }
    QVERIFY(id > 0);
    QCOMPARE(QString::fromLocal8Bit(hook<const char* (*)()>(m_fake, "fakeLastArgs")()), expectedArgs);
    QVERIFY(spy->count() == 1 || spy->wait(60000));
    QCOMPARE(spy->count(), 1);
    const QList<QVariant> args = spy->takeFirst();
    QCOMPARE(args.at(0).toInt(), id);
    QCOMPARE(args.at(1).toInt(), expectedCode);
    QCOMPARE(args.at(2).toString(), expectedFile);
    QCOMPARE(matting.count() + full.count() + scribble.count() + erase.count(), 0);
}

void TestTeskImgProcessor::resultReachesReceiverOnItsThread()
{
    TeskImgProcessor processor;
    Receiver receiver;
    connect(&processor, &TeskImgProcessor::sUpdateImageMattingResult, &receiver, &Receiver::onResult);
    const int id = processor.mattingByAliApi("x.png", 5);
    QTRY_VERIFY_WITH_TIMEOUT(receiver.deliveredOn != nullptr, 60000);
    QCOMPARE(receiver.deliveredOn, QThread::currentThread());
    QCOMPARE(receiver.callbackId, id);
}

void TestTeskImgProcessor::failureCarriesUtf8ErrorInfo()
{
    TeskImgProcessor processor;
    QSignalSpy spy(&processor, &TeskImgProcessor::sUpdateImageMattingResult);
    processor.mattingByAliApi("x.png", 99);
    // The library may answer before a wait would start.
    QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 60000);
    QCOMPARE(spy.first().at(1).toInt(), 7);
    QCOMPARE(spy.first().at(3).toString(), QString::fromUtf8("failed \xc3\xa9"));
}

void TestTeskImgProcessor::missingLibraryAnswersWithAFailure()
{
    TeskImgProcessor processor(m_home.path() + "/nowhere/libpicturemill.so");
    QVERIFY(!processor.isLoaded());
    QVERIFY(!processor.callbacksRegistered());
    QSignalSpy matting(&processor, &TeskImgProcessor::sUpdateImageMattingResult);
    QSignalSpy full(&processor, &TeskImgProcessor::sUpdateFullSegmentationResult);
    QSignalSpy scribble(&processor, &TeskImgProcessor::sUpdateScribbleSegmentationResult);
    QSignalSpy erase(&processor, &TeskImgProcessor::sUpdateRemoveWatermarkResult);
    const QList<int> ids{processor.mattingByAliApi("x.png", 5), processor.fullSegmentationByAliApi("x.png"),
                         processor.scribbleSegmentationByAliApi("x.png", "m.png", false),
                         processor.removeWatermarkBymask("x.png", "m.png")};
    for (int id : ids)
        QVERIFY(id >= 1 && id <= 946656000);
    QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 4);
    // Nothing before the caller's event loop runs again.
    QCOMPARE(matting.count() + full.count() + scribble.count() + erase.count(), 0);
    processor.initAliSDK("k", "s");
    processor.closeAliSDK();
    QTRY_COMPARE(matting.count() + full.count() + scribble.count() + erase.count(), 4);
    const QList<QSignalSpy*> spies{&matting, &full, &scribble, &erase};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(spies[i]->first().at(0).toInt(), ids[i]);
        QCOMPARE(spies[i]->first().at(1).toInt(), int(TeskImgProcessor::kLibraryUnavailable));
    }
    QVERIFY(!matting.first().at(3).toString().isEmpty());
}

void TestTeskImgProcessor::missingEntryAnswersWithAFailure()
{
    const QString partialFile = QCoreApplication::applicationDirPath() + "/libpicturemill_partial.so";
    QLibrary partial(partialFile);
    QVERIFY(partial.load());
    TeskImgProcessor processor(partialFile);
    QVERIFY(processor.isLoaded());
    QVERIFY(!processor.callbacksRegistered());
    QVERIFY(!hook<bool (*)()>(partial, "fakeHasMattingCallback")());
    QVERIFY(!QString::fromUtf8(hook<const char* (*)()>(partial, "fakeLogPath")()).isEmpty());
    // Its result could never come back, so the request is not handed over.
    QSignalSpy spy(&processor, &TeskImgProcessor::sUpdateImageMattingResult);
    const int id = processor.mattingByAliApi("x.png", 5);
    QVERIFY(id >= 1 && id <= 946656000);
    QVERIFY(QString::fromLocal8Bit(hook<const char* (*)()>(partial, "fakeLastArgs")()).isEmpty());
    QVERIFY(spy.wait(60000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).toInt(), id);
    QCOMPARE(spy.first().at(1).toInt(), int(TeskImgProcessor::kLibraryUnavailable));
}

void TestTeskImgProcessor::lateCallbackAfterDestructionIsDropped()
{
    auto fire = hook<void (*)(int)>(m_fake, "fakeFireMattingResult");
    auto* processor = new TeskImgProcessor;
    {
        QSignalSpy spy(processor, &TeskImgProcessor::sUpdateImageMattingResult);
        fire(11);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toInt(), 11);
    }
    delete processor;
    QCOMPARE(TeskImgProcessor::instance(), nullptr);
    fire(12); // must neither crash nor reach freed memory
    QCoreApplication::processEvents();
}

void TestTeskImgProcessor::keysAndCloseSdk()
{
    auto closeCount = hook<int (*)()>(m_fake, "fakeCloseCount");
    const int before = closeCount();
    {
        TeskImgProcessor processor;
        QVERIFY(processor.serviceKey().isEmpty());
        QVERIFY(processor.deepApiKey().isEmpty());
        QVERIFY(processor.briaApiToken().isEmpty());
        QVERIFY(!processor.briaLimit());
        processor.setServiceKey("svc");
        processor.setDeepApiKey("deep");
        processor.setBriaApiToken("bria1");
        processor.setBriaLimit(true);
        processor.setBriaApiToken("bria2");
        processor.setBriaLimit(false);
        QCOMPARE(processor.serviceKey(), QString("svc"));
        QCOMPARE(processor.deepApiKey(), QString("deep"));
        QCOMPARE(processor.briaApiToken(), QString("bria2"));
        QVERIFY(!processor.briaLimit());

        processor.initAliSDK("ak", "secret");
        QCOMPARE(QString::fromLocal8Bit(hook<const char* (*)()>(m_fake, "fakeLastArgs")()), QString("ak|secret"));
        processor.closeAliSDK();
        QCOMPARE(closeCount(), before + 1);
    }
    // The destructor closes the SDK a second time.
    QCOMPARE(closeCount(), before + 2);
}

QTEST_GUILESS_MAIN(TestTeskImgProcessor)
#include "tst_teskimgprocessor.moc"
