/*
 * Declares the page widget that an owner places in its window, feeds with logo, email and report
 * address, and drives through slots for pasting and switching lists. The lists load on the first
 * turn of the event loop after construction, so the setters belong right behind the constructor.
 * What the page cannot do itself, such as going home or bringing itself to the front, it asks for
 * by signal.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H

#include "tesk_component_downloader_global.h"

#include "translation/languagenotify.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

class DownloadTip;
class DownloadTipWithCheck;
class PasteTips;
class DownloadedWd;
class DownloadingWd;

namespace Ui {
class DownloaderWd;
}

// The downloader page of the work window: paste links, watch them download
// and find the finished files.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    explicit DownloaderWd(QWidget *parent = nullptr);
    ~DownloaderWd() override;

    void setAppLogo(const QPixmap &logo);
    void setProduct(const QString &product);
    void setEmail(const QString &email);
    void setReportUrl(const QString &url);
    void setStoragePath(const QString &path);
    void initData();
    bool isFilesDownloading();
    void pauseAll();
    void startAll();
    void focusFirstDownloadedItem();
    void showHomeBtn();
    void hideHomeBtn();

    QPixmap appLogo() const { return m_appLogo; }
    QString product() const { return m_product; }
    QString reportUrl() const { return m_reportUrl; }
    QString email() const { return m_email; }

    // Both lists belong to the form and live as long as the page; callers must not delete them.
    DownloadingWd *downloadingList() const;
    DownloadedWd *downloadedList() const;
    // Null until the first toast of its kind has been shown.
    DownloadTip *queueToast() const;
    DownloadTipWithCheck *completionToast() const;
    PasteTips *pasteBubble() const { return m_pasteTip; }

signals:
    void sReturnToHome();
    // Sent when the user opens the finished list from the completion toast, which may float over
    // another page.
    void sGotoDownloaderPage();
    void sStoragePathChanged(QString path);

private slots:
    void onSwitchToDownloadView();

public slots:
    void onToPage(int pageId);
    void onSwitchToPage(int pageId);
    void onSwitchBtnClicked();
    void onSmartModeBtnClicked();
    void onClipboardDataChanged();
    void onPasteLink();
    void onOneTaskFinished();
    void onOneTaskAddedInQueue();

private slots:
    void onArchivesLibraryItem();

private:
    void onLanguageChangedNotify() override;
    void showPasteTip();
    void selectDownloading();
    void selectDownloaded();
    bool isSingleSite() const;

    Ui::DownloaderWd *ui;
    // The toasts have no parent, so the destructor deletes them; the guarded pointers turn null if
    // they are destroyed earlier.
    QPointer<DownloadTipWithCheck> m_completionTip;
    QPointer<DownloadTip> m_queueTip;
    // Made on first use as a child of the page, then reused.
    PasteTips *m_pasteTip = nullptr;
    QPixmap m_appLogo;
    QString m_product;
    QString m_email;
    QString m_reportUrl;
    bool m_focusWhenListed = false; // asked before the history was listed
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERWD_H
