// Leaving the workspace, the settings button, keys and the event overrides.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "bgremove/bgremoveglobals.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "shell/settings/config.h"
#include "shell/settings/runningstate.h"
#include "shell/widgets/imagesettingdialog.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"

#include "dialogs/questiondialog.h"
#include "utils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>

// Work not exported is asked about whichever engine made it; after a web or
// refined cut-out the manual service is offered next, and taking it keeps the
// image. Declining or having ticked the offer away never skips the question.
bool ImageBgRemoveWorkingPage::confirmLeavingWork(const QString& question, const QString& yesText)
{
    RunningState* state = RunningState::instance();
    // The dialog appears only while the state reports held work; otherwise the method goes
    // straight on to the manual service offer.
    if (state->cutoutWorkHeld()) {
        QuestionDialog dialog(question, window(), false);
        if (!yesText.isEmpty())
            dialog.setYesButtonText(yesText);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // Any one of these is enough to leave without the offer: batch mode, refine level 0, the
    // manual service setting being on, or nothing unsaved.
    if (!isSingleMode() || g_refineLevel == 0 || Config::instance()->getManualService() || !state->bgRemoveUnsaved)
        return true;
    DetailWindow* work = DetailWindow::instance();
    // An accepted offer returns false, so the caller stays and the image is kept. Without a detail
    // window or title bar there is no offer and leaving goes ahead.
    return !(work && work->titleBar() && work->titleBar()->offerManualService());
}

void ImageBgRemoveWorkingPage::onHomeBtnClicked()
{
    if (!confirmLeavingWork(tr("You have unsaved changes. Are you sure you want to leave?"), QString()))
        return;
    // Cleared only after the question, because confirmLeavingWork() reads the level to decide on
    // the offer, and resetPage() does not clear it.
    g_refineLevel = 0;
    resetPage();
    if (MainWindow* home = MainWindow::instance())
        home->gotoHome();
}

void ImageBgRemoveWorkingPage::onCancelBtnClicked()
{
    ui->bottom_wd->setCurrentWidget(ui->bottom_wdPageExport);
    ui->bg_edit_wd->getAiWd()->setApiType(0);
    emit sBatchCancle();
}

void ImageBgRemoveWorkingPage::onSettingBtnClicked()
{
    ImageSettingDialog dialog(this);
    dialog.initFormatList(image_size(m_resultFile));
    // A batch has no single source folder, so the dialog gets an empty path.
    dialog.setSourcePath(isSingleMode() ? file_dir(m_currentFile) : QString());
    dialog.exec();
}

void ImageBgRemoveWorkingPage::onSettingBtnEnter()
{
    if (ui->toolStacked_wd->isEnabled())
        setSettingLook(true);
}

// Restores the plain look without testing the tool pages, so a hover look set before they were
// disabled does not stay behind.
void ImageBgRemoveWorkingPage::onSettingBtnLeave()
{
    setSettingLook(false);
}

void ImageBgRemoveWorkingPage::setSettingLook(bool hover)
{
    ui->settingIcon->setPixmap(QPixmap(hover ? QStringLiteral(":/image/setting_vector_hover2x.png")
                                             : QStringLiteral(":/image/setting_vector2x.png")));
    ui->settingLabel->setStyleSheet(QStringLiteral("QLabel{font-weight: 400;font-size: 14px;line-height: 16px;color: %1;}"
                                                   "QLabel:disabled{color:rgba(16, 20, 23, 125);}")
                                        .arg(hover ? QStringLiteral("#128CF1") : QStringLiteral("#101417")));
}

// Space lends the hand tool for as long as it is held: the tool in use goes into m_savedTool and
// keyReleaseEvent() brings it back. Other keys go to the base class.
void ImageBgRemoveWorkingPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QFrame::keyPressEvent(event);
        return;
    }
    ui->board_wd->setFocus(Qt::OtherFocusReason);
    WbDrawingController* drawing = WbDrawingController::instance();
    // Auto-repeat while the bar is held must not remember the hand itself.
    if (!event->isAutoRepeat() || drawing->currentStylusTool() != WbDrawingController::Hand)
        m_savedTool = drawing->currentStylusTool();
    drawing->setStylusTool(WbDrawingController::Hand);
}

void ImageBgRemoveWorkingPage::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space) {
        QFrame::keyReleaseEvent(event);
        return;
    }
    // Auto-repeat also sends release events while the bar is down; acting on one would take the
    // hand away too early.
    if (event->isAutoRepeat())
        return;
    // A value of -1 means nothing is saved. useBrushTool() and useSelectTool() write m_savedTool
    // as well, so a tool picked while Space is down is the one that comes back.
    if (m_savedTool >= 0)
        WbDrawingController::instance()->setStylusTool(m_savedTool);
    // Restored once: a later release without a press changes nothing.
    m_savedTool = -1;
}

void ImageBgRemoveWorkingPage::resizeEvent(QResizeEvent* event)
{
    // The overlays are laid out again only while the mask is visible and at least one loading
    // widget exists.
    if ((m_newLoadingWd || m_loadingWd) && (m_maskWd && m_maskWd->isVisible()))
        layoutLoadingOverlays();
    if (m_zoomList && m_zoomList->isVisible())
        onZoomCountLblClicked();
    emit parentSizeChange();
    QFrame::resizeEvent(event);
    if (m_gotItWd && m_gotItWd->isVisible())
        placeGotItPanel();
    // While the tip is hidden this only sets its text; a visible tip is centred again over the
    // result view.
    updateTipLabel();
}

void ImageBgRemoveWorkingPage::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ui->board_wd->setFocus(Qt::OtherFocusReason);
}

void ImageBgRemoveWorkingPage::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QFrame::changeEvent(event);
        return;
    }
    // This writes the form's own captions, so the texts chosen in code, such as the export caption
    // for the current mode, have to be set after it.
    ui->retranslateUi(this);
    retranslateExportButton();
    retranslateTips();
    if (m_gotItWd && m_gotItWd->isVisible())
        placeGotItPanel();
}
