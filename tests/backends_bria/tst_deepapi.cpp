/*
 * Runs CDeepApi against a local service and checks the result signal, the saved picture, the
 * upload and the log, then a table of failures. cutOut() starts one client, waits for its result
 * and adds an extra entry if the client misbehaves, so a test need only ask for exactly one
 * result. Service, source picture and result path are shared, and init() and cleanup() clear what
 * one test could pass on to the next.
 */
#include "service_log.h"
#include <QtTest>

#include "clientresults.h"
#include "resulthost.h"
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"

#include "backends/api_requests.h"
#include "backends/cdeepapi.h"
#include "shell/settings/storagepath.h"

#include <service_endpoints.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QTcpServer>

namespace {

const QString kKey = QStringLiteral("local-deepai-key");
const QString kPath = QStringLiteral("/api/background-remover");
constexpr int kWaitMs = 20000;

// The system picks a free port, and the server closes on return, so a connection to that port
// finds no listener.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

QString readLog()
{
    return service_log::readServiceLog(api_log_path());
}

} // namespace

// Borrows the environment, which must outlive the object, and owns the service. Qt Test runs
// failures() once for each row of failures_data(), with init() before and cleanup() after it.
class TestDeepApi : public QObject
{
    Q_OBJECT
public:
    explicit TestDeepApi(ShellTestEnv &env)
        : m_env(env)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cutOutScaledToSourceSize();
    void failures_data();
    void failures();

private:
    QList<ClientResult> cutOut(const QString &source, const QString &base = QString());
    QString photo() const { return m_env.path() + QStringLiteral("/portrait.png"); }
    // Built from the base name of photo(): portrait.png gives portraitdeep_matting_res.png. If one
    // changes, the other has to follow.
    QString result() const
    {
        return StoragePath::instance()->cachePath() + QStringLiteral("deepRemoveBg/portraitdeep_matting_res.png");
    }

    ShellTestEnv &m_env;
    ServicesFixture m_services;
};

void TestDeepApi::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    // Makes sure that the client's default address is the local service before any request goes
    // out.
    QCOMPARE(service_base_url(TeskService::DeepAI), m_services.baseUrl());
    QVERIFY(QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs")));
    // Both sides are odd on purpose: half of 151 x 99 is no whole size, and doubling 75 x 49 gives
    // 150 x 98. The client only gets the size right by scaling to the source.
    QVERIFY(subjectPicture(QSize(151, 99)).save(photo()));
}

void TestDeepApi::init()
{
    // Also clears the recorded requests, so the tests can count from zero.
    QVERIFY(m_services.reset());
    QFile::remove(api_log_path());
}

// The "unsavable" row leaves a plain file where the result folder belongs. It has to go, or later
// cut-outs could not save either. The result itself goes so that it is not taken as cached.
void TestDeepApi::cleanup()
{
    const QString folder = QFileInfo(result()).path();
    if (QFileInfo(folder).isFile())
        QFile::remove(folder);
    QFile::remove(result());
}

// The client is expected to delete itself; the QPointer shows whether it did. A null source leaves
// out the filename, and an empty base means the default address.
QList<ClientResult> TestDeepApi::cutOut(const QString &source, const QString &base)
{
    QPointer<CDeepApi> api = new CDeepApi(base.isEmpty() ? service_base_url(TeskService::DeepAI) : base);
    // The key goes in with a line break, while the service is expected to receive it without one.
    api->setToken(kKey + QStringLiteral("\n"));
    const int id = api->createRequestId(source.isEmpty() ? QStringLiteral("x") : source);
    QSignalSpy results(api.data(), &CPublicApi::sClipImageMattingResult);
    QVariantMap params;
    if (!source.isNull())
        params.insert(QStringLiteral("filename"), source);
    api->sendHttpRemoveBackground(params, QStringLiteral("/originals/portrait.png"));
    // A result may already have come during the send, and wait() would then run its full 20
    // seconds for another.
    if (results.isEmpty())
        results.wait(kWaitMs);
    // Leaves time for a second result and for the client to go away.
    QTest::qWait(30);
    QList<ClientResult> list;
    for (int i = 0; i < results.count(); ++i)
        list << clientResult(results, i);
    // A client still alive or a wrong id adds a second entry, which fails the callers' check for
    // one result.
    if (!api.isNull() || (!list.isEmpty() && list.first().id != id))
        list << ClientResult{-999999, QStringLiteral("client alive or wrong id"), {}, {}, 0};
    return list;
}

void TestDeepApi::cutOutScaledToSourceSize()
{
    const QList<ClientResult> results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    const ClientResult first = results.first();
    QCOMPARE(first.code, 0);
    QCOMPARE(first.file, result());
    QCOMPARE(first.info, QStringLiteral("OK")); // the download's reason phrase
    QCOMPARE(first.source, QStringLiteral("/originals/portrait.png"));

    // The service sends a half-size cut-out; the client scales it back.
    const QImage cut(first.file);
    QCOMPARE(cut.size(), QSize(151, 99));
    QVERIFY(cut.hasAlphaChannel());
    // (75, 49) is the middle of the subject and (2, 2) lies in the background. The limits are
    // loose because scaling a half-size picture blends neighbouring alpha values.
    QVERIFY(qAlpha(cut.pixel(75, 49)) > 200);
    QVERIFY(qAlpha(cut.pixel(2, 2)) < 40);

    const QList<QJsonObject> sent = m_services.requests(kPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(resulthost::header(sent.first(), QStringLiteral("api-key")), kKey);
    const QJsonObject part = sent.first().value(QStringLiteral("files")).toArray().first().toObject();
    QCOMPARE(part.value(QStringLiteral("name")).toString(), QStringLiteral("image"));
    QCOMPARE(part.value(QStringLiteral("filename")).toString(), QStringLiteral("portrait.png"));
    QCOMPARE(part.value(QStringLiteral("content_type")).toString(), QStringLiteral("image/png"));

    const QString log = readLog();
    // On failure the pattern itself is printed, which tells which of the three lines is absent.
    for (const char *line : {"^deepRemoveBackground--upload time:\\d+\\.\\d{3}$",
                             "^deepRemoveBackground--download time:\\d+\\.\\d{3}$",
                             "^deepRemoveBackground--total time :\\d+\\.\\d{3}$"})
        QVERIFY2(QRegularExpression(QLatin1String(line), QRegularExpression::MultilineOption).match(log).hasMatch(),
                 line);

    const QList<ClientResult> again = cutOut(photo());
    QCOMPARE(again.size(), 1);
    // Marks a result taken from the cache; the request count below stays at 1.
    QCOMPARE(again.first().code, 66666666);
    QCOMPARE(again.first().file, result());
    QCOMPARE(m_services.requests(kPath).size(), 1);
}

// The code may come from the client, from the service or from the download: "expired" reports the
// 404 of the result address, and "result not an image" keeps the download's own 200 and "OK"
// although the cut-out failed.
void TestDeepApi::failures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // "*": any

    QTest::newRow("no filename") << "no filename" << 400 << QString();
    QTest::newRow("source missing") << "source missing" << -1 << QString();
    QTest::newRow("429") << "status 429" << 429 << "Too Many Requests";
    QTest::newRow("500") << "status 500" << 500 << "Internal Server Error";
    QTest::newRow("wrong key") << "wrong key" << 401 << "Unauthorized";
    QTest::newRow("non-JSON 2xx") << "body not json" << 200 << "Invalid JSON data.";
    QTest::newRow("missing result address") << "body {}" << -1018 << "*";
    QTest::newRow("foreign http result address") << "foreign" << -1018 << "*";
    QTest::newRow("expired result") << "expired" << 404 << "Not Found";
    QTest::newRow("result not an image") << "not an image" << 200 << "OK";
    QTest::newRow("result cannot be saved") << "unsavable" << -1018 << "Failed to save resized image.";
    QTest::newRow("no connection") << "no connection" << 407 << QString();
}

void TestDeepApi::failures()
{
    QFETCH(QString, setup);
    QFETCH(int, code);
    QFETCH(QString, message);

    QString source = photo();
    QString base;
    // fail() also serves for a good answer: status 200 with a body that names the given result
    // address.
    const auto answer = [this](const QString &url) {
        return m_services.fail(kPath, 200, 0, 1, QStringLiteral("{\"output_url\":\"%1\"}").arg(url).toUtf8());
    };
    if (setup == QLatin1String("no filename")) {
        source = QString();
    } else if (setup == QLatin1String("source missing")) {
        source = m_env.path() + QStringLiteral("/missing.png");
    } else if (setup.startsWith(QLatin1String("status "))) {
        QVERIFY(m_services.fail(kPath, setup.mid(7).toInt()));
    } else if (setup == QLatin1String("body not json")) {
        QVERIFY(m_services.fail(kPath, 200, 0, 1, "not json"));
    } else if (setup == QLatin1String("body {}")) {
        QVERIFY(m_services.fail(kPath, 200, 0, 1, "{}"));
    } else if (setup == QLatin1String("foreign")) {
        QVERIFY(answer(QStringLiteral("http://192.0.2.1/results/r.png")));
    } else if (setup == QLatin1String("expired")) {
        // Nothing was stored under this name, so the service accepts the upload and the download
        // gets the 404.
        QVERIFY(answer(m_services.baseUrl() + QStringLiteral("/results/gone.png")));
    } else if (setup == QLatin1String("not an image")) {
        QVERIFY(answer(resulthost::put(m_services, QByteArray("certainly not an image"))));
    } else if (setup == QLatin1String("unsavable")) {
        // A file where the result folder should be.
        const QString folder = QFileInfo(result()).path();
        // The folder has to go first, as a file cannot take its name while it exists. Opening the
        // blocker creates an empty file, which stays after the block ends.
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (setup == QLatin1String("no connection")) {
        base = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    } else if (setup == QLatin1String("wrong key")) {
        // The service is told to expect another secret while the client keeps sending kKey.
        QVERIFY(m_services.control(QStringLiteral("provider-keys"),
                                   R"([{"type":3,"access_key":"","access_key_secret":"other"}])"));
    }

    const QList<ClientResult> results = cutOut(source, base);
    QCOMPARE(results.size(), 1);
    const ClientResult got = results.first();
    QCOMPARE(got.code, code);
    // Without a filename or a source file there is no error document, so these two cases end
    // before the checks below.
    if (code == 400) {
        QCOMPARE(got.file, QString());
        return;
    }
    if (code == -1) {
        QCOMPARE(got.info, QStringLiteral("File does not exist"));
        return;
    }
    QCOMPARE(got.file, result());
    // A known message is compared as a whole document; for "*" the service name and the code are
    // enough.
    if (message != QLatin1String("*"))
        QCOMPARE(got.info, CPublicApi::errorDocument(QStringLiteral("DeepAI"), code, message));
    else
        QVERIFY(got.info.contains(QStringLiteral("<ossUrl>DeepAI</ossUrl><errorCode>%1</errorCode>").arg(code)));
    // A failed cut-out must leave no file, since the next one would take it as cached.
    QVERIFY(!QFileInfo::exists(result()));
}

SHELL_TEST_MAIN(TestDeepApi)

#include "tst_deepapi.moc"
