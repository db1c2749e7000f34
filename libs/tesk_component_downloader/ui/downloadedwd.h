#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QHash>
#include <QVector>
#include <QWidget>

class QListWidget;
class QListWidgetItem;
class DownloadedOperateWd;

namespace Ui {
class DownloadedWd;
}

// The finished files, newest on top, with a title search. The list holds a
// light entry per matching file; row widgets exist only for the entries in
// and near the view, so a history of thousands of files opens at once.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadedWd : public QWidget
{
    Q_OBJECT
public:
    static const int TitleRole = 100;
    static const int FileIdRole = 101;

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
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillList();
    bool matchesSearch(const LibraryItem &item) const;
    void makeRowsInView();
    void releaseRowsOutside(int first, int last);
    DownloadedOperateWd *makeRow(QListWidgetItem *entry);
    static void describeEntry(QListWidgetItem *entry, const LibraryItem &item);
    void renumberRows();
    QString numberText(int fileId) const;
    void reindexHistory();
    void showSearchPage();
    void refresh();
    void showQualityAndDuration(DownloadedOperateWd *row, const LibraryItem &item);
    void filter(const QString &text);
    LibraryItemPtr touch(int fileId);
    void showFileDeleted();

    Ui::DownloadedWd *ui;
    QString m_searchText;
    QString m_appliedSearch;                  // the trimmed text the list shows
    QVector<LibraryItemPtr> m_history;        // oldest first, so a new file appends
    QHash<int, int> m_historyIndex;           // fileId -> index in m_history
    QHash<int, QListWidgetItem *> m_entries;  // fileId -> its entry while listed
    bool m_loaded = false;
    bool m_filtering = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
