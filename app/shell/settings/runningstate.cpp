/*
 * Sums up the tools' flags into the two questions asked before leaving, and takes finished files
 * off the deletion lists.
 */
#include "shell/settings/runningstate.h"

RunningState *RunningState::instance()
{
    static RunningState state;
    return &state;
}

bool RunningState::releaseAddMarkTempFile(const QString &path)
{
    // Duplicates go too. Paths are compared as text, so the spelling must match the listed one.
    return addMarkTempFiles.removeAll(path) > 0;
}

bool RunningState::releaseRemoveTempFile(const QString &path)
{
    return removeTempFiles.removeAll(path) > 0;
}

bool RunningState::isBusy() const
{
    return videoRemoveRunning || imageEraseRunning || imageTextRemoveRunning
        || imageEraseUnsaved || addMarkRunning || cutoutWorkHeld();
}

bool RunningState::cutoutWorkHeld() const
{
    return bgRemoveProcessing || bgRemoveUnsaved || batchRetryRunning;
}
