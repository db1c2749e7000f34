/*
 * Tests the base API client, the service log and the HTTP helper functions against local sockets
 * and files. The client tests create a CPublicApi on the heap, spy on its two result signals and
 * then deliver deferred deletions by hand to see whether the object removed itself. The log tests
 * write through write_api_log() and read the text back with readLog(), so init() gives each test a
 * log folder without an old log file. The upload test sends a multipart body to a throwaway server
 * and inspects the raw bytes.
 */
#include "service_log.h"
#include <QtTest>

#include "shell/settings/shelltestenv.h"

#include "backends/api_requests.h"
#include "backends/cpublicapi.h"
#include "shell/settings/storagepath.h"

#include <http/http.h>
#include <http/httpreply.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtConcurrent>

namespace {

QString readLog()
{
    // The tests compare this text without the date that starts each line of the raw file.
    return service_log::readServiceLog(api_log_path());
}

// A reply that did not come from the network kit.
class OtherReply : public HttpReply
{
public:
    // Having no network reply, this object offers no route to an Http object that
    // release_reply_http() could delete.
    QNetworkReply *networkReply() const override { return nullptr; }
};

// The raw request a multipart upload puts on the wire.
void captureUpload(QHttpMultiPart *multi, QByteArray *raw)
{
    // The QVERIFY macros return from this helper alone, so a caller has to ask
    // QTest::currentTestFailed() before it uses the bytes.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    QNetworkAccessManager manager;
    QNetworkReply *reply = manager.post(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1/upload").arg(server.serverPort()))), multi);
    // Makes the reply the owner, so that deleting the reply below also deletes the multipart and
    // its children.
    multi->setParent(reply);
    QTRY_VERIFY(server.hasPendingConnections());
    QTcpSocket *socket = server.nextPendingConnection();
    // The closing delimiter has two extra dashes at its end, which tells it from the delimiters
    // between parts.
    const QByteArray end = "--" + multi->boundary() + "--";
    // The comma expression appends whatever has arrived on every poll and then looks for the end,
    // since the request may come in several pieces.
    QTRY_VERIFY_WITH_TIMEOUT((raw->append(socket->readAll()), raw->contains(end)), 60000);
    // The client needs an answer before its reply finishes. An empty 200 that closes the
    // connection is enough.
    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QTRY_VERIFY(reply->isFinished());
    delete reply;
}

} // namespace

class TestPublicApi : public QObject
{
    Q_OBJECT
public:
    explicit TestPublicApi(ShellTestEnv&) {}

private slots:
    void init();

    void requestIds();
    void tokenLosesLineBreaks();
    void baseEntryPointsDoNothing();
    void requestFailedSendsErrorDocument_data();
    void requestFailedSendsErrorDocument();

    void logCreatesItsFolder();
    void logThatCannotBeWrittenWarns();
    void logLinesStayWholeAcrossThreads();
    void logSeconds();
    void releaseReplyHttp();
    void filePart_data();
    void filePart();

private:
    // No separator is added here, so this relies on appDataPath() ending in one.
    QString logsFolder() const { return StoragePath::instance()->appDataPath() + QStringLiteral("logs"); }
};

// Runs before each test. Some tests remove the folder, so it is made again, and deleting the old
// log lets exact comparisons see only the lines of the current test.
void TestPublicApi::init()
{
    QVERIFY(QDir().mkpath(logsFolder()));
    QFile::remove(api_log_path());
}

void TestPublicApi::requestIds()
{
    CPublicApi api(QStringLiteral("http://127.0.0.1:1"));
    // Before an id has been created the client reports -1; created ids are zero or negative.
    QCOMPARE(api.requestId(), -1);
    const int first = api.createRequestId(QStringLiteral("/pictures/a.png"));
    QVERIFY(first <= 0);
    QCOMPARE(api.requestId(), first);
    // An empty path yields -1 as the return value but must leave the stored id alone.
    QCOMPARE(api.createRequestId(QString()), -1);
    QCOMPARE(api.requestId(), first); // unchanged by the empty path

    QSet<int> ids{first};
    for (int i = 0; i < 50; ++i) {
        const int id = api.createRequestId(QStringLiteral("/pictures/a.png"));
        QVERIFY(id <= 0);
        ids.insert(id);
    }
    // The set holds at most 51 ids, the first and 50 more. Asking for more than 45 tolerates a few
    // collisions while still failing for an id derived from the path alone.
    QVERIFY(ids.size() > 45); // a fresh UUID each time
}

void TestPublicApi::tokenLosesLineBreaks()
{
    CPublicApi api{QString()};
    api.setToken(QStringLiteral("ab\r\ncd\n"));
    QCOMPARE(api.token(), QStringLiteral("abcd"));
}

void TestPublicApi::baseEntryPointsDoNothing()
{
    QPointer<CPublicApi> api = new CPublicApi(QStringLiteral("http://127.0.0.1:1"));
    QSignalSpy matting(api.data(), &CPublicApi::sClipImageMattingResult);
    QSignalSpy eraser(api.data(), &CPublicApi::sClipImageEraserResult);
    api->sendHttpRemoveBackground({{QStringLiteral("filename"), QStringLiteral("/a.png")}}, QString());
    api->sendHttpEraser({}, QString());
    api->downloadResult(QStringLiteral("http://127.0.0.1:1/x.png"), QStringLiteral("/tmp/x.png"), QString());
    // A deleteLater() would take effect only when its event is delivered. Sending those events now
    // makes a wrongly scheduled deletion visible as a null pointer below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QVERIFY(!api.isNull());
    QCOMPARE(matting.count() + eraser.count(), 0);
    QVERIFY(!api->isFinished());
    // The client has not finished and so has not deleted itself; the test has to free it.
    delete api.data();
}

void TestPublicApi::requestFailedSendsErrorDocument_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("document");

    // The expected documents put a space after the message, so an empty message leaves a single
    // space between the tags.
    const QString head = QStringLiteral("<?xml version = \"1.0\" encoding = \"utf - 8\"?><root><ossUrl>PublicApi</ossUrl>");
    QTest::newRow("reason phrase") << 502 << QStringLiteral("Bad Gateway")
                                   << head + QStringLiteral("<errorCode>502</errorCode><errorMessage>Bad Gateway "
                                                            "</errorMessage></root>");
    QTest::newRow("empty") << 407 << QString()
                           << head + QStringLiteral("<errorCode>407</errorCode><errorMessage> </errorMessage></root>");
    // Angle brackets, quotes and the ampersand must be escaped, and %4 must come through as plain
    // text instead of being taken for a placeholder.
    QTest::newRow("markup from the network")
        << -1018 << QStringLiteral("</errorMessage><x a=\"1\">&%4")
        << head + QStringLiteral("<errorCode>-1018</errorCode><errorMessage>&lt;/errorMessage&gt;&lt;x a=&quot;1&quot;"
                                 "&gt;&amp;%4 </errorMessage></root>");
}

void TestPublicApi::requestFailedSendsErrorDocument()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, document);

    // Created on the heap because requestFailed() ends with the object deleting itself; the
    // QPointer shows when that has happened.
    QPointer<CPublicApi> api = new CPublicApi(QStringLiteral("http://127.0.0.1:1"));
    const int id = api->createRequestId(QStringLiteral("/a/b.png"));
    QSignalSpy matting(api.data(), &CPublicApi::sClipImageMattingResult);
    QSignalSpy eraser(api.data(), &CPublicApi::sClipImageEraserResult);
    api->requestFailed(code, message, QStringLiteral("/cache/r.png"));
    // Still reachable here, so the deletion is deferred and not done inside requestFailed().
    QVERIFY(api->isFinished());
    api->requestFailed(1, QString(), QString()); // a second result is never emitted

    QCOMPARE(eraser.count(), 0);
    QCOMPARE(matting.count(), 1);
    const QList<QVariant> args = matting.first();
    // The signal carries the code, the result path, the error document, the source name and the
    // request id, in that order.
    QCOMPARE(args.at(0).toInt(), code);
    QCOMPARE(args.at(1).toString(), QStringLiteral("/cache/r.png"));
    QCOMPARE(args.at(2).toString(), document);
    QCOMPARE(args.at(3).toString(), QString());
    QCOMPARE(args.at(4).toInt(), id);
    QCOMPARE(CPublicApi::errorDocument(QStringLiteral("PublicApi"), code, message), document);
    QVERIFY(QRegularExpression(QStringLiteral("^CPublicApi--download fail:0\\.000\\n"))
                .match(readLog())
                .hasMatch()); // the total timer never ran

    // Delivers the pending deletion without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(api.isNull());
}

void TestPublicApi::logCreatesItsFolder()
{
    // A fresh profile has no "logs" folder; the first line makes it.
    QVERIFY(QDir(logsFolder()).removeRecursively());
    write_api_log(QStringLiteral("first"));
    write_api_log(QStringLiteral("zweite Zeile ü"));
    // Checks both the order of the lines and that the umlaut survives the trip through the file.
    QCOMPARE(readLog(), QStringLiteral("first\nzweite Zeile ü\n"));
    // Each line starts with the time of day it was written.
    QFile raw(api_log_path());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw file is read here because readLog() returns the lines without this prefix.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd "));
    for (const QByteArray& line : raw.readAll().split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(QString::fromUtf8(line).startsWith(today), line.constData());
    }
    QVERIFY(api_log_path().endsWith(QStringLiteral("//logs/tarnello.log")));
}

void TestPublicApi::logThatCannotBeWrittenWarns()
{
    // Something else where the folder should be: the line is lost, loudly.
    QVERIFY(QDir(logsFolder()).removeRecursively());
    // An ordinary file bearing the folder's name stops the folder from being created.
    QFile blocker(logsFolder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The test fails if this warning does not appear, so a silently lost line would be noticed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^无法打开日志文件：.+")));
    write_api_log(QStringLiteral("lost line"));
    QVERIFY(QFileInfo(logsFolder()).isFile());
    // If the file stayed, mkpath() in the next init() would fail.
    QVERIFY(QFile::remove(logsFolder()));
}

void TestPublicApi::logLinesStayWholeAcrossThreads()
{
    // Four threads write 200 lines each, 800 in total. The 300 trailing letters make each line
    // long, so that interleaved writes would break the pattern or change the count.
    const int threads = 4;
    const int lines = 200;
    QList<QFuture<void>> runs;
    for (int t = 0; t < threads; ++t) {
        // The thread number is captured by value because the loop variable changes. The constant
        // lines needs no capture.
        runs.append(QtConcurrent::run([t] {
            for (int i = 0; i < lines; ++i)
                write_api_log(QStringLiteral("thread %1 line %2 ").arg(t).arg(i) + QString(300, QLatin1Char('x')));
        }));
    }
    for (QFuture<void> &run : runs)
        run.waitForFinished();

    const QStringList written = readLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(written.size(), threads * lines);
    // Anchored at both ends: a line cut short or joined with another does not match.
    const QRegularExpression whole(QStringLiteral("^thread \\d line \\d+ x{300}$"));
    for (const QString &line : written)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line.left(80)));
}

void TestPublicApi::logSeconds()
{
    QElapsedTimer timer;
    // A timer that was never started has to give zero, not an arbitrary reading.
    QCOMPARE(api_log_seconds(timer), QStringLiteral("0.000"));
    timer.start();
    QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d{3}$")).match(api_log_seconds(timer)).hasMatch());
    // The log names the length of an image in place of its data.
    QCOMPARE(api_log_image(QString(1234, QLatin1Char('A'))), QStringLiteral("<Base64 image, 1234 characters>"));
}

void TestPublicApi::releaseReplyHttp()
{
    // Listening on port 0 lets the system pick a free port. Closing the server at once leaves a
    // port that refuses the connection, so the request fails quickly.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    QPointer<Http> http = new Http;
    HttpReply *reply = http->get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
    bool handled = false;
    // The handler passes its reply to release_reply_http(), which has to remove the Http object
    // behind it. Nothing else in this test deletes http, so the null pointer afterwards is the
    // proof.
    connect(reply, &HttpReply::finished, this, [&](HttpReply *finished) {
        QVERIFY(!http.isNull()); // alive while the handler runs
        release_reply_http(finished);
        handled = true;
    });
    QTRY_VERIFY(handled);
    QVERIFY(http.isNull());

    // A reply from elsewhere leaves every Http object alone.
    Http other;
    // This Http lives on the stack, so the helper must not delete it; the QPointer would turn null
    // if it did.
    QPointer<Http> watched(&other);
    OtherReply foreign;
    release_reply_http(&foreign);
    QVERIFY(!watched.isNull());
}

void TestPublicApi::filePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("disposition");
    QTest::addColumn<QByteArray>("contentType");

    // The file name is what follows the last slash, and the type comes from the text after the
    // last dot: "b.c.png" gives "image/png".
    QTest::newRow("two dots") << QStringLiteral("C:/a/b.c.png")
                              << QByteArray("form-data; name=\"image\";filename=\"b.c.png\"")
                              << QByteArray("image/png");
    QTest::newRow("suffix case kept") << QStringLiteral("/pics/photo.JPG")
                                      << QByteArray("form-data; name=\"image\";filename=\"photo.JPG\"")
                                      << QByteArray("image/JPG");
    // Without a dot there is no suffix, and the type ends after the slash.
    QTest::newRow("no dot") << QStringLiteral("/pics/noext")
                            << QByteArray("form-data; name=\"image\";filename=\"noext\"") << QByteArray("image/");
    // Inside the quoted header value a quote and a backslash each get a backslash in front. The
    // backslash in the name is not taken for a path separator.
    QTest::newRow("quote and backslash") << QStringLiteral("/pics/we\"ird\\name.png")
                                         << QByteArray("form-data; name=\"image\";filename=\"we\\\"ird\\\\name.png\"")
                                         << QByteArray("image/png");
    // Carriage return and line feed are dropped, so the rest of the name cannot begin a header
    // line of its own.
    QTest::newRow("line break") << QStringLiteral("/pics/line\r\nX-Injected: 1.png")
                                << QByteArray("form-data; name=\"image\";filename=\"lineX-Injected: 1.png\"")
                                << QByteArray("image/png");
    // The name goes out as raw UTF-8 bytes.
    QTest::newRow("non-latin") << QStringLiteral("/pics/фото.png")
                               << QByteArray("form-data; name=\"image\";filename=\"") + QStringLiteral("фото.png").toUtf8()
                                      + "\""
                               << QByteArray("image/png");
}

void TestPublicApi::filePart()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, disposition);
    QFETCH(QByteArray, contentType);

    // Starts as a mixed multipart on purpose: the check for "multipart/form-data" below passes
    // only if append_file_part() changes the type.
    auto *multi = new QHttpMultiPart(QHttpMultiPart::MixedType);
    auto *device = new QBuffer;
    device->setData("PIXELS");
    QVERIFY(device->open(QIODevice::ReadOnly));
    QPointer<QBuffer> watched(device);
    append_file_part(multi, device, path, QStringLiteral("image"));
    QCOMPARE(device->parent(), multi);

    // Copied now, because captureUpload() deletes the multipart.
    const QByteArray boundary = multi->boundary();
    QByteArray raw;
    captureUpload(multi, &raw);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(watched.isNull()); // gone with the multipart
    QVERIFY(raw.contains("multipart/form-data"));
    // Header names are case-insensitive, so either spelling passes. The line breaks on both sides
    // make sure that the whole line matches.
    QVERIFY2(raw.contains("\r\ncontent-disposition: " + disposition + "\r\n")
                 || raw.contains("\r\nContent-Disposition: " + disposition + "\r\n"),
             raw.constData());
    QVERIFY2(raw.contains("ontent-type: " + contentType + "\r\n") || raw.contains("ontent-Type: " + contentType + "\r\n"),
             raw.constData());
    // The data must stand unchanged between the blank line after the headers and the next
    // delimiter.
    QVERIFY(raw.contains("\r\n\r\nPIXELS\r\n--" + boundary));
    QCOMPARE(raw.count("X-Injected"), disposition.contains("X-Injected") ? 1 : 0);
}

SHELL_TEST_MAIN(TestPublicApi)

#include "tst_publicapi.moc"
