/*
 * Places a toast and hides it after a delay that starts with each showing.
 */
#include "ui/downloadtoast.h"

#include <QGuiApplication>
#include <QScreen>

DownloadToast::DownloadToast(QWidget *parent)
    : QDialog(parent)
{
}

DownloadToast::~DownloadToast()
{
    if (m_timer.isActive())
        m_timer.stop();
}

void DownloadToast::finishSetup()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint | Qt::WindowStaysOnTopHint);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The size must be final by now: on a free area of 1920 by 1040 at 0,0, a toast of 300 by
        // 100 goes to 1619,939.
        move(area.right() - width(), area.bottom() - height());
    }
    m_timer.setInterval(5000);
    connect(&m_timer, &QTimer::timeout, this, &DownloadToast::onTimeout);
    setAttribute(Qt::WA_TranslucentBackground);
    raise();
}

void DownloadToast::showEvent(QShowEvent *event)
{
    // Starting a running timer begins its delay anew.
    m_timer.start();
    QDialog::showEvent(event);
}

void DownloadToast::onCloseClicked()
{
    hide();
}

void DownloadToast::onTimeout()
{
    m_timer.stop();
    hide();
}
