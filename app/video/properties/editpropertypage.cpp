/*
 * Drives the watermark side panel: it switches between the text and image property pages, passes
 * their edits to the Controls singleton under currentItemId, and runs the export. A video export
 * goes from on_exportBtn_clicked through startVideoExport into an AddProcess, whose signals come
 * back to onAddProcesssProcess and onAddProcesssFinish; a picture export is handed out with
 * sExport. finishExport closes an export by undoing what the start locked: the add-file button,
 * window movement and the progress page. bExported and RunningState's addMarkRunning record
 * whether the page still holds unsaved work.
 */
#include "video/properties/editpropertypage.h"
#include "ui_editpropertypage.h"

#include "video/export/addprocess.h"
#include "video/export/exportlengthcheck.h"
#include "video/export/exportmessages.h"
#include "shell/widgets/lostoutputfolder.h"
#include "video/player/playerwd.h"
#include "video/properties/editpropertyhost.h"
#include "video/properties/watermarkexportpaths.h"
#include "board/items/wbtextstyle.h"
#include "shell/backendlink/errordialog.h"
#include "shell/settings/config.h"
#include "shell/settings/controls.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/widgets/video_setting_dialog.h"
#include "shell/windows/detailwindow.h"
#include "analytics/ganalytics.h"
#include "dialogs/autoclosefloattip.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "media/image_utils.h"
#include "start_folder.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStandardPaths>

namespace {

const char kExportEnabledStyle[] = "background: #128CF1;border-radius: 20px;font-style: normal;font-weight: 400;"
                                   "font-size: 16px;line-height: 18px;color: #FFFFFF;";
const char kExportDisabledStyle[] = "background : rgba(18, 140, 241, 0.5); border-radius : 20px; font-style: normal;"
                                    "font-weight: 400;font-size: 16px;line-height: 18px;color: #FFFFFF;";
const char kSettingFont[] = "font-style: normal;font-weight: 400;font-size: 14px;line-height: 16px;color: %1;";
const char kActiveTileLabel[] = "color: rgba(18, 140, 241, 1);";
const char kNormalTileLabel[] = "color: rgba(51, 51, 51, 1);";
const int kToastMsecs = 2000;
// The end reported when the export could not even be set up.
const int kNotStartedCode = -1;

// Does nothing while there is no detail window.
void setWindowMovable(bool movable)
{
    if (DetailWindow* work = DetailWindow::instance())
        work->setCanMove(movable);
}

} // namespace

// setupUi connects the on_<widget>_<signal> slots by name, so the export button and the property
// pages need no connect here. Renaming such a widget or slot drops its connection without a build
// error. The two connects below are for slots whose names do not follow that pattern.
EditPropertyPage::EditPropertyPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::EditPropertyPage)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentWidget(ui->page);
    ui->stackWd_expprog->setCurrentWidget(ui->page_exp);
    // Without WA_Hover Qt sends no HoverEnter or HoverLeave, and eventFilter could not switch the
    // hover look.
    ui->setting_wd->setAttribute(Qt::WA_Hover, true);
    ui->setting_wd->installEventFilter(this);
    ui->progressBar->setRange(0, 100);
    paintExportButton(false);
    ui->exportBtn->setEnabled(false);
    progressTimer.setInterval(1000);
    connect(ui->setting_wd, &StdWidget::sClicked, this, &EditPropertyPage::on_SettingBtnClicked);
    connect(&progressTimer, &QTimer::timeout, this, &EditPropertyPage::onAddImageMarkProgressTimerTimeout);
}

EditPropertyPage::~EditPropertyPage()
{
    // Cut the process's signals first, so that a finish reported during the cancel cannot open
    // dialogs on a page being destroyed.
    if (process) {
        // Going away mid-export: stop ffmpeg and drop its partial output.
        process->disconnect(this);
        process->on_cancelProcess();
        // The process is also a child of the page, so the base destructor deletes it if the event
        // loop has not done so by then.
        process->deleteLater();
    }
    delete ui;
}

// The host is not owned and may be null; each use checks for that. It has to outlive the page's
// use of it.
void EditPropertyPage::setHostPage(EditPropertyHost* hostPage)
{
    host = hostPage;
}

TextPropertyPage* EditPropertyPage::textPage() const
{
    return ui->textPage;
}

ImagePropertyPage* EditPropertyPage::imagePage() const
{
    return ui->imagePage;
}

// Only stores the path. Whether it names a picture or a video is worked out again when the
// settings or the export are opened.
void EditPropertyPage::setFilePath(QString path)
{
    sourcePath = path;
}

// Tile::None gives both tiles the normal look, which is how resetSelection clears the choice.
void EditPropertyPage::showTiles(Tile active)
{
    const bool text = active == Tile::Text;
    const bool image = active == Tile::Image;
    ui->textIcon->setPixmap(QPixmap(text ? QStringLiteral(":/image/add_text_active@2x.png")
                                         : QStringLiteral(":/image/add_text@2x.png")));
    ui->textLabel->setStyleSheet(QLatin1String(text ? kActiveTileLabel : kNormalTileLabel));
    ui->imgIcon->setPixmap(QPixmap(image ? QStringLiteral(":/image/add_image_active@2x.png")
                                         : QStringLiteral(":/image/add_image@2x.png")));
    ui->imgLabel->setStyleSheet(QLatin1String(image ? kActiveTileLabel : kNormalTileLabel));
}

void EditPropertyPage::selectTextPage()
{
    showTiles(Tile::Text);
    ui->stackedWidget->setCurrentWidget(ui->textPage);
}

void EditPropertyPage::selectImagePage()
{
    showTiles(Tile::Image);
    ui->stackedWidget->setCurrentWidget(ui->imagePage);
}

void EditPropertyPage::setTextStyle(const WbTextStyle& style)
{
    ui->textPage->setTextStyle(style);
}

void EditPropertyPage::setImageOpacity(int value)
{
    ui->imagePage->setOpacity(value);
}

void EditPropertyPage::showTextItem(int nId, QString text, QFont font, QColor color, int nFontSize, int nOpacity)
{
    selectTextPage();
    // Set the id before loading the values: filling the widgets makes them emit, and those signals
    // come back through the on_textPage_ slots. With the old id they would be sent out for the
    // item selected before.
    currentItemId = nId;
    ui->textPage->setTextValues(text, font, color, nFontSize, nOpacity, true);
}

void EditPropertyPage::showImageItem(int nId, int nOpacity)
{
    selectImagePage();
    // As with a text item, the id goes first because a moving slider emits sOpacity at once.
    currentItemId = nId;
    ui->imagePage->setOpacity(nOpacity);
}

// Only the view goes back to the neutral page; currentItemId keeps its last value.
void EditPropertyPage::resetSelection()
{
    showTiles(Tile::None);
    ui->stackedWidget->setCurrentWidget(ui->page);
}

// This slot and the ones after it, down to on_imagePage_sOpacity, add the current item's id to a
// page's edit and send it on through Controls. Both opacity sliders share emitOpacity, so the id
// alone tells the items apart.
void EditPropertyPage::on_textPage_sText(QString text)
{
    Controls::instance()->emitText(currentItemId, text);
}

void EditPropertyPage::on_textPage_sFont(QFont font)
{
    Controls::instance()->emitFont(currentItemId, font);
}

void EditPropertyPage::on_textPage_sFontColor(QColor color)
{
    Controls::instance()->emitFontColor(currentItemId, color);
}

void EditPropertyPage::on_textPage_sFontSize(int nFontSize)
{
    Controls::instance()->emitFontSize(currentItemId, nFontSize);
}

void EditPropertyPage::on_textPage_sOpacity(int nOpacity)
{
    Controls::instance()->emitOpacity(currentItemId, nOpacity);
}

void EditPropertyPage::on_imagePage_sOpacity(int nOpacity)
{
    Controls::instance()->emitOpacity(currentItemId, nOpacity);
}

// Changes the look only. Callers pair it with setEnabled on the button, or the colour and the
// behaviour would disagree.
void EditPropertyPage::paintExportButton(bool enabled)
{
    ui->exportBtn->setStyleSheet(QLatin1String(enabled ? kExportEnabledStyle : kExportDisabledStyle));
}

// The flag is shared through RunningState and covers more than a running export: it is also set
// while watermarks are waiting to be exported.
void EditPropertyPage::setBusy(bool busy)
{
    RunningState::instance()->addMarkRunning = busy;
}

// Both the host and its button may be missing; then there is nothing to switch.
void EditPropertyPage::setHostAddFileEnabled(bool enabled)
{
    if (!host)
        return;
    if (QWidget* addFile = host->addFileButton())
        addFile->setEnabled(enabled);
}

void EditPropertyPage::setExportEnabled(bool enabled)
{
    paintExportButton(enabled);
    ui->exportBtn->setEnabled(enabled);
    setBusy(enabled);
}

void EditPropertyPage::markChanged()
{
    // The watermarks now differ from what the last export wrote.
    bExported = false;
    setBusy(true);
}

// bExported is cleared for either value, since a change of the start state means the current work
// has not been written.
void EditPropertyPage::onAddVideoMarkPagesCanStart(bool bCanStart)
{
    setExportEnabled(bCanStart);
    bExported = false;
}

void EditPropertyPage::on_addTextBtn_clicked()
{
    markChanged();
    paintExportButton(true);
    ui->exportBtn->setEnabled(true);
    ui->addTextBtn->clearFocus();
    emit sNewText();
}

void EditPropertyPage::on_addImageBtn_clicked()
{
    const QString folder = start_folder(Config::instance()->getOpenImageDir(),
                                        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Open file"), folder, tr("Image Files") + QStringLiteral(" (*.png *.jpg *.jpeg *.webp *.bmp *.tif *.tiff)"));
    // An empty name means the dialog was cancelled, so nothing is changed.
    if (file.isEmpty())
        return;
    const bool image = is_image_file(file);
    // The dialog's filter does not replace these checks. A file that is neither picture nor video
    // is called invalid, while a video or an unsupported picture type is called unsupported.
    if (!image && !is_video_file(file)) {
        AutoCloseFloatTip::message(window(), tr("Invalid file."), true, kToastMsecs);
        return;
    }
    if (!image || !is_supported_image_file(file)) {
        AutoCloseFloatTip::message(window(), tr("The format is not supported."), true, kToastMsecs);
        return;
    }
    // The type may be right and the content still broken, so the picture is decoded before it is
    // accepted.
    if (!image_decodes(file)) {
        AutoCloseFloatTip::message(window(), tr("Invalid file."), true, kToastMsecs);
        return;
    }
    // The folder is remembered only for an accepted file; a refused one leaves the old folder in
    // place.
    Config::instance()->setOpenImageDir(file_dir(file));
    markChanged();
    paintExportButton(true);
    ui->exportBtn->setEnabled(true);
    emit sNewImage(file);
}

// The source's type picks the dialog, and both start from the folder of the source.
void EditPropertyPage::on_SettingBtnClicked()
{
    if (is_image_file(sourcePath)) {
        ImageSettingDialog dialog(this);
        dialog.setSourcePath(file_dir(sourcePath));
        dialog.exec();
        return;
    }
    video_setting_dialog dialog(this);
    dialog.setSettingType(1);
    dialog.setSourcePath(file_dir(sourcePath));
    dialog.exec();
}

void EditPropertyPage::on_SetttingHoverSlot(bool isHover)
{
    ui->setting_icon->setStyleSheet(isHover ? QStringLiteral("image: url(:/image/setting_vector_hover2x.png);")
                                            : QStringLiteral("image: url(:/image/setting_vector2x.png);"));
    ui->setting_name->setStyleSheet(QString::fromLatin1(kSettingFont)
                                        .arg(isHover ? QStringLiteral("#128CF1") : QStringLiteral("#101417")));
}

// There is no separate flag: the answer is the page the stack shows, so switching that page is
// what begins and ends an export for callers.
bool EditPropertyPage::exporting() const
{
    return ui->stackWd_expprog->currentWidget() == ui->page_prog;
}

void EditPropertyPage::showProgressPage()
{
    ui->progressBar->setValue(0);
    ui->numberLabel->setText(QStringLiteral("0"));
    ui->stackWd_expprog->setCurrentWidget(ui->page_prog);
}

void EditPropertyPage::on_exportBtn_clicked()
{
    const QString source = sourcePath;
    const bool image = is_image_file(source);
    // The notice waits for its OK; the page may go meanwhile.
    const QPointer<EditPropertyPage> self(this);
    report_lost_output_folder(image ? ExportOutput::Picture : ExportOutput::AddedVideo, window());
    if (!self)
        return;
    const QString output = watermark_output_path(source);
    // One millisecond stamp goes into both lock paths, which ties the source lock and the output
    // lock to the same run.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    if (!file_exists(source)) {
        MessageDialog::information(tr("The file has been deleted!"), window());
        return;
    }
    const QString sourceLock = export_lock_path(source, stamp);
    const QString outputLock = export_lock_path(output, stamp);
    const QString outputFolder = QFileInfo(output).absolutePath();
    if (!dir_exists(outputFolder))
        check_and_makedir(outputFolder);
    if (!check_disk_has_free_space(output)) {
        MessageDialog::information(tr("The process failed due to insufficient disk space."), window());
        return;
    }
    // The window and the add-file button are locked only after the checks have passed, so the
    // early returns above have nothing to undo. From here on finishExport has to run to release
    // them.
    setWindowMovable(false);
    setHostAddFileEnabled(false);
    if (image) {
        // Set ahead of the result; finishExport replaces it with the real outcome.
        bExported = true;
        showProgressPage();
        setBusy(true);
        emit sExport(output);
        return;
    }
    startVideoExport(output, sourceLock, outputLock);
}

// Creates the process and wires it up. The caller has already locked the window and the add-file
// button, so a start that fails must go through finishExport too.
void EditPropertyPage::startVideoExport(const QString& output, const QString& sourceLock, const QString& outputLock)
{
    // Without a host or a player panel the export goes ahead with an empty overlay list.
    PlayerWd* player = host ? host->playerPanel() : nullptr;
    const QVector<ImageOverlayInfo> overlays = player ? player->overlayItems() : QVector<ImageOverlayInfo>();
    auto* started = new AddProcess(output, sourcePath, overlays, sourceLock, outputLock);
    // Owned by the page: a page that goes (the program closing) stops ffmpeg
    // and drops the partial output at once, whether or not events still run.
    started->setParent(this);
    if (!started->bValid) {
        // No work folder: the process has gone; give the window back and say so.
        finishExport(kNotStartedCode, false, output);
        return;
    }
    process = started;
    connect(started, &AddProcess::sFinish, this, &EditPropertyPage::onAddProcesssFinish);
    connect(started, &AddProcess::sProcess, this, &EditPropertyPage::onAddProcesssProcess);
    // Through this connection the cancel button and the reset can stop the process just by
    // emitting sCancelProcess.
    connect(this, &EditPropertyPage::sCancelProcess, started, &AddProcess::on_cancelProcess);
    bExported = true;
    showProgressPage();
}

void EditPropertyPage::onAddProcesssProcess(int value)
{
    // Values outside the bar's range are clamped: 130 shows as 100 and -5 as 0.
    const int percent = qBound(0, value, 100);
    ui->progressBar->setValue(percent);
    ui->progressBar->setStyleSheet(ui->progressBar->styleSheet());
    ui->numberLabel->setText(QString::number(percent));
}

void EditPropertyPage::releaseProcess()
{
    // A second call finds null and returns, so the finish handler and the reset may both release
    // the process.
    if (!process)
        return;
    // It may still be inside its own cancel handling: delete it later.
    process->disconnect(this);
    // Also cut the page's own signals to it, so a later sCancelProcess does not reach a process
    // waiting for deletion.
    disconnect(this, nullptr, process, nullptr);
    process->deleteLater();
    process = nullptr;
}

void EditPropertyPage::onAddProcesssFinish(int retCode, bool bCancel, QString destPath)
{
    // Release before finishExport, which may sit in a dialog. The dialog's event loop would
    // otherwise still deliver signals from the process that has ended.
    releaseProcess();
    progressTimer.stop();
    finishExport(retCode, bCancel, destPath);
}

// Common end of an export. The controls are released before any message is shown, so every return
// below leaves the panel usable.
void EditPropertyPage::finishExport(int retCode, bool bCancel, QString destPath)
{
    setHostAddFileEnabled(true);
    setWindowMovable(true);
    ui->stackWd_expprog->setCurrentWidget(ui->page_exp);
    // Saved only by a finished export; after a cancel or a failure the
    // watermarks on the page are still unsaved work.
    const bool saved = !bCancel && retCode == 0;
    bExported = saved;
    // After a success the flag is cleared. After a cancel or a failure it stays set only if the
    // host still has unsaved work: a cancel with watermarks placed gives true, one with none gives
    // false.
    setBusy(!saved && host && host->hasUnsavedWork());
    if (bCancel)
        return;
    if (retCode == 0) {
        GAnalytics* analytics = GAnalytics::instance();
        // The event name carries the suffix in capitals, so an output ending in .mp4 sends
        // G_export_MP4.
        analytics->sendEvent(QStringLiteral("G_export_") + QFileInfo(destPath).suffix().toUpper());
        analytics->sendEvent(QStringLiteral("add_watermark_video_export_files"));
        PlayerWd* player = host ? host->playerPanel() : nullptr;
        // The length check needs a video and the player's probed duration; without them the plain
        // success message is shown.
        if (!player || is_image_file(destPath)) {
            showExported(destPath, tr("Congratulations! The file has been successfully exported."));
            return;
        }
        // The source length goes along with the success text, and the lambda shows whichever
        // message the check hands back.
        ExportLengthCheck::report(this, destPath, player->probedDurationMillis(),
                                  tr("Congratulations! The file has been successfully exported."),
                                  [this, destPath](const QString& message) { showExported(destPath, message); });
        return;
    }
    // This code ends without a message; the controls have already been released above.
    if (retCode == -2)
        return;
    // A failed picture export shows the bare code, while a video failure is reported together with
    // its output path.
    if (is_image_file(destPath))
        show_error_dialog(QString::number(retCode), window());
    else
        report_export_failure(retCode, destPath, window());
}

void EditPropertyPage::showExported(const QString& destPath, const QString& message)
{
    OpenFolderOrFileDialog dialog(destPath, window(), 0);
    dialog.setMessage(message);
    dialog.exec();
}

void EditPropertyPage::on_cancelBtn_clicked()
{
    setHostAddFileEnabled(true);
    // The process lives in this thread, so its cancel handler runs inside this emit and may report
    // the end before the next line. The steps around it therefore only set states that can be set
    // twice.
    emit sCancelProcess();
    ui->stackWd_expprog->setCurrentWidget(ui->page_exp);
    progressTimer.stop();
}

void EditPropertyPage::onAddVideoMarkPagesResetState()
{
    paintExportButton(false);
    ui->exportBtn->setEnabled(false);
    sourcePath.clear();
    // Cancel before releasing: releaseProcess removes the connection that carries this signal.
    emit sCancelProcess();
    releaseProcess();
    // The work is discarded, whatever the end of a cancelled export said.
    setBusy(false);
}

// Moves the bar one percent per tick and stops at 99: from 98 it goes to 99, and the next tick
// would make 100 and returns. The bar thus never claims completion by itself.
void EditPropertyPage::onAddImageMarkProgressTimerTimeout()
{
    const int next = ui->progressBar->value() + 1;
    if (next >= 100)
        return;
    ui->numberLabel->setText(QString::number(next));
    ui->progressBar->setValue(next);
}

// Hover events are consumed after the restyle, and a press of Space is swallowed before the
// settings widget sees it. Other keys and events take the normal way.
bool EditPropertyPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->setting_wd) {
        switch (event->type()) {
        case QEvent::HoverEnter:
            on_SetttingHoverSlot(true);
            return true;
        case QEvent::HoverLeave:
            on_SetttingHoverSlot(false);
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)
                return true;
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Qt sends LanguageChange when a translator is installed or removed; the form's texts are then set
// again in place.
void EditPropertyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
