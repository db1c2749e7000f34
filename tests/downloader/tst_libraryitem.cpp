// The download task record: defaults, progress and size texts, thread slots.
#include "engine/libraryitem.h"

#include "utils.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// Sets up LibraryItem records through their setters and public fields and compares the numbers and
// texts they derive. Table tests come in pairs: Qt Test runs the slot ending in _data first, then
// calls its partner once per row, which QFETCH reads by column name. Tests that need an item build
// a fresh one, so nothing carries over from one test to the next. The last test also runs ffmpeg,
// which must be on the search path.
class TestLibraryItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        LibraryItem item;
        QCOMPARE(item.fileId, -1);
        QCOMPARE(item.callbackId, -1);
        QCOMPARE(item.requestId, -1);
        // The default requestId of -1 has to read as no request.
        QVERIFY(!item.hasRequestId());
        // A value of -1 leaves progress() to work from byte counts; the "converting" row below
        // shows that 70 is returned as it stands.
        QCOMPARE(item.convertProgress, -1);
        // Starting at 200 makes a new item read as "success" in errorText().
        QCOMPARE(item.httpCode, 200);
        QCOMPARE(item.spec_quality, 320);
        QCOMPARE(item.show_snapshot, 1);
        QCOMPARE(item.display_state, 1);
        QVERIFY(item.isNew());
        QCOMPARE(item.progress(), 0);
        QVERIFY(item.isLinksUnrefreshed());
        // The date is stored as text with zero-padded month and day, such as 2001/02/03.
        QCOMPARE(item.createtm, QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    }

    // Slot 63 is the highest one the record accepts, so a copy that stopped short of the end of
    // the arrays would show here.
    void copyKeepsThreadSlots()
    {
        LibraryItem item;
        item.setThreadProgress(63, 10, 20);
        item.title = QStringLiteral("t");
        const LibraryItem copy = item;
        QCOMPARE(copy.threadActive[63], 1u);
        QCOMPARE(copy.threadDownloaded[63], 20ull);
        QCOMPARE(copy.title, QStringLiteral("t"));
        // Each copy keeps its own figures: a later report reaches one task only.
        LibraryItem assigned;
        // Assignment is checked apart from copy construction, because either could miss the slot
        // arrays on its own.
        assigned = item;
        item.setThreadProgress(63, 10, 30);
        // Slot 5 is first touched after both copies exist, so the 0 expected in the assigned item
        // shows that the arrays aren't shared.
        item.setThreadProgress(5, 1, 2);
        QCOMPARE(copy.threadDownloaded[63], 20ull);
        QCOMPARE(assigned.threadDownloaded[63], 20ull);
        QCOMPARE(assigned.threadActive[5], 0u);
        QCOMPARE(item.threadDownloaded[63], 30ull);
    }

    // The rows fix which figure wins. A convert value of 70 is returned directly; otherwise
    // filesize is the divisor when set, so 50 of 200 gives 25 although the total of 100 would give
    // 50; with filesize 0 the total is used.
    void progress_data()
    {
        QTest::addColumn<qint64>("downloaded");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("filesize");
        QTest::addColumn<int>("convert");
        QTest::addColumn<int>("expected");
        QTest::newRow("from total") << 50ll << 100ll << 0ll << -1 << 50;
        QTest::newRow("from filesize") << 50ll << 100ll << 200ll << -1 << 25;
        QTest::newRow("converting") << 50ll << 100ll << 200ll << 70 << 70;
        QTest::newRow("nothing yet") << 0ll << 100ll << 200ll << -1 << 0;
        // A total of 0 holds the result at 0 even though filesize is known and would give 25.
        QTest::newRow("no total") << 50ll << 0ll << 200ll << -1 << 0;
        // 2 * 100 / 3 is 66.67, and the fraction is dropped rather than rounded up to 67.
        QTest::newRow("truncated") << 2ll << 3ll << 0ll << -1 << 66;
    }

    void progress()
    {
        QFETCH(qint64, downloaded);
        QFETCH(qint64, total);
        QFETCH(qint64, filesize);
        QFETCH(int, convert);
        QFETCH(int, expected);
        LibraryItem item;
        item.setDownloadedSize(downloaded);
        item.setTotalSize(total);
        item.filesize = filesize;
        item.setConvertProgress(convert);
        QCOMPARE(item.progress(), expected);
    }

    // Only the downloading state shows done and total together; states 16 and 32 and a finished
    // item show the total alone.
    void sizeText_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("downloadState");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("live");
        // The total comes from the same helper the item is compared with, while the done part is a
        // literal, so that part also pins the number format.
        const QString size = format_size_string(4096, false);
        QTest::newRow("downloading") << 1 << 0 << QStringLiteral("2.00KB/") + size << false;
        QTest::newRow("converting music") << 16 << 0 << size << false;
        QTest::newRow("merging video") << 32 << 0 << size << false;
        QTest::newRow("finished") << 0 << 1 << size << false;
        // A recording has no total: its size at begin was the playlist's.
        QTest::newRow("live recording") << 1 << 0 << QStringLiteral("2.00KB") << true;
    }

    void sizeText()
    {
        QFETCH(int, state);
        QFETCH(int, downloadState);
        QFETCH(QString, expected);
        QFETCH(bool, live);
        LibraryItem item;
        item.isHttpLive = live;
        item.filesize = 4096;
        item.progressState = state;
        item.download_state = downloadState;
        // Two slots that aren't neighbours hold 1024 bytes each and no overall figure is set, so
        // the 2.00KB in the text can only be their sum, 2048.
        item.setThreadProgress(0, 2048, 1024);
        item.setThreadProgress(5, 2048, 1024);
        QCOMPARE(item.sizeText(), expected);
    }

    // The overall figure of 3000 competes with 1024 from the thread slots, and the larger is
    // shown. Taking the slots alone would make the text fall back.
    void sizeTextTakesTheLargerDone()
    {
        LibraryItem item;
        item.filesize = 10000;
        item.setDownloadedSize(3000);
        item.setThreadProgress(1, 100, 1024);
        QCOMPARE(item.sizeText(), format_size_string(3000, false) + QLatin1Char('/') + format_size_string(10000, false));
    }

    void speedText()
    {
        LibraryItem item;
        // 2048 / 1024 gives 2.00, with "/s" added to the usual size text.
        item.setDownloadSpeed(2048);
        QCOMPARE(item.speedText(), QStringLiteral("2.00KB/s"));
    }

    // 200 and 206 both count as success. Other codes are shown with their number and a message,
    // and a code with no known message ends in UNKNOWN.
    void errorText_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("200") << 200 << QStringLiteral("success");
        QTest::newRow("206") << 206 << QStringLiteral("success");
        QTest::newRow("404") << 404
                             << QStringLiteral("Error Code(404): %1").arg(getNetworkErrorCodeMessage(404));
        QTest::newRow("unknown") << 99999 << QStringLiteral("Error Code(99999): UNKNOWN");
    }

    void errorText()
    {
        QFETCH(int, code);
        QFETCH(QString, expected);
        LibraryItem item;
        item.setHttpCode(code);
        QCOMPARE(item.errorText(), expected);
    }

    // Valid ids run from 0 to 63; the other two rows lie on either side of that range and must
    // leave the slots untouched.
    void threadSlots_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("stored");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("last") << 63 << true;
        QTest::newRow("64") << 64 << false;
        QTest::newRow("-2") << -2 << false;
    }

    void threadSlots()
    {
        QFETCH(int, id);
        QFETCH(bool, stored);
        LibraryItem item;
        item.setThreadProgress(id, 7, 9);
        int active = 0;
        // Adding up all the slots, instead of looking at one, also catches an id that was moved
        // into range: 64 stored in slot 63 would give 1 where 0 is expected.
        for (quint32 slot : item.threadActive)
            active += int(slot);
        QCOMPARE(active, stored ? 1 : 0);
        // The arrays may only be indexed with a stored id; 64 or -2 would read outside them.
        if (stored) {
            QCOMPARE(item.threadBlockSize[id], 7ull);
            QCOMPARE(item.threadDownloaded[id], 9ull);
        }
    }

    // A later, smaller report must not shrink the total: 500 followed by 100 stays 500.
    void totalSizeKeepsTheLarger()
    {
        LibraryItem item;
        item.setTotalSize(500);
        item.setTotalSize(100);
        QCOMPARE(item.totalSize, 500ll);
    }

    void fileKinds()
    {
        LibraryItem item;
        // filetype is a set of bits, so an item can be music and a stream at once.
        item.filetype = TeskComponent::FileTypeMusic | TeskComponent::FileTypeStream;
        QVERIFY(item.isMusic() && item.isStream() && item.isDownloadingMusic());
        QVERIFY(!item.isVideo() && !item.isDash() && !item.isSubtitle());
        // Finishing changes only the answers about downloading; the music bit is still set, yet
        // isDownloadingMusic() turns false.
        item.download_state = 1;
        QVERIFY(!item.isDownloading() && !item.isDownloadingMusic());
        item.filetype = TeskComponent::FileTypeSubtitle;
        item.download_state = 0;
        QVERIFY(item.isDownloadingSubtitle());
    }

    // The hours field appears from 3600 seconds on and isn't limited to two digits: 360061 is 100
    // * 3600 + 61, hence 100:01:01.
    void durationText_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << 0ll << QStringLiteral("00:00");
        QTest::newRow("59") << 59ll << QStringLiteral("00:59");
        QTest::newRow("3599") << 3599ll << QStringLiteral("59:59");
        QTest::newRow("3600") << 3600ll << QStringLiteral("01:00:00");
        QTest::newRow("100 hours") << 360061ll << QStringLiteral("100:01:01");
    }

    void durationText()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, expected);
        QCOMPARE(format_duration_text(seconds), expected);
    }

    void probeFinishedFile()
    {
        QTemporaryDir dir;
        const QString clip = dir.filePath(QStringLiteral("clip.mp4"));
        // ffmpeg draws the clip itself, so no sample file is needed. QProcess::execute returns a
        // negative number when the program can't start, so the check for 0 covers a missing ffmpeg
        // too.
        const int rc = QProcess::execute(QStringLiteral("ffmpeg"),
                                         {"-v", "error", "-y", "-f", "lavfi", "-i",
                                          "testsrc=size=160x120:rate=10:duration=2", clip});
        QCOMPARE(rc, 0);
        LibraryItem item;
        item.downloaded_path = clip;
        item.probeMediaInfo();
        // The quality is the picture height, 120, and not the width of 160.
        QCOMPARE(item.quality, 120);
        QCOMPARE(item.duration, QStringLiteral("00:02"));
        QVERIFY(item.isFileExists());

        // A failed probe has to leave the earlier values alone, so the item starts with figures
        // that no probe of this path could supply.
        LibraryItem broken;
        broken.quality = 720;
        broken.duration = QStringLiteral("01:00");
        broken.downloaded_path = dir.filePath(QStringLiteral("missing.mp4"));
        broken.probeMediaInfo();
        QCOMPARE(broken.quality, 720);
        QCOMPARE(broken.duration, QStringLiteral("01:00"));
        QVERIFY(!broken.isFileExists());
    }
};

// Supplies main() with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestLibraryItem)
#include "tst_libraryitem.moc"
