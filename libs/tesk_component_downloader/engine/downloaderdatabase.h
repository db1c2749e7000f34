#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATABASE_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATABASE_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariantList>
#include <QVector>

#include <functional>

class QSqlDatabase;
class QSqlQuery;
class QSqlRecord;

// The component's own SQLite file: its settings (config), its tasks
// (library) and the subtitle files of the tasks (downloaded_subtitles).
// Used on the GUI thread only; values always travel as bound values.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderDataBase
{
public:
    static DownloaderDataBase *Instance();

    // Opens, creates and migrates the file; a connection opened before is
    // closed first.
    void open(const QString &path);

    QString getConfig(const QString &key);
    void setConfig(const QString &key, const QString &value);

    int insertLibraryItem(const LibraryItem &item);
    void updateLibraryItem(const LibraryItem &item, int mask);
    void deleteLibraryItem(int fileId);
    LibraryItemPtr getLibraryItem(int fileId);
    QVector<LibraryItemPtr> getDownloadedItems();
    QVector<LibraryItemPtr> getDownloadingItems();

    QVector<QString> getSubtitlePaths(int fileId);
    void insertSubtitlePath(int fileId, const QString &path);
    // Changes the row of one subtitle file of the task.
    void updateSubtitlePath(int fileId, const QString &oldPath, const QString &path);
    void deleteSubtitlePaths(int fileId);
    // The code of a task's last failure; 0 clears it.
    void setFailureCode(int fileId, int code);
    QHash<int, int> failureCodes();

    // The statement updateLibraryItem runs for a column mask.
    static QString updateLibraryStatement(int mask);

    static const char kCreateConfig[];
    static const char kCreateLibrary[];

    // The finished files by fileId, read through a connection of the calling
    // thread: the clean-up pass reads them off the GUI thread.
    static QVector<QPair<int, QString>> readDownloadedPaths(const QString &databasePath);
    // The finished tasks, newest first, the same way: the history is read
    // off the GUI thread.
    static QVector<LibraryItemPtr> readDownloadedItems(const QString &databasePath);

private:
    DownloaderDataBase() = default;

    void openConnection(const QString &path);
    // True when a damaged file was moved aside and a fresh one opened.
    bool replaceIfDamaged(const QString &path);

    bool prepare(QSqlQuery &query, const QString &sql);
    bool exec(QSqlQuery &query);
    LibraryItemPtr queryLibraryItem(const QString &sql, const QVariantList &binds = {});
    QVector<LibraryItemPtr> queryLibraryItems(const QString &sql, const QVariantList &binds = {});
    // Where each column sits in a select's rows, looked up once per select.
    struct LibraryColumns
    {
        explicit LibraryColumns(const QSqlRecord &record);
        int downloading_path, downloaded_path, format, source_url, download_url, title, filetype, fileId,
            display_state, quality, spec_quality, has_cc, show_snapshot, is_batch, download_state, filesize,
            duration, snapshot, favicon, createtm;
    };

    LibraryItemPtr readLibraryItem(QSqlQuery &query);
    static LibraryItemPtr readLibraryItem(QSqlQuery &query, const LibraryColumns &columns);
    static void readOnly(const QString &databasePath, const std::function<void(QSqlDatabase &)> &read);
    // config and downloaded_subtitles statements: no lock, no log.
    bool run(const QString &sql, const QVariantList &binds, QSqlQuery *result = nullptr);

    QMutex m_mutex;
    bool m_opened = false;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATABASE_H
