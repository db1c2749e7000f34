/*
 * Drives the forgotten-password window with simulated keys and clicks while a services fixture
 * answers its web requests, then checks the error line, the toasts and the requests that arrived.
 * The StdUserCenterMgr and UserCenter singletons outlive each window, so init() puts their state
 * back before every test and data row. A test sets up accounts, canned failures and delays first,
 * then opens the window, acts, and waits for the outcome. Toasts are closed in the background by a
 * timer that also collects their texts in a list the tests read.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"
#include "windowdriver.h"

#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/stdusercentermgr.h"
#include "account/usercenter.h"
#include "widgets/stdlineedit.h"

#include <QJsonArray>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPushButton>
#include <QUrlQuery>

#include <memory>

using namespace windowdriver;

namespace {

const QString kMail = QStringLiteral("/web/v2/password/email");
const QString kStatus = QStringLiteral("/web/v2/getEmailStatus");
const QString kEmail = QStringLiteral("ada@example.com");

// The toasts run modally; whatever toast is open gets closed.
void closeToastsAndRecord(QStringList* texts)
{
    // The timer belongs to the application, so it keeps ticking across tests. It also fires inside
    // the nested event loop of a modal toast, which is what lets it close a toast while the code
    // that opened it is still blocked.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [texts] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Dialogs based on BaseDialog and menus are left alone; clicking them here would
            // disturb the window under test. Any other visible top-level window with label text
            // counts as a toast.
            if (!top->isVisible() || top->inherits("BaseDialog") || top->inherits("QMenu"))
                continue;
            const QList<QLabel*> labels = top->findChildren<QLabel*>();
            QString text;
            for (QLabel* label : labels)
                text += label->text();
            if (text.isEmpty() || top->property("recorded").toBool())
                continue;
            // Marked before the click, because a toast still visible at the next tick, 20 ms
            // later, would otherwise be recorded twice and break the tests that compare the number
            // of toasts.
            top->setProperty("recorded", true);
            texts->append(text);
            QTest::mouseClick(top, Qt::LeftButton);
        }
    });
    timer->start(20);
}

} // namespace

class TestForgetpwdWindow : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    std::unique_ptr<ForgetpwdWindow> m_window;
    // Filled by the toast timer through a pointer, so it is cleared between tests and has to stay
    // the same object for the whole run.
    QStringList m_toasts;
    QNetworkAccessManager m_net;

    StdUserCenterMgr* manager() { return StdUserCenterMgr::getInstance(); }
    StdLineEdit* emailEdit() { return child<StdLineEdit>(m_window.get(), "forgetEmailEdit"); }
    QLabel* errorLine() { return child<QLabel>(m_window.get(), "forgetEmailLabel"); }

    void openWindow()
    {
        m_window.reset(new ForgetpwdWindow);
        QVERIFY(activate(m_window.get()));
        QTest::qWait(20);
    }

    void send() { click(child<QPushButton>(m_window.get(), "sendMailBtn")); }

    // Clicks Send again, as a user would, while the window still waits for
    // the previous answer (it ignores clicks until then), until the count-th
    // mail request has reached the services.
    bool sendUntilRequested(int count)
    {
        return QTest::qWaitFor(
            [&] {
                if (m_services.requests(kMail).size() >= count)
                    return true;
                send();
                return false;
            },
            60000);
    }

    // Leaving the field as a user does: a click on the window's empty area.
    void leaveField()
    {
        // The point lies 5 pixels in from the left and bottom edges: in a frame 300 high it is (5,
        // 295).
        QWidget* frame = child<QWidget>(m_window.get(), "baseMainFrame");
        QTest::mouseClick(frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, frame->height() - 5));
    }


    // Fetches the mails the services hold as a JSON array, blocking in a local event loop until
    // the reply is finished. A failed request or a body that is no JSON array gives an empty
    // array, which the caller's size check then reports.
    QJsonArray outbox()
    {
        std::unique_ptr<QNetworkReply> reply(m_net.get(QNetworkRequest(m_services.url("/__control/outbox"))));
        // The spy is created before any event loop runs, so the finished signal cannot slip past
        // it.
        QSignalSpy done(reply.get(), &QNetworkReply::finished);
        done.wait(60000);
        return QJsonDocument::fromJson(reply->readAll()).array();
    }

private slots:
    void initTestCase()
    {
        // Requests made by the test itself go straight to the fixture, whatever proxy the system
        // has set.
        m_net.setProxy(QNetworkProxy::NoProxy);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        closeToastsAndRecord(&m_toasts);
    }

    // Brings services and singletons back to a signed-out start. With the interval at 1 ms, mails
    // counted by an earlier test drop out during the 30 ms wait; only after the count reads 0 does
    // the interval go back to 600000 ms, which is ten minutes. Without this, the three-mail limit
    // would carry over from one test into the next.
    void init()
    {
        QVERIFY(m_services.reset());
        accountsetup::configure();
        manager()->setOnline(false);
        manager()->setRememberUserAccount(QString());
        m_toasts.clear();
        // A fresh ten-minute window for every test.
        UserCenter::getInstance()->setSendMailInterval(1);
        QTest::qWait(30);
        QTRY_COMPARE(UserCenter::getInstance()->getSendMailCount(), 0);
        UserCenter::getInstance()->setSendMailInterval(600000);
    }

    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void checks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << QString() << QStringLiteral("Please enter your email.");
        QTest::newRow("no dot in the domain") << QStringLiteral("ada@example")
                                              << QStringLiteral("Invalid email, please try again.");
        QTest::newRow("one-letter top level") << QStringLiteral("ada@example.c")
                                              << QStringLiteral("Invalid email, please try again.");
    }

    // Each row must be turned down by the window itself: the message appears right after the
    // click, and 30 ms later no mail request has arrived. An empty row leaves the field untouched.
    void checks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        openWindow();
        if (!typed.isEmpty())
            type(emailEdit(), typed);
        send();
        QVERIFY(shows(errorLine(), message));
        QTest::qWait(30);
        QCOMPARE(m_services.requests(kMail).size(), 0);
    }

    // Follows a reset from end to end: request, mail, link, new password, login. The typed address
    // has blanks around it and a quote inside; the request must carry it cleaned, while the field
    // keeps the text as typed.
    void mailGoesOutAndResetWorks()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, QStringLiteral("old-secret")));
        openWindow();
        QVERIFY(child<QPushButton>(m_window.get(), "signupToLoginBtn")->isVisible());
        type(emailEdit(), QStringLiteral("  ada@exa\"mple.com "));
        send();
        QVERIFY(m_services.waitForRequests(kMail, 1));
        const QJsonObject body = accountsetup::sentBody(m_services, kMail);
        QCOMPARE(body.value("email").toString(), kEmail);
        // The type is checked on its own, since toInt() on a JSON string would just give 0 and
        // hide the reason for the mismatch.
        QVERIFY(body.value("site").isDouble());
        QCOMPARE(body.value("site").toInt(), 5);
        QTRY_COMPARE(m_toasts, QStringList{QStringLiteral("Email sent. Check it in your inbox.")});
        QVERIFY(m_window->isVisible());
        QCOMPARE(emailEdit()->text(), QStringLiteral("  ada@exa\"mple.com "));

        // The mailed link sets a new password, which then logs in.
        const QJsonArray mails = outbox();
        QCOMPARE(mails.size(), 1);
        const QString link = mails.first().toObject().value("link").toString();
        // Full decoding turns percent escapes in the link back into characters, so the token goes
        // into the JSON body in its plain form.
        const QString token = QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded);
        // Only the path of the mailed link is used; the host and port come from the running
        // fixture.
        QNetworkRequest request(m_services.url(QUrl(link).path()));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reset(m_net.post(
            request, QJsonDocument(QJsonObject{{"token", token}, {"password", "new-secret"}}).toJson()));
        QSignalSpy done(reset.get(), &QNetworkReply::finished);
        QVERIFY(done.wait(60000));
        // The spy has to exist before login() is called. The first argument of the answer is the
        // result code, and "00000" means success, which also proves that the new password was
        // stored.
        QSignalSpy answer(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        UserCenter::getInstance()->login(kEmail, QStringLiteral("new-secret"));
        QVERIFY(answer.wait(60000));
        QCOMPARE(answer.first().first().toString(), QStringLiteral("00000"));
    }

    void notRegistered()
    {
        openWindow();
        type(emailEdit(), QStringLiteral("nobody@example.com"));
        press(Qt::Key_Return);
        QTRY_VERIFY(shows(errorLine(), QStringLiteral("Email is not registered. Please sign up first.")));
        QVERIFY(m_toasts.isEmpty());
    }

    void otherRefusalShowsTheServicesMessage()
    {
        // The refusal comes with HTTP status 200; only the error code inside the body tells it
        // from a success. It is not the "not registered" case, so the window shows the msg text as
        // it is.
        QVERIFY(m_services.fail(kMail, 200, 0, 1, R"({"code":{"error":"40004","msg":"Mail is down."},"data":{}})"));
        // The status check that leaving the field starts answers last, and
        // says "not registered": it must not replace the mail's answer.
        QVERIFY(m_services.delay(kStatus, 400));
        openWindow();
        type(emailEdit(), kEmail);
        send();
        QTRY_VERIFY(shows(errorLine(), QStringLiteral("Mail is down.")));
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        // 800 ms is twice the delay of the status answer, so that answer has come in before the
        // error line is checked again.
        QTest::qWait(800);
        QVERIFY2(shows(errorLine(), QStringLiteral("Mail is down.")), qPrintable(errorLine()->text()));
    }

    void mailServiceDownIsSilent()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, QStringLiteral("old-secret")));
        QVERIFY(m_services.fail(kMail, 503));
        openWindow();
        type(emailEdit(), kEmail);
        send();
        QVERIFY(m_services.waitForRequests(kMail, 1));
        QTest::qWait(200);
        QVERIFY2(errorLine()->isHidden(), qPrintable(errorLine()->text()));
        QVERIFY(m_toasts.isEmpty());
        // Not waiting any more: a second send goes out.
        QVERIFY(sendUntilRequested(2));
    }

    // Three requests may go out within the interval, and failed ones count. The fourth click only
    // adds a toast, and the number of requests stays at 3.
    void threeMailsInTenMinutes()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, QStringLiteral("old-secret")));
        QVERIFY(m_services.fail(kMail, 500)); // a failed send counts too
        openWindow();
        type(emailEdit(), kEmail);
        for (int sent = 1; sent <= 3; ++sent)
            QVERIFY(sendUntilRequested(sent));
        QTRY_COMPARE(m_toasts.size(), 2);
        send();
        QTRY_COMPARE(m_toasts.size(), 3);
        QCOMPARE(m_toasts.last(), QStringLiteral("Send frequently! Please wait for 10 minutes before you try again."));
        QCOMPARE(m_services.requests(kMail).size(), 3);

        // A new window keeps the count.
        m_window.reset();
        openWindow();
        type(emailEdit(), kEmail);
        send();
        QTRY_COMPARE(m_toasts.size(), 4);
        QCOMPARE(m_services.requests(kMail).size(), 3);
    }

    // Covers an unknown address, a registered one that clears the message, and an answer that
    // comes too late.
    void leavingTheFieldAsksForItsStatus()
    {
        QVERIFY(accountsetup::seed(m_services, kEmail, QStringLiteral("old-secret")));
        openWindow();
        type(emailEdit(), QStringLiteral("nobody@example.com"));
        leaveField();
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        QTRY_VERIFY(shows(errorLine(), QStringLiteral("Email is not registered. Please sign up first.")));

        clearByKeys(emailEdit());
        keys(kEmail);
        leaveField();
        QVERIFY(m_services.waitForRequests(kStatus, 2));
        QTRY_VERIFY(errorLine()->isHidden());

        // A status that arrives after the field was emptied changes nothing.
        QTest::qWait(100);
        // The current number is read instead of assumed, so the wait below ends only on a request
        // made after the delay was set.
        const int sent = m_services.requests(kStatus).size();
        QVERIFY(m_services.delay(kStatus, 400));
        clearByKeys(emailEdit());
        keys(QStringLiteral("nobody@example.com"));
        leaveField();
        QVERIFY(m_services.waitForRequests(kStatus, sent + 1));
        // The field is emptied after the request has arrived but within its 400 ms delay. The 600
        // ms wait then lets the "not registered" answer come in while the field is empty.
        clearByKeys(emailEdit());
        QCOMPARE(emailEdit()->text(), QString());
        QTest::qWait(600);
        QVERIFY(errorLine()->isHidden());
    }

    void backToLoginOnlyWhenSignedOut()
    {
        manager()->setOnline(true);
        openWindow();
        QVERIFY(!child<QPushButton>(m_window.get(), "signupToLoginBtn")->isVisible());
        m_window.reset();
        manager()->setOnline(false);

        bool loginShown = false;
        // The handlers are set up before the signal is emitted, because the emit returns only
        // after the modal windows have closed. The inner one is likewise registered before the
        // click that opens the login window, and closing that window lets the nested calls return.
        whenModal<ForgetpwdWindow>([&](ForgetpwdWindow* forget) {
            whenModal<LoginWindow>([&](LoginWindow* login) {
                // True only if the login window came up and the forgotten-password window was
                // hidden by then.
                loginShown = !forget->isVisible();
                click(child<QPushButton>(login, "closeBtn"));
            });
            click(child<QPushButton>(forget, "signupToLoginBtn"));
        });
        emit manager()->sOpenForgetPwdWin();
        QVERIFY(loginShown);
    }
};

QTEST_MAIN(TestForgetpwdWindow)
#include "tst_forgetpwdwindow.moc"
