// Selective cut-out: crop in place or cut a part and send it again.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/cpublicapi.h"
#include "backends/removebg.h"
#include "bgremove/bgremoveglobals.h"
#include "board/controller/wbboardcontroller.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/image_size_change_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"

#include "analytics/ganalytics.h"
#include "utils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPointer>
#include <QThreadPool>

namespace {
// Boards from bothBoards() are never null, but a board may still have no active scene; then
// nothing happens.
void dropOverlays(WbBoardController* board)
{
    if (board && board->activeScene())
        board->activeScene()->removeOverlayItems();
}
}

// The source board comes first and the result board second, and a missing board is left out. Loops
// over the list therefore need no null check and simply run fewer times. Code that names
// m_srcBoard or m_destBoard directly still has to check them itself.
QList<WbBoardController*> ImageBgRemoveWorkingPage::bothBoards() const
{
    QList<WbBoardController*> boards;
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (board)
            boards.append(board);
    }
    return boards;
}

// The snapshot in m_beforeCrop has to come before every other step, because the lines after it and
// the later request overwrite what it holds. restoreBeforeCrop() is its counterpart and puts the
// values back. Without both boards crop mode is not entered at all.
void ImageBgRemoveWorkingPage::onMattingCropBtnClicked()
{
    if (!m_srcBoard || !m_destBoard)
        return;
    image_size_change_wd* sizePanel = ui->bg_size_wd;
    // The values are matched by position, so their order must follow the members of BeforeCrop.
    // The file name kept here is that of the previous cut part; recordRecutStep() needs it later,
    // when m_cutPartFile already names the new one.
    m_beforeCrop = BeforeCrop {m_cutPartFile,
                               m_editToolType,
                               ui->bg_edit_wd->getAiWd()->getApiType(),
                               RunningState::instance()->bgRemoveUnsaved,
                               m_lastResultCode,
                               m_srcBoard->targetSize(),
                               m_destBoard->targetSize(),
                               sizePanel->imageSize,
                               sizePanel->appliedSize,
                               sizePanel->editSize()};
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_refine_edit_cutout"));
    m_tipLabel->hide();
    setToolBtnsEnabled(false);
    setEditEnabled(false);
    // This is set before it is known whether a part will be cut. leaveCropMode() takes it back
    // when the source board holds no result image.
    m_bCutPart = true;
    ui->compareBtn->setChecked(false);
    // Only the source board is visible while the frame is drawn; showResultBoardOnly() turns this
    // round on the way out.
    ui->destImg_wd->hide();
    ui->srcImg_wd->show();
    emit parentSizeChange();
    for (WbBoardController* board : bothBoards())
        board->showEditImage(true);
    m_destBoard->setItemLocked(true);
    m_srcBoard->setMattingCropMode(true);
    for (WbBoardController* board : bothBoards())
        dropOverlays(board);
    m_srcBoard->startMattingCrop();
    m_savedTool = WbDrawingController::MattingCropMode;
}

// A new picture's cut-out starts plain: first colour, no shadow, no effects.
void ImageBgRemoveWorkingPage::resetLookForNewCutOut()
{
    ui->bg_change_wd->resetColorBtn();
    m_destBoard->setUseShadow(false);
    m_destBoard->updateDropShadow();
    ui->bg_effect_wd->resetToDefaults();
}

// There are three ways on from here: an empty or full-size frame ends like a cancel, the
// MattingCropMode tool sends the cut part to a new cut-out, and the MattingCrop tool crops both
// boards on the spot. With another tool active the page stays in crop mode.
void ImageBgRemoveWorkingPage::onCropOK()
{
    if (!m_srcBoard || !m_destBoard)
        return;
    m_editToolType = 0;

    const QSize editSize = m_srcBoard->editImageCopy().size();
    const QSize frameSize = WbGraphicsScene::cropSize();
    // For a picture of 800 x 600, a frame of 800 x 600 cuts nothing and ends here, while 800 x 599
    // goes on to the tool check below.
    if (frameSize.isEmpty() || frameSize == editSize) {
        resetLookForNewCutOut();
        // Nothing is cut away: the crop ends as if cancelled.
        for (WbBoardController* board : bothBoards())
            board->clearResultImages();
        // A saved edit state is kept when its size equals the frame. When the sizes differ, the
        // size panel goes back to the picture's size without a preset and both boards drop the
        // saved state.
        if (m_destBoard->isEditStateSaved()) {
            if (m_destBoard->savedSize() != frameSize) {
                ui->bg_size_wd->setImageSize(editSize, true);
                ui->bg_size_wd->clearPresetSelection();
                for (WbBoardController* board : bothBoards())
                    board->setEditStateSaved(false);
            }
        } else {
            ui->bg_size_wd->setImageSize(editSize, true);
        }
        leaveCropMode();
        return;
    }
    const int tool = WbDrawingController::instance()->currentStylusTool();
    if (tool == WbDrawingController::MattingCropMode) {
        // The look and the histories stay until the cut part's cut-out succeeds.
        startCutPartProcessing();
    } else if (tool == WbDrawingController::MattingCrop) {
        resetLookForNewCutOut();
        applyCropInPlace();
    }
}

// leaveCropMode() runs first, even without boards, so the controls come back in each case.
// Afterwards only the size field is left to set: the saved size if there is one, else the result's
// size, else that of the edit image. With an 800 x 600 picture, a 400 x 300 result and nothing
// saved, the field gets 400 x 300.
void ImageBgRemoveWorkingPage::onCropCancle()
{
    leaveCropMode();
    if (!m_srcBoard || !m_destBoard)
        return;
    const QSize editSize = m_srcBoard->editImageCopy().size();
    const QSize resultSize = m_destBoard->firstPictureCopy({WbBoardController::Picture::Result}).size();
    // leaveCropMode() has just corrected m_bCutPart, so here it is true only if the source board
    // has a result image. If the other board has no result to take a size from, the field stays as
    // it is.
    if (m_bCutPart && resultSize.isEmpty())
        return;
    if (m_destBoard->isEditStateSaved())
        ui->bg_size_wd->setEditSize(m_destBoard->savedSize());
    else
        ui->bg_size_wd->setEditSize(resultSize.isEmpty() ? editSize : resultSize);
}

// Tabs, panels and export come back after crop mode.
void ImageBgRemoveWorkingPage::enableAfterCrop()
{
    setToolBtnsEnabled(true);
    ui->toolStacked_wd->setEnabled(true);
    // After a failed cut-out there is nothing to export, so leaving crop mode must not switch the
    // button on.
    ui->exportBtn->setEnabled(!lastResultFailed());
    ui->bg_edit_wd->setWdsEnabled(true);
    // This has to follow the general enabling above, because in single mode it decides which edit
    // sections stay usable. ID photo and batch mode keep them all enabled.
    if (isSingleMode() && homeType() != RemoveBg::IdPhoto)
        updateEditWdsEnabled();
}

// Only the result board is shown again, fitted.
void ImageBgRemoveWorkingPage::showResultBoardOnly()
{
    onFullScreenBtnClicked();
    ui->compareBtn->setChecked(false);
    ui->srcImg_wd->hide();
    ui->destImg_wd->show();
    emit parentSizeChange();
}

// This is the shared way out for a cancel, for a frame that cuts nothing and for
// restoreBeforeCrop(). The controls come back before the board check, so a page without boards is
// not left disabled. The panel and the loading are finished by two timers after the method has
// returned.
void ImageBgRemoveWorkingPage::leaveCropMode()
{
    enableAfterCrop();
    if (!m_srcBoard || !m_destBoard)
        return;
    // Without a result image on the source board no part was cut earlier, so the flag set on
    // entering crop mode is withdrawn.
    if (!m_srcBoard->resultImage())
        m_bCutPart = false;
    showLoading(false, 0, true, QString());
    for (WbBoardController* board : bothBoards())
        board->showLatestImage();
    for (WbBoardController* board : bothBoards())
        dropOverlays(board);
    // Outside the edit page the Selector tool takes over and the result is unlocked for it. On the
    // edit page the item stays locked and only the panel and its button are brought back.
    if (ui->toolStacked_wd->currentWidget() != ui->pageEdit) {
        WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
        m_destBoard->setItemLocked(false);
    } else if (ui->bg_edit_wd->isAiOrManOpened()) {
        ui->editBtn->setChecked(true);
    } else {
        // The page is the timer's context, so nothing runs once it is deleted. The manual panel
        // opens only for a non-zero m_editToolType. onCropOK() sets that to 0, so a confirmed
        // frame leads to the AI panel, while a cancel returns to the panel that was in use.
        QTimer::singleShot(10, this, [this]() {
            auto* manual = qobject_cast<Manually_edit_wd*>(ui->bg_edit_wd->getEditWd());
            if (m_editToolType != 0 && manual)
                manual->openArrowBtn();
            else
                ui->bg_edit_wd->getAiWd()->openArrowBtn();
            ui->editBtn->setChecked(true);
        });
    }
    showResultBoardOnly();
    // 100 ms is later than the 10 ms of the timer above, so the edit panel is already open when
    // the loading goes away.
    QTimer::singleShot(100, this, [this]() {
        hideLoading();
        ui->destImg_wd->setFocus();
    });
}

// No request is sent here: both scenes are cropped with the same frame, so source and result keep
// matching.
void ImageBgRemoveWorkingPage::applyCropInPlace()
{
    enableAfterCrop();
    if (!m_srcBoard || !m_destBoard)
        return;
    const bool editPage = ui->toolStacked_wd->currentWidget() == ui->pageEdit;
    if (editPage) {
        // With a delay of 0 the edit button is handled only when control is back in the event
        // loop, after the crop and the tool change below are done.
        QTimer::singleShot(0, this, [this]() {
            ui->editBtn->setChecked(true);
            onEditBtnClicked(false);
        });
    }
    onResetMerge();
    // A saved edit state holds a size from before the crop, which no longer fits the picture, so
    // both boards drop it.
    for (WbBoardController* board : bothBoards())
        board->setEditStateSaved(false);
    for (WbBoardController* board : bothBoards()) {
        if (board->activeScene())
            board->activeScene()->cropImage(QString());
        dropOverlays(board);
    }
    // Tool and lock belong together: the pen draws on a locked result on the edit page, while the
    // Selector elsewhere needs it unlocked.
    WbDrawingController::instance()->setStylusTool(editPage ? WbDrawingController::Pen
                                                             : WbDrawingController::Selector);
    m_destBoard->setItemLocked(editPage);
    showResultBoardOnly();
}

// The time in milliseconds gives successive cuts of the same picture different names.
// sendCutPart() relies on that to tell a late cut from the current one.
QString ImageBgRemoveWorkingPage::newCutPartName() const
{
    return StoragePath::instance()->cachePath() + md5(m_currentFile) + QLatin1Char('_')
           + QString::number(QDateTime::currentMSecsSinceEpoch()) + QStringLiteral("_CuttingPart.png");
}

// The part is cut and written on a pool thread, so the window stays responsive. A queued call then
// takes the outcome to sendCutPart() on the GUI thread, where the boards and panels may be
// touched.
void ImageBgRemoveWorkingPage::startCutPartProcessing()
{
    if (!m_srcBoard || !m_destBoard)
        return;
    showLoading(false, 0, true, QString());
    // A cut still waiting from an earlier attempt must not be merged with the result of this one.
    m_pendingSourceCrop.reset();
    m_cutPartFile = newCutPartName();
    // The worker gets its own copy of the name, as m_cutPartFile may change while it runs.
    const QString file = m_cutPartFile;
    // If the scene is gone, the crop stays null and sendCutPart() treats the part as an unreadable
    // source.
    QPointer<WbGraphicsScene> scene = m_srcBoard->activeScene();
    QPointer<ImageBgRemoveWorkingPage> self(this);
    QThreadPool::globalInstance()->start([scene, file, self]() {
        // The source board keeps its picture until the cut-out of the part succeeds.
        QSharedPointer<QImage> crop(scene ? scene->cutCrop(file) : nullptr);
        // The continuation checks the page on the GUI thread, where it is deleted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, file, crop]() {
                if (self)
                    self->sendCutPart(file, crop);
            },
            Qt::QueuedConnection);
    });
}

// The cut part is on disk: it goes to the cut-out like a new image.
void ImageBgRemoveWorkingPage::sendCutPart(const QString& file, const QSharedPointer<QImage>& crop)
{
    // A cut that was overtaken arrives with an old name. If the file stamped 1000 comes in while
    // m_cutPartFile already carries 1450, it is dropped, and the loading stays up for the newer
    // cut.
    if (file != m_cutPartFile)
        return;
    for (WbBoardController* board : bothBoards())
        dropOverlays(board);
    hideLoading();
    // Both halves are needed: the picture in memory goes to the source board later, and the file
    // on disk is what is sent.
    if (!crop || image_size(file).isEmpty()) {
        failRecut(int(CPublicApi::kSourceUnreadable), QString(), false);
        return;
    }
    // The crop waits here until the cut-out has answered. mergeCutPartResult() hands it to the
    // source board; restoreBeforeCrop() or the next cut throws it away.
    m_pendingSourceCrop = crop;
    Ai_recognition_wd* ai = ui->bg_edit_wd->getAiWd();
    // Type 0 is replaced by the general engine before the request goes out; another choice stays
    // as it is.
    if (ai->getApiType() == 0)
        ai->setApiType(Ai_recognition_wd::API_TYPE_GENERAL);
    const bool web = ai->getApiType() == Ai_recognition_wd::API_TYPE_CLIP;
    showLoading(!m_bReprocessing, 0, !web, QString());
    ui->exportBtn->setEnabled(false);
    // The flags and the deadline are set before the signal is emitted, because a directly
    // connected slot runs inside the emit and would otherwise see the old state. The earlier
    // unsaved flag is not lost, it is in m_beforeCrop.
    RunningState::instance()->bgRemoveUnsaved = false;
    RunningState::instance()->bgRemoveProcessing = true;
    m_recutRunning = true;
    m_recutDeadline.start();
    emit sRemoveBgFile(file, web);
}

// The order matters. The page's own values go back first, since leaveCropMode() picks the panel by
// m_editToolType. The sizes go back last, since leaving crop mode fits the boards anew and would
// overwrite them.
void ImageBgRemoveWorkingPage::restoreBeforeCrop()
{
    m_pendingSourceCrop.reset();
    m_cutPartFile = m_beforeCrop.cutPartFile;
    m_editToolType = m_beforeCrop.editToolType;
    ui->bg_edit_wd->getAiWd()->setApiType(m_beforeCrop.apiType);
    m_lastResultCode = m_beforeCrop.lastResultCode;
    RunningState::instance()->bgRemoveUnsaved = m_beforeCrop.unsaved;
    leaveCropMode();
    if (!m_srcBoard || !m_destBoard)
        return;
    // Leaving fits each board to its newest picture; the sizes chosen before come back.
    if (!m_beforeCrop.srcTarget.isEmpty())
        m_srcBoard->startChangeSize(m_beforeCrop.srcTarget, true);
    // An empty size means that no target was recorded, so the board keeps the fit it has just been
    // given.
    if (!m_beforeCrop.destTarget.isEmpty())
        m_destBoard->startChangeSize(m_beforeCrop.destTarget, true);
    image_size_change_wd* sizePanel = ui->bg_size_wd;
    // The three sizes are set one by one because they may differ, for instance when a size was
    // typed in but not yet applied.
    sizePanel->imageSize = m_beforeCrop.panelImage;
    sizePanel->appliedSize = m_beforeCrop.panelApplied;
    sizePanel->setEditSize(m_beforeCrop.panelEdit);
}

void ImageBgRemoveWorkingPage::onReloadEditImg()
{
    if (!m_srcBoard || !m_destBoard)
        return;
    m_srcBoard->setItemLocked(true);
    if (isSingleMode())
        updateEditWdsEnabled();
    else
        m_destBoard->setItemLocked(false);
    ui->exportBtn->setEnabled(!lastResultFailed());
    if (homeType() == RemoveBg::GenerateBackground)
        ui->addfileBtn->setEnabled(true);
    // The other engine's cut-out is on show: Undo takes it back.
    if (isSingleMode() && m_recutStep.valid && !m_recutStep.undone)
        setHistoryButtons(true, false, true);
}

// A new cut part replaces the cut-out: earlier edits, background and size go.
void ImageBgRemoveWorkingPage::clearHistoriesForCutPart()
{
    // All this is thrown away only once the cut-out of the part has succeeded, so a failed request
    // costs the user no edits.
    resetLookForNewCutOut();
    for (WbBoardController* board : bothBoards())
        board->mergeReset();
    resetIndexItems();
    for (WbBoardController* board : bothBoards())
        board->setEditStateSaved(false);
    m_destBoard->startChangeColor(QString());
    ui->bg_change_wd->stopSearch(true);
    ui->bg_change_wd->clearPhotoSelection();
    ui->bg_change_wd->resetRateBtns();
}

// Taken before the re-cut replaces the pictures: what Undo brings back.
void ImageBgRemoveWorkingPage::recordRecutStep(const QImage& result)
{
    // The order is result, source crop, file. The file comes from the snapshot because
    // m_cutPartFile already names the new part. The source crop is null if no part was cut before,
    // and showRecutSide() then shows the whole picture.
    m_recutStep.before = {m_destBoard->latestImageCopy(),
                          m_srcBoard->firstPictureCopy({WbBoardController::Picture::Result}),
                          m_beforeCrop.cutPartFile};
    m_recutStep.after = {result, m_pendingSourceCrop ? *m_pendingSourceCrop : QImage(), m_cutPartFile};
    // With a null picture on either side there would be nothing to show, so undoRecut() and
    // redoRecut() refuse such a step.
    m_recutStep.valid = !m_recutStep.before.result.isNull() && !result.isNull();
    m_recutStep.undone = false;
}

// Taken when the user chooses the other engine, before anything of the
// request touches the boards: the picture with what was drawn on it.
void ImageBgRemoveWorkingPage::noteEngineSwitch()
{
    // The note is cleared first. If the method returns early, the null result in it makes
    // recordEngineSwitchStep() record an invalid step instead of one with an outdated picture.
    m_engineSwitchFrom = RecutStep::Side();
    if (!m_srcBoard || !m_destBoard || !m_destBoard->editImage())
        return;
    const QImage sourceCrop = m_srcBoard->firstPictureCopy({WbBoardController::Picture::Result});
    m_engineSwitchFrom = {m_destBoard->latestImageCopy(), sourceCrop, m_cutPartFile};
}

// This must run before the request changes any of these values; returnToRecutOrigin() reads them
// back. The leading true marks the note as filled.
void ImageBgRemoveWorkingPage::noteRecutOrigin(int mode)
{
    m_recutOrigin = {true, mode, g_refineLevel, RunningState::instance()->bgRemoveUnsaved,
                     ui->exportBtn->isEnabled(), m_lastResultCode};
}

// Nothing of the cancelled request touched the boards: only the page's own
// state goes back.
void ImageBgRemoveWorkingPage::returnToRecutOrigin()
{
    // The note is copied because the member is cleared before its values are used, which leaves no
    // origin behind for a later cancel.
    const RecutOrigin origin = m_recutOrigin;
    m_recutOrigin = RecutOrigin();
    m_engineSwitchFrom = RecutStep::Side();
    m_requests.setKeyWait({});
    hideLoading();
    RunningState* state = RunningState::instance();
    state->bgRemoveProcessing = false;
    state->bgRemoveUnsaved = origin.unsaved;
    g_refineLevel = origin.refineLevel;
    m_lastResultCode = origin.lastResultCode;
    ui->bg_edit_wd->getAiWd()->setApiType(origin.mode);
    ui->exportBtn->setEnabled(origin.exportEnabled);
    ui->bg_edit_wd->updateMoreTips();
}

// The other engine's cut-out replaces the picture noted at the switch; the
// part cut out, if any, stays the same on both sides.
void ImageBgRemoveWorkingPage::recordEngineSwitchStep(const QImage& result)
{
    m_recutStep.before = m_engineSwitchFrom;
    m_recutStep.after = {result, m_engineSwitchFrom.sourceCrop, m_engineSwitchFrom.cutPartFile};
    m_recutStep.valid = !m_recutStep.before.result.isNull() && !result.isNull();
    m_recutStep.undone = false;
    // The note serves for one step only and must not become the starting picture of a later one.
    m_engineSwitchFrom = RecutStep::Side();
}

// Both boards are emptied before either gets its new picture, so nothing of the other side
// remains. The size panel, the part's file name and the cut flag then follow the side shown, which
// keeps a later crop or export consistent with the boards.
void ImageBgRemoveWorkingPage::showRecutSide(const RecutStep::Side& side)
{
    for (WbBoardController* board : bothBoards()) {
        board->clearResultImages();
        board->mergeReset();
    }
    if (!side.sourceCrop.isNull()) {
        // The board gets a copy, so the step keeps its own picture and Undo and Redo can be
        // repeated.
        m_srcBoard->setResultImage(new QImage(side.sourceCrop));
        QImage shown = side.sourceCrop;
        m_srcBoard->setMainPixmap(&shown);
    } else {
        m_srcBoard->showEditImage(false);
    }
    auto* image = new QImage(side.result);
    m_destBoard->setResultImage(image);
    m_destBoard->setMainPixmap(image);
    // The source board also takes the result's size: a 400 x 300 result sets both boards to 400 x
    // 300, so the two still match.
    for (WbBoardController* board : bothBoards())
        board->startChangeSize(image->size(), true);
    ui->bg_size_wd->setImageSize(image->size(), true);
    m_cutPartFile = side.cutPartFile;
    m_bCutPart = !side.sourceCrop.isNull();
    RunningState::instance()->bgRemoveUnsaved = true;
}

// False means that nothing was touched: there is no valid step, it is already undone or a board is
// missing. Only one step is held, and its undone flag tells which side is on show.
bool ImageBgRemoveWorkingPage::undoRecut()
{
    if (!m_recutStep.valid || m_recutStep.undone || !m_srcBoard || !m_destBoard)
        return false;
    m_recutStep.undone = true;
    showRecutSide(m_recutStep.before);
    // The first argument is for Undo and the second for Redo. With a single step exactly one of
    // them is on, here Redo.
    setHistoryButtons(false, true, true);
    return true;
}

// This mirrors undoRecut() and works only after it, because the step must be marked as undone.
bool ImageBgRemoveWorkingPage::redoRecut()
{
    if (!m_recutStep.valid || !m_recutStep.undone || !m_srcBoard || !m_destBoard)
        return false;
    m_recutStep.undone = false;
    showRecutSide(m_recutStep.after);
    setHistoryButtons(true, false, true);
    return true;
}

// The cut-out of the cut part becomes the result, at its own size.
void ImageBgRemoveWorkingPage::mergeCutPartResult(const QString& resultImgfile)
{
    // Undo needs the old pictures, so the step is recorded before the following lines clear them.
    recordRecutStep(QImage(resultImgfile));
    clearHistoriesForCutPart();
    // Only now does the source board give up its old picture. It gets a copy of its own, since the
    // shared crop is released right after.
    if (m_pendingSourceCrop && m_srcBoard->activeScene())
        m_srcBoard->activeScene()->takeCropImage(new QImage(*m_pendingSourceCrop));
    m_pendingSourceCrop.reset();
    m_destBoard->clearResultImages();
    if (m_destBoard->activeScene())
        m_destBoard->activeScene()->mergeReset();
    auto* image = new QImage(resultImgfile);
    const QSize size = image->size();
    m_destBoard->setResultImage(image);
    m_destBoard->setMainPixmap(image);
    m_destBoard->startChangeSize(size, true);
    ui->bg_size_wd->setImageSize(size, true);
    // The new result is not exported yet; leaving the page asks first.
    RunningState::instance()->bgRemoveUnsaved = true;
}
