/*
 * Declares the page for unfinished downloads. Its owner sets the e-mail and report address, then
 * calls loadItems; from then on the data manager's signals drive the insert, update and archive
 * slots. Rows send their requests to the private slots, which pass them on to the manager.
 */
#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADINGWD_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADINGWD_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QMap>
#include <QMutex>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

class QListWidgetItem;
class DownloadingOperateWd;

namespace Ui {
class DownloadingWd;
}

// The running downloads: one row per task still downloading, oldest on top,
// the download folder and Start All / Pause All below.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloadingWd : public QWidget
{
    Q_OBJECT
public:
    // Ties a file id to its row, list item and task. The row and item are plain pointers owned by
    // the list widget, good only until takeRow removes them.
    struct ItemEntry
    {
        DownloadingOperateWd *row = nullptr;
        QListWidgetItem *item = nullptr;
        LibraryItemPtr task;
    };
    using ItemEntryPtr = QSharedPointer<ItemEntry>;
    // Asks for a folder (parent, start folder); empty when cancelled. Tests replace it.
    using FolderChooser = std::function<QString(QWidget *, const QString &)>;

    explicit DownloadingWd(QWidget *parent = nullptr);
    ~DownloadingWd() override;

    void loadItems();
    void setEmail(const QString &email);
    void setReportUrl(const QString &url);
    bool addLibraryItem(LibraryItemPtr item);
    ItemEntryPtr findItem(int fileId);
    void deleteDownloadingDirIfNoItem();
    void applyTheme();
    void setPathText(const QString &path);

    // The rows from the top.
    QList<DownloadingOperateWd *> rows() const;
    static void setFolderChooser(FolderChooser chooser);

public slots:
    void onStartall();
    void onPauseAll();
    int itemCount();
    void onEmptyall();

private slots:
    void onOprateBtnClicked(int fileId, TeskComponent::ProgressState type);
    void onRemoveDowloadingItem(int fileId);
    void onOpenfolderClicked();
    void onSelectFolder();

public slots:
    void onInsertLibraryItem(LibraryItemPtr item);
    void onArchivesLibraryItem(LibraryItemPtr item);
    void onUpdateLibraryItem(LibraryItemPtr item);
    void onStoragePathChanged(QString location);
    void onSettingMaxDownloadTasksChange(int taskCount);
    void updateUI();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void takeRow(int fileId);
    void refreshRow(DownloadingOperateWd *row, const LibraryItemPtr &item);
    QString failureText(const LibraryItem &item) const;
    static bool showsQuality(const LibraryItem &item);

    Ui::DownloadingWd *ui;
    // Guards m_entries but not the widgets. It is not recursive, so do not call findItem or
    // takeRow while holding it.
    QMutex m_lock;
    // Keyed and sorted by file id, which need not be the order on the page; use rows() for that.
    QMap<int, ItemEntryPtr> m_entries;
    // Set at the start of loadItems; it blocks a second load and allows the cleanup in the
    // destructor.
    bool m_loaded = false;
    QString m_email;
    QString m_reportUrl;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADINGWD_H
