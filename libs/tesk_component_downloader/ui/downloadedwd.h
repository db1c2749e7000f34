#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QHash>
#include <QSet>
#include <QTimer>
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
    // True from loadItems() until the history is read, fully listed and the
    // rows around the view are made.
    bool isLoading() const;
    // True once the history is read and every matching entry is listed.
    bool isListed() const { return m_loaded && !m_reading && !m_fillTimer.isActive(); }

signals:
    // The history is read and every matching entry is in the list.
    void sListComplete();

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
    struct HistoryEntry
    {
        qint64 order; // newer files have larger numbers
        LibraryItemPtr item;
    };

    void onHistoryRead(const QVector<LibraryItemPtr> &newestFirst);
    void appendToHistory(const LibraryItemPtr &item);
    int historyPosition(int fileId) const;
    void fillList();
    void addNextEntries();
    QList<DownloadedOperateWd *> madeRows() const;
    bool matchesSearch(const LibraryItem &item) const;
    void makeRowsInView();
    void releaseRowsOutside(int first, int last);
    DownloadedOperateWd *makeRow(QListWidgetItem *entry);
    static void describeEntry(QListWidgetItem *entry, const LibraryItem &item);
    void renumberRows();
    QString numberText(int fileId) const;
    void showSearchPage();
    void refresh();
    void showQualityAndDuration(DownloadedOperateWd *row, const LibraryItem &item);
    void filter(const QString &text);
    LibraryItemPtr touch(int fileId);
    void showFileDeleted();

    Ui::DownloadedWd *ui;
    QString m_searchText;
    QString m_appliedSearch;                  // the trimmed text the list shows
    QVector<HistoryEntry> m_history;          // oldest first, so a new file appends
    QHash<int, qint64> m_orderOf;             // fileId -> its order in m_history
    qint64 m_nextOrder = 0;
    QHash<int, QListWidgetItem *> m_entries;  // fileId -> its entry while listed
    QVector<LibraryItemPtr> m_toList;         // matching files not listed yet, newest first
    int m_listedUpTo = 0;
    QTimer m_fillTimer;                       // lists the next batch on the next turn
    QTimer m_rowsTimer;                       // makes the next rows on the next turn
    QSet<int> m_removedWhileReading;
    bool m_reading = false;
    bool m_loaded = false;
    bool m_filtering = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADEDWD_H
