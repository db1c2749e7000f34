#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADGUIDEWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADGUIDEWD_H

#include "tesk_component_downloader_global.h"

#include <QWidget>

namespace Ui {
class DownloadGuideWd;
}

// The empty state of both lists: tells the user to copy a link and paste it;
// a click on it pastes like the "+ Paste Link" button.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadGuideWd : public QWidget
{
    Q_OBJECT
public:
    explicit DownloadGuideWd(QWidget *parent = nullptr);
    ~DownloadGuideWd() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    bool isAllSites() const;
    void applyAllSitesTexts();

    Ui::DownloadGuideWd *ui;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADGUIDEWD_H
