/*
 * Declares the widget that the finished files page lays over a list entry. The page fills it
 * through the setters and listens to its signals, which carry the file id and leave the work on
 * the file to the page. Rows far from the view are dropped and later made again, so nothing that
 * must last belongs in a row.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADEDOPERATEWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADEDOPERATEWD_H

#include "tesk_component_downloader_global.h"

#include "translation/languagenotify.h"
#include "ui/rowpictures.h"

#include <QWidget>

class QListWidgetItem;

namespace Ui {
class DownloadedOperateWd;
}

// One finished file of the downloaded list: picture, title, badges, and the
// play, reveal and more buttons that show while the pointer is over it.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadedOperateWd : public QWidget, public LanguageNotify
{
    Q_OBJECT
public:
    DownloadedOperateWd(int fileId, QListWidgetItem *entry, QWidget *parent);
    ~DownloadedOperateWd() override;

    void setNew(bool isNew);
    void setFileMissing(bool missing);
    // This is a place in the history and not a fixed id, so the page sets it again when a file
    // joins or leaves.
    void setIndexText(const QString &text);
    // The number column fits numbers of that many digits.
    void setIndexDigits(int digits);
    void setTitle(const QString &title);
    void setDate(const QString &date);
    void setSize(const QString &size);
    void setFormat(const QString &format);
    // The page passes the number with a P, so 1080 arrives as 1080P, and hides the badge for a
    // quality of 0.
    void setQuality(const QString &quality);
    void setQualityVisible(bool visible);
    void setCcVisible(bool visible);
    void setDuration(const QString &duration);
    void setThumbnail(const QString &url);
    void setFavicon(const QString &url);

    int fileId() const { return m_fileId; }
    // Leads the page from a widget back to its place in the list, as when it releases rows outside
    // the view.
    QListWidgetItem *listEntry() const { return m_entry; }
    QString indexText() const;
    const SnapshotFetch &thumbnailFetch() const { return m_pictures->thumbnail(); }
    const SnapshotFetch &faviconFetch() const { return m_pictures->favicon(); }

    void onLanguageChangedNotify() override;

signals:
    void sPlayItem(int fileId);
    void sOpenFileLocation(int fileId);
    void sCopyLink(int fileId);
    void sOpenLinkInBrowser(int fileId);
    void sRemoveItem(int fileId);
    // The page answers this and the right click by clearing the new mark of the file.
    void sClickedItem(int fileId);
    void sRightClickedItem(int fileId);

private slots:
    void onMoreBtnClicked();
    void onPlay();
    void onFileLocation();
    void onCopyLink();
    void onOpenLinkInBrowser();
    void onDelete();
    void onMenu(QPoint pt);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void elideTitle();
    void clearTitleStyle();
    void restyleList();
    // The parameter fits each signal above, as they all take just the file id.
    void request(void (DownloadedOperateWd::*signal)(int));
    void setHoverButtonsVisible(bool visible);

    Ui::DownloadedOperateWd *ui;
    int m_fileId;
    QListWidgetItem *m_entry;
    QWidget *m_list;
    QString m_title;
    RowPictures *m_pictures = nullptr;
    bool m_fileMissing = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADEDOPERATEWD_H
