/*
 * Tests the account service over real HTTP: sign-up, login, e-mail status, password change and the
 * mailed reset link. One service process runs for the whole class and is reset before each test,
 * so tests share no accounts. The helpers post JSON, wait for the answer and pick out its result
 * code, where "00000" means success. Control calls stand beside the public ones: they seed
 * accounts, change settings and read the mails the service would have sent.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"

#include <QFile>
#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QUrlQuery>

#include <memory>

namespace {

// The address and password most tests use; nine characters lie within the 6 to 18 that sign-up
// accepts.
const QString kEmail = QStringLiteral("grace@example.com");
const QString kPassword = QStringLiteral("cobol1959");

} // namespace

// The local account service as a client other than ours would see it.
class TestAccountService : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    QNetworkAccessManager m_net;

    // Sends body as JSON and runs the event loop until the answer is complete. After a minute
    // without one it returns an empty object, for which code() gives an empty string.
    QJsonObject post(const QString& path, const QJsonObject& body)
    {
        QNetworkRequest request(m_services.url(path));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(m_net.post(request, QJsonDocument(body).toJson()));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        if (!reply->isFinished() && !done.wait(60000))
            return QJsonObject();
        // Read whatever the HTTP status was, so the result code of a refusal reaches the test too.
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

    // The result sits two levels deep, as in {"code": {"error": "00000"}}. A missing level gives
    // an empty string.
    static QString code(const QJsonObject& answer)
    {
        return answer.value("code").toObject().value("error").toString();
    }

    // Login wants site as a number, while sign-up wants it as text;
    // bodiesOfAnotherShapeAreRefused() holds the service to that difference.
    QJsonObject login(const QString& email, const QString& password)
    {
        return post(QStringLiteral("/web/v2/login"), QJsonObject{{"email", email},
                                                                 {"password", password},
                                                                 {"site", 5},
                                                                 {"product", "Vantorix"},
                                                                 {"platform", "win"}});
    }

    QJsonArray outbox()
    {
        std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(m_services.url("/__control/outbox"))));
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        done.wait(60000);
        return QJsonDocument::fromJson(reply->readAll()).array();
    }

    // Does what the page behind the link would do: takes the token from the query, with percent
    // escapes decoded, and posts it to the link's own path. post() adds the server's address
    // again.
    QJsonObject resetWithLink(const QString& link, const QString& password)
    {
        const QString token = QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        return post(QUrl(link).path(), QJsonObject{{"token", token}, {"password", password}});
    }

private slots:
    void initTestCase()
    {
        // A proxy set on the machine must not come between the test and the local server.
        m_net.setProxy(QNetworkProxy::NoProxy);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    }
    // Also runs before each data row, which lets signUpPasswordLength() register the same address
    // in every row.
    void init() { QVERIFY(m_services.reset()); }
    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void signUpThenLogIn()
    {
        const QJsonObject signup = post("/web/v2/register",
                                        QJsonObject{{"email", kEmail}, {"site", "5"}, {"username", ""},
                                                    {"password", kPassword}});
        QCOMPARE(code(signup), QStringLiteral("00000"));
        QVERIFY(!signup.value("data").toObject().isEmpty());

        // The same address a second time has to be refused; the login below shows that the first
        // account still works.
        const QJsonObject again = post("/web/v2/register",
                                       QJsonObject{{"email", kEmail}, {"site", "5"}, {"username", ""},
                                                   {"password", kPassword}});
        QVERIFY(code(again) != QLatin1String("00000"));

        const QJsonObject ok = login(kEmail, kPassword);
        QCOMPARE(code(ok), QStringLiteral("00000"));
        const QJsonObject data = ok.value("data").toObject();
        QCOMPARE(data.value("email").toString(), kEmail);
        QVERIFY(!data.value("token").toString().isEmpty());
        // Both sides are seconds since 1970; a token that had already run out, or an answer
        // without the member, fails.
        QVERIFY(data.value("expires_at").toDouble() > QDateTime::currentSecsSinceEpoch());

        // One call has only the password wrong and the next only the address, so each is shown to
        // be checked.
        QVERIFY(code(login(kEmail, QStringLiteral("cobol1960"))) != QLatin1String("00000"));
        QVERIFY(code(login(QStringLiteral("nobody@example.com"), kPassword)) != QLatin1String("00000"));

        // Only salted hashes on disk, and nothing secret in the request log.
        QFile database(m_services.accountsDatabasePath());
        QVERIFY(database.open(QIODevice::ReadOnly));
        const QByteArray bytes = database.readAll();
        // Finding the address first proves that this file really holds the account; without it,
        // the missing password would prove nothing.
        QVERIFY(bytes.contains(kEmail.toUtf8()));
        QVERIFY(!bytes.contains(kPassword.toUtf8()));
        QFile log(m_services.logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Comes last on purpose: by now sign-ups and logins carrying the password have gone
        // through the log.
        QVERIFY(!log.readAll().contains(kPassword.toUtf8()));
    }

    void signUpPasswordLength_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        // The rows stand on both sides of each limit: 5 and 6 at the lower end, 18 and 19 at the
        // upper.
        QTest::newRow("5") << 5 << false;
        QTest::newRow("6") << 6 << true;
        QTest::newRow("18") << 18 << true;
        QTest::newRow("19") << 19 << false;
    }

    void signUpPasswordLength()
    {
        QFETCH(int, length);
        QFETCH(bool, accepted);
        const QJsonObject answer = post("/web/v2/register", QJsonObject{{"email", kEmail}, {"site", "5"},
                                                                         {"username", ""},
                                                                         {"password", QString(length, 'k')}});
        // Compares two booleans, so one line covers the accepted and the refused lengths.
        QCOMPARE(code(answer) == QLatin1String("00000"), accepted);
    }

    void bodiesOfAnotherShapeAreRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        // Each body departs from the accepted shape in one point, a wrong type for site or a
        // missing member, so the refusal can be laid to that point.
        QTest::newRow("login, site as text")
            << "/web/v2/login"
            << QJsonObject{{"email", kEmail}, {"password", kPassword}, {"site", "5"}, {"product", "V"}, {"platform", "win"}};
        QTest::newRow("status, site as number") << "/web/v2/getEmailStatus" << QJsonObject{{"email", kEmail}, {"site", 5}};
        QTest::newRow("sign-up without username")
            << "/web/v2/register" << QJsonObject{{"email", kEmail}, {"site", "5"}, {"password", kPassword}};
        QTest::newRow("mail, site as text") << "/web/v2/password/email" << QJsonObject{{"email", kEmail}, {"site", "5"}};
        QTest::newRow("change without new password")
            << "/web/v2/reset" << QJsonObject{{"email", kEmail}, {"site", "5"}, {"password", kPassword}};
    }

    void bodiesOfAnotherShapeAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        // With the account in place and the right password sent, only the shape of the body is
        // left as a reason to refuse.
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        QCOMPARE(code(post(path, body)), QStringLiteral("10001"));
    }

    void emailStatusAndPasswordChange()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        QCOMPARE(post("/web/v2/getEmailStatus", QJsonObject{{"email", kEmail}, {"site", "5"}})
                     .value("data").toObject().value("is_reg"),
                 QJsonValue(true));
        // Compared as QJsonValue and not through toBool(), so an answer without is_reg is
        // undefined and fails instead of passing as false.
        QCOMPARE(post("/web/v2/getEmailStatus", QJsonObject{{"email", "x@example.com"}, {"site", "5"}})
                     .value("data").toObject().value("is_reg"),
                 QJsonValue(false));

        // A wrong current password is refused with its own code and must change nothing: the next
        // call still succeeds with the old one.
        const QJsonObject wrong = post("/web/v2/reset", QJsonObject{{"email", kEmail}, {"site", "5"},
                                                                    {"password", "nope-nope"},
                                                                    {"new_password", "fortran57"}});
        QCOMPARE(code(wrong), QStringLiteral("30001"));
        const QJsonObject changed = post("/web/v2/reset", QJsonObject{{"email", kEmail}, {"site", "5"},
                                                                      {"password", kPassword},
                                                                      {"new_password", "fortran57"}});
        QCOMPARE(code(changed), QStringLiteral("00000"));
        QVERIFY(!changed.value("data").toString().isEmpty());
        // The new password has to work and the old one has to stop working; either check alone
        // would miss half of the change.
        QCOMPARE(code(login(kEmail, "fortran57")), QStringLiteral("00000"));
        QVERIFY(code(login(kEmail, kPassword)) != QLatin1String("00000"));
    }

    void resetLinkWorksOnce()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        // Asked first for an unknown address, so the count of one mail below also shows that this
        // request sent none.
        QCOMPARE(code(post("/web/v2/password/email", QJsonObject{{"email", "x@example.com"}, {"site", 5}})),
                 QStringLiteral("30001"));
        QCOMPARE(code(post("/web/v2/password/email", QJsonObject{{"email", kEmail}, {"site", 5}})),
                 QStringLiteral("00000"));
        const QJsonArray mails = outbox();
        QCOMPARE(mails.size(), 1);
        QCOMPARE(mails.first().toObject().value("to").toString(), kEmail);
        const QString link = mails.first().toObject().value("link").toString();
        // resetWithLink() keeps only the path and token of the link, so the host has to be checked
        // here.
        QVERIFY(link.startsWith(m_services.baseUrl()));

        QCOMPARE(code(resetWithLink(link, "algol6060")), QStringLiteral("00000"));
        QCOMPARE(code(login(kEmail, "algol6060")), QStringLiteral("00000"));
        // The new password has a valid length, so the refusal comes from the spent token. The
        // login that follows shows that the password from the first use still stands.
        QVERIFY(code(resetWithLink(link, "simula67ab")) != QLatin1String("00000")); // used up
        QCOMPARE(code(login(kEmail, "algol6060")), QStringLiteral("00000"));
    }

    void expiredResetLinkIsRefused()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        // Set before the mail is asked for, so the link has no lifetime left by the time it is
        // used.
        QVERIFY(m_services.control("account-settings", R"({"reset_lifetime_s":0})"));
        QCOMPARE(code(post("/web/v2/password/email", QJsonObject{{"email", kEmail}, {"site", 5}})),
                 QStringLiteral("00000"));
        const QString link = outbox().first().toObject().value("link").toString();
        QVERIFY(code(resetWithLink(link, "algol6060")) != QLatin1String("00000"));
        // The refused reset must leave the seeded password in force.
        QCOMPARE(code(login(kEmail, kPassword)), QStringLiteral("00000"));
    }
};

// Runs on a QCoreApplication: the event loop is needed for the network, but no display is.
QTEST_GUILESS_MAIN(TestAccountService)
#include "tst_account_service.moc"
