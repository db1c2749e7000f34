/*
 * Drives a real SignupWindow with simulated clicks and keys, then checks three things: the labels
 * it shows, the requests the services fixture recorded, and the state left in the StdUserCenterMgr
 * singleton. The fixture runs for the whole test class, while init() resets it and the account
 * state before each test row and cleanup() destroys the window afterwards. A typical test prepares
 * the services or the manager first, then calls openWindow() and fillAndSend(), and last waits for
 * the answer, which arrives through the event loop.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"
#include "windowdriver.h"

#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"
#include "account/usercenter.h"
#include "widgets/stdlineedit.h"

#include <QPushButton>

#include <memory>

using namespace windowdriver;

namespace {

const QString kRegister = QStringLiteral("/web/v2/register");
const QString kStatus = QStringLiteral("/web/v2/getEmailStatus");
const QString kLogin = QStringLiteral("/web/v2/login");
const QString kEmail = QStringLiteral("linus@example.com");

} // namespace

class TestSignupWindow : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    // Null until openWindow() runs. The accessors below search inside this window, so a test may
    // use them only after opening it.
    std::unique_ptr<SignupWindow> m_window;

    StdUserCenterMgr* manager() { return StdUserCenterMgr::getInstance(); }
    // The lookup goes by object name and type together, so renaming a widget in the window breaks
    // these accessors at run time, not at compile time.
    StdLineEdit* emailEdit() { return child<StdLineEdit>(m_window.get(), "signupEmailEdit"); }
    StdLineEdit* pwdEdit() { return child<StdLineEdit>(m_window.get(), "signupPwdEdit"); }
    QLabel* emailLabel() { return child<QLabel>(m_window.get(), "signupEmailLabel"); }
    QLabel* pwdLabel() { return child<QLabel>(m_window.get(), "signupPwdLabel"); }

    void openWindow()
    {
        m_window.reset(new SignupWindow);
        QVERIFY(activate(m_window.get()));
    }

    void fillAndSend(const QString& email, const QString& password)
    {
        type(emailEdit(), email);
        type(pwdEdit(), password);
        click(child<QPushButton>(m_window.get(), "signupBtn"));
    }

    // Clicks Sign up again, as a user would, while the window still waits for
    // the previous answer (it ignores clicks until then), until the count-th
    // sign-up request has reached the services.
    bool sendUntilRequested(int count)
    {
        // The count is tested before the click, so no further click follows once the wanted
        // request is recorded. Requests sent earlier in the same test count too.
        return QTest::qWaitFor(
            [&] {
                if (m_services.requests(kRegister).size() >= count)
                    return true;
                click(child<QPushButton>(m_window.get(), "signupBtn"));
                return false;
            },
            60000);
    }

private slots:
    void initTestCase() { QVERIFY2(m_services.start(), qPrintable(m_services.errorString())); }

    void init()
    {
        QVERIFY(m_services.reset());
        accountsetup::configure();
        accountsetup::forgetEverything();
    }

    // Qt Test calls this after a failed test as well, so a window left open by one test cannot
    // take the focus or clicks of the next.
    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void bothChecksShow_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailMessage");
        QTest::addColumn<QString>("passwordMessage");
        const QString badLength = QStringLiteral("The password length should be 6 to 18 characters.");
        QTest::newRow("both empty") << QString() << QString() << QStringLiteral("Please enter your email.")
                                    << QStringLiteral("Please enter your password.");
        // Five characters is one below the lower limit of 6, and the row named 19 is one above the
        // upper limit of 18.
        QTest::newRow("malformed, 5") << QStringLiteral("linus@") << QStringLiteral("12345")
                                      << QStringLiteral("Invalid email, please try again.") << badLength;
        QTest::newRow("19") << kEmail << QString(19, 'x') << QString() << badLength;
        // The text has 8 characters, which would pass, but three of them are quotes. The 5 that
        // remain are too few.
        QTest::newRow("quotes do not count") << kEmail << QStringLiteral("\"\"12345\"") << QString() << badLength;
    }

    void bothChecksShow()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailMessage);
        QFETCH(QString, passwordMessage);
        openWindow();
        // In the row without an email the edit is left untouched, with no click into it.
        if (!email.isEmpty())
            type(emailEdit(), email);
        pwdEdit()->setText(password);
        click(child<QPushButton>(m_window.get(), "signupBtn"));
        // An empty expected message means the label must be hidden, not merely blank.
        if (emailMessage.isEmpty())
            QVERIFY(emailLabel()->isHidden());
        else
            QVERIFY(shows(emailLabel(), emailMessage));
        QVERIFY(shows(pwdLabel(), passwordMessage));
        // Gives a request sent by mistake time to reach the services. Without the pause the count
        // of 0 could be read too early and prove nothing.
        QTest::qWait(50);
        QCOMPARE(m_services.requests(kRegister).size(), 0);
    }

    void signUpSignsIn_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QStringList>("listBefore");
        QTest::newRow("remember, new to the list") << true << QStringList{QStringLiteral("ada@example.com")};
        // The address is already in the list here, so the later count of 1 shows that signing up
        // adds no duplicate.
        QTest::newRow("remember off, already listed") << false << QStringList{kEmail};
    }

    void signUpSignsIn()
    {
        QFETCH(bool, remember);
        QFETCH(QStringList, listBefore);
        manager()->setRememberUserLogin(remember);
        // A marker value: with remember off, the stored password must still be this one after the
        // sign-up.
        manager()->setRememberUserPwd(QStringLiteral("kept-before"));
        manager()->setAllLoginEmailList(listBefore);
        openWindow();
        QSignalSpy loggedIn(manager(), &StdUserCenterMgr::sLoginSuccessful);
        // 11 characters with the quote and 10 without it, so the length check passes either way
        // and the quote itself is what gets tested.
        const QString password = QStringLiteral("tor\"valds91");
        // The two leading spaces must be gone from the address in the recorded request, which is
        // compared with the bare kEmail below.
        fillAndSend(QStringLiteral("  ") + kEmail, password);
        QTRY_VERIFY(!m_window->isVisible());
        // The status request and the sign-up itself.
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        const QJsonObject sent = accountsetup::sentBody(m_services, kRegister);
        QCOMPARE(sent.value("email").toString(), kEmail);
        // toString() gives an empty string for a JSON number, so this also checks that sign-up
        // sends the site as text.
        QCOMPARE(sent.value("site").toString(), QStringLiteral("5"));
        QCOMPARE(sent.value("username").toString(), QString());
        QCOMPARE(loggedIn.count(), 1);
        QCOMPARE(manager()->getRememberUserAccount(), kEmail);
        QCOMPARE(manager()->getRememberUserPwd(), remember ? password : QStringLiteral("kept-before"));
        // The web password is set whether or not remember is on, unlike the remembered password
        // above.
        QCOMPARE(manager()->getWebPwd(), password);
        QCOMPARE(manager()->getAllLoginEmailList().count(kEmail), 1);
        QCOMPARE(manager()->getAllLoginEmailList().first(), kEmail);
        QVERIFY(manager()->getOnline());

        // The password, quote and all, logs in afterwards.
        QSignalSpy answer(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        UserCenter::getInstance()->login(kEmail, password);
        QVERIFY(answer.wait(60000));
        QCOMPARE(answer.first().first().toString(), QStringLiteral("00000"));
    }

    void takenEmail()
    {
        // The address gets an owner with a different password before the window opens, so the
        // sign-up meets an existing account.
        QVERIFY(accountsetup::seed(m_services, kEmail, QStringLiteral("first-owner")));
        openWindow();
        fillAndSend(kEmail, QStringLiteral("second1"));
        QVERIFY(m_services.waitForRequests(kRegister, 1));
        QTRY_VERIFY(shows(emailLabel(), QStringLiteral("An account with this email address already exists.")));
        // Leaves time for a late reaction, so that a window closing after the message appeared
        // would still be caught.
        QTest::qWait(50);
        QVERIFY(m_window->isVisible());
        QVERIFY(!manager()->getOnline());
    }

    void refusalShowsTheServicesReason()
    {
        // The status answer ("not registered") comes first, the refusal well after it.
        QVERIFY(m_services.fail(kRegister, 200, 1500, 1,
                                R"({"code":{"error":"20009","msg":"Sign-ups are closed today."},"data":{}})"));
        openWindow();
        fillAndSend(kEmail, QStringLiteral("secret1"));
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        QTRY_VERIFY_WITH_TIMEOUT(shows(emailLabel(), QStringLiteral("Sign-ups are closed today.")), 60000);
        QVERIFY(m_window->isVisible());
        QVERIFY(!manager()->getOnline());
    }

    void serverErrorLeavesTheWindowWaitingNoMore()
    {
        QVERIFY(m_services.fail(kRegister, 500));
        openWindow();
        fillAndSend(kEmail, QStringLiteral("secret1"));
        QVERIFY(m_services.waitForRequests(kRegister, 1));
        // Input works again: a second try goes out once the answer is in.
        QVERIFY(sendUntilRequested(2));
        QVERIFY(m_window->isVisible());
    }

    void logInLinkReturnsToTheLoginWindow()
    {
        bool loginShown = false;
        whenModal<SignupWindow>([&](SignupWindow* signup) {
            // Armed before the link is activated, because that call blocks while the login window
            // is open. Closing the login window from this step lets both modal runs end.
            whenModal<LoginWindow>([&](LoginWindow* login) {
                loginShown = !signup->isVisible();
                click(child<QPushButton>(login, "closeBtn"));
            });
            emit child<QLabel>(signup, "signupToLoginBtn")->linkActivated(QStringLiteral("login"));
        });
        // Returns only after the modal windows have closed, so loginShown can be checked right
        // away without waiting.
        emit manager()->sOpenSignWin();
        QVERIFY(loginShown);
    }

    void emptyLinkDoesNothing()
    {
        openWindow();
        emit child<QLabel>(m_window.get(), "signupToLoginBtn")->linkActivated(QString());
        QVERIFY(m_window->isVisible());
    }
};

QTEST_MAIN(TestSignupWindow)
#include "tst_signupwindow.moc"
