/*
 * Declares the plain toast, an icon, a text and a close button, whose owner sets the content and
 * then shows it; the base class hides it again.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADTIP_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADTIP_H

#include "ui/downloadtoast.h"

#include <QPixmap>

namespace Ui {
class DownloadTip;
}

class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadTip : public DownloadToast
{
    Q_OBJECT
public:
    explicit DownloadTip(QWidget *parent = nullptr);
    ~DownloadTip() override;

    void setIcon(const QPixmap &pixmap);
    void setTipText(const QString &text);
    QString tipText() const;

private:
    Ui::DownloadTip *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADTIP_H
