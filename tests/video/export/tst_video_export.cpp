// The export processes with Debian's ffmpeg on clips made by lavfi: real
// outputs, progress, cancel, lock files, the quit path and failures.

#include "video/export/addprocess.h"
#include "video/export/exportprogram.h"
#include "video/export/removeprocess.h"
#include "shell/windows/quitpath.h"
#include "shell/settings/runningstate.h"
#include "clips.h"
#include "platform/child_process.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>

// Runs real exports through RemoveProcess and AddProcess and checks what each leaves behind: the
// output file, the hidden side file, the lock files and the shared RunningState. A case names its
// paths, creates the process, puts a spy on sFinish and lets the event loop run until the report
// comes, which carries an exit code, a flag for cancelled or quit, and the path of the result. The
// clips and m_dir are shared by all cases, so every case uses output names of its own.
// RemoveProcess deletes itself after its report, while an AddProcess is deleted by the case that
// made it. QTest runs the slots in the order declared here, which the first case relies on.
class TestVideoExport : public QObject
{
    Q_OBJECT

private slots:
    // QTest knows these three by name: the first runs once before all cases, the other two around
    // every case and around every row of a case with data.
    void initTestCase();
    void init();
    void cleanup();

    // First: the encoder is probed once per program.
    void quitWhileTheEncoderIsProbedLeavesNothing();
    void delogoCleansTheBox();
    void progressRisesToTheEnd();
    void oddNamesReachFfmpegIntact();
    void cancelEndsOnceAndLeavesNothing();
    void locksHeldAndChildNiceWhileRunning();
    void missingFfmpegEndsOnce();
    void noRectanglesEndsOnce();
    void textFileNamedMp4Fails();
    void unwritableOutputFails();
    void quitMidExportRemovesOutputAndLocks();
    void quitAfterSuccessKeepsOutput();
    void outputTakenMeanwhileIsNotOverwritten();
    void overlayBurnsTheNamedPicture();
    void plantedLinkIsNeverFollowed_data();
    void plantedLinkIsNeverFollowed();
    void mkvKeepsItsFrameCount();
    void resultHasTheUsersFileMode_data();
    void removedOutputFolderStopsTheExport();
    void resultHasTheUsersFileMode();

private:
    // Holds paths alone; nothing exists on disk until a process is created with them.
    struct Run
    {
        QString dest;
        QString sourceLock;
        QString destLock;
    };
    Run runFor(const QString& source, const QString& destName);
    QStringList tempFilesIn(const QString& folder) const;

    // Lives as long as the test object and takes all clips, outputs and leftovers with it when it
    // is destroyed.
    QTemporaryDir m_dir;
    // The short 160 x 120 clip with a bright box, for cases that let the export finish.
    QString m_box;
    // The 20 second clip that SlowSource feeds to an export which must still be running when the
    // case acts on it.
    QString m_long;
};

void TestVideoExport::initTestCase()
{
    // Sends QStandardPaths to separate test locations, so the run does not touch the user's own
    // settings or data. It has to come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_box = m_dir.filePath("box.mp4");
    QVERIFY(clips::boxClip(m_box));
    m_long = m_dir.filePath("long.ts");
    QVERIFY(clips::patternClip(m_long, 20, "160x120"));
}

void TestVideoExport::init()
{
    // Two cases name an ffmpeg of their own. Resetting it before every case keeps a stub or a
    // missing program out of the next one.
    export_program::setFfmpegForTests(QString());
}

void TestVideoExport::cleanup()
{
    // This runs after a failed case too. An export that is still registered here would put its
    // paths into the lists the next case compares, so the leak is reported where it arose.
    RunningState* state = RunningState::instance();
    QVERIFY(!state->videoRemoveRunning);
    QVERIFY(!state->addMarkRunning);
    QVERIFY(state->removeTempFiles.isEmpty());
    QVERIFY(state->addMarkTempFiles.isEmpty());
}

TestVideoExport::Run TestVideoExport::runFor(const QString& source, const QString& destName)
{
    // The lock files get a name like temp1700000000000. The prefix is what tempFilesIn searches
    // for, so the two must change together.
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    Run run;
    run.dest = m_dir.filePath(destName);
    run.sourceLock = QFileInfo(source).absolutePath() + "/temp" + stamp;
    // When source and output share a folder, both locks are the same path. With both in m_dir,
    // RunningState therefore lists one lock, not two.
    run.destLock = QFileInfo(run.dest).absolutePath() + "/temp" + stamp;
    return run;
}

QStringList TestVideoExport::tempFilesIn(const QString& folder) const
{
    // Without QDir::Hidden the hidden side file is not counted, so the cases check that one by its
    // own name. A clip whose name began with "temp" would be taken for a leftover.
    return QDir(folder).entryList({"temp*"}, QDir::Files);
}

// The program ends before the export's ffmpeg has started: the encoder probe
// still runs (an ffmpeg that takes its time), and ending it lets the export
// go on to its launch, which finds the program quitting.
void TestVideoExport::quitWhileTheEncoderIsProbedLeavesNothing()
{
    const QString slowFfmpeg = m_dir.filePath("slow-ffmpeg");
    QFile stub(slowFfmpeg);
    QVERIFY(stub.open(QIODevice::WriteOnly));
    // With exec the shell becomes the sleep itself. Without it, ending the child would end the
    // shell and could leave a sleep of 600 seconds behind.
    stub.write("#!/bin/sh\nexec sleep 600\n");
    stub.close();
    // Without the execute permission the stub could not be started, and the probe would fail at
    // once instead of hanging.
    QVERIFY(stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    export_program::setFfmpegForTests(slowFfmpeg);

    const Run run = runFor(m_box, "probed.mp4");
    auto* process = new RemoveProcess(run.dest, m_box, {QRect(10, 10, 50, 30)}, run.sourceLock, run.destLock);
    QPointer<RemoveProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    const QString side = VideoExportProcess::sideFileFor(run.dest);
    // The constructor alone already creates the side file, so quitting this early has something to
    // remove.
    QVERIFY(QFileInfo::exists(side));
    // The list covers the whole program, while child() is the export's own ffmpeg. A running child
    // together with an idle child() means that the probe is what runs.
    QTRY_VERIFY_WITH_TIMEOUT(!platform::running_child_processes().isEmpty(), 60000);
    QCOMPARE(process->child().state(), QProcess::NotRunning);

    quit_path::releaseWork(5000);
    // The report may need further turns of the event loop after the quit path returns, so this
    // waits. When ffmpeg itself is already running, the report is there at once, as
    // quitMidExportRemovesOutputAndLocks checks.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(!QFileInfo::exists(run.dest));
    QVERIFY(!QFileInfo::exists(side));
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
    QTRY_VERIFY(guard.isNull());
}

void TestVideoExport::delogoCleansTheBox()
{
    const Run run = runFor(m_box, "clean.mp4");
    // The rectangle covers x 36 to 73 and y 36 to 63, so the pixel (55, 50) examined below lies
    // near its middle.
    auto* process = new RemoveProcess(run.dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    // Turns null once the process has deleted itself. After the report the raw pointer must not be
    // used or deleted.
    QPointer<RemoveProcess> guard(process);
    QVERIFY(process->bValid);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    // QSignalSpy::wait() succeeds only for a signal that arrives during the call. That holds
    // because the export reports from the event loop and never from its constructor.
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QCOMPARE(finished.at(0).at(2).toString(), run.dest);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
    QVERIFY(!QFileInfo::exists(VideoExportProcess::sideFileFor(run.dest)));

    const QImage before = clips::firstFrame(m_box, m_dir.filePath("before.png"));
    const QImage after = clips::firstFrame(run.dest, m_dir.filePath("after.png"));
    QCOMPARE(after.size(), QSize(160, 120));
    // Shows first that the box is bright in the source. Otherwise a dark result would prove
    // nothing about the removal.
    QVERIFY(qGray(before.pixel(55, 50)) > 200);
    QVERIFY2(qGray(after.pixel(55, 50)) < 150, qPrintable(QString::number(qGray(after.pixel(55, 50)))));
    // 40 pixels away nothing changed beyond the encoder's noise.
    QVERIFY(qAbs(qGray(after.pixel(130, 100)) - qGray(before.pixel(130, 100))) < 8);
}

void TestVideoExport::progressRisesToTheEnd()
{
    const QString source = m_dir.filePath("two.mp4");
    // Asks for two seconds of video, so that there is progress to report along the way.
    QVERIFY(clips::boxClip(source, 2.0));
    const Run run = runFor(source, "two_out.mp4");
    auto* process = new RemoveProcess(run.dest, source, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QSignalSpy progress(process, &VideoExportProcess::sProcess);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QVERIFY(!progress.isEmpty());
    // Starting at -1 lets a first report of 0 pass. Equal neighbours are allowed: 0, 45, 45, 93
    // passes, while 45, 44 fails on the second value.
    int last = -1;
    for (const QList<QVariant>& report : progress) {
        QVERIFY(report.at(0).toInt() >= last);
        last = report.at(0).toInt();
    }
    // The last report may stop short of 100, because the end itself is told by sFinish.
    QVERIFY2(last >= 90, qPrintable(QString::number(last)));
}

void TestVideoExport::oddNamesReachFfmpegIntact()
{
    // A space and a semicolon would split a command passed through a shell. The names below add a
    // leading dash, quotes, a %d that ffmpeg may read as a number pattern, and a colon, which
    // separates parts in its filters and protocols.
    const QString folder = m_dir.filePath("a b;c");
    QVERIFY(QDir().mkpath(folder));
    const QString source = folder + "/-it's %d:x.mp4";
    QVERIFY(QFile::copy(m_box, source));
    const QString dest = folder + "/-out 'q' %d:y.mp4";
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    // Both locks are one path here, as source and output lie in the same folder.
    auto* process = new RemoveProcess(dest, source, {QRect(36, 36, 38, 28)}, folder + "/temp" + stamp,
                                      folder + "/temp" + stamp);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QVERIFY(QFileInfo(dest).size() > 0);
    // The source must survive under its odd name, so neither ffmpeg nor the cleanup mistook it for
    // something else.
    QVERIFY(QFileInfo::exists(source));
    QVERIFY(tempFilesIn(folder).isEmpty());
}

void TestVideoExport::cancelEndsOnceAndLeavesNothing()
{
    // The source grows in real time, which keeps ffmpeg busy long enough to be cancelled. A
    // finished clip of this size could be done before the case acts.
    clips::SlowSource slow(m_dir.filePath("slow_cancel.ts"));
    QVERIFY(slow.start(m_long));
    const Run run = runFor(slow.path(), "cancelled.mp4");
    auto* process = new RemoveProcess(run.dest, slow.path(), {QRect(10, 10, 50, 30)}, run.sourceLock, run.destLock);
    QPointer<RemoveProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    // The launch happens from the event loop, after the encoder is known, so the child is not yet
    // running when the constructor returns.
    QTRY_COMPARE_WITH_TIMEOUT(process->child().state(), QProcess::Running, 60000);
    QVERIFY(RunningState::instance()->videoRemoveRunning);
    // The comparison includes the order: side file first, then the lock. There is one lock because
    // source and output share m_dir.
    QCOMPARE(RunningState::instance()->removeTempFiles,
             (QStringList{VideoExportProcess::sideFileFor(run.dest), run.sourceLock}));
    process->on_cancelProcess();
    // No event loop runs between the cancel and this line, so the report has to come from within
    // on_cancelProcess().
    QCOMPARE(finished.count(), 1);
    QVERIFY(finished.at(0).at(0).toInt() != 0);
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QTRY_VERIFY(guard.isNull());
    // Counted again after the event loop has run and the object is gone: the end of the killed
    // child must not bring a second report.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!QFileInfo::exists(run.dest));
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
}

void TestVideoExport::locksHeldAndChildNiceWhileRunning()
{
    clips::SlowSource slow(m_dir.filePath("slow_locks.ts"));
    QVERIFY(slow.start(m_long));
    // An output folder apart from the source's gives two different lock paths, so three entries
    // are expected in the list below.
    const QString outFolder = m_dir.filePath("out");
    QVERIFY(QDir().mkpath(outFolder));
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString sourceLock = m_dir.path() + "/temp" + stamp;
    const QString destLock = outFolder + "/temp" + stamp;
    const QString dest = outFolder + "/long_out.mp4";
    // The guard below may run after the process has deleted itself, so it needs a pointer that
    // turns null by then.
    QPointer<RemoveProcess> process =
        new RemoveProcess(dest, slow.path(), {QRect(10, 10, 50, 30)}, sourceLock, destLock);
    QSignalSpy finished(process.data(), &VideoExportProcess::sFinish);
    // Whatever fails below, the export does not outlive this case.
    auto cancel = qScopeGuard([&] {
        if (process)
            process->on_cancelProcess();
    });
    QTRY_COMPARE_WITH_TIMEOUT(process->child().state(), QProcess::Running, 60000);
    QCOMPARE(RunningState::instance()->removeTempFiles,
             (QStringList{VideoExportProcess::sideFileFor(dest), sourceLock, destLock}));
    QVERIFY(QFileInfo::exists(sourceLock));
    QVERIFY(QFileInfo::exists(destLock));
    // A file of that name could exist without being held. A second QLockFile that fails with no
    // waiting time shows that the lock is really taken.
    QLockFile other(sourceLock);
    QVERIFY(!other.tryLock(0));

    // Once ffmpeg decodes and encodes it runs several threads: every one is nice.
    const qint64 pid = process->child().processId();
    // Linux lists one folder per thread here. The nice value belongs to the thread, so checking
    // the main thread alone would miss the workers.
    QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    QTRY_VERIFY_WITH_TIMEOUT(tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() > 1, 60000);
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + "/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue; // the thread ended meanwhile
        const QString text = QString::fromLatin1(stat.readAll());
        // The program's name stands in parentheses and may itself contain spaces or a closing
        // parenthesis, so the text is cut after the last one. "812 (ffmpeg) S 1 ..." becomes "S 1
        // ...", where the state, field 3, has index 0 and field 19 has index 19 - 3 = 16.
        const QStringList fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        // Field 19 of stat is the nice value; counted after the name, index 16.
        QVERIFY2(fields.value(16).toInt() >= 10, qPrintable(tid + ": " + fields.value(16)));
    }
    // Dismissed before the cancel below, since the pointer may still be set when the case ends and
    // the guard would then cancel a second time.
    cancel.dismiss();
    process->on_cancelProcess();
    QCOMPARE(finished.count(), 1);
    // Both locks are gone as soon as the cancel returns, with no event loop in between.
    QVERIFY(!QFileInfo::exists(sourceLock));
    QVERIFY(!QFileInfo::exists(destLock));
}

void TestVideoExport::missingFfmpegEndsOnce()
{
    // Nothing exists at this path, so the start itself fails and no exit code can come from
    // ffmpeg. The export reports -1 in its place.
    export_program::setFfmpegForTests(m_dir.filePath("no-such-ffmpeg"));
    const Run run = runFor(m_box, "never.mp4");
    auto* process = new RemoveProcess(run.dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QPointer<RemoveProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QCOMPARE(finished.count(), 0); // never from inside the constructor
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), -1);
    // The flag stays false, which separates this failure from a cancel or a quit: those end with
    // true.
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QTRY_VERIFY(guard.isNull());
    QCOMPARE(finished.count(), 1);
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());

    // The lock paths are used again, which works because the first export has released them. The
    // empty list means a copy without overlays, and it must fail in the same way.
    auto* add = new AddProcess(m_dir.filePath("never2.mp4"), m_box, {}, run.sourceLock, run.destLock);
    QSignalSpy addFinished(add, &VideoExportProcess::sFinish);
    QVERIFY(addFinished.wait(60000));
    QCOMPARE(addFinished.at(0).at(0).toInt(), -1);
    // An AddProcess does not delete itself after its report, so the case does it.
    delete add;
}

void TestVideoExport::noRectanglesEndsOnce()
{
    const Run run = runFor(m_box, "none.mp4");
    auto* process = new RemoveProcess(run.dest, m_box, {}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    // Checked before the event loop runs. The refusal still comes through sFinish from the loop,
    // so a caller has time to connect.
    QCOMPARE(process->child().state(), QProcess::NotRunning);
    QVERIFY(finished.wait(60000));
    QVERIFY(finished.at(0).at(0).toInt() != 0);
    QVERIFY(!QFileInfo::exists(run.dest));
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
}

void TestVideoExport::textFileNamedMp4Fails()
{
    // The name passes for a video, and only reading the contents shows that it is none.
    const QString fake = m_dir.filePath("fake.mp4");
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("this is not a video\n");
    file.close();
    const Run run = runFor(fake, "fake_out.mp4");
    auto* process = new RemoveProcess(run.dest, fake, {QRect(1, 1, 10, 10)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QVERIFY(finished.at(0).at(0).toInt() != 0);
    QVERIFY(!QFileInfo::exists(run.dest));
    // A failure clears away what the export made, not the file it was given.
    QVERIFY(QFileInfo::exists(fake));
}

void TestVideoExport::unwritableOutputFails()
{
    const QString locked = m_dir.filePath("locked");
    QVERIFY(QDir().mkpath(locked));
    // Reading and entering stay allowed but no file can be created, which stops both the side file
    // and the output's lock. The source's lock lies in m_dir and is not affected.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    auto* process = new RemoveProcess(locked + "/x.mp4", m_box, {QRect(36, 36, 38, 28)}, m_dir.path() + "/temp" + stamp,
                                      locked + "/temp" + stamp);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    // Given back before the result is examined, so that the temporary folder can be removed at the
    // end whatever was written into it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (QFileInfo::exists(locked + "/x.mp4"))
        QSKIP("running with rights that ignore folder permissions");
    // This failure has a code of its own, so the user can be told about the folder rather than
    // about ffmpeg.
    QCOMPARE(finished.at(0).at(0).toInt(), VideoExportProcess::kOutputFolderUnwritable);
}

void TestVideoExport::quitMidExportRemovesOutputAndLocks()
{
    clips::SlowSource slow(m_dir.filePath("slow_quit.ts"));
    QVERIFY(slow.start(m_long));
    const Run run = runFor(slow.path(), "quit.mp4");
    auto* process = new RemoveProcess(run.dest, slow.path(), {QRect(10, 10, 50, 30)}, run.sourceLock, run.destLock);
    QPointer<RemoveProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QTRY_COMPARE_WITH_TIMEOUT(process->child().state(), QProcess::Running, 60000);
    // ffmpeg writes a hidden side file; the output's name stays free.
    const QString side = VideoExportProcess::sideFileFor(run.dest);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(side), 60000);
    QVERIFY(!QFileInfo::exists(run.dest));
    // The side file and the running child are confirmed above, so the quit path meets an export in
    // full work and has to end it before it returns.
    quit_path::releaseWork(5000);
    QCOMPARE(finished.count(), 1);
    // Quitting is no failure to report.
    QCOMPARE(finished.at(0).at(1).toBool(), true);
    QVERIFY(!QFileInfo::exists(run.dest));
    QVERIFY(!QFileInfo::exists(side));
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
    QTRY_VERIFY(guard.isNull());
}

void TestVideoExport::quitAfterSuccessKeepsOutput()
{
    const Run run = runFor(m_box, "kept.mp4");
    auto* process = new RemoveProcess(run.dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    // The quit path removes the files of exports still at work. A finished output must no longer
    // count as one of them.
    quit_path::releaseWork(1000);
    QVERIFY(QFileInfo(run.dest).size() > 0);
}

void TestVideoExport::outputTakenMeanwhileIsNotOverwritten()
{
    const Run run = runFor(m_box, "taken.mp4");
    auto* process = new RemoveProcess(run.dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    // Another program writes the name while ffmpeg works.
    QFile other(run.dest);
    // No event loop has run since the constructor, so the export cannot have handled its end yet
    // and the name is sure to be taken first.
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("someone else's");
    other.close();
    QVERIFY(finished.wait(60000));
    // The export lands under the next free name.
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(finished.at(0).at(2).toString(), m_dir.filePath("taken(1).mp4"));
    QVERIFY(QFileInfo(m_dir.filePath("taken(1).mp4")).size() > 0);
    // Reads the other program's file back, since an overwrite could also happen after the export
    // had picked a new name.
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("someone else's"));
    // The side file is named after the output asked for, so that is the name to look under,
    // although the result went to taken(1).mp4.
    QVERIFY(!QFileInfo::exists(VideoExportProcess::sideFileFor(run.dest)));
}

void TestVideoExport::overlayBurnsTheNamedPicture()
{
    // ffmpeg reads "%03d" in a picture's name as a pattern: "logo000.png"
    // would be burnt in instead of the picture the user chose.
    QImage red(40, 30, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QImage green(40, 30, QImage::Format_ARGB32);
    green.fill(Qt::green);
    const QString chosen = m_dir.filePath("logo%03d.png");
    QVERIFY(red.save(chosen));
    // The decoy makes the mistake visible. Without it ffmpeg would just find no file, and the
    // export would fail for another reason.
    QVERIFY(green.save(m_dir.filePath("logo000.png")));
    const Run run = runFor(m_box, "marked.mp4");
    // The picture has the same size as its rectangle, 40 x 30, so no scaling blurs the colour that
    // is checked below. The last value is the transparency, and 0 leaves the picture opaque.
    auto* process = new AddProcess(run.dest, m_box, {{chosen, red, QRect(90, 60, 40, 30), 0}}, run.sourceLock,
                                   run.destLock);
    QVERIFY(process->bValid);
    // Read now, because the process no longer exists when the folder is checked.
    const QString work = process->workDir();
    QVERIFY(RunningState::instance()->addMarkRunning);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    delete process;
    QVERIFY(!QFileInfo::exists(work));
    const QImage frame = clips::firstFrame(run.dest, m_dir.filePath("marked.png"));
    // The middle of the overlay: x runs from 90 to 129 and y from 60 to 89. The limits leave room
    // for the loss of colour in encoding, but not for green.
    const QColor c = frame.pixelColor(110, 75);
    QVERIFY2(c.red() > 180 && c.green() < 90, qPrintable(c.name()));
    // Outside the overlay the grey picture is unchanged.
    QVERIFY(qAbs(frame.pixelColor(20, 100).red() - 0x60) < 10);
}

void TestVideoExport::plantedLinkIsNeverFollowed_data()
{
    // With true the link waits where ffmpeg would write, with false where the finished file would
    // be put. These are two separate steps that could each follow it.
    QTest::addColumn<bool>("atSideFile");
    QTest::newRow("link at the side file's name") << true;
    QTest::newRow("link at the output's name") << false;
}

// Someone who may write to the output folder plants a link where the export
// will write: the file it leads to stays as it was, the export lands in a
// regular file of its own.
void TestVideoExport::plantedLinkIsNeverFollowed()
{
    QFETCH(bool, atSideFile);
    const QString victim = m_dir.filePath("victim.txt");
    QFile file(victim);
    // Written anew for each row, so a file damaged in the first row cannot affect the second.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("keep me");
    file.close();
    // Each row has its own folder, so the second does not find the link or the result of the
    // first.
    const QString shared = m_dir.filePath(atSideFile ? "shared_side" : "shared_out");
    QVERIFY(QDir().mkpath(shared));
    const QString dest = shared + "/short(1).mp4";
    const QString planted = atSideFile ? VideoExportProcess::sideFileFor(dest) : dest;
    QVERIFY(QFile::link(victim, planted));

    // Supplies the lock paths alone. They lie in m_dir, which keeps the listing of the shared
    // folder free of them.
    const Run run = runFor(m_box, "unused.mp4");
    auto* process = new RemoveProcess(dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);

    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("keep me"));
    file.close();
    // The link itself must also stay in place and lead to the same file.
    QCOMPARE(QFileInfo(planted).symLinkTarget(), victim);
    // The path comes from the report, because the result takes another name when the link occupies
    // the output's.
    const QFileInfo result(finished.at(0).at(2).toString());
    QVERIFY2(!result.isSymLink() && result.isFile(), qPrintable(result.filePath()));
    QCOMPARE(result.absolutePath(), shared);
    QCOMPARE(clips::firstFrame(result.filePath(), m_dir.filePath("planted.png")).size(), QSize(160, 120));
    // Nothing of the export's own is left beside them.
    QStringList left = QDir(shared).entryList(QDir::Files | QDir::Hidden | QDir::System);
    // The listing includes hidden files, and System adds links that lead nowhere. Once the planted
    // link and the result are taken out, nothing may remain.
    left.removeAll(QFileInfo(planted).fileName());
    left.removeAll(result.fileName());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

// A video that starts after its sound (as MKV files often do) keeps one
// output frame per source frame.
void TestVideoExport::mkvKeepsItsFrameCount()
{
    const QString mkv = m_dir.filePath("late_video.mkv");
    // The offset applies to the input that follows it, the video, and 0.1 s at 30 frames a second
    // is 3 frames. Two seconds hold 60 frames, so an export that filled the gap at the start would
    // have 63.
    QVERIFY(clips::ffmpeg({"-itsoffset", "0.1", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=30:duration=2",
                           "-f", "lavfi", "-i", "sine=duration=2.2", "-c:v", "libx264", "-preset", "ultrafast",
                           "-c:a", "libvorbis", mkv}));
    const Run run = runFor(mkv, "from_mkv.mp4");
    auto* process = new RemoveProcess(run.dest, mkv, {QRect(10, 10, 40, 30)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    QCOMPARE(clips::frameCount(run.dest), clips::frameCount(mkv));
}

void TestVideoExport::resultHasTheUsersFileMode_data()
{
    QTest::addColumn<bool>("add");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("mode");
    // The numbers are octal. An ordinary new file gets 0666 without the bits of the mask: 0666
    // without 022 is 0644, and without 077 it is 0600.
    QTest::newRow("erase, umask 022") << false << 022 << 0644;
    QTest::newRow("erase, umask 077") << false << 077 << 0600;
    QTest::newRow("add, umask 022") << true << 022 << 0644;
    QTest::newRow("add, umask 002") << true << 002 << 0664;
}

// A finished export is an ordinary new file of the user's, like a picture
// or a download, though ffmpeg wrote it privately.
void TestVideoExport::resultHasTheUsersFileMode()
{
    QFETCH(bool, add);
    QFETCH(int, mask);
    QFETCH(int, mode);
    // The mask belongs to the whole program. It is set before the process exists and put back by
    // the guard even when a check fails, or later cases would run with it.
    const mode_t before = ::umask(mode_t(mask));
    auto restore = qScopeGuard([before] { ::umask(before); });
    // The mask is written as three octal digits, as in mode_0_022.mp4. Each row thus has a free
    // name; a taken one would send the result elsewhere, and lstat below would look at the wrong
    // file.
    const Run run = runFor(m_box, QStringLiteral("mode_%1_%2.mp4").arg(add).arg(mask, 3, 8, QLatin1Char('0')));
    VideoExportProcess* process = nullptr;
    if (add)
        process = new AddProcess(run.dest, m_box, {}, run.sourceLock, run.destLock);
    else
        process = new RemoveProcess(run.dest, m_box, {QRect(36, 36, 38, 28)}, run.sourceLock, run.destLock);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.at(0).at(0).toInt(), 0);
    // The other kind has deleted itself or is about to, so deleting it here as well would free it
    // twice.
    if (add)
        delete process;
    struct stat made = {};
    QCOMPARE(::lstat(QFile::encodeName(run.dest).constData(), &made), 0);
    // st_mode also holds the file type. The mask keeps the permission bits and the three special
    // ones: 0100644 becomes 0644.
    QCOMPARE(int(made.st_mode & 07777), mode);
}

// The output folder is deleted while ffmpeg writes: the export notices that
// its side file is gone and ends at once rather than encoding into a file
// nobody can reach, and nothing of it comes back on disk.
void TestVideoExport::removedOutputFolderStopsTheExport()
{
    clips::SlowSource slow(m_dir.filePath("slow_gone.ts"));
    QVERIFY(slow.start(m_long));
    const QString folder = m_dir.filePath("vanishing");
    QVERIFY(QDir().mkpath(folder));
    const QString stamp = QString::number(QDateTime::currentMSecsSinceEpoch());
    const QString sourceLock = m_dir.path() + "/temp" + stamp;
    const QString dest = folder + "/gone.mp4";
    auto* process = new RemoveProcess(dest, slow.path(), {QRect(10, 10, 50, 30)}, sourceLock, folder + "/temp" + stamp);
    QPointer<RemoveProcess> guard(process);
    QSignalSpy finished(process, &VideoExportProcess::sFinish);
    // Removed once ffmpeg writes into the side file, not before it opens it.
    const QString side = VideoExportProcess::sideFileFor(dest);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(side).size() > 0, 60000);
    // On Linux a deleted file stays writable for a program that has it open, so ffmpeg itself sees
    // no error. The export has to notice the loss on its own.
    QVERIFY(QDir(folder).removeRecursively());
    // The clip arrives in real time for 20 s: only noticing the loss ends it this early.
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    // A code of its own and a false flag: this is a failure to report, not a cancel.
    QCOMPARE(finished.at(0).at(0).toInt(), VideoExportProcess::kOutputFolderRemoved);
    QCOMPARE(finished.at(0).at(1).toBool(), false);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(!QFileInfo::exists(folder));
    // This lock lies outside the deleted folder, so it is gone only if the export released it.
    QVERIFY(!QFileInfo::exists(sourceLock));
    QVERIFY(tempFilesIn(m_dir.path()).isEmpty());
}

QTEST_MAIN(TestVideoExport)
#include "tst_video_export.moc"
