#ifndef SHELL_FFMPEGCHILDREN_H
#define SHELL_FFMPEGCHILDREN_H

#include <QList>
#include <QPointer>
#include <QProcess>

// The ffmpeg processes this program started (the video exports). The quit
// path stops exactly these; no other process of the machine is touched.
class FfmpegChildren
{
public:
    // An export registers its process when it starts it; the entry drops out
    // by itself when the QProcess is deleted.
    static void add(QProcess *process);
    // The registered processes that still run.
    static QList<QProcess *> running();
    // Asks each running child to end, waits at most msecs in total, then kills
    // whatever still runs. GUI thread; blocks while it waits.
    static void stopAll(int msecs);

private:
    static QList<QPointer<QProcess>> &list();
};

#endif // SHELL_FFMPEGCHILDREN_H
