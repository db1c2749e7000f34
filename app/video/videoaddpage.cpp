/*
 * Switches the watermark adder between its landing page and its marking page, and passes a picked
 * file through two gates before it is loaded. A name that passes acceptFile goes to checkThenLoad,
 * and the marking page answers by signal: sFileReady shows that page and loads the file,
 * sFileRefused shows the page at index 0.
 */
#include "video/videoaddpage.h"
#include "ui_videoaddpage.h"

#include "video/pages/addhomepage.h"
#include "video/pages/addvideomarkpage.h"
#include "shell/settings/storagepath.h"
#include "shell/windows/mainwindow.h"

#include <QCoreApplication>

VideoAddPage::VideoAddPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoAddPage)
{
    ui->setupUi(this);
    connect(ui->addVideoMarkPage, &AddVideoMarkPage::sReturnToHome, this, &VideoAddPage::onReturnToHome);
    connect(ui->addVideoMarkPage, &AddVideoMarkPage::sFileRefused, this,
            [this] { ui->stackedWidget->setCurrentIndex(0); });
    // The marking page becomes current before loadFile runs, so the file is loaded into a page
    // already on show.
    connect(ui->addVideoMarkPage, &AddVideoMarkPage::sFileReady, this, [this](const QString& fileName) {
        ui->stackedWidget->setCurrentWidget(ui->addVideoMarkPage);
        ui->addVideoMarkPage->loadFile(fileName);
    });
    // Settles the remembered output folder early (the Movies folder when unset or gone).
    StoragePath::instance()->getAddVideoUsePath(true);
}

VideoAddPage::~VideoAddPage()
{
    delete ui;
}

void VideoAddPage::prepareHomePage()
{
}

void VideoAddPage::cleanPage()
{
    AddVideoMarkPage* mark = ui->addVideoMarkPage;
    mark->resetPage();
    mark->stopVideo();
    mark->clearItems();
    ui->stackedWidget->setCurrentIndex(0);
}

void VideoAddPage::focusPlayer()
{
    ui->addVideoMarkPage->focusPlayer();
}

void VideoAddPage::on_addHomePage_sOpenFile(QString fileName)
{
    AddVideoMarkPage* mark = ui->addVideoMarkPage;
    if (mark->acceptFile(fileName))
        mark->checkThenLoad(fileName);
}

void VideoAddPage::onReturnToHome()
{
    AddVideoMarkPage* mark = ui->addVideoMarkPage;
    mark->stopVideo();
    mark->clearItems();
    ui->stackedWidget->setCurrentIndex(0);
    // The window pointer is tested because the page can be reset without a main window to go back
    // to.
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

void VideoAddPage::changeEvent(QEvent* event)
{
    // A language change is handled here completely and does not reach QWidget.
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        return;
    }
    QWidget::changeEvent(event);
}
