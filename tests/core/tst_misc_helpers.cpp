#include <QtTest>

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>

#include "utils.h"

class TestMiscHelpers : public QObject
{
    Q_OBJECT
private slots:
    void md5Text_data();
    void md5Text();
    void md5OfUtf8Bytes();
    void md5File();
    void clipboard();
    void fontFamily();
    void fontFromResources_data();
    void fontFromResources();
    void networkErrorMessage_data();
    void networkErrorMessage();

private:
    QTemporaryDir m_tmp;
};

void TestMiscHelpers::md5Text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << "" << "d41d8cd98f00b204e9800998ecf8427e";
    QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
}

void TestMiscHelpers::md5Text()
{
    QFETCH(QString, text);
    QFETCH(QString, digest);
    QCOMPARE(md5(text), digest);
}

void TestMiscHelpers::md5OfUtf8Bytes()
{
    const QByteArray bytes("\xc3\xa9"); // "\u00e9" in UTF-8
    QCOMPARE(md5(QStringLiteral("\u00e9")),
             QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()));
}

void TestMiscHelpers::md5File()
{
    const QString path = m_tmp.filePath("data.bin");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("abc");
    }
    QCOMPARE(md5_file(path), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    // An unreadable file counts as empty.
    QCOMPARE(md5_file(m_tmp.filePath("missing.bin")), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
}

void TestMiscHelpers::clipboard()
{
    clipboard_set_text(QStringLiteral("copied link"));
    QCOMPARE(clipboard_text(), QStringLiteral("copied link"));
    QCOMPARE(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("copied link"));
    clipboard_set_text(QString());
    QCOMPARE(clipboard_text(), QString());
}

void TestMiscHelpers::fontFamily()
{
    const QString font = QStringLiteral("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf");
    if (!QFile::exists(font))
        QSKIP("fonts-open-sans is not installed (scripts/deps.sh installs it)");
    QCOMPARE(loadFontFamilyFromFiles(font), QStringLiteral("Open Sans"));

    QCOMPARE(loadFontFamilyFromFiles(m_tmp.filePath("missing.ttf")), QString());

    const QString notAFont = m_tmp.filePath("fake.ttf");
    {
        QFile file(notAFont);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a font");
    }
    QCOMPARE(loadFontFamilyFromFiles(notAFont), QString());
}

void TestMiscHelpers::fontFromResources_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("stored as it is") << ":/testfont/stored.ttf";
    QTest::newRow("compressed") << ":/testfont/packed.ttf";
}

// A font read from the resources draws text after the file it came from is
// closed: its data must stay valid as long as the program runs.
void TestMiscHelpers::fontFromResources()
{
    QFETCH(QString, path);
    if (!QFile::exists(path))
        QSKIP("the Poppins font was not fetched (scripts/deps.sh fetches it)");
    QCOMPARE(loadFontFamilyFromFiles(path), QStringLiteral("Poppins"));

    QFont font(QStringLiteral("Poppins"));
    font.setPixelSize(40);
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Poppins"));
    QImage canvas(200, 60, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(canvas.rect(), Qt::AlignCenter, QStringLiteral("Vantorix"));
    }
    int inked = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            inked += qGray(canvas.pixel(x, y)) < 128;
    QVERIFY2(inked > 200, qPrintable(QStringLiteral("%1 dark pixels").arg(inked)));
}

void TestMiscHelpers::networkErrorMessage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << 1 << "UNSUPPORTED PROTOCOL";
    QTest::newRow("28") << 28 << "OPERATION TIMEDOUT";
    QTest::newRow("92") << 92 << "HTTP2 STREAM ERROY";
    QTest::newRow("96") << 96 << "QUIC CONNECT ERROR";
    QTest::newRow("98") << 98 << "OPEN FILE ERROR";
    QTest::newRow("404") << 404 << "HTTP FILE NOT FOUND";
    QTest::newRow("407") << 407 << "HTTP PROXY AUTHENTICATION REQUIRED";
    QTest::newRow("503") << 503 << "HTTP CANNOT GET SERVICE";
    QTest::newRow("3006") << 3006 << "INTENEL ERROR";
    QTest::newRow("3008") << 3008 << "PARSE URL ERROR";
    QTest::newRow("0") << 0 << "UNKNOWN";
    QTest::newRow("97") << 97 << "UNKNOWN";
    QTest::newRow("200") << 200 << "UNKNOWN";
    QTest::newRow("402") << 402 << "UNKNOWN";
    QTest::newRow("-1") << -1 << "UNKNOWN";
}

void TestMiscHelpers::networkErrorMessage()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QCOMPARE(getNetworkErrorCodeMessage(code), message);
}

QTEST_MAIN(TestMiscHelpers)
#include "tst_misc_helpers.moc"
