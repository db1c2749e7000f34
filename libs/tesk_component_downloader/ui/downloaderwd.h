#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H

#include "tesk_component_downloader_global.h"

#include "translation/languagenotify.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

// The downloader page of the work window. Its lists, menus and dialogs are
// not built yet: until then it is an empty page that keeps what the program
// hands it.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit DownloaderWd(QWidget* parent = nullptr);
    ~DownloaderWd() override;

    void setAppLogo(const QPixmap& logo);
    void setProduct(const QString& product);
    void setReportUrl(const QString& url);
    void focusFirstDownloadedItem();

    QPixmap appLogo() const { return m_appLogo; }
    QString product() const { return m_product; }
    QString reportUrl() const { return m_reportUrl; }

    void onLanguageChangedNotify() override;

signals:
    void sGotoDownloaderPage();
    void sReturnToHome();

private:
    QPixmap m_appLogo;
    QString m_product;
    QString m_reportUrl;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H
