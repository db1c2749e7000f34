/*
 * Runs the marking page of the video eraser: the player panel holds the open video and the regions
 * drawn on it, and an export hands both to a RemoveProcess. Opening a file clears the export
 * state, an edit of the regions marks the work unsaved again, and a successful export marks it
 * saved. isExporting tells that a process is at work, while isExportStarted suppresses the unsaved
 * warning; RunningState mirrors whether regions are unsaved or an export runs. Cancelling goes out
 * through sCancelProcess, and the process's finish signal brings the page back to its idle look.
 */
#include "video/pages/removevideomarkpage.h"
#include "ui_removevideomarkpage.h"

#include "video/export/encoderchoice.h"
#include "video/export/exportlengthcheck.h"
#include "video/export/exportmessages.h"
#include "shell/widgets/lostoutputfolder.h"
#include "video/export/removeprocess.h"
#include "video/player/playerwd.h"
#include "shell/settings/config.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"
#include "shell/widgets/video_setting_dialog.h"
#include "shell/settings/videosetting.h"
#include "analytics/ganalytics.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "start_folder.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const char kExportEnabledStyle[] = "background: #128CF1;border-radius: 20px;font-style: normal;font-weight: 400;"
                                   "font-size: 16px;line-height: 18px;color: #FFFFFF;";
// Differs from the enabled sheet only in the half-transparent background, so the button keeps its
// shape and size when it switches.
const char kExportDisabledStyle[] = "background : rgba(18, 140, 241, 0.5); border-radius : 20px; font-style: normal;"
                                    "font-weight: 400;font-size: 16px;line-height: 18px;color: #FFFFFF;";
// The %1 takes the text colour, which onSetttingHoverSlot fills in for the hovered or the normal
// look.
const char kSettingFont[] = "font-style: normal;font-weight: 400;font-size: 14px;line-height: 16px;color: %1;";

// Lets outputPathFor add its own separator without doubling it: "/videos/" becomes "/videos". The
// size test keeps the root folder "/" from turning into an empty string.
QString dropTrailingSlash(QString folder)
{
    if (folder.endsWith(QLatin1Char('/')) && folder.size() > 1)
        folder.chop(1);
    return folder;
}

// Does nothing when there is no DetailWindow. An export passes false at its start and
// onRemoveProcesssFinish passes true, so the two calls must stay paired.
void setWindowMovable(bool movable)
{
    if (DetailWindow* work = DetailWindow::instance())
        work->setCanMove(movable);
}

} // namespace

RemoveVideoMarkPage::RemoveVideoMarkPage(QWidget* parent)
    : QFrame(parent)
    , ui(new Ui::RemoveVideoMarkPage)
{
    ui->setupUi(this);
    ui->undoBtn->hide();
    ui->undoBtn->setEnabled(false);
    // Without WA_Hover Qt sends this widget no HoverEnter and HoverLeave events, and eventFilter
    // would have nothing to react to.
    ui->setting_wd->setAttribute(Qt::WA_Hover, true);
    ui->setting_wd->installEventFilter(this);
    ui->processingWd->hide();
    ui->markBtn->setToolTip(format_tooltip_text(tr("Rectangle")));
    // Appended to the present sheet, since setStyleSheet replaces the whole sheet and would drop
    // the button's own rules.
    ui->markBtn->setStyleSheet(ui->markBtn->styleSheet() + tooltip_stylesheet());
    setExportEnabled(false);
    connect(ui->playerWd, &PlayerWd::sPlayFile, this, &RemoveVideoMarkPage::sPlayFile);
    connect(ui->playerWd, &PlayerWd::sOpenFile, this, &RemoveVideoMarkPage::sOpenFile);
    connect(ui->playerWd, &PlayerWd::sItemsEdited, this, &RemoveVideoMarkPage::onRegionsEdited);
    connect(ui->homeBtn, &QPushButton::clicked, this, &RemoveVideoMarkPage::onHomeBtnClicked);
    connect(ui->addfileBtn, &StdWidget::sClicked, this, &RemoveVideoMarkPage::onAddfileBtnClicked);
    connect(ui->setting_wd, &StdWidget::sClicked, this, &RemoveVideoMarkPage::onSettingBtnClicked);
}

RemoveVideoMarkPage::~RemoveVideoMarkPage()
{
    delete ui;
}

// The one place that switches the export button, so that its look and its enabled state cannot
// drift apart.
void RemoveVideoMarkPage::setExportEnabled(bool enabled)
{
    ui->exportBtn->setStyleSheet(QLatin1String(enabled ? kExportEnabledStyle : kExportDisabledStyle));
    ui->exportBtn->setEnabled(enabled);
}

// Keeps a read handle on the open video until the next file or the way home. The close must come
// first, because QFile does not allow a new name while it is open.
void RemoveVideoMarkPage::reopenSource(const QString& fileName)
{
    sourceFile.close();
    sourceFile.setFileName(fileName);
    sourceFile.open(QIODevice::ReadOnly);
}

void RemoveVideoMarkPage::openFile(const QString& fileName)
{
    ui->playerWd->openFile(fileName);
    ui->playerWd->ensurePlayer();
    // Has to run before filePath is assigned, as it clears that field along with the running flag
    // and the export button.
    resetExportState();
    filePath = fileName;
    ui->playerWd->loadPaused();
    reopenSource(fileName);
    // Known before the first export, which then starts at once.
    EncoderProbe::instance()->prepare();
}

void RemoveVideoMarkPage::clearRegions()
{
    ui->playerWd->clearItems();
}

void RemoveVideoMarkPage::pausePlayer()
{
    ui->playerWd->pause();
}

void RemoveVideoMarkPage::confirmReadable()
{
    ui->playerWd->confirmReadable();
}

void RemoveVideoMarkPage::stopPlayer()
{
    ui->playerWd->stopVideo();
}

void RemoveVideoMarkPage::focusPlayer()
{
    ui->playerWd->playPauseBtn()->setFocus(Qt::OtherFocusReason);
}

void RemoveVideoMarkPage::resetExportState()
{
    RunningState::instance()->videoRemoveRunning = false;
    setExportEnabled(false);
    filePath.clear();
}

void RemoveVideoMarkPage::on_undoBtn_clicked()
{
}

void RemoveVideoMarkPage::on_markBtn_clicked()
{
    ui->playerWd->addRegion();
    // The region count decides: without a picture size no region is made,
    // and an export without regions could only fail.
    on_playerWd_sWidgetCount(ui->playerWd->itemCount());
}

void RemoveVideoMarkPage::on_playerWd_sWidgetCount(int count)
{
    // Other regions than the last export cleaned: unsaved again.
    isExportStarted = false;
    ui->undoBtn->setEnabled(count != 0);
    // During an export the flag stays true even at a count of 0, for instance when the last region
    // is removed; the export button follows the count alone.
    RunningState::instance()->videoRemoveRunning = count != 0 || isExporting;
    setExportEnabled(count != 0);
}

void RemoveVideoMarkPage::onRegionsEdited()
{
    // Regions moved since the last export cover something else: unsaved.
    isExportStarted = false;
    RunningState::instance()->videoRemoveRunning = ui->playerWd->itemCount() != 0 || isExporting;
}

void RemoveVideoMarkPage::on_playerWd_sPlayFile(QString)
{
}

void RemoveVideoMarkPage::onHomeBtnClicked()
{
    // Two regions drawn since the last export give true and lead to the question; right after a
    // successful export isExportStarted is true, so the page is left without asking.
    const bool unsaved = !isExportStarted && ui->playerWd->itemCount() > 0;
    if (isExporting || unsaved) {
        QuestionDialog question(isExporting ? leave_during_export_text()
                                            : tr("You have unsaved changes. Are you sure you want to leave?"),
                                window(), false);
        if (question.exec() != QDialog::Accepted)
            return;
    }
    if (isExportStarted) {
        emit sCancelProcess();
        isExportStarted = false;
    }
    // An export disables this button, and leaving in the middle of one must not keep it disabled
    // for the next video.
    ui->addfileBtn->setEnabled(true);
    ui->playerWd->stopVideo();
    ui->playerWd->quitPlay();
    resetExportState();
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
    sourceFile.close();
}

void RemoveVideoMarkPage::onAddfileBtnClicked()
{
    // The button is disabled while an export runs; this test keeps a click signal arriving then
    // from replacing the video being processed.
    if (!ui->addfileBtn->isEnabled())
        return;
    if (!isExportStarted && ui->playerWd->itemCount() > 0) {
        QuestionDialog question(tr("You have unsaved changes that will be lost if you decide to continue."), window(),
                                false);
        question.setYesButtonText(tr("Continue"));
        if (question.exec() != QDialog::Accepted)
            return;
    }
    const QString folder = start_folder(Config::instance()->getOpenVideoDir(), StoragePath::instance()->moviesPath());
    const QString file = QFileDialog::getOpenFileName(this, tr("Open file"), folder,
                                                      tr("Video Files (*.mp4 *.mov *.avi *.webm *.3gp *.flv *.rmvb *.mkv)"));
    // A cancelled dialog leaves the regions and the video as they were.
    if (file.isEmpty())
        return;
    // The open video and its regions stay until the new file has been read.
    Config::instance()->setOpenVideoDir(file_dir(file));
    emit sOpenFile(file);
    GAnalytics::instance()->sendEvent(QStringLiteral("erase_watermark_video_import_files"));
}

void RemoveVideoMarkPage::onSettingBtnClicked()
{
    video_setting_dialog dialog(this);
    dialog.setSettingType(2);
    dialog.setSourcePath(file_dir(filePath));
    dialog.exec();
}

void RemoveVideoMarkPage::onSetttingHoverSlot(bool isHover)
{
    ui->setting_icon->setStyleSheet(isHover ? QStringLiteral("image: url(:/image/setting_vector_hover2x.png);")
                                            : QStringLiteral("image: url(:/image/setting_vector2x.png);"));
    ui->setting_name->setStyleSheet(QString::fromLatin1(kSettingFont)
                                        .arg(isHover ? QStringLiteral("#128CF1") : QStringLiteral("#101417")));
}

// Builds the export's path from the source's name and the video settings. With format type 1 and
// location type other than 1, "/videos/trip.day1.mp4" gives "/videos/trip.day1.mov" as the
// candidate: completeBaseName drops only the last suffix. The candidate then goes through
// generate_not_duplication_filename, so the name returned can differ from it.
QString RemoveVideoMarkPage::outputPathFor(const QString& source) const
{
    VideoSetting* settings = VideoSetting::instance();
    const QString extension = settings->getFormatType() == 1 ? QStringLiteral(".mov") : QStringLiteral(".mp4");
    QString folder;
    if (settings->getLocationType() == 1) {
        folder = dropTrailingSlash(settings->getLocation());
    } else {
        folder = QFileInfo(source).absolutePath();
        // The source's folder can vanish while the video is open, for instance with a removed
        // drive; Pictures then takes its place.
        if (!dir_exists(folder))
            folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        folder = dropTrailingSlash(folder);
    }
    return QDir::fromNativeSeparators(
        generate_not_duplication_filename(folder + QLatin1Char('/') + QFileInfo(source).completeBaseName() + extension));
}

// Checks free space and the source first, before any state changes, so either early return leaves
// the page ready for another try. After that it starts the process and turns the page to its busy
// look, which lasts until onRemoveProcesssFinish.
void RemoveVideoMarkPage::on_exportBtn_clicked()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("erase_watermark_video_export_files"));
    const QVector<QRect> rects = ui->playerWd->regionRects();
    const QString source = ui->playerWd->fileName;
    report_lost_output_folder(ExportOutput::RemovedVideo, window());
    const QString output = outputPathFor(source);
    if (!check_disk_has_free_space(output)) {
        MessageDialog::information(tr("The process failed due to insufficient disk space."), window());
        return;
    }
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!file_exists(source)) {
        MessageDialog::information(tr("The video has been deleted!"), window());
        return;
    }
    // Both lock paths share one millisecond stamp, which tells the runs apart. A source in
    // "/videos" at stamp 1000 gives "/videos/temp1000"; when the output goes to the same folder,
    // the two paths are equal.
    const QString sourceLock = QFileInfo(source).absolutePath() + QStringLiteral("/temp") + stamp;
    const QString outputFolder = QFileInfo(output).absolutePath();
    if (!dir_exists(outputFolder))
        check_and_makedir(outputFolder);
    const QString outputLock = outputFolder + QStringLiteral("/temp") + stamp;

    isExportStarted = true;
    ui->addfileBtn->setEnabled(false);
    auto* process = new RemoveProcess(output, source, rects, sourceLock, outputLock);
    // Owned by the page: a page that goes (the program closing) stops ffmpeg
    // and drops the partial output at once, whether or not events still run.
    process->setParent(this);
    connect(process, &RemoveProcess::sFinish, this, &RemoveVideoMarkPage::onRemoveProcesssFinish);
    connect(process, &RemoveProcess::sProcess, this, &RemoveVideoMarkPage::onRemoveProcesssProcess);
    connect(this, SIGNAL(sCancelProcess()), process, SLOT(on_cancelProcess()));
    if (!process->bValid)
        return;
    setWindowMovable(false);
    isExporting = true;
    // Clears what the previous export left on the bar and label before the panel is shown.
    ui->progressBar->setValue(0);
    ui->numberLabel->setText(QStringLiteral("0"));
    ui->processingWd->show();
    ui->exportBtn->hide();
}

void RemoveVideoMarkPage::onRemoveProcesssProcess(int process)
{
    // Keeps the bar and the label within range and in agreement: -3 shows as 0 and 104 as 100.
    const int percent = qBound(0, process, 100);
    ui->progressBar->setValue(percent);
    // The sheet is unchanged; setting it again makes Qt polish the bar anew with its current
    // value.
    ui->progressBar->setStyleSheet(ui->progressBar->styleSheet());
    ui->numberLabel->setText(QString::number(percent));
}

// Ends every run, whether finished, failed or cancelled. The controls come back first, because the
// dialogs that may follow are modal and would otherwise stand over a page that still looks busy.
// Code 0 without bCancel counts as saved; code 1 with two regions left keeps the running flag true
// and leads to the failure report.
void RemoveVideoMarkPage::onRemoveProcesssFinish(int retCode, bool bCancel, QString destPath)
{
    ui->processingWd->hide();
    isExporting = false;
    ui->exportBtn->show();
    ui->addfileBtn->setEnabled(true);
    setWindowMovable(true);
    // Saved only by a finished export; otherwise the drawn regions are
    // still unsaved work.
    const bool saved = !bCancel && retCode == 0;
    isExportStarted = saved;
    RunningState::instance()->videoRemoveRunning = !saved && ui->playerWd->itemCount() > 0;
    if (saved) {
        // The lambda copies destPath, so the path stays valid whenever the length check calls back
        // with the message to show.
        ExportLengthCheck::report(this, destPath, ui->playerWd->probedDurationMillis(),
                                  tr("Congratulations! The file has been successfully exported."),
                                  [this, destPath](const QString& message) { showExported(destPath, message); });
    } else if (!bCancel && !isUserCancelled) {
        report_export_failure(retCode, destPath, window());
    }
    // Cleared only after the test above has read it, so that a failure of the next export is
    // reported again.
    isUserCancelled = false;
}

void RemoveVideoMarkPage::showExported(const QString& destPath, const QString& message)
{
    OpenFolderOrFileDialog dialog(destPath, window(), 0);
    dialog.setMessage(message);
    dialog.exec();
}

// Only asks the process to stop; the progress panel and buttons are put back by
// onRemoveProcesssFinish. The flag is set before the signal, because a direct connection runs the
// process's slot inside the emit and the finish handler may read the flag at once.
void RemoveVideoMarkPage::on_cancelBtn_clicked()
{
    isUserCancelled = true;
    isExportStarted = false;
    emit sCancelProcess();
}

bool RemoveVideoMarkPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->setting_wd
        && (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave))
        onSetttingHoverSlot(event->type() == QEvent::HoverEnter);
    // The hover events are only watched, not consumed: the base class decides, and the widget
    // still gets them.
    return QFrame::eventFilter(watched, event);
}

void RemoveVideoMarkPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The tooltip is formatted in code, so retranslateUi cannot restore it and it has to be
        // set again after that call.
        ui->markBtn->setToolTip(format_tooltip_text(tr("Rectangle")));
        return;
    }
    QFrame::changeEvent(event);
}
