#include "backends/imagemagickapi.h"
#include "backends/magicklibrary.h"
#include "support/picture_files.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {
// Each column carries its index in the red channel.
QImage columnImage(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x, y, 200, 255));
    return image;
}

bool magickWandMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libMagickWand");
}

QByteArray rawBytes(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
}

// A JPEG with an EXIF APP1 segment holding only the orientation tag.
QByteArray jpegWithOrientation(const QImage& image, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);
    const char exif[] = {
        '\xFF', '\xE1', 0, 34,                        // APP1, length
        'E', 'x', 'i', 'f', 0, 0,                     // identifier
        'I', 'I', 0x2A, 0, 8, 0, 0, 0,                // TIFF header, IFD at 8
        1, 0,                                         // one entry
        0x12, 0x01, 3, 0, 1, 0, 0, 0, char(orientation), 0, 0, 0,
        0, 0, 0, 0};                                  // no next IFD
    jpeg.insert(2, QByteArray(exif, sizeof(exif)));
    return jpeg;
}
} // namespace

class TestImageMagickApi : public QObject
{
    Q_OBJECT
private slots:
    void libraryLoadedOnFirstUse();
    void missingLibraryFailsLikeABadImage();
    void cropsTheCentreOfRawPixels_data();
    void cropsTheCentreOfRawPixels();
    void cropLargerThanImageIsNull();
    void cropKeepsUnmultipliedColours();
    void cropsEncodedImage();
    void convertAppliesOrientation();
    void convertWritesFormatOfSuffix();
    void convertFailures();
    void conversionsWorkAfterTerminate();
    void damagedTiffRefusedByEveryReader_data();
    void damagedTiffRefusedByEveryReader();

private:
    QTemporaryDir m_dir;
};

void TestImageMagickApi::libraryLoadedOnFirstUse()
{
    // Nothing of ImageMagick is mapped before an image operation needs it.
    QVERIFY(!magickWandMapped());
    const QImage source = columnImage(10, 10);
    std::unique_ptr<QImage> cropped(imageMagickApi().cropImage(rawBytes(source), 4, 4, true, 10, 10));
    QVERIFY(cropped);
    QVERIFY(magickWandMapped());
    QVERIFY(MagickLibrary::instance().isReady());
    QVERIFY(MagickLibrary::instance().errorString().isEmpty());
}

void TestImageMagickApi::missingLibraryFailsLikeABadImage()
{
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^ImageMagick \\(MagickWand\\) cannot be loaded")));
    const MagickLibrary missing(m_dir.filePath(QStringLiteral("libMagickWand-none.so.6")));
    QVERIFY(!missing.isReady());
    QVERIFY2(missing.errorString().contains(QLatin1String("libMagickWand-none.so.6")), qPrintable(missing.errorString()));

    const QString source = m_dir.filePath(QStringLiteral("fine.png"));
    QVERIFY(columnImage(30, 20).save(source));
    const QString target = m_dir.filePath(QStringLiteral("never written.bmp"));
    imageMagickApi api(missing);
    QVERIFY(!api.convertImage(source.toUtf8().constData(), target.toUtf8().constData()));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!api.cropImage(rawBytes(columnImage(10, 10)), 4, 4, true, 10, 10));
}

void TestImageMagickApi::cropsTheCentreOfRawPixels_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("firstRow");
    QTest::newRow("60x60 of 100x60") << 60 << 60 << 20 << 0;
    QTest::newRow("61x60 of 100x60") << 61 << 60 << 19 << 0;
    QTest::newRow("100x31 of 100x60") << 100 << 31 << 0 << 14;
}

void TestImageMagickApi::cropsTheCentreOfRawPixels()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, firstColumn);
    QFETCH(int, firstRow);

    const QImage source = columnImage(100, 60);
    std::unique_ptr<QImage> cropped(imageMagickApi().cropImage(rawBytes(source), unsigned(width), unsigned(height),
                                                               true, 100, 60));
    QVERIFY(cropped);
    QCOMPARE(cropped->size(), QSize(width, height));
    QCOMPARE(cropped->format(), QImage::Format_ARGB32_Premultiplied);
    for (int y : {0, height - 1})
        for (int x : {0, width / 2, width - 1})
            QCOMPARE(cropped->pixel(x, y), source.pixel(firstColumn + x, firstRow + y));
}

void TestImageMagickApi::cropLargerThanImageIsNull()
{
    const QImage source = columnImage(100, 60);
    QVERIFY(!imageMagickApi().cropImage(rawBytes(source), 120, 60, true, 100, 60));
    // Too few bytes for the stated raw size.
    QVERIFY(!imageMagickApi().cropImage(rawBytes(source).left(100), 10, 10, true, 100, 60));
    QVERIFY(!imageMagickApi().cropImage(QByteArray("not an image"), 10, 10, false, 0, 0));
}

void TestImageMagickApi::cropKeepsUnmultipliedColours()
{
    // B, G, R, A bytes of one half-transparent pixel, repeated.
    QByteArray raw;
    for (int i = 0; i < 16; ++i)
        raw.append("\xC8\x64\x32\x80", 4);
    std::unique_ptr<QImage> cropped(imageMagickApi().cropImage(raw, 2, 2, true, 4, 4));
    QVERIFY(cropped);
    const uchar* p = cropped->constBits();
    QCOMPARE(int(p[0]), 0xC8);
    QCOMPARE(int(p[1]), 0x64);
    QCOMPARE(int(p[2]), 0x32);
    QCOMPARE(int(p[3]), 0x80);
}

void TestImageMagickApi::cropsEncodedImage()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    const QImage source = columnImage(100, 60);
    QVERIFY(source.save(&buffer, "PNG"));
    std::unique_ptr<QImage> cropped(imageMagickApi().cropImage(png, 60, 60, false, 0, 0));
    QVERIFY(cropped);
    QCOMPARE(cropped->pixel(0, 0), source.pixel(20, 0));
    QCOMPARE(cropped->pixel(59, 59), source.pixel(79, 59));
}

void TestImageMagickApi::convertAppliesOrientation()
{
    // Stored 40x20: left half red, right half blue; tag 6 turns it clockwise.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    const QString source = m_dir.filePath("rotated.jpg");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(jpegWithOrientation(image, 6));
    file.close();

    const QString target = m_dir.filePath("upright.png");
    QVERIFY(imageMagickApi().convertImage(source.toUtf8().constData(), target.toUtf8().constData()));
    QImageReader reader(target);
    reader.setAutoTransform(true); // an orientation left in the file would turn it again
    const QImage result = reader.read();
    QCOMPARE(result.size(), QSize(20, 40));
    QVERIFY(qRed(result.pixel(10, 5)) > 200 && qBlue(result.pixel(10, 5)) < 60);
    QVERIFY(qBlue(result.pixel(10, 35)) > 200 && qRed(result.pixel(10, 35)) < 60);
}

void TestImageMagickApi::convertWritesFormatOfSuffix()
{
    const QString source = m_dir.filePath("in.png");
    QVERIFY(columnImage(30, 20).save(source));
    const QString target = m_dir.filePath("out \xC3\xA9.bmp");
    QVERIFY(imageMagickApi().convertImage(source.toUtf8().constData(), target.toUtf8().constData()));
    QFile out(target);
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(out.read(2), QByteArray("BM"));
    QCOMPARE(QImage(target).size(), QSize(30, 20));
}

void TestImageMagickApi::convertFailures()
{
    const QByteArray target = m_dir.filePath("never.png").toUtf8();
    // Missing file.
    QVERIFY(!imageMagickApi().convertImage(m_dir.filePath("missing.png").toUtf8().constData(), target.constData()));
    // Not an image.
    const QString garbage = m_dir.filePath("garbage.png");
    QFile file(garbage);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("definitely not an image");
    file.close();
    QVERIFY(!imageMagickApi().convertImage(garbage.toUtf8().constData(), target.constData()));
    // A folder whose name looks like a picture: refused, the program goes on.
    const QString folder = m_dir.filePath("scans.tiff");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!imageMagickApi().convertImage(folder.toUtf8().constData(), target.constData()));
    // A path longer than the 259 characters a source may have.
    const QString longDir = m_dir.filePath(QString(120, 'a')) + "/" + QString(120, 'b');
    QVERIFY(QDir().mkpath(longDir));
    const QString longSource = longDir + "/" + QString(40, 'c') + ".png";
    QVERIFY(longSource.size() >= 260);
    QVERIFY(columnImage(4, 4).save(longSource));
    QVERIFY(!imageMagickApi().convertImage(longSource.toUtf8().constData(), target.constData()));
    QVERIFY(!QFile::exists(QString::fromUtf8(target)));
}

void TestImageMagickApi::conversionsWorkAfterTerminate()
{
    const QString source = m_dir.filePath("again.png");
    QVERIFY(columnImage(12, 8).save(source));
    for (int round = 0; round < 3; ++round) {
        imageMagickApi::terminate();
        imageMagickApi::terminate();
        const QString target = m_dir.filePath(QStringLiteral("again%1.bmp").arg(round));
        QVERIFY(imageMagickApi().convertImage(source.toUtf8().constData(), target.toUtf8().constData()));
        QCOMPARE(QImage(target).size(), QSize(12, 8));
        std::unique_ptr<QImage> cropped(imageMagickApi().cropImage(rawBytes(columnImage(12, 8)), 4, 4, true, 12, 8));
        QVERIFY(cropped);
    }
}

void TestImageMagickApi::damagedTiffRefusedByEveryReader_data()
{
    QTest::addColumn<QString>("before");
    // In this order: the first row runs before this process read any TIFF.
    QTest::newRow("nothing read before") << "";
    QTest::newRow("after a good TIFF") << "good";
    QTest::newRow("after a good TIFF and the library's end") << "good end";
}

void TestImageMagickApi::damagedTiffRefusedByEveryReader()
{
    QFETCH(QString, before);
    const QString good = m_dir.filePath("good.tif");
    QVERIFY(columnImage(40, 30).save(good, "TIFF"));
    if (before.contains("good")) {
        const QString target = m_dir.filePath("good.png");
        QVERIFY(imageMagickApi().convertImage(good.toUtf8().constData(), target.toUtf8().constData()));
        QCOMPARE(QImage(target).size(), QSize(40, 30));
    }
    if (before.contains("end"))
        imageMagickApi::terminate();

    const QString damaged = m_dir.filePath("strip past end.tif");
    QFile file(damaged);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray bytes = picture_files::tiffStripPastEnd(400, 300);
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();

    // ImageMagick gives a filled picture for it, with an error on the way.
    const QString target = m_dir.filePath("damaged.png");
    QVERIFY(!imageMagickApi().convertImage(damaged.toUtf8().constData(), target.toUtf8().constData()));
    QVERIFY(!QFile::exists(target));
    QVERIFY(!imageMagickApi().cropImage(bytes, 10, 10, false, 0, 0));
    // Qt's reader reaches libtiff's handlers of the process: ImageMagick's
    // must not be among them.
    QImageReader reader(damaged);
    QVERIFY(reader.read().isNull());
    // And ImageMagick still reads what is whole.
    const QString again = m_dir.filePath("good again.png");
    QVERIFY(imageMagickApi().convertImage(good.toUtf8().constData(), again.toUtf8().constData()));
    QCOMPARE(QImage(again).size(), QSize(40, 30));
}

QTEST_GUILESS_MAIN(TestImageMagickApi)
#include "tst_imagemagickapi.moc"
