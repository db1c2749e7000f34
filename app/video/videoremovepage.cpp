/*
 * Guards the video eraser's editor: a picked file must pass the name tests and then a readability
 * check before it replaces what is on show. The check answers later through onFileChecked, and
 * pendingFile tells which pick that answer belongs to. An accepted file is opened in the editor
 * and also held open in sourceFile, which is what holdsFile reports.
 */
#include "video/videoremovepage.h"
#include "ui_videoremovepage.h"

#include "video/pages/removehomepage.h"
#include "video/pages/removevideomarkpage.h"
#include "video/player/playerwd.h"
#include "video/player/videofilecheck.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "dialogs/autoclosefloattip.h"
#include "media/video_file_name.h"
#include "utils.h"

#include <QCoreApplication>

VideoRemovePage::VideoRemovePage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::VideoRemovePage)
{
    ui->setupUi(this);
    fileCheck = new VideoFileCheck(this);
    connect(fileCheck, &VideoFileCheck::sChecked, this, &VideoRemovePage::onFileChecked);
    connect(RemoveHomePage::instance(), &RemoveHomePage::sOpenFile, this, &VideoRemovePage::onOpenFile);
    connect(ui->removeVideoMarkPage, &RemoveVideoMarkPage::sOpenFile, this, &VideoRemovePage::onReplaceFile);
    // Makes the storage paths announce the remembered output folder.
    StoragePath::instance()->getRemoveVideoUsePath(true);
}

VideoRemovePage::~VideoRemovePage()
{
    delete ui;
}

void VideoRemovePage::cleanPage()
{
    // The check is stopped and the pending name cleared first, so a verdict for an abandoned pick
    // cannot bring the editor back.
    fileCheck->stop();
    pendingFile.clear();
    ui->removeVideoMarkPage->stopPlayer();
    ui->removeVideoMarkPage->clearRegions();
    ui->stackedWidget->setCurrentWidget(ui->removeHomePage);
    sourceFile.close();
}

void VideoRemovePage::focusPlayer()
{
    ui->removeVideoMarkPage->focusPlayer();
}

bool VideoRemovePage::passesNameTest(const QString& fileName)
{
    if (!is_video_file(fileName)) {
        AutoCloseFloatTip::message(window(), tr("Invalid file."), true, 2000);
        return false;
    }
    if (!is_video_file_by_name_and_type(fileName)) {
        AutoCloseFloatTip::message(window(), tr("The format is not supported."), true, 2000);
        return false;
    }
    return true;
}

void VideoRemovePage::onOpenFile(QString fileName)
{
    // Regions are drawn or an export runs: nothing replaces them.
    if (RunningState::instance()->videoRemoveRunning)
        return;
    checkThenShow(fileName);
}

void VideoRemovePage::onReplaceFile(QString fileName)
{
    checkThenShow(fileName);
}

// The editor opens only on a video ffmpeg has read: a refused file leaves
// the landing page, or the open video, as it was.
void VideoRemovePage::checkThenShow(const QString& fileName)
{
    if (!passesNameTest(fileName))
        return;
    // The name is stored before the check starts, so the verdict finds it however soon it comes. A
    // newer pick overwrites it, which makes the older verdict stale.
    pendingFile = fileName;
    fileCheck->start(fileName);
}

void VideoRemovePage::showFile(const QString& fileName)
{
    pendingFile.clear();
    ui->stackedWidget->setCurrentWidget(ui->removeVideoMarkPage);
    ui->removeVideoMarkPage->clearRegions();
    ui->removeVideoMarkPage->openFile(fileName);
    ui->removeVideoMarkPage->pausePlayer();
    // QFile must be closed before it gets another name, so the previous video is released here.
    sourceFile.close();
    sourceFile.setFileName(fileName);
    sourceFile.open(QIODevice::ReadOnly);
}

void VideoRemovePage::onFileChecked(const QString& fileName, bool readable)
{
    if (!pendingFile.isEmpty()) {
        // If b.mp4 was picked while a.mp4 was being checked, the verdict on a.mp4 ends here and
        // b.mp4 stays pending.
        if (fileName != pendingFile)
            return;
        pendingFile.clear();
        // The name passed the list of formats: what ffmpeg cannot read is a damaged file.
        if (readable) {
            // showFile comes first because confirmReadable speaks about the file the editor has
            // loaded.
            showFile(fileName);
            ui->removeVideoMarkPage->confirmReadable();
        } else {
            AutoCloseFloatTip::message(window(), tr("Invalid file."), true, 2000);
        }
        return;
    }
    // With nothing pending, a verdict counts only if it names the video the editor holds; one
    // about an earlier file is dropped.
    if (ui->removeVideoMarkPage->loadedFile() != fileName)
        return;
    if (readable) {
        ui->removeVideoMarkPage->confirmReadable();
        return;
    }
    // An unreadable video that is already open is taken down completely: export state first, then
    // player, regions and held file.
    ui->removeVideoMarkPage->resetExportState();
    cleanPage();
    AutoCloseFloatTip::message(window(), tr("Invalid file."), true, 2000);
}

void VideoRemovePage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        return;
    }
    QWidget::changeEvent(event);
}
