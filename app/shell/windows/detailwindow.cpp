#include "shell/windows/detailwindow.h"
#include "ui_detailwindow.h"

#include "shell/backendlink/user.h"
#include "shell/windows/appwindowsetup.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/windows/mainwindow.h"
#include "shell/settings/product.h"
#include "shell/windows/titlebar.h"
#include "shell/windows/windowhandover.h"

#include "bgremove/imagebgremoveworkingpage.h"
#include "eraser/imageremovepage.h"
#include "video/videoaddpage.h"
#include "video/videoremovepage.h"

#include "analytics/ganalytics.h"
#include "dialogs/questiondialog.h"
#include "ui/downloaderwd.h"

#include <QApplication>
#include <QEvent>
#include <QStackedWidget>
#include <QTimer>

namespace {
DetailWindow *g_detailWindow = nullptr;
}

DetailWindow::DetailWindow(QWidget *parent, Contents contents)
    : BaseDialog(parent, true), ui(new Ui::DetailWindow())
{
    g_detailWindow = this;
    // The window filters its own events; eventFilter handles blocking and moving there.
    installEventFilter(this);
    GAnalytics::instance()->sendEvent(QStringLiteral("G_open_app"));
    if (contents == ContentsNow)
        ensureContents();
}

bool DetailWindow::ensureContents()
{
    // The state goes from missing to building to built and never back. It is changed before
    // buildContents runs, so a nested call neither starts a second build nor takes the half-built
    // form for a finished one.
    if (m_contents == ContentsMissing) {
        m_contents = ContentsBuilding;
        buildContents();
        m_contents = ContentsBuilt;
    }
    return m_contents == ContentsBuilt;
}

void DetailWindow::buildContents()
{
    setup_app_window(this, [this]() {
        ui->setupUi(m_pMainFrame);
        return ui->titleWd;
    });
    addPageStandIn(VideoRemoveIndex, QStringLiteral("videoRemovePage"));
    addPageStandIn(VideoAddIndex, QStringLiteral("videoAddPage"));
    addPageStandIn(ImageRemoveIndex, QStringLiteral("imageRemovePage"));
    addPageStandIn(ImageBgRemoveIndex, QStringLiteral("imageBgRemoveWoringPage"));
    addPageStandIn(DownloaderIndex, QStringLiteral("downloaderPage"));
    ui->stackedWidget->setCurrentIndex(ImageRemoveIndex);

    // After the title bar's own icons, on the GUI thread.
    QTimer::singleShot(0, this, [this]() { ui->titleWd->applyWorkWindowIcons(); });
}

DetailWindow::~DetailWindow()
{
    // A newer window may have taken the pointer over, and then it must stay.
    if (g_detailWindow == this)
        g_detailWindow = nullptr;
    delete ui;
}

DetailWindow *DetailWindow::instance()
{
    return g_detailWindow;
}

TitleBar *DetailWindow::titleBar() const
{
    // The accessor is const for its callers, yet the first call may have to build the form.
    const_cast<DetailWindow *>(this)->ensureContents();
    return ui->titleWd;
}

QStackedWidget *DetailWindow::pageStack() const
{
    const_cast<DetailWindow *>(this)->ensureContents();
    return ui->stackedWidget;
}

void DetailWindow::addPageStandIn(PageIndex index, const QString &name)
{
    auto *standIn = new QWidget(ui->stackedWidget);
    standIn->setObjectName(name);
    ui->stackedWidget->insertWidget(index, standIn);
}

template <typename Page>
Page *DetailWindow::builtPage(PageIndex index) const
{
    // The form's widget pointers are set only by setupUi, so they are not touched before that.
    if (m_contents != ContentsBuilt)
        return nullptr;
    return qobject_cast<Page *>(ui->stackedWidget->widget(index));
}

// Returns the page at index, building it on the first call, or null while the contents are under
// construction. setUp runs only for the page that is really put in the stack.
template <typename Page>
Page *DetailWindow::page(PageIndex index, void (DetailWindow::*setUp)(Page *))
{
    if (!ensureContents())
        return nullptr;
    if (Page *built = builtPage<Page>(index))
        return built;
    QStackedWidget *stack = ui->stackedWidget;
    auto *fresh = new Page(stack);
    // A page may run the event loop while it is built; an event handled
    // there may have asked for the same page already.
    if (Page *built = builtPage<Page>(index)) {
        // The nested request won and its page is already in the stack; this second one was never
        // inserted.
        delete fresh;
        return built;
    }
    QWidget *standIn = stack->widget(index);
    const bool wasCurrent = stack->currentIndex() == index;
    fresh->setObjectName(standIn->objectName());
    // Inserting one and removing the other leaves the later pages at their old indexes.
    stack->insertWidget(index, fresh);
    stack->removeWidget(standIn);
    // removeWidget only takes the widget out of the stack and does not delete it.
    delete standIn;
    if (wasCurrent)
        stack->setCurrentIndex(index);
    // The page is in place by now, so a request made during its setup finds it instead of building
    // another.
    if (setUp)
        (this->*setUp)(fresh);
    return fresh;
}

VideoRemovePage *DetailWindow::videoRemovePage() { return page<VideoRemovePage>(VideoRemoveIndex); }
VideoAddPage *DetailWindow::videoAddPage() { return page<VideoAddPage>(VideoAddIndex); }
DownloaderWd *DetailWindow::downloaderPage()
{
    return page<DownloaderWd>(DownloaderIndex, &DetailWindow::setUpDownloaderPage);
}

void DetailWindow::setUpDownloaderPage(DownloaderWd *downloader)
{
    connect(downloader, &DownloaderWd::sGotoDownloaderPage, this, &DetailWindow::onGotoDownloaderPage);
    connect(downloader, &DownloaderWd::sReturnToHome, this, []() {
        // Looked up when the signal arrives, since the home window may not exist then.
        if (MainWindow *home = MainWindow::instance())
            home->gotoHome();
    });
    downloader->setAppLogo(QPixmap(QStringLiteral(":/image/logo/vantorix_logo@64x.png")));
    downloader->setProduct(QStringLiteral("%1 %2").arg(product::name(), product::version()));
    downloader->setReportUrl(product::backendUrl(QStringLiteral("/feedback/addFeedback")));
    // The problem report starts with the signed-in user's e-mail.
    downloader->setEmail(User::signedInEmail());
    // Keeps the address current when the user's data changes later. The downloader is the context
    // object, so the connection ends with it.
    connect(User::instance(), &User::sUserInfoUpdate, downloader,
            [downloader]() { downloader->setEmail(User::signedInEmail()); });
}

void DetailWindow::prepareDownloaderPage()
{
    // Asked for while the contents are being built (the title bar runs the
    // event loop): once they are done.
    if (!ensureContents()) {
        // Tries again from the event loop, as often as it takes until the contents are built.
        QTimer::singleShot(0, this, &DetailWindow::prepareDownloaderPage);
        return;
    }
    downloaderPage();
}

ImageRemovePage *DetailWindow::imageRemovePage() { return page<ImageRemovePage>(ImageRemoveIndex); }
ImageBgRemoveWorkingPage *DetailWindow::imageBgRemovePage()
{
    return page<ImageBgRemoveWorkingPage>(ImageBgRemoveIndex);
}

bool DetailWindow::isPageBuilt(PageIndex index) const
{
    // Each index needs its own page type for the cast. Asking never builds a page.
    switch (index) {
    case VideoRemoveIndex:
        return builtPage<VideoRemovePage>(index) != nullptr;
    case VideoAddIndex:
        return builtPage<VideoAddPage>(index) != nullptr;
    case ImageRemoveIndex:
        return builtPage<ImageRemovePage>(index) != nullptr;
    case ImageBgRemoveIndex:
        return builtPage<ImageBgRemoveWorkingPage>(index) != nullptr;
    case DownloaderIndex:
        return builtPage<DownloaderWd>(index) != nullptr;
    }
    return false;
}

void DetailWindow::gotoVideoRemovePage()
{
    if (!ensureContents())
        return;
    VideoRemovePage *video = videoRemovePage();
    ui->stackedWidget->setCurrentWidget(video);
    video->cleanPage();
    video->focusPlayer();
}

void DetailWindow::returnToVideoRemovePage()
{
    if (!ensureContents())
        return;
    if (isPageBuilt(VideoRemoveIndex))
        gotoVideoRemovePage();
    else
        ui->stackedWidget->setCurrentIndex(VideoRemoveIndex);
}

void DetailWindow::gotoVideoAddMarkPage(bool)
{
    if (!ensureContents())
        return;
    VideoAddPage *addMark = videoAddPage();
    ui->stackedWidget->setCurrentWidget(addMark);
    addMark->focusPlayer();
}

void DetailWindow::gotoImageRemovePage(RemoveMark::RemoveMarkHomeType type)
{
    if (!ensureContents())
        return;
    RemoveMark *category = RemoveMark::instance();
    // The old type has to be read before setHomeType replaces it. The page is fetched after that,
    // so one built here already finds the new type. It is sent back to its start only when the
    // type changed; asking for the same type again leaves its work alone.
    const int before = category->homeType;
    category->setHomeType(type);
    ImageRemovePage *eraser = imageRemovePage();
    if (type != before)
        eraser->on_removeImageMarkPage_sReturn();
    ui->stackedWidget->setCurrentWidget(eraser);
}

void DetailWindow::gotoImageRemoveBgPage(RemoveBg::RemoveBgHomeType type, RemovePage page)
{
    if (!ensureContents())
        return;
    RemoveBg *category = RemoveBg::instance();
    const int before = category->homeType;
    category->setHomeType(type);
    ImageBgRemoveWorkingPage *workspace = imageBgRemovePage();
    if (type != before)
        workspace->onReturnToHomePage();
    // Runs on every call, after a possible return to the home sub-page, so the requested sub-page
    // is set last.
    workspace->initPageType(page);
    ui->stackedWidget->setCurrentWidget(workspace);
}

void DetailWindow::gotoTiktokDownloaderPage()
{
    if (!ensureContents())
        return;
    // A workspace not built yet is at its home sub-page already.
    if (auto *workspace = builtPage<ImageBgRemoveWorkingPage>(ImageBgRemoveIndex))
        workspace->onReturnToHomePage();
    DownloaderWd *downloader = downloaderPage();
    ui->stackedWidget->setCurrentWidget(downloader);
    downloader->focusFirstDownloadedItem();
}

void DetailWindow::on_minBtn_clicked() { minimizedWindow(); }
void DetailWindow::on_maxBtn_clicked() { maximizedOrNormalWindow(); }
void DetailWindow::on_resBtn_clicked() { maximizedOrNormalWindow(); }

void DetailWindow::onGotoDownloaderPage()
{
    MainWindow *home = MainWindow::instance();
    if (!home)
        return;
    const MainWindow::PageKind kind = home->pageKind();
    // Leaving the home or downloader page needs no question. From the other kinds, anything but an
    // accepted dialog leaves the current page as it is.
    if (kind != MainWindow::KindDownloader && kind != MainWindow::KindHome) {
        QuestionDialog question(tr("Are you sure you want to leave the current page to view the download task?"),
                                window(), false);
        if (question.exec() != QDialog::Accepted)
            return;
    }
    // Emptied only after the user has agreed, so declining loses no work.
    if (kind == MainWindow::KindImageRemove)
        imageRemovePage()->cleanPage();
    else if (kind == MainWindow::KindVideoAddMark)
        videoAddPage()->cleanPage();
    home->gotoTiktokDownloaderPage();
}

bool DetailWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
            // Qt sends this when a modal dialog blocks the window. Only putting the mask on needs
            // permission; it is taken off unconditionally below, so none is left behind.
            if (window_handover::maskAllowed(false))
                setMaskLayer(true, false);
            break;
        case QEvent::WindowUnblocked:
            setMaskLayer(false, false);
            break;
        case QEvent::Move:
            // A bubble is a top-level window of its own and does not move along, so it is placed
            // at its target again. The inner break ends the search at the first closable one.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *bubble = qobject_cast<BubbleTipsWidget *>(window);
                if (bubble && bubble->isClosable()) {
                    bubble->showAtTarget();
                    break;
                }
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DetailWindow::closeEvent(QCloseEvent *event)
{
    // A close before the contents exist needs no title bar built for it.
    TitleBar *bar = m_contents == ContentsBuilt ? ui->titleWd : nullptr;
    // With a null bar the routing declines the event, and the window closes in the ordinary way.
    if (!route_window_manager_close(event, bar))
        BaseDialog::closeEvent(event);
}

void DetailWindow::changeEvent(QEvent *event)
{
    // The window state can change before the form exists, when there is no title bar to update.
    if (event->type() == QEvent::WindowStateChange && m_contents == ContentsBuilt) {
        if (isMaximized())
            ui->titleWd->showRestoreButton();
        else
            ui->titleWd->showMaximizeButton();
    }
    event->accept();
}
