// Refinement editing: brushes, tools, auto recognition and Select with their histories.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "backends/aigenbgobject.h"
#include "backends/removebg.h"
#include "bgremove/bgremoveglobals.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "shell/settings/firstrun.h"

#include "analytics/ganalytics.h"

#include <QImage>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// More undos in a row are refused: each one replays the whole history.
constexpr int kMaxMergeUndos = 50;
// How long the spinner stays after a click on the Edit tab when the tool is not Select.
constexpr int kEditTabSpinnerMs = 1000;
constexpr int kCirclePenWidth = 5;
const char* const kPenColour = "#128CF1";

// Tools without a case of their own, TOOL_NONE among them, get the pen.
int stylusToolFor(EMTOOLBTN type)
{
    switch (type) {
    case TOOL_BOX:
        return WbDrawingController::FrameSelect;
    case TOOL_CIRCLE:
        return WbDrawingController::CircleSelect;
    case TOOL_SELECT:
        return WbDrawingController::Selector;
    default:
        return WbDrawingController::Pen;
    }
}

// Passes a null board on as a null scene, so callers need one test for both.
WbGraphicsScene* sceneOf(WbBoardController* board)
{
    return board ? board->activeScene() : nullptr;
}

void setMainItemShown(WbBoardController* board, bool shown)
{
    if (board && board->mainItem())
        board->mainItem()->setVisible(shown);
}

} // namespace

// In batch mode, or without both boards, this only shows the edit page and records the tab.
// Otherwise it prepares both boards and applies the last tool again.
void ImageBgRemoveWorkingPage::onEditBtnClicked(bool bclicked)
{
    ui->toolStacked_wd->setCurrentWidget(ui->pageEdit);
    m_currentTab = 0;
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_tab_edit"));
    if (!isSingleMode() || !m_destBoard || !m_srcBoard)
        return;

    if (bclicked) {
        // The other tabs bring these states back when they are left.
        if (sender() == ui->editBtn) {
            // Saved only when the button's own signal led here, so a call made from elsewhere in
            // the code does not overwrite the saved states.
            m_destBoard->saveEditState();
            m_srcBoard->saveEditState();
        }
        // Changing a background may arrive here with neither the AI nor the manual panel open, so
        // the AI panel is opened to leave one in view.
        if (homeType() == RemoveBg::ChangeBackground && !ui->bg_edit_wd->isAiOrManOpened()) {
            ui->bg_edit_wd->getAiWd()->openArrowBtn();
            if (g_firstRun)
                showGuide(true);
        }
        showLoading(false, 0, false, QString());
        fitEditTargetSize();
        // The tool is tested when the timer fires, so a switch to Select within that second leaves
        // the overlay to the segmentation.
        QTimer::singleShot(kEditTabSpinnerMs, this, [this]() {
            // In Select mode the segmentation result ends the overlay.
            if (m_editToolType != TOOL_SELECT)
                hideLoading();
        });
    }

    // The chosen background stays on show: the tab shows what Export writes.
    m_destBoard->setItemLocked(true);
    m_srcBoard->setItemLocked(true);
    ui->board_wd->setFocus();
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (WbGraphicsScene* scene = sceneOf(board))
            scene->removeOverlayItems();
    }

    const int brushMode = WbDrawingController::instance()->brushMode();
    // The modes are those set by onEditToolBtnClicked(): 1 erases and 2 restores. The last tool is
    // applied again in its mode, while 0, as left by resetPage(), applies none.
    if (brushMode == 2) {
        m_bRestoreUsed = true;
        if (m_editToolType != TOOL_NONE)
            onEditToolBtnClicked(EMTOOLBTN(m_editToolType), false);
    } else if (brushMode == 1) {
        m_bEraseUsed = true;
        if (m_editToolType != TOOL_NONE)
            onEditToolBtnClicked(EMTOOLBTN(m_editToolType), true);
    }
}

// Both boards rebuild their display for the output size: the one chosen on
// the Resize tab, else the newest picture's.
void ImageBgRemoveWorkingPage::fitEditTargetSize()
{
    using Picture = WbBoardController::Picture;
    const QImage picture = m_srcBoard->firstPictureCopy({Picture::Processed, Picture::Result, Picture::Edit});
    const QSize chosen = m_destBoard->targetSize();
    // A chosen size of 800 by 600 is used for both boards even if the picture is 4000 by 3000;
    // without a chosen size the picture's own is taken. Both boards must exist here, which the
    // caller has checked.
    const QSize target = !chosen.isEmpty() ? chosen : picture.size();
    for (WbBoardController* board : {m_destBoard, m_srcBoard}) {
        board->setTargetSize(target, true);
        board->startCropSizeChange(target);
    }
}

void ImageBgRemoveWorkingPage::onEraseBtnClicked()
{
    m_bEraseUsed = true;
    // With no tool picked yet, only the flag above changes; the brush mode waits until a tool is
    // clicked.
    if (m_editToolType != TOOL_NONE)
        onEditToolBtnClicked(EMTOOLBTN(m_editToolType), true);
}

void ImageBgRemoveWorkingPage::onRestoreBtnClicked()
{
    m_bRestoreUsed = true;
    if (m_editToolType != TOOL_NONE)
        onEditToolBtnClicked(EMTOOLBTN(m_editToolType), false);
}

// Common entry for the tool buttons and the Erase and Restore buttons. It records the tool and
// brush mode, then hands over to useSelectTool() or useBrushTool().
void ImageBgRemoveWorkingPage::onEditToolBtnClicked(EMTOOLBTN type, bool bEraser)
{
    if (!m_destBoard || !m_srcBoard)
        return;
    QString imageFile = m_bCutPart ? m_cutPartFile : m_currentFile;
    const QString workFile = m_bCutPart ? m_cutPartFile : m_workFile;
    // Kept before it is overwritten: the limit check receives it, and it shows below whether
    // Select is being left.
    const int previousTool = m_editToolType;
    m_editToolType = type;

    if (type == TOOL_SELECT) {
        // A refusal ends the method before the brush mode, the selection or the boards are
        // touched.
        if (!imageFile.isEmpty() && !checkSegmentationLimits(workFile, previousTool, true, true, true))
            return;
        imageFile = prepareSelectImage(imageFile);
        // This also disables the Reset button, which useSelectTool() then reads as a sign that
        // nothing is selected yet.
        resetIndexItems();
    } else if (previousTool == TOOL_SELECT && !m_indexStates.isEmpty()) {
        // Regions picked in Select mean nothing to a brush, so the selection is dropped on leaving
        // it.
        resetIndexItems();
    }

    // Read before the tool is applied, because both helpers may change the button themselves.
    const bool compareWasChecked = ui->compareBtn->isChecked();
    WbDrawingController* drawing = WbDrawingController::instance();
    // Needed to notice a change of direction: going from erase to restore turns 1 into 2, and
    // useSelectTool() then starts a new selection.
    const int previousBrushMode = drawing->brushMode();
    drawing->setBrushMode(bEraser ? 1 : 2);
    if (bEraser)
        m_bEraseUsed = true;
    else
        m_bRestoreUsed = true;

    if (type == TOOL_SELECT)
        useSelectTool(imageFile, previousBrushMode != drawing->brushMode(), compareWasChecked);
    else
        useBrushTool(type, bEraser, compareWasChecked);
}

// The picture Select segments: the newest edit of the result when there is
// one (shown on the left, where the objects are clicked), else the file.
QString ImageBgRemoveWorkingPage::prepareSelectImage(const QString& imageFile)
{
    using Picture = WbBoardController::Picture;
    QImage edited = m_destBoard->firstPictureCopy({Picture::Processed, Picture::ManualEdit});
    // Regions are taken from or given back to this cut-out, not to the photo.
    m_selectBase = !edited.isNull() ? edited : m_destBoard->firstPictureCopy({Picture::Result, Picture::Edit});
    if (!edited.isNull()) {
        // Without the helper object, or when saving gives no path, the caller gets back the file
        // it passed in.
        const QString saved = m_aiGenBgObject ? m_aiGenBgObject->saveMergedImage(&edited) : QString();
        // Kept as the effect source, which onResetMerge() fetches as the picture to go back to in
        // Select mode.
        m_destBoard->setEffectSourceImage(&edited);
        m_srcBoard->setMainPixmap(&edited);
        return saved.isEmpty() ? imageFile : saved;
    }
    if (!m_destBoard->resultImage())
        m_srcBoard->showEditImage(false);
    return imageFile;
}

void ImageBgRemoveWorkingPage::useBrushTool(EMTOOLBTN type, bool bEraser, bool compareWasChecked)
{
    WbDrawingController* drawing = WbDrawingController::instance();
    drawing->setStylusTool(stylusToolFor(type));
    // Remembered so that letting go of Space returns to this tool and not to an earlier one.
    m_savedTool = drawing->currentStylusTool();
    // Select may have hidden the result while nothing was picked; a brush needs it in view.
    setMainItemShown(m_destBoard, true);
    m_tipLabel->hide();
    // The circle tool has a fixed line width, so the size slider applies to the other brush tools
    // only.
    drawing->setPenWidth(type == TOOL_CIRCLE ? kCirclePenWidth : ui->bg_edit_wd->getPenSize());
    drawing->setPenColors(QString::fromLatin1(kPenColour), QString::fromLatin1(kPenColour), 1);
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (WbGraphicsScene* scene = sceneOf(board))
            scene->updatePenCircleColor();
    }
    // A compare view that Select opened goes; one the user opened stays.
    const bool leaveCompare = compareWasChecked && !m_bCompareByUser;
    // setChecked() does not emit clicked(), so the view itself is changed by the explicit call at
    // the end of the method.
    if (leaveCompare)
        ui->compareBtn->setChecked(false);
    if (WbGraphicsScene* source = sceneOf(m_srcBoard))
        source->removeIndexItems();
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (WbGraphicsScene* scene = sceneOf(board))
            scene->removeOverlayItems();
    }
    // The mask overlay is shown for restoring and hidden for erasing.
    m_destBoard->setMaskOverlayVisible(!bEraser);
    if (leaveCompare)
        onCompareBtnClicked(false);
}

void ImageBgRemoveWorkingPage::useSelectTool(const QString& imageFile, bool brushModeChanged, bool compareWasChecked)
{
    WbDrawingController* drawing = WbDrawingController::instance();
    drawing->setStylusTool(WbDrawingController::Selector);
    QWidget* resetBtn = ui->bg_edit_wd->getResetBtn();
    if (brushModeChanged) {
        resetIndexItems();
        // A disabled Reset button stands for an empty selection, so the result is hidden until a
        // region is clicked.
        if (ui->editBtn->isChecked() && !resetBtn->isEnabled())
            hideResultForSelect();
    }
    // Segmentation starts only with a file and a source board that reports ready; otherwise the
    // tool is switched without a new request.
    if (!imageFile.isEmpty() && m_srcBoard->isSegmentationReady()) {
        m_tipLabel->hide();
        // The overlay goes up before the request is sent and is not taken down here: a failed or
        // late answer ends it in onFullSegmentationResult().
        showLoading(true, 2, false, tr("Activating the Select function... Please wait."));
        emit sFullSegFile(imageFile);
    }
    m_destBoard->setMaskOverlayVisible(false);
    // Select needs the comparison, because objects are clicked on the left board and the result
    // appears on the right.
    ui->compareBtn->setChecked(true);
    m_savedTool = drawing->currentStylusTool();
    // The result stays hidden until applyIndexSelection() shows it with the first region.
    if (!resetBtn->isEnabled())
        setMainItemShown(m_destBoard, false);
    if (!compareWasChecked)
        onCompareBtnClicked(false);
}

// Nothing is selected yet: the right board waits for a click on the left.
void ImageBgRemoveWorkingPage::hideResultForSelect()
{
    setMainItemShown(m_destBoard, false);
    // While a loading overlay exists the hint would compete with it, so it is left out;
    // onFullSegmentationResult() comes back here once the regions are ready.
    if (m_newLoadingWd || m_loadingWd)
        return;
    // Shown before updateTipLabel(), which returns without placing a hidden label.
    m_tipLabel->show();
    m_tipLabel->raise();
    updateTipLabel();
}

void ImageBgRemoveWorkingPage::onEditManSwitchBtnClicked(bool bChecked)
{
    if (m_destBoard)
        m_destBoard->setScribbleSwitch(bChecked);
}

void ImageBgRemoveWorkingPage::onEditManSwitchBtnDisClicked()
{
    checkSegmentationLimits(m_bCutPart ? m_cutPartFile : m_currentFile, m_editToolType, false, true, false);
}

void ImageBgRemoveWorkingPage::setHistoryButtons(bool undo, bool redo, bool reset)
{
    ui->bg_edit_wd->getUndoBtn()->setEnabled(undo);
    ui->bg_edit_wd->getRedoBtn()->setEnabled(redo);
    ui->bg_edit_wd->getResetBtn()->setEnabled(reset);
}

void ImageBgRemoveWorkingPage::onMergeChanged()
{
    // A level other than 0 lets confirmLeavingWork() offer the manual service when the user
    // leaves.
    g_refineLevel = 2;
    emit sMergerChange();
    if (!m_destBoard)
        return;
    const int steps = m_destBoard->mergeStepCount();
    WbGraphicsScene* scene = sceneOf(m_destBoard);

    if (m_editToolType == TOOL_SELECT) {
        // In Select mode the history is the list of regions, so the scene's own merge steps are
        // thrown away.
        if (steps > 0 && scene)
            scene->mergeReset();
        bool anyPressed = false;
        bool anyReleased = false;
        // A pressed region can be undone and a released one redone. With region 3 pressed and
        // region 7 released, both buttons are on.
        for (const IndexItemState& state : qAsConst(m_indexStates)) {
            anyPressed = anyPressed || state.pressed;
            anyReleased = anyReleased || !state.pressed;
        }
        setHistoryButtons(anyPressed, anyReleased, !m_indexStates.isEmpty());
        return;
    }

    const int undone = scene ? scene->undoCount() : 0;
    const int redone = scene ? scene->redoCount() : 0;
    // Undo needs a step that is not yet undone: 3 steps with 1 undone allow it, 3 with 3 undone do
    // not.
    const bool undo = !(steps == 0 || steps == undone);
    // Redo needs an undone step, and stops once the redone count equals the step count: 3 steps, 1
    // undone and 0 redone allow it, 3 redone do not.
    const bool redo = !(undone == 0 || (steps > 0 && steps == redone));
    // A stroke after an undone re-cut starts a new history from there.
    if (m_recutStep.undone && steps > 0)
        m_recutStep.valid = false;
    const bool recut = m_recutStep.valid;
    // A valid re-cut counts as one more history entry, under Undo while it is applied and under
    // Redo once it is undone. This keeps a button on even when no stroke is left for it.
    setHistoryButtons(undo || (recut && !m_recutStep.undone), redo || (recut && m_recutStep.undone), true);
    // The pending flags tell the outcome of an undo or redo from a new stroke. The 50th undo in a
    // row raises the depth to 50 and switches Undo off here.
    if (m_bUndoPending) {
        m_bUndoPending = false;
        if (m_mergeDepth >= kMaxMergeUndos)
            ui->bg_edit_wd->getUndoBtn()->setEnabled(false);
    } else if (!m_bRedoPending && m_mergeDepth > 0) {
        // A new stroke gives one undo back, so a depth of 50 falls to 49 and Undo works again.
        --m_mergeDepth;
    }
    m_bRedoPending = false;
    m_bEraseUsed = true;
}

// The same test as for the Undo button in onMergeChanged(), without the re-cut, so that
// onUndoMerge() can tell when strokes are used up.
bool ImageBgRemoveWorkingPage::mergeUndoAvailable() const
{
    const int steps = m_destBoard ? m_destBoard->mergeStepCount() : 0;
    WbGraphicsScene* scene = m_destBoard ? sceneOf(m_destBoard) : nullptr;
    return steps > 0 && steps != (scene ? scene->undoCount() : 0);
}

void ImageBgRemoveWorkingPage::onUndoMerge()
{
    if (!m_destBoard || !m_srcBoard)
        return;
    if (m_editToolType == TOOL_SELECT) {
        // Searched from the end, so the latest pressed region in the list goes first: with 2, 5
        // and 9 pressed, 9 is released, then 5.
        for (int i = m_indexStates.size() - 1; i >= 0; --i) {
            IndexItemState& state = m_indexStates[i];
            if (!state.pressed)
                continue;
            // The entry stays in the list as released, which is what Redo looks for.
            state.pressed = false;
            if (WbGraphicsScene* source = sceneOf(m_srcBoard))
                source->changeIndexItemOpacity(state.index, false);
            break;
        }
        applyIndexSelection(true);
        return;
    }
    // Strokes after a re-cut go first, then the re-cut itself.
    if (!mergeUndoAvailable() && undoRecut())
        return;
    // Without a picture no merge would come back to end the spinner.
    if (m_mergeDepth >= kMaxMergeUndos || !m_destBoard->mainItem())
        return;
    // Set before the merge starts, because onMergeChanged() reads it to tell this undo from a
    // stroke.
    m_bUndoPending = true;
    ++m_mergeDepth;
    showLoading(false, 0, false, QString());
    m_destBoard->mergeUndo();
}

void ImageBgRemoveWorkingPage::onRedoMerge()
{
    if (!m_destBoard || !m_srcBoard)
        return;
    if (m_editToolType == TOOL_SELECT) {
        for (int i = m_indexStates.size() - 1; i >= 0; --i) {
            IndexItemState& state = m_indexStates[i];
            if (state.pressed)
                continue;
            state.pressed = true;
            if (WbGraphicsScene* source = sceneOf(m_srcBoard))
                source->changeIndexItemOpacity(state.index, true);
            break;
        }
        applyIndexSelection(true);
        return;
    }
    // An undone re-cut comes back before any stroke, since the strokes were drawn on top of it.
    if (redoRecut())
        return;
    if (!m_destBoard->mainItem())
        return;
    // A redo gives one undo back. onMergeChanged() does not lower the depth again for it, as the
    // pending flag set below is still up.
    if (m_mergeDepth > 0)
        --m_mergeDepth;
    m_bRedoPending = true;
    showLoading(false, 0, false, QString());
    m_destBoard->mergeRedo();
}

// Reset has three ways: Select returns to the picture it started from, a cut part returns to each
// board's own result, and all else goes through the boards' mergeReset().
void ImageBgRemoveWorkingPage::onResetMerge()
{
    if (!m_destBoard || !m_srcBoard)
        return;
    showLoading(false, 0, false, QString());
    const QImage selectSource = m_destBoard->firstPictureCopy({WbBoardController::Picture::EffectSource});
    if (m_editToolType == TOOL_SELECT && !selectSource.isNull()) {
        auto* picture = new QImage(selectSource);
        m_destBoard->setManualEditImage(picture);
        m_destBoard->setMainPixmap(picture);
        if (WbGraphicsScene* scene = sceneOf(m_destBoard))
            scene->mergeReset();
        // No merge runs on this path, so the spinner shown above has to be ended by hand.
        hideLoading();
        resetIndexItems();
        return;
    }
    // Both boards need a result to fall back on; if one is missing, the ordinary reset below is
    // used.
    if (m_bCutPart && m_destBoard->resultImage() && m_srcBoard->resultImage()) {
        for (WbBoardController* board : {m_destBoard, m_srcBoard}) {
            QImage cutOut = board->firstPictureCopy({WbBoardController::Picture::Result});
            // A missing picture is passed as a null pointer and not as the address of an empty
            // image.
            board->setMainPixmap(cutOut.isNull() ? nullptr : &cutOut);
            board->clearManualEditImage();
            board->clearProcessedImage();
            if (WbGraphicsScene* scene = sceneOf(board))
                scene->mergeReset();
        }
        hideLoading();
        resetIndexItems();
        return;
    }
    // Unlike the two branches above, this one does not end the spinner itself; that is left to
    // what follows from the boards' reset.
    m_destBoard->mergeReset();
    m_srcBoard->mergeReset();
    resetIndexItems();
}

void ImageBgRemoveWorkingPage::resetIndexItems()
{
    if (ui && ui->bg_edit_wd)
        setHistoryButtons(false, false, false);
    // With the history gone, the count of undos in a row starts again.
    m_mergeDepth = 0;
    WbGraphicsScene* source = sceneOf(m_srcBoard);
    for (int i = m_indexStates.size() - 1; i >= 0; --i) {
        IndexItemState& state = m_indexStates[i];
        if (!state.pressed)
            continue;
        // Pressed regions are released in the scene too, before the list that names them is
        // cleared. Without a source scene only the list is emptied.
        state.pressed = false;
        if (source)
            source->changeIndexItemOpacity(state.index, false);
    }
    m_indexStates.clear();
}

void ImageBgRemoveWorkingPage::onClickedIndexItem(int index, bool bPressed)
{
    bool known = false;
    for (IndexItemState& state : m_indexStates) {
        if (state.index == index) {
            state.pressed = bPressed;
            known = true;
            break;
        }
    }
    // A click after an Undo drops what could have been redone.
    if (ui->bg_edit_wd->getRedoBtn()->isEnabled()) {
        // The button still shows the state before this click. With region 2 pressed and 5
        // released, a click on 8 removes 5 and leaves 2 and 8, so Redo goes off. A region released
        // by this very click is removed as well.
        m_indexStates.erase(std::remove_if(m_indexStates.begin(), m_indexStates.end(),
                                           [](const IndexItemState& state) { return !state.pressed; }),
                            m_indexStates.end());
    }
    // The flag dates from before the removal, so a known region that was just released and dropped
    // is not added again.
    if (!known)
        m_indexStates.append(IndexItemState {index, bPressed});
    applyIndexSelection(true);
}

void ImageBgRemoveWorkingPage::onReplaceIndexItem(int sindex, int bindex)
{
    m_indexStates.erase(std::remove_if(m_indexStates.begin(), m_indexStates.end(),
                                       [sindex](const IndexItemState& state) { return state.index == sindex; }),
                        m_indexStates.end());
    // A negative index means there is no successor: the old region is removed and nothing takes
    // its place.
    if (bindex >= 0)
        m_indexStates.append(IndexItemState {bindex, true});
    // With false, onMergeChanged() is skipped, so the history buttons and the refine level stay as
    // they were.
    applyIndexSelection(false);
}

// The pressed regions, merged into one mask, erase or restore the result.
void ImageBgRemoveWorkingPage::applyIndexSelection(bool updateButtons)
{
    if (updateButtons)
        onMergeChanged();
    // Brings back the result that Select hid while nothing was picked.
    setMainItemShown(m_destBoard, true);
    m_tipLabel->hide();
    WbGraphicsScene* source = sceneOf(m_srcBoard);
    WbGraphicsScene* result = sceneOf(m_destBoard);
    if (!source || !result)
        return;
    // The single mask must be built before maskImageA() is read below.
    source->mergeIndexMasks();
    if (m_selectBase.isNull()) {
        using Picture = WbBoardController::Picture;
        // Used when prepareSelectImage() found no picture. The result scene exists at this point,
        // so the board does too.
        m_selectBase = m_destBoard->firstPictureCopy({Picture::Result, Picture::Edit});
    }
    // The mask is applied to the kept base and not to the picture on show, so releasing a region
    // takes its effect back and repeated clicks do not pile up.
    result->applyBrushMask(source->maskImageA(), m_selectBase);
}

void ImageBgRemoveWorkingPage::onScribbleImgProcessing()
{
    if (!m_destBoard || !m_aiGenBgObject)
        return;
    const QString imageFile = m_bCutPart ? m_cutPartFile : m_currentFile;
    // Checked before the masks are saved, so a refusal writes nothing and sends no request.
    if (!checkSegmentationLimits(imageFile, m_editToolType, false, true, true))
        return;
    WbGraphicsScene* scene = sceneOf(m_destBoard);
    if (!scene)
        return;
    // Kind 1 is an erasing stroke and uses mask A; any other kind is handled as restoring and uses
    // mask B. The unused side is passed as null.
    const bool erase = scene->lastMergedKind() == 1;
    if (erase)
        m_aiGenBgObject->saveScribbleMasks(scene->maskImageA(), nullptr);
    else
        m_aiGenBgObject->saveScribbleMasks(nullptr, scene->maskImageB());
    // The masks are freed only after they were saved above; the request carries just the image
    // file and the direction.
    scene->freeMaskImages();
    emit sScribbleSegFile(imageFile, erase);
}

void ImageBgRemoveWorkingPage::onScribbleSegmentationResult(QString eraseResult, QString recoverResult)
{
    if (!m_aiGenBgObject || !m_destBoard)
        return;
    const int code = m_aiGenBgObject->errorCode();
    // Both 0 and 66666666 count as success, as in lastResultFailed(). On any other code the board
    // is left as it is.
    if (code != 0 && code != 66666666) {
        hideLoading();
        showNetworkError(code, m_aiGenBgObject->errorInfo(), m_aiGenBgObject->retryCount() > 1, 1);
        return;
    }
    m_destBoard->setScribbleResult(eraseResult, recoverResult);
}

void ImageBgRemoveWorkingPage::onFullSegmentationResult(int, int errorCode, QString resultImgfile, QString errorInfo)
{
    if (!m_srcBoard)
        return;
    // An answer that arrives after Select was left must not add regions to a brush view.
    if (m_editToolType != TOOL_SELECT) {
        // The answer is dropped, but the overlay that waited for it still has to go.
        hideLoading();
        return;
    }
    if (errorCode != 0 && errorCode != 66666666) {
        hideLoading();
        bool reportOnly = true;
        // The first failure finds a count of 0, raises it to 1 and passes false to the error
        // display. The next finds 1 and passes true, as does a missing helper object.
        if (m_aiGenBgObject && m_aiGenBgObject->retryCount() < 1) {
            reportOnly = false;
            m_aiGenBgObject->setRetryCount(m_aiGenBgObject->retryCount() + 1);
        }
        showNetworkError(errorCode, errorInfo, reportOnly, 2);
        return;
    }
    // Once the regions replace the progress overlay, an empty selection shows its hint.
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(m_srcBoard, &WbBoardController::shideLoading, this, [this, once]() {
        // The connection is known only after connect() has returned, so the lambda reaches it
        // through the shared holder. Cutting it here keeps later signals from running this again.
        disconnect(*once);
        // Tested again at this moment, because the user may have changed the tool or tab, or
        // picked a region, while the regions were loading.
        if (m_editToolType == TOOL_SELECT && ui->editBtn->isChecked()
            && !ui->bg_edit_wd->getResetBtn()->isEnabled())
            hideResultForSelect();
    });
    // Started after the connection is made, so a signal sent during this call is not missed.
    m_srcBoard->startFullSegmentation(resultImgfile);
}
