/*
 * Tests the HTTP kit against a small server on the loopback interface that runs in the same
 * thread. A test issues a request, watches the reply's finished signal and lets the event loop
 * run, which drives client and server in turn. The server picks its behaviour from the request
 * path, such as an error, silence or a stalled body, and counts complete requests so that repeats
 * show. Reply values are copied inside the finished handler, since the kit deletes the reply
 * afterwards.
 */
#include <QtTest>

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include "http/http.h"
#include "http/httpreply.h"
#include "http/networkhttpreply.h"

// A minimal HTTP/1.1 peer on loopback: answers by path and counts requests.
class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    LoopbackServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::onConnection);
        // Port 0 lets the system pick a free port, which url() then reads back.
        m_server.listen(QHostAddress::LocalHost, 0);
    }
    QUrl url(const QString &path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }
    QHash<QString, int> hits;
    QByteArray lastRequest;

private slots:
    void onConnection()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        }
    }

private:
    // TCP may deliver a request in pieces, so bytes are collected per socket and nothing is
    // answered until the head and the announced body are complete. If the head of a POST arrives
    // before its 7-byte body, the first call returns at the length check and a later one answers.
    void onData(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const int headerEnd = buffer.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return;
        const QByteArray head = buffer.left(headerEnd);
        int length = 0;
        for (const QByteArray &line : head.split('\n')) {
            // The name with its colon is 15 characters long; trimmed() also drops the carriage
            // return left by the split. Without this header the length stays 0.
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toInt();
        }
        if (buffer.size() < headerEnd + 4 + length)
            return;
        lastRequest = buffer.left(headerEnd + 4 + length);
        // Empties the entry in m_buffers, so a further request on the same connection is not
        // appended to this one.
        buffer.clear();
        const QList<QByteArray> firstLine = head.left(head.indexOf('\r')).split(' ');
        const QString path = QString::fromLatin1(firstLine.value(1));
        // Counted before the path is examined, so requests that get no answer or half of one count
        // too.
        ++hits[path];
        if (path == QLatin1String("/silent"))
            return; // never answers
        if (path == QLatin1String("/stall")) {
            // The answer begins, then the body stops coming.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\npartial");
            return;
        }
        if (path == QLatin1String("/trickle")) {
            // Slow but steady: five pieces, 80 ms apart.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n");
            // The timer belongs to the socket and ends with it. Its five pieces of two bytes make
            // up the 10 announced.
            auto *timer = new QTimer(socket);
            connect(timer, &QTimer::timeout, socket, [socket, timer, sent = 0]() mutable {
                socket->write("ab");
                if (++sent == 5)
                    timer->stop();
            });
            timer->start(80);
            return;
        }
        if (path == QLatin1String("/error500")) {
            reply(socket, "500 Internal Server Error", "broken");
        } else if (path == QLatin1String("/missing")) {
            reply(socket, "404 Not Found", "nope");
        } else {
            reply(socket, "200 OK", "hello");
        }
    }
    // Content-Length tells the client where the body ends, so the connection can stay open after
    // the answer.
    static void reply(QTcpSocket *socket, const QByteArray &status, const QByteArray &body)
    {
        socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                      + "\r\nContent-Type: text/plain\r\n\r\n" + body);
    }
    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

class TestHttp : public QObject
{
    Q_OBJECT


private slots:
    void getReadsStatusReasonAndBody()
    {
        LoopbackServer server;
        Http http;
        HttpReply *reply = http.get(server.url("/hello"));
        QSignalSpy spy(reply, &HttpReply::finished);
        int status = -1;
        QByteArray body;
        QString reason;
        bool ok = false;
        connect(reply, &HttpReply::finished, this, [&](HttpReply *r) {
            status = r->statusCode();
            body = r->body();
            reason = r->reasonPhrase();
            ok = r->isSuccessful();
        });
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(status, 200);
        QCOMPARE(body, QByteArray("hello"));
        QCOMPARE(reason, QStringLiteral("OK"));
        QVERIFY(ok);
        QVERIFY(server.lastRequest.contains("Accept-Charset: utf-8"));
        QVERIFY(server.lastRequest.contains("Connection: Keep-Alive"));
    }

    void postSendsBodyHeadersAndContentType_data()
    {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("json") << QByteArray("application/json") << QByteArray("application/json");
        // A null content type has to fall back to the form type, even though the body here is JSON
        // text.
        QTest::newRow("empty") << QByteArray() << QByteArray("application/x-www-form-urlencoded");
    }
    void postSendsBodyHeadersAndContentType()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, expected);
        LoopbackServer server;
        Http http;
        http.addRequestHeader("api_token", "secret-token");
        HttpReply *reply = http.post(server.url("/post"), "{\"a\":1}", contentType);
        QSignalSpy spy(reply, &HttpReply::finished);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(server.lastRequest.contains("api_token: secret-token"));
        QVERIFY(server.lastRequest.contains("Content-Type: " + expected));
        QVERIFY(server.lastRequest.endsWith("{\"a\":1}"));
    }

    void multipartPostReachesServer()
    {
        LoopbackServer server;
        Http http;
        auto *multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"image\"");
        part.setBody("PIXELS");
        multi->append(part);
        HttpReply *reply = http.post(server.url("/upload"), multi);
        // The reply becomes the parent, so the multipart lives as long as the reply and the caller
        // must not delete it.
        QCOMPARE(multi->parent(), reply);
        QSignalSpy spy(reply, &HttpReply::finished);
        QTRY_COMPARE(spy.count(), 1);
        QVERIFY(server.lastRequest.contains("PIXELS"));
        QVERIFY(server.lastRequest.contains("multipart/form-data"));
    }

    // Only GET and HEAD are repeated: after a 5xx while repeats <= retries,
    // after a time-out while repeats < retries.
    void repeatsFollowMethodAndRetries_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("expectedHits");
        QTest::addColumn<int>("expectedStatus");
        QTest::newRow("get 500, 0 retries: sent once more") << "GET" << "/error500" << 0 << 2 << 500;
        // Repeats 0, 1 and 2 pass the <= 2 test, so three requests follow the first and make 4
        // hits.
        QTest::newRow("get 500, 2 retries") << "GET" << "/error500" << 2 << 4 << 500;
        QTest::newRow("post 500 never repeated") << "POST" << "/error500" << 3 << 1 << 500;
        QTest::newRow("get 404 not repeated") << "GET" << "/missing" << 3 << 1 << 404;
        QTest::newRow("get time-out, 0 retries") << "GET" << "/silent" << 0 << 1 << 0;
        // The strict test lets only repeats 0 and 1 pass < 2, which makes 3 hits. Without an
        // answer the status is 0.
        QTest::newRow("get time-out, 2 retries") << "GET" << "/silent" << 2 << 3 << 0;
        QTest::newRow("post time-out") << "POST" << "/silent" << 2 << 1 << 0;
    }
    void repeatsFollowMethodAndRetries()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(int, retries);
        QFETCH(int, expectedHits);
        QFETCH(int, expectedStatus);
        LoopbackServer server;
        Http http;
        http.setReadTimeout(150);
        http.setMaxRetries(retries);
        HttpReply *reply = method == "GET" ? http.get(server.url(path))
                                           : http.post(server.url(path), "x", "text/plain");
        // -1 means the handler has not run yet; 0 would not do, as it is the status of a request
        // without an answer.
        int status = -1;
        bool timedOut = false;
        connect(reply, &HttpReply::finished, this, [&](HttpReply *r) {
            status = r->statusCode();
            timedOut = r->isTimedOut();
        });
        QTRY_VERIFY_WITH_TIMEOUT(status != -1, 60000);
        QCOMPARE(status, expectedStatus);
        // Read right after finished, so that signal must not come before the last repeat.
        QCOMPARE(server.hits.value(path), expectedHits);
        QCOMPARE(timedOut, path == "/silent");
    }

    void bodyPauseLimitedBySameTimeOut_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QByteArray>("expectedBody");
        // The status line and 7 of 100 bytes arrive, yet a time-out during the body still ends
        // with status 0.
        QTest::newRow("body stalls") << "/stall" << 0 << QByteArray();
        // The pieces take 5 * 80 = 400 ms, longer than the 250 ms time-out, but each pause is only
        // about 80 ms. The row passes only if arriving data starts the time-out anew.
        QTest::newRow("slow but steady body") << "/trickle" << 200 << QByteArray("ababababab");
    }
    void bodyPauseLimitedBySameTimeOut()
    {
        QFETCH(QString, path);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, expectedBody);
        LoopbackServer server;
        Http http;
        http.setReadTimeout(250);
        // With 0 retries a time-out is not repeated, hence the single hit expected in both rows.
        http.setMaxRetries(0);
        HttpReply *reply = http.get(server.url(path));
        int status = -1;
        bool timedOut = false;
        QByteArray body;
        connect(reply, &HttpReply::finished, this, [&](HttpReply *r) {
            status = r->statusCode();
            timedOut = r->isTimedOut();
            body = r->body();
        });
        QTRY_VERIFY_WITH_TIMEOUT(status != -1, 60000);
        QCOMPARE(status, expectedStatus);
        QCOMPARE(timedOut, expectedStatus == 0);
        if (expectedStatus != 0)
            QCOMPARE(body, expectedBody);
        QCOMPARE(server.hits.value(path), 1);
    }

    void noConnectionFinishesWithoutStatus()
    {
        quint16 port = 0;
        {
            // The probe closes at the end of this block and frees its port, so the request goes to
            // a port where nothing listens.
            QTcpServer probe;
            probe.listen(QHostAddress::LocalHost, 0);
            port = probe.serverPort();
        }
        Http http;
        http.setMaxRetries(0);
        HttpReply *reply = http.get(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)));
        int status = -1;
        bool success = true;
        connect(reply, &HttpReply::finished, this, [&](HttpReply *r) {
            status = r->statusCode();
            success = r->isSuccessful();
        });
        QTRY_VERIFY(status != -1);
        QCOMPARE(status, 0);
        QVERIFY(!success);
    }

    // A handler may delete the Http object that issued the reply; the reply
    // itself is deleted by the kit afterwards.
    void handlerMayDeleteIssuingHttp()
    {
        LoopbackServer server;
        auto *http = new Http;
        QPointer<Http> guard(http);
        HttpReply *reply = http->get(server.url("/hello"));
        QPointer<HttpReply> replyGuard(reply);
        bool handled = false;
        connect(reply, &HttpReply::finished, this, [&](HttpReply *r) {
            auto *network = qobject_cast<NetworkHttpReply *>(r);
            // A check that fails here leaves only the handler; handled then stays false and the
            // wait below fails as well.
            QVERIFY(network);
            QCOMPARE(network->http(), http);
            // This runs while the reply is still emitting finished, so the reply must not touch
            // its Http after the signal.
            delete network->http();
            handled = true;
        });
        QTRY_VERIFY(handled);
        QVERIFY(guard.isNull());
        // Polled because the reply has to outlive its handler and is deleted later, whereas the
        // Http is gone at once.
        QTRY_VERIFY(replyGuard.isNull());
    }

    void eachThreadHasItsOwnManager()
    {
        QNetworkAccessManager *mainManager = Http::networkAccessManager();
        QCOMPARE(Http::networkAccessManager(), mainManager);
        QCOMPARE(mainManager->redirectPolicy(), QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkAccessManager *workerManager = nullptr;
        QThread *thread = QThread::create([&] { workerManager = Http::networkAccessManager(); });
        thread->start();
        // The thread must have ended before it is deleted and before workerManager, which it
        // writes by reference, is read.
        QVERIFY(thread->wait(60000));
        delete thread;
        QVERIFY(workerManager);
        // Only the address is compared; the thread that asked for this manager has ended, so the
        // object must not be used.
        QVERIFY(workerManager != mainManager);
        // After a release the next call has to supply a manager again. The old mainManager pointer
        // is not used beyond this point.
        Http::releaseNetworkAccessManager();
        QVERIFY(Http::networkAccessManager() != nullptr);
    }
};

// Sockets and timers need an event loop but no display, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHttp)
#include "tst_http.moc"
