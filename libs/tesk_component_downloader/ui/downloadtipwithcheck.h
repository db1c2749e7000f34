/*
 * Declares the toast with a check button; its owner sets icon and text, shows it and connects to
 * the signal to react to the button.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADTIPWITHCHECK_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADTIPWITHCHECK_H

#include "ui/downloadtoast.h"

#include <QPixmap>

namespace Ui {
class DownloadTipWithCheck;
}

class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadTipWithCheck : public DownloadToast
{
    Q_OBJECT
public:
    explicit DownloadTipWithCheck(QWidget *parent = nullptr);
    ~DownloadTipWithCheck() override;

    void setIcon(const QPixmap &pixmap);
    void setTipText(const QString &text);
    QString tipText() const;

signals:
    // Sent on a click of the check button, not when the toast is closed or times out.
    void sOpenDownloaded();

public slots:
    void onCheckClicked();

private:
    Ui::DownloadTipWithCheck *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADTIPWITHCHECK_H
