// Which finished files are worth an ffprobe run: everything ffmpeg writes in
// the formats a download can bring opens with a known signature; blobs, pages
// and text do not, and ffprobe refuses those anyway.
#include "engine/mediasignature.h"

#include "media/mediaprobe.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Fills a temporary directory with sample files once, then asks file_has_media_signature() about
// them by name. Qt Test calls initTestCase() before the other slots, and both tables rely on it:
// apart from missing.mp4, each name they list is a file it wrote. Files that must be recognised
// are checked by signature alone, while some of the refused ones are also given to a real probe.
// The directory belongs to the test object and is removed with it.
class TestMediaSignature : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes)
    {
        // The destructor closes the file on return, so the bytes are written out before anything
        // reads them.
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray servedPattern(int size)
    {
        // The byte pattern the local media host serves as a blob.
        QByteArray bytes(size, '\0');
        // The shift keeps the pattern from repeating every 256 bytes: byte 0 is 0 and byte 1 is
        // 131, but byte 256 is 2, since 256 * 131 leaves 0 in the low byte and 256 >> 7 adds 2.
        for (int k = 0; k < size; ++k)
            bytes[k] = char(((k * 131) + (k >> 7)) & 0xff);
        return bytes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One ffmpeg run writes every sample: a short clip with sound.
        QStringList args{"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=0.3",
                         "-f", "lavfi", "-i", "sine=frequency=440:duration=0.3"};
        // ffmpeg applies options to the output path that follows them, so each list ends with its
        // path and repeats its own -map: 0:v is the picture, 1:a the tone. Without -f the file
        // extension picks the format. bare.mp3 is written without the Xing header and the ID3v2
        // tag, so that it opens directly with an audio frame, while tagged.mp3 keeps the defaults.
        const QList<QStringList> outputs{
            {"-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", path("clip.mp4")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", path("clip.mkv")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "libvpx", "-deadline", "realtime", "-c:a", "libopus", path("clip.webm")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "mpeg2video", "-c:a", "mp2", path("clip.ts")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg", path("clip.mpg")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "flv", "-c:a", "mp3", path("clip.flv")},
            {"-map", "0:v", "-map", "1:a", "-c:v", "mpeg4", "-c:a", "mp3", path("clip.avi")},
            {"-map", "1:a", "-c:a", "libmp3lame", "-write_xing", "0", "-id3v2_version", "0", path("bare.mp3")},
            {"-map", "1:a", "-c:a", "libmp3lame", path("tagged.mp3")},
            {"-map", "1:a", "-c:a", "aac", path("music.m4a")},
            {"-map", "1:a", "-c:a", "aac", "-f", "adts", path("music.aac")},
            {"-map", "1:a", "-c:a", "libvorbis", path("music.ogg")},
            {"-map", "1:a", path("music.wav")},
            {"-map", "1:a", path("music.flac")},
            {"-map", "1:a", "-c:a", "ac3", path("music.ac3")},
            {"-map", "0:v", "-frames:v", "1", path("picture.png")},
            {"-map", "0:v", "-frames:v", "1", path("picture.jpg")},
            {"-map", "0:v", "-frames:v", "1", path("picture.webp")},
        };
        for (const QStringList &output : outputs)
            args << output;
        // All samples come from this single run, so one encoder missing from the installed ffmpeg
        // fails the whole setup.
        QCOMPARE(QProcess::execute(QStringLiteral("ffmpeg"), args), 0);

        QFile bare(path("bare.mp3"));
        QVERIFY(bare.open(QIODevice::ReadOnly));
        // The 300 zero bytes push the first frame away from the start; the file must still count
        // as media, whereas zeros.bin, with nothing after its zeros, must not.
        write(QStringLiteral("padded.mp3"), QByteArray(300, '\0') + bare.readAll());
        write(QStringLiteral("subtitles.vtt"), "WEBVTT\n\n00:00.000 --> 00:01.000\nHello\n");
        // 1 << 20 is 1048576 bytes, one mebibyte.
        write(QStringLiteral("blob.bin"), servedPattern(1 << 20));
        write(QStringLiteral("page.html"), "<!DOCTYPE html><html><body>Not found</body></html>");
        write(QStringLiteral("notes.txt"), "movie bytes");
        write(QStringLiteral("zeros.bin"), QByteArray(8192, '\0'));
        write(QStringLiteral("empty.mp4"), QByteArray());
    }

    void media_data()
    {
        QTest::addColumn<QString>("name");
        // The file name doubles as the row tag, so a failure names its sample.
        for (const char *name : {"clip.mp4", "clip.mkv", "clip.webm", "clip.ts", "clip.mpg", "clip.flv", "clip.avi",
                                 "bare.mp3", "tagged.mp3", "padded.mp3", "music.m4a", "music.aac", "music.ogg",
                                 "music.wav", "music.flac", "music.ac3", "picture.png", "picture.jpg",
                                 "picture.webp", "subtitles.vtt"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void media()
    {
        QFETCH(QString, name);
        QVERIFY2(file_has_media_signature(path(name)), qPrintable(name));
    }

    // The second column tells whether the file also goes to a real probe, which costs a process
    // run.
    void notMedia_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("probed");
        QTest::newRow("served blob") << "blob.bin" << true;
        QTest::newRow("html page") << "page.html" << true;
        QTest::newRow("text") << "notes.txt" << false;
        QTest::newRow("zeros") << "zeros.bin" << false;
        QTest::newRow("empty") << "empty.mp4" << false;
        // This file is never written: a path that can't be opened has to give a plain false.
        QTest::newRow("missing") << "missing.mp4" << false;
    }

    void notMedia()
    {
        QFETCH(QString, name);
        QFETCH(bool, probed);
        QVERIFY(!file_has_media_signature(path(name)));
        if (probed) {
            // What the skipped run would have said.
            MediaProbe probe;
            // The probe must fail as well; if it succeeded, skipping the run on the signature's
            // word would lose a usable file.
            QVERIFY(!probe.run(path(name), 10000));
        }
    }
};

// Neither the signature check nor the probe needs a GUI application here.
QTEST_GUILESS_MAIN(TestMediaSignature)
#include "tst_mediasignature.moc"
