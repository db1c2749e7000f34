/*
 * Drives the login window with simulated input against a services fixture and checks its labels,
 * the requests sent and the account data kept by the StdUserCenterMgr singleton. Remembered
 * accounts are put into the manager before the window is opened, since the window fills its fields
 * and drop-down from there. Server behaviour such as delays and canned answers is likewise set
 * before the action that sends the request. Login results come back through UserCenter, which
 * lives on after a window is destroyed.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"
#include "windowdriver.h"

#include "account/emaildomaincompleter.h"
#include "account/emailitem.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"
#include "account/usercenter.h"
#include "widgets/stdcombobox.h"
#include "widgets/stdlineedit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStringListModel>
#include <QTcpServer>
#include <QToolButton>

#include <memory>

using namespace windowdriver;

namespace {

const QString kLogin = QStringLiteral("/web/v2/login");
const QString kStatus = QStringLiteral("/web/v2/getEmailStatus");
const QString kEmail = QStringLiteral("grace@example.com");
const QString kPassword = QStringLiteral("cob\"ol1959"); // a quote belongs to the password

} // namespace

class TestLoginWindow : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    // Tests open the window through openWindow(); cleanup() destroys it after each one, so signals
    // of the shared singletons do not reach a window left over from an earlier test.
    std::unique_ptr<LoginWindow> m_window;

    StdUserCenterMgr* manager() { return StdUserCenterMgr::getInstance(); }
    // The address field is the line edit inside the editable combo box, so it is reached through
    // the combo box and not by a name of its own.
    QLineEdit* emailEdit() { return child<stdComboBox>(m_window.get(), "loginEmailComboBox")->lineEdit(); }
    StdLineEdit* pwdEdit() { return child<StdLineEdit>(m_window.get(), "loginPwdEdit"); }
    QLabel* emailLabel() { return child<QLabel>(m_window.get(), "loginEmailLabel"); }
    QLabel* pwdLabel() { return child<QLabel>(m_window.get(), "loginPwdLabel"); }
    QPushButton* loginBtn() { return child<QPushButton>(m_window.get(), "loginBtn"); }
    QListWidget* rows() { return m_window->findChild<QListWidget*>(); }

    void setList(QStringList emails) { manager()->setAllLoginEmailList(emails); }

    void openWindow()
    {
        m_window.reset(new LoginWindow);
        QVERIFY(activate(m_window.get()));
    }

    // Reads the addresses from the row widgets in the order shown. Each list item must carry an
    // EmailItem as its widget, because the result of the cast is used directly.
    QStringList rowEmails()
    {
        QStringList emails;
        for (int i = 0; i < rows()->count(); ++i)
            emails << qobject_cast<EmailItem*>(rows()->itemWidget(rows()->item(i)))->getEmail();
        return emails;
    }

    // Clicks the tool button inside the row that shows this address.
    void removeRow(const QString& email)
    {
        for (int i = 0; i < rows()->count(); ++i) {
            auto* item = qobject_cast<EmailItem*>(rows()->itemWidget(rows()->item(i)));
            if (item->getEmail() == email) {
                click(item->findChild<QToolButton*>());
                // The click takes the row out of the list, so the loop must stop here: item and
                // the row numbers are out of date from now on.
                return;
            }
        }
        QFAIL("no such row");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    }

    // Every test and data row starts with empty services and no remembered account. Some tests
    // change the manager's settings, such as the login address in serviceUnreachable(), and the
    // tests after them count on this setup to put things back.
    void init()
    {
        QVERIFY(m_services.reset());
        accountsetup::configure();
        accountsetup::forgetEverything();
    }

    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    // An empty message column means that the label must stay hidden. The rows test the limits of
    // the password length, where 6 and 18 characters pass and 5 and 19 do not.
    void checks_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("emailMessage");
        QTest::addColumn<QString>("passwordMessage");
        QTest::addColumn<bool>("sent");
        const QString badLength = QStringLiteral("The password length should be 6 to 18 characters.");
        // With a bad address the password is not looked at: both fields are empty, but only the
        // address gets a message.
        QTest::newRow("empty e-mail, password unchecked")
            << QString() << QString() << QStringLiteral("Please enter your email.") << QString() << false;
        QTest::newRow("malformed") << QStringLiteral("grace@example") << QStringLiteral("secret1")
                                   << QStringLiteral("Invalid email, please try again.") << QString() << false;
        QTest::newRow("one-letter top level") << QStringLiteral("a@b.c") << QStringLiteral("secret1")
                                              << QStringLiteral("Invalid email, please try again.") << QString()
                                              << false;
        QTest::newRow("unicode") << QStringLiteral("jürgen@bücher.de") << QStringLiteral("secret1")
                                 << QStringLiteral("Invalid email, please try again.") << QString() << false;
        QTest::newRow("password 0") << kEmail << QString() << QString()
                                    << QStringLiteral("Please enter your password.") << false;
        QTest::newRow("password 5") << kEmail << QStringLiteral("12345") << QString() << badLength << false;
        // Quotes do not count towards the length. The text has 7 characters, which would pass, but
        // only 5 without the two quotes. Even so, a quote stays part of the password that is kept,
        // as loginSucceeds() shows.
        QTest::newRow("password 5 and quotes") << kEmail << QStringLiteral("12\"\"345") << QString() << badLength
                                               << false;
        QTest::newRow("password 6, blanks around") << QStringLiteral("  ") + kEmail + QStringLiteral("  ")
                                                   << QStringLiteral("  123456  ") << QString() << QString() << true;
        QTest::newRow("password 18") << kEmail << QString(18, 'x') << QString() << QString() << true;
        QTest::newRow("password 19") << kEmail << QString(19, 'x') << QString() << badLength << false;
        // 288 letters and the 12 characters of the domain part make 300, and the window sets no
        // upper limit that stops this address.
        QTest::newRow("300 characters") << QString(288, 'a') + QStringLiteral("@example.com")
                                        << QStringLiteral("secret1") << QString() << QString() << true;
    }

    void checks()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailMessage);
        QFETCH(QString, passwordMessage);
        QFETCH(bool, sent);
        openWindow();
        if (!email.isEmpty())
            type(emailEdit(), email);
        if (!password.isEmpty()) {
            pwdEdit()->setText(password); // typed at once: the 19th-character rule is tested below
        }
        click(loginBtn());
        // isVisibleTo() asks whether the label would show if the window does, so the result does
        // not depend on the window being on screen.
        QCOMPARE(emailLabel()->isVisibleTo(m_window.get()), !emailMessage.isEmpty());
        if (!emailMessage.isEmpty())
            QCOMPARE(emailLabel()->text(), emailMessage);
        QCOMPARE(pwdLabel()->isVisibleTo(m_window.get()), !passwordMessage.isEmpty());
        if (!passwordMessage.isEmpty())
            QCOMPARE(pwdLabel()->text(), passwordMessage);
        // No account is seeded, so a request that goes out is refused. The password label, hidden
        // right after the click, then appears with the answer.
        if (sent) {
            QVERIFY(m_services.waitForRequests(kLogin, 1));
            QTRY_VERIFY(pwdLabel()->isVisibleTo(m_window.get())); // no such account
        } else {
            QTest::qWait(50);
            QCOMPARE(m_services.requests(kLogin).size(), 0);
        }
    }

    // The length message must come from typing alone, without a click on the login button: 18
    // characters show nothing, and one more brings it up.
    void nineteenthCharacterShowsTheLengthAtOnce()
    {
        openWindow();
        type(pwdEdit(), QString(18, 'p'));
        QVERIFY(pwdLabel()->isHidden());
        QTest::keyClick(focused(), Qt::Key_Q);
        QVERIFY(shows(pwdLabel(), QStringLiteral("The password length should be 6 to 18 characters.")));
    }

    void loginSucceeds_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::newRow("remembered") << true;
        QTest::newRow("not remembered") << false;
    }

    // Logs in with and without "remember". Both cases keep the address and the current password in
    // the manager; the remembered password is stored only when the box is checked, and is empty
    // otherwise.
    void loginSucceeds()
    {
        QFETCH(bool, remember);
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        openWindow();
        QSignalSpy loggedIn(manager(), &StdUserCenterMgr::sLoginSuccessful);
        auto* check = child<QCheckBox>(m_window.get(), "rememberCheck");
        // The box starts checked, so only the "not remembered" row has to click it. The manager
        // takes over the change at once, before any login.
        QVERIFY(check->isChecked());
        if (!remember)
            click(check);
        QCOMPARE(manager()->getRememberUserLogin(), remember);
        // The e-mail loses its quotes and blanks; the password keeps its quote.
        type(emailEdit(), QStringLiteral(" gra\"ce@example.com "));
        type(pwdEdit(), kPassword);
        press(Qt::Key_Return);
        QTRY_VERIFY(!m_window->isVisible());
        QCOMPARE(loggedIn.count(), 1);
        // The typed address had blanks around it and a quote inside; the one sent and the one
        // remembered must both be clean.
        QCOMPARE(accountsetup::sentBody(m_services, kLogin).value("email").toString(), kEmail);
        QCOMPARE(manager()->getRememberUserAccount(), kEmail);
        QCOMPARE(manager()->getRememberUserPwd(), remember ? kPassword : QString());
        QCOMPARE(manager()->getWebPwd(), kPassword);
        QVERIFY(manager()->getOnline());
    }

    // Status 0 means that no canned answer is set: the services refuse the login themselves
    // because the account does not exist.
    void loginFails_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << 0 << QByteArray() << QStringLiteral("Incorrect email address or password.");
        QTest::newRow("server error") << 500 << QByteArray() << QStringLiteral("Network error. Please try again.");
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QStringLiteral("Network error. Please try again.");
        // The code says success, but the data object is empty. A success code alone must not sign
        // the user in, and the window treats this answer like a network error.
        QTest::newRow("empty data") << 200 << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{}})")
                                    << QStringLiteral("Network error. Please try again.");
    }

    // After any failure the window stays open with the address still in its field, and the manager
    // stays offline.
    void loginFails()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        if (status)
            QVERIFY(m_services.fail(kLogin, status, 0, 1, body));
        openWindow();
        type(emailEdit(), kEmail);
        type(pwdEdit(), QStringLiteral("wrong-password"));
        click(loginBtn());
        QTRY_VERIFY(shows(pwdLabel(), message));
        QTest::qWait(30);
        QVERIFY(m_window->isVisible());
        QCOMPARE(emailEdit()->text(), kEmail);
        QVERIFY(!manager()->getOnline());
    }

    void serviceUnreachable()
    {
        QTcpServer closed;
        // Port 0 lets the system pick a free port. Once the server is closed nothing listens
        // there, so the connection is refused quickly instead of running into a timeout.
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        manager()->setLoginEmail(QStringLiteral("http://127.0.0.1:%1/web/v2/login").arg(port));
        openWindow();
        type(emailEdit(), kEmail);
        type(pwdEdit(), QStringLiteral("secret1"));
        click(loginBtn());
        QTRY_VERIFY(shows(pwdLabel(), QStringLiteral("Network error. Please try again.")));
    }

    // The answer is held back for 400 ms. The second Return and the click come about 50 ms after
    // the first Return, while the window still waits, and must not send anything.
    void enterWhileWaitingSendsOnce()
    {
        QVERIFY(m_services.delay(kLogin, 400));
        openWindow();
        type(emailEdit(), kEmail);
        type(pwdEdit(), QStringLiteral("secret1"));
        press(Qt::Key_Return);
        QTest::qWait(50);
        press(Qt::Key_Return);
        click(loginBtn());
        QTRY_VERIFY(pwdLabel()->isVisibleTo(m_window.get()));
        // Leaves time for a second request to arrive, so that the count below would show it.
        QTest::qWait(50);
        QCOMPARE(m_services.requests(kLogin).size(), 1);
    }

    // The window is destroyed while its request is under way. UserCenter still emits the answer
    // about 300 ms later, and handling it must not touch the deleted window.
    void replyForAClosedWindowIsHarmless()
    {
        QVERIFY(m_services.delay(kLogin, 300));
        openWindow();
        type(emailEdit(), kEmail);
        type(pwdEdit(), QStringLiteral("secret1"));
        click(loginBtn());
        m_window.reset();
        QSignalSpy answered(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        QVERIFY(answered.wait(60000));
    }

    // The status request is sent when the address field loses the focus. Going back into the field
    // hides the old message at once, and leaving it again asks anew.
    void leavingTheEmailAsksForItsStatus()
    {
        openWindow();
        type(emailEdit(), kEmail);
        // Proposals away; Escape in the field itself closes the window.
        if (QWidget* proposals = emailEdit()->completer()->popup(); proposals->isVisible())
            QTest::keyClick(proposals, Qt::Key_Escape);
        focus(pwdEdit());
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        QTRY_VERIFY(shows(emailLabel(), QStringLiteral("Email is not registered. Please sign up first.")));
        QVERIFY(accountsetup::seed(m_services, kEmail, kPassword));
        focus(emailEdit());
        QVERIFY(emailLabel()->isHidden());
        focus(pwdEdit());
        QVERIFY(m_services.waitForRequests(kStatus, 2));
        QTRY_VERIFY(emailLabel()->isHidden());

        // A status that arrives after the field was emptied changes nothing.
        QVERIFY(m_services.delay(kStatus, 300));
        // The reset removes the seeded account, so the next status would be "not registered", and
        // starts the request count over, which is why 1 is awaited below. The delay is set again
        // after it, as a reset drops what was set before.
        QVERIFY(m_services.reset());
        QVERIFY(m_services.delay(kStatus, 300));
        focus(emailEdit());
        focus(pwdEdit());
        QVERIFY(m_services.waitForRequests(kStatus, 1));
        // The request has arrived but its answer is still held back, so the field is empty when
        // the status comes in. The 500 ms wait is longer than the 300 ms delay.
        clearByKeys(emailEdit());
        QTest::qWait(500);
        QVERIFY(emailLabel()->isHidden());
    }

    // Goes through the life of the drop-down rows: filled from the manager, removed, added by
    // Enter, and removed down to the last one.
    void dropDownRowsAndRemoval()
    {
        const QString other = QStringLiteral("ada@example.com");
        setList({kEmail, other});
        manager()->setRememberUserAccount(kEmail);
        manager()->setRememberUserPwd(kPassword);
        manager()->setWebPwd(kPassword);
        openWindow();
        QCOMPARE(rowEmails(), QStringList({kEmail, other}));
        QCOMPARE(emailEdit()->text(), kEmail);
        QCOMPARE(pwdEdit()->text(), kPassword);

        // Removing the remembered account must clear its address and both passwords in the
        // manager, report the address by signal, and move the next address into the field.
        QSignalSpy deleted(manager(), &StdUserCenterMgr::sDeleteEmailResponse);
        removeRow(kEmail);
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(deleted.first().first().toString(), kEmail);
        QCOMPARE(manager()->getRememberUserAccount(), QString());
        QCOMPARE(manager()->getRememberUserPwd(), QString());
        QCOMPARE(manager()->getWebPwd(), QString());
        QCOMPARE(manager()->getAllLoginEmailList(), QStringList({other}));
        QCOMPARE(rowEmails(), QStringList({other}));
        QCOMPARE(emailEdit()->text(), other);

        // Enter with a new address adds a row, even though the login fails;
        // the manager's list stays as it was.
        const QString fresh = QStringLiteral("new@example.com");
        clearByKeys(emailEdit());
        QTest::keyClicks(focused(), fresh);
        type(pwdEdit(), QStringLiteral("secret1"));
        // The focus goes back to the address field so that Return is pressed there and not in the
        // password field.
        focus(emailEdit());
        press(Qt::Key_Return);
        QTRY_VERIFY(pwdLabel()->isVisibleTo(m_window.get()));
        QCOMPARE(rowEmails(), QStringList({other, fresh}));
        QCOMPARE(manager()->getAllLoginEmailList(), QStringList({other}));

        // A row only the drop-down has goes without a signal.
        removeRow(fresh);
        // Still 1 from the first removal: the signal is sent only for addresses in the manager's
        // list, and this one was never added to it.
        QCOMPARE(deleted.count(), 1);
        QCOMPARE(rowEmails(), QStringList({other}));

        // The last row: no arrow, both fields empty.
        removeRow(other);
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(rows()->count(), 0);
        QCOMPARE(emailEdit()->text(), QString());
        QCOMPARE(pwdEdit()->text(), QString());
        // The arrow images are set through the style sheet, so a sheet that names neither of them
        // means that no arrow is drawn.
        const QString style = child<stdComboBox>(m_window.get(), "loginEmailComboBox")->styleSheet();
        QVERIFY(!style.contains(QStringLiteral("dropdown.png")));
        QVERIFY(!style.contains(QStringLiteral("dropup.png")));
    }

    // Typing the start of a known address fills in the rest as selected text, and the remembered
    // password comes with it.
    void inlineCompletion()
    {
        setList({kEmail});
        manager()->setRememberUserAccount(kEmail);
        manager()->setRememberUserPwd(kPassword);
        openWindow();
        clearByKeys(emailEdit());
        QCOMPARE(pwdEdit()->text(), QString());
        QTest::keyClick(focused(), Qt::Key_G);
        QCOMPARE(emailEdit()->text(), kEmail);
        QCOMPARE(emailEdit()->selectedText(), kEmail.mid(1));
        QCOMPARE(pwdEdit()->text(), kPassword);
        press(Qt::Key_Backspace); // takes the proposed tail
        // Deleting must not bring the proposal straight back, or the user could not get rid of it.
        // The password goes too, since "g" is no known address.
        QCOMPARE(emailEdit()->text(), QStringLiteral("g"));
        QCOMPARE(pwdEdit()->text(), QString());
        QTest::keyClick(focused(), Qt::Key_R);
        QCOMPARE(emailEdit()->text(), kEmail);
        QCOMPARE(emailEdit()->selectedText(), kEmail.mid(2));
    }

    // Proposals start with the "@": "bob" alone opens nothing, while "bob@" fills the model with
    // one full address per domain, in a fixed order.
    void domainProposals()
    {
        openWindow();
        type(emailEdit(), QStringLiteral("bob"));
        auto* completer = qobject_cast<EmailDomainCompleter*>(emailEdit()->completer());
        QVERIFY(completer);
        QVERIFY(!completer->popup()->isVisible());
        QTest::keyClick(focused(), Qt::Key_At);
        auto* model = qobject_cast<QStringListModel*>(completer->model());
        QCOMPARE(model->stringList(), QStringList({"bob@gmail.com", "bob@yahoo.com", "bob@outlook.com",
                                                    "bob@hotmail.com"}));
        QTRY_VERIFY(completer->popup()->isVisible());
        // An open popup receives the keys, so Backspace is sent to it and must still reach the
        // field, where it deletes the "@". That closes the popup and empties the model.
        QTest::keyClick(completer->popup(), Qt::Key_Backspace);
        QTRY_VERIFY(!completer->popup()->isVisible());
        QCOMPARE(emailEdit()->text(), QStringLiteral("bob"));
        QVERIFY(model->stringList().isEmpty());
    }

    void managerRunsTheWindowsNested()
    {
        // QPointer turns null when its object is deleted, which lets the last check see that the
        // window is gone.
        QPointer<LoginWindow> login;
        bool loginHiddenWhileSignup = false;
        // Registered before openForLoginDialog(), which blocks until the login window has closed.
        // The handler for the signup window is set up inside it, before the link that opens that
        // window is activated.
        whenModal<LoginWindow>([&](LoginWindow* window) {
            login = window;
            whenModal<SignupWindow>([&](SignupWindow* signup) {
                // The login window must still exist here and merely be hidden; a window already
                // deleted would make this false.
                loginHiddenWhileSignup = login && !login->isVisible();
                click(child<QPushButton>(signup, "closeBtn"));
            });
            // Emitting the label's signal stands for a click on its link, without having to find
            // the link's place in the text.
            emit child<QLabel>(window, "loginSignupBtn")->linkActivated(QStringLiteral("login"));
        });
        manager()->openForLoginDialog();
        QVERIFY(loginHiddenWhileSignup);
        QVERIFY(!login); // the manager's window is gone once the call returns
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output is included below, after
// the class.
QTEST_MAIN(TestLoginWindow)
#include "tst_loginwindow.moc"
