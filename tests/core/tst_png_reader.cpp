#include <QtTest>

#include "media/png_reader.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>

#include <array>

namespace {

quint32 crc32Of(const QByteArray& bytes)
{
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (const char byte : bytes)
        c = table[(c ^ uchar(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 v)
{
    QByteArray out(4, '\0');
    for (int i = 0; i < 4; ++i)
        out[i] = char(v >> (24 - 8 * i));
    return out;
}

QByteArray chunk(const char* type, const QByteArray& body)
{
    const QByteArray typed = QByteArray(type) + body;
    return bigEndian(quint32(body.size())) + typed + bigEndian(crc32Of(typed));
}

QByteArray header(int width, int height, int depth = 8, int colourType = 2, int interlace = 0)
{
    QByteArray body = bigEndian(quint32(width)) + bigEndian(quint32(height));
    body += char(depth);
    body += char(colourType);
    body += char(0);
    body += char(0);
    body += char(interlace);
    return chunk("IHDR", body);
}

uchar paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = qAbs(p - a), pb = qAbs(p - b), pc = qAbs(p - c);
    return uchar(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}

// Rows of RGB bytes, each filtered with the given PNG filter type.
QByteArray filteredRows(const QImage& picture, const std::function<int(int)>& filterOfRow)
{
    const int bytes = picture.width() * 3;
    QByteArray out;
    QByteArray prior(bytes, '\0');
    for (int y = 0; y < picture.height(); ++y) {
        QByteArray row(bytes, '\0');
        const QRgb* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            row[3 * x] = char(qRed(pixels[x]));
            row[3 * x + 1] = char(qGreen(pixels[x]));
            row[3 * x + 2] = char(qBlue(pixels[x]));
        }
        const int filter = filterOfRow(y);
        out += char(filter);
        for (int i = 0; i < bytes; ++i) {
            const int a = i >= 3 ? uchar(row[i - 3]) : 0;
            const int b = uchar(prior[i]);
            const int c = i >= 3 ? uchar(prior[i - 3]) : 0;
            const int predictor = filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2 : filter == 4 ? paeth(a, b, c) : 0;
            out += char(uchar(row[i]) - predictor);
        }
        prior = row;
    }
    return out;
}

// A zlib stream of `raw`, cut into IDAT chunks of `piece` bytes.
QByteArray dataChunks(const QByteArray& raw, int piece, const QByteArray& tamper = QByteArray())
{
    QByteArray stream = qCompress(raw, 1).mid(4); // qCompress puts the length first
    if (!tamper.isEmpty())
        stream = tamper;
    QByteArray out;
    for (int at = 0; at < stream.size(); at += piece)
        out += chunk("IDAT", stream.mid(at, piece));
    return out;
}

QByteArray pngOf(const QImage& picture, const std::function<int(int)>& filterOfRow, int piece = 8192)
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + header(picture.width(), picture.height())
           + dataChunks(filteredRows(picture, filterOfRow), piece) + chunk("IEND", QByteArray());
}

QImage noisyPhoto(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width() * 7919 + size.height());
    for (int y = 0; y < size.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int grain = int(random.bounded(48));
            line[x] = qRgb((x * 255 / qMax(1, size.width() - 1) + grain) & 0xff, (y * 3 + grain) & 0xff,
                           (x ^ y) & 0xff);
        }
    }
    return picture;
}

QByteArray qtPng(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG", quality);
    return bytes;
}

QImage readByQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.read();
}

} // namespace

class TestPngReader : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatQtReads_data();
    void readsWhatQtReads();
    void fillsTheGivenPictureInPlace();
    void leavesOtherFormsAndDamageToQt_data();
    void leavesOtherFormsAndDamageToQt();
};

void TestPngReader::readsWhatQtReads_data()
{
    QTest::addColumn<QByteArray>("png");
    const QImage photo = noisyPhoto(QSize(257, 131));
    for (int filter = 0; filter <= 4; ++filter) {
        QTest::addRow("every row filter %d", filter) << pngOf(photo, [filter](int) { return filter; });
    }
    // None and Sub rows go straight to pixels; a row after them that needs
    // the row above reads it back from those pixels.
    QTest::newRow("None and Sub runs, then Up, Average, Paeth")
        << pngOf(photo, [](int y) { return y % 4 == 3 ? 2 + (y / 4) % 3 : y % 2; });
    QTest::newRow("filters mixed, one-byte chunks") << pngOf(noisyPhoto(QSize(9, 7)), [](int y) { return y % 5; }, 1);
    QTest::newRow("1x1") << pngOf(noisyPhoto(QSize(1, 1)), [](int) { return 4; });
    QTest::newRow("1 pixel wide") << pngOf(noisyPhoto(QSize(1, 40)), [](int y) { return y % 5; });
    QTest::newRow("1 pixel high") << pngOf(noisyPhoto(QSize(300, 1)), [](int) { return 1; });
    for (int quality : {0, 50, 80, 100}) {
        QTest::addRow("Qt's own writer, quality %d", quality) << qtPng(noisyPhoto(QSize(640, 480)), quality);
    }
}

void TestPngReader::readsWhatQtReads()
{
    QFETCH(QByteArray, png);
    const QImage expected = readByQt(png);
    QVERIFY(!expected.isNull());
    QImage image;
    QByteArray stream;
    QVERIFY(read_plain_rgb_png(png, &image, &stream));
    QCOMPARE(image.format(), expected.format());
    QCOMPARE(image, expected);
    QCOMPARE(image.dotsPerMeterX(), expected.dotsPerMeterX());
    QCOMPARE(image.dotsPerMeterY(), expected.dotsPerMeterY());
}

void TestPngReader::fillsTheGivenPictureInPlace()
{
    const QByteArray first = pngOf(noisyPhoto(QSize(320, 200)), [](int y) { return y % 5; });
    const QByteArray second = qtPng(noisyPhoto(QSize(320, 200)).mirrored(true, false), 80);
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::red);
    const uchar* memory = image.constBits();
    QByteArray stream;
    QVERIFY(read_plain_rgb_png(first, &image, &stream));
    QCOMPARE(image.constBits(), memory);
    QCOMPARE(image, readByQt(first));
    QVERIFY(read_plain_rgb_png(second, &image, &stream));
    QCOMPARE(image.constBits(), memory);
    QCOMPARE(image, readByQt(second));

    // A picture someone else still holds is never written over.
    const QImage held = image;
    QVERIFY(read_plain_rgb_png(first, &image, &stream));
    QVERIFY(image.constBits() != held.constBits());
    QCOMPARE(held, readByQt(second));
}

void TestPngReader::leavesOtherFormsAndDamageToQt_data()
{
    QTest::addColumn<QByteArray>("png");
    const QImage photo = noisyPhoto(QSize(64, 48));
    const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    const QByteArray rows = filteredRows(photo, [](int y) { return y % 5; });
    const QByteArray data = dataChunks(rows, 8192);
    const QByteArray end = chunk("IEND", QByteArray());
    const QByteArray plain = signature + header(64, 48) + data + end;
    QImage sound;
    QVERIFY(read_plain_rgb_png(plain, &sound, nullptr));

    QImage withAlpha = photo.convertToFormat(QImage::Format_ARGB32);
    withAlpha.setPixel(3, 3, qRgba(1, 2, 3, 4));
    QTest::newRow("with alpha") << qtPng(withAlpha, 80);
    QTest::newRow("grey") << qtPng(photo.convertToFormat(QImage::Format_Grayscale8), 80);
    QTest::newRow("palette") << qtPng(photo.convertToFormat(QImage::Format_Indexed8), 80);
    QTest::newRow("16 bits") << signature + header(64, 48, 16) + data + end;
    QTest::newRow("interlaced") << signature + header(64, 48, 8, 2, 1) + data + end;
    QTest::newRow("gamma chunk") << signature + header(64, 48) + chunk("gAMA", bigEndian(45455)) + data + end;
    QTest::newRow("transparent colour") << signature + header(64, 48) + chunk("tRNS", QByteArray(6, '\0')) + data + end;
    QTest::newRow("text") << signature + header(64, 48) + chunk("tEXt", "Title\0x") + data + end;

    QByteArray badCrc = plain;
    badCrc[badCrc.size() - end.size() - 1] = char(badCrc[badCrc.size() - end.size() - 1] ^ 1);
    QTest::newRow("bad CRC") << badCrc;
    QTest::newRow("cut in the data") << plain.left(plain.size() - end.size() - 30);
    QTest::newRow("no end chunk") << signature + header(64, 48) + data;
    QTest::newRow("rows missing") << signature + header(64, 49) + data + end;
    QTest::newRow("rows too many") << signature + header(64, 47) + data + end;
    QByteArray badFilter = rows;
    badFilter[(64 * 3 + 1) * 10] = char(5);
    QTest::newRow("unknown filter") << signature + header(64, 48) + dataChunks(badFilter, 8192) + end;
    QByteArray badStream = qCompress(rows, 1).mid(4);
    badStream[badStream.size() - 1] = char(badStream[badStream.size() - 1] ^ 1); // its Adler-32
    QTest::newRow("bad stream checksum") << signature + header(64, 48) + dataChunks(rows, 8192, badStream) + end;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("zero width") << signature + header(0, 48) + data + end;
}

void TestPngReader::leavesOtherFormsAndDamageToQt()
{
    QFETCH(QByteArray, png);
    QImage image;
    QByteArray stream;
    QVERIFY(!read_plain_rgb_png(png, &image, &stream));
}

QTEST_APPLESS_MAIN(TestPngReader)
#include "tst_png_reader.moc"
