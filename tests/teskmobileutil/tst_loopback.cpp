// Which addresses go past the proxy: only this machine's, decided on the
// parsed address, not on how the host's text begins.
#include "netsettings.h"

#include <QtTest>

// Qt Test runs the test slot once for each row of the _data slot with the matching name; a row
// gives an address and whether it must bypass the proxy.
class TestLoopback : public QObject
{
    Q_OBJECT

private slots:
    void loopbackIsDecidedOnTheAddress_data();
    void loopbackIsDecidedOnTheAddress();
};

void TestLoopback::loopbackIsDecidedOnTheAddress_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("loopback");
    QTest::newRow("localhost") << "http://localhost:8080/a" << true;
    QTest::newRow("LOCALHOST") << "http://LOCALHOST/a" << true;
    QTest::newRow("127.0.0.1") << "http://127.0.0.1:9/v.mp4" << true;
    QTest::newRow("127.1.2.3") << "https://127.1.2.3/" << true;
    // What stands before the @ is a user and a password, so the host here is still 127.0.0.1.
    QTest::newRow("user at 127.0.0.1") << "http://user:pw@127.0.0.1/x" << true;
    QTest::newRow("::1") << "http://[::1]:80/x" << true;
    QTest::newRow("mapped ::ffff:127.0.0.1") << "http://[::ffff:127.0.0.1]/x" << true;
    // Only a full numeric address counts: this host begins with 127. but is a name, which DNS may
    // resolve to a machine elsewhere.
    QTest::newRow("name starting 127.") << "https://127.evil.example/v" << false;
    QTest::newRow("127.0.0.1 as a subdomain") << "http://127.0.0.1.example.com/x" << false;
    QTest::newRow("user named 127.0.0.1") << "http://127.0.0.1@evil.example/x" << false;
    QTest::newRow("localhost as a subdomain") << "http://localhost.evil.example/x" << false;
    QTest::newRow("128.0.0.1") << "http://128.0.0.1/x" << false;
    QTest::newRow("::2") << "http://[::2]/x" << false;
    QTest::newRow("public address") << "https://93.184.216.34/x" << false;
}

void TestLoopback::loopbackIsDecidedOnTheAddress()
{
    QFETCH(QString, url);
    QFETCH(bool, loopback);
    QCOMPARE(net::isLoopbackUrl(url.toStdString()), loopback);
}

QTEST_GUILESS_MAIN(TestLoopback)
#include "tst_loopback.moc"
