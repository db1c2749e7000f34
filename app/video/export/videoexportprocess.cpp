#include "video/export/videoexportprocess.h"

#include "video/export/exportprogram.h"
#include "shell/settings/runningstate.h"
#include "platform/process_priority.h"
#include "utils.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>

namespace {

constexpr int kCancelWaitMsecs = 30000;
// What a child that never ran, or died by a signal, reports.
constexpr int kNoExitCode = -1;
// How often a running export looks whether its side file is still there.
constexpr int kSideWatchMsecs = 1000;

// The side file could not be made because of its folder (missing, not a
// folder, not ours to write, read-only), not because of its name or space.
bool folderRefused(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOENT || error == ENOTDIR;
}

} // namespace

VideoExportProcess::VideoExportProcess(Kind kind, const QString& destPath, const QString& sourceLockPath,
                                       const QString& destLockPath)
    : sourceLock(sourceLockPath)
    , destLock(destLockPath)
    , destPath(destPath)
    , side(OwnFile::createBeside(destPath))
    , sidePath(side.path())
    , kind(kind)
    , sourceLockPath(sourceLockPath)
    , destLockPath(destLockPath)
{
    // Both paths may name one file: the second attempt then simply fails.
    sourceLock.tryLock(0);
    if (destLock.tryLock(0))
        destLockFile = OwnFile::adopt(destLockPath);

    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            &VideoExportProcess::onfinished);
    connect(&process, &QProcess::readyReadStandardError, this, &VideoExportProcess::onReadData);
    connect(&process, &QProcess::started, this, &VideoExportProcess::onStarted);
    connect(&process, &QProcess::errorOccurred, this, &VideoExportProcess::onErrorOccurred);

    RunningState* state = RunningState::instance();
    auto unlockSignal = kind == Kind::Remove ? &RunningState::sUnlockVideoRemoveTempFile
                                             : &RunningState::sUnlockVideoAddTempFile;
    connect(state, unlockSignal, this, [this] {
        // Only the quit path asks: the end that follows is no failure to report.
        quitting = true;
        unlockFiles();
        // The output is thrown away: asked politely, ffmpeg would first spend
        // seconds finishing a file that is deleted anyway.
        if (process.state() != QProcess::NotRunning)
            process.kill();
    });
    process.setReadChannel(QProcess::StandardError);
    process.setChildPriority(ProcessPriority::BelowNormal);
    sideWatch.setInterval(kSideWatchMsecs);
    connect(&sideWatch, &QTimer::timeout, this, &VideoExportProcess::checkSideFile);
}

VideoExportProcess::~VideoExportProcess()
{
    unlockFiles();
    if (process.state() != QProcess::NotRunning) {
        process.disconnect(this);
        process.kill();
        process.waitForFinished(1000);
    }
    if (!ended)
        side.remove();
}

QString VideoExportProcess::sideFileFor(const QString& destPath)
{
    return side_filename(destPath, QStringLiteral("part"), 0);
}

qlonglong VideoExportProcess::timeStrToMillisecond(const QString& hhmmss)
{
    return FfmpegProgress::timeStrToMillisecond(hhmmss);
}

void VideoExportProcess::setBusy(bool busy)
{
    RunningState* state = RunningState::instance();
    if (kind == Kind::Remove)
        state->videoRemoveRunning = busy;
    else
        state->addMarkRunning = busy;
}

QStringList& VideoExportProcess::tempFiles()
{
    RunningState* state = RunningState::instance();
    return kind == Kind::Remove ? state->removeTempFiles : state->addMarkTempFiles;
}

void VideoExportProcess::start(ArgumentBuilder build)
{
    if (!side.isValid()) {
        // The folder takes no new file.
        failLater(folderRefused(side.error()) ? kOutputFolderUnwritable : kNoExitCode);
        return;
    }
    setBusy(true);
    QStringList& files = tempFiles();
    files.append(sidePath);
    // Only the locks this export holds: quitting must delete no one else's.
    QStringList locks;
    if (sourceLock.isLocked())
        locks.append(sourceLockPath);
    if (destLock.isLocked())
        locks.append(destLockPath);
    files.append(locks);
    // Should the program be killed, the next start removes these.
    journal.record({sidePath}, locks);
    EncoderProbe::instance()->whenReady(this, [this, build](const EncoderChoice& encoder) { launch(build(encoder)); });
}

void VideoExportProcess::launch(const QStringList& args)
{
    // Cancelled while the encoder was probed: that already ended the export.
    if (ended || bCancel)
        return;
    if (quitting) {
        // The quit path found the list already empty: the side file is ours to remove.
        releaseSharedState();
        side.remove();
        finish(kNoExitCode);
        return;
    }
    arguments = args;
    process.start(export_program::ffmpeg(), arguments, QIODevice::ReadWrite);
}

void VideoExportProcess::failLater(int code)
{
    QTimer::singleShot(0, this, [this, code] {
        if (ended)
            return;
        releaseSharedState();
        side.remove();
        finish(code);
    });
}

void VideoExportProcess::releaseSharedState()
{
    setBusy(false);
    unlockFiles();
    tempFiles().clear();
}

void VideoExportProcess::unlockFiles()
{
    sourceLock.unlock();
    destLock.unlock();
    // The output folder may have been renamed: the lock goes from there too.
    destLockFile.remove();
}

void VideoExportProcess::finish(int exitCode)
{
    if (ended)
        return;
    ended = true;
    sideWatch.stop();
    journal.clear();
    emit sFinish(exitCode, bCancel || quitting, destPath);
    afterFinish();
}

void VideoExportProcess::onStarted()
{
    set_process_priority(process.processId(), ProcessPriority::BelowNormal);
    sideWatch.start();
}

void VideoExportProcess::checkSideFile()
{
    if (side.isIntact() || process.state() == QProcess::NotRunning)
        return;
    sideWatch.stop();
    sideLost = true;
    process.kill();
}

// Why an export that wrote no result failed, as far as the program knows.
int VideoExportProcess::failureCode() const
{
    if (sideLost && !QFileInfo(QFileInfo(destPath).absolutePath()).isDir())
        return kOutputFolderRemoved;
    return kNoExitCode;
}

void VideoExportProcess::onReadData()
{
    const int percent = progress.feed(QString::fromUtf8(process.readAllStandardError()));
    if (percent >= 0)
        emit sProcess(percent);
}

void VideoExportProcess::onfinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    sideWatch.stop();
    // A child killed by a signal has no exit code of its own: never a success.
    if (exitStatus == QProcess::CrashExit && exitCode == 0)
        exitCode = kNoExitCode;
    // Gone between two looks, or at the very end.
    if (!quitting && !bCancel && !side.isIntact())
        sideLost = true;
    if (sideLost)
        exitCode = failureCode();
    releaseSharedState();
    exitCode = keepResult(exitCode);
    if (exitCode == 0)
        onSucceeded();
    finish(exitCode);
}

// A complete export takes the output's name; anything else goes.
int VideoExportProcess::keepResult(int exitCode)
{
    // ffmpeg stopped by quitting may still end with 0: not a finished export.
    const bool complete = exitCode == 0 && !quitting && !bCancel;
    if (complete && moveToFreeName())
        return 0;
    side.remove();
    return exitCode == 0 ? kNoExitCode : exitCode;
}

// Never replaces what took the output's name meanwhile (a file, a link).
bool VideoExportProcess::moveToFreeName()
{
    if (!side.moveToFreeName(destPath))
        return false;
    destPath = side.path();
    return true;
}

void VideoExportProcess::onErrorOccurred(QProcess::ProcessError error)
{
    // A child that never started sends no finished signal.
    if (error != QProcess::FailedToStart)
        return;
    failLater(kNoExitCode);
}

void VideoExportProcess::on_cancelProcess()
{
    if (ended)
        return;
    releaseSharedState();
    bCancel = true;
    side.remove();
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kCancelWaitMsecs);
    }
    if (!ended)
        finish(kNoExitCode);
}
