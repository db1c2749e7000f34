/*
 * Works out where the component keeps its files. The hidden folders lie below the local
 * application data folder and go through check_and_makedir on each request, while the folder for
 * finished files comes from DownloaderConfig. Asking for that one with getStoragePath can rewrite
 * the setting and emit sStoragePathChanged; getChosenStoragePath only reads it.
 */
#include "engine/downloaderstoragepath.h"

#include "engine/downloaderconfig.h"

#include "utils.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString localDataFolder()
{
    return check_and_makedir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

QString withSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

bool usableFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isReadable();
}

} // namespace

QString default_storage_path()
{
    return QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
}

DownloaderStoragePath::DownloaderStoragePath()
    : QObject(nullptr)
{
}

DownloaderStoragePath *DownloaderStoragePath::Instance()
{
    static DownloaderStoragePath *paths = new DownloaderStoragePath;
    return paths;
}

QString DownloaderStoragePath::getDataPath()
{
    return check_and_makedir(localDataFolder() + QStringLiteral("/.10c5d0172/dd03a29b/257bd3/ef764b/"));
}

QString DownloaderStoragePath::getDatabasePath()
{
    return getDataPath() + QStringLiteral(".tesk_downloader.db");
}

QString DownloaderStoragePath::getDownloadingPath()
{
    return check_and_makedir(localDataFolder() + QStringLiteral("/.10c5d0172/5a869/58bb80/downloading/"));
}

QString DownloaderStoragePath::getSnapshotPath(const QString &url)
{
    const QString folder = check_and_makedir(localDataFolder() + QStringLiteral("/.10c5d0172/5a869/58bb80/snapshot/"));
    // Hashing the address gives a file name free of slashes and query characters, and the same
    // address leads to the same snapshot again.
    return folder + md5(url) + QStringLiteral(".png");
}

QString DownloaderStoragePath::getCookiesPath()
{
    return localDataFolder() + QStringLiteral("/QtWebEngine/Default/Cookies");
}

QString DownloaderStoragePath::getDefaultStoragePath()
{
    return default_storage_path();
}

QString DownloaderStoragePath::getStoragePath()
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    const QString stored = config->getSettingsStoragePath();
    QString path = stored;
    if (!path.isEmpty()) {
        path = withSlash(path);
        check_and_makedir(path);
    }
    // Reached with no setting, or with a folder that could not be made or read, such as one on an
    // unplugged drive.
    if (path.isEmpty() || !usableFolder(path)) {
        path = withSlash(getDefaultStoragePath());
        // Saves and signals only when the fallback differs from the setting. If the Movies folder
        // is already stored but unusable, repeated calls stay silent.
        if (path != stored) {
            config->setSettingsStoragePath(path);
            emit Instance()->sStoragePathChanged(path);
        }
    }
    return path;
}

QString DownloaderStoragePath::getChosenStoragePath()
{
    const QString stored = DownloaderConfig::Instance()->getSettingsStoragePath();
    return withSlash(stored.isEmpty() ? getDefaultStoragePath() : stored);
}

void DownloaderStoragePath::setStoragePath(const QString &path)
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    if (path == config->getSettingsStoragePath())
        return;
    // Stored before the signal, so a directly connected slot that asks for the path starts from
    // the new value.
    config->setSettingsStoragePath(path);
    emit Instance()->sStoragePathChanged(path);
}
