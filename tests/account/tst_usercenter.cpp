/*
 * Tests UserCenter, which sends the login and email status requests, together with
 * StdUserCenterMgr, which keeps the account state and the service URLs. Requests go to a services
 * fixture that can be told to fail or delay an endpoint, and results come back as signals caught
 * by spies. Both classes are singletons that keep their values from one test to the next, so
 * init() puts timeouts, remembered values and the online flag back before each row. The initial
 * values of the manager can only be seen in a new process, so main() has a second mode in which
 * the program checks them and exits.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"

#include "account/stdusercentermgr.h"
#include "account/usercenter.h"

#include <http/http.h>

#include <QApplication>
#include <QJsonArray>
#include <QProcess>
#include <QTcpServer>

namespace {

const QString kLogin = QStringLiteral("/web/v2/login");
const QString kStatus = QStringLiteral("/web/v2/getEmailStatus");
const QString kEmail = QStringLiteral("ada@example.com");
const QString kPassword = QStringLiteral("lovelace1815");

// Listening on port 0 lets the system choose a free port. The server is destroyed on return and
// stops listening, so a connection to the returned number is refused.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace

class TestUserCenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        accountsetup::configure();
    }

    void init()
    {
        QVERIFY(m_services.reset());
        accountsetup::configure();
        // Undoes the short timeouts that the time-out tests set, which would otherwise cut off
        // slower answers in later rows.
        UserCenter::getInstance()->setReadTimeouts(10000, 30000);
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        manager->setRememberUserAccount(QString());
        manager->setRememberUserPwd(QString());
        // A list holding one empty string, not an empty list. This is also what a new manager
        // starts with, as the check in main() shows.
        QStringList none{QString()};
        manager->setAllLoginEmailList(none);
        manager->setOnline(false);
    }

    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void managerStartsWithThePartsValues()
    {
        // A fresh process: checked in a child so the singleton is new.
        QProcess child;
        // Starts this same program again. The single argument selects the branch in main() that
        // checks the manager and returns before any test runs.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("freshManager")});
        QVERIFY(child.waitForFinished(20000));
        // The child returns 0 if all the initial values match and 1 if one of them differs.
        QCOMPARE(child.exitCode(), 0);
    }

    void settersAnnounceEveryCall()
    {
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        QSignalSpy remember(manager, &StdUserCenterMgr::sRemeberLoginResponse);
        QSignalSpy account(manager, &StdUserCenterMgr::sRemeberLoginAccountResponse);
        QSignalSpy pwd(manager, &StdUserCenterMgr::sRemeberLoginPwdResponse);
        QSignalSpy web(manager, &StdUserCenterMgr::sWebPwdResponse);
        manager->setRememberUserLogin(false);
        // Repeats the same value on purpose: the setter signals on each call, not just on a
        // change, so the spy must count 2.
        manager->setRememberUserLogin(false);
        manager->setRememberUserAccount(kEmail);
        manager->setRememberUserPwd(kPassword);
        manager->setRememberUserPwd(kPassword);
        manager->setWebPwd(kPassword);
        QCOMPARE(remember.count(), 2);
        QCOMPARE(remember.last().first().toBool(), false);
        QCOMPARE(account.last().first().toString(), kEmail);
        QCOMPARE(pwd.count(), 2);
        QCOMPARE(web.last().first().toString(), kPassword);
        QCOMPARE(manager->getRememberUserPwd(), kPassword);
        // Puts back the value a new manager has, since init() does not set this flag itself.
        manager->setRememberUserLogin(true);

        // The list is handed out as a copy and set without a signal.
        QStringList emails{QStringLiteral("a@example.com")};
        manager->setAllLoginEmailList(emails);
        QStringList copy = manager->getAllLoginEmailList();
        copy << QStringLiteral("b@example.com");
        QCOMPARE(manager->getAllLoginEmailList(), QStringList{QStringLiteral("a@example.com")});
        QCOMPARE(manager->getClientPlatform(), QStringLiteral("win"));
    }

    void loginSuccessfulUsesTheRememberedAccount()
    {
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        manager->setRememberUserAccount(kEmail);
        // Set to true first, so that the check at the end shows the successful login clearing it.
        manager->setManuallyExit(true);
        QSignalSpy success(manager, &StdUserCenterMgr::sLoginSuccessful);
        // With an empty address the signal carries the remembered account instead, here kEmail.
        manager->sendSigLoginSuccessful(QString());
        QCOMPARE(success.count(), 1);
        QCOMPARE(success.first().first().toString(), kEmail);
        QVERIFY(manager->getOnline());
        QVERIFY(!manager->getManuallyExit());
    }

    void loginSendsThePartsBody_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remembered");
        QTest::newRow("typed") << kEmail << kPassword << false;
        // Empty email and password make the test call checkLogin(), which must take both from the
        // manager.
        QTest::newRow("silent, remembered values") << QString() << QString() << true;
        // Nothing is stored here, yet a request still goes out. It carries an empty email and the
        // service refuses it with 20001.
        QTest::newRow("silent, nothing remembered") << QString() << QString() << false;
        // Checks that an address with letters beyond ASCII arrives unchanged in the JSON body, and
        // that a password of 1000 characters does not stop the request.
        QTest::newRow("unicode, long password") << QStringLiteral("jürgen@bücher.example") << QString(1000, 'p')
                                               << false;
    }

    void loginSendsThePartsBody()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, remembered);
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        // Only this row creates the account on the service, so it is the only one that expects
        // 00000. The typed row uses the same address but is refused, as nobody registered it.
        if (remembered) {
            QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
            manager->setRememberUserAccount(kEmail);
            manager->setRememberUserPwd(kPassword);
        }
        // Created before the request goes out, so the answer cannot be missed.
        QSignalSpy response(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        if (email.isEmpty() && password.isEmpty())
            manager->checkLogin();
        else
            UserCenter::getInstance()->login(email, password);
        QVERIFY(response.wait(60000));

        const QJsonObject body = accountsetup::sentBody(m_services, kLogin);
        QCOMPARE(body.value("email").toString(), remembered ? kEmail : email);
        QCOMPARE(body.value("password").toString(), QStringLiteral("***")); // masked in the service's log
        // Login sends the site as a JSON number, while the status request sends it as the string
        // "5". The type is checked apart from the value for that reason.
        QVERIFY(body.value("site").isDouble());
        QCOMPARE(body.value("site").toInt(), 5);
        QCOMPARE(body.value("product").toString(), QStringLiteral("Vantorix"));
        QCOMPARE(body.value("platform").toString(), QStringLiteral("win"));
        const QJsonObject request = m_services.requests(kLogin).first();
        QCOMPARE(ServicesFixture::requestHeader(request, "Content-Type"), QStringLiteral("application/json"));
        QCOMPARE(ServicesFixture::requestHeader(request, "Accept-Charset"), QStringLiteral("utf-8"));
        QCOMPARE(response.first().first().toString(),
                 remembered ? QStringLiteral("00000") : QStringLiteral("20001"));
    }

    void successfulLoginStoresTheAccount_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // An address not yet in the list goes to the front.
        QTest::newRow("new address first") << QStringList{QStringLiteral("x@example.com")}
                                           << QStringList{kEmail, QStringLiteral("x@example.com")};
        // A listed address keeps its place: kEmail stays second and is not moved to the front.
        QTest::newRow("already listed") << QStringList{QStringLiteral("x@example.com"), kEmail}
                                        << QStringList{QStringLiteral("x@example.com"), kEmail};
        // The list compares addresses with regard to letter case, so the upper-case form counts as
        // another entry and both remain.
        QTest::newRow("other letter case is new") << QStringList{kEmail.toUpper()} << QStringList{kEmail, kEmail.toUpper()};
    }

    void successfulLoginStoresTheAccount()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        manager->setAllLoginEmailList(before);

        // Three signals from two objects write into one list, which shows their order relative to
        // each other. Separate spies would only give a count for each.
        QStringList order;
        connect(manager, &StdUserCenterMgr::sRemeberLoginAccountResponse, this,
                [&](const QString& value) { order << "account " + value; });
        connect(UserCenter::getInstance(), &UserCenter::sLoginResponse, this,
                [&](const QString& code) { order << "response " + code; });
        connect(manager, &StdUserCenterMgr::sLoginSuccessful, this,
                [&](const QString& value) { order << "successful " + value; });
        UserCenter::getInstance()->login(kEmail, kPassword);
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 3, 60000);
        // The connected lambdas write to the local list, but this object lives on after the
        // function. Left connected, they would be called by later logins when the list is gone.
        disconnect(manager, nullptr, this, nullptr);
        disconnect(UserCenter::getInstance(), nullptr, this, nullptr);

        // The account is stored before the response is announced, so a slot on sLoginResponse can
        // already read the new remembered account. The success signal comes last.
        QCOMPARE(order, (QStringList{"account " + kEmail, "response 00000", "successful " + kEmail}));
        QCOMPARE(manager->getAllLoginEmailList(), after);
        QCOMPARE(manager->getRememberUserAccount(), kEmail);
        QVERIFY(manager->getOnline());
    }

    void failedExchangesAreDisconnection_data()
    {
        // Chooses the branch in the test that causes the failure. The status and body columns
        // matter only for the rows whose setup begins with "fail".
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("HTTP 500") << "fail" << 500 << QByteArray();
        QTest::newRow("not JSON") << "fail" << 200 << QByteArray("<html>oops</html>");
        // Valid JSON, but an array at the top level where an object is needed.
        QTest::newRow("JSON array") << "fail" << 200 << QByteArray("[1,2]");
        // The code reports success and there is a token, but no email. Just the login endpoint
        // gives this answer, so the status request is left alone.
        QTest::newRow("success without email")
            << "fail login" << 200 << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{"token":"t"}})");
        QTest::newRow("success without data")
            << "fail" << 200 << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{}})");
        QTest::newRow("read time-out") << "timeout" << 0 << QByteArray();
        QTest::newRow("connection refused") << "refused" << 0 << QByteArray();
        QTest::newRow("plain http elsewhere") << "remote" << 0 << QByteArray();
    }

    void failedExchangesAreDisconnection()
    {
        QFETCH(QString, setup);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        // False for the "fail login" row alone. There the status reply must still arrive, but its
        // content is not compared.
        const bool statusFails = setup != QLatin1String("fail login");
        // Matches both "fail" and "fail login". The flag above then decides whether the status
        // endpoint fails too.
        if (setup.startsWith(QLatin1String("fail"))) {
            QVERIFY(m_services.fail(kLogin, status, 0, 2, body));
            if (statusFails)
                QVERIFY(m_services.fail(kStatus, status, 0, 2, body));
        } else if (setup == QLatin1String("timeout")) {
            // Both timeouts are set to 150 ms, far below the 1500 ms delay. The two requests
            // overlap, so either the resting or the longer value may apply, and each must run out.
            UserCenter::getInstance()->setReadTimeouts(150, 150);
            QVERIFY(m_services.delay(kLogin, 1500, 2));
            QVERIFY(m_services.delay(kStatus, 1500, 2));
        } else if (setup == QLatin1String("refused")) {
            // The paths begin with a slash, so they can be appended directly to this base.
            const QString base = QStringLiteral("http://127.0.0.1:%1").arg(closedPort());
            manager->setLoginEmail(base + kLogin);
            manager->setCheckEmailUrl(base + kStatus);
        } else if (setup == QLatin1String("remote")) {
            manager->setLoginEmail(QStringLiteral("http://192.0.2.7") + kLogin);
            manager->setCheckEmailUrl(QStringLiteral("http://192.0.2.7") + kStatus);
        }
        QSignalSpy login(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        // The trailing underscore keeps the name apart from the status column fetched above.
        QSignalSpy status_(UserCenter::getInstance(), &UserCenter::sCheckEmailResponse);
        UserCenter::getInstance()->login(kEmail, kPassword);
        UserCenter::getInstance()->checkEmail(kEmail);
        // Both requests are out together and either may finish first, so the wait is for one
        // answer from each.
        QTRY_VERIFY_WITH_TIMEOUT(login.count() == 1 && status_.count() == 1, 60000);
        QCOMPARE(login.first().first().toString(), QStringLiteral("Disconnection"));
        if (statusFails) {
            QCOMPARE(status_.first().at(0).toString(), QStringLiteral("Disconnection"));
            // On a failed exchange there is no message from the service to pass on, so the second
            // argument is empty.
            QCOMPARE(status_.first().at(1).toString(), QString());
        }
        QVERIFY(!manager->getOnline());
        if (setup == QLatin1String("remote"))
            QVERIFY(m_services.requests().isEmpty());
    }

    void emailStatus_data()
    {
        QTest::addColumn<QByteArray>("answer"); // empty: the real service
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("registered") << QByteArray() << "00000" << "1";
        // The code is a success, but is_reg is the number 1, and that is reported as "0", not
        // registered.
        QTest::newRow("is_reg the number 1")
            << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{"is_reg":1}})") << "00000" << "0";
        // For a code other than success the second argument is the service's message instead of
        // "1" or "0". The null data must do no harm.
        QTest::newRow("refused") << QByteArray(R"({"code":{"error":"10009","msg":"Too fast"},"data":null})")
                                 << "10009" << "Too fast";
    }

    void emailStatus()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, code);
        QFETCH(QString, text);
        // The account exists in each row, so the "0" in the second row comes from the prepared
        // answer and not from a missing account.
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        if (!answer.isEmpty())
            QVERIFY(m_services.fail(kStatus, 200, 0, 1, answer));
        QSignalSpy status(UserCenter::getInstance(), &UserCenter::sCheckEmailResponse);
        UserCenter::getInstance()->checkEmail(kEmail);
        QVERIFY(status.wait(60000));
        QCOMPARE(status.first().at(0).toString(), code);
        QCOMPARE(status.first().at(1).toString(), text);
        const QJsonObject body = accountsetup::sentBody(m_services, kStatus);
        QCOMPARE(body.value("email").toString(), kEmail);
        QVERIFY(body.value("site").isString());
        QCOMPARE(body.value("site").toString(), QStringLiteral("5"));
    }

    // The status request runs with the time-out in force when it was sent:
    // the resting one, or the longer one while another request is out.
    void statusTimeOutFollowsTheOtherRequests()
    {
        UserCenter* center = UserCenter::getInstance();
        // The first value applies at rest, the second while another request is out. The 800 ms
        // delay below lies between them: too long for 200 ms, short enough for 3000 ms.
        center->setReadTimeouts(200, 3000);
        QVERIFY(m_services.delay(kStatus, 800, 2));
        QSignalSpy status(center, &UserCenter::sCheckEmailResponse);
        center->checkEmail(kEmail);
        QVERIFY(status.wait(60000));
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("Disconnection")); // 200 ms at rest

        // At 1500 ms the login is still unanswered when the status request goes out, and it also
        // stays within the 3000 ms limit.
        QVERIFY(m_services.delay(kLogin, 1500, 1));
        QSignalSpy login(center, &UserCenter::sLoginResponse);
        center->login(kEmail, kPassword); // out while the status request goes
        // Drops the first result, so that first() below reads the answer to the second request.
        status.clear();
        center->checkEmail(kEmail);
        QVERIFY(status.wait(60000));
        QCOMPARE(status.first().at(0).toString(), QStringLiteral("00000"));
        // The resting time-out returns once the replies are in, so the login answer has to arrive
        // before the value is read.
        QTRY_COMPARE_WITH_TIMEOUT(login.count(), 1, 60000);
        QCOMPARE(Http::instance().readTimeout(), 200); // back at rest after the replies
    }

    void sendMailLimiter()
    {
        UserCenter* center = UserCenter::getInstance();
        // Shortened to 300 ms so the test can wait for the count to run out.
        center->setSendMailInterval(300);
        QCOMPARE(center->getSendMailCount(), 0);
        for (int i = 0; i < 3; ++i) {
            center->startSendMailTimer();
            center->addSendMailCount();
        }
        QCOMPARE(center->getSendMailCount(), 3); // a fourth would be refused
        // The count returns to 0 by itself after the interval, with no call from here.
        QTRY_COMPARE_WITH_TIMEOUT(center->getSendMailCount(), 0, 60000);
        // A second round shows that the limiter starts again after it has run out once.
        center->startSendMailTimer();
        center->addSendMailCount();
        QCOMPARE(center->getSendMailCount(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(center->getSendMailCount(), 0, 60000);
    }

private:
    ServicesFixture m_services;
};

// Written out instead of using QTEST_MAIN, because the argument must be looked at before Qt Test
// sees it. Qt Test would take freshManager for the name of a test function.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "freshManager") == 0) {
        // The manager as the first call makes it.
        StdUserCenterMgr* manager = StdUserCenterMgr::getInstance();
        // The values a new manager must have: remember on, offline, not manually exited, a list
        // with one empty entry, no account, no dialog parent, and the account center visible.
        const bool ok = manager->getRememberUserLogin() && !manager->getOnline() && !manager->getManuallyExit()
            && manager->getAllLoginEmailList() == QStringList{QString()} && manager->getRememberUserAccount().isEmpty()
            && manager->getShowDialogParent() == nullptr && manager->getAccountCenterVisable();
        return ok ? 0 : 1;
    }
    TestUserCenter test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_usercenter.moc"
