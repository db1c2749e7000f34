// Small pictures for the filter tests: asymmetric, so a mirrored read-back
// or exchanged red and blue channels show.
#pragma once

#include <QColor>
#include <QImage>

namespace filterpictures {

// A gradient with a different colour in each corner and varying alpha.
inline QImage asymmetric(int w = 23, int h = 17)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 255) / (w - 1), (y * 200) / (h - 1), (x * y * 7) % 256,
                                     128 + ((x + y) % 128)));
    img.setPixel(0, 0, qRgba(250, 10, 20, 255));
    return img;
}

// Black, white and grey texels of a mask.
inline QImage mask()
{
    QImage img(4, 3, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 255));
    img.setPixel(1, 0, qRgba(255, 255, 255, 255));
    img.setPixel(2, 0, qRgba(255, 255, 255, 40));
    img.setPixel(3, 0, qRgba(128, 128, 128, 255));
    img.setPixel(0, 2, qRgba(255, 254, 255, 255));
    img.setPixel(3, 2, qRgba(0, 0, 1, 0));
    return img;
}

inline int maxChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = qMax(worst, qAbs(qRed(p) - qRed(q)));
            worst = qMax(worst, qAbs(qGreen(p) - qGreen(q)));
            worst = qMax(worst, qAbs(qBlue(p) - qBlue(q)));
            worst = qMax(worst, qAbs(qAlpha(p) - qAlpha(q)));
        }
    return worst;
}

} // namespace filterpictures
