/*
 * Tests the media probe, the media check, the tool lookup and the process priority call, partly
 * with the real ffprobe and ffmpeg and partly with shell scripts in their place. initTestCase()
 * makes the clips once, and later slots read them through the stored paths. A FakeTools object
 * redirects the search path while it lives, so it must be created before the tool is started. With
 * scripts, the file names passed in need not exist, since the script's output and exit code alone
 * make the answer.
 */
#include <QtTest>

#include "media/media_tools.h"
#include "media/mediacheck.h"
#include "media/mediaprobe.h"
#include "platform/process_priority.h"
#include "utils.h"

#include <QProcess>
#include <QTemporaryDir>

#include <memory>

#include <unistd.h>

namespace {

// Clips are made by the real ffmpeg on the search path.
bool make_clip(const QString& path, const QStringList& inputs, const QStringList& options)
{
    // With -y an existing file is overwritten without a question, which nobody could answer here,
    // and -v error keeps the text printed on failure short.
    QStringList args{"-v", "error", "-y"};
    args += inputs;
    args += options;
    args << path;
    QProcess ffmpeg;
    ffmpeg.start(QStandardPaths::findExecutable("ffmpeg"), args);
    // A missing ffmpeg also ends here: the program path is then empty, the start fails and the
    // wait returns false.
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0) {
        qWarning() << ffmpeg.readAllStandardError();
        return false;
    }
    return true;
}

// ffmpeg generates the picture itself, so no sample files are needed. Size and length reappear as
// expected values in the tests.
const QStringList kVideo{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=10:duration=1"};
// Converts the generated tone to the given channel layout; "5.1" yields six channels. No sample
// rate is set, so ffmpeg's default of 44100 for this source is what probesRealClips() expects.
QStringList audio(const char* layout)
{
    return {"-f", "lavfi", "-i", QString("sine=frequency=440:duration=1,aformat=channel_layouts=%1").arg(layout)};
}

void write_script(const QString& path, const QByteArray& body)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script sets its own search path because FakeTools has replaced the inherited one, and
    // the bodies call cat and sleep by name.
    file.write("#!/bin/sh\nPATH=/usr/bin:/bin\n" + body);
    // Must be closed before it is run: Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
}

// Puts a folder of fake tools first on the search path for one scope.
class FakeTools
{
public:
    FakeTools()
        : m_oldPath(qgetenv("PATH"))
    {
        // The folder replaces the whole search path instead of being added to it. A FakeTools with
        // no scripts therefore acts as a machine without the tools.
        qputenv("PATH", QFile::encodeName(m_dir.path()));
    }
    // The path is restored before the folder goes, since members are destroyed after this body has
    // run.
    ~FakeTools() { qputenv("PATH", m_oldPath); }
    void add(const QString& name, const QByteArray& body) { write_script(m_dir.filePath(name), body); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldPath;
};

// Builds a script body that prints the JSON. The quoted EOF keeps the shell from expanding
// characters such as $ in it. More commands may be appended, as probeFailures_data() does to
// change the exit code.
QByteArray json_answer(const QByteArray& json)
{
    return "cat <<'EOF'\n" + json + "\nEOF\n";
}

// Reads the nice value of a process from Linux's /proc. An unreadable entry gives 1000, well
// outside the real range of -20 to 19, so a comparison fails clearly.
int nice_of(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 1000;
    const QByteArray line = stat.readAll();
    // Fields after the ")" of the command name: state is field 3, nice is field 19.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // The list starts at field 3, so field 19 has index 19 - 3 = 16. Cutting at the last ")"
    // matters because a command name may itself contain brackets or spaces.
    return fields.value(16).toInt();
}

} // namespace

class TestMediaProbe : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_surround;
    QString m_stereo;
    QString m_silent;
    QString m_garbage;

private slots:
    // Runs before the other slots and their _data functions, so the paths are set by the time rows
    // copy them. If it fails, Qt Test skips the remaining slots.
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable("ffprobe").isEmpty(), "ffprobe is installed by scripts/deps.sh");
        // Nothing may shadow the tools in the program folder during these tests.
        QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/ffprobe"));
        m_surround = m_dir.filePath("surround.mp4");
        m_stereo = m_dir.filePath("stereo.mkv");
        m_silent = m_dir.filePath("silent.mp4");
        QVERIFY(make_clip(m_surround, kVideo + audio("5.1"), {"-c:v", "mpeg4", "-c:a", "aac", "-shortest"}));
        QVERIFY(make_clip(m_stereo, QStringList{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=10:duration=1"} + audio("stereo"),
                          {"-c:v", "mpeg4", "-c:a", "aac", "-shortest"}));
        QVERIFY(make_clip(m_silent, kVideo, {"-c:v", "mpeg4"}));
        m_garbage = m_dir.filePath("garbage.mp4");
        QFile garbage(m_garbage);
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        // The bytes reach the disk at the latest when the file object is destroyed at the end of
        // this slot, before a later slot reads them.
        garbage.write(QByteArray(4096, '\x07'));
    }

    void probesRealClips_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("hasAudio");
        QTest::addColumn<int>("channels");
        QTest::newRow("5.1 audio") << m_surround << 320 << 240 << true << 6;
        QTest::newRow("stereo") << m_stereo << 160 << 120 << true << 2;
        // Without an audio stream the channel count keeps its default of 2, so hasAudio() must be
        // asked before the count means anything.
        QTest::newRow("no audio") << m_silent << 320 << 240 << false << 2;
    }
    void probesRealClips()
    {
        QFETCH(QString, file);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, hasAudio);
        QFETCH(int, channels);

        MediaProbe probe;
        // The spy has to be connected first, because run() sends the signal before it returns.
        QSignalSpy finished(&probe, &MediaProbe::process_finished);
        QVERIFY(probe.run(file, 10000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(!probe.error());
        QVERIFY(probe.hasVideo());
        QCOMPARE(probe.videoWidth(), width);
        QCOMPARE(probe.videoHeight(), height);
        QCOMPARE(probe.hasAudio(), hasAudio);
        QCOMPARE(probe.audioChannels(), channels);
        // Audio is coded in whole frames, so a clip may run slightly past one second.
        QVERIFY(qAbs(probe.mediaDuration() - 1.0) < 0.2);

        const MediaProbe::MediaInfo info = probe.getMediaInfo();
        QCOMPARE(info.file.size, int(QFileInfo(file).size()));
        if (hasAudio) {
            QCOMPARE(probe.audioCodec(), QString("aac"));
            QCOMPARE(probe.audioSampleRate(), 44100);
            // Matroska keeps no per-stream bit rate.
            QCOMPARE(probe.audioBitRate() > 0, file.endsWith(".mp4"));
        }
        // Facts the probe never fills.
        QCOMPARE(probe.mediaBitRate(), 0);
        QCOMPARE(probe.videoStreamIndex(), 0);
        QCOMPARE(probe.videoBitRate(), 0);
        QCOMPARE(probe.videoFrameRate(), 0.0);
        QVERIFY(probe.videoCodec().isEmpty());
        QVERIFY(info.video.codecLongName.isEmpty());
    }

    void failedProbeKeepsEarlierFacts()
    {
        MediaProbe probe;
        QVERIFY(probe.run(m_surround, 10000));
        // Created after the first run, so it counts the signal of the failed run alone. A failure
        // is announced once too, and the 6 channels afterwards come from the earlier clip, as the
        // default would be 2.
        QSignalSpy finished(&probe, &MediaProbe::process_finished);
        QVERIFY(!probe.run(m_dir.filePath("missing.mp4"), 10000));
        QCOMPARE(finished.count(), 1);
        QVERIFY(probe.error());
        QCOMPARE(probe.videoWidth(), 320);
        QCOMPARE(probe.audioChannels(), 6);
    }

    void nameLikeProtocolIsAFile()
    {
        // Relative "concat:..." would be a protocol to ffprobe; it must be read as this file.
        const QString odd = m_dir.filePath("concat:clip.mp4");
        QVERIFY(QFile::copy(m_silent, odd));
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        MediaProbe probe;
        const bool ok = probe.run("concat:clip.mp4", 10000);
        // Restored before the result is checked: a failing QVERIFY leaves the slot at once and
        // would strand later tests in this folder.
        QDir::setCurrent(oldCwd);
        QVERIFY(ok);
        QCOMPARE(probe.videoWidth(), 320);
    }

    void available()
    {
        QVERIFY(MediaProbe::available());
        QVERIFY(MediaCheck::available());
        FakeTools none;
        QVERIFY(!MediaProbe::available());
        QVERIFY(!MediaCheck::available());
    }

    void begunToolAnswersLater_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::newRow("tools installed") << true;
        QTest::newRow("no tools") << false;
    }
    void begunToolAnswersLater()
    {
        // begin() returns at once; the answer, good or failed, comes as a signal.
        QFETCH(bool, installed);
        // Holds an empty tool folder just for the "no tools" row. Declared before the probe and
        // the check, it outlives them, so the search path stays replaced while they exist.
        std::unique_ptr<FakeTools> none(installed ? nullptr : new FakeTools);
        MediaProbe probe;
        MediaCheck check;
        QSignalSpy probed(&probe, &MediaProbe::process_finished);
        QSignalSpy checked(&check, &MediaCheck::process_finished);
        // Returns true even when no tool can be found; that failure arrives later through the
        // signal and error().
        QVERIFY(probe.begin(m_surround));
        QVERIFY(check.begin(m_garbage));
        // Still zero because nothing has returned to the event loop yet. The QTRY macros below run
        // the loop until the signals arrive.
        QCOMPARE(probed.count(), 0);
        QCOMPARE(checked.count(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(probed.count(), 1, 60000);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 60000);
        QCOMPARE(probe.error(), !installed);
        QCOMPARE(probe.audioChannels(), installed ? 6 : 2);
        QCOMPARE(check.error(), !installed);
        // A check that could not run reports an error yet calls the file valid, while garbage seen
        // by the real tool is invalid without an error. Callers need both values to tell the cases
        // apart.
        QCOMPARE(check.isValidMedia(), !installed);
    }

    void missingProbeFails()
    {
        FakeTools none;
        MediaProbe probe;
        QVERIFY(!probe.run(m_surround, 1000));
        QVERIFY(!probe.hasVideo());
        QCOMPARE(probe.audioChannels(), 2);
    }

    void parsesAnswer_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("size");
        QTest::addColumn<double>("duration");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("channels");
        // ffprobe writes size and duration as strings. 3000000000 exceeds the int maximum of
        // 2147483647 and becomes 0, while the duration beside it is still read.
        QTest::newRow("size beyond int") << QByteArray(R"({"format":{"size":"3000000000","duration":"12.5"}})") << 0
                                         << 12.5 << 0 << 2;
        // Later streams overwrite earlier ones: width goes from 1920 to 600 and channels from 2 to
        // 1.
        QTest::newRow("last stream wins")
            << QByteArray(R"({"format":{"size":"10"},"streams":[{"codec_type":"video","width":1920,"height":1080},)"
                          R"({"codec_type":"audio","channels":2},{"codec_type":"video","width":600,"height":600},)"
                          R"({"codec_type":"audio","channels":1}]})")
            << 10 << 0.0 << 600 << 1;
        QTest::newRow("numbers where strings belong") << QByteArray(R"({"format":{"size":5,"duration":3.0}})") << 0
                                                      << 0.0 << 0 << 2;
        // Unreadable output still counts as a successful run when the tool exits with 0; the facts
        // just keep their defaults.
        QTest::newRow("not json") << QByteArray("garbage") << 0 << 0.0 << 0 << 2;
    }
    void parsesAnswer()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, size);
        QFETCH(double, duration);
        QFETCH(int, width);
        QFETCH(int, channels);
        FakeTools tools;
        tools.add("ffprobe", json_answer(json));
        MediaProbe probe;
        QVERIFY(probe.run("any.mp4", 5000));
        const MediaProbe::MediaInfo info = probe.getMediaInfo();
        QCOMPARE(info.file.size, size);
        QCOMPARE(probe.mediaDuration(), duration);
        QCOMPARE(probe.videoWidth(), width);
        QCOMPARE(probe.audioChannels(), channels);
    }

    void probeFailures_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("limit");
        // The script prints a usable answer before it fails. The duration must stay 0 instead of
        // 9, so the output of a failed tool is not taken over.
        QTest::newRow("exit code") << json_answer(R"({"format":{"duration":"9"}})") + "exit 3\n" << 5000;
        QTest::newRow("crash") << QByteArray("kill -SEGV $$\n") << 5000;
        // With exec, sleep takes over the shell's process, so ending the tool ends the sleep
        // itself and leaves no child behind.
        QTest::newRow("time-out") << QByteArray("exec sleep 30\n") << 200;
    }
    void probeFailures()
    {
        QFETCH(QByteArray, script);
        QFETCH(int, limit);
        FakeTools tools;
        tools.add("ffprobe", script);
        MediaProbe probe;
        QVERIFY(!probe.run("any.mp4", limit));
        QCOMPARE(probe.mediaDuration(), 0.0);
    }

    void startWhileRunning()
    {
        FakeTools tools;
        tools.add("ffprobe", "exec sleep 30\n");
        MediaProbe probe;
        QVERIFY(probe.start("first.mp4"));
        // One probe handles one tool at a time, so a second start is refused while the first is
        // running.
        QVERIFY(!probe.start(QString("second.mp4")));
        QVERIFY(!probe.wait(50));
        probe.stop();
        // Waiting on a stopped tool gives false as well, so false does not mean that it is still
        // running.
        QVERIFY(!probe.wait(50));
    }

    void toolInProgramFolderWins()
    {
        // The program folder is searched before the executable search path.
        // The folder is shared by every test run at once: a name of this
        // run's own, so another copy's clean-up never takes this one's tool.
        const QString name = QStringLiteral("vantorix_test_tool_%1").arg(QCoreApplication::applicationPid());
        const QString local = QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
        write_script(local, "exit 0\n");
        FakeTools tools;
        tools.add(name, "exit 0\n");
        // The same name exists in both places here. Once the local copy is removed the search path
        // is used, and a name found nowhere comes back unchanged.
        QCOMPARE(media_tool_path(name), local);
        QFile::remove(local);
        QCOMPARE(media_tool_path(name), tools.path() + QLatin1Char('/') + name);
        QCOMPARE(media_tool_path("no_such_tool_here"), QString("no_such_tool_here"));
    }

    // Both names have an accepted ending, so it is the content that gets them refused.
    void checkRealFiles_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("supported");
        QTest::newRow("garbage named mp4") << QByteArray(4096, '\x07') << "garbage2.mp4" << false;
        QTest::newRow("text named mp4") << QByteArray("plain text\n") << "text.mp4" << false;
    }
    void checkRealFiles()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(bool, supported);
        QFile file(m_dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
        file.close();
        QCOMPARE(is_supported_video_file(file.fileName()), supported);
    }

    void checkRealClips()
    {
        QVERIFY(is_supported_video_file(m_surround));
        QVERIFY(is_supported_video_file(m_stereo));
        // Good content with a name outside the accepted endings.
        const QString renamed = m_dir.filePath("clip.m4v");
        QVERIFY(QFile::copy(m_silent, renamed));
        // Name and content must both pass: the copied clip is good, but its ending is not on the
        // accepted list.
        QVERIFY(!is_supported_video_file(renamed));

        MediaCheck check;
        QSignalSpy finished(&check, &MediaCheck::process_finished);
        QVERIFY(check.run(m_silent, 10000));
        QVERIFY(check.isValidMedia());
        QVERIFY(!check.error());
        QCOMPARE(finished.count(), 1);

        // run() tells whether the tool gave an answer, not whether the file is good. It succeeds
        // for garbage too, and isValidMedia() carries the verdict.
        QVERIFY(check.run(m_garbage, 10000));
        QVERIFY(!check.isValidMedia());
    }

    // When ffmpeg gives no usable verdict, the file name decides. Exit code 2 counts as no verdict
    // even though the script prints the invalid data message; checkReadsInvalidDataText() pairs
    // that message with exit code 1, where it does count.
    void checkFallsBackToName_data()
    {
        QTest::addColumn<bool>("withTool");
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("no ffmpeg") << false << QByteArray();
        QTest::newRow("odd exit code") << true << QByteArray("echo 'Invalid data found when processing input' >&2\nexit 2\n");
        QTest::newRow("crash") << true << QByteArray("kill -SEGV $$\n");
    }
    void checkFallsBackToName()
    {
        QFETCH(bool, withTool);
        QFETCH(QByteArray, script);
        const QString mp4 = m_garbage;
        const QString gif = m_dir.filePath("garbage.gif");
        // The result is ignored because QFile::copy() won't overwrite: from the second row on the
        // copy already exists with the same bytes.
        QFile::copy(mp4, gif);
        FakeTools tools;
        if (withTool)
            tools.add("ffmpeg", script);
        QVERIFY(is_supported_video_file(mp4));
        QVERIFY(!is_supported_video_file(gif));
    }

    void checkReadsInvalidDataText()
    {
        FakeTools tools;
        tools.add("ffmpeg", "echo 'x: Invalid data found when processing input' >&2\nexit 1\n");
        MediaCheck check;
        QVERIFY(check.run("whatever.mp4", 5000));
        QVERIFY(!check.isValidMedia());
        QVERIFY(!check.error());
    }

    void checkTimeOut()
    {
        FakeTools tools;
        tools.add("ffmpeg", "exec sleep 30\n");
        MediaCheck check;
        QVERIFY(!check.run("slow.mp4", 200));
        // A time-out leaves the question open, and an undecided file counts as valid. A new start
        // is refused as well at this point.
        QVERIFY(check.isValidMedia());
        QVERIFY(!check.start("again.mp4"));
        check.stop();
        QVERIFY(!check.wait(10));
    }

    void priority()
    {
        QProcess child;
        child.start("sleep", {"30"});
        // The process id is 0 until the child has started, so the wait must come first.
        QVERIFY(child.waitForStarted());
        QVERIFY(set_process_priority(child.processId(), ProcessPriority::BelowNormal));
        QCOMPARE(nice_of(child.processId()), 10);
        // Lowering the nice value below its current level normally needs root, so this half is
        // left out for ordinary users.
        if (geteuid() == 0) {
            QVERIFY(set_process_priority(child.processId(), ProcessPriority::High));
            QCOMPARE(nice_of(child.processId()), -10);
        }
        child.kill();
        child.waitForFinished();
        // QProcess gives 0 as the id of a process that isn't running, and Unix priority calls take
        // 0 to mean the caller. Refusing it keeps the program from changing its own priority by
        // mistake.
        QVERIFY(!set_process_priority(0, ProcessPriority::Normal));
    }
};

// Uses an application object without a GUI, so the tests need no display but still have an event
// loop and a program folder.
QTEST_GUILESS_MAIN(TestMediaProbe)
#include "tst_mediaprobe.moc"
