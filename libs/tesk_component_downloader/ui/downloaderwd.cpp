#include "downloaderwd.h"

DownloaderWd::DownloaderWd(QWidget* parent)
    : QWidget(parent)
{
}

DownloaderWd::~DownloaderWd() = default;

void DownloaderWd::setAppLogo(const QPixmap& logo) { m_appLogo = logo; }
void DownloaderWd::setProduct(const QString& product) { m_product = product; }
void DownloaderWd::setReportUrl(const QString& url) { m_reportUrl = url; }

void DownloaderWd::focusFirstDownloadedItem()
{
}

void DownloaderWd::onLanguageChangedNotify()
{
}
