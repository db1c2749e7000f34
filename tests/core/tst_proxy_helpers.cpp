#include <QtTest>

#include <QNetworkProxy>

#include "utils.h"

namespace {

QStringList g_logLines;

void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_logLines.append(message);
}

// The proxy settings Qt reads on Linux; each case sets its own.
void set_proxy_environment(const QByteArray& https, const QByteArray& http)
{
    for (const char* name : {"https_proxy", "http_proxy", "all_proxy", "no_proxy", "HTTPS_PROXY", "HTTP_PROXY"})
        qunsetenv(name);
    if (!https.isEmpty())
        qputenv("https_proxy", https);
    if (!http.isEmpty())
        qputenv("http_proxy", http);
}

} // namespace

class TestProxyHelpers : public QObject
{
    Q_OBJECT
private slots:
    void systemProxyServer_data();
    void systemProxyServer();
    void noProxyClearsOutArguments();
    void secretsStayOutOfTheLog();
    void useSystemProxyServer();
    void cleanup() { set_proxy_environment({}, {}); }
};

void TestProxyHelpers::systemProxyServer_data()
{
    QTest::addColumn<QByteArray>("https");
    QTest::addColumn<QByteArray>("http");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("credentials");
    QTest::newRow("http proxy") << QByteArray("http://proxy.lan:8080") << QByteArray() << "proxy.lan:8080" << "";
    QTest::newRow("socks5") << QByteArray("socks5://sock.lan:1080") << QByteArray() << "socks5h://sock.lan:1080" << "";
    QTest::newRow("http_proxy serves https too") << QByteArray() << QByteArray("http://fallback.lan:8000")
                                                 << "fallback.lan:8000" << "";
    QTest::newRow("credentials") << QByteArray("http://ann:s3cret@proxy.lan:8080") << QByteArray()
                                 << "proxy.lan:8080" << "ann:s3cret";
    QTest::newRow("user without password") << QByteArray("http://ann@proxy.lan:8080") << QByteArray()
                                           << "proxy.lan:8080" << "";
    QTest::newRow("blank password") << QByteArray("http://ann:%20@proxy.lan:8080") << QByteArray()
                                    << "proxy.lan:8080" << "";
}

void TestProxyHelpers::systemProxyServer()
{
    QFETCH(QByteArray, https);
    QFETCH(QByteArray, http);
    QFETCH(QString, server);
    QFETCH(QString, credentials);
    set_proxy_environment(https, http);

    QString gotServer;
    QString gotCredentials = "stale";
    QVERIFY(system_proxy_server(gotServer, gotCredentials));
    QCOMPARE(gotServer, server);
    QCOMPARE(gotCredentials, credentials);
}

void TestProxyHelpers::noProxyClearsOutArguments()
{
    set_proxy_environment({}, {});
    QString server = "old:1";
    QString credentials = "old:pw";
    QVERIFY(!system_proxy_server(server, credentials));
    QVERIFY(server.isEmpty());
    QVERIFY(credentials.isEmpty());
}

void TestProxyHelpers::secretsStayOutOfTheLog()
{
    set_proxy_environment("http://ann:s3cret@proxy.lan:8080", {});
    g_logLines.clear();
    const QtMessageHandler previous = qInstallMessageHandler(capture);
    QString server;
    QString credentials;
    const bool found = system_proxy_server(server, credentials);
    qInstallMessageHandler(previous);

    QVERIFY(found);
    QCOMPARE(credentials, QStringLiteral("ann:s3cret"));
    QVERIFY(!g_logLines.isEmpty());
    const QString log = g_logLines.join('\n');
    QVERIFY2(log.contains("proxy.lan"), qPrintable(log));
    QVERIFY2(!log.contains("s3cret"), qPrintable(log));
    QVERIFY2(!log.contains("ann"), qPrintable(log));
}

void TestProxyHelpers::useSystemProxyServer()
{
    const QNetworkProxy before = QNetworkProxy::applicationProxy();

    set_proxy_environment({}, {});
    QVERIFY(!use_system_proxy_server());
    QCOMPARE(QNetworkProxy::applicationProxy(), before);

    set_proxy_environment("socks5://sock.lan:1081", {});
    QVERIFY(use_system_proxy_server());
    const QNetworkProxy installed = QNetworkProxy::applicationProxy();
    QCOMPARE(installed.type(), QNetworkProxy::Socks5Proxy);
    QCOMPARE(installed.hostName(), QStringLiteral("sock.lan"));
    QCOMPARE(installed.port(), quint16(1081));

    QNetworkProxy::setApplicationProxy(before);
}

QTEST_GUILESS_MAIN(TestProxyHelpers)
#include "tst_proxy_helpers.moc"
