// Export of the working page: the single result and Export All in batch mode.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "analytics/ganalytics.h"
#include "bgremove/cutoutexportpath.h"
#include "board/controller/wbboardcontroller.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "shell/backendlink/errordialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/firstrun.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/lostoutputfolder.h"
#include "utils.h"

#include <QApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
// The pause returns control to the event loop, so the loading can be painted before the batch
// export starts.
constexpr int kBatchExportDelayMs = 100;
// A panel's event name equal to this one means that there is nothing to send.
const char* const kNoPendingEvent = "default";
} // namespace

// In single mode m_singleExportOut blocks further clicks from the start of an export until
// onchangeExportState() reports its end. Batch mode is not held back by that flag.
void ImageBgRemoveWorkingPage::onExportBtnClicked()
{
    if (lastResultFailed() || (isSingleMode() && m_singleExportOut))
        return;
    sendExportEditEvents();
    // A line edit reports the end of editing when it loses the focus, so a value still being typed
    // can take effect before the picture is exported.
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    askRatingOnce();
    if (isSingleMode())
        exportSingleResult();
    else
        exportBatchResults();
}

// These events go out with each accepted click, before the folder and disk checks, so they count
// attempts and not finished exports.
void ImageBgRemoveWorkingPage::sendExportEditEvents()
{
    GAnalytics* analytics = GAnalytics::instance();
    if (m_destBoard && m_destBoard->getUseShadow())
        analytics->sendEvent(QStringLiteral("cutout_edit_shadow"));
    if (m_bEraseUsed)
        analytics->sendEvent(QStringLiteral("cutout_edit_erase"));
    if (m_bRestoreUsed)
        analytics->sendEvent(QStringLiteral("cutout_edit_restore"));
}

// Asked once per page on the program's first run; no answer stops the export.
void ImageBgRemoveWorkingPage::askRatingOnce()
{
    if (!g_firstRun || !m_bAskRating)
        return;
    // The flag is cleared before exec(), which runs its own event loop, so another click cannot
    // ask a second time.
    m_bAskRating = false;
    QuestionDialog question(tr("Is the current process working as well as you expected?"), window());
    question.setYesButtonText(tr("Yes"));
    question.setNoButtonText(tr("No"));
    // Yes ends it here; both No and closing the dialog lead on to the feedback form.
    if (question.exec() == QDialog::Accepted)
        return;
    ImageOneFeedbackDialog feedback(this, QStringLiteral("good"));
    feedback.exec();
}

// The checks run in a fixed order: the lost folder notice, whether the folder can be made, then
// the free space. Each failure returns before the loading is shown and the flag is set, so there
// is nothing to undo.
void ImageBgRemoveWorkingPage::exportSingleResult()
{
    if (!m_destBoard)
        return;
    // The notice waits for its OK; the page may go meanwhile.
    const QPointer<ImageBgRemoveWorkingPage> self(this);
    report_lost_output_folder(ExportOutput::Picture, window());
    // self has to be tested first, as m_destBoard is a member of a page that may be gone by now.
    if (!self || !m_destBoard)
        return;
    const QString name = cutout_export_path(m_currentFile, m_resultFile);
    // The folder first: the free space of a folder that cannot be made says nothing.
    const QString folderFailure = cutout_export_folder_failure(name);
    if (!folderFailure.isEmpty()) {
        MessageDialog::information(folderFailure, window());
        return;
    }
    if (!check_disk_has_free_space(name)) {
        MessageDialog::information(tr("The process failed due to insufficient disk space."), window());
        return;
    }
    showLoading(false, 0, false, QString());
    // This is set only after the last check; set earlier, a failed check would leave Export
    // blocked.
    m_singleExportOut = true;
    exportWhenSizeSettled(name);
}

// The export takes the picture in the frame the board lays out: right after
// Undo, Redo or a new size that frame is a moment away.
void ImageBgRemoveWorkingPage::exportWhenSizeSettled(const QString& name)
{
    // With no size change pending the export starts at once, and its outcome arrives in
    // onchangeExportState(). Otherwise the method returns and calls itself again when the board
    // reports that it is done.
    if (!m_destBoard->isSizeChangePending()) {
        m_destBoard->prepareExportScene();
        m_destBoard->startExport(name, RenderExportTask, 0);
        return;
    }
    // The handler must disconnect itself, but its connection is known only after connect()
    // returns. The shared pointer lets the lambda hold it in advance.
    auto settled = std::make_shared<QMetaObject::Connection>();
    *settled = connect(m_destBoard, &WbBoardController::sFinishBC, this, [this, name, settled] {
        // Another size change may have begun meanwhile; the handler then stays connected and waits
        // for the next signal.
        if (m_destBoard->isSizeChangePending())
            return;
        // Disconnecting comes before the next call, otherwise each later sFinishBC would start one
        // more export of the same picture.
        disconnect(*settled);
        exportWhenSizeSettled(name);
    });
}

void ImageBgRemoveWorkingPage::exportBatchResults()
{
    GAnalytics::instance()->sendEvent(QStringLiteral("batch_cutout_export_all"));
    // The folder notice can outlive the page, so the page is checked before its widgets are used.
    const QPointer<ImageBgRemoveWorkingPage> self(this);
    report_lost_output_folder(ExportOutput::Pictures, window());
    if (!self)
        return;
    // The count is read from the label's text. "3" shows the loading, "1" does not, and text that
    // is no number reads as 0 and shows none either.
    if (ui->complete_lab->text().toInt() > 1)
        showLoading(true, 4, true, QString());
    QTimer::singleShot(kBatchExportDelayMs, this, [this]() { emit sBatchExportImages(); });
}

void ImageBgRemoveWorkingPage::onExportComplete()
{
    RunningState* state = RunningState::instance();
    state->bgRemoveUnsaved = false;
    state->bgRemoveProcessing = false;
    hideLoading();
}

// A direct call has no sender and is let through; a signal from another board is ignored. On
// success the loading stays up until onSaveRemoveBgFileSuccess() hides it.
void ImageBgRemoveWorkingPage::onchangeExportState(int retCode, bool, QString destPath)
{
    // Only the result board exports.
    if (sender() && sender() != m_destBoard)
        return;
    // Success and failure both end the export, so the button works again either way.
    m_singleExportOut = false;
    if (retCode != 0) {
        // The board removed the partial file; the result stays unsaved.
        hideLoading();
        show_error_dialog(QString::number(retCode), window());
        return;
    }
    m_destBoard->deleteExportScene();
    emit sSaveRemoveBgFile(m_resultFile, destPath);
}

void ImageBgRemoveWorkingPage::sendExportedEvents(const QString& fileName)
{
    GAnalytics* analytics = GAnalytics::instance();
    switch (m_bgKind) {
    case 1:
        analytics->sendEvent(QStringLiteral("cutout_BG_color"));
        break;
    case 2:
        analytics->sendEvent(QStringLiteral("cutout_BG_color_custom"));
        break;
    case 3:
        analytics->sendEvent(QStringLiteral("cutout_BG_photo"));
        break;
    default:
        break;
    }
    // "photo.png" gives G_export_PNG. Only the part after the last dot counts, and a name without
    // one sends the bare prefix.
    analytics->sendEvent(QStringLiteral("G_export_") + QFileInfo(fileName).suffix().toUpper());
    // The kind is used up, so a second export with an unchanged background does not count it
    // again.
    m_bgKind = 0;

    image_size_change_wd* sizePanel = ui->bg_size_wd;
    if (sizePanel->resizeEventName != QLatin1String(kNoPendingEvent)) {
        analytics->sendEvent(sizePanel->resizeEventName);
        sizePanel->resizeEventName = QLatin1String(kNoPendingEvent);
    }
    image_bg_change_wd* bgPanel = ui->bg_change_wd;
    if (bgPanel->eventName != QLatin1String(kNoPendingEvent)) {
        analytics->sendEvent(bgPanel->eventName);
        bgPanel->clearPhotoSelection();
    }
}

void ImageBgRemoveWorkingPage::onSaveRemoveBgFileSuccess(QString fileName)
{
    sendExportedEvents(fileName);
    hideLoading();
    // The flag is cleared before the dialog, because exec() returns only when the user closes it.
    RunningState::instance()->bgRemoveUnsaved = false;
    OpenFolderOrFileDialog dialog(fileName, window(), 0);
    dialog.setMessage(tr("Congratulations! The file has been successfully exported."));
    dialog.exec();
}
