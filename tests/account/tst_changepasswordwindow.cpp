/*
 * Drives the change-password window and the account popup through their real widgets while a
 * service fixture answers the requests. Messages in the window, recorded toasts, request bodies
 * and the manager's stored values are what the tests judge by. The fixture and the toast recorder
 * start once; before each test the service is reset, the account seeded again and the manager
 * singleton put back to a signed-in, remembered state. Simple cases show the window directly
 * through openWindow(). Cases run by the manager or the popup block in a modal run, so their steps
 * are handed to whenModal before the call that opens the window.
 */
#include <QtTest>

#include "accountsetup.h"
#include "services_fixture.h"
#include "windowdriver.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/stdusercentermgr.h"
#include "account/ucwindow.h"
#include "account/usercenter.h"
#include "widgets/stdlineedit.h"

#include <QDesktopServices>
#include <QPointer>
#include <QPushButton>

#include <memory>

using namespace windowdriver;

namespace {

const QString kReset = QStringLiteral("/web/v2/reset");
const QString kEmail = QStringLiteral("hedy@example.com");
// Eleven characters, within the 6 to 18 the window accepts, so a test that enters it as the
// current password gets past the length check.
const QString kOld = QStringLiteral("frequency42");

// Stands in for the browser. QDesktopServices calls the handler by the slot's name, so open must
// stay a slot that takes one QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Closes every toast it sees and keeps its text.
void closeToastsAndRecord(QStringList* texts)
{
    // The application owns the timer, so it goes on polling through all the tests. The list behind
    // the pointer has to live as long as events are handled.
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [texts] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // The account windows are BaseDialogs and are passed over. Any other visible top-level
            // window whose labels hold text is taken for a toast.
            if (!top->isVisible() || top->inherits("BaseDialog") || top->property("recorded").toBool())
                continue;
            QString text;
            for (QLabel* label : top->findChildren<QLabel*>())
                text += label->text();
            // A window without text is left unmarked, so a later tick still records it once its
            // label is filled.
            if (text.isEmpty())
                continue;
            // Marked before the click: a toast still visible 20 ms later would otherwise enter the
            // list twice, and changeSucceeds() compares the whole list with a single text.
            top->setProperty("recorded", true);
            texts->append(text);
            QTest::mouseClick(top, Qt::LeftButton);
        }
    });
    timer->start(20);
}

} // namespace

class TestChangePasswordWindow : public QObject
{
    Q_OBJECT

private:
    ServicesFixture m_services;
    // Set by openWindow() and null in the tests that open the window through the manager. edit(),
    // line(), fill() and submit() reach into it, so openWindow() has to come first.
    std::unique_ptr<ChangePasswordWindow> m_window;
    // Filled by the recorder's timer whenever events run, and emptied by init() so that each test
    // sees only its own toasts.
    QStringList m_toasts;

    StdUserCenterMgr* manager() { return StdUserCenterMgr::getInstance(); }
    StdLineEdit* edit(const char* name) { return child<StdLineEdit>(m_window.get(), name); }
    QLabel* line(const char* name) { return child<QLabel>(m_window.get(), name); }

    void openWindow()
    {
        m_window.reset(new ChangePasswordWindow);
        QVERIFY(activate(m_window.get()));
    }

    // Sets the texts without key events or focus changes. Tests about what happens during typing
    // use type() instead.
    void fill(const QString& current, const QString& fresh, const QString& confirmed)
    {
        edit("changePwdEdit")->setText(current);
        edit("changeNewPwdEdit")->setText(fresh);
        edit("changeNewPwd2Edit")->setText(confirmed);
    }

    void submit() { click(child<QPushButton>(m_window.get(), "submitBtn")); }

    // The text must match in full, including the blank each menu entry begins with. Returns null
    // when the popup has no such entry, which also serves to test for one.
    static QPushButton* menuButton(QWidget* popup, const QString& text)
    {
        for (QPushButton* button : popup->findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    // Signs in through UserCenter, past the window, to learn which password the service now
    // accepts. Returns the first argument of the response, "00000" for success, or "no answer"
    // after a minute. The spy is set up before the request so that the answer cannot be missed.
    QString login(const QString& password)
    {
        QSignalSpy answer(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        UserCenter::getInstance()->login(kEmail, password);
        return answer.wait(60000) ? answer.first().first().toString() : QStringLiteral("no answer");
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // Started here and not in init(), since every call adds another timer that lasts for the
        // whole run.
        closeToastsAndRecord(&m_toasts);
    }

    void init()
    {
        QVERIFY(m_services.reset());
        accountsetup::configure();
        // Comes after the reset and gives the account kOld again, so a test that changed the
        // password does not affect the next one.
        QVERIFY(accountsetup::seed(m_services, kEmail, kOld));
        manager()->setRememberUserLogin(true);
        manager()->setRememberUserAccount(kEmail);
        manager()->setRememberUserPwd(kOld);
        // The password is kept in two places. Both start as kOld, so a test can tell whether
        // either was replaced.
        manager()->setWebPwd(kOld);
        manager()->setOnline(true);
        manager()->setManuallyExit(false);
        m_toasts.clear();
    }

    // Runs after a failed test as well, so no window stays open into the next one.
    void cleanup() { m_window.reset(); }
    void cleanupTestCase() { QVERIFY(m_services.stop()); }

    void checksInOrder_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("fresh");
        QTest::addColumn<QString>("confirmed");
        QTest::addColumn<QString>("failing");
        QTest::addColumn<QString>("message");
        const QString length = QStringLiteral("The password length should be 6 to 18 characters.");
        // All three fields are wrong here: five characters, nothing, and a confirmation that
        // differs. Only the first field's message may show, so checking stops at the first
        // failure.
        QTest::newRow("current too short, all wrong") << "12345" << "" << "x" << "changePwdLabel" << length;
        QTest::newRow("current empty") << "" << "abcdef" << "abcdef" << "changePwdLabel"
                                       << "Please enter your password.";
        QTest::newRow("new 19") << kOld << QString(19, 'n') << QString(19, 'n') << "changeNewPwdLabel" << length;
        // Eleven characters as typed and seven without the outer blanks, both long enough. Only
        // without the quotes too are five left, 12345, so this row fails unless blanks and quotes
        // are both left out of the count.
        QTest::newRow("new 5 with blanks and quotes") << kOld << "  12\"3\"45  " << "  12\"3\"45  "
                                                      << "changeNewPwdLabel" << length;
        QTest::newRow("confirmation empty") << kOld << "abcdef" << "" << "changeNewPwd2Label"
                                            << "Please enter your password.";
        // Seven characters against six: the two entries are compared with their blanks, although
        // blanks around the current password do no harm in changeSucceeds().
        QTest::newRow("trailing blank differs") << kOld << "abcdef" << "abcdef " << "changeNewPwd2Label"
                                                << "The passwords do not match.";
    }

    void checksInOrder()
    {
        QFETCH(QString, current);
        QFETCH(QString, fresh);
        QFETCH(QString, confirmed);
        QFETCH(QString, failing);
        QFETCH(QString, message);
        openWindow();
        fill(current, fresh, confirmed);
        submit();
        // Looks at all three labels, so a second message beside the expected one fails the row
        // too.
        for (const char* name : {"changePwdLabel", "changeNewPwdLabel", "changeNewPwd2Label"}) {
            if (failing == QLatin1String(name))
                QVERIFY(shows(line(name), message));
            else
                QVERIFY2(line(name)->isHidden(), name);
        }
        // Gives a request sent by mistake time to reach the service before the count is taken.
        QTest::qWait(30);
        QCOMPARE(m_services.requests(kReset).size(), 0);
    }

    void nineteenthCharacterShowsAtOnce()
    {
        openWindow();
        // Eighteen is the longest length allowed, so no message may show yet. The next key makes
        // it nineteen, and the message has to come without submitting or leaving the field.
        type(edit("changeNewPwdEdit"), QString(18, 'a'));
        QVERIFY(line("changeNewPwdLabel")->isHidden());
        QTest::keyClick(focused(), Qt::Key_B);
        QVERIFY(shows(line("changeNewPwdLabel"), QStringLiteral("The password length should be 6 to 18 characters.")));
    }

    void wrongCurrentPassword()
    {
        openWindow();
        // The current password has a valid length, so the window lets it through and the refusal
        // comes from the service.
        fill(QStringLiteral("not-the-one"), QStringLiteral("abcdef"), QStringLiteral("abcdef"));
        submit();
        QTRY_VERIFY(shows(line("changePwdLabel"), QStringLiteral("Current password is incorrect.")));
        QVERIFY(m_window->isVisible());
        QCOMPARE(manager()->getRememberUserPwd(), kOld);
    }

    void changeSucceeds_data()
    {
        QTest::addColumn<bool>("remember");
        QTest::addColumn<QString>("fresh");
        QTest::newRow("remembered, 6") << true << QStringLiteral("sixsix");
        // Eighteen characters with the quote counted. The same text must log in afterwards, so the
        // quote has to be treated alike when the password is set and when it is used.
        QTest::newRow("not remembered, 18 with a quote") << false << QStringLiteral("eighteen\"chars-abc");
    }

    void changeSucceeds()
    {
        QFETCH(bool, remember);
        QFETCH(QString, fresh);
        manager()->setRememberUserLogin(remember);
        openWindow();
        // The blanks around the current password must not make it wrong: the change succeeds only
        // if they are dropped on the way.
        type(edit("changePwdEdit"), QStringLiteral(" ") + kOld + QStringLiteral(" "));
        type(edit("changeNewPwdEdit"), fresh);
        type(edit("changeNewPwd2Edit"), fresh);
        press(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isVisible(), 60000);
        QCOMPARE(m_toasts, QStringList{QStringLiteral("Password changed successfully.")});
        const QJsonObject sent = accountsetup::sentBody(m_services, kReset);
        QCOMPARE(sent.value("email").toString(), kEmail);
        QCOMPARE(sent.value("site").toString(), QStringLiteral("5"));
        // With remembering off, neither stored copy follows the change; both stay kOld although
        // the service already has the new password.
        QCOMPARE(manager()->getRememberUserPwd(), remember ? fresh : kOld);
        QCOMPARE(manager()->getWebPwd(), remember ? fresh : kOld);
        // Two logins show that the service itself changed the password: the new one is accepted
        // and the old one refused.
        QCOMPARE(login(fresh), QStringLiteral("00000"));
        QVERIFY(login(kOld) != QLatin1String("00000"));
    }

    void successWithoutAStringIsNoSuccess_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The code says success, but data is an object where a non-empty string is needed.
        QTest::newRow("data an object") << QByteArray(R"({"code":{"error":"00000","msg":""},"data":{"a":1}})");
        QTest::newRow("data empty") << QByteArray(R"({"code":{"error":"00000","msg":""},"data":""})");
        QTest::newRow("not JSON") << QByteArray("<html>");
    }

    void successWithoutAStringIsNoSuccess()
    {
        QFETCH(QByteArray, reply);
        // The HTTP status is 200, so only the body can tell the window that the change did not
        // succeed.
        QVERIFY(m_services.fail(kReset, 200, 0, 1, reply));
        openWindow();
        fill(kOld, QStringLiteral("abcdef"), QStringLiteral("abcdef"));
        submit();
        QVERIFY(m_services.waitForRequests(kReset, 1));
        // The window stays silent in this case, so there is no change to wait for. The pause lets
        // the reply be handled before the checks that nothing happened.
        QTest::qWait(250);
        QVERIFY(m_window->isVisible());
        QVERIFY(m_toasts.isEmpty());
        QVERIFY(line("changePwdLabel")->isHidden());
        QCOMPARE(manager()->getRememberUserPwd(), kOld);
    }

    void serviceFailureIsSaid_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        QTest::newRow("503") << 503;
        QTest::newRow("404") << 404;
    }

    void serviceFailureIsSaid()
    {
        QFETCH(int, status);
        QVERIFY(m_services.fail(kReset, status));
        openWindow();
        fill(kOld, QStringLiteral("abcdef"), QStringLiteral("abcdef"));
        submit();
        QTRY_VERIFY(shows(line("changePwdLabel"),
                          QStringLiteral("The password could not be changed: the service failed. Please try again.")));
        QVERIFY(m_window->isVisible());
        QVERIFY(m_toasts.isEmpty());
        QCOMPARE(manager()->getRememberUserPwd(), kOld);
        // A failing service does not sign the user out.
        QVERIFY(manager()->getOnline());
    }

    void noRememberedAccountShowsTheAnswer()
    {
        manager()->setRememberUserAccount(QString());
        openWindow();
        fill(kOld, QStringLiteral("abcdef"), QStringLiteral("abcdef"));
        submit();
        QTRY_VERIFY(shows(line("changePwdLabel"), QStringLiteral("Current password is incorrect.")));
        // The request is sent even without an account, with an empty e-mail, and the service's
        // refusal appears as for a wrong password.
        QCOMPARE(accountsetup::sentBody(m_services, kReset).value("email").toString(), QString());
    }

    void forgotPasswordHandsOver()
    {
        bool forgetShownAlone = false;
        bool backHidden = false;
        whenModal<ChangePasswordWindow>([&](ChangePasswordWindow* change) {
            // Registered before the click below, because that click opens the second window and
            // the steps for it must already be waiting.
            whenModal<ForgetpwdWindow>([&](ForgetpwdWindow* forget) {
                forgetShownAlone = !change->isVisible();
                // The way back to the login appears a moment after the window, so a check made at
                // once would prove nothing. With the window as context, the step is dropped if the
                // window goes first.
                QTimer::singleShot(50, forget, [&, forget] {
                    backHidden = !child<QPushButton>(forget, "signupToLoginBtn")->isVisible();
                    click(child<QPushButton>(forget, "closeBtn"));
                });
            });
            click(child<QPushButton>(change, "forgetBtn"));
        });
        // Returns when the modal run is over, so the flags set by the steps above are final here.
        emit manager()->sOpenChangePwdWin();
        QVERIFY(forgetShownAlone);
        QVERIFY(backHidden);
    }

    // The account popup.

    void popupShowsTheAccount_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("shown");
        // Fourteen characters before the @ and twelve from it on make 26, the longest address
        // shown whole. With one more, the label keeps the first 23 and adds three dots, 26 again.
        const QString twentySix = QStringLiteral("abcdefghijklmn@example.com");
        QTest::newRow("26") << twentySix << twentySix;
        QTest::newRow("27") << QStringLiteral("abcdefghijklmno@example.com")
                            << QStringLiteral("abcdefghijklmno@example...");
    }

    void popupShowsTheAccount()
    {
        QFETCH(QString, account);
        QFETCH(QString, shown);
        manager()->setRememberUserAccount(account);
        UcWindow popup;
        QCOMPARE(child<QLabel>(&popup, "labEmail")->text(), shown);
        // The tool tip holds the whole address, also when the label cuts it.
        QVERIFY(child<QLabel>(&popup, "labEmail")->toolTip().contains(account));
    }

    void popupMenuAndLogOut()
    {
        // Without the account center the menu has exactly two entries, as compared below.
        manager()->setAccountCenterVisable(false);
        QWidget host;
        host.resize(400, 300);
        manager()->setShowDialogParent(&host);
        QVERIFY(activate(&host));
        QSignalSpy loggedOut(manager(), &StdUserCenterMgr::sLogOut);
        QStringList emails{kEmail};
        manager()->setAllLoginEmailList(emails);
        manager()->openUcDialog(QPoint(100, 100));
        auto* popup = host.findChild<UcWindow*>();
        QVERIFY(popup);
        QPointer<UcWindow> alive(popup);
        QVERIFY(activate(popup));
        QStringList texts;
        for (QPushButton* button : popup->findChildren<QPushButton*>())
            if (button->text().startsWith(QLatin1Char(' ')))
                texts << button->text();
        QCOMPARE(texts, QStringList({QStringLiteral(" Change Password"), QStringLiteral(" Log out")}));

        // A click inside keeps it.
        QTest::mouseClick(child<QLabel>(popup, "labEmail"), Qt::LeftButton);
        // Time for the popup to go, were it to treat the inner click as one elsewhere.
        QTest::qWait(30);
        QVERIFY(alive);

        for (QPushButton* button : popup->findChildren<QPushButton*>())
            if (button->text() == QLatin1String(" Log out"))
                click(button);
        QTRY_VERIFY(!alive);
        QCOMPARE(loggedOut.count(), 1);
        QVERIFY(!manager()->getOnline());
        QVERIFY(manager()->getManuallyExit());
        // Logging out ends the session and notes that the user chose it. The remembered account,
        // both password copies and the list of e-mails stay.
        QCOMPARE(manager()->getRememberUserAccount(), kEmail);
        QCOMPARE(manager()->getRememberUserPwd(), kOld);
        QCOMPARE(manager()->getWebPwd(), kOld);
        QCOMPARE(manager()->getAllLoginEmailList(), emails);
        manager()->setShowDialogParent(nullptr);
    }

    void closingTheWindowFromThePopup_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("a successful change") << "success";
        QTest::newRow("the close button") << "close";
        QTest::newRow("Forgot password?, then closing that window") << "forgot";
    }

    // Change Password runs from the popup's own button while the popup goes
    // away, as it does once the new window is active. Each way of closing
    // the window leaves the program running: the popup is gone, no window is
    // left modal, and the account entry works again.
    void closingTheWindowFromThePopup()
    {
        QFETCH(QString, way);
        manager()->setAccountCenterVisable(false);
        QWidget host;
        QPointer<UcWindow> popup = accountsetup::openAccountPopup(&host);
        QVERIFY(popup);

        bool popupGoneMeanwhile = false;
        whenModal<ChangePasswordWindow>([&](ChangePasswordWindow* change) {
            QVERIFY(activate(change));
            // The popup is deleted while the click on its own button is still running further up
            // the stack. The check is made inside the modal run for that reason.
            QTRY_VERIFY(popup.isNull());
            // Reached only if the checks above passed. A failing one leaves just this step
            // function, so the flag tells the test body that the popup really went.
            popupGoneMeanwhile = true;
            if (way == QLatin1String("success")) {
                type(child<StdLineEdit>(change, "changePwdEdit"), kOld);
                type(child<StdLineEdit>(change, "changeNewPwdEdit"), QStringLiteral("abcdef"));
                type(child<StdLineEdit>(change, "changeNewPwd2Edit"), QStringLiteral("abcdef"));
                click(child<QPushButton>(change, "submitBtn"));
            } else if (way == QLatin1String("close")) {
                click(child<QPushButton>(change, "closeBtn"));
            } else {
                whenModal<ForgetpwdWindow>([](ForgetpwdWindow* forget) {
                    click(child<QPushButton>(forget, "closeBtn"));
                });
                click(child<QPushButton>(change, "forgetBtn"));
            }
        });
        // Returns only after the window has closed, by which time the popup and the clicked button
        // no longer exist.
        click(menuButton(popup, QStringLiteral(" Change Password")));

        QVERIFY(popupGoneMeanwhile);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(manager()->getRememberUserPwd(),
                 way == QLatin1String("success") ? QStringLiteral("abcdef") : kOld);
        if (way == QLatin1String("success"))
            QVERIFY2(m_toasts.contains(QStringLiteral("Password changed successfully.")), qPrintable(m_toasts.join('|')));
        // Runs pending deleteLater() calls now, so that the search below finds a window only if it
        // was really left behind under the host.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(50);
        QVERIFY(!host.findChild<ChangePasswordWindow*>());

        // The program goes on: a new popup opens and logs out.
        QVERIFY(activate(&host));
        manager()->openUcDialog(QPoint(100, 100));
        popup = host.findChild<UcWindow*>();
        QVERIFY(popup);
        QVERIFY(activate(popup));
        click(menuButton(popup, QStringLiteral(" Log out")));
        QTRY_VERIFY(popup.isNull());
        QVERIFY(!manager()->getOnline());
        manager()->setShowDialogParent(nullptr);
    }

    // A window the program's window takes along while it runs is not
    // touched again when its run returns.
    void windowGoesWithItsParent()
    {
        // On the heap, because the test deletes it itself in the middle of the modal run.
        auto* host = new QWidget;
        host->resize(400, 300);
        manager()->setShowDialogParent(host);
        QVERIFY(activate(host));
        bool shown = false;
        whenModal<ChangePasswordWindow>([&](ChangePasswordWindow*) {
            shown = true;
            // Takes the window along as its child while the window's own run is still on the
            // stack.
            delete host;
        });
        emit manager()->sOpenChangePwdWin();
        QVERIFY(shown);
        QVERIFY(!QApplication::activeModalWidget());
        // The manager must not hold on to the deleted host: its dialog parent reads as null
        // without anyone having cleared it.
        QVERIFY(!manager()->getShowDialogParent());
    }

    void popupGoesWhenAnotherWindowIsActivated()
    {
        manager()->setAccountCenterVisable(true);
        manager()->openUcDialog(QPoint(50, 50));
        UcWindow* popup = nullptr;
        // No host is set in this test, so the popup is looked for among the top-level windows.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<UcWindow*>(top))
                popup = found;
        QVERIFY(popup);
        QPointer<UcWindow> alive(popup);
        QVERIFY(activate(popup));
        QVERIFY(menuButton(popup, QStringLiteral(" Account Center")));
        QWidget other;
        QVERIFY(activate(&other));
        QTRY_VERIFY(!alive);
    }

    void accountCenterAddressCarriesNoPassword()
    {
        manager()->setAccountCenterVisable(true);
        // The plus matters: left as it is in a query, it is commonly read as a blank, so it has to
        // travel as %2B.
        manager()->setRememberUserAccount(QStringLiteral("hedy+film@example.com"));
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        // On the heap, since the popup deletes itself once an entry is chosen.
        auto* popup = new UcWindow;
        popup->initMenu(true);
        QPointer<UcWindow> alive(popup);
        popup->show();
        click(menuButton(popup, QStringLiteral(" Account Center")));
        // Taken back before the catcher goes out of scope, so that no later address is sent to a
        // dead object.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QTRY_VERIFY(!alive);
        QCOMPARE(catcher.opened.size(), 1);
        // Fully encoded, because the default form may decode escapes and hide whether the plus and
        // the @ were encoded.
        const QString address = catcher.opened.first().toString(QUrl::FullyEncoded);
        QCOMPARE(address, QStringLiteral("https://www.example.com/account?email=hedy%2Bfilm%40example.com"));
        // init() stored kOld as both the remembered and the web password, so there was a password
        // that could have ended up in the address.
        QVERIFY(!address.contains(kOld));
        QVERIFY(!address.contains(QStringLiteral("password")));
    }
};

QTEST_MAIN(TestChangePasswordWindow)
#include "tst_changepasswordwindow.moc"
