#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERSETTING_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERSETTING_H

#include "tesk_component_downloader_global.h"

#include <QObject>

#include <atomic>

// How the hosting program tells the component which addresses it accepts.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderSetting : public QObject
{
    Q_OBJECT
public:
    enum DownloadUrlType {
        AllSupportedSites = 0,
        SingleSite = 1, // TikTok addresses only
    };
    Q_ENUM(DownloadUrlType)

    // Created once, safely against concurrent first calls.
    static DownloaderSetting *Instance();
    ~DownloaderSetting() override;

    DownloadUrlType getSupportedDownloadUrlType() const;
    void setSupportedDownloadUrlType(DownloadUrlType type);

private:
    DownloaderSetting();

    static DownloaderSetting *instance_;
    std::atomic<int> m_urlType{AllSupportedSites};
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERSETTING_H
