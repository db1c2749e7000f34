/*
 * Runs the picture helpers against embedded resources and against files the tests write
 * themselves. The helpers at the top build encoded bytes in memory, write_file() puts them into
 * the shared temporary folder, and the slots pass the resulting path to the function under test.
 * Qt Test runs slots in the order they are declared, and the first one needs a process that has
 * read no picture yet, so new slots go after it. Slots share one folder, so a reused file name
 * overwrites the earlier file.
 */
#include <QtTest>

#include "picture_files.h"
#include "utils.h"
#include "media/image_utils.h"

#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

namespace {

// Encodes a solid red picture in memory. The buffer has no file name to take a format from, so the
// format is passed by name.
QByteArray jpeg_bytes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return data;
}

// A JPEG carrying an EXIF orientation tag (1..8) right after its start marker.
QByteArray jpeg_with_orientation(const QSize& stored, quint16 orientation)
{
    // The length is passed because the data holds zero bytes, at which a plain C string would end.
    // "MM" declares big-endian order, so the numbers that follow are written high byte first.
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01", 2);                       // one entry
    tiff += QByteArray("\x01\x12\x00\x03\x00\x00\x00\x01", 8); // Orientation, SHORT, 1 value
    // The two-byte value sits at the front of a four-byte field and two zero bytes fill the rest:
    // orientation 6 becomes 00 06 00 00.
    tiff += char(orientation >> 8);
    tiff += char(orientation & 0xff);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0'); // no next IFD
    QByteArray app1 = QByteArray("Exif\x00\x00", 6) + tiff;
    // A JPEG segment length counts its own two bytes but not the marker. Here the TIFF part is 26
    // bytes, the Exif prefix makes it 32, and the length written is 34.
    const int length = app1.size() + 2;
    QByteArray segment("\xff\xe1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xff);
    segment += app1;
    QByteArray jpeg = jpeg_bytes(stored);
    // The start marker takes the first two bytes, so offset 2 is the earliest place a segment may
    // stand.
    jpeg.insert(2, segment);
    return jpeg;
}

// Returns the full path, or an empty string if the file can't be opened or is written short. The
// file is closed on return, so the caller can read it at once. An existing file of that name is
// replaced.
QString write_file(const QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
        return QString();
    return path;
}

QByteArray image_bytes(const char* format, const QSize& size = QSize(40, 30))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return data;
}

QByteArray webp_header()
{
    // The RIFF/WEBP signature is what content detection looks at.
    QByteArray data("RIFF\x24\x00\x00\x00WEBPVP8 ", 16);
    // Filler stands where picture data would be, so these bytes suit tests of type detection, not
    // of decoding.
    data += QByteArray(32, '\x01');
    return data;
}

// Gives the same 512 bytes on each run, so the detected type is repeatable. The step 37 is odd, so
// the loop passes through all 256 byte values before it repeats; the first two bytes, 11 and 48,
// are then overwritten with 0 and 1.
QByteArray binary_noise()
{
    QByteArray data;
    for (int i = 0; i < 512; ++i)
        data += char((i * 37 + 11) & 0xff);
    data[0] = '\x00';
    data[1] = '\x01';
    return data;
}

// Looks for a loaded plugin library in the memory map that Linux keeps for this process, where
// libraries are listed by path. If the map can't be opened the answer is false.
bool image_plugins_loaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

} // namespace

// A slot whose name ends in _data supplies the rows for the slot of the same name, which then runs
// once per row.
class TestImageUtils : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;

private slots:
    // First: no picture may have been read in this process before.
    void resourcePngReadWithoutPlugins()
    {
        // Checked before and after the read: the first check proves the starting state, the last
        // that reading the resource loaded no plugin.
        QVERIFY(!image_plugins_loaded());
        const QPixmap pixmap = resource_pixmap(QStringLiteral(":/imageutils/pixel@2x.png"));
        // The size is in device pixels. With the ratio of 2 taken from the @2x name, the picture
        // covers 2x1 logical pixels.
        QCOMPARE(pixmap.size(), QSize(4, 2));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        QCOMPARE(pixmap.toImage().pixelColor(3, 1), QColor(Qt::red));
        QVERIFY(!image_plugins_loaded());
    }

    void resourcePixmapFallsBack()
    {
        // A JPEG under a PNG name still reads, the ordinary way.
        const QPixmap jpeg = resource_pixmap(QStringLiteral(":/imageutils/jpeg_named.png"));
        QCOMPARE(jpeg.size(), QSize(4, 2));
        // JPEG is lossy, so a blue value from 248 to 255 is accepted instead of an exact match.
        QVERIFY(qAbs(jpeg.toImage().pixelColor(0, 0).blue() - 255) < 8);
        QVERIFY(resource_pixmap(QStringLiteral(":/imageutils/missing.png")).isNull());

        const QString onDisk = write_file(m_dir, "disk.jpg", jpeg_bytes(QSize(5, 3)));
        QCOMPARE(resource_pixmap(onDisk).size(), QSize(5, 3));
    }

    void prefetchedPictureIsTheSame()
    {
        const QString path = QStringLiteral(":/imageutils/pixel@2x.png");
        // The reference is read before anything is prefetched, so it can't come from the
        // prefetched copies it is compared with.
        const QImage fresh = resource_pixmap(path).toImage();
        // Names that are no resource PNG are passed over.
        // Listed twice: handed out twice, then read afresh.
        prefetch_resource_pixmaps({path, QStringLiteral(":/imageutils/missing.png"), path,
                                   QStringLiteral(":/imageutils/jpeg_named.png"), m_dir.filePath("none.png")});
        for (int use = 0; use < 3; ++use) {
            const QPixmap pixmap = resource_pixmap(path);
            QCOMPARE(pixmap.devicePixelRatio(), 2.0);
            QCOMPARE(pixmap.toImage(), fresh);
        }
        QVERIFY(qAbs(resource_pixmap(QStringLiteral(":/imageutils/jpeg_named.png")).toImage().pixelColor(0, 0).blue()
                     - 255) < 8);
    }

    // None of these paths needs to exist, as the name alone decides. Case is ignored, the last
    // suffix counts ("a.b.tiff" passes as tiff), and "apng" fails because its ending has no dot
    // before it.
    void supportedImageNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("upper case") << "/x/a.JPG" << true;
        QTest::newRow("mixed case") << "/x/a.Png" << true;
        QTest::newRow("heic") << "a.heic" << true;
        QTest::newRow("svg") << "a.svg" << true;
        QTest::newRow("tiff") << "a.b.tiff" << true;
        QTest::newRow("gif") << "a.gif" << false;
        QTest::newRow("no dot") << "apng" << false;
        QTest::newRow("empty") << "" << false;
    }
    void supportedImageNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, accepted);
        QCOMPARE(is_supported_image_file(path), accepted);
    }

    void nameOnlyForSupportedImage()
    {
        const QString text = write_file(m_dir, "text.png", "just some words\n");
        QVERIFY(is_supported_image_file(text));
        QVERIFY(!is_image_file(text));
    }

    // Most names contradict their contents on purpose. The expected suffix follows the bytes, so a
    // JPEG named b.png gives "jpg", and plain text gives "plain" whatever its name.
    void contentDecides_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("image");
        QTest::addColumn<bool>("video");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("jpeg named txt") << jpeg_bytes({8, 8}) << "a.txt" << true << false << "jpg";
        QTest::newRow("jpeg named png") << jpeg_bytes({8, 8}) << "b.png" << true << false << "jpg";
        QTest::newRow("png") << image_bytes("PNG") << "c.dat" << true << false << "png";
        QTest::newRow("bmp") << image_bytes("BMP") << "d.jpg" << true << false << "bmp";
        QTest::newRow("webp") << webp_header() << "e" << true << false << "webp";
        QTest::newRow("text named png") << QByteArray("hello there\n") << "f.png" << false << false << "plain";
        // Content of no known type is refused as an image but still passes as a video under this
        // .mp4 name.
        QTest::newRow("unknown binary") << binary_noise() << "g.mp4" << false << true << "octet-stream";
    }
    void contentDecides()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(bool, image);
        QFETCH(bool, video);
        QFETCH(QString, suffix);
        const QString path = write_file(m_dir, name, data);
        QVERIFY(!path.isEmpty());
        QCOMPARE(is_image_file(path), image);
        QCOMPARE(is_video_file(path), video);
        QCOMPARE(get_image_suffix(path), suffix);
    }

    // Despite its name, is_png_file() accepts JPEG data too. The last row matches the first four
    // bytes of the PNG signature but not the remaining four, so a check of the leading bytes alone
    // would wrongly pass it.
    void pngOrJpegSignature_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("expected");
        QTest::newRow("png") << image_bytes("PNG") << true;
        QTest::newRow("jpeg passes too") << jpeg_bytes({8, 8}) << true;
        QTest::newRow("bmp") << image_bytes("BMP") << false;
        QTest::newRow("not an image") << QByteArray("\x89PNG but not really", 19) << false;
    }
    void pngOrJpegSignature()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, expected);
        // The file is named after the row and has no picture suffix, so the name can't help the
        // result.
        const QString path = write_file(m_dir, QString("sig_%1").arg(QTest::currentDataTag()), data);
        QCOMPARE(is_png_file(path), expected);
    }

    void pngHeaderSize()
    {
        const QString png = write_file(m_dir, "wh.png", image_bytes("PNG", {123, 45}));
        QSize size;
        QVERIFY(GetPngWH(png, size));
        QCOMPARE(size, QSize(123, 45));

        const QString shortFile = write_file(m_dir, "short.png", QByteArray("\x89PNG", 4));
        // An unusual starting value shows that a failed call leaves the caller's size alone.
        QSize untouched(7, 7);
        QVERIFY(!GetPngWH(shortFile, untouched));
        QCOMPARE(untouched, QSize(7, 7));
        QVERIFY(!GetPngWH(m_dir.filePath("missing.png"), untouched));
    }

    // The stored sides differ, 400 by 200, so a swap of width and height shows up in the result.
    void sizeWithOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("none") << 1 << QSize(400, 200);
        QTest::newRow("180") << 3 << QSize(400, 200);
        QTest::newRow("90") << 6 << QSize(200, 400);
        QTest::newRow("270") << 8 << QSize(200, 400);
        // Mirrored quarter turns keep the stored sides.
        QTest::newRow("mirrored 90") << 5 << QSize(400, 200);
        QTest::newRow("mirrored 270") << 7 << QSize(400, 200);
    }
    void sizeWithOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        const QString path = write_file(m_dir, QString("orient%1.jpg").arg(orientation),
                                        jpeg_with_orientation({400, 200}, quint16(orientation)));
        QCOMPARE(image_size(path), shown);
    }

    void sizeOfMissingAndBroken()
    {
        // The two failures differ: a missing file gives 0x0, unreadable content gives -1x-1.
        // QSize::isValid() is true for 0x0, so isEmpty() is the test that catches both.
        QCOMPARE(image_size(m_dir.filePath("nothing.jpg")), QSize(0, 0));
        const QString text = write_file(m_dir, "words.jpg", "not an image at all");
        QCOMPARE(image_size(text), QSize(-1, -1));
    }

    // The limit applies to the picture as shown, after rotation. Orientation 6 turns 400x200 into
    // 200x400; fitting that into 100x100 scales by a quarter and gives 50x100. A default QSize()
    // means no limit, and a limit larger than the picture changes nothing.
    void decodeScaledAndRotated_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("limit");
        QTest::addColumn<QSize>("decoded");
        QTest::newRow("full size") << 6 << QSize() << QSize(200, 400);
        QTest::newRow("rotated into 100x100") << 6 << QSize(100, 100) << QSize(50, 100);
        QTest::newRow("upright into 100x100") << 1 << QSize(100, 100) << QSize(100, 50);
        QTest::newRow("never scaled up") << 1 << QSize(1000, 1000) << QSize(400, 200);
    }
    void decodeScaledAndRotated()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, limit);
        QFETCH(QSize, decoded);
        const QString path = write_file(m_dir, QString("photo%1.jpg").arg(orientation),
                                        jpeg_with_orientation({400, 200}, quint16(orientation)));
        QImage image;
        QVERIFY(image_from_file(image, path, limit));
        QCOMPARE(image.size(), decoded);
        QPixmap pixmap;
        QVERIFY(pixmap_from_file(pixmap, path, limit));
        QCOMPARE(pixmap.size(), decoded);
    }

    void decodeFailures()
    {
        QImage image;
        QPixmap pixmap;
        QVERIFY(!image_from_file(image, m_dir.filePath("none.png")));
        QVERIFY(!pixmap_from_file(pixmap, m_dir.filePath("none.png")));
        const QString text = write_file(m_dir, "text_again.png", "plain words");
        QVERIFY(!image_from_file(image, text));
        QVERIFY(!pixmap_from_file(pixmap, text));
        // A truncated PNG is recognised but cannot be decoded.
        const QString cut = write_file(m_dir, "cut.png", image_bytes("PNG", {64, 64}).left(40));
        // The signature and header chunk fill the first 33 of the 40 bytes, so the dimensions are
        // readable while the 7 bytes left can't hold another whole chunk.
        QVERIFY(!image_from_file(image, cut));
        QVERIFY(image.isNull());
    }

    void wholePictureDecodes_data()
    {
        using namespace picture_files;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("decodes");
        const QImage photo = noise(QSize(400, 300));
        const QByteArray png = encoded(photo, "PNG");
        const QByteArray jpeg = encoded(photo, "JPEG");
        const QByteArray progressive = encoded(photo, "JPEG", true);
        // A camera's preview picture, whole, inside a segment of its own.
        QByteArray preview = encoded(noise(QSize(16, 16)), "JPEG");
        // The length is worked out from the bare preview before prepend() changes it. It must fit
        // in 16 bits, which the small 16x16 picture ensures.
        preview.prepend(QByteArray("\xFF\xE1", 2) + char((preview.size() + 2) >> 8) + char((preview.size() + 2) & 0xFF));
        // The preview brings its own start and end markers, so a reader that searches for the
        // first end marker instead of skipping the segment by its length would stop too early.
        const QByteArray withPreview = jpeg.left(2) + preview + jpeg.mid(2);

        QTest::newRow("png") << "whole.png" << png << true;
        QTest::newRow("jpeg") << "whole.jpg" << jpeg << true;
        QTest::newRow("progressive jpeg") << "prog.jpg" << progressive << true;
        QTest::newRow("jpeg with a preview") << "preview.jpg" << withPreview << true;
        QTest::newRow("jpeg with bytes after its end") << "tail.jpg" << jpeg + QByteArray(100, 'x') << true;
        QTest::newRow("large picture") << "large.jpg" << encoded(noise(QSize(3000, 2000)), "JPEG") << true;
        QTest::newRow("1x1 decodes") << "dot.png" << encoded(noise(QSize(1, 1)), "PNG") << true;
        QTest::newRow("text named png") << "text.png" << QByteArray("plain words") << false;
        QTest::newRow("jpeg frame without scan") << "frame.jpg" << jpegHeader(400, 300) << false;
        QTest::newRow("progressive jpeg cut") << "prog_cut.jpg" << progressive.left(progressive.size() / 2) << false;
        // The cut keeps the start marker, the whole preview segment and about half of the main
        // picture. The preview's end marker is therefore present, yet it must not count as the end
        // of the file.
        QTest::newRow("jpeg cut in its preview's wake")
            << "preview_cut.jpg" << withPreview.left(preview.size() + 2 + jpeg.size() / 2) << false;
        // Removes just the two-byte end marker, which is enough for the picture to count as
        // incomplete.
        QTest::newRow("jpeg cut just before its end") << "end_cut.jpg" << jpeg.chopped(2) << false;
        for (const DamagedPicture& damaged : damagedPictures()) {
            // Rows added here expect decoding to fail, so the tiny.png entry is passed over.
            if (QByteArray(damaged.name) != "tiny.png")
                QTest::newRow(damaged.name) << damaged.name << damaged.bytes << false;
        }
    }
    void wholePictureDecodes()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, decodes);
        const QString path = write_file(m_dir, name, bytes);
        QVERIFY(!path.isEmpty());
        QCOMPARE(image_decodes(path), decodes);
    }
};

// QPixmap needs a GUI application object, which this macro creates before the slots run.
QTEST_MAIN(TestImageUtils)
#include "tst_imageutils.moc"
