#ifndef BOARDTESTIMAGES_H
#define BOARDTESTIMAGES_H

#include <QByteArray>
#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>

// Pictures the board tests make at run time.
namespace BoardTestImages {

// Top half `top`, bottom half `bottom`.
inline QImage halves(QSize size, QColor top, QColor bottom, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(size, format);
    image.fill(bottom);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 2, top);
    return image;
}

inline bool writePng(const QString& path, const QImage& image)
{
    return image.save(path, "PNG");
}

// A JPEG whose EXIF orientation is `orientation` (6: turn 90 degrees clockwise to show).
inline bool writeJpegWithOrientation(const QString& path, const QImage& stored, quint16 orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!stored.save(&buffer, "JPEG", 95))
        return false;
    // APP1 "Exif" with a little-endian TIFF header and one IFD entry.
    QByteArray tiff = QByteArray::fromHex("49492a0008000000" "0100" "120103000100000000000000" "00000000");
    tiff[8 + 2 + 8] = char(orientation & 0xff);
    tiff[8 + 2 + 9] = char(orientation >> 8);
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2;
    QByteArray app1 = QByteArray::fromHex("ffe1");
    app1.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    jpeg.insert(2, app1);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace BoardTestImages

#endif // BOARDTESTIMAGES_H
