// The batch grid: cut-out results, counts and the two modes.
#include "bgremove/batch_result_preview.h"

#include "bgremove/bgremoveglobals.h"
#include "bgremove/thumbnail_for_graphics_wd.h"
#include "board/controller/wbboardcontroller.h"
#include "shell/settings/runningstate.h"

#include <QVariant>

namespace {
constexpr int kPrepared = 66666666;

// Two codes count as success, 0 and kPrepared; every other value, negative ones included, is
// handled as a failure.
bool isSuccess(int code)
{
    return code == 0 || code == kPrepared;
}
}

// Ties a request to a grid cell. On init, the first valid cell that shows srcPath and still has id
// -2 takes callBackId; with isInit false, the cell holding callBackId goes back to -2. If the same
// picture is in the grid twice, the first init claims the first cell and the second init the next
// one, because the first cell no longer has -2.
void Batch_result_preview::onBatchRemoveInit(int callBackId, QString srcPath, bool isInit)
{
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        if (isInit && cell->getFilePath() == srcPath && cell->currentCallbackId() == -2) {
            cell->setCurrentCallbackId(callBackId);
            return;
        }
        if (!isInit && cell->currentCallbackId() == callBackId) {
            cell->setCurrentCallbackId(-2);
            return;
        }
    }
}

void Batch_result_preview::onBatchRemoveResultChange(int callBackId, QString srcPath, QString resultPath, int res,
                                                     QString errorInfo)
{
    Q_UNUSED(srcPath)
    if (isStopRequested())
        return;
    Thumbnail_for_graphics_wd* cell = nullptr;
    // The match is by id and not by srcPath, since two cells may show the same file.
    for (Thumbnail_for_graphics_wd* candidate : cells()) {
        if (candidate->isValid() && candidate->currentCallbackId() == callBackId) {
            cell = candidate;
            break;
        }
    }
    // No valid cell holds this id any more, so the result is dropped. The queue still has to move
    // on, or the waiting cells behind it would stall.
    if (!cell) {
        queueNextWaiting();
        return;
    }
    // Read before it is cleared: the mark counts for one result, and afterResult needs the old
    // value.
    const bool retryClicked = cell->property("retryCilked").toBool();
    cell->setProperty("retryCilked", false);
    cell->setProperty("isAssemble", false);
    if (!isSuccess(res)) {
        cell->showFailure(res, errorInfo);
        return afterResult(cell, retryClicked);
    }
    // A finished cut-out is a result the user has not exported yet.
    RunningState::instance()->bgRemoveUnsaved = true;
    // An unchanged path starts no new load, so the result code and the end of the loading state
    // are set directly.
    if (resultPath == cell->currentResultPath()) {
        cell->setCurrentResultCode(res);
        cell->setLoadingVisible(false);
    } else {
        if (WbBoardController* board = cell->getBoard()) {
            board->setItemLocked(false);
            board->startLoadImage(resultPath, true, ReloadEditImageTask, m_cellSize);
        }
        cell->setCurrentResultPath(resultPath);
        cell->setCurrentResultCode(res);
    }
    afterResult(cell, retryClicked);
}

// Closes both the success and the failure path. The result of a clicked retry does not advance the
// queue; any other result starts the next waiting cell, so one failure does not end the batch.
void Batch_result_preview::afterResult(Thumbnail_for_graphics_wd* cell, bool retryClicked)
{
    // A result for the mode that is not on screen leaves the check mark alone.
    if (cell->isClipMode() == m_clipType)
        cell->setCheckVisible(false);
    if (!retryClicked)
        queueNextWaiting();
}

// Invalid cells are skipped, so a grid without valid cells counts as completed.
bool Batch_result_preview::allCellsCompleted() const
{
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (cell->isValid() && !cell->isCompleted())
            return false;
    }
    return true;
}

void Batch_result_preview::onReloadComplete()
{
    // The counts go out on every reload, ahead of sAllComplete, which is held back until no valid
    // cell is unfinished.
    const int successes = updateCounts();
    if (!allCellsCompleted())
        return;
    m_checkedPendingCount = 0;
    RunningState::instance()->batchRetryRunning = false;
    emit sAllComplete(successes);
    if (m_clipType)
        emit sCheckedNumber(m_checkedCount);
}

int Batch_result_preview::updateCounts()
{
    int total = 0;
    int successes = 0;
    int failures = 0;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        ++total;
        if (isSuccess(cell->currentResultCode())) {
            // A success code without a result path adds to the total but to neither count. With
            // five valid cells, three finished, one with code 0 and no path, and one failed, the
            // signals carry 3 successes, 1 failure and a total of 5.
            if (!cell->currentResultPath().isEmpty())
                ++successes;
        } else {
            ++failures;
        }
    }
    emit sCompletedCount(successes, failures);
    emit sBatchTotalCount(total);
    return successes;
}

// Counts the valid cells that still need work in the current mode. In clip mode the waiting test
// covers checked cells only, but an unchecked cell still counts when it is unfinished or failed. A
// cell that meets several conditions adds one.
int Batch_result_preview::pendingCount() const
{
    int pending = 0;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        bool waiting = false;
        if (!m_clipType)
            waiting = cell->callbackId(false) == -2;
        else if (cell->isChecked())
            waiting = cell->callbackId(true) == -2;
        if (waiting || !cell->isCompleted() || !isSuccess(cell->currentResultCode()))
            ++pending;
    }
    return pending;
}

void Batch_result_preview::onBatchUseMode(bool bClipType)
{
    m_startPressed = false;
    // Compared before m_clipType is overwritten below; afterwards the switch could no longer be
    // told from a repeated call.
    if (bClipType && bClipType != m_clipType) {
        g_batchClipModeEntered = true;
    } else {
        m_checkedCount = 0;
        m_checkedPendingCount = 0;
    }
    m_clipType = bClipType;
    // Must follow the assignment, because pendingCount reads m_clipType, and precede the loop,
    // which changes what the cells show.
    const int pending = pendingCount();
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        cell->setCheckVisible(bClipType);
        if (bClipType)
            m_checkedCount += cell->isChecked() ? 1 : 0;
        else
            cell->showLocalResult(true);
    }
    // Clip mode sends nothing from here; its requests start in onBatchStartClicked.
    if (bClipType) {
        emit sCheckedNumber(m_checkedCount);
        return;
    }
    if (pending > 0)
        queueNextWaiting();
    updateCounts();
}

void Batch_result_preview::onCheckedComplete(bool bChecked)
{
    auto* cell = senderCell();
    if (bChecked) {
        if (cell && !cell->isCompleted())
            ++m_checkedPendingCount;
        ++m_checkedCount;
    } else {
        if (m_checkedPendingCount > 0)
            --m_checkedPendingCount;
        // onBatchCancleClicked sets the counter to 0, so without the clamp a later uncheck could
        // make it negative.
        m_checkedCount = std::max(0, m_checkedCount - 1);
    }
    emit sCheckedNumber(m_checkedCount);
}

void Batch_result_preview::onBatchStartClicked()
{
    if (m_checkedCount == 0)
        return;
    m_startPressed = true;
    bool sent = false;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (!cell->isValid())
            continue;
        if (!cell->isChecked()) {
            cell->setCheckVisible(false);
            continue;
        }
        // Only the first cell that needs a request sends it; the others
        // wait and the pipeline reaches them one by one.
        const bool needsRequest = cell->onTryAgain(true, true, !sent);
        // Stays true once set. If the first checked cell returns false, the second is still told
        // to send; when that one returns true, the third gets false.
        sent = sent || needsRequest;
    }
}

// Leaves clip mode by setting the flag directly instead of calling onBatchUseMode, so no waiting
// cell is queued from here.
void Batch_result_preview::onBatchCancleClicked()
{
    m_checkedCount = 0;
    m_checkedPendingCount = 0;
    m_clipType = false;
    for (Thumbnail_for_graphics_wd* cell : cells()) {
        if (cell->isValid())
            cell->setCheckVisible(false);
    }
    updateCounts();
}

void Batch_result_preview::onReport()
{
    if (auto* cell = senderCell())
        emit sReport(cell->errorInfo());
}
