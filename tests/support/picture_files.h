#ifndef TESTS_SUPPORT_PICTURE_FILES_H
#define TESTS_SUPPORT_PICTURE_FILES_H

// Picture files a camera or an attacker would make and Qt cannot write:
// photos with an EXIF orientation tag, and headers of huge pictures
// without their pixels.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QList>
#include <QRect>

namespace picture_files {

// Where a picture is not transparent.
inline QRect inkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// img as a JPEG whose EXIF block carries the orientation tag.
inline QByteArray jpegWithOrientation(const QImage& img, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPEG", 95);
    QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    exif += char(0);
    exif += char(orientation);
    exif += QByteArray(6, '\0'); // value padding, no next directory
    const int length = exif.size() + 2;
    jpeg.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 0xFF) + exif);
    return jpeg;
}

inline QByteArray bigEndian32(quint32 v)
{
    return QByteArray(1, char(v >> 24)) + char((v >> 16) & 0xFF) + char((v >> 8) & 0xFF) + char(v & 0xFF);
}

inline quint32 crc32Of(const QByteArray& data)
{
    quint32 c = 0xFFFFFFFFu;
    for (const char byte : data) {
        c ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

// Only the header of a huge PNG: its declared size, no pixels.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray ihdr = QByteArray("IHDR") + bigEndian32(width) + bigEndian32(height) + QByteArray("\x08\x00\x00\x00\x00", 5);
    const quint32 crc = crc32Of(ihdr);
    // The start of the pixel data, so readers find the header complete.
    const QByteArray idat = QByteArray("IDAT") + QByteArray("\x78\x9c", 2);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + ihdr + bigEndian32(crc) + bigEndian32(2) + idat
           + bigEndian32(crc32Of(idat)) + bigEndian32(0) + QByteArray("IEND") + bigEndian32(0xAE426082);
}

// A JPEG frame header declaring the size, without scan data.
inline QByteArray jpegHeader(quint16 width, quint16 height)
{
    QByteArray out("\xFF\xD8\xFF\xC0\x00\x0B\x08", 7);
    out += char(height >> 8);
    out += char(height & 0xFF);
    out += char(width >> 8);
    out += char(width & 0xFF);
    out += QByteArray("\x01\x01\x11\x00\xFF\xD9", 6);
    return out;
}

// Bytes past the value's fourth are zero padding: shifting a 32-bit value by
// 32 or more is undefined.
inline QByteArray littleEndian(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char(i < 4 ? (v >> (8 * i)) & 0xFF : 0);
    return out;
}

inline QByteArray bmpHeader(quint32 width, quint32 height)
{
    return QByteArray("BM") + littleEndian(0, 8) + littleEndian(54, 4) + littleEndian(40, 4) + littleEndian(width, 4)
           + littleEndian(height, 4) + littleEndian(1, 2) + littleEndian(24, 2) + littleEndian(0, 24);
}

// A grey, uncompressed TIFF whose one strip starts past the end of the file.
inline QByteArray tiffStripPastEnd(quint32 width, quint32 height)
{
    QByteArray ifd = littleEndian(8, 2); // entries, in tag order
    const auto entry = [&ifd](quint16 tag, quint16 type, quint32 value) {
        ifd += littleEndian(tag, 2) + littleEndian(type, 2) + littleEndian(1, 4) + littleEndian(value, 4);
    };
    constexpr quint16 kShort = 3;
    constexpr quint16 kLong = 4;
    entry(256, kLong, width);             // ImageWidth
    entry(257, kLong, height);            // ImageLength
    entry(258, kShort, 8);                // BitsPerSample
    entry(259, kShort, 1);                // Compression: none
    entry(262, kShort, 1);                // PhotometricInterpretation: black is zero
    entry(273, kLong, 1000000);           // StripOffsets: past the end
    entry(278, kLong, height);            // RowsPerStrip
    entry(279, kLong, width * height);    // StripByteCounts
    ifd += littleEndian(0, 4);            // no next directory
    return QByteArray("II*\0", 4) + littleEndian(8, 4) + ifd;
}

// A picture of noise: every part of its file carries pixels, so a file cut
// anywhere after its header misses some of them.
inline QImage noise(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    quint32 state = 2463534242u;
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(img.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            line[x] = 0xFF000000u | (state & 0xFFFFFFu);
        }
    }
    return img;
}

inline QByteArray encoded(const QImage& img, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(img);
    return bytes;
}

// The damaged and odd pictures every way in must refuse.
struct DamagedPicture
{
    const char* name;  // file name, with the ending a user would see
    QByteArray bytes;
};

inline QList<DamagedPicture> damagedPictures()
{
    const QImage photo = noise(QSize(400, 300));
    const QByteArray png = encoded(photo, "PNG");
    const QByteArray jpeg = encoded(photo, "JPEG");
    return {
        {"cut.png", png.left(png.size() / 2)},
        {"cut.jpg", jpeg.left(jpeg.size() / 2)},
        {"tiny.png", encoded(noise(QSize(1, 1)), "PNG")},
        {"bomb.png", pngHeader(100000, 100000)},
        {"empty.png", QByteArray()},
        {"strip past end.tif", tiffStripPastEnd(400, 300)},
    };
}

} // namespace picture_files

#endif // TESTS_SUPPORT_PICTURE_FILES_H
