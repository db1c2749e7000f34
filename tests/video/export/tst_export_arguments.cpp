// Encoder choice, command lines, the overlay graph and progress parsing,
// without running ffmpeg.

#include "video/export/addprocess.h"
#include "video/export/encoderchoice.h"
#include "video/export/ffmpegprogress.h"
#include "video/export/overlaygraph.h"
#include "video/export/removeprocess.h"
#include "clips.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

// Compares the command lines and filter graphs built for ffmpeg, and the numbers read back from
// its output, with expected values written out in full. Qt Test calls a slot ending in _data first
// and then runs its partner once per row, fetching the columns by name. The encoder choice feeds
// the command lines, and an overlay graph supplies both input arguments and filter text, which
// must agree on input numbers. Lists are compared entry by entry, so the order of options counts
// as well as their content. The tests with a GIF make it through clips.h and so need ffmpeg on the
// path.
class TestExportArguments : public QObject
{
    Q_OBJECT

private slots:
    void encoderChoice_data();
    void encoderChoice();
    void vendorNames_data();
    void vendorNames();
    void removeArguments_data();
    void removeArguments();
    void graphOfTheExample();
    void whollyOutsideIsSkippedWithoutGap();
    void croppedAtTheLeft();
    void ownFileUsedAsCopy();
    void upperCaseGif();
    void noOverlays();
    void alphaTexts_data();
    void alphaTexts();
    void progressChunks();
    void progressLineSplitAcrossReads();
    void clockTexts_data();
    void clockTexts();

private:
    QString writeImage(const QString& name, QSize size, QColor color);
    // Holds the source images and lasts as long as the test object, so the tests share it and need
    // distinct file names. Each overlay test has its own work folder for the numbered copies.
    QTemporaryDir m_dir;
};

QString TestExportArguments::writeImage(const QString& name, QSize size, QColor color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    const QString path = m_dir.filePath(name);
    // The format is given outright, so the bytes are PNG whatever the name. The result of saving
    // isn't checked here; a failure would show up later in the calling test.
    image.save(path, "PNG");
    return path;
}

void TestExportArguments::encoderChoice_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("hwaccels");
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("encoder");
    QTest::addColumn<QStringList>("preset");
    const QStringList fast{"-preset", "fast"};
    const QStringList nvenc{"-c:v", "h264_nvenc"};
    QTest::newRow("nvidia") << "NVIDIA" << "Hardware acceleration methods:\nvdpau\ncuda\n"
                            << QStringList{"-hwaccel", "cuda"} << nvenc << fast;
    // The acceleration list is matched without regard to case, and a bare name without ffmpeg's
    // heading line is enough.
    QTest::newRow("capital CUDA") << "NVIDIA" << "CUDA" << QStringList{"-hwaccel", "cuda"} << nvenc << fast;
    // Vendor and method have to match: cuda on a machine reported as Intel gives no input option
    // and no encoder, only the preset.
    QTest::newRow("cuda, other vendor") << "Intel" << "cuda" << QStringList() << QStringList() << fast;
    // The vendor is empty because that is what gpu_vendor_name returns for an AMD string, so this
    // row takes the software path even though methods are listed.
    QTest::newRow("AMD") << "" << "cuda\ndxva2" << QStringList() << QStringList() << fast;
    QTest::newRow("intel") << "Intel" << "dxva2\nqsv" << QStringList() << QStringList{"-c:v", "h264_qsv"} << fast;
    // The one row with an empty preset: the videotoolbox encoder gets no -preset option.
    QTest::newRow("apple") << "Apple" << "videotoolbox" << QStringList()
                           << QStringList{"-c:v", "h264_videotoolbox"} << QStringList();
    QTest::newRow("software") << "" << "" << QStringList() << QStringList() << fast;
}

void TestExportArguments::encoderChoice()
{
    QFETCH(QString, vendor);
    QFETCH(QString, hwaccels);
    QFETCH(QStringList, input);
    QFETCH(QStringList, encoder);
    QFETCH(QStringList, preset);
    const EncoderChoice choice = choose_encoder(vendor, hwaccels);
    QCOMPARE(choice.inputOptions, input);
    QCOMPARE(choice.encoderArgs, encoder);
    QCOMPARE(choice.presetArgs, preset);
}

void TestExportArguments::vendorNames_data()
{
    QTest::addColumn<QString>("gl");
    QTest::addColumn<QString>("name");
    QTest::newRow("nvidia") << "NVIDIA Corporation" << "NVIDIA";
    // AMD outranks a later Intel in the same string and yields the empty name, which keeps such a
    // machine off the Intel encoder.
    QTest::newRow("amd first") << "AMD Intel" << "";
    QTest::newRow("intel") << "Intel Open Source Technology Center" << "Intel";
    QTest::newRow("apple") << "Apple Inc." << "Apple";
    QTest::newRow("mesa") << "Mesa/X.org" << "";
    // Unlike the acceleration list, the vendor string is matched with its case.
    QTest::newRow("case matters") << "nvidia" << "";
}

void TestExportArguments::vendorNames()
{
    QFETCH(QString, gl);
    QFETCH(QString, name);
    QCOMPARE(gpu_vendor_name(gl), name);
}

void TestExportArguments::removeArguments_data()
{
    QTest::addColumn<QVector<QRect>>("rects");
    QTest::addColumn<bool>("nvidia");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("one rectangle") << QVector<QRect>{QRect(10, 20, 200, 80)} << false
                                   << QStringList{"-i", "/v/in.mp4", "-y", "-vf", "delogo=x=10:y=20:w=200:h=80",
                                                  "-preset", "fast", "-fps_mode", "passthrough", "-threads", "8",
                                                  "/o/out.mp4"};
    // Several rectangles become one -vf value, a comma-separated chain of delogo filters in list
    // order. The -hwaccel pair stands before -i because ffmpeg applies an option to the file that
    // follows it.
    QTest::newRow("two, nvidia") << QVector<QRect>{QRect(10, 20, 200, 80), QRect(600, 20, 100, 40)} << true
                                 << QStringList{"-hwaccel", "cuda", "-i", "/v/in.mp4", "-y", "-vf",
                                                "delogo=x=10:y=20:w=200:h=80,delogo=x=600:y=20:w=100:h=40",
                                                "-c:v", "h264_nvenc", "-preset", "fast", "-fps_mode", "passthrough",
                                                "-threads", "8", "/o/out.mp4"};
}

void TestExportArguments::removeArguments()
{
    QFETCH(QVector<QRect>, rects);
    QFETCH(bool, nvidia);
    QFETCH(QStringList, args);
    const EncoderChoice encoder = choose_encoder(nvidia ? "NVIDIA" : "", nvidia ? "cuda" : "");
    QCOMPARE(RemoveProcess::buildArguments("/v/in.mp4", "/o/out.mp4", rects, encoder), args);
}

void TestExportArguments::graphOfTheExample()
{
    const QString png = writeImage("logo.png", QSize(300, 150), Qt::red);
    const QString gif = m_dir.filePath("anim.gif");
    QVERIFY(clips::gif(gif, "green", "64x48"));
    // The picture as shown is 150x75, the file is 300x150 and the target is 200x100. The three
    // differ so that the checks below can tell which size was used where.
    QImage shownPng(150, 75, QImage::Format_ARGB32);
    QImage shownGif(64, 48, QImage::Format_ARGB32);
    QTemporaryDir work;
    const OverlayGraph graph = OverlayGraph::build(
        {{png, shownPng, QRect(10, 20, 200, 100), 30}, {gif, shownGif, QRect(30, 40, 64, 48), 0}}, work.path());
    // Input 0 is the video, so overlays count from 1. Each overlay is prepared as [pN], then laid
    // on the previous result: [img1] carries the first into the second, and the last output has no
    // label. The PNG needs scaling to 200:100, the GIF already fits. Transparency 30 becomes
    // aa=0.7. The GIF loops without end through -ignore_loop 0, so shortest=1 is what lets the
    // output stop with the video.
    QCOMPARE(graph.graph, QStringLiteral("[1:v]scale=200:100,format=yuva444p,colorchannelmixer=aa=0.7[p1];"
                                         "[2:v]format=yuva444p,colorchannelmixer=aa=1[p2];"
                                         "[0:v][p1]overlay=x=10:y=20[img1];[img1][p2]overlay=x=30:y=40:shortest=1"));
    const QString p1 = QDir(work.path()).filePath("p1.png");
    const QString p2 = QDir(work.path()).filePath("p2.gif");
    QCOMPARE(graph.inputArgs, (QStringList{"-i", p1, "-ignore_loop", "0", "-i", p2}));
    // Byte copies of the user's files, not re-encodings.
    QCOMPARE(QImage(p1).size(), QSize(300, 150));
    QCOMPARE(QImage(p2).size(), QSize(64, 48));

    const QStringList args = AddProcess::buildArguments("/v/in.mp4", "/o/out.mp4", graph.inputArgs, graph.graph,
                                                        choose_encoder("", ""));
    QCOMPARE(args.mid(0, 3), (QStringList{"-i", "/v/in.mp4", "-y"}));
    // The graph's input arguments are six entries, at positions 3 to 8, which puts -filter_complex
    // at 9 and the encoder part from 11 on.
    QCOMPARE(args.mid(3, 6), graph.inputArgs);
    QCOMPARE(args.mid(9, 2), (QStringList{"-filter_complex", graph.graph}));
    QCOMPARE(args.mid(11),
             (QStringList{"-preset", "fast", "-fps_mode", "passthrough", "-threads", "8", "/o/out.mp4"}));
}

void TestExportArguments::whollyOutsideIsSkippedWithoutGap()
{
    QImage text(100, 40, QImage::Format_ARGB32);
    text.fill(Qt::black);
    QTemporaryDir work;
    // The first rectangle spans x from -500 to -400 and the second y from -40 to 0, so neither
    // covers a pixel of the video. Only the third remains, and it must become input 1 and p1: a
    // number kept for a skipped overlay would make the graph refer to an input that isn't there.
    const OverlayGraph graph = OverlayGraph::build({{QString(), text, QRect(-500, 10, 100, 40), 0},
                                                    {QString(), text, QRect(10, -40, 100, 40), 0},
                                                    {QString(), text, QRect(5, 6, 100, 40), 0}},
                                                   work.path());
    QCOMPARE(graph.graph, QStringLiteral("[1:v]format=yuva444p,colorchannelmixer=aa=1[p1];[0:v][p1]overlay=x=5:y=6"));
    QCOMPARE(graph.inputArgs, (QStringList{"-i", QDir(work.path()).filePath("p1.png")}));
}

void TestExportArguments::croppedAtTheLeft()
{
    QImage text(100, 40, QImage::Format_ARGB32);
    text.fill(Qt::blue);
    QTemporaryDir work;
    // At x=-15 the left 15 columns fall outside, so the written picture is 100 - 15 = 85 wide and
    // the overlay sits at x=0. The height stays 40.
    const OverlayGraph graph = OverlayGraph::build({{QString(), text, QRect(-15, 10, 100, 40), 50}}, work.path());
    QCOMPARE(graph.graph,
             QStringLiteral("[1:v]format=yuva444p,colorchannelmixer=aa=0.5[p1];[0:v][p1]overlay=x=0:y=10"));
    QCOMPARE(QImage(QDir(work.path()).filePath("p1.png")).size(), QSize(85, 40));
}

void TestExportArguments::ownFileUsedAsCopy()
{
    // A name ffmpeg would read as a pattern never reaches it.
    const QString odd = writeImage("w%03d.png", QSize(40, 20), Qt::red);
    QTemporaryDir work;
    // The shown image is 20x10 while file and rectangle are both 40x20. No scale filter is
    // expected, so the file's own size decides, not the shown one.
    const OverlayGraph graph = OverlayGraph::build({{odd, QImage(20, 10, QImage::Format_ARGB32), QRect(1, 2, 40, 20), 0}},
                                                   work.path());
    const QString copy = QDir(work.path()).filePath("p1.png");
    QCOMPARE(graph.inputArgs, (QStringList{"-i", copy}));
    QVERIFY(!graph.graph.contains("scale="));
    // The shown image's pixels were never set, so red here can only come from the file.
    QCOMPARE(QImage(copy).pixelColor(5, 5), QColor(Qt::red));
}

void TestExportArguments::upperCaseGif()
{
    const QString gif = m_dir.filePath("LOGO.GIF");
    QVERIFY(clips::gif(gif, "green", "32x32"));
    QTemporaryDir work;
    // The capital extension is still recognised as a GIF, giving the loop option and shortest=1,
    // and the copy keeps its spelling as p1.GIF.
    const OverlayGraph graph = OverlayGraph::build({{gif, QImage(32, 32, QImage::Format_ARGB32), QRect(0, 0, 32, 32), 0}},
                                                   work.path());
    QCOMPARE(graph.inputArgs, (QStringList{"-ignore_loop", "0", "-i", QDir(work.path()).filePath("p1.GIF")}));
    QVERIFY(graph.graph.endsWith(":shortest=1"));
}

void TestExportArguments::noOverlays()
{
    QTemporaryDir work;
    const OverlayGraph graph = OverlayGraph::build({}, work.path());
    QVERIFY(graph.graph.isEmpty());
    QVERIFY(graph.inputArgs.isEmpty());
    // With an empty graph there is no -filter_complex at all, and the Apple choice leaves out
    // -preset.
    const QStringList args = AddProcess::buildArguments("/v/in.mp4", "/o/out.mov", {}, {}, choose_encoder("Apple", "videotoolbox"));
    QCOMPARE(args, (QStringList{"-i", "/v/in.mp4", "-y", "-c:v", "h264_videotoolbox", "-fps_mode", "passthrough",
                                "-threads", "8", "/o/out.mov"}));
}

void TestExportArguments::alphaTexts_data()
{
    QTest::addColumn<int>("transparency");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "1";
    // Opacity is (100 - transparency) / 100, written without trailing zeros: 30 gives 0.7, and the
    // ends give plain 1 and 0.
    QTest::newRow("30") << 30 << "0.7";
    QTest::newRow("65") << 65 << "0.35";
    QTest::newRow("100") << 100 << "0";
}

void TestExportArguments::alphaTexts()
{
    QFETCH(int, transparency);
    QFETCH(QString, text);
    QCOMPARE(OverlayGraph::alphaText(transparency), text);
}

void TestExportArguments::progressChunks()
{
    // One object takes all the calls below, so their order matters: feed returns a percentage when
    // a chunk yields one and -1 otherwise, while the duration stays stored between calls.
    FfmpegProgress progress;
    QCOMPARE(progress.feed("frame=1 time=00:00:01.00 bitrate=1k\r"), -1); // no duration yet
    QCOMPARE(progress.feed("  Duration: N/A, start: 0.000\n"), -1);
    QCOMPARE(progress.durationMs(), 0);
    QCOMPARE(progress.feed("  Duration: 00:01:02.00\n"), -1); // no ", start:"
    QCOMPARE(progress.durationMs(), 0);
    QCOMPARE(progress.feed("Input #0\n  Duration: 00:01:02.00, start: 0.000000, bitrate: 5 kb/s\n"), -1);
    QCOMPARE(progress.durationMs(), 62000);
    // 31000 ms of 62000 ms is 50 percent. The status line ends in a carriage return, not a
    // newline, and must still count as complete.
    QCOMPARE(progress.feed("frame=  9 q=-1.0 size=1kB time=00:00:31.00 bitrate=  3.4kbits/s\r"), 50);
    // A negative time gives no percentage, not zero or a value below it.
    QCOMPARE(progress.feed("frame=  9 time=-00:00:00.04 bitrate=N/A\r"), -1);
    QCOMPARE(progress.feed("frame=  9 time=N/A bitrate=N/A\r"), -1);
    QCOMPARE(progress.feed("random noise without marks\n"), -1);
    // A second input's duration does not replace the first.
    QCOMPARE(progress.feed("Input #1\n  Duration: 00:10:00.00, start: 0.0\n"), -1);
    QCOMPARE(progress.durationMs(), 62000);
    QCOMPARE(progress.feed("time=00:01:02.00 bitrate=1\r"), 100);
}

void TestExportArguments::progressLineSplitAcrossReads()
{
    FfmpegProgress progress;
    QCOMPARE(progress.feed("  Duration: 00:00:"), -1);
    // This piece completes the duration line, 10 seconds, but cuts the time short. The unfinished
    // tail has to be kept, and nothing is reported from it yet.
    QCOMPARE(progress.feed("10.00, start: 0.0\nframe=3 time=00:00:0"), -1);
    QCOMPARE(progress.durationMs(), 10000);
    // Joined with the kept tail this reads time=00:00:02.50, and 2500 of 10000 ms is 25 percent.
    QCOMPARE(progress.feed("2.50 bitrate=1k\r"), 25);
}

void TestExportArguments::clockTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("ms");
    // 1 minute and 2.5 seconds: 60000 + 2500 = 62500.
    QTest::newRow("example") << "00:01:02.50" << 62500LL;
    // The hours may have more than two digits: 100 x 3600000 = 360000000.
    QTest::newRow("hours") << "100:00:00.00" << 360000000LL;
    // Text that isn't three numeric parts gives 0, so a caller can't tell it from a real time of
    // zero.
    QTest::newRow("two parts") << "01:02" << 0LL;
    QTest::newRow("garbage") << "aa:bb:cc" << 0LL;
    QTest::newRow("N/A") << "N/A" << 0LL;
}

void TestExportArguments::clockTexts()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, ms);
    QCOMPARE(VideoExportProcess::timeStrToMillisecond(text), ms);
}

QTEST_MAIN(TestExportArguments)
#include "tst_export_arguments.moc"
