/*
 * Runs ffmpeg on a file and turns its exit code and error text into two answers: whether the check
 * completed and whether the file was readable. The runner's signals drive it: a start raises the
 * priority, an end stores both results and then emits process_finished. run() does all this in one
 * blocking call; after start() or begin() the caller waits or listens for the signal.
 */
#include "media/mediacheck.h"

#include "media/media_tools.h"
#include "media/mediatoolrunner.h"

#include <QDebug>

struct MediaCheck::Private
{
    MediaToolRunner runner;
    int exitCode = 0;
    bool validMedia = true;
};

MediaCheck::MediaCheck(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    connect(&d->runner, &MediaToolRunner::started, this, &MediaCheck::m_proc_started);
    connect(&d->runner, &MediaToolRunner::finished, this, &MediaCheck::m_proc_finished);
}

MediaCheck::~MediaCheck()
{
    // Done while d still exists: killing a running tool makes the runner report its end, and
    // m_proc_finished writes to d.
    stop();
}

namespace {

QStringList check_arguments(const QString& file)
{
    return {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), media_tool_input(file)};
}

} // namespace

bool MediaCheck::start(const QString& file)
{
    return d->runner.start(QStringLiteral("ffmpeg"), check_arguments(file), QProcess::StandardError);
}

bool MediaCheck::begin(const QString& file)
{
    return d->runner.begin(QStringLiteral("ffmpeg"), check_arguments(file), QProcess::StandardError);
}

// True means that ffmpeg finished in time, not that the file is good: an exit code of 1 with
// "Invalid data found" gives true here and false from isValidMedia().
bool MediaCheck::run(const QString& file, int msecs)
{
    return start(file) && d->runner.wait(msecs) && d->exitCode == 0;
}

bool MediaCheck::wait(int msecs)
{
    return d->runner.wait(msecs);
}

void MediaCheck::stop()
{
    d->runner.stop();
}

bool MediaCheck::isValidMedia()
{
    return d->validMedia;
}

bool MediaCheck::error()
{
    return d->exitCode != 0;
}

bool MediaCheck::available()
{
    MediaCheck check;
    const bool started = check.start(QString());
    check.stop();
    return started;
}

void MediaCheck::m_proc_started()
{
    d->runner.raisePriority();
}

void MediaCheck::m_proc_finished(int exitCode)
{
    // Codes other than 0 and 1, such as -1 for a crash, stay as the error and leave validMedia
    // unchanged.
    d->exitCode = exitCode;
    // ffmpeg without an output file ends with 1 after reading the input: still a completed check.
    if (exitCode == 0 || exitCode == 1) {
        d->exitCode = 0;
        d->validMedia = true;
        const QString output = QString::fromLocal8Bit(d->runner.readOutput());
        qDebug() << "ffmpeg output:" << output;
        if (output.contains(QLatin1String("Invalid data found when processing input")))
            d->validMedia = false;
    }
    emit process_finished();
}
