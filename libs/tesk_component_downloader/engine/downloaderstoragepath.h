#ifndef TESK_COMPONENT_DOWNLOADER_DOWNLOADERSTORAGEPATH_H
#define TESK_COMPONENT_DOWNLOADER_DOWNLOADERSTORAGEPATH_H

#include "tesk_component_downloader_global.h"

#include <QObject>
#include <QString>

// The user's Movies folder, where finished downloads go by default.
TESK_COMPONENT_DOWNLOADER_EXPORT QString default_storage_path();

// The component's folders. The hidden ones are shared with the program's
// own settings database and downloads; the downloader database is a file
// of its own in the first of them.
class TESK_COMPONENT_DOWNLOADER_EXPORT DownloaderStoragePath : public QObject
{
    Q_OBJECT
public:
    static DownloaderStoragePath *Instance();

    static QString getDataPath();
    static QString getDatabasePath();
    static QString getDownloadingPath();
    static QString getSnapshotPath(const QString &url);
    static QString getCookiesPath();
    static QString getDefaultStoragePath();

    // The folder for finished files, ending in "/"; a stored folder that is
    // gone for good is replaced by the Movies folder.
    static QString getStoragePath();
    static void setStoragePath(const QString &path);
    // The folder as chosen, neither made nor replaced when it is gone (an
    // unplugged drive): for watching it, not for writing into it.
    static QString getChosenStoragePath();

signals:
    void sStoragePathChanged(QString path);

private:
    DownloaderStoragePath();
};

#endif // TESK_COMPONENT_DOWNLOADER_DOWNLOADERSTORAGEPATH_H
