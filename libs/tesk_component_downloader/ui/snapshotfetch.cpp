#include "ui/snapshotfetch.h"

#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"

#include <utils.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QUuid>

namespace {

// The copies rows are downloading now (GUI thread only).
QSet<QString> &partFilesInFlight()
{
    static QSet<QString> files;
    return files;
}

// A copy and what the library keeps beside it under its name.
void removeWithSideFiles(const QString &path)
{
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    for (const QString &name : folder.entryList({info.fileName() + QLatin1Char('*')}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

// What a run that ended without its rows (killed, crashed) left of its
// downloads goes before this run makes copies of its own.
void removeEarlierRunsCopies(const QString &cacheFile)
{
    static bool removed = false;
    if (removed)
        return;
    removed = true;
    QDir folder = QFileInfo(cacheFile).absoluteDir();
    for (const QString &name : folder.entryList({QStringLiteral("*.part"), QStringLiteral("*.part.*")},
                                                QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}

} // namespace

bool crop_snapshot(QImage *image)
{
    const int height = int(image->width() * 70.0 / 124.0);
    if (height >= image->height())
        return false;
    *image = image->copy(0, (image->height() - height) / 2, image->width(), height);
    return true;
}

QString SnapshotFetch::cacheFile(const QString &url) const
{
    switch (m_kind) {
    case Thumbnail:
        return DownloaderStoragePath::getSnapshotPath(url.section(QLatin1Char('?'), 0, 0));
    case Favicon:
        return DownloaderStoragePath::getSnapshotPath(url);
    case FaviconIco:
        break;
    }
    return DownloaderStoragePath::getSnapshotPath(url) + QStringLiteral(".ico");
}

// A cached thumbnail is cropped once and saved back; a broken one is removed.
QString SnapshotFetch::takeCached(const QString &file)
{
    if (m_kind != Thumbnail) {
        if (!QFile::exists(file))
            return QString();
        m_loaded = true;
        return file;
    }
    QImage image(file);
    if (image.width() <= 0 || image.height() <= 0) {
        QFile::remove(file);
        return QString();
    }
    if (crop_snapshot(&image))
        image.save(file);
    m_loaded = true;
    return file;
}

QString SnapshotFetch::request(const QString &url)
{
    if (m_loaded || !contains_url(url))
        return QString();
    const QString file = cacheFile(url);
    const QString shown = takeCached(file);
    if (!shown.isEmpty())
        return shown;
    if (m_file.isEmpty()) {
        m_url = url;
        m_file = file;
    }
    download();
    return QString();
}

SnapshotFetch::~SnapshotFetch()
{
    if (m_callbackId == -1)
        return;
    if (Teskmobileutil *bridge = Teskmobileutil::Instance())
        bridge->CancelDownoad(m_callbackId);
    dropPartFile();
}

void SnapshotFetch::dropPartFile()
{
    if (m_partFile.isEmpty())
        return;
    partFilesInFlight().remove(m_partFile);
    removeWithSideFiles(m_partFile);
    m_partFile.clear();
}

// Once the cache file is written, the copies no row is downloading any more
// (rows that went, earlier runs, broken downloads) are leftovers.
void SnapshotFetch::removeLeftovers() const
{
    const QFileInfo cache(m_file);
    QDir folder = cache.absoluteDir();
    const QStringList names =
        folder.entryList({cache.fileName() + QStringLiteral(".*.part*")}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QString part = folder.filePath(name.left(name.indexOf(QLatin1String(".part")) + 5));
        if (!partFilesInFlight().contains(part))
            folder.remove(name);
    }
}

void SnapshotFetch::download()
{
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    if (!bridge || m_callbackId != -1 || m_refused || m_attempts >= kMaxAttempts)
        return;
    ++m_attempts;
    removeEarlierRunsCopies(m_file);
    // Rows of one site share a cache file: each downloads beside it and moves it into place.
    m_partFile = m_file + QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
    partFilesInFlight().insert(m_partFile);
    m_callbackId = bridge->DownloadFile(m_url, m_partFile, QString(), false, 0, 0);
}

QString SnapshotFetch::finish()
{
    m_callbackId = -1;
    if (QFile::exists(m_partFile)) {
        QFile::remove(m_file);
        if (QFile::rename(m_partFile, m_file))
            removeLeftovers();
    }
    // A copy that could not be moved goes with the rest of its transfer.
    dropPartFile();
    const QString file = m_file;
    const QString shown = takeCached(file);
    if (!shown.isEmpty())
        m_file.clear();
    return shown;
}

QString SnapshotFetch::retry(int code)
{
    m_callbackId = -1;
    dropPartFile();
    if (code >= 400 && code < 500)
        m_refused = true;
    return request(m_url);
}
