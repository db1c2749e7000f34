#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADTOAST_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADTOAST_H

#include "tesk_component_downloader_global.h"

#include <QDialog>
#include <QTimer>

// What both download toasts share: frameless, on top, in the bottom-right
// corner of the screen's free area, hidden again 5 s after each showing.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadToast : public QDialog
{
    Q_OBJECT
public:
    explicit DownloadToast(QWidget *parent = nullptr);
    ~DownloadToast() override;

    // Tests shorten the 5 s.
    void setHideDelay(int msec) { m_timer.setInterval(msec); }
    int hideDelay() const { return m_timer.interval(); }

public slots:
    void onCloseClicked();
    void onTimeout();

protected:
    // Call once the form is built: flags, place, timer.
    void finishSetup();
    void showEvent(QShowEvent *event) override;

private:
    QTimer m_timer;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADTOAST_H
