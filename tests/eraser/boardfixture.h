#ifndef VANTORIX_TESTS_ERASER_BOARDFIXTURE_H
#define VANTORIX_TESTS_ERASER_BOARDFIXTURE_H

#include "eraser/imageboard.h"
#include "eraser/imagepainter.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

namespace boardtest {

// A smooth gradient picture, saved as PNG under dir.
inline QString writePicture(const QTemporaryDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = qRgb((x * 255) / qMax(1, size.width()), (y * 255) / qMax(1, size.height()), 128);
    }
    const QString path = dir.path() + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

// Mouse input as a user's: sent to the layer, ignored there, taken by the board.
inline void send(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void drag(QWidget* target, QPoint from, QPoint to, int steps = 4)
{
    send(target, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= steps; ++i)
        send(target, QEvent::MouseMove, from + (to - from) * i / steps, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

inline void click(QWidget* target, QPoint at)
{
    send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

// Texts of the labels of every top-level widget: a toast shows up there.
inline QStringList visibleTexts()
{
    QStringList texts;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QLabel* label : top->findChildren<QLabel*>())
            texts.append(label->text());
    }
    return texts;
}

} // namespace boardtest

#endif // VANTORIX_TESTS_ERASER_BOARDFIXTURE_H
