#ifndef VIDEO_EXPORT_VIDEOEXPORTPROCESS_H
#define VIDEO_EXPORT_VIDEOEXPORTPROCESS_H

#include "video/export/encoderchoice.h"
#include "video/export/exportjournal.h"
#include "video/export/ffmpegprogress.h"
#include "platform/child_process.h"
#include "platform/own_file.h"

#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// One ffmpeg export: holds the two lock files, raises the tool's busy flag
// and lists its files for the quit path, follows the progress on standard
// error and reports exactly one end through sFinish. ffmpeg writes a hidden
// side file next to the output, made new by the program itself; only a
// finished export is renamed to the output's name (the next free one if that
// was taken meanwhile), so a stopped or killed one never leaves a file that
// looks like a result, and a link planted at either name is never followed.
class VideoExportProcess : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Remove, Add };
    // Ends of an export that failed for its output folder, beside ffmpeg's
    // own exit codes and -1 for a child that never ran or was killed.
    static constexpr int kOutputFolderUnwritable = -3;
    static constexpr int kOutputFolderRemoved = -4;

    ~VideoExportProcess() override;

    bool bValid = true;

    QString outputPath() const { return destPath; }
    qlonglong durationMillis() const { return progress.durationMs(); }
    const QProcess& child() const { return process; }
    QStringList childArguments() const { return arguments; }

    static qlonglong timeStrToMillisecond(const QString& hhmmss);
    // The name the file ffmpeg writes while it works is wanted under: hidden,
    // in the output's folder, with the output's suffix (ffmpeg picks the
    // format by it). A number follows ".part" when the name is taken.
    static QString sideFileFor(const QString& destPath);

public slots:
    void on_cancelProcess();

signals:
    void sProcess(int process);
    void sFinish(int exitCode, bool bCancel, QString destPath);

protected:
    VideoExportProcess(Kind kind, const QString& destPath, const QString& sourceLockPath,
                       const QString& destLockPath);

    // Where the subclasses have ffmpeg write.
    QString writingPath() const { return sidePath; }
    using ArgumentBuilder = std::function<QStringList(const EncoderChoice&)>;
    // Raises the busy flag and lists the files at once; starts ffmpeg with
    // the arguments built for the encoder once that is known.
    void start(ArgumentBuilder build);
    // Ends without starting anything: one sFinish with the code, later.
    void failLater(int code);
    // After sFinish: the eraser's process goes away by itself.
    virtual void afterFinish() {}

    QLockFile sourceLock;
    QLockFile destLock;
    ChildProcess process;
    QString destPath;
    bool bCancel = false;
    OwnFile side;
    QString sidePath;
    // The output lock, followed should its folder be renamed.
    OwnFile destLockFile;

private slots:
    void onStarted();
    void onReadData();
    void onfinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);
    void checkSideFile();

private:
    void launch(const QStringList& args);
    void releaseSharedState();
    void unlockFiles();
    void finish(int exitCode);
    int keepResult(int exitCode);
    int failureCode() const;
    bool moveToFreeName();
    void setBusy(bool busy);
    QStringList& tempFiles();
    virtual void onSucceeded() {}

    Kind kind;
    FfmpegProgress progress;
    QString sourceLockPath;
    QString destLockPath;
    QStringList arguments;
    ExportJournal journal;
    bool ended = false;
    bool quitting = false;
    // Set once the side file was found gone (its folder removed, say):
    // ffmpeg would otherwise write on into a file nobody can reach.
    bool sideLost = false;
    QTimer sideWatch;
};

#endif // VIDEO_EXPORT_VIDEOEXPORTPROCESS_H
