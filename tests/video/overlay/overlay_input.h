#ifndef TESTS_VIDEO_OVERLAY_INPUT_H
#define TESTS_VIDEO_OVERLAY_INPUT_H

// Mouse input as a user's would arrive, a shown overlay surface, and a
// catcher for modal toasts.

#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace overlay_input {

inline void send(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton button,
                 Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent event(type, local, w->mapToGlobal(local), button, buttons, mods);
    qApp->notify(w, &event);
}

// Through QTest, so the press is spontaneous and gives focus as a real one does.
// QTest reads (0, 0) as "the centre": that corner goes in directly.
inline void press(QWidget* w, const QPoint& local)
{
    if (local.isNull())
        send(w, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    else
        QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, local);
}

inline void moveHeld(QWidget* w, const QPoint& local)
{
    send(w, QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton);
}

inline void release(QWidget* w, const QPoint& local)
{
    if (local.isNull())
        send(w, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    else
        QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, local);
}

// A 960 x 540 overlay surface of a 1920 x 1080 video in a new shown window
// made active; the caller waits for the activation and owns host.
inline ContainerWd* showSurface(QWidget*& host)
{
    TContainer::resetCascade();
    host = new QWidget;
    host->resize(960, 540);
    auto* surface = new ContainerWd(host);
    surface->setGeometry(0, 0, 960, 540);
    surface->sourceWidth = 1920;
    surface->sourceHeight = 1080;
    host->show();
    QApplication::setActiveWindow(host);
    return surface;
}

// Closes every modal toast the moment it shows and keeps its texts.
class ToastCatcher : public QObject
{
public:
    explicit ToastCatcher(QWidget* window)
        : m_window(window)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sweep(); });
        m_timer.start();
    }
    QStringList texts;

private:
    void sweep()
    {
        if (!m_window)
            return;
        const auto dialogs = m_window->findChildren<QDialog*>();
        for (QDialog* dialog : dialogs) {
            if (!dialog->isVisible())
                continue;
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts << label->text();
            dialog->close();
        }
    }
    QPointer<QWidget> m_window;
    QTimer m_timer;
};

} // namespace overlay_input

#endif // TESTS_VIDEO_OVERLAY_INPUT_H
