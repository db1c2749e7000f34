#ifndef SHELL_RUNNINGSTATE_H
#define SHELL_RUNNINGSTATE_H

#include <QObject>
#include <QStringList>

// Process-wide run-time state the tools share with the shell. Flags are plain
// public fields; the two lists name files the quit path deletes.
class RunningState : public QObject
{
    Q_OBJECT
public:
    static RunningState *instance();

    // A finished export takes its files back out so quitting never deletes
    // a result the user kept. Returns true when the path was listed.
    bool releaseAddMarkTempFile(const QString &path);
    bool releaseRemoveTempFile(const QString &path);

    bool videoRemoveRunning = false;
    bool imageEraseRunning = false;
    bool imageTextRemoveRunning = false;
    bool bgRemoveProcessing = false;
    bool addMarkRunning = false;
    bool bgRemoveUnsaved = false;
    bool imageEraseUnsaved = false;
    bool stubMode = false;
    QStringList addMarkTempFiles;
    QStringList removeTempFiles;
    // A batch has cut-outs queued or running (cleared once every cell
    // shows its result, or the batch is cleared).
    bool batchRetryRunning = false;
    bool batchRetryUsed = false;

    // True when the quit path has to ask before closing.
    bool isBusy() const;
    // The cut-out workspace works on a picture or a batch, or holds a
    // result not exported yet: leaving it asks first.
    bool cutoutWorkHeld() const;

signals:
    void sUnlockVideoAddTempFile();
    void sUnlockVideoRemoveTempFile();

private:
    RunningState() = default;
};

#endif // SHELL_RUNNINGSTATE_H
