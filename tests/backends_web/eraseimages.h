/*
 * Builds the small test pictures and turns them into the PNG bytes or Base64 text that a request
 * carries. picture() and mask() paint the same markedArea(), so at the default size the white of
 * the mask lies exactly over the red block. Tests walk that rectangle to tell pixels that must
 * change from those that must not.
 */
#ifndef ERASEIMAGES_H
#define ERASEIMAGES_H

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

// A picture with a red "watermark" block on a smooth background, and the
// black-and-white mask over that block, as the eraser sends them.
namespace eraseimages {

inline const QRect &markedArea()
{
    static const QRect area(40, 24, 18, 14);
    return area;
}

inline QImage picture(int shift = 0)
{
    QImage image(96, 64, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 + x + shift, 90 + y, 160 - x / 2));
    }
    QPainter painter(&image);
    painter.fillRect(markedArea(), QColor(255, 0, 0));
    return image;
}

inline QImage mask(QSize size = QSize(96, 64))
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(Qt::black);
    QPainter painter(&mask);
    painter.fillRect(markedArea(), Qt::white);
    return mask;
}

inline QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QString base64Png(const QImage &image)
{
    return QString::fromLatin1(pngBytes(image).toBase64());
}

// Even with a shift of 30 the background's red peaks at 40 + 95 + 30 = 165, so the smooth part
// does not count as reddish.
inline bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

} // namespace eraseimages

#endif // ERASEIMAGES_H
