// Small generated pictures and masks for the picture library's tests.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>

namespace testpictures {

// A red disc on a plain light background.
inline QImage disc(int w = 320, int h = 240)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(235, 238, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 40));
    p.drawEllipse(QPoint(w / 2, h / 2), h / 3, h / 3);
    return img;
}

// A blue disc on the left and a green disc on the right, on white.
inline QImage twoDiscs()
{
    QImage img(400, 240, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 200));
    p.drawEllipse(QPoint(110, 120), 70, 70);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(QPoint(290, 120), 70, 70);
    return img;
}

// A textured picture with a black square "watermark" at (100, 60, 60, 40).
inline QImage stamped()
{
    QImage img(320, 200, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(80 + x / 4, 120 + y / 4, 160 + ((x + y) % 16)));
    QPainter p(&img);
    p.fillRect(100, 60, 60, 40, Qt::black);
    return img;
}

inline bool save(const QImage& img, const QString& path)
{
    return img.save(path, "PNG");
}

} // namespace testpictures
