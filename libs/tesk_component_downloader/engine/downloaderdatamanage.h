#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATAMANAGE_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATAMANAGE_H

#include "tesk_component_downloader_global.h"

#include "engine/libraryitem.h"

#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <QVector>

class DownloaderDataBase;

// The task model and download pipeline: pasted addresses become tasks, the
// library parses and downloads them, finished files move into the storage
// folder. Every operation and report runs on the GUI thread.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderDataManage : public QObject
{
    Q_OBJECT
public:
    static DownloaderDataManage *Instance();

    QVector<LibraryItemPtr> getDownloadingItems();
    QVector<LibraryItemPtr> getDownloadedItems();
    LibraryItemPtr getLibraryItem(int fileId, bool cacheOnly = false);
    LibraryItemPtr getLibraryItemByCallbackId(int id);
    void registerLibraryItem(LibraryItemPtr item);
    LibraryItemPtr insertLibrary(const LibraryItem &item);
    void parseLibraryItem(LibraryItemPtr item);
    void reparseLibraryItem(LibraryItemPtr item);
    void startDownload(LibraryItemPtr item);
    void pauseDownload(LibraryItemPtr item);
    void removeLibraryItem(int fileId, bool deleteFile);
    void releaseRequestId(int requestId);
    void updateLibraryItem(LibraryItemPtr item, int mask);
    void finishDownload(int fileId);
    void createItemsFromParseResult(const QJsonObject &answer);
    void downloadImage(const QString &folder, const QString &name, const QString &ext, const QString &url);
    bool isFilesDownloading();
    void copyLink(int fileId);
    void openLinkInBrowser(int fileId);
    // The braced id that starts the name of a file the pipeline makes in the
    // downloading folder, or empty.
    static QString temporaryIdOf(const QString &fileName);
    // The ids of the downloading folder's files a task still needs: partial
    // downloads with the library's side files, subtitles being fetched or
    // waiting there for their media.
    QSet<QString> ownedTemporaryIds();

signals:
    void sInsertLibraryItem(LibraryItemPtr item);
    void sArchivesLibraryItem(LibraryItemPtr item);
    void sRemoveLibraryItem(LibraryItemPtr item);
    void sUpdateLibraryItem(LibraryItemPtr item);
    void sDownloadComplete(LibraryItemPtr item);
    void sPasteLinkClicked();

public slots:
    void onDownloadBegin(int callbackId, int httpCode, qlonglong totoalSize, bool isHttpLive);
    void onDownloading(int callbackId, int threadbits, int threadIdx, qlonglong totalSize, qlonglong threadBlocksize,
                       qlonglong downloadedSize, int downloadSpeed);
    void onDownloadDone(int callbackId, int threadIdx);
    void onDownloadOperateState(int callbackId, int operatecode);
    void onTeskConvertProgress(int callbackId, int filetype, int progress);
    void onTeskDllParseResultCallback(int callbackId, int httperror, QString response);
    void cleanAllDeletedFiles();

private:
    DownloaderDataManage();

    static void restoreStoppedState(LibraryItem &item, int failureCode);
    static void removePartialFiles(const QString &path);
    static void countBytesOnDisk(LibraryItem &item);
    void failTask(const LibraryItemPtr &item, int code);
    void failDownload(const LibraryItemPtr &item);
    void failParse(int fileId, int code, const QString &redirectUrl = QString());
    bool holdsMedia(const LibraryItem &item) const;
    // 0, or the TeskComponent::MoveFailure that kept the file out.
    int moveIntoStorage(const LibraryItemPtr &item);
    void readMediaFactsLater(const LibraryItemPtr &item);
    void applyMediaFacts(const LibraryItemPtr &item, const LibraryItem &facts, bool probed, int seconds);
    QString safeSaveLocation(const QString &saveLocation) const;
    void removeDeletedFiles(const QVector<int> &fileIds);
    QSet<QString> foldersToLookAt();
    void watchFolders(const QSet<QString> &folders);
    void onFolderChanged(const QString &folder);

    DownloaderDataBase *m_database;
    QMutex m_mutex;
    QMap<int, LibraryItemPtr> m_itemsByFileId;
    QMap<int, LibraryItemPtr> m_itemsByCallbackId;
    QMap<int, LibraryItemPtr> m_itemsByRequestId;
    QTimer m_cleanupTimer;
    bool m_cleanupRunning = false;
    // After one full pass only folders that changed are looked at again.
    bool m_fullPassDone = false;
    QFileSystemWatcher m_folderWatch;
    QSet<QString> m_changedFolders;
    // Folders of finished files without a watch: away, or the system refused one.
    QSet<QString> m_unwatchedFolders;
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERDATAMANAGE_H
