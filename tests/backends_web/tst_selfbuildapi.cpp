/*
 * Drives CSelfBuildApi against a local inpainting service and checks what it emits, writes to
 * disk, sends and logs. A test creates a client, spies on its eraser signal before calling
 * sendHttpEraser(), and waits in the event loop for the single result, after which the client
 * deletes itself. The service, the result file and the log are shared between tests, so init() and
 * cleanup() reset them around each one. Failures are provoked by telling the service to fail or
 * delay, by a closed port or by blocking the result path.
 */
#include "service_log.h"
#include <QtTest>

#include "eraseimages.h"
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"

#include "backends/api_requests.h"
#include "backends/cselfbuildapi.h"
#include "shell/settings/storagepath.h"

#include <http/http.h>
#include <service_endpoints.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTcpServer>
#include <QThread>

namespace {

const QString kInpaintPath = QStringLiteral("/api/v1/inpaint");

struct Result {
    int code = 0;
    QString file;
    QString info;
    QString source;
    int id = 0;
};

// Unpacks one recorded signal in its argument order. The signal must already have arrived, as
// spy.at() needs a valid index.
Result resultOf(const QSignalSpy &spy, int index = 0)
{
    const QList<QVariant> args = spy.at(index);
    return Result{args.at(0).toInt(), args.at(1).toString(), args.at(2).toString(), args.at(3).toString(),
                  args.at(4).toInt()};
}

QString headerValue(const QJsonObject &request, const QString &name)
{
    const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        // Header names carry no fixed case, so "content-type" also answers a search for
        // "Content-Type". A missing header gives a null string.
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return QString();
}

QString readLog()
{
    return service_log::readServiceLog(api_log_path());
}

// A null string leaves its key out of the map, while an empty one is inserted with an empty value.
// The failure rows use both: QString() for a missing image and QString("") for an empty mask.
QVariantMap eraseParams(const QString &image, const QString &mask)
{
    QVariantMap params;
    if (!image.isNull())
        params.insert(QStringLiteral("srcFileName"), image);
    if (!mask.isNull())
        params.insert(QStringLiteral("maskFileName"), mask);
    return params;
}

// A port on which nobody listens.
quint16 closedPort()
{
    // Port 0 makes the system choose a free port, which is given up again so that a connection to
    // it is refused.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Tells failures() what to arrange before it sends the request.
enum class Setup { None, Status, NoConnection, ResultPathBlocked, Body, Timeout };

} // namespace

// Lets Setup travel through a QVariant, as the test data columns and QFETCH require. The macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(Setup)

class TestSelfBuildApi : public QObject
{
    Q_OBJECT
public:
    explicit TestSelfBuildApi(ShellTestEnv&) {}

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eraseFillsOnlyTheMaskedArea();
    void eraseFromWorkerThread();
    void eachEraseOverwritesTheResult();
    void bodyIsIndentedJson_data();
    void bodyIsIndentedJson();
    void failures_data();
    void failures();
    void badAnswerKeepsEarlierResult();
    void deletingUnfinishedClientCancels();

private:
    QString resultPath() const
    {
        // The file an erase writes when it gets no source name, so successive erases share it.
        return StoragePath::instance()->cachePath() + QStringLiteral("selfEraser/self_eraser_res.png");
    }
    ServicesFixture m_services;
};

void TestSelfBuildApi::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    // The clients below take their address from service_base_url(), so it must lead to the service
    // started here.
    QCOMPARE(service_base_url(TeskService::Inpaint), m_services.baseUrl());
    QVERIFY(QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs")));
}

void TestSelfBuildApi::init()
{
    // The request counts in the tests rely on starting afresh, with no failure or delay left over
    // from an earlier test.
    QVERIFY(m_services.reset());
    QFile::remove(api_log_path());
}

void TestSelfBuildApi::cleanup()
{
    // If the path is a file or does not exist, this does nothing and the next line handles the
    // file.
    QDir(resultPath()).removeRecursively(); // a blocking folder from a failure case
    QFile::remove(resultPath());
}

void TestSelfBuildApi::eraseFillsOnlyTheMaskedArea()
{
    const QImage picture = eraseimages::picture();
    const QString image = eraseimages::base64Png(picture);
    const QString mask = eraseimages::base64Png(eraseimages::mask());

    QPointer<CSelfBuildApi> api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
    // The folder must be there once the client exists, before a result needs saving.
    QVERIFY(QFileInfo(StoragePath::instance()->cachePath() + QStringLiteral("selfEraser")).isDir());
    const int id = api->createRequestId(image);
    QVERIFY(id <= 0);
    // The spies are set up before the request is sent, so a signal emitted early is not missed.
    QSignalSpy results(api.data(), &CPublicApi::sClipImageEraserResult);
    QSignalSpy matting(api.data(), &CPublicApi::sClipImageMattingResult);
    api->sendHttpEraser(eraseParams(image, mask), QString());

    QVERIFY(results.wait(60000));
    QTRY_VERIFY(api.isNull()); // deleted once the event loop ran
    QCOMPARE(results.count(), 1);
    QCOMPARE(matting.count(), 0);
    const Result result = resultOf(results);
    QCOMPARE(result.code, 0);
    QCOMPARE(result.file, resultPath());
    QCOMPARE(result.info, QString());
    QCOMPARE(result.source, QString());
    QCOMPARE(result.id, id);

    QImage erased(result.file);
    QVERIFY(!erased.isNull());
    QCOMPARE(erased.size(), picture.size());
    // With both pictures in RGB32 the pixel values can be compared directly.
    erased = erased.convertToFormat(QImage::Format_RGB32);
    const QRect marked = eraseimages::markedArea();
    int unchanged = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb before = picture.pixel(x, y);
            const QRgb after = erased.pixel(x, y);
            // Inside the block it is enough that the red is gone; outside, pixels must be
            // identical to be counted.
            if (marked.contains(x, y)) {
                QVERIFY2(!eraseimages::isReddish(after), qPrintable(QStringLiteral("red left at %1,%2").arg(x).arg(y)));
            } else if (before == after) {
                ++unchanged;
            }
        }
    }
    // 96 * 64 - 18 * 14 = 6144 - 252 = 5892 pixels must be untouched. One altered pixel outside
    // the block lowers the count and fails the test.
    QCOMPARE(unchanged, picture.width() * picture.height() - marked.width() * marked.height());

    // The request as the server received it.
    const QList<QJsonObject> sent = m_services.requests(kInpaintPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent.first().value(QStringLiteral("method")).toString(), QStringLiteral("POST"));
    QCOMPARE(headerValue(sent.first(), QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    QCOMPARE(headerValue(sent.first(), QStringLiteral("Accept-Charset")), QStringLiteral("utf-8"));
    QCOMPARE(headerValue(sent.first(), QStringLiteral("Connection")), QStringLiteral("Keep-Alive"));
    const QByteArray body = sent.first().value(QStringLiteral("body")).toString().toUtf8();
    // Compares the received text byte for byte with the client's own body builder, then parses it
    // to check the members separately.
    QCOMPARE(body, CSelfBuildApi::inpaintBody(image, mask));
    QVERIFY(body.indexOf("\"image\"") < body.indexOf("\"mask\""));
    const QJsonObject members = QJsonDocument::fromJson(body).object();
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.value(QStringLiteral("image")).toString(), image);
    QCOMPARE(members.value(QStringLiteral("mask")).toString(), mask);

    // The service log has the timings and the image's length, not the image.
    const QString log = readLog();
    QVERIFY2(log.contains(QStringLiteral("CSelfBuildApi::sendHttpEraser--") + api_log_image(image) + '\n'),
             qPrintable(log));
    // The first 64 characters stand for the whole image; finding them would mean that its data
    // reached the log.
    QVERIFY(!log.contains(image.left(64)));
    // The multiline option makes the anchors match at the start and end of each log line instead
    // of those of the whole text.
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("^selfEraser--analyze time:\\d+\\.\\d{3}$"),
                                            QRegularExpression::MultilineOption)));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("^selfInpainting--download time:\\d+\\.\\d{3}$"),
                                            QRegularExpression::MultilineOption)));
    QVERIFY(log.contains(QRegularExpression(QStringLiteral("^selfInpainting--total time :\\d+\\.\\d{3}$"),
                                            QRegularExpression::MultilineOption)));
    QVERIFY(!log.contains(QStringLiteral("download fail")));
}

void TestSelfBuildApi::eraseFromWorkerThread()
{
    // As the eraser's worker does it: the client lives on the worker thread,
    // the result reaches this thread queued.
    QThread worker;
    worker.start();
    QObject context;
    // Calls invoked on this object run on the worker, so the client is created there and belongs
    // to that thread.
    context.moveToThread(&worker);

    const QString image = eraseimages::base64Png(eraseimages::picture());
    const QString mask = eraseimages::base64Png(eraseimages::mask());
    QList<Result> received;
    QThread *receivedOn = nullptr;
    // Real ids are zero or negative, so 1 cannot pass for one if the lambda fails to set it.
    int id = 1;
    QObject receiver;
    // The blocking call returns after the lambda has run on the worker. That makes it valid to
    // capture local variables by reference and to read id afterwards.
    QMetaObject::invokeMethod(&context, [&] {
        auto *api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
        id = api->createRequestId(image);
        // The receiver belongs to the test's thread while the signal comes from the worker, so the
        // connection queues the call. The received list is therefore touched on one thread.
        connect(api, &CPublicApi::sClipImageEraserResult, &receiver,
                [&](int code, QString file, QString info, QString source, int callbackid) {
                    receivedOn = QThread::currentThread();
                    received.append(Result{code, file, info, source, callbackid});
                });
        api->sendHttpEraser(eraseParams(image, mask), QString());
    }, Qt::BlockingQueuedConnection);

    // Polling runs this thread's event loop, without which the queued result would not be
    // delivered.
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 1, 60000);
    QCOMPARE(received.first().code, 0);
    QCOMPARE(received.first().id, id);
    QCOMPARE(receivedOn, QThread::currentThread());
    QVERIFY(QImage(received.first().file).size() == QSize(96, 64));

    // The worker's loop must keep running until the result is in, because the request depends on
    // it.
    worker.quit();
    QVERIFY(worker.wait(60000));
    QCOMPARE(received.size(), 1);
}

void TestSelfBuildApi::eachEraseOverwritesTheResult()
{
    QByteArray first;
    // The two shifts give different backgrounds and therefore different result files at the same
    // path.
    for (int shift : {0, 30}) {
        // No delete follows, since the client removes itself after its result.
        auto *api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
        QSignalSpy results(api, &CPublicApi::sClipImageEraserResult);
        api->sendHttpEraser(eraseParams(eraseimages::base64Png(eraseimages::picture(shift)),
                                        eraseimages::base64Png(eraseimages::mask())),
                            QString());
        QVERIFY(results.wait(60000));
        QCOMPARE(resultOf(results).code, 0);
        QCOMPARE(resultOf(results).file, resultPath());
        QFile file(resultPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        if (shift == 0)
            first = bytes;
        else
            QVERIFY(bytes != first);
    }

    // A source name gives the result its base name.
    auto *api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
    // The base name ends at the first dot: "holiday.beach.jpg" gives "holiday", which is put
    // directly in front of the usual file name.
    QSignalSpy results(api, &CPublicApi::sClipImageEraserResult);
    api->sendHttpEraser(eraseParams(eraseimages::base64Png(eraseimages::picture()),
                                    eraseimages::base64Png(eraseimages::mask())),
                        QStringLiteral("/photos/holiday.beach.jpg"));
    QVERIFY(results.wait(60000));
    const Result named = resultOf(results);
    QCOMPARE(named.code, 0);
    QCOMPARE(named.source, QStringLiteral("/photos/holiday.beach.jpg"));
    QCOMPARE(named.file,
             StoragePath::instance()->cachePath() + QStringLiteral("selfEraser/holidayself_eraser_res.png"));
    // cleanup() removes only the default result path, so this file has to go here.
    QVERIFY(QFile::remove(named.file));
}

void TestSelfBuildApi::bodyIsIndentedJson_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("mask");
    QTest::newRow("pictures") << eraseimages::base64Png(eraseimages::picture())
                              << eraseimages::base64Png(eraseimages::mask());
    // Covers the plus, slash and equals signs, which JSON writes without escaping.
    QTest::newRow("every Base64 sign") << QStringLiteral("ab+/09Z=") << QStringLiteral("==");
    QTest::newRow("empty") << QString() << QString();
    // A quote, a backslash, a line break and non-ASCII letters test the escaping that Base64 text
    // does not need.
    QTest::newRow("text to escape") << QStringLiteral("a\"b\\c\nd") << QStringLiteral("\u00e9/\u4e2d");
}

void TestSelfBuildApi::bodyIsIndentedJson()
{
    QFETCH(QString, image);
    QFETCH(QString, mask);
    QJsonObject object;
    object.insert(QStringLiteral("image"), image);
    object.insert(QStringLiteral("mask"), mask);
    // The body has to equal Qt's indented output exactly, including key order and white space.
    // QJsonObject sorts its keys, so "image" precedes "mask".
    QCOMPARE(CSelfBuildApi::inpaintBody(image, mask), QJsonDocument(object).toJson(QJsonDocument::Indented));
}

void TestSelfBuildApi::failures_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<int>("status");       // for Setup::Status
    QTest::addColumn<QByteArray>("body");  // for Setup::Body
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("hasResultPath");
    QTest::addColumn<QString>("message");  // in the error document, or the plain text

    const QString image = eraseimages::base64Png(eraseimages::picture());
    const QString mask = eraseimages::base64Png(eraseimages::mask());
    const QString noMessage;
    // With an input missing the client answers 400 itself. Nothing is sent, the result has no
    // path, and the message is plain text instead of an error document.
    QTest::newRow("no image") << QString() << mask << Setup::None << 0 << QByteArray() << 400 << false
                              << QStringLiteral("Source or template not passed in");
    QTest::newRow("empty mask") << image << QString("") << Setup::None << 0 << QByteArray() << 400 << false
                                << QStringLiteral("Source or template not passed in");
    QTest::newRow("server error") << image << mask << Setup::Status << 500 << QByteArray() << 500 << true
                                  << QStringLiteral("Internal Server Error");
    QTest::newRow("too many requests") << image << mask << Setup::Status << 429 << QByteArray() << 429 << true
                                       << QStringLiteral("Too Many Requests");
    // No HTTP status exists without a connection, and the client then reports 407 with an empty
    // message. The time-out row expects the same.
    QTest::newRow("no connection") << image << mask << Setup::NoConnection << 0 << QByteArray() << 407 << true
                                   << noMessage;
    // Here the service answers normally, and it is saving the picture that fails.
    QTest::newRow("unwritable result") << image << mask << Setup::ResultPathBlocked << 0 << QByteArray() << -1018
                                       << true << QStringLiteral("ERR_InvalidFile_Download");
    // When the body of a successful answer is not a usable picture, the HTTP status itself becomes
    // the error code. A good erase reports 0, so 200 means failure here.
    QTest::newRow("2xx not an image") << image << mask << Setup::Body << 200 << QByteArray("{\"ok\":true}") << 200
                                      << true << QStringLiteral("Failed to load image.");
    const QByteArray png = eraseimages::pngBytes(eraseimages::picture());
    QTest::newRow("2xx truncated picture") << image << mask << Setup::Body << 200 << png.left(png.size() / 2) << 200
                                           << true << QStringLiteral("Failed to load image.");
    // A PNG's 8-byte signature and 25-byte header chunk make 33 bytes: the size can be read, but
    // there are no pixels.
    QTest::newRow("2xx header-only picture") << image << mask << Setup::Body << 200 << png.left(33) << 200 << true
                                             << QStringLiteral("Failed to load image.");
    QTest::newRow("2xx empty body") << image << mask << Setup::Body << 202 << QByteArray() << 202 << true
                                    << QStringLiteral("Failed to load image.");
    QTest::newRow("read time-out") << image << mask << Setup::Timeout << 0 << QByteArray() << 407 << true
                                   << noMessage;
}

void TestSelfBuildApi::failures()
{
    QFETCH(QString, image);
    QFETCH(QString, mask);
    QFETCH(Setup, setup);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(int, code);
    QFETCH(bool, hasResultPath);
    QFETCH(QString, message);

    QString base = service_base_url(TeskService::Inpaint);
    switch (setup) {
    case Setup::Status:
        QVERIFY(m_services.fail(kInpaintPath, status));
        break;
    case Setup::Body:
        QVERIFY(m_services.fail(kInpaintPath, status, 0, 1, body));
        break;
    case Setup::NoConnection:
        // Replaces the service's address before the client is built, so the request does not reach
        // the fixture.
        base = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
        break;
    case Setup::ResultPathBlocked:
        QVERIFY(QDir().mkpath(resultPath())); // a folder where the file should go
        break;
    case Setup::Timeout:
        // The answer is held back for 3000 ms while the client below waits only 200 ms, so the
        // time-out comes first.
        QVERIFY(m_services.delay(kInpaintPath, 3000));
        break;
    case Setup::None:
        break;
    }

    QPointer<CSelfBuildApi> api = new CSelfBuildApi(base);
    if (setup == Setup::Timeout)
        api->setReadTimeout(200);
    const int id = api->createRequestId(QStringLiteral("request"));
    QSignalSpy results(api.data(), &CPublicApi::sClipImageEraserResult);
    // An empty source name must select the default result file, just as a null one does.
    api->sendHttpEraser(eraseParams(image, mask), QStringLiteral(""));
    // A missing input may be reported during the call itself. Waiting then would be for a second
    // signal that does not come.
    if (results.isEmpty())
        QVERIFY(results.wait(60000));
    // The client has to delete itself after a failure as well as after a success.
    QTRY_VERIFY(api.isNull());
    QCOMPARE(results.count(), 1);

    const Result result = resultOf(results);
    QCOMPARE(result.code, code);
    QCOMPARE(result.id, id);
    QCOMPARE(result.file, hasResultPath ? resultPath() : QString());
    const bool sent = code != 400;
    // One request is expected once the inputs are complete and the port is open, even if the
    // client gives up waiting. The two 400 rows and the closed port expect none.
    QCOMPARE(m_services.requests(kInpaintPath).size(), sent && setup != Setup::NoConnection ? 1 : 0);
    if (code == 400) {
        QCOMPARE(result.info, message);
        QVERIFY(!readLog().contains(QStringLiteral("download fail")));
        return;
    }
    QCOMPARE(result.info, CPublicApi::errorDocument(QStringLiteral("SelfBuildAI"), code, message));
    // The failure line must be the last in the log, so no timing line may follow it.
    QVERIFY(QRegularExpression(QStringLiteral("(^|\\n)CPublicApi--download fail:\\d+\\.\\d{3}\\n$"))
                .match(readLog())
                .hasMatch());
    // In the blocked case the path exists because the test itself put a folder there.
    if (setup != Setup::ResultPathBlocked)
        QVERIFY(!QFileInfo::exists(resultPath())); // nothing written on failure
}

void TestSelfBuildApi::badAnswerKeepsEarlierResult()
{
    // A bad answer must not replace the result of an earlier erase.
    auto *api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
    QSignalSpy ok(api, &CPublicApi::sClipImageEraserResult);
    api->sendHttpEraser(eraseParams(eraseimages::base64Png(eraseimages::picture()),
                                    eraseimages::base64Png(eraseimages::mask())),
                        QString());
    QVERIFY(ok.wait(60000));
    QCOMPARE(resultOf(ok).code, 0);
    QFile file(resultPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    // Closed so that it can be opened again later and show what is then on disk.
    file.close();

    QVERIFY(m_services.fail(kInpaintPath, 200, 0, 1, QByteArray("not an image")));
    api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
    QSignalSpy bad(api, &CPublicApi::sClipImageEraserResult);
    // A shift of 7 makes this a different picture, so a newly saved result would not have the
    // earlier bytes.
    api->sendHttpEraser(eraseParams(eraseimages::base64Png(eraseimages::picture(7)),
                                    eraseimages::base64Png(eraseimages::mask())),
                        QString());
    QVERIFY(bad.wait(60000));
    QCOMPARE(resultOf(bad).code, 200);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), earlier);
}

void TestSelfBuildApi::deletingUnfinishedClientCancels()
{
    // Long enough that a slow machine still deletes the client before the answer.
    QVERIFY(m_services.delay(kInpaintPath, 3000));
    QPointer<CSelfBuildApi> api = new CSelfBuildApi(service_base_url(TeskService::Inpaint));
    QSignalSpy results(api.data(), &CPublicApi::sClipImageEraserResult);
    api->sendHttpEraser(eraseParams(eraseimages::base64Png(eraseimages::picture()),
                                    eraseimages::base64Png(eraseimages::mask())),
                        QString());
    // Deleting before the service has the request would not test cancelling one that is under way.
    QVERIFY(m_services.waitForRequests(kInpaintPath, 1));
    // The Http object is a child of the client, so deleting the client must take it along and end
    // the request.
    QPointer<Http> http = api->findChild<Http *>();
    QVERIFY(!http.isNull());
    QVERIFY(!api->isFinished());
    api->deleteLater(); // a cancel, on the client's own thread
    QTRY_VERIFY(api.isNull());
    QVERIFY(http.isNull());

    // The server's late answer reaches nobody and writes nothing.
    QTest::qWait(3600);
    QCOMPARE(results.count(), 0);
    QVERIFY(!QFileInfo::exists(resultPath()));
}

SHELL_TEST_MAIN(TestSelfBuildApi)

#include "tst_selfbuildapi.moc"
