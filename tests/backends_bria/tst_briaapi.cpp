/*
 * Drives CBriaApi through cut-outs and erases against a local service, then checks the result
 * signal, the files left on disk, the requests received and the log. A failure test first prepares
 * the service or the input, then runs a client; cut-outs go through cutOut(), which turns client
 * misbehaviour into an extra result. The tests share one service, one source picture and fixed
 * result paths. So init() and cleanup() have to clear requests, log, results and resume files in
 * between, or a leftover would be taken as cached or resumable.
 */
#include "service_log.h"
#include <QtTest>

#include "backends_web/eraseimages.h"
#include "clientresults.h"
#include "resulthost.h"
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"

#include "backends/api_requests.h"
#include "backends/cbriaapi.h"
#include "backends/downloadcontrol.h"
#include "shell/settings/storagepath.h"

#include <service_endpoints.h>

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QSettings>
#include <QTcpServer>

namespace {

const QString kToken = QStringLiteral("local-bria-token");
const QString kCutOutPath = QStringLiteral("/v1/background/remove");
const QString kEraserPath = QStringLiteral("/v1/eraser");
constexpr int kWaitMs = 20000;

QString readLog()
{
    return service_log::readServiceLog(api_log_path());
}

// Multiline mode lets ^ and $ match at line ends, so a pattern can pin one whole log line wherever
// it stands in the log.
bool logHas(const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::MultilineOption).match(readLog()).hasMatch();
}

// Port 0 lets the system pick a free port. The server closes when it goes out of scope, after the
// number has been read, so a connection to that port finds no listener.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

// Adds one entry for each GET of a result, an empty one where the request had no Range header. The
// size of the list is therefore the number of result downloads.
QStringList resultRanges(const ServicesFixture &services)
{
    QStringList ranges;
    for (const QJsonObject &request : services.requests()) {
        if (request.value(QStringLiteral("path")).toString().startsWith(QLatin1String("/results/"))
            && request.value(QStringLiteral("method")).toString() == QLatin1String("GET"))
            ranges << resulthost::header(request, QStringLiteral("Range"));
    }
    return ranges;
}

// Result bytes that are no whole picture: cut short, the header alone, or
// no picture at all.
QByteArray damagedResult(const QString &kind)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    subjectPicture().save(&buffer, "PNG");
    if (kind == QLatin1String("truncated"))
        return png.left(png.size() / 2);
    // 8 bytes of signature plus an IHDR chunk of 4 length, 4 type, 13 data and 4 checksum bytes
    // make 33. The size of the picture is readable, but no pixel data follows.
    if (kind == QLatin1String("header only"))
        return png.left(33); // signature and IHDR
    // Any other kind ends here, such as "page" from the row "damaged page".
    return QByteArrayLiteral("<html>not a picture</html>");
}

// Makes the next call to path answer 200 with a result address on the
// result host that serves bytes.
bool answerWithResult(ServicesFixture &services, const QString &path, const QByteArray &bytes)
{
    // The bytes go up first because the canned answer has to carry their address. If that fails,
    // no answer is set and the false return stops the calling test.
    const QString url = resulthost::put(services, bytes);
    return !url.isEmpty()
        && services.fail(path, 200, 0, 1,
                         QJsonDocument(QJsonObject{{QStringLiteral("result_url"), url}}).toJson(QJsonDocument::Compact));
}

} // namespace

// Borrows the environment, which must outlive the object, and owns the service. Qt Test calls the
// slots: initTestCase() once, init() and cleanup() around each test row, and a _data() slot to
// supply the rows for the test of the same name.
class TestBriaApi : public QObject
{
    Q_OBJECT
public:
    explicit TestBriaApi(ShellTestEnv &env)
        : m_env(env)
    {
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cutOutEndToEnd();
    void eraseEndToEnd();
    void cutOutFailures_data();
    void cutOutFailures();
    void eraseFailures_data();
    void eraseFailures();
    void cachedResultThatDoesNotDecodeIsAskedAgain();
    void tinyPicturesAreCutOut_data();
    void tinyPicturesAreCutOut();
    void interruptedDownloadResumesWithoutRequest();
    void unusableResumeFileFallsBack_data();
    void unusableResumeFileFallsBack();

private:
    // Runs one cut-out of source and waits for its one result.
    QList<ClientResult> cutOut(const QString &source, const QString &base = QString(), int downloadTimeout = 0);
    QString photo() const { return m_env.path() + QStringLiteral("/photo.png"); }
    // The name is the source's base name plus a fixed ending: photo.png gives
    // photobria_matting_res.png. Sources with the same base name therefore share one cached
    // result, whatever their folder.
    QString cutOutResult() const
    {
        return StoragePath::instance()->cachePath() + QStringLiteral("briaRemoveBg/photobria_matting_res.png");
    }
    // An erase gets its pictures as text and has no source name to build on, so its result has one
    // fixed name and a later erase writes to the same path.
    QString eraseResult() const
    {
        return StoragePath::instance()->cachePath() + QStringLiteral("briaEeaser/bria_eraser_res.png");
    }

    ShellTestEnv &m_env;
    ServicesFixture m_services;
};

void TestBriaApi::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    // The client's default address has to be the local service. Without this check the tests could
    // send their requests to some other host.
    QCOMPARE(service_base_url(TeskService::Bria), m_services.baseUrl());
    QVERIFY(QDir().mkpath(StoragePath::instance()->appDataPath() + QStringLiteral("logs")));
    // Saved once for all tests. A test that replaces this file has to put it back.
    QVERIFY(subjectPicture().save(photo()));
}

void TestBriaApi::init()
{
    // Drops the requests recorded so far, which is why the tests can compare request counts with
    // plain numbers such as 1.
    QVERIFY(m_services.reset());
    // logHas() must not find a line that an earlier test wrote.
    QFile::remove(api_log_path());
}

// Runs after a failed test too. A result left behind would be answered from the cache, and a
// resume file would make the next cut-out continue an old download instead of asking the service.
void TestBriaApi::cleanup()
{
    for (const QString &path : {cutOutResult(), eraseResult()}) {
        QFile::remove(path);
        QFile::remove(DownloadControl::resumeFilePath(path));
    }
}

// The client is expected to delete itself after its result, so nothing here deletes it; the
// QPointer turns null when it is gone. An empty base means the default service address, and a
// downloadTimeout of 0 keeps the client's own limit.
QList<ClientResult> TestBriaApi::cutOut(const QString &source, const QString &base, int downloadTimeout)
{
    QPointer<CBriaApi> api = new CBriaApi(base.isEmpty() ? service_base_url(TeskService::Bria) : base);
    // The line break is there on purpose: cutOutEndToEnd() expects the service to receive the bare
    // kToken, so the client has to strip it.
    api->setToken(kToken + QStringLiteral("\r\n"));
    if (downloadTimeout > 0)
        api->setDownloadTimeout(downloadTimeout);
    const int id = api->createRequestId(source.isEmpty() ? QStringLiteral("x") : source);
    // Both spies have to be connected before the send, because a result may be emitted during that
    // call.
    QSignalSpy results(api.data(), &CPublicApi::sClipImageMattingResult);
    QSignalSpy erases(api.data(), &CPublicApi::sClipImageEraserResult);
    QVariantMap params;
    // Tests for null, not for empty: a null source leaves the parameter out altogether, which is
    // the "no filename" case.
    if (!source.isNull())
        params.insert(QStringLiteral("filename"), source);
    api->sendHttpRemoveBackground(params, QStringLiteral("/originals/photo.png"));
    // wait() looks for a further emission. After a result that came during the send, it would sit
    // out the full 20 seconds.
    if (results.isEmpty())
        results.wait(kWaitMs);
    QTest::qWait(30); // anything more would show now
    QList<ClientResult> list;
    for (int i = 0; i < results.count(); ++i)
        list << clientResult(results, i);
    // A breach becomes an extra entry, so the callers' check for exactly one result fails without
    // a check of their own: one good result plus a client still alive gives two entries. If no
    // result came and the client is gone, the list is empty and fails the same check.
    if (!api.isNull() || !erases.isEmpty() || (!list.isEmpty() && list.first().id != id))
        list << ClientResult{-999999, QStringLiteral("client alive, wrong signal or wrong id"), {}, {}, 0};
    return list;
}

void TestBriaApi::cutOutEndToEnd()
{
    const QList<ClientResult> results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    const ClientResult result = results.first();
    QCOMPARE(result.code, 0);
    QCOMPARE(result.file, cutOutResult());
    QCOMPARE(result.info, QString());
    QCOMPARE(result.source, QStringLiteral("/originals/photo.png"));

    // A real cut-out: same size, subject kept, background transparent.
    const QImage cut(result.file);
    QCOMPARE(cut.size(), subjectPicture().size());
    QVERIFY(cut.hasAlphaChannel());
    // (80, 60) is the centre of the 160 x 120 picture. The subject spans x 48 to 112 and y 36 to
    // 84, so the two other points, near opposite corners, lie well within the background.
    QCOMPARE(qAlpha(cut.pixel(80, 60)), 255);
    QCOMPARE(qAlpha(cut.pixel(3, 3)), 0);
    QCOMPARE(qAlpha(cut.pixel(156, 116)), 0);
    // A resume file next to a finished result would make it look interrupted.
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(result.file)));

    // What the service received, and how the result came.
    const QList<QJsonObject> sent = m_services.requests(kCutOutPath);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(resulthost::header(sent.first(), QStringLiteral("api_token")), kToken);
    const QJsonArray files = sent.first().value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first().toObject().value(QStringLiteral("name")).toString(), QStringLiteral("file"));
    QCOMPARE(files.first().toObject().value(QStringLiteral("filename")).toString(), QStringLiteral("photo.png"));
    QCOMPARE(files.first().toObject().value(QStringLiteral("content_type")).toString(), QStringLiteral("image/png"));
    // The result came in four GETs, so the download was split and not fetched in one piece.
    QCOMPARE(resultRanges(m_services).size(), 4);

    // The path is escaped because its dots, and backslashes on some systems, would act as pattern
    // characters.
    QVERIFY(logHas(QStringLiteral("^sendHttpRemoveBackground--") + QRegularExpression::escape(photo()) + '$'));
    QVERIFY(logHas(QStringLiteral("^briaRemoveBackground--analyze time:\\d+\\.\\d{3}$")));
    QVERIFY(logHas(QStringLiteral("^briaFinish--total time :\\d+\\.\\d{3}$")));

    // The same base name again: the cached result, without a request.
    const QList<ClientResult> again = cutOut(photo());
    QCOMPARE(again.size(), 1);
    // This code, in place of 0, tells a cached result from one freshly fetched. Both name the same
    // file.
    QCOMPARE(again.first().code, 66666666);
    QCOMPARE(again.first().file, cutOutResult());
    QCOMPARE(m_services.requests(kCutOutPath).size(), 1);
}

void TestBriaApi::eraseEndToEnd()
{
    const QImage picture = eraseimages::picture();
    const QString image = eraseimages::base64Png(picture);
    const QString mask = eraseimages::base64Png(eraseimages::mask());
    // The second round finds the first round's file in place, and the request count has to go from
    // 1 to 2. Each round needs a new client because the old one deletes itself.
    for (int round = 1; round <= 2; ++round) {
        QPointer<CBriaApi> api = new CBriaApi(service_base_url(TeskService::Bria));
        api->setToken(kToken);
        const int id = api->createRequestId(image);
        QSignalSpy results(api.data(), &CPublicApi::sClipImageEraserResult);
        // Watches the cut-out signal, which an erase must not emit.
        QSignalSpy matting(api.data(), &CPublicApi::sClipImageMattingResult);
        api->sendHttpEraser({{QStringLiteral("srcFileName"), image}, {QStringLiteral("maskFileName"), mask}},
                            QString());
        QVERIFY(results.wait(kWaitMs));
        // The client may vanish a little after its signal, so this polls instead of checking once.
        QTRY_VERIFY(api.isNull());
        QCOMPARE(results.count(), 1);
        QCOMPARE(matting.count(), 0);
        const ClientResult result = clientResult(results);
        QCOMPARE(result.code, 0);
        QCOMPARE(result.id, id);
        QCOMPARE(result.file, eraseResult());

        // Brings the result to an opaque format, so that the alpha channel cannot upset the pixel
        // comparison with the source below.
        const QImage erased = QImage(result.file).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(erased.size(), picture.size());
        const QRect marked = eraseimages::markedArea();
        // QRect::bottom() and right() name the last row and column inside the rectangle, hence <=
        // in both loops.
        for (int y = marked.top(); y <= marked.bottom(); ++y) {
            for (int x = marked.left(); x <= marked.right(); ++x)
                QVERIFY(!eraseimages::isReddish(erased.pixel(x, y)));
        }
        // The comparison is exact: an erase that repaints or re-encodes the whole picture with
        // loss would fail here.
        QCOMPARE(erased.pixel(5, 5), picture.pixel(5, 5));
        // An erase always asks the service, even with a result in place.
        QCOMPARE(m_services.requests(kEraserPath).size(), round);
    }
    const QJsonObject sent = m_services.requests(kEraserPath).first();
    // The body has to equal what eraserBody() builds from the same two pictures, byte for byte.
    QCOMPARE(sent.value(QStringLiteral("body")).toString().toUtf8(), CBriaApi::eraserBody(image, mask));
    QCOMPARE(resulthost::header(sent, QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(eraseResult())));
    QVERIFY(logHas(QStringLiteral("^sendHttpEraser--") + QRegularExpression::escape(api_log_image(image)) + '$'));
    QVERIFY(logHas(QStringLiteral("^briaEraser--analyze time:\\d+\\.\\d{3}$")));
}

// The first word of setup picks the branch in cutOutFailures(), and the rest is its argument. The
// codes of "no filename", "source missing" and "no connection" come from the client itself; the
// service sees no request in these rows.
void TestBriaApi::cutOutFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");   // in the error document; "*" any
    QTest::addColumn<bool>("resumable");    // a resume file stays for the next cut-out

    QTest::newRow("no filename") << "no filename" << 400 << QString() << false;
    QTest::newRow("source missing") << "source missing" << -1 << QString() << false;
    QTest::newRow("429") << "status 429" << 429 << "Too Many Requests" << false;
    QTest::newRow("500") << "status 500" << 500 << "Internal Server Error" << false;
    QTest::newRow("wrong token") << "wrong token" << 401 << "Unauthorized" << false;
    QTest::newRow("non-JSON 2xx") << "body 200 not json" << 200 << "Invalid JSON data." << false;
    QTest::newRow("missing result address") << "body 200 {}" << -1018 << "*" << false;
    // The host belongs to a range reserved for documentation, so even a client that followed the
    // address would reach no real server.
    QTest::newRow("foreign http result address")
        << "body 200 {\"result_url\":\"http://192.0.2.1/r.png\"}" << -1018 << "*" << false;
    QTest::newRow("no connection") << "no connection" << 407 << QString() << false;
    // This row and the next are the ones that may leave a resume file; in the others the next
    // cut-out has to start afresh.
    QTest::newRow("connection dropped mid-body") << "result drop" << -1018 << "*" << true;
    QTest::newRow("Range ignored") << "result ignore-range" << -1018 << "*" << true;
    // The space at the end is part of the expected text, as the whole error document is compared.
    QTest::newRow("no Content-Length") << "result no-length" << -1018 << "is download fail " << false;
    QTest::newRow("absurd Content-Length") << "result huge-length" << -1018 << "*" << false;
    QTest::newRow("truncated result") << "damaged truncated" << -1018 << "Failed to load image." << false;
    QTest::newRow("header-only result") << "damaged header only" << -1018 << "Failed to load image." << false;
    QTest::newRow("result not an image") << "damaged page" << -1018 << "Failed to load image." << false;
}

void TestBriaApi::cutOutFailures()
{
    QFETCH(QString, setup);
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(bool, resumable);

    QString source = photo();
    QString base;
    QString token = kToken;
    if (setup == QLatin1String("no filename")) {
        source = QString();
    } else if (setup == QLatin1String("source missing")) {
        source = m_env.path() + QStringLiteral("/missing.png");
    } else if (setup.startsWith(QLatin1String("status "))) {
        // "status 429" without its first 7 characters is "429".
        QVERIFY(m_services.fail(kCutOutPath, setup.mid(7).toInt()));
    } else if (setup.startsWith(QLatin1String("body 200 "))) {
        // Skips the 9 characters of "body 200 ", so the rest goes out as the body: "not json" or a
        // JSON object.
        QVERIFY(m_services.fail(kCutOutPath, 200, 0, 1, setup.mid(9).toUtf8()));
    } else if (setup == QLatin1String("no connection")) {
        base = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
    } else if (setup.startsWith(QLatin1String("result "))) {
        // With a count of 1 the fault hits a single affected request.
        QVERIFY(resulthost::fault(m_services, setup.mid(7), 1));
    } else if (setup.startsWith(QLatin1String("damaged "))) {
        QVERIFY(answerWithResult(m_services, kCutOutPath, damagedResult(setup.mid(8))));
    } else if (setup == QLatin1String("wrong token")) {
        // The client goes on sending kToken while the service is told to expect another secret, so
        // the two no longer match and the answer is 401.
        QVERIFY(m_services.control(QStringLiteral("provider-keys"),
                                   R"([{"type":4,"access_key":"","access_key_secret":"other","limit":false}])"));
    }
    Q_UNUSED(token)

    const QList<ClientResult> results = cutOut(source, base, 5000);
    QCOMPARE(results.size(), 1);
    const ClientResult result = results.first();
    QCOMPARE(result.code, code);
    QCOMPARE(result.source, QStringLiteral("/originals/photo.png"));
    // Three shapes of failure: without a filename neither file nor info is set; a missing source
    // still gets the result path built from its name; all others report the usual path and an
    // error document.
    if (code == 400) {
        QCOMPARE(result.file, QString());
        QCOMPARE(result.info, QString());
    } else if (code == -1) {
        QCOMPARE(result.file,
                 StoragePath::instance()->cachePath() + QStringLiteral("briaRemoveBg/missingbria_matting_res.png"));
        QCOMPARE(result.info, QStringLiteral("File does not exist"));
    } else {
        QCOMPARE(result.file, cutOutResult());
        QVERIFY(result.info.startsWith(
            QStringLiteral("<?xml version = \"1.0\" encoding = \"utf - 8\"?><root><ossUrl>BriaAI</ossUrl><errorCode>%1"
                           "</errorCode><errorMessage>")
                .arg(code)));
        // The start of the document, with its code, was checked for each of these rows. "*" stops
        // there, while an empty message, as for "no connection", still demands a document with an
        // empty message.
        if (message != QLatin1String("*"))
            QCOMPARE(result.info, CPublicApi::errorDocument(QStringLiteral("BriaAI"), code, message));
        QVERIFY(logHas(QStringLiteral("^CPublicApi--download fail:\\d+\\.\\d{3}$")));
    }
    // The first three cases end before a request reaches the service. In the others exactly one
    // arrives, which also shows that the client does not retry after an error.
    const bool sent = code != 400 && code != -1 && setup != QLatin1String("no connection");
    QCOMPARE(m_services.requests(kCutOutPath).size(), sent ? 1 : 0);

    // Never a damaged result that a later cut-out would take as cached.
    const QString setting = DownloadControl::resumeFilePath(cutOutResult());
    // The partial result and its resume file stay as a pair or not at all: both after "result
    // drop", neither after "status 429". A partial file alone could pass for a cached result.
    QCOMPARE(QFile::exists(setting), resumable);
    QCOMPARE(QFile::exists(cutOutResult()), resumable);
}

void TestBriaApi::eraseFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("code");

    QTest::newRow("no mask") << "no mask" << 400;
    QTest::newRow("429") << "status 429" << 429;
    // Uses 201 where the cut-out rows use 200: the reported code has to be the status received,
    // not a fixed number.
    QTest::newRow("non-JSON 2xx") << "body 201 not json" << 201;
    QTest::newRow("connection dropped mid-body") << "result drop" << -1018;
    QTest::newRow("truncated result") << "damaged truncated" << -1018;
}

// Runs the client directly, since cutOut() sends cut-outs only. Each row has to end with one
// signal and with the client gone.
void TestBriaApi::eraseFailures()
{
    QFETCH(QString, setup);
    QFETCH(int, code);

    QVariantMap params{{QStringLiteral("srcFileName"), eraseimages::base64Png(eraseimages::picture())},
                       {QStringLiteral("maskFileName"), eraseimages::base64Png(eraseimages::mask())}};
    if (setup == QLatin1String("no mask"))
        params.remove(QStringLiteral("maskFileName"));
    else if (setup == QLatin1String("status 429"))
        QVERIFY(m_services.fail(kEraserPath, 429));
    else if (setup == QLatin1String("body 201 not json"))
        QVERIFY(m_services.fail(kEraserPath, 201, 0, 1, "not json"));
    else if (setup == QLatin1String("result drop"))
        QVERIFY(resulthost::fault(m_services, QStringLiteral("drop"), 1));
    else if (setup.startsWith(QLatin1String("damaged ")))
        QVERIFY(answerWithResult(m_services, kEraserPath, damagedResult(setup.mid(8))));

    QPointer<CBriaApi> api = new CBriaApi(service_base_url(TeskService::Bria));
    api->setToken(kToken);
    QSignalSpy results(api.data(), &CPublicApi::sClipImageEraserResult);
    api->sendHttpEraser(params, QString());
    // The missing mask may be reported during the send; waiting for another signal would then fail
    // the test.
    if (results.isEmpty())
        QVERIFY(results.wait(kWaitMs));
    QTRY_VERIFY(api.isNull());
    QCOMPARE(results.count(), 1);
    QCOMPARE(clientResult(results).code, code);
    // A failed erase still names the path where the result would have been, although no file is
    // there. Only the 400 case leaves it empty.
    QCOMPARE(clientResult(results).file, code == 400 ? QString() : eraseResult());
    // An erase leaves neither a resume file nor a partial result.
    QVERIFY(!QFile::exists(DownloadControl::resumeFilePath(eraseResult())));
    QVERIFY(!QFile::exists(eraseResult()));
}

// Plants half a PNG at the result path, with no resume file beside it. Code 0 instead of 66666666,
// together with one recorded request, shows that the client decoded the file, rejected it and
// asked the service.
void TestBriaApi::cachedResultThatDoesNotDecodeIsAskedAgain()
{
    QFile damaged(cutOutResult());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(damagedResult(QStringLiteral("truncated")));
    damaged.close();

    const QList<ClientResult> results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().code, 0);
    QCOMPARE(m_services.requests(kCutOutPath).size(), 1);
    QCOMPARE(QImage(cutOutResult()).size(), subjectPicture().size());
}

void TestBriaApi::tinyPicturesAreCutOut_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("1x1") << QSize(1, 1);
    QTest::newRow("2x1") << QSize(2, 1);
    QTest::newRow("1x3") << QSize(1, 3);
}

// The tiny picture has to be called photo.png so that its result lands at cutOutResult(), where
// cleanup() removes it. Another name would leave the first size behind as the cached result for
// the next one.
void TestBriaApi::tinyPicturesAreCutOut()
{
    QFETCH(QSize, size);
    QImage tiny(size, QImage::Format_RGB32);
    tiny.fill(QColor(20, 40, 150));
    const QString source = m_env.path() + QStringLiteral("/photo.png");
    const QString kept = m_env.path() + QStringLiteral("/photo-kept.png");
    // QFile::rename() does not overwrite, so a leftover target has to go first.
    QFile::remove(kept);
    QVERIFY(QFile::rename(source, kept));
    QVERIFY(tiny.save(source));

    const QList<ClientResult> results = cutOut(source);
    // The shared photo is put back before the result is checked: a failing QCOMPARE leaves the
    // function at once, and the later tests would find the wrong picture.
    QFile::remove(source);
    QVERIFY(QFile::rename(kept, source));
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().code, 0);
    QCOMPARE(QImage(results.first().file).size(), size);
}

// The single drop is used up by the first cut-out, so the second one can finish. It has to do so
// from the resume file: the request count stays at 1 while the number of result downloads grows.
void TestBriaApi::interruptedDownloadResumesWithoutRequest()
{
    QVERIFY(resulthost::fault(m_services, QStringLiteral("drop"), 1));
    QList<ClientResult> results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().code, -1018);
    const QString setting = DownloadControl::resumeFilePath(cutOutResult());
    QVERIFY(QFile::exists(setting));
    QCOMPARE(m_services.requests(kCutOutPath).size(), 1);
    const int rangesBefore = resultRanges(m_services).size();

    results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().code, 0);
    QCOMPARE(m_services.requests(kCutOutPath).size(), 1); // continued, not asked again
    QVERIFY(resultRanges(m_services).size() > rangesBefore);
    QVERIFY(!QFile::exists(setting));
    const QImage cut(cutOutResult());
    QCOMPARE(cut.size(), subjectPicture().size());
    QCOMPARE(qAlpha(cut.pixel(80, 60)), 255);
    QCOMPARE(qAlpha(cut.pixel(3, 3)), 0);
}

void TestBriaApi::unusableResumeFileFallsBack_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("garbage") << "garbage";
    QTest::newRow("inconsistent points") << "points";
    QTest::newRow("expired address") << "expired";
    QTest::newRow("address elsewhere") << "foreign";
    QTest::newRow("save path elsewhere") << "savefile";
}

void TestBriaApi::unusableResumeFileFallsBack()
{
    QFETCH(QString, spoil);

    // A resume file as an interrupted download leaves it.
    QVERIFY(resulthost::fault(m_services, QStringLiteral("drop"), 1));
    // Relies on the dropped download to write a real resume file, which the rows then spoil in one
    // point each.
    QCOMPARE(cutOut(photo()).first().code, -1018);
    const QString setting = DownloadControl::resumeFilePath(cutOutResult());
    QVERIFY(QFile::exists(setting));

    const QString elsewhere = m_env.path() + QStringLiteral("/elsewhere.png");
    QFile::remove(elsewhere);
    if (spoil == QLatin1String("garbage")) {
        QFile file(setting);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("\x01\x02 not a setting file [[[");
    } else {
        // QSettings writes its changes at the latest when it is destroyed, at the end of this
        // block, and so before the next cut-out reads the file.
        QSettings settings(setting, QSettings::IniFormat);
        // Puts the start of a section 5 past its own end: an end of 900 would give a start of 905.
        if (spoil == QLatin1String("points"))
            settings.setValue(QStringLiteral("STARTPOINT2"), settings.value("ENDPOINT2").toLongLong() + 5);
        else if (spoil == QLatin1String("expired"))
            QVERIFY(m_services.reset()); // the result host forgets the result
        else if (spoil == QLatin1String("foreign"))
            settings.setValue(QStringLiteral("URL"), QStringLiteral("http://192.0.2.1/results/r.png"));
        else if (spoil == QLatin1String("savefile"))
            settings.setValue(QStringLiteral("SAVEFILE"), elsewhere);
    }

    // Counted after the spoiling, because the reset in the "expired" row also clears the recorded
    // requests. There the count goes from 0 to 1, in the other rows with a fresh request from 1 to
    // 2.
    const int posts = m_services.requests(kCutOutPath).size();
    const QList<ClientResult> results = cutOut(photo());
    QCOMPARE(results.size(), 1);
    QCOMPARE(results.first().code, 0);
    QCOMPARE(results.first().file, cutOutResult());
    // With a foreign save path the download address is still good, so the client continues without
    // a new request. It has to write to its own result path, and the file elsewhere must not
    // appear.
    const bool freshRequest = spoil != QLatin1String("savefile");
    QCOMPARE(m_services.requests(kCutOutPath).size(), posts + (freshRequest ? 1 : 0));
    QVERIFY(!QFile::exists(setting));
    QVERIFY(!QFile::exists(elsewhere));
    const QImage cut(cutOutResult());
    QCOMPARE(cut.size(), subjectPicture().size());
    QCOMPARE(qAlpha(cut.pixel(80, 60)), 255);
}

SHELL_TEST_MAIN(TestBriaApi)

#include "tst_briaapi.moc"
