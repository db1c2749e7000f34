// What start-up and shut-down use of the downloader engine: the bridge to the
// online-video library and the component's supported-address setting.
#include "engine/downloadersetting.h"
#include "engine/teskmobileutil.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent>
#include <QtTest>

// Slots run in the order declared here, and Qt Test calls init() before each of them and again
// before each data row. A test makes its calls through a bridge, then compares recorded() with
// what should have arrived.
class TestDownloaderBridge : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void callsReachTheLibrary();
    void withoutLibraryCallsDoNothing_data();
    void withoutLibraryCallsDoNothing();
    void defaultLibraryIsInTheProgramFolder();
    // Declared ahead of supportedUrlType() so that, among these tests, the first calls to
    // DownloaderSetting::Instance() come from several threads at once.
    void settingIsCreatedOnce();
    void supportedUrlType();

private:
    // A log that cannot be opened reads as an empty list, the same as no calls at all. Skipping
    // empty parts drops the piece after a final line end.
    QStringList recorded() const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir m_dir;
    QString m_log;
};

void TestDownloaderBridge::init()
{
    // The name holds the test function but not the data row, so rows of one test share a log.
    // Removing it keeps one row's calls from being counted in the next.
    m_log = m_dir.filePath(QStringLiteral("calls-%1.log").arg(QTest::currentTestFunction()));
    QFile::remove(m_log);
    qputenv("FAKE_TESKMOBILEUTIL_LOG", QFile::encodeName(m_log));
}

void TestDownloaderBridge::callsReachTheLibrary()
{
    Teskmobileutil bridge(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE));
    QVERIFY(bridge.isLoaded());
    QCOMPARE(Teskmobileutil::Instance(), &bridge);

    // The quote mark inside the argument must arrive as it is, neither escaped nor cut off.
    bridge.CheckUpdateYoutbueDl(QStringLiteral("/data/Vantorix/\"/opt/vantorix/python3.zip"));
    bridge.SetProxyServer(QStringLiteral("http://proxy.local:3128"), QStringLiteral("user:pass"));
    bridge.TerminationAll();

    QCOMPARE(recorded(), QStringList({
                             QStringLiteral("checkUpdateYoutbueDl|/data/Vantorix/\"/opt/vantorix/python3.zip"),
                             QStringLiteral("setProxyServer|http://proxy.local:3128|user:pass"),
                             QStringLiteral("terminationAll"),
                         }));
}

void TestDownloaderBridge::withoutLibraryCallsDoNothing_data()
{
    QTest::addColumn<QString>("libraryFile");
    // Nothing creates this file, so the load fails on a missing path; the next row fails on a file
    // that exists but is plain text.
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("libnothing.so"));
    QTest::newRow("not a library") << QStringLiteral(VANTORIX_SOURCE_DIR "/README.md");
    // A real library without the entry points.
    QTest::newRow("other library") << QStringLiteral(VANTORIX_BIN_DIR "/libtesk_core.so");
}

void TestDownloaderBridge::withoutLibraryCallsDoNothing()
{
    QFETCH(QString, libraryFile);
    Teskmobileutil bridge(libraryFile);
    // A bridge whose library is unusable still registers itself, so callers going through
    // Instance() reach an object.
    QCOMPARE(Teskmobileutil::Instance(), &bridge);
    bridge.CheckUpdateYoutbueDl(QStringLiteral("x"));
    bridge.SetProxyServer(QStringLiteral("a"), QStringLiteral("b"));
    bridge.TerminationAll();
    QVERIFY(recorded().isEmpty());
}

void TestDownloaderBridge::defaultLibraryIsInTheProgramFolder()
{
    // applicationDirPath() needs an application object, which the main macro at the end creates.
    QCOMPARE(Teskmobileutil::defaultLibraryFile(),
             QCoreApplication::applicationDirPath() + QStringLiteral("/libteskmobileutil.so"));
}

void TestDownloaderBridge::supportedUrlType()
{
    DownloaderSetting *setting = DownloaderSetting::Instance();
    QCOMPARE(setting->getSupportedDownloadUrlType(), DownloaderSetting::AllSupportedSites);
    setting->setSupportedDownloadUrlType(DownloaderSetting::SingleSite);
    QCOMPARE(setting->getSupportedDownloadUrlType(), DownloaderSetting::SingleSite);
    // Pins the number behind the name, so that reordering the enum shows up here.
    QCOMPARE(int(DownloaderSetting::SingleSite), 1);
    // The setting is one object for the whole process, so the value found at the start is put
    // back.
    setting->setSupportedDownloadUrlType(DownloaderSetting::AllSupportedSites);
}

void TestDownloaderBridge::settingIsCreatedOnce()
{
    QList<QFuture<DownloaderSetting *>> calls;
    for (int i = 0; i < 8; ++i)
        calls << QtConcurrent::run([] { return DownloaderSetting::Instance(); });
    // result() waits for its call to finish; all eight pointers must equal the one this thread
    // gets.
    for (QFuture<DownloaderSetting *> &call : calls)
        QCOMPARE(call.result(), DownloaderSetting::Instance());
}

QTEST_GUILESS_MAIN(TestDownloaderBridge)
#include "tst_downloader_bridge.moc"
