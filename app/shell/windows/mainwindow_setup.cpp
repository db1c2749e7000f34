// The home window's one-time set-up: home page, account and update
// managers, usage events, timers, and the macOS menu.
#include "shell/windows/mainwindow.h"
#include "ui_mainwindow.h"

#include "backends/teskimgprocessor.h"
#include "shell/settings/config.h"
#include "shell/settings/database.h"
#include "shell/home/homepage.h"
#include "shell/settings/product.h"
#include "shell/settings/storagepath.h"
#include "shell/backendlink/system_facts.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/titlebar.h"
#include "shell/backendlink/user.h"

#include "account/stdusercentermgr.h"
#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "upgrade/installerstart.h"
#include "upgrade/stdupgrademgr.h"
#include "utils.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QVBoxLayout>

namespace {
// One day is 86,400,000 ms, which fits the int that QTimer::start() takes; a 32-bit int ends a
// little under 25 days.
constexpr int kActivateIntervalMs = 24 * 60 * 60 * 1000;
constexpr int kSiteVantorix = 5;
}

// Builds the home page once and wires its signals to the navigation slots. The early return
// matters: a second run would put another page into the layout and overwrite the pointer to the
// first.
void MainWindow::setupHomePage()
{
    if (m_homePage)
        return;
    m_homePage = new HomePage(ui->widget);
    m_homePage->setObjectName(QStringLiteral("homePage"));
    m_homePage->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    ui->verticalLayout_3->addWidget(m_homePage);
    connect(m_homePage, &HomePage::sVideoRemoveMark, this, &MainWindow::gotoVideoRemovePage);
    connect(m_homePage, &HomePage::sVideoAddMark, this, &MainWindow::gotoVideoAddMarkPage);
    connect(m_homePage, &HomePage::sImageRemoveMark, this, &MainWindow::gotoImageRemovePage);
    connect(m_homePage, &HomePage::sImageRemoveBg, this, &MainWindow::gotoImageRemoveBgPage);
    connect(m_homePage, &HomePage::sDownloadTiktok, this, &MainWindow::gotoTiktokDownloaderPage);
    connect(m_homePage, &HomePage::sRemoveBgPageType, this, &MainWindow::setRemoveBgPageType);
}

// Gives both managers their parameters first, because the silent update check at the end relies on
// them. The usage events compare stored values with the running program, so each stored value is
// read before it is replaced.
void MainWindow::initAfterShow()
{
    setUserCenterParams();
    setUpgradeParams();

    const QString os = get_os_name();
    const QString build = QString::number(product::buildNumber);
    Config *config = Config::instance();
    GAnalytics *analytics = GAnalytics::instance();
    // Read before stampFirstTimeInstall() below, so that a first start still finds 0 here.
    if (config->getFirstTimeInstall() == 0) {
        analytics->sendEvent(QStringLiteral("new_user"));
        analytics->sendEvent(QStringLiteral("G_install_%1_%2").arg(build, os));
    }
    // Storing the version right after the event keeps it to one event per version change. With
    // build number 100 the name starts with G_install_100U_, while the first-install event starts
    // with G_install_100_; the operating system name follows in both.
    if (config->getAppVersion() != product::version()) {
        analytics->sendEvent(QStringLiteral("G_install_%1U_%2").arg(build, os));
        config->setAppVersion(product::version());
    }
    analytics->sendEvent(QStringLiteral("G_open_app"));
    analytics->sendEvent(QStringLiteral("total_user"));
    config->stampFirstTimeInstall();
    connect(config, &Config::sPasswordNotKept, this, [this] {
        AutoCloseFloatTip::message(lastingWindow(),
                                   tr("Your password is not remembered: no secret store (keyring) runs on this "
                                      "desktop."),
                                   false, 5000);
    });

    centerWindow(false);
    StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
    startTimers();
}

// The home or work window the user is on: a login or account window closes
// right after its answer and would take a notice shown over it along.
QWidget *MainWindow::lastingWindow()
{
    DetailWindow *work = DetailWindow::instance();
    // When both windows are visible the active one decides. If a dialog is active instead, neither
    // matches and the home window is returned. The result is never null, even when the home window
    // itself is hidden.
    if (work && work->isVisible() && (!isVisible() || QApplication::activeWindow() == work))
        return work;
    return this;
}

// Repeats only the last part of initAfterShow(); it can be called again because startTimers()
// clears its old connections first.
void MainWindow::onInit()
{
    StdUpgradeMgr::getInstance()->checkForUpdatesSilently();
    startTimers();
}

void MainWindow::startTimers()
{
    // Without these two calls a second run would connect each slot again and every tick would call
    // it twice. Starting a timer that already runs just begins its interval anew.
    disconnect(&m_activateTimer, nullptr, this, nullptr);
    disconnect(&m_oneSecondTimer, nullptr, this, nullptr);
    connect(&m_activateTimer, &QTimer::timeout, this, &MainWindow::onActivateTimerTimeout);
    m_activateTimer.start(kActivateIntervalMs);
    connect(&m_oneSecondTimer, &QTimer::timeout, this, &MainWindow::onOneSecondTimerTimeout);
    m_oneSecondTimer.start(1000);
}

void MainWindow::onActivateTimerTimeout()
{
    User::instance()->checkAutoLogin();
}

// Has to run before the first update check. The Windows and macOS addresses are both filled in,
// whichever system the program runs on.
void MainWindow::setUpgradeParams()
{
    StdUpgradeMgr::STUpgrade param;
    param.ClientSingleAppName = product::name();
    param.ClientFileName = product::fileName();
    param.ClientCurrentVersion = product::version();
    param.IntallerDownloadDefaultCachePath = StoragePath::instance()->cachePath();
    param.IntallerDownloadDefaultDownloadingPath = StoragePath::instance()->downloadingPath();
    param.ServerVersionJsonUrlWin = product::updateUrl(QStringLiteral("/download-software/updates/vantorix-win.json"));
    param.ServerVersionJsonUrlMac = product::updateUrl(QStringLiteral("/download-software/updates/vantorix-mac.json"));
    param.IntallerDownloadUrlWin = product::updateUrl(QStringLiteral("/download-software/vantorix-win.exe"));
    param.IntallerDownloadUrlMac = product::updateUrl(QStringLiteral("/download-software/vantorix-mac.dmg"));
    param.IntallerDownloadWebUrlWin = product::websiteUrl(QStringLiteral("/pro-watermark-remover/download-win/"));
    param.IntallerDownloadWebUrlMac = product::websiteUrl(QStringLiteral("/pro-watermark-remover/download-mac/"));
    // Only the starting value: showDetailWindow() and gotoHome() change the parent whenever the
    // screen is handed over.
    param.ShowDialogParent = this;

    StdUpgradeMgr *upgrade = StdUpgradeMgr::getInstance();
    upgrade->setUpgradeParam(param);
    upgrade->setFirstShowUpgradeSuccessDialog(Config::instance()->isShowUpgradeSuccessDialog());
    connect(upgrade, &StdUpgradeMgr::sFirstShowUpgrade, this,
            []() { Config::instance()->setUpgradeSuccessDialog(true, product::buildNumber); });

    // Starting the installer ends the program: the same questions and the
    // same ordered end as the close button.
    const QPointer<MainWindow> home(this);
    // The guard is kept outside this window and may be called after it is gone, hence the guarded
    // pointer; with no window left to ask in, it answers true and the quit goes ahead.
    installer_start::setQuitGuard([home] {
        if (!home)
            return true;
        DetailWindow *work = DetailWindow::instance();
        // The question appears in the window the user is on. As lastingWindow() never returns
        // null, a missing work window cannot match here and is not dereferenced.
        TitleBar *bar = home->lastingWindow() == work ? work->titleBar() : home->titleBar();
        return bar->confirmQuit();
    });
    installer_start::setQuitHook(&TitleBar::quitAnswered);
}

// Works in a fixed order: the parameters, then the remembered values from Config and DataBase,
// then the connections that store later changes, and last the automatic login.
void MainWindow::setUserCenterParams()
{
    StdUserCenterMgr::STUserCenter param;
    param.clientSite = StdUserCenterMgr::EMSTIE(kSiteVantorix);
    param.clientProduct = product::fileName();
    param.registerEmailUrl = product::accountUrl(QStringLiteral("/web/v2/register"));
    param.loginEmail = product::accountUrl(QStringLiteral("/web/v2/login"));
    param.forgetPwdUrl = product::accountUrl(QStringLiteral("/web/v2/password/email"));
    param.resetPwdUrl = product::accountUrl(QStringLiteral("/web/v2/reset"));
    param.checkEmailUrl = product::accountUrl(QStringLiteral("/web/v2/getEmailStatus"));
    param.userCenterUrl = product::accountPageUrl();
    param.showDialogParent = this;

    Config *config = Config::instance();
    StdUserCenterMgr *account = StdUserCenterMgr::getInstance();
    account->setUserCenterParam(param);
    account->setRememberUserLogin(config->isRememberLogin());
    account->setAccountCenterVisable(false);
    QStringList emails = DataBase::instance()->getLoginEmails();
    account->setAllLoginEmailList(emails);
    account->setRememberUserAccount(config->getRememberLoginAccount());
    account->setRememberUserPwd(config->getRememberLoginPwd());
    account->setWebPwd(config->getWebPwd());

    // Connected only now: the start-up values above are not written back.
    connect(account, &StdUserCenterMgr::sRemeberLoginResponse, this,
            [](const bool &on) { Config::instance()->setRememberLogin(on); });
    connect(account, &StdUserCenterMgr::sRemeberLoginAccountResponse, this,
            [](const QString &value) { Config::instance()->setRememberLoginAccount(value); });
    connect(account, &StdUserCenterMgr::sRemeberLoginPwdResponse, this,
            [](const QString &value) { Config::instance()->setRememberLoginPwd(value); });
    connect(account, &StdUserCenterMgr::sWebPwdResponse, this,
            [](const QString &value) { Config::instance()->setWebPwd(value); });
    connect(account, &StdUserCenterMgr::sLoginSuccessful, this, &MainWindow::onLoginSuccessful);
    connect(account, &StdUserCenterMgr::sDeleteEmailResponse, this,
            [](const QString &email) { DataBase::instance()->removeLoginEmail(email); });
    // A logout by the user and an expired login take the same path through User::onLogOut().
    connect(account, &StdUserCenterMgr::sLogOut, User::instance(), &User::onLogOut);
    connect(account, &StdUserCenterMgr::sLoginExpired, User::instance(), &User::onLogOut);

    // Comes last so that the parameters and the connections to User are in place before a login is
    // tried.
    if (config->isAutoLogin())
        User::instance()->checkAutoLogin();
}

// Reached through sLoginSuccessful. It turns automatic login on, so the check at the end of
// setUserCenterParams() passes on the next start, and then tells the listeners of User to refresh.
void MainWindow::onLoginSuccessful(const QString &email)
{
    Config::instance()->setAutoLogin(true);
    TeskImgProcessor *processor = TeskImgProcessor::instance();
    // A key is requested only when the processor exists and has none yet, so a repeated login does
    // not ask for it again.
    if (processor && processor->serviceKey().isEmpty())
        Config::instance()->requestEncryptionKey(QString(), 0);
    emit User::instance()->sUserInfoUpdate();
    DataBase::instance()->saveLoginEmail(email, QString());
}

// The menu roles matter on macOS: Qt moves entries with the quit, about and application-specific
// roles out of Help into the application menu. On other systems they stay where they are added.
void MainWindow::initMacMeun()
{
    auto *menuBar = new QMenuBar(this);
    QMenu *help = menuBar->addMenu(tr("Help"));
    // Goes through the title bar's close handler, so quitting from the menu and from the close
    // button run the same code.
    QAction *quit = help->addAction(tr("Quit"), ui->titleWd, &TitleBar::onCloseBtnClicked);
    quit->setMenuRole(QAction::QuitRole);
    QAction *update = help->addAction(tr("Check For Updates"), this,
                                      []() { StdUpgradeMgr::getInstance()->checkForUpdates(); });
    update->setMenuRole(QAction::ApplicationSpecificRole);
    QAction *about = help->addAction(tr("About") + QLatin1Char(' ') + product::name(), ui->titleWd,
                                     &TitleBar::onOptionAbout);
    about->setMenuRole(QAction::AboutRole);
    help->addAction(tr("Help Center"), this, []() { open_url(product::guideUrl()); });
    help->addSeparator();
    help->addAction(tr("Email"), this, []() { open_url(product::supportMailUrl()); });
    help->addAction(tr("Contact Us"), this, []() { open_url(product::websiteUrl(QStringLiteral("/contact/"))); });
}
