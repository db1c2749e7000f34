// Shared by the benches: a photo-like 4000 x 3000 picture (soft gradient,
// grain, one dark subject) and the median of timed rounds.
#ifndef BENCH_BENCHPHOTO_H
#define BENCH_BENCHPHOTO_H

#include <QImage>
#include <QList>
#include <QPainter>

#include <algorithm>

// Builds the picture from a fixed seed, so every call gives the same pixels and timings stay
// comparable, while benchMedian separately reduces a list of times to one figure.
inline QImage benchPhoto()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            // Uses the higher bits because this generator's low bits repeat quickly; the grain
            // runs from -6 to 6.
            const int noise = int((seed >> 16) % 13) - 6;
            line[x] = qRgb(qBound(0, 170 + x / 80 + noise, 255), qBound(0, 150 + y / 60 + noise, 255), 190 + noise);
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 70, 40));
    painter.drawEllipse(QPoint(2000, 1600), 900, 1150);
    return image;
}

// Sorts its own copy, so the caller's list keeps its order.
inline double benchMedian(QList<qint64> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const int n = values.size();
    // Dividing by 2.0 keeps the half: middle values 4 and 7 give 5.5.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

#endif // BENCH_BENCHPHOTO_H
