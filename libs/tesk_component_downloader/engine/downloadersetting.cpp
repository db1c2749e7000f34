/*
 * Keeps one process-wide setting, the kind of address accepted, in an atomic int, so one thread
 * can read it while another stores a new value without a lock.
 */
#include "engine/downloadersetting.h"

#include <mutex>

DownloaderSetting *DownloaderSetting::instance_ = nullptr;

DownloaderSetting *DownloaderSetting::Instance()
{
    static std::once_flag once;
    std::call_once(once, [] { instance_ = new DownloaderSetting; });
    return instance_;
}

DownloaderSetting::DownloaderSetting()
    : QObject(nullptr)
{
}

DownloaderSetting::~DownloaderSetting() = default;

DownloaderSetting::DownloadUrlType DownloaderSetting::getSupportedDownloadUrlType() const
{
    return static_cast<DownloadUrlType>(m_urlType.load());
}

void DownloaderSetting::setSupportedDownloadUrlType(DownloadUrlType type)
{
    m_urlType.store(type);
}
