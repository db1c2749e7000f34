// Durations read from HLS playlists and the conversions of outside numbers:
// whatever a server writes, the figures stay finite and in range.
#include "boundednumbers.h"
#include "playlist.h"

#include <QtTest>

#include <cmath>
#include <limits>

// Each test hands in its input as text or numbers, with no server or file. The tables pair odd
// input with the range or the exact figure that must come out.
class TestPlaylist : public QObject
{
    Q_OBJECT

    static std::string playlist(const QStringList &entries, bool ended = true)
    {
        // Each entry is put unchanged after #EXTINF:, so "abc,title" or an empty text reaches the
        // reader as written. Leaving out the end mark makes the playlist a live one.
        std::string text = "#EXTM3U\n#EXT-X-TARGETDURATION:10\n";
        for (const QString &entry : entries)
            text += "#EXTINF:" + entry.toStdString() + ",\nsegment.ts\n";
        if (ended)
            text += "#EXT-X-ENDLIST\n";
        return text;
    }

private slots:
    void durations_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("plain") << QStringList{"4.5", "4.5", "1"} << 10.0 << 10.0;
        // The range gives the huge entry room for 0 to 86400 seconds beside the 2 of its
        // neighbour, so it may be dropped or cut to a day but not taken as it stands.
        QTest::newRow("huge entry") << QStringList{"1e308", "2"} << 2.0 << 86402.0;
        // Two such entries already add up to more than a double can hold, so limiting the sum
        // alone would come too late; the entries need a limit as well.
        QTest::newRow("huge entries add up") << QStringList(QVector<QString>(2000, QStringLiteral("1e308")).toList()) << 1.0 << 3.2e8;
        QTest::newRow("infinity") << QStringList{"inf", "3"} << 3.0 << 86403.0;
        QTest::newRow("not a number") << QStringList{"nan", "3"} << 3.0 << 3.0;
        // Negative entries must add nothing. Subtracting the 5 would give less than the exact 3
        // expected here.
        QTest::newRow("negative") << QStringList{"-5", "-1e308", "3"} << 3.0 << 3.0;
        QTest::newRow("no number") << QStringList{"", "abc,title", "3"} << 3.0 << 3.0;
    }

    void durations()
    {
        QFETCH(QStringList, entries);
        QFETCH(double, low);
        QFETCH(double, high);
        const PlaylistInfo info = describePlaylist(playlist(entries));
        QCOMPARE(info.kind, PlaylistInfo::Hls);
        QVERIFY(!info.live);
        QVERIFY2(std::isfinite(info.duration), qPrintable(QString::number(info.duration)));
        QVERIFY2(info.duration >= low && info.duration <= high, qPrintable(QString::number(info.duration)));
    }

    void liveAndDash()
    {
        QVERIFY(describePlaylist(playlist({"1"}, false)).live);
        const PlaylistInfo dash = describePlaylist("<MPD type=\"dynamic\">");
        QCOMPARE(dash.kind, PlaylistInfo::Dash);
        QVERIFY(dash.live);
        QCOMPARE(describePlaylist("<html>").kind, PlaylistInfo::NotPlaylist);
    }

    void conversions_data()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("whole");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("fiftyOfIt");
        // 12.7 is cut to 12, not rounded. 50 of 12.7 is about 394 percent, which is held at 99.
        QTest::newRow("inside") << 12.7 << qint64(12) << 12 << 99;
        // The whole number stops at its upper limit of 1000 and the percent at 99, while 50 of
        // 1e308 rounds down to 0.
        QTest::newRow("huge") << 1e308 << qint64(1000) << 99 << 0;
        QTest::newRow("infinite") << inf << qint64(1000) << 99 << 0;
        QTest::newRow("minus infinite") << -inf << qint64(0) << 0 << 0;
        // NaN compares false with everything, so plain limit checks can let it through; the result
        // must be 0 here.
        QTest::newRow("not a number") << nan << qint64(0) << 0 << 0;
        QTest::newRow("negative") << -1e308 << qint64(0) << 0 << 0;
    }

    // value as a whole number in [0, 1000], as a percent of 100, and 50 as a
    // percent of value (a running percent never reaches 100).
    void conversions()
    {
        QFETCH(double, value);
        QFETCH(qint64, whole);
        QFETCH(int, percent);
        QFETCH(int, fiftyOfIt);
        // The cast gives both sides the same type, which QCOMPARE needs.
        QCOMPARE(qint64(bounded::toInt64(value, 0, 1000)), whole);
        QCOMPARE(bounded::runningPercent(value, 100), percent);
        QCOMPARE(bounded::runningPercent(50, value), fiftyOfIt);
    }
};

QTEST_APPLESS_MAIN(TestPlaylist)
#include "tst_playlist.moc"
