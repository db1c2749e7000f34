/*
 * Decides which question precedes quitting and releases what running work leaves behind, reading
 * the shared RunningState and showing no widget. releaseWork() runs before removeCache(), so the
 * children are ended before the cache folder goes.
 */
#include "shell/windows/quitpath.h"

#include "backends/teskimgprocessor.h"
#include "shell/backendlink/user.h"
#include "shell/settings/runningstate.h"
#include "shell/settings/storagepath.h"

#include "platform/child_process.h"

#include <QDir>
#include <QFile>

namespace quit_path {

Question questionFor(const RunningState &state)
{
    // Tested first: with an unsaved cut-out and a busy tool together, the answer is still
    // UnsavedCutout.
    if (state.bgRemoveUnsaved)
        return Question::UnsavedCutout;
    return state.isBusy() ? Question::StillRunning : Question::None;
}

bool offersManualService(const RunningState &state, bool manualServiceTicked)
{
    return !manualServiceTicked && !state.batchRetryUsed && state.bgRemoveUnsaved;
}

void releaseWork(int waitMsecs)
{
    RunningState *state = RunningState::instance();
    emit state->sUnlockVideoAddTempFile();
    emit state->sUnlockVideoRemoveTempFile();

    // Before the deletions below, because Windows can refuse to delete a file that a process still
    // holds open.
    platform::end_child_processes(waitMsecs);

    // A finished export has taken its output out of these lists already.
    for (const QString &file : state->addMarkTempFiles)
        QFile::remove(file);
    for (const QString &file : state->removeTempFiles)
        QFile::remove(file);

    if (TeskImgProcessor *processor = TeskImgProcessor::instance())
        processor->closeAliSDK();
    User::instance()->endErrorRecords();
}

void removeCache()
{
    const QString cache = StoragePath::instance()->cachePath();
    // QDir takes an empty path as the current folder, which would then be deleted instead.
    if (!cache.isEmpty())
        QDir(cache).removeRecursively();
}

} // namespace quit_path
