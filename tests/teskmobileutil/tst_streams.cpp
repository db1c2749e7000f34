// Stream pairs, music conversion, HLS recordings (finished and live) and
// lyrics of the online-video library, checked with ffprobe.
#include "libraryharness.h"
#include "services_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// ffprobe's streams and format of a file.
QJsonObject probe(const QString& path)
{
    // A probe that cannot start, takes too long or ends with an error gives an empty object.
    // codecTypes then returns an empty list and durationOf 0, so the checks on the file fail
    // instead of passing by accident.
    QProcess ffprobe;
    ffprobe.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    if (!ffprobe.waitForFinished(15000) || ffprobe.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(ffprobe.readAllStandardOutput()).object();
}

// Keeps the order of the streams in the file; the pair test relies on it when it expects video
// before audio.
QStringList codecTypes(const QJsonObject& info)
{
    QStringList types;
    for (const QJsonValue& stream : info.value("streams").toArray())
        types << stream.toObject().value("codec_type").toString();
    return types;
}

double durationOf(const QJsonObject& info)
{
    return info.value("format").toObject().value("duration").toString().toDouble();
}

// Empty lines are dropped, so a line break at the end adds no entry. A file that cannot be opened
// gives an empty list.
QStringList lines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

// The tests share one fixture and one directory, so each uses file names of its own. The checks
// for leftovers search by name pattern and would otherwise find the files of another test. Most
// tests start a task, wait for its closing report and then look at both the reports and the file.
class TestStreams : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pairIsJoinedIntoOneFile();
    void pairWithMissingAudioFails();
    void m4aBecomesMp3();
    void finishedHlsIsRecorded();
    void brokenPlaylistFails();
    void liveRecordingEndsCleanlyOnStop();
    void subtitlesBecomeLyrics();
    void lyricsConversionOfLocalFiles();
    void mediaDuration();

private:
    QString url(const QString& path) const { return m_services.baseUrl() + path; }
    QString target(const QString& name) const { return m_dir.filePath(name); }

    ServicesFixture m_services;
    QTemporaryDir m_dir;
};

void TestStreams::initTestCase()
{
    QString error;
    QVERIFY2(LibraryHarness::load(&error), qPrintable(error));
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    QVERIFY(m_dir.isValid());
}

void TestStreams::pairIsJoinedIntoOneFile()
{
    const QString path = target("pair.mp4");
    // Both the addresses and the targets are pairs split by a semicolon: the picture goes to
    // pair.mp4 and the sound to pair.mp4.mp3 until they are joined.
    const int id = startDownload(url("/media/clip-video.mp4") + ";" + url("/media/clip-audio.m4a"),
                                 path + ";" + path + ".mp3", true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done, 60000));
    // Two files are fetched, yet the task announces its start only once.
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).size(), 1);
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, 200);
    const QList<Report> converts = LibraryHarness::reports(id, Report::ConvertProgress);
    QVERIFY(!converts.isEmpty());
    QCOMPARE(converts.last().a, 2);   // a merge
    QCOMPARE(converts.last().b, 100);
    QCOMPARE(LibraryHarness::reports(id).last().kind, Report::Done);

    const QJsonObject info = probe(path);
    QCOMPARE(codecTypes(info), QStringList({"video", "audio"}));
    QVERIFY2(qAbs(durationOf(info) - 2.0) < 0.2, qPrintable(QString::number(durationOf(info))));
    // The pattern also matches names such as pair.mp4.mp3, so this fails if a part file is left
    // after the merge.
    QCOMPARE(QDir(m_dir.path()).entryList({"pair.mp4*"}, QDir::Files), QStringList{"pair.mp4"});
}

void TestStreams::pairWithMissingAudioFails()
{
    const QString path = target("halfpair.mp4");
    const int id = startDownload(url("/media/clip-video.mp4") + ";" + url("/media/none.m4a"),
                                 path + ";" + path + ".mp3", true, 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::OperateState, 60000));
    // A failed task ends in an OperateState report with 64 and no Done; the broken playlist below
    // ends the same way.
    QCOMPARE(LibraryHarness::reports(id, Report::OperateState).first().a, 64);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
    // The picture half exists on the server, but without its sound nothing of it may stay behind.
    QVERIFY(QDir(m_dir.path()).entryList({"halfpair.mp4*"}, QDir::Files).isEmpty());
}

void TestStreams::m4aBecomesMp3()
{
    const QString path = target("music.mp3");
    const int id = startDownload(url("/media/clip-audio.m4a"), path, true, 1, 128);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done, 60000));
    const QList<Report> converts = LibraryHarness::reports(id, Report::ConvertProgress);
    QVERIFY(!converts.isEmpty());
    // Each progress report has to name the music conversion (1), as against the 2 of a merge.
    for (const Report& report : converts)
        QCOMPARE(report.a, 1);
    QCOMPARE(converts.last().b, 100);
    const QJsonArray streams = probe(path).value("streams").toArray();
    QCOMPARE(streams.size(), 1);
    // Checks the codec and not the name: an m4a merely stored as music.mp3 would fail here.
    QCOMPARE(streams.first().toObject().value("codec_name").toString(), QStringLiteral("mp3"));
    QCOMPARE(QDir(m_dir.path()).entryList({"music.mp3*"}, QDir::Files), QStringList{"music.mp3"});
}

void TestStreams::finishedHlsIsRecorded()
{
    const QString path = target("hls.mp4");
    // The 4 is added to the video type 2 for a playlist address, giving 6.
    const int id = startDownload(url("/media/hls/clip.m3u8"), path, true, 4 | 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::Done, 60000));
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, 200);
    const QJsonObject info = probe(path);
    QVERIFY(codecTypes(info).contains("video"));
    QVERIFY2(durationOf(info) > 7.0, qPrintable(QString::number(durationOf(info))));
}

void TestStreams::brokenPlaylistFails()
{
    const int id = startDownload(url("/media/hls/broken.m3u8"), target("broken.mp4"), true, 4 | 2, 1080);
    QVERIFY(LibraryHarness::waitFor(id, Report::OperateState, 60000));
    QCOMPARE(LibraryHarness::reports(id, Report::OperateState).first().a, 64);
    QVERIFY(LibraryHarness::reports(id, Report::Done).isEmpty());
    QVERIFY(!QFileInfo::exists(target("broken.mp4")));
}

void TestStreams::liveRecordingEndsCleanlyOnStop()
{
    const QString path = target("live.mp4");
    // A DASH-marked task of a live HLS address: the content decides.
    const int id = startDownload(url("/media/hls/live.m3u8"), path, true, 8 | 4 | 2, 1080);
    // Waiting for Begin makes sure the recording has started before it is stopped; a live one
    // announces 10200 where a finished one gives 200.
    QVERIFY(LibraryHarness::waitFor(id, Report::Begin, 60000));
    QCOMPARE(LibraryHarness::reports(id, Report::Begin).first().a, 10200);
    // Lets some media arrive, so that the stopped file has something to probe.
    QTest::qWait(2000);
    LibraryHarness::stopDownload(id);
    // Stopping a live recording counts as finishing it: the task ends with Done, marked by -1, and
    // the file must still be readable.
    QVERIFY(LibraryHarness::waitFor(id, Report::Done, 60000));
    QCOMPARE(LibraryHarness::reports(id, Report::Done).first().a, -1);
    const QJsonObject info = probe(path);
    QVERIFY2(codecTypes(info).contains("video"), qPrintable(QJsonDocument(info).toJson()));
}

void TestStreams::subtitlesBecomeLyrics()
{
    const QString path = target("words.lrc");
    const int id = startDownload(url("/media/subs/en.vtt"), path);
    // A subtitle task with an .lrc target is awaited by its Lyrics report, whose text is the path
    // of the finished file.
    QVERIFY(LibraryHarness::waitFor(id, Report::Lyrics));
    QCOMPARE(LibraryHarness::reports(id, Report::Lyrics).first().text, path);
    // Stamps are minutes, seconds and hundredths, so [01:02.25] stands for 62.25 seconds.
    QCOMPARE(lines(path), QStringList({"[00:00.00]Hello (en)", "[00:00.80]Second line", "[01:02.25]Last & final"}));
    QCOMPARE(QDir(m_dir.path()).entryList({"words.lrc*"}, QDir::Files), QStringList{"words.lrc"});
}

void TestStreams::lyricsConversionOfLocalFiles()
{
    const QString good = target("local.vtt");
    QFile file(good);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Of the three cues only the last counts. The first has no times and the second a fraction of
    // one digit, so both go with their text. The last starts at one hour and 1.990 seconds, which
    // becomes [60:01.99] as lyrics have no hours; its line setting and tags vanish and its two
    // rows are joined by a space.
    file.write("WEBVTT\n\nbroken --> cue\nskipped\n\n00:05.5 --> 00:06.000\nbad stamp\n\n"
               "01:00:01.990 --> 01:00:03.000 line:0\n<c.yellow>Late</c> cue\nsecond row\n");
    file.close();
    const int id = LibraryHarness::convertSubtitleToLyrics(good.toLocal8Bit().constData());
    QVERIFY(LibraryHarness::waitFor(id, Report::Lyrics));
    // No target is passed: the result lies beside the source, with .vtt replaced by .lrc.
    QCOMPARE(LibraryHarness::reports(id, Report::Lyrics).first().text, target("local.lrc"));
    QCOMPARE(lines(target("local.lrc")), QStringList{"[60:01.99]Late cue second row"});

    const QString empty = target("empty.vtt");
    QFile emptyFile(empty);
    QVERIFY(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.write("WEBVTT\n\nno cues here\n");
    emptyFile.close();
    const int none = LibraryHarness::convertSubtitleToLyrics(empty.toLocal8Bit().constData());
    // A file without cues still has to be reported, or a caller would wait in vain; the empty text
    // marks the failure and no .lrc is created.
    QVERIFY(LibraryHarness::waitFor(none, Report::Lyrics));
    QCOMPARE(LibraryHarness::reports(none, Report::Lyrics).first().text, QString());
    QVERIFY(!QFileInfo::exists(target("empty.lrc")));
}

void TestStreams::mediaDuration()
{
    const QString clip = target("two seconds.mp4");
    QProcess ffmpeg;
    // The picture comes from ffmpeg's own test source, so no sample file is needed and the length
    // is known: 2 seconds at 25 frames each.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2",
                                            "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip});
    QVERIFY(ffmpeg.waitForFinished(30000));
    QCOMPARE(ffmpeg.exitCode(), 0);
    QCOMPARE(LibraryHarness::getMediaDuration(clip.toLocal8Bit().constData()), 2);

    const QString notMedia = target("notes.txt");
    QFile file(notMedia);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a video");
    file.close();
    // 0 stands for no readable duration, both for a file that is no media and for the name below,
    // which has the form of an ffmpeg protocol address.
    QCOMPARE(LibraryHarness::getMediaDuration(notMedia.toLocal8Bit().constData()), 0);
    QCOMPARE(LibraryHarness::getMediaDuration("concat:/etc/hostname"), 0);
}

QTEST_GUILESS_MAIN(TestStreams)
#include "tst_streams.moc"
