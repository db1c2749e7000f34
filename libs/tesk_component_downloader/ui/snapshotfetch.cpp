#include "ui/snapshotfetch.h"

#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"

#include <utils.h>

#include <QFile>
#include <QImage>
#include <QUuid>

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

void SnapshotFetch::download()
{
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    if (!bridge || m_callbackId != -1 || m_refused || m_attempts >= kMaxAttempts)
        return;
    ++m_attempts;
    // Rows of one site share a cache file: each downloads beside it and moves it into place.
    m_partFile = m_file + QStringLiteral(".%1.part").arg(QUuid::createUuid().toString(QUuid::Id128));
    m_callbackId = bridge->DownloadFile(m_url, m_partFile, QString(), false, 0, 0);
}

QString SnapshotFetch::finish()
{
    m_callbackId = -1;
    if (QFile::exists(m_partFile)) {
        QFile::remove(m_file);
        QFile::rename(m_partFile, m_file);
    }
    m_partFile.clear();
    const QString file = m_file;
    const QString shown = takeCached(file);
    if (!shown.isEmpty())
        m_file.clear();
    return shown;
}

QString SnapshotFetch::retry(int code)
{
    m_callbackId = -1;
    if (!m_partFile.isEmpty())
        QFile::remove(m_partFile);
    m_partFile.clear();
    if (code >= 400 && code < 500)
        m_refused = true;
    return request(m_url);
}
