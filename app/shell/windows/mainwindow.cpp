/*
 * Switches the screen between the home window and the work window. The slots that open a tool
 * first ask workWindowReady(), then record the kind in m_pageKind, let DetailWindow pick its page
 * and end in showDetailWindow(), which swaps the two windows. gotoHome() goes the other way and
 * uses the recorded kind and types to choose the work page to call up before home is shown. Once
 * startTimers() has run, a one-second timer also polls a byte of the shared memory and can bring
 * the home window forward.
 */
#include "shell/windows/mainwindow.h"
#include "ui_mainwindow.h"

#include "shell/windows/appwindowsetup.h"
#include "shell/windows/detailwindow.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/titlebar.h"
#include "shell/windows/windowhandover.h"

#include "account/stdusercentermgr.h"
#include "upgrade/stdupgrademgr.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QSharedMemory>
#include <QThreadPool>

namespace {
MainWindow *g_mainWindow = nullptr;
}

MainWindow::MainWindow(QWidget *parent)
    : BaseDialog(parent, true), ui(new Ui::MainWindow)
{
    g_mainWindow = this;
    setup_app_window(this, [this]() {
        ui->setupUi(m_pMainFrame);
        return ui->titleWd;
    });

    // The home page is built in a later turn, after the window is shown.
    QPointer<MainWindow> self(this);
    QThreadPool::globalInstance()->start([self]() {
        if (self)
            QMetaObject::invokeMethod(self, [self]() {
                if (self)
                    self->setupHomePage();
            }, Qt::QueuedConnection);
    });

    // Runs once the event loop turns, so the constructor returns before the account and update
    // set-up begins.
    QTimer::singleShot(0, this, &MainWindow::initAfterShow);
    installEventFilter(this);
}

MainWindow::~MainWindow()
{
    // Without arguments this cuts every connection from the account manager's signals, those to
    // User included, before the interface is freed.
    StdUserCenterMgr::getInstance()->disconnect();
    m_activateTimer.stop();
    m_oneSecondTimer.stop();
    // Cleared only when it still points here, because a window constructed later would have put
    // itself in its place.
    if (g_mainWindow == this)
        g_mainWindow = nullptr;
    delete ui;
}

MainWindow *MainWindow::instance()
{
    return g_mainWindow;
}

TitleBar *MainWindow::titleBar() const
{
    return ui->titleWd;
}

// Also true when there is no work window at all, which is why the callers still test instance()
// before they use it. The retry is bound to this window, so it is dropped when the window is
// destroyed first.
bool MainWindow::workWindowReady(const std::function<void()> &again)
{
    DetailWindow *work = DetailWindow::instance();
    if (!work || work->ensureContents())
        return true;
    QTimer::singleShot(0, this, again);
    return false;
}

void MainWindow::showDetailWindow()
{
    DetailWindow *work = DetailWindow::instance();
    if (!work)
        return;
    window_handover::takeStateOf(work, this);
    window_handover::pumpEvents();
    // Dialogs of both managers get the work window as parent before this window is hidden;
    // gotoHome() sets them back.
    StdUpgradeMgr::getInstance()->setShowDialogParent(work);
    StdUserCenterMgr::getInstance()->setShowDialogParent(work);
    hide();
    work->show();
    window_handover::pumpEvents();
}

void MainWindow::gotoHome()
{
    DetailWindow *work = DetailWindow::instance();
    if (work) {
        // Must run before m_pageKind is reset below, as the kind tells which page the user is
        // leaving. After gotoImageRemovePage(type), for example, the work window is asked for the
        // image page again with that same type.
        switch (m_pageKind) {
        case KindVideoRemove:
        case KindDownloader:
            work->returnToVideoRemovePage();
            break;
        case KindVideoAddMark:
            work->gotoVideoAddMarkPage(true);
            break;
        case KindImageRemove:
            work->gotoImageRemovePage(m_removeMarkType);
            break;
        case KindImageRemoveBg:
            work->gotoImageRemoveBgPage(m_removeBgType, RemovePageDefault);
            break;
        case KindHome:
            break;
        }
    }
    RunningState::instance()->batchRetryUsed = false;
    m_pageKind = KindHome;

    if (work)
        window_handover::takeStateOf(this, work);
    window_handover::pumpEvents();
    StdUpgradeMgr::getInstance()->setShowDialogParent(this);
    StdUserCenterMgr::getInstance()->setShowDialogParent(this);
    if (work)
        work->hide();
    show();
    window_handover::pumpEvents();
}

void MainWindow::gotoVideoRemovePage()
{
    // Asked before anything is changed: a postponed request leaves m_pageKind as it was, and the
    // queued call starts over from the top.
    if (!workWindowReady([this]() { gotoVideoRemovePage(); }))
        return;
    m_pageKind = KindVideoRemove;
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoVideoRemovePage();
    showDetailWindow();
}

void MainWindow::gotoVideoAddMarkPage(bool bVideo)
{
    if (!workWindowReady([this, bVideo]() { gotoVideoAddMarkPage(bVideo); }))
        return;
    m_pageKind = KindVideoAddMark;
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoVideoAddMarkPage(bVideo);
    showDetailWindow();
}

void MainWindow::gotoImageRemovePage(RemoveMark::RemoveMarkHomeType type)
{
    if (!workWindowReady([this, type]() { gotoImageRemovePage(type); }))
        return;
    // Kept because gotoHome() passes the same type to the work window again.
    m_removeMarkType = type;
    m_pageKind = KindImageRemove;
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoImageRemovePage(type);
    showDetailWindow();
}

void MainWindow::gotoImageRemoveBgPage(RemoveBg::RemoveBgHomeType type)
{
    if (!workWindowReady([this, type]() { gotoImageRemoveBgPage(type); }))
        return;
    m_removeBgType = type;
    m_pageKind = KindImageRemoveBg;
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoImageRemoveBgPage(type, RemovePageDefault);
    showDetailWindow();
}

void MainWindow::setRemoveBgPageType(RemovePage page)
{
    if (!workWindowReady([this, page]() { setRemoveBgPageType(page); }))
        return;
    m_pageKind = KindImageRemoveBg;
    // Only the page is new here; the type is the one from the last gotoImageRemoveBgPage(), or
    // General when there was none.
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoImageRemoveBgPage(m_removeBgType, page);
    showDetailWindow();
}

void MainWindow::gotoTiktokDownloaderPage()
{
    if (!workWindowReady([this]() { gotoTiktokDownloaderPage(); }))
        return;
    m_pageKind = KindDownloader;
    if (DetailWindow *work = DetailWindow::instance())
        work->gotoTiktokDownloaderPage();
    showDetailWindow();
}

void MainWindow::on_minBtn_clicked() { minimizedWindow(); }
void MainWindow::on_maxBtn_clicked() { maximizedOrNormalWindow(); }
void MainWindow::on_resBtn_clicked() { maximizedOrNormalWindow(); }

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        // Qt sends WindowBlocked when a modal dialog blocks this window. Showing the mask depends
        // on maskAllowed(), but taking it away does not, so it cannot stay behind after the
        // dialog.
        if (event->type() == QEvent::WindowBlocked) {
            if (window_handover::maskAllowed(true))
                setMaskLayer(true, false);
        } else if (event->type() == QEvent::WindowUnblocked) {
            setMaskLayer(false, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!route_window_manager_close(event, titleBar()))
        BaseDialog::closeEvent(event);
}

void MainWindow::changeEvent(QEvent *event)
{
    // The button follows the actual window state, so it is also right when the system and not the
    // title bar maximized or restored the window.
    if (event->type() == QEvent::WindowStateChange) {
        if (isMaximized())
            ui->titleWd->showRestoreButton();
        else
            ui->titleWd->showMaximizeButton();
    }
    // A language change needs nothing here. No window or page runs the event
    // loop from its changeEvent: Qt hands the change down a copy of each
    // widget's children, and an event run in between may free one of them.
    event->accept();
}

void MainWindow::onOneSecondTimerTimeout()
{
    // The lock is tried last, so each early return leaves without holding it; past this line the
    // unlock at the end must be reached.
    if (!isVisible() || !m_sharedMemory || !m_sharedMemory->lock())
        return;
    char *byte = static_cast<char *>(m_sharedMemory->data());
    // The 'o' is turned into 'c' under the lock, so one request is answered once and the next tick
    // finds nothing to do.
    if (byte && *byte == 'o') {
        *byte = 'c';
        showMinimized();
        showNormal();
        if (DetailWindow *work = DetailWindow::instance())
            work->hide();
    }
    m_sharedMemory->unlock();
}
