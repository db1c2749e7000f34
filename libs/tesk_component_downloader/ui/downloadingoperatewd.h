/*
 * Shows one download task as a list row and passes its button clicks on as signals. The list page
 * fills the row through the setters, once when it adds the row and again when an update for the
 * task comes in. Two signals go back with the file id: one asks for another state, the other for
 * removal. The row keeps no pointer to the task itself, so it shows what the last setter call gave
 * it.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADINGOPERATEWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADINGOPERATEWD_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"
#include "translation/languagenotify.h"
#include "ui/rowpictures.h"

#include <QWidget>

class QListWidgetItem;
class DownloadingWd;

namespace Ui {
class DownloadingOperateWd;
}

// One row of the downloading list: the task's picture, title, progress and
// its pause/resume, delete and (live streams) end buttons.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadingOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    // The page makes the list item first and later deletes it in takeRow, so the item pointer is
    // on loan here.
    DownloadingOperateWd(int fileId, TeskComponent::ProgressState state, QListWidgetItem *item, QWidget *parent);
    ~DownloadingOperateWd() override;

    void setIndexText(const QString &text);
    // The number column fits numbers of that many digits.
    void setIndexDigits(int digits);
    void setTitle(const QString &title);
    void setDuration(const QString &duration);
    void setFormat(const QString &format);
    void setSize(const QString &size);
    void setSpeed(const QString &speed);
    void setProgress(int percent);
    void setQuality(int quality);
    void setQualityVisible(bool visible);
    void setLive(bool live);
    void setThumbnail(const QString &url);
    void setFavicon(const QString &url);
    void setSourceUrl(const QString &url);
    void setState(TeskComponent::ProgressState state);
    void setStatusText(const QString &text);
    void setError(const QString &text, int code);
    void setStatusVisible(bool visible);
    void setEmail(const QString &email);
    void setReportUrl(const QString &url);

    int fileId() const { return m_fileId; }
    TeskComponent::ProgressState state() const { return m_state; }
    QListWidgetItem *listItem() const { return m_item; }
    bool isLive() const;
    const SnapshotFetch &thumbnailFetch() const { return m_pictures->thumbnail(); }

    void onLanguageChangedNotify() override;

signals:
    // The type is the state asked for, not the current one: the page pauses the task on Paused,
    // starts it on Waiting and starts or pauses nothing on other values.
    void oprateBtnClicked(int fileId, TeskComponent::ProgressState type);
    // The page answers by deleting the list item at once, while this widget goes later; after the
    // emit, listItem() must not be used.
    void sRemoveItem(int fileId);

public slots:
    // Public because the page's Start All calls it directly on rows that are not downloading.
    void onOperateBtnClicked();

private slots:
    void onEraseBtnClicked();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onEndDownloadClicked();
    void onReportClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateOperateButton();
    void elideTitle();
    void restyleList();

    QWidget *m_list;
    QListWidgetItem *m_item;
    Ui::DownloadingOperateWd *ui;
    TeskComponent::ProgressState m_state;
    int m_fileId;
    QString m_title;
    QString m_sourceUrl;
    RowPictures *m_pictures = nullptr;
    bool m_failureReported = false;
    QString m_email;
    QString m_reportUrl;
    int m_errorCode = 0;
    int m_quality = 0;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADINGOPERATEWD_H
