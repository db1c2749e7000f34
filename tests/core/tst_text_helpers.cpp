/*
 * Pins the exact output of the text helpers in utils.h: sizes, durations, time parsing, search and
 * SQL text, tooltips and elided text. Most checks are tables in which a _data slot supplies rows
 * and its namesake runs once per row, fetching columns by name. The elision checks measure text at
 * run time instead, because widths depend on the machine's default font.
 */
#include <QtTest>

#include <QFont>

#include "utils.h"

class TestTextHelpers : public QObject
{
    Q_OBJECT
private slots:
    void sizeString_data();
    void sizeString();
    void durationString_data();
    void durationString();
    void durationHms_data();
    void durationHms();
    void strToTime_data();
    void strToTime();
    void searchText_data();
    void searchText();
    void sqliteText();
    void tooltip();
    void elideAndWidth();
};

void TestTextHelpers::sizeString_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("dash");
    QTest::addColumn<QString>("expected");
    // The dash replaces only zero and negative sizes; the 512 row passes the same flag and still
    // gets its number.
    QTest::newRow("0 dash") << qint64(0) << true << "--";
    QTest::newRow("negative dash") << qint64(-5) << true << "--";
    QTest::newRow("0") << qint64(0) << false << "0B";
    QTest::newRow("negative") << qint64(-3) << false << "-3B";
    QTest::newRow("512") << qint64(512) << true << "512B";
    QTest::newRow("1023") << qint64(1023) << false << "1023B";
    QTest::newRow("1024") << qint64(1024) << false << "1.00KB";
    // 524800 / 1024 = 512.5, and units above bytes carry two decimals.
    QTest::newRow("512.5 KiB") << qint64(524800) << false << "512.50KB";
    // The unit is chosen from the byte count before rounding: 1048575 is one short of a megabyte,
    // so it stays in KB, where 1023.999 rounds to 1024.00.
    QTest::newRow("1048575") << qint64(1048575) << false << "1024.00KB";
    QTest::newRow("1048576") << qint64(1048576) << false << "1.00MB";
    QTest::newRow("1073741823") << qint64(1073741823) << false << "1024.00MB";
    QTest::newRow("1073741824") << qint64(1073741824) << false << "1.00GB";
    // GB is the largest unit, so 2 TiB shows as 2048 GB.
    QTest::newRow("2 TiB") << qint64(2) * 1024 * 1024 * 1024 * 1024 << false << "2048.00GB";
}

void TestTextHelpers::sizeString()
{
    QFETCH(qint64, bytes);
    QFETCH(bool, dash);
    QFETCH(QString, expected);
    QCOMPARE(format_size_string(bytes, dash), expected);
}

void TestTextHelpers::durationString_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");
    // Negative durations count as zero.
    QTest::newRow("-1") << -1 << "00:00";
    QTest::newRow("0") << 0 << "00:00";
    QTest::newRow("307") << 307 << "05:07";
    QTest::newRow("3599") << 3599 << "59:59";
    // The hours field appears only from 3600 seconds on.
    QTest::newRow("3600") << 3600 << "01:00:00";
    // Hours are not wrapped into days and may exceed two digits.
    QTest::newRow("123h") << 123 * 3600 + 4 * 60 + 5 << "123:04:05";
}

void TestTextHelpers::durationString()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(format_duration_string(seconds), expected);
}

void TestTextHelpers::durationHms_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("-10") << -10 << "00m00s";
    QTest::newRow("0") << 0 << "00m00s";
    QTest::newRow("61") << 61 << "01m01s";
    QTest::newRow("307") << 307 << "05m07s";
    QTest::newRow("3599") << 3599 << "59m59s";
    QTest::newRow("3600") << 3600 << "01h00m00s";
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    QTest::newRow("3725") << 3725 << "01h02m05s";
}

void TestTextHelpers::durationHms()
{
    QFETCH(int, seconds);
    QFETCH(QString, expected);
    QCOMPARE(format_duration_string_use_hms(seconds), expected);
}

void TestTextHelpers::strToTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("h:m:s") << "1:02:03" << 3723;
    QTest::newRow("seconds only") << "90" << 90;
    QTest::newRow("m:s") << "05:07" << 307;
    // Each further part multiplies the sum so far by 60: 1 -> 61 -> 3661 -> 219661. There is no
    // limit at three parts.
    QTest::newRow("four parts") << "1:1:1:1" << 219661;
    // A part that is no number counts as 0 and keeps its place: 0 * 60 + 10.
    QTest::newRow("non-number part") << "a:10" << 10;
    // Dropping the empty part would give 1 * 60 + 5 = 65 instead of 3605.
    QTest::newRow("empty part kept") << "1::5" << 3605;
    QTest::newRow("trailing colon") << "2:" << 120;
}

void TestTextHelpers::strToTime()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    QCOMPARE(str_to_time(text), seconds);
}

void TestTextHelpers::searchText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simplified") << "  cat \t\n video  " << "cat video";
    QTest::newRow("removed characters") << "a\\b*c\"d<e>f|g'h" << "abcdefgh";
    QTest::newRow("others kept") << "50% off: a/b?" << "50% off: a/b?";
    // Blanks are collapsed first and the quotes removed afterwards, so the blanks that stood
    // inside the quotes survive. The opposite order would give "a".
    QTest::newRow("removal after simplifying") << " ' a ' " << " a ";
}

void TestTextHelpers::searchText()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(format_search_text(text), expected);
}

void TestTextHelpers::sqliteText()
{
    // Each quote is doubled without regard to earlier escaping, so a pair becomes four; apply the
    // helper once per text.
    QCOMPARE(format_sqlite_text("it's Bob''s"), QStringLiteral("it''s Bob''''s"));
    QCOMPARE(format_sqlite_text("plain"), QStringLiteral("plain"));
}

void TestTextHelpers::tooltip()
{
    // The whole markup is compared, so a change of size or colour in the helper has to be repeated
    // here.
    QCOMPARE(format_tooltip_text("a < b"),
             QStringLiteral("<html><head/><body><p><span style=\"font-size:8pt; color:#333333; "
                            "background-color:white\">a < b</span></p></body></html>"));
    QCOMPARE(tooltip_stylesheet(),
             QStringLiteral("QToolTip {background: white;color: #5C5C5C;font-size: 8pt;"
                            "border: 0.5px solid #5C5C55;border-radius: 0px;}"));
}

void TestTextHelpers::elideAndWidth()
{
    const QFont font;
    const QString text = QStringLiteral("a rather long file name of a holiday video.mp4");
    // The limits below derive from this measured width, which keeps them valid for any default
    // font.
    const int full = format_text_width(text, font);
    QVERIFY(full > format_text_width("a", font));
    QCOMPARE(format_text_width(QString(), font), 0);

    QCOMPARE(format_elide_text(text, font, full + 10), text);
    QCOMPARE(format_middle_elide_text(text, font, full + 10), text);

    const QString right = format_elide_text(text, font, full / 2);
    QVERIFY(right.endsWith(QChar(0x2026)));
    // Without the closing ellipsis, the rest must be an unchanged beginning of the text.
    QVERIFY(text.startsWith(right.chopped(1)));
    QVERIFY(format_text_width(right, font) <= full / 2);

    const QString middle = format_middle_elide_text(text, font, full / 2);
    QVERIFY(middle.contains(QChar(0x2026)));
    QVERIFY(middle.startsWith('a'));
    // Eliding in the middle keeps both ends, so the file extension stays readable.
    QVERIFY(middle.endsWith(".mp4"));
}

QTEST_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"
