#ifndef VANTORIX_TESTS_ERASER_PAGEFIXTURE_H
#define VANTORIX_TESTS_ERASER_PAGEFIXTURE_H

#include "dialogs/basedialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

namespace pagetest {

// A PNG whose header names w x h but whose pixels are never needed: enough
// for the size and type checks. The file is then grown (sparse) to bytes.
inline bool writeHeaderPng(const QString& path, int w, int h, qint64 bytes = 0)
{
    auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray out(4, 0);
        qToBigEndian<quint32>(quint32(data.size()), reinterpret_cast<uchar*>(out.data()));
        const QByteArray body = type + data;
        quint32 crc = 0xFFFFFFFFu;
        for (unsigned char c : body) {
            crc ^= c;
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        QByteArray tail(4, 0);
        qToBigEndian<quint32>(crc ^ 0xFFFFFFFFu, reinterpret_cast<uchar*>(tail.data()));
        return out + body + tail;
    };
    QByteArray ihdr(13, 0);
    qToBigEndian<quint32>(quint32(w), reinterpret_cast<uchar*>(ihdr.data()));
    qToBigEndian<quint32>(quint32(h), reinterpret_cast<uchar*>(ihdr.data() + 4));
    ihdr[8] = 8;
    ihdr[9] = 2;
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", QByteArray(8, 0))
                           + chunk("IEND", QByteArray());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size())
        return false;
    return bytes <= png.size() || file.resize(bytes);
}

// A PNG of w x h black pixels that decodes whole (one bit a pixel, so a
// large one stays small), grown with bytes after its end to bytes.
inline bool writeBlankPng(const QString& path, int w, int h, qint64 bytes = 0)
{
    QImage image(w, h, QImage::Format_Mono);
    image.fill(0);
    if (!image.save(path, "PNG"))
        return false;
    QFile file(path);
    return bytes <= file.size() || file.resize(bytes);
}

// Answers the next modal dialog (question or message) by clicking one of
// its buttons, and keeps the texts it showed; toasts are read as they show.
class DialogAnswerer : public QObject
{
public:
    explicit DialogAnswerer(const QString& button)
        : m_button(button)
    {
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_timer.start(20);
    }

    QStringList texts;

private:
    void poll()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            auto* dialog = qobject_cast<BaseDialog*>(window);
            if (dialog && dialog != m_answered) {
                if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("msgLabel"))) {
                    m_answered = dialog;
                    texts.append(label->text());
                    if (auto* button = dialog->findChild<QAbstractButton*>(m_button))
                        button->click();
                    return;
                }
            }
            // Toasts are frameless dialogs living as children of their window.
            for (QDialog* toast : window->findChildren<QDialog*>()) {
                if (!toast->isVisible() || qobject_cast<BaseDialog*>(toast))
                    continue;
                for (QLabel* label : toast->findChildren<QLabel*>()) {
                    if (!label->text().isEmpty() && !texts.contains(label->text()))
                        texts.append(label->text());
                }
            }
        }
    }

    QString m_button;
    QTimer m_timer;
    QPointer<QWidget> m_answered;
};

} // namespace pagetest

#endif // VANTORIX_TESTS_ERASER_PAGEFIXTURE_H
