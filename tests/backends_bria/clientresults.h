#ifndef TESTS_BACKENDS_BRIA_CLIENTRESULTS_H
#define TESTS_BACKENDS_BRIA_CLIENTRESULTS_H

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QString>
#include <QVariant>

// One result signal of a web-API client, as a test reads it.
struct ClientResult {
    int code = 0;
    QString file;
    QString info;
    QString source;
    int id = 0;
};

inline ClientResult clientResult(const QSignalSpy &spy, int index = 0)
{
    const QList<QVariant> args = spy.at(index);
    return ClientResult{args.at(0).toInt(), args.at(1).toString(), args.at(2).toString(), args.at(3).toString(),
                        args.at(4).toInt()};
}

// A dark subject in the middle of a light, slightly noisy background: what
// a cut-out should keep and drop is plain.
inline QImage subjectPicture(const QSize &size = QSize(160, 120))
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int n = (x * 7 + y * 13) % 9;
            image.setPixel(x, y, qRgb(225 + n, 228 + n, 220 + n));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 40, 150));
    painter.drawEllipse(QRectF(size.width() * 0.3, size.height() * 0.3, size.width() * 0.4, size.height() * 0.4));
    return image;
}

#endif // TESTS_BACKENDS_BRIA_CLIENTRESULTS_H
