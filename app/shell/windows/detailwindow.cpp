#include "shell/windows/detailwindow.h"
#include "ui_detailwindow.h"

#include "shell/windows/appwindowsetup.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/windows/mainwindow.h"
#include "shell/settings/product.h"
#include "shell/windows/titlebar.h"
#include "shell/windows/windowhandover.h"

#include "analytics/ganalytics.h"
#include "dialogs/questiondialog.h"
#include "ui/downloaderwd.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

namespace {
DetailWindow *g_detailWindow = nullptr;
}

DetailWindow::DetailWindow(QWidget *parent)
    : BaseDialog(parent, true), ui(new Ui::DetailWindow)
{
    g_detailWindow = this;
    setup_app_window(this, [this]() {
        ui->setupUi(m_pMainFrame);
        return ui->titleWd;
    });

    GAnalytics::instance()->sendEvent(QStringLiteral("G_open_app"));

    // After the title bar's own icons, on the GUI thread.
    QTimer::singleShot(0, this, [this]() { ui->titleWd->applyWorkWindowIcons(); });

    m_downloader = new DownloaderWd(this);
    m_downloader->setObjectName(QStringLiteral("downloaderPage"));
    ui->stackedWidget->addWidget(m_downloader);
    connect(m_downloader, &DownloaderWd::sGotoDownloaderPage, this, &DetailWindow::onGotoDownloaderPage);
    connect(m_downloader, &DownloaderWd::sReturnToHome, this, []() {
        if (MainWindow *home = MainWindow::instance())
            home->gotoHome();
    });
    m_downloader->setAppLogo(QPixmap(QStringLiteral(":/image/logo/vantorix_logo@64x.png")));
    m_downloader->setProduct(QStringLiteral("%1 %2").arg(product::name(), product::version()));
    m_downloader->setReportUrl(product::backendUrl(QStringLiteral("/feedback/addFeedback")));

    installEventFilter(this);
}

DetailWindow::~DetailWindow()
{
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
    return ui->titleWd;
}

QStackedWidget *DetailWindow::pageStack() const
{
    return ui->stackedWidget;
}

void DetailWindow::gotoVideoRemovePage()
{
    ui->stackedWidget->setCurrentWidget(ui->videoRemovePage);
    ui->videoRemovePage->cleanPage();
    ui->videoRemovePage->focusPlayer();
}

void DetailWindow::gotoVideoAddMarkPage(bool)
{
    ui->stackedWidget->setCurrentWidget(ui->videoAddPage);
    ui->videoAddPage->focusPlayer();
}

void DetailWindow::gotoImageRemovePage(RemoveMark::RemoveMarkHomeType type)
{
    RemoveMark *category = RemoveMark::instance();
    const int before = category->homeType;
    category->setHomeType(type);
    if (type != before)
        ui->imageRemovePage->on_removeImageMarkPage_sReturn();
    ui->stackedWidget->setCurrentWidget(ui->imageRemovePage);
}

void DetailWindow::gotoImageRemoveBgPage(RemoveBg::RemoveBgHomeType type, RemovePage page)
{
    RemoveBg *category = RemoveBg::instance();
    const int before = category->homeType;
    category->setHomeType(type);
    if (type != before)
        ui->imageBgRemoveWoringPage->onReturnToHomePage();
    ui->imageBgRemoveWoringPage->initPageType(page);
    ui->stackedWidget->setCurrentWidget(ui->imageBgRemoveWoringPage);
}

void DetailWindow::gotoTiktokDownloaderPage()
{
    ui->imageBgRemoveWoringPage->onReturnToHomePage();
    ui->stackedWidget->setCurrentWidget(m_downloader);
    m_downloader->focusFirstDownloadedItem();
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
    if (kind != MainWindow::KindDownloader && kind != MainWindow::KindHome) {
        QuestionDialog question(tr("Are you sure you want to leave the current page to view the download task?"),
                                window(), false);
        if (question.exec() != QDialog::Accepted)
            return;
    }
    if (kind == MainWindow::KindImageRemove)
        ui->imageRemovePage->cleanPage();
    else if (kind == MainWindow::KindVideoAddMark)
        ui->videoAddPage->cleanPage();
    home->gotoTiktokDownloaderPage();
}

bool DetailWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        switch (event->type()) {
        case QEvent::WindowBlocked:
            if (window_handover::maskAllowed(false))
                setMaskLayer(true, false);
            break;
        case QEvent::WindowUnblocked:
            setMaskLayer(false, false);
            break;
        case QEvent::Move:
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
    if (!route_window_manager_close(event, titleBar()))
        BaseDialog::closeEvent(event);
}

void DetailWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (isMaximized())
            ui->titleWd->showRestoreButton();
        else
            ui->titleWd->showMaximizeButton();
    }
    event->accept();
}
