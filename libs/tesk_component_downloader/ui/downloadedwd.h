#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QWidget>

class QListWidget;
class DownloadedOperateWd;

namespace Ui {
class DownloadedWd;
}

// The finished files, newest on top, with a title search.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadedWd : public QWidget
{
    Q_OBJECT
public:
    static const int TitleRole = 100;

    explicit DownloadedWd(QWidget *parent = nullptr);
    ~DownloadedWd() override;

    void loadItems();
    DownloadedOperateWd *addLibraryItem(LibraryItemPtr item);
    void clearSearchText();
    void setSearchText(const QString &text);
    void showSearchResult(bool noMatch, const QString &text);

    QListWidget *downloadedTable() const;
    QList<DownloadedOperateWd *> rows() const;
    bool isFiltering() const { return m_filtering; }

public slots:
    void onArchiveLibraryItem(LibraryItemPtr item);
    void onRemoveLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onSearchEditChanged(QString text);
    void onSearch();

private slots:
    void onOperateWdRemoveItem(int fileId);
    void onPlayItem(int fileId);
    void onOpenFileLocation(int fileId);
    void onOpenLinkInBrowser(int fileId);
    void onCopyLink(int fileId);
    void onClickedItem(int fileId);
    void onRightClickedItem(int fileId);

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void showQualityAndDuration(DownloadedOperateWd *row, const LibraryItem &item);
    void filter(const QString &text);
    LibraryItemPtr touch(int fileId);
    void showFileDeleted();

    Ui::DownloadedWd *ui;
    QString m_searchText;
    bool m_loaded = false;
    bool m_filtering = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
