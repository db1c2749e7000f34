/*
 * Drives the home window and the work window through their navigation calls and checks what
 * follows: the page kind, the current page of the work window's stack, which window is visible and
 * where, and the state kept in shared singletons. One pair of windows serves the whole run, and
 * init() returns to the home window at normal size before each test and data row. Pages and
 * singleton values live on between tests, and Qt Test runs slots in declaration order. The check
 * that tool pages are still unbuilt therefore has to stay ahead of the tests that open them.
 */
#include "windowtestenv.h"

#include "backends/removebg.h"
#include "backends/removemark.h"
#include "shell/windows/detailwindow.h"
#include "shell/home/homepage.h"
#include "shell/windows/mainwindow.h"
#include "shell/settings/config.h"
#include "shell/settings/database.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/titlebar.h"
#include "eraser/imageremovepage.h"
#include "shell/backendlink/user.h"

#include "account/stdusercentermgr.h"
#include "ui/downloaderwd.h"
#include "upgrade/stdupgrademgr.h"

#include <QStackedWidget>
#include <QLabel>
#include <QWindow>
#include <QtTest>
#include <functional>

using Navigation = std::function<void(MainWindow *)>;
// Lets a Navigation travel in a QVariant, which addColumn and QFETCH need in order to hold a
// function in a data row. The macro has to stand outside any namespace or class.
Q_DECLARE_METATYPE(Navigation)

// The two windows: page kinds, the page each navigation shows, and the
// hand-over of place, size and maximised state between them.
class TestNavigation : public QObject
{
    Q_OBJECT
public:
    explicit TestNavigation(ShellTestEnv &) {}

private:
    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;

    QString currentPage() const { return m_work->pageStack()->currentWidget()->objectName(); }

    // Puts the home window at a known place before a hand-over. The maximised state is dropped
    // first so that the rectangle applies to the normal window, and pending events are run so that
    // the move and resize have been handled before the caller goes on.
    void showHomeNormal(const QRect &geometry)
    {
        m_home->showNormal();
        m_home->setGeometry(geometry);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        // The home page is built a turn after the window shows, through the
        // thread pool; under load that takes more than one short wait.
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        // The windows made here with new must be the ones instance() hands out, since other code
        // reaches them that way.
        QCOMPARE(DetailWindow::instance(), m_work);
        QCOMPARE(MainWindow::instance(), m_home);
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
        // Deleting a window must also clear its instance pointer, or later callers would be given
        // a dangling one.
        QVERIFY(!MainWindow::instance());
        QVERIFY(!DetailWindow::instance());
    }

    // Runs before each data row as well as each plain test. Going home comes first and
    // showNormal() second, because the hand-over can bring a maximised state back with it.
    void init()
    {
        m_home->gotoHome();
        m_home->showNormal();
    }

    void bothWindowsReachTheScreenFrameless()
    {
        // The casts give the braced list a single element type; with two different pointer types
        // the loop would not compile.
        for (QWidget *window : {static_cast<QWidget *>(m_home), static_cast<QWidget *>(m_work)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // Read from the native window's QWindow, not from the widget, to see what was really
            // passed on. windowHandle() is null until the native window exists, hence the show()
            // and the wait before it.
            const Qt::WindowFlags flags = window->windowHandle()->flags();
            QVERIFY(flags & Qt::FramelessWindowHint);
            QVERIFY(flags & Qt::WindowMinimizeButtonHint);
            QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        }
    }

    // Needs a work window whose tools have not been opened. Opening one in an earlier slot would
    // make the first loop fail.
    void toolPagesAreBuiltOnFirstUse()
    {
        // Four of the five places in the stack; the downloader is not among them.
        const DetailWindow::PageIndex tools[] = {DetailWindow::VideoRemoveIndex, DetailWindow::VideoAddIndex,
                                                 DetailWindow::ImageRemoveIndex, DetailWindow::ImageBgRemoveIndex};
        for (DetailWindow::PageIndex index : tools)
            QVERIFY(!m_work->isPageBuilt(index));
        // findChild() searches the whole tree, so this also rules out a page built early but not
        // yet placed in the stack.
        QVERIFY(!m_work->findChild<ImageRemovePage *>());

        // The stand-in that was current gives its place to the page.
        m_home->gotoImageRemovePage(RemoveMark::Text);
        auto *eraser = m_work->findChild<ImageRemovePage *>();
        QVERIFY(eraser);
        QCOMPARE(eraser->objectName(), QStringLiteral("imageRemovePage"));
        QCOMPARE(m_work->pageStack()->count(), 5);
        QCOMPARE(m_work->pageStack()->widget(DetailWindow::ImageRemoveIndex), static_cast<QWidget *>(eraser));
        QCOMPARE(m_work->pageStack()->currentWidget(), static_cast<QWidget *>(eraser));
        // Asking for the page again must return the one already built, not a second one.
        QCOMPARE(m_work->imageRemovePage(), eraser);
        m_home->gotoHome();

        // Home from the downloader shows the video eraser's place without building it.
        m_home->gotoTiktokDownloaderPage();
        m_home->gotoHome();
        QCOMPARE(currentPage(), QStringLiteral("videoRemovePage"));
        // The image eraser is left out here because it was built above.
        for (DetailWindow::PageIndex index : {DetailWindow::VideoRemoveIndex, DetailWindow::VideoAddIndex,
                                              DetailWindow::ImageBgRemoveIndex})
            QVERIFY(!m_work->isPageBuilt(index));
    }

    void homePageIsInThePageArea()
    {
        auto *home = m_home->findChild<HomePage *>(QStringLiteral("homePage"));
        QVERIFY(home);
        // A tile's signal opens its tool.
        emit home->sVideoRemoveMark();
        // Checked straight after the emit with no wait, so the navigation has to finish while the
        // signal is being delivered.
        QCOMPARE(m_home->pageKind(), MainWindow::KindVideoRemove);
        QVERIFY(m_work->isVisible());
    }

    void stackOrder()
    {
        // PageIndex values are used directly as stack positions, so the order of these names is a
        // contract. It also matches the kinds in pageKinds_data(): position 0 is the video eraser
        // and position 4 the downloader.
        QStackedWidget *stack = m_work->pageStack();
        QCOMPARE(stack->count(), 5);
        const QStringList names = {"videoRemovePage", "videoAddPage", "imageRemovePage",
                                   "imageBgRemoveWoringPage", "downloaderPage"};
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(stack->widget(i)->objectName(), names.at(i));
    }

    void downloaderIsBranded()
    {
        DownloaderWd *downloader = m_work->downloaderPage();
        QCOMPARE(downloader->product(), QStringLiteral("Vantorix 1.2.1"));
        // The ending alone is compared, which leaves the test independent of the host in front of
        // it.
        QVERIFY(downloader->reportUrl().endsWith(QLatin1String("/feedback/addFeedback")));
        QVERIFY(!downloader->appLogo().isNull());
    }

    // Kinds are written as plain numbers, so the rows also pin the values of the enum: reordering
    // it breaks them even if navigation still works.
    void pageKinds_data()
    {
        QTest::addColumn<Navigation>("go");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::newRow("video remove") << Navigation([](MainWindow *w) { w->gotoVideoRemovePage(); })
                                      << 0 << "videoRemovePage";
        QTest::newRow("video add mark") << Navigation([](MainWindow *w) { w->gotoVideoAddMarkPage(false); })
                                        << 1 << "videoAddPage";
        QTest::newRow("image remove")
            << Navigation([](MainWindow *w) { w->gotoImageRemovePage(RemoveMark::Text); }) << 2 << "imageRemovePage";
        QTest::newRow("background removal")
            << Navigation([](MainWindow *w) { w->gotoImageRemoveBgPage(RemoveBg::Product); }) << 3
            << "imageBgRemoveWoringPage";
        // A second way to kind 3, to show that both entries lead to the same page.
        QTest::newRow("background page type")
            << Navigation([](MainWindow *w) { w->setRemoveBgPageType(RemovePageDefault); }) << 3
            << "imageBgRemoveWoringPage";
        QTest::newRow("downloader") << Navigation([](MainWindow *w) { w->gotoTiktokDownloaderPage(); }) << 4
                                    << "downloaderPage";
    }

    void pageKinds()
    {
        QFETCH(Navigation, go);
        QFETCH(int, kind);
        QFETCH(QString, page);
        // Relies on init() having gone home; without it a row would start from the page the row
        // before had opened.
        QCOMPARE(m_home->pageKind(), MainWindow::KindHome);
        go(m_home);
        QCOMPARE(int(m_home->pageKind()), kind);
        QCOMPARE(currentPage(), page);
        // One window replaces the other, so the visibility of both is checked. The managers'
        // dialog parent must move along with it, or their dialogs would belong to a hidden window.
        QVERIFY(m_work->isVisible());
        QVERIFY(!m_home->isVisible());
        QCOMPARE(StdUpgradeMgr::getInstance()->getShowDialogParent(), m_work);
        QCOMPARE(StdUserCenterMgr::getInstance()->getShowDialogParent(), m_work);

        m_home->gotoHome();
        QCOMPARE(m_home->pageKind(), MainWindow::KindHome);
        QVERIFY(m_home->isVisible());
        QVERIFY(!m_work->isVisible());
        QCOMPARE(StdUpgradeMgr::getInstance()->getShowDialogParent(), m_home);
    }

    void categoriesAreSetAndRemembered()
    {
        m_home->gotoImageRemovePage(RemoveMark::People);
        QCOMPARE(RemoveMark::instance()->homeType, int(RemoveMark::People));
        m_home->gotoHome();
        m_home->gotoImageRemoveBgPage(RemoveBg::Animal);
        QCOMPARE(RemoveBg::instance()->homeType, int(RemoveBg::Animal));
        m_home->gotoHome();
        // The page-type entry reuses the remembered cut-out category.
        RemoveBg::instance()->setHomeType(RemoveBg::General);
        // The live category was just set to General, yet Animal is expected. It can come from
        // nowhere but the value remembered by the earlier visit, so that value must be kept apart
        // from homeType.
        m_home->setRemoveBgPageType(RemovePageDefault);
        QCOMPARE(RemoveBg::instance()->homeType, int(RemoveBg::Animal));
    }

    void workspaceShowsItsStartScreen()
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::GenerateBackground);
        QCOMPARE(currentPage(), QStringLiteral("imageBgRemoveWoringPage"));
        auto *start = m_work->findChild<QWidget *>(QStringLiteral("imageBgRemoveHomePage"));
        // The pointer is tested first, so a missing start screen fails the check instead of
        // crashing it.
        QVERIFY(start && start->isVisible());
        // The title depends on the category passed in, and for this one the batch button must be
        // hidden too.
        QCOMPARE(start->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(),
                 QStringLiteral("Generate Image Background"));
        QVERIFY(!start->findChild<QWidget *>(QStringLiteral("batchBtn"))->isVisible());
        m_home->gotoHome();
        // The category lives in a singleton that outlasts the test, so it is put back to General
        // for the slots that follow.
        RemoveBg::instance()->setHomeType(RemoveBg::General);
    }

    void backFromDownloaderLeavesVideoEraserCurrent()
    {
        m_home->gotoTiktokDownloaderPage();
        m_home->gotoHome();
        QCOMPARE(currentPage(), QStringLiteral("videoRemovePage"));
    }

    void goingHomeClearsBatchRetry()
    {
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        // Set after the page is open, so that the trip home is the one step left that can clear
        // it.
        RunningState::instance()->batchRetryUsed = true;
        m_home->gotoHome();
        QVERIFY(!RunningState::instance()->batchRetryUsed);
    }

    void handOverCopiesGeometry()
    {
        // Followed in both directions: 1200 x 800 at 40,30 goes from home to work, then 1250 x 820
        // at 70,50 comes back. The second rectangle differs in all four numbers, so a home window
        // that merely kept its old place would fail.
        const QRect geometry(40, 30, 1200, 800);
        showHomeNormal(geometry);
        m_home->gotoVideoRemovePage();
        QVERIFY(!m_work->isMaximized());
        QCOMPARE(m_work->geometry(), geometry);

        const QRect moved(70, 50, 1250, 820);
        m_work->setGeometry(moved);
        m_home->gotoHome();
        QVERIFY(!m_home->isMaximized());
        QCOMPARE(m_home->geometry(), moved);
    }

    void handOverCopiesMaximisedState()
    {
        m_home->showMaximized();
        QVERIFY(m_home->isMaximized());
        m_home->gotoImageRemovePage(RemoveMark::Object);
        QVERIFY(m_work->isMaximized());

        // The home window was maximised when it was left, but the work window is now normal. What
        // counts is the state of the window being left at that moment, so home must come back
        // unmaximised with this rectangle.
        m_work->showNormal();
        const QRect geometry(10, 20, 1180, 760);
        m_work->setGeometry(geometry);
        m_home->gotoHome();
        QVERIFY(!m_home->isMaximized());
        QCOMPARE(m_home->geometry(), geometry);
    }

    // No other window is there to take over from, so the call must not hide the home window or
    // change the kind.
    void homeWhileHomeStaysShown()
    {
        const QRect geometry(33, 44, 1100, 750);
        showHomeNormal(geometry);
        m_home->gotoHome();
        QVERIFY(m_home->isVisible());
        QCOMPARE(m_home->pageKind(), MainWindow::KindHome);
    }

    // In the last column 2 means the user stays on the image eraser and 4 means the downloader was
    // opened. The question is expected when a tool page would be left, not from home or from the
    // downloader itself.
    void downloaderAskTheUserAnswers_data()
    {
        QTest::addColumn<Navigation>("go");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("kindAfter");
        const Navigation eraser = [](MainWindow *w) { w->gotoImageRemovePage(RemoveMark::Watermark); };
        QTest::newRow("eraser, declined") << eraser << "cancelBtn" << true << 2;
        QTest::newRow("eraser, accepted") << eraser << "yesBtn" << true << 4;
        QTest::newRow("adder, accepted")
            << Navigation([](MainWindow *w) { w->gotoVideoAddMarkPage(true); }) << "yesBtn" << true << 4;
        // The empty function stays on the home window that init() left. The answer is still
        // supplied but goes unused, since no question may appear.
        QTest::newRow("from home") << Navigation([](MainWindow *) {}) << "yesBtn" << false << 4;
        QTest::newRow("on the downloader")
            << Navigation([](MainWindow *w) { w->gotoTiktokDownloaderPage(); }) << "yesBtn" << false << 4;
    }

    // "Click to check >" on the downloader's completion tip.
    void downloaderAskTheUserAnswers()
    {
        QFETCH(Navigation, go);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(int, kindAfter);
        go(m_home);
        // Has to exist before the emit: the question is asked and answered while the signal is
        // delivered, and the texts are read right after it.
        QuestionAnswerer answerer({answer});
        emit m_work->downloaderPage()->sGotoDownloaderPage();
        if (asked) {
            // Comparing the whole list also proves that the question came up exactly once.
            QCOMPARE(answerer.texts,
                     QStringList{"Are you sure you want to leave the current page to view the download task?"});
        } else {
            QVERIFY(answerer.texts.isEmpty());
        }
        // Holds for a refusal too: with cancelBtn the kind must still be 2, the page the user was
        // on.
        QCOMPARE(int(m_home->pageKind()), kindAfter);
        if (kindAfter == MainWindow::KindDownloader) {
            QCOMPARE(currentPage(), QStringLiteral("downloaderPage"));
            QVERIFY(m_work->isVisible());
        }
    }

    void downloaderHomeButtonReturns()
    {
        m_home->gotoTiktokDownloaderPage();
        emit m_work->downloaderPage()->sReturnToHome();
        QCOMPARE(m_home->pageKind(), MainWindow::KindHome);
        QVERIFY(m_home->isVisible());
    }

    void managersGetTheirParameters()
    {
        StdUpgradeMgr *upgrade = StdUpgradeMgr::getInstance();
        QCOMPARE(upgrade->getClientSingleAppName(), QStringLiteral("Vantorix"));
        QCOMPARE(upgrade->getClientFileName(), QStringLiteral("vantorix"));
        QCOMPARE(upgrade->getClientCurrentVersion(), QStringLiteral("1.2.1"));
        // The addresses in this test are compared by their endings, so the path is fixed while the
        // host is left open.
        QVERIFY(upgrade->getServerVersionJsonUrlWin().endsWith("/download-software/updates/vantorix-win.json"));
        QVERIFY(upgrade->getIntallerDownloadWebUrlMac().endsWith("/pro-watermark-remover/download-mac/"));
        // The home window, because init() has just gone there; pageKinds() covers the change to
        // the work window.
        QCOMPARE(upgrade->getShowDialogParent(), m_home);

        StdUserCenterMgr *account = StdUserCenterMgr::getInstance();
        QCOMPARE(int(account->getClientSite()), 5);
        QCOMPARE(account->getClientProduct(), QStringLiteral("vantorix"));
        QVERIFY(account->getLoginEmail().endsWith("/web/v2/login"));
        QVERIFY(account->getRegisterEmailUrl().endsWith("/web/v2/register"));
        QVERIFY(account->getForgetPwdUrl().endsWith("/web/v2/password/email"));
        QVERIFY(account->getResetPwdUrl().endsWith("/web/v2/reset"));
        QVERIFY(account->getCheckEmailUrl().endsWith("/web/v2/getEmailStatus"));
        QVERIFY(account->getUserCenterUrl().endsWith("/account"));
        QVERIFY(!account->getAccountCenterVisable());
    }

    // Values handed over at start are not written back; later changes are.
    void rememberedLoginIsPersisted()
    {
        StdUserCenterMgr *account = StdUserCenterMgr::getInstance();
        account->setRememberUserAccount(QStringLiteral("someone@example.com"));
        QCOMPARE(Config::instance()->getRememberLoginAccount(), QStringLiteral("someone@example.com"));
        // Switched off and then on, so both values are seen to reach the settings and at least one
        // call is a real change whatever was stored before.
        account->setRememberUserLogin(false);
        QVERIFY(!Config::instance()->isRememberLogin());
        account->setRememberUserLogin(true);
        QVERIFY(Config::instance()->isRememberLogin());
    }

    void logOutFromTheAccountManagerSignsOut()
    {
        // Turned on first, so that finding it off afterwards can be put down to the log-out
        // signal.
        Config::instance()->setAutoLogin(true);
        // The spy must be connected before the emit, or it would miss the update. A count of
        // exactly 1 also rules out a second notice for the same sign-out.
        QSignalSpy update(User::instance(), &User::sUserInfoUpdate);
        emit StdUserCenterMgr::getInstance()->sLogOut();
        QVERIFY(!Config::instance()->isAutoLogin());
        QCOMPARE(update.count(), 1);
    }

    void loginSuccessSignsInAndRemembersEmail()
    {
        auto *loginBtn = m_home->titleBar()->findChild<QPushButton *>(QStringLiteral("loginBtn"));
        // A widget counts as visible when its window is shown too, so this relies on init() having
        // brought the home window back.
        QVERIFY(loginBtn->isVisible());
        // The signed-out caption, expected here after the sign-out in the slot before; once signed
        // in, the same button shows the address.
        QCOMPARE(loginBtn->text(), QStringLiteral("Login"));
        // As the login reply does: the account first, then the success.
        StdUserCenterMgr::getInstance()->setRememberUserAccount(QStringLiteral("new@example.com"));
        emit StdUserCenterMgr::getInstance()->sLoginSuccessful(QStringLiteral("new@example.com"));
        QVERIFY(Config::instance()->isAutoLogin());
        QVERIFY(loginBtn->isVisible());
        QCOMPARE(loginBtn->text(), QStringLiteral("new@example.com"));
        // The address just used must be first in the stored list. value(0) yields an empty string
        // for an empty list, so a missing entry is reported as a mismatch and not as an
        // out-of-range access.
        QCOMPARE(DataBase::instance()->getLoginEmails().value(0), QStringLiteral("new@example.com"));
    }
};

// The moc include after this must stay at the end: the Q_OBJECT class is defined in a .cpp, and
// its generated code has to be compiled where the class is already known.
WINDOW_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
