#include "video/videoremovepage.h"
#include "ui_videoremovepage.h"

#include "video/pages/removehomepage.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/playerwd.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "dialogs/autoclosefloattip.h"
#include "utils.h"

#include <QCoreApplication>

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoRemovePage)
{
    ui->setupUi(this);
    connect(RemoveHomePage::instance(), &RemoveHomePage::sOpenFile, this, &VideoRemovePage::onOpenFile);
    connect(ui->removeVideoMarkPage, &RemoveVideoMarkPage::sOpenFile, this, &VideoRemovePage::onOpenFile);
    // Makes the storage paths announce the remembered output folder.
    StoragePath::instance()->getRemoveVideoUsePath(true);
}

VideoRemovePage::~VideoRemovePage()
{
    delete ui;
}

void VideoRemovePage::cleanPage()
{
    ui->removeVideoMarkPage->stopPlayer();
    ui->removeVideoMarkPage->clearRegions();
    ui->stackedWidget->setCurrentWidget(ui->removeHomePage);
    sourceFile.close();
}

void VideoRemovePage::focusPlayer()
{
    ui->removeVideoMarkPage->focusPlayer();
}

void VideoRemovePage::onOpenFile(QString fileName)
{
    // Regions are drawn or an export runs: nothing replaces them.
    if (RunningState::instance()->videoRemoveRunning)
        return;
    if (!is_video_file(fileName)) {
        AutoCloseFloatTip::message(window(), tr("Invalid file."), true, 2000);
        return;
    }
    if (!is_supported_video_file(fileName)) {
        AutoCloseFloatTip::message(window(), tr("The format is not supported."), true, 2000);
        return;
    }
    ui->stackedWidget->setCurrentWidget(ui->removeVideoMarkPage);
    ui->removeVideoMarkPage->clearRegions();
    ui->removeVideoMarkPage->openFile(fileName);
    ui->removeVideoMarkPage->pausePlayer();
    sourceFile.close();
    sourceFile.setFileName(fileName);
    sourceFile.open(QIODevice::ReadOnly);
    repaint();
    QCoreApplication::processEvents();
}

void VideoRemovePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        QCoreApplication::processEvents();
        return;
    }
    QWidget::changeEvent(event);
}
