// The account road from the home window against the local account service
// and a secret store of the test's own: the account windows close on success
// however long the store takes, the title bar's account entry and its popup,
// the silent re-login at start, the web eraser for a signed-out user, and
// the e-mail of the downloader's problem report.
#include "windowtestenv.h"

#include "private_keyring.h"
#include "services_fixture.h"

#include "backends/teskimgprocessor.h"
#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"
#include "eraser/removeimagemarkpage.h"
#include "shell/home/homepage.h"
#include "shell/settings/config.h"
#include "shell/settings/secretstore.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"
#include "shell/backendlink/user.h"

#include "account/changepasswordwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"
#include "account/ucwindow.h"
#include "account/usercenter.h"
#include "engine/libraryitem.h"
#include "ui/downloaderwd.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"
#include "ui/reportanissue.h"
#include "widgets/stdloading.h"

#include "../../account/windowdriver.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>


using namespace windowdriver;

namespace {

// Used for the seeded accounts and typed by fillLogin and fillSignup, so both sides agree.
// renewalAtStart seeds a different password to get a refusal.
const QString kPassword = QStringLiteral("secret-123");

} // namespace

// The tests share one set of windows, one account service and one secret store, all made in
// initTestCase. init signs out before each test, but accounts on the service and values in the
// store stay, so the tests that seed an account each use an address of their own.
class TestAccountRoad : public QObject
{
    Q_OBJECT
public:
    explicit TestAccountRoad(ShellTestEnv &) {}

private:
    PrivateKeyring m_keyring;
    ServicesFixture m_services;
    QTemporaryDir m_dir;
    // The processor has this object as its parent. The two windows have none and are deleted in
    // cleanupTestCase.
    TeskImgProcessor *m_processor = nullptr;
    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;

    // Puts the account on the service through its control channel rather than the sign-up form, so
    // the program under test is not signed in by it. Callers check the result, because a missing
    // account would otherwise show up later as a puzzling login failure.
    bool seed(const QString &email, const QString &password)
    {
        const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
        return m_services.control(QStringLiteral("accounts"), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    // Reads the store anew at each call, which lets QTRY_COMPARE poll it while a write is still on
    // its way.
    static QString storedPassword() { return SecretStore().read(QStringLiteral("member_remember_login_pwd")); }

    // Clears both marks of a login first and emits the signal last, because the title bar's entry
    // is brought up to date by the signal. The remembered account and the stored password are left
    // alone, so a test must not expect them to be empty.
    static void signOut()
    {
        Config::instance()->setAutoLogin(false);
        StdUserCenterMgr::getInstance()->setOnline(false);
        emit User::instance()->sUserInfoUpdate();
    }

    // A modal window still open after the hang bound is closed, so a fault
    // fails the test instead of hanging it.
    class ModalBound
    {
    public:
        // Has to be made before the click that opens the window: that click does not return until
        // the window is closed, and the timer fires inside the window's own event loop. It is
        // single-shot, so it closes at most one window. Leaving the scope destroys the timer, and
        // a bound that was not reached has no effect.
        ModalBound()
        {
            m_timer.setSingleShot(true);
            QObject::connect(&m_timer, &QTimer::timeout, [this] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    stuck = true;
                    modal->close();
                }
            });
            m_timer.start(VANTORIX_HANG_BOUND_MS);
        }
        bool stuck = false;

    private:
        QTimer m_timer;
    };

    // Both fields are emptied first, because the window may open with a remembered account and
    // password and typing would add to them. keys names no widget, so it relies on clearByKeys
    // having left the focus in the field just emptied. The function does not wait for the
    // service's answer.
    static void fillLogin(LoginWindow *window, const QString &email)
    {
        QLineEdit *emailEdit = child<QComboBox>(window, "loginEmailComboBox")->lineEdit();
        clearByKeys(emailEdit);
        keys(email);
        clearByKeys(child<QLineEdit>(window, "loginPwdEdit"));
        keys(kPassword);
        click(child<QAbstractButton>(window, "loginBtn"));
    }

    static void fillSignup(SignupWindow *window, const QString &email)
    {
        type(child<QLineEdit>(window, "signupEmailEdit"), email);
        type(child<QLineEdit>(window, "signupPwdEdit"), kPassword);
        click(child<QAbstractButton>(window, "signupBtn"));
    }

    // Searched for in the title bar and not among all widgets, because the submit button of the
    // Login window is also named loginBtn.
    QPushButton *accountEntry() const
    {
        return m_home->titleBar()->findChild<QPushButton *>(QStringLiteral("loginBtn"));
    }

    // Logs in through the title bar's entry, as a user does.
    void logInFromTheTitleBar(const QString &email)
    {
        bool filled = false;
        ModalBound bound;
        // Registered before the click, because the click stays inside the Login window's event
        // loop until that window closes. The callback fills in the form from within that loop, and
        // filled proves that it ran at all.
        whenModal<LoginWindow>([&](LoginWindow *window) {
            fillLogin(window, email);
            filled = true;
        });
        click(accountEntry());
        QVERIFY(filled);
        QVERIFY(!bound.stuck);
        QVERIFY(Config::instance()->isAutoLogin());
    }

    // The click returns with the popup still open, so the popup is polled for instead of being
    // handled in a modal callback. The result is null when nothing shows within the bound, and
    // callers check it before use.
    static UcWindow *openPopup(QPushButton *entry)
    {
        click(entry);
        if (!QTest::qWaitFor([] { return visiblePopup() != nullptr; }, VANTORIX_HANG_BOUND_MS))
            return nullptr;
        return visiblePopup();
    }

    // Hidden popups are passed over, so one that was closed but not yet deleted does not count as
    // open.
    static UcWindow *visiblePopup()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *popup = qobject_cast<UcWindow *>(window); popup && popup->isVisible())
                return popup;
        }
        return nullptr;
    }

    // Matches the whole shown text apart from spaces at its ends, so it depends on the language in
    // use. Null means there is no such entry, which entryShowsTheAccountAndLogsOut uses to prove
    // that one is absent.
    static QPushButton *menuEntry(UcWindow *popup, const QString &text)
    {
        for (QPushButton *button : popup->findChildren<QPushButton *>()) {
            if (button->text().trimmed() == text)
                return button;
        }
        return nullptr;
    }

    // The service's answer to a login with these values.
    static QString loginAnswer(const QString &email, const QString &password)
    {
        // The spy is connected before the request goes out, so the answer cannot be missed. This
        // login goes past the windows, straight to the service, and so shows which password the
        // service holds now; the tests take "00000" as success.
        QSignalSpy answer(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        UserCenter::getInstance()->login(email, password);
        if (!answer.wait(60000))
            return QStringLiteral("no answer");
        return answer.first().first().toString();
    }

    // The e-mail a failed download's problem report starts with.
    // The report opens without waiting in the click, and goes when closed.
    static QString reportEmail(DownloadingOperateWd *row)
    {
        // The slot is invoked by its name, so renaming it still compiles and shows up only at run
        // time, as the text for a missing report.
        QMetaObject::invokeMethod(row, "onReportClicked");
        QPointer<ReportAnIssue> report;
        // The report is held in a QPointer, which turns null when the report is deleted. The
        // second wait below uses that as the sign that it is gone, so the next call cannot pick up
        // the old one.
        const bool shown = QTest::qWaitFor([&] {
            for (ReportAnIssue *open : row->findChildren<ReportAnIssue *>())
                if (open->isVisible())
                    report = open;
            return !report.isNull();
        }, 10000);
        // The texts in angle brackets stand apart from an empty e-mail, which is the right result
        // for a signed-out user.
        if (!shown)
            return QStringLiteral("<no report>");
        const QString email = child<QLineEdit>(report, "emailLineEdit")->text();
        report->reject();
        if (!QTest::qWaitFor([&] { return report.isNull(); }, 10000))
            return QStringLiteral("<report left open>");
        return email;
    }

    // Each call writes the same file in the temporary folder again. An empty path means that the
    // picture could not be saved.
    QString picture()
    {
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(QColor(30, 120, 200));
        const QString file = m_dir.filePath(QStringLiteral("photo.png"));
        return image.save(file) ? file : QString();
    }

    // The eraser's marking page with a picture, Mode II chosen and one mark.
    void prepareModeTwoErase(RemoveImageMarkPage &page)
    {
        page.resize(1024, 632);
        page.show();
        const QString file = picture();
        QVERIFY(page.checkImageFile(file, false));
        page.openImage(file);
        auto *board = page.findChild<ImageBoard *>(QStringLiteral("imageBoard"));
        // The mark below is set at (30, 30) in the painter, so the painter must have been given
        // its size first. That happens as events run, hence the polling.
        QTRY_VERIFY(board->painter()->geometry().width() > 10);
        QTest::mouseClick(page.findChild<QWidget *>(QStringLiteral("proBtn")), Qt::LeftButton);
        QTest::mouseClick(board->painter(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        // The button being enabled is the sign that the mark was taken. Callers click it next, and
        // a click on a disabled button would do nothing.
        QTRY_VERIFY(page.findChild<QPushButton *>(QStringLiteral("removeBtn"))->isEnabled());
    }

    // Both counters are totals since the service started, so tests note the value beforehand and
    // compare the difference.
    int keyRequests() const { return m_services.requests(QStringLiteral("/v1/tarnello/api/encryptionKey")).size(); }
    int eraseRequests() const { return m_services.requests(QStringLiteral("/v1/eraser")).size(); }

private slots:
    void initTestCase()
    {
        // The store of the test's own comes first, so that secrets asked for by the windows made
        // below are looked up there. The services follow for the same reason, before a window can
        // send a request.
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorString()));
        SecretStore::setTimeout(20000);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // The binding the web modes take their keys from; no local library.
        m_processor = new TeskImgProcessor(m_dir.filePath(QStringLiteral("no-such-library.so")), this);
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        // The account manager is configured once the window has shown.
        QTRY_VERIFY(!StdUserCenterMgr::getInstance()->getLoginEmail().isEmpty());
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
    }

    // QtTest calls this before every row of a data-driven test as well, so each row starts signed
    // out.
    void init() { signOut(); }

    void windowClosesWhileTheStoreIsSilent_data()
    {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<QString>("email");
        QTest::newRow("sign up") << true << QStringLiteral("new.user@example.com");
        QTest::newRow("login") << false << QStringLiteral("old.user@example.com");
    }

    // The store answers nothing until the window is gone: a success closes
    // the window and signs in all the same, and the password is kept once
    // the store answers.
    void windowClosesWhileTheStoreIsSilent()
    {
        QFETCH(bool, signUp);
        QFETCH(QString, email);
        // A login needs an account that exists, while a sign-up needs an address the service does
        // not know yet, so nothing is seeded for it.
        if (!signUp)
            QVERIFY(seed(email, kPassword));
        StdUserCenterMgr *manager = StdUserCenterMgr::getInstance();
        bool filled = false;
        // Paused before the window opens, so a read of the store while it opens is held up just
        // like the write after the success.
        m_keyring.pause();
        ModalBound bound;
        if (signUp) {
            whenModal<SignupWindow>([&](SignupWindow *window) {
                fillSignup(window, email);
                filled = true;
            });
            emit manager->sOpenSignWin();
        } else {
            whenModal<LoginWindow>([&](LoginWindow *window) {
                fillLogin(window, email);
                filled = true;
            });
            manager->openForLoginDialog();
        }
        QVERIFY(filled);
        QVERIFY2(!bound.stuck, "the window stayed open after the success");
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Config::instance()->isAutoLogin());
        // The account name is available while the store is still paused; only the password has to
        // wait for it.
        QCOMPARE(manager->getRememberUserAccount(), email);

        m_keyring.resume();
        QTRY_COMPARE(storedPassword(), kPassword);
    }
    // Signed in, the entry shows the account where "Login" stood; a click
    // opens the account popup, whose Log out brings "Login" back.
    void entryShowsTheAccountAndLogsOut()
    {
        const QString email = QStringLiteral("popup.user@example.com");
        QVERIFY(seed(email, kPassword));
        QCOMPARE(accountEntry()->text(), QStringLiteral("Login"));
        logInFromTheTitleBar(email);
        QCOMPARE(accountEntry()->text(), email);
        QVERIFY(accountEntry()->isVisible());

        UcWindow *popup = openPopup(accountEntry());
        QVERIFY(popup);
        QVERIFY(!menuEntry(popup, QStringLiteral("Account Center")));
        QVERIFY(menuEntry(popup, QStringLiteral("Change Password")));
        click(menuEntry(popup, QStringLiteral("Log out")));
        // The popup may still be closing when the click returns, so its end is polled for. The
        // entry and both login marks are then read at once.
        QTRY_VERIFY(!visiblePopup());
        QCOMPARE(accountEntry()->text(), QStringLiteral("Login"));
        QVERIFY(!Config::instance()->isAutoLogin());
        QVERIFY(!StdUserCenterMgr::getInstance()->getOnline());

        // Signed out, the entry opens the Login window again.
        bool loginShown = false;
        // Rejecting the window lets the click below return without a login; the flag is the proof
        // that the window came up.
        whenModal<LoginWindow>([&](LoginWindow *window) {
            loginShown = true;
            window->reject();
        });
        click(accountEntry());
        QVERIFY(loginShown);
    }

    void longAccountIsElided()
    {
        const QString email = QStringLiteral("a.very.long.account.name.for.the.bar@example.com");
        // No service is needed here: the remembered account, the login flag and the signal are
        // enough to make the entry show an account.
        StdUserCenterMgr::getInstance()->setRememberUserAccount(email);
        Config::instance()->setAutoLogin(true);
        emit User::instance()->sUserInfoUpdate();
        const QString shown = accountEntry()->text();
        QVERIFY2(shown != email && shown.contains(QChar(0x2026)), qPrintable(shown));
        // The cut is in the middle, so the start "a.very" and the end ".com" both stay readable
        // around the "…". The tool tip carries the whole address.
        QVERIFY2(shown.startsWith(QStringLiteral("a.very")) && shown.endsWith(QStringLiteral(".com")), qPrintable(shown));
        QVERIFY(accountEntry()->toolTip().contains(email));
    }

    // Change Password in the popup changes it on the account service.
    void popupChangesThePassword()
    {
        const QString email = QStringLiteral("changer@example.com");
        const QString newPassword = QStringLiteral("fresh-456");
        QVERIFY(seed(email, kPassword));
        logInFromTheTitleBar(email);

        UcWindow *popup = openPopup(accountEntry());
        QVERIFY(popup);
        bool submitted = false;
        ModalBound bound;
        // The form takes the old password once and the new one twice. As with the login, the
        // callback must be registered before the click that opens the window.
        whenModal<ChangePasswordWindow>([&](ChangePasswordWindow *window) {
            type(child<QLineEdit>(window, "changePwdEdit"), kPassword);
            type(child<QLineEdit>(window, "changeNewPwdEdit"), newPassword);
            type(child<QLineEdit>(window, "changeNewPwd2Edit"), newPassword);
            click(child<QAbstractButton>(window, "submitBtn"));
            submitted = true;
        });
        click(menuEntry(popup, QStringLiteral("Change Password")));
        QVERIFY(submitted);
        QVERIFY(!bound.stuck);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // Asks the service itself, so the change is proved there and not only in the program: the
        // new password is accepted and the old one is not.
        QCOMPARE(loginAnswer(email, newPassword), QStringLiteral("00000"));
        QVERIFY(loginAnswer(email, kPassword) != QStringLiteral("00000"));
        QTRY_COMPARE(storedPassword(), newPassword);
    }
    void escapeWhileARequestIsOut_data()
    {
        QTest::addColumn<bool>("changePassword");
        QTest::newRow("change password") << true;
        QTest::newRow("login") << false;
    }

    // Escape while the spinner turns leaves the window open, as the blocked
    // close button does; the answer then closes it, and the secret store
    // holds the password the service now knows.
    void escapeWhileARequestIsOut()
    {
        QFETCH(bool, changePassword);
        const QString email = changePassword ? QStringLiteral("escaper@example.com") : QStringLiteral("escape.login@example.com");
        const QString newPassword = QStringLiteral("fresh-789");
        QVERIFY(seed(email, kPassword));
        if (changePassword) {
            logInFromTheTitleBar(email);
            // Waits for the login's own write to end. Otherwise the old password could reach the
            // store late, after the new one, and the last check would not show a real change.
            QTRY_COMPARE(storedPassword(), kPassword);
        }
        const QString path = changePassword ? QStringLiteral("/web/v2/reset") : QStringLiteral("/web/v2/login");
        // Only the path used by this row is slowed, reset or login, so that the answer comes well
        // after Escape has been pressed.
        QVERIFY(m_services.delay(path, 4000));

        bool stayedOpen = false;
        bool escaped = false;
        // Shared by both windows through their base class. If the spinner never shows, escaped
        // stays false and the test fails on that, instead of passing without the key having been
        // pressed.
        const auto escapeWhileWaiting = [&](BaseDialog *window, QAbstractButton *submit) {
            click(submit);
            auto *spinner = window->findChild<StdLoading *>();
            if (!QTest::qWaitFor([spinner] { return spinner && spinner->isVisible(); }, VANTORIX_HANG_BOUND_MS))
                return;
            escaped = true;
            press(Qt::Key_Escape);
            // Read right after the key, while the request is still out. Later the answer closes
            // the window, and the value would say nothing about Escape.
            stayedOpen = window->isVisible();
        };
        ModalBound bound;
        if (changePassword) {
            UcWindow *popup = openPopup(accountEntry());
            QVERIFY(popup);
            whenModal<ChangePasswordWindow>([&](ChangePasswordWindow *window) {
                type(child<QLineEdit>(window, "changePwdEdit"), kPassword);
                type(child<QLineEdit>(window, "changeNewPwdEdit"), newPassword);
                type(child<QLineEdit>(window, "changeNewPwd2Edit"), newPassword);
                escapeWhileWaiting(window, child<QAbstractButton>(window, "submitBtn"));
            });
            click(menuEntry(popup, QStringLiteral("Change Password")));
        } else {
            whenModal<LoginWindow>([&](LoginWindow *window) {
                // The steps of fillLogin are written out here because the final click has to be
                // made by escapeWhileWaiting.
                QLineEdit *emailEdit = child<QComboBox>(window, "loginEmailComboBox")->lineEdit();
                clearByKeys(emailEdit);
                keys(email);
                clearByKeys(child<QLineEdit>(window, "loginPwdEdit"));
                keys(kPassword);
                escapeWhileWaiting(window, child<QAbstractButton>(window, "loginBtn"));
            });
            click(accountEntry());
        }
        QVERIFY(escaped);
        QVERIFY2(stayedOpen, "Escape closed the window while its request was out");
        QVERIFY(!bound.stuck);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY(Config::instance()->isAutoLogin());
        QTRY_COMPARE(storedPassword(), changePassword ? newPassword : kPassword);
    }

    void renewalAtStart_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<bool>("signedIn");
        // A failure of 0 means that none is set up: the service answers by itself and refuses the
        // password. In the other row the login path answers with HTTP status 502.
        QTest::newRow("service refuses the password") << 0 << false;
        QTest::newRow("service unreachable") << 502 << true;
    }

    // The password changed elsewhere: the re-login at start is refused and
    // the program signs out, keeping the account for the next login. A
    // service out of reach proves nothing and changes nothing.
    void renewalAtStart()
    {
        QFETCH(int, failure);
        QFETCH(bool, signedIn);
        const QString email = QStringLiteral("renewer%1@example.com").arg(failure);
        // The service's password differs from the remembered one in both rows, so the second row
        // stays signed in only because the failure is not taken for a refusal.
        QVERIFY(seed(email, QStringLiteral("changed-elsewhere")));
        StdUserCenterMgr *manager = StdUserCenterMgr::getInstance();
        manager->setRememberUserAccount(email);
        manager->setRememberUserPwd(kPassword);
        // The write must have reached the store before checkAutoLogin runs, since the re-login
        // needs the remembered password.
        QTRY_COMPARE(storedPassword(), kPassword);
        Config::instance()->setAutoLogin(true);
        emit User::instance()->sUserInfoUpdate();
        QCOMPARE(accountEntry()->text(), email);
        if (failure != 0)
            QVERIFY(m_services.fail(QStringLiteral("/web/v2/login"), failure));

        QSignalSpy answer(UserCenter::getInstance(), &UserCenter::sLoginResponse);
        User::instance()->checkAutoLogin();
        QVERIFY(answer.wait(60000));
        QCOMPARE(Config::instance()->isAutoLogin(), signedIn);
        QCOMPARE(accountEntry()->text(), signedIn ? email : QStringLiteral("Login"));
        QCOMPARE(Config::instance()->getRememberLoginAccount(), email);
        // A refusal also removes the password from the store, while the account name checked above
        // remains. After a 502 both are still there.
        QTRY_COMPARE(storedPassword(), signedIn ? kPassword : QString());
    }
    // Signed in, a failed download's problem report starts with the
    // account's e-mail, also for a row made before the login.
    void problemReportStartsWithTheEmail()
    {
        DownloaderWd *downloader = m_work->downloaderPage();
        QVERIFY(downloader);
        // The page loads its lists in the turn after it is made.
        QCoreApplication::processEvents();
        // Deferred deletes are sent explicitly, so that widgets already given up are gone before
        // findChild below looks for the row.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LibraryItemPtr item(new LibraryItem);
        item->fileId = 4711;
        item->title = QStringLiteral("clip");
        item->source_url = QStringLiteral("https://www.example.com/video/1");
        QVERIFY(downloader->downloadingList()->addLibraryItem(item));
        auto *row = downloader->findChild<DownloadingOperateWd *>();
        QVERIFY(row);
        // The same row serves all three reports: signed out, signed in and signed out again. This
        // shows that the e-mail is looked up when a report opens, not when the row is made.
        QCOMPARE(reportEmail(row), QString());

        const QString email = QStringLiteral("reporter@example.com");
        StdUserCenterMgr::getInstance()->setRememberUserAccount(email);
        Config::instance()->setAutoLogin(true);
        emit User::instance()->sUserInfoUpdate();
        QCOMPARE(reportEmail(row), email);
        signOut();
        QCOMPARE(reportEmail(row), QString());
    }
    // Signed out, Erase in Mode II says an account is needed and opens the
    // Login window; after the login the erase goes out by itself, with the
    // keys the login brought.
    void modeTwoAsksForALoginThenErases()
    {
        const QString email = QStringLiteral("eraser.user@example.com");
        QVERIFY(seed(email, kPassword));
        // Both keys are emptied, so that values left by an earlier test cannot serve the erase.
        // The keys then have to come from the login, which the count of key requests confirms
        // below.
        m_processor->setServiceKey(QString());
        m_processor->setBriaApiToken(QString());
        const int keysBefore = keyRequests();
        const int erasesBefore = eraseRequests();
        RemoveImageMarkPage page;
        prepareModeTwoErase(page);
        auto *board = page.findChild<ImageBoard *>(QStringLiteral("imageBoard"));
        QSignalSpy erased(board, &ImageBoard::sRemoveMarkOk);
        QSignalSpy failed(board, &ImageBoard::sCreateFailed);

        QStringList notices;
        ModalBound bound;
        whenModal<LoginWindow>([&](LoginWindow *window) {
            // The labels are gathered while the Login window is open, because the notice may be
            // gone by the time the click returns.
            for (QLabel *label : page.findChildren<QLabel *>()) {
                if (label->isVisible() && !label->text().isEmpty())
                    notices.append(label->text());
            }
            fillLogin(window, email);
        });
        // Returns only after the Login window has closed, so the checks that follow see the state
        // just after the login.
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("removeBtn")), Qt::LeftButton);
        QVERIFY(!bound.stuck);
        QVERIFY(notices.contains(QStringLiteral("Mode II needs an account: please log in to continue.")));
        QCOMPARE(eraseRequests(), erasesBefore); // nothing went out before the login
        // The count above shows that the erase had not gone out yet, so its signal is still to
        // come and the wait cannot miss it.
        QVERIFY(erased.wait(60000));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(keyRequests(), keysBefore + 1);
        QCOMPARE(eraseRequests(), erasesBefore + 1);
    }

    void modeTwoWithoutLoginSendsNothing()
    {
        RemoveImageMarkPage page;
        prepareModeTwoErase(page);
        const int erasesBefore = eraseRequests();
        whenModal<LoginWindow>([](LoginWindow *window) { window->reject(); });
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("removeBtn")), Qt::LeftButton);
        // Turning the login down keeps the picture and the mark, so Erase can be clicked again.
        QVERIFY(page.findChild<QPushButton *>(QStringLiteral("removeBtn"))->isEnabled());
        // Runs the event loop for a moment, so that a request sent late would still be counted.
        QTest::qWait(200);
        QCOMPARE(eraseRequests(), erasesBefore);
    }

    void refusedTokenIsFetchedAgainOnce_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("stale token") << 1 << true;
        QTest::newRow("refused twice") << 2 << false;
    }

    // Signed in, a 401 from the web eraser fetches the keys again and sends
    // the erase once more; a second 401 is shown.
    void refusedTokenIsFetchedAgainOnce()
    {
        QFETCH(int, refusals);
        QFETCH(bool, succeeds);
        // The login flag and two keys set by hand stand in for a login, so the erase goes out at
        // once with the token it has and no Login window is needed.
        Config::instance()->setAutoLogin(true);
        m_processor->setServiceKey(QStringLiteral("loaded"));
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        // Limits the 401 answers to the given number: with 1 the second erase goes through, with 2
        // both are refused.
        QVERIFY(m_services.fail(QStringLiteral("/v1/eraser"), 401, 0, refusals));
        const int keysBefore = keyRequests();
        const int erasesBefore = eraseRequests();
        RemoveImageMarkPage page;
        prepareModeTwoErase(page);
        auto *board = page.findChild<ImageBoard *>(QStringLiteral("imageBoard"));
        QSignalSpy erased(board, &ImageBoard::sRemoveMarkOk);
        QSignalSpy failed(board, &ImageBoard::sCreateFailed);
        QTest::mouseClick(page.findChild<QPushButton *>(QStringLiteral("removeBtn")), Qt::LeftButton);
        // Waits for either outcome, so a wrong one fails on the next line and not through a
        // timeout.
        QTRY_COMPARE(erased.count() + failed.count(), 1);
        QCOMPARE(erased.count(), succeeds ? 1 : 0);
        if (!succeeds)
            QCOMPARE(failed.first().first().toInt(), 401);
        // Both rows end with the same counts: the first erase, one fetch of the keys, then the
        // second erase. A third attempt would raise the erase count by 3 and fail here.
        QCOMPARE(keyRequests(), keysBefore + 1);
        QCOMPARE(eraseRequests(), erasesBefore + 2);
    }
};

WINDOW_TEST_MAIN(TestAccountRoad)
#include "tst_account_road.moc"
