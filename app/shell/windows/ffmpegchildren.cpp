/*
 * Keeps guarded pointers to registered processes in one function-local list, created on first use.
 * running() filters it by process state, and stopAll() reads it twice: to ask for an end, then to
 * kill.
 */
#include "shell/windows/ffmpegchildren.h"

#include <QDeadlineTimer>

QList<QPointer<QProcess>> &FfmpegChildren::list()
{
    static QList<QPointer<QProcess>> processes;
    return processes;
}

void FfmpegChildren::add(QProcess *process)
{
    if (!process)
        return;
    auto &processes = list();
    processes.removeAll(QPointer<QProcess>());
    if (!processes.contains(process))
        processes.append(process);
}

QList<QProcess *> FfmpegChildren::running()
{
    QList<QProcess *> result;
    for (const QPointer<QProcess> &process : list()) {
        if (process && process->state() != QProcess::NotRunning)
            result.append(process);
    }
    return result;
}

void FfmpegChildren::stopAll(int msecs)
{
    const QList<QProcess *> children = running();
    for (QProcess *process : children)
        process->terminate();
    // One deadline covers all children: with msecs 3000 and a first child that takes 2000, the
    // second gets at most 1000.
    QDeadlineTimer deadline(msecs);
    for (QProcess *process : children) {
        if (process->state() != QProcess::NotRunning)
            process->waitForFinished(int(qMax<qint64>(0, deadline.remainingTime())));
    }
    // Whatever ignored the request must not outlive the program.
    for (QProcess *process : running()) {
        process->kill();
        process->waitForFinished(1000);
    }
}
