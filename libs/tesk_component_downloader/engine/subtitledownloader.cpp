#include "engine/subtitledownloader.h"

#include "engine/downloaderdatabase.h"
#include "engine/teskmobileutil.h"

#include "utils.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

SubtitleDownloader *SubtitleDownloader::Instance()
{
    static SubtitleDownloader *downloader = new SubtitleDownloader;
    return downloader;
}

SubtitleDownloader::SubtitleDownloader()
    : QObject(nullptr)
{
    if (Teskmobileutil *bridge = Teskmobileutil::Instance()) {
        connect(bridge, &Teskmobileutil::sDownloadDone, this, &SubtitleDownloader::onDownloadDone);
        connect(bridge, &Teskmobileutil::sConvertSubtitleToLyric, this, &SubtitleDownloader::onConvertSubtitleToLyric);
    }
}

void SubtitleDownloader::download(int fileId, const QString &url, const QString &targetPath)
{
    qDebug() << "[SubtitleDownloader::download]" << url << targetPath << fileId;
    const QFileInfo target(targetPath);
    const QString suffix = target.suffix();
    const QString tempPath =
        target.path() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.') + suffix;
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    const int id = bridge ? bridge->DownloadFile(url, tempPath, QString(), false, 0, 0) : -1;
    if (id < 0)
        return;
    m_pending.insert(id, SubtitleTask{target.completeBaseName(), tempPath, suffix != QLatin1String("vtt"), fileId});
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    if (threadIdx != TESKMOBILEUTIL_DONE_COMPLETE)
        return;
    const auto it = m_pending.constFind(callbackId);
    if (it != m_pending.constEnd() && !it->awaitsConversion)
        renameSubtitles(callbackId);
}

void SubtitleDownloader::onConvertSubtitleToLyric(int callbackId, QString resultfile)
{
    Q_UNUSED(resultfile)
    renameSubtitles(callbackId);
}

QString SubtitleDownloader::besideMedia(const QString &subtitlePath, const QString &mediaPath)
{
    const QFileInfo media(mediaPath);
    return media.absolutePath() + QLatin1Char('/') + media.completeBaseName() + QLatin1Char('.')
           + QFileInfo(subtitlePath).suffix();
}

void SubtitleDownloader::renameSubtitles(int callbackId)
{
    const auto it = m_pending.constFind(callbackId);
    if (it == m_pending.constEnd() || it->tempPath.isEmpty())
        return;
    const SubtitleTask task = *it;
    const QFileInfo temp(task.tempPath);
    const QString newPath = generate_not_duplication_filename(temp.absolutePath() + QLatin1Char('/') + task.baseName
                                                              + QStringLiteral("_temp.") + temp.suffix());
    const bool renamed = QFile::rename(task.tempPath, newPath);
    qDebug() << "[Rename subtitles] " << task.tempPath << " to " << newPath << (renamed ? "Done." : "Failed.");
    if (task.fileId != -1) {
        DownloaderDataBase *db = DownloaderDataBase::Instance();
        const LibraryItemPtr media = db->getLibraryItem(task.fileId);
        if (!media) {
            // The task was deleted meanwhile: its subtitle goes with it.
            QFile::remove(renamed ? newPath : task.tempPath);
            m_pending.remove(callbackId);
            return;
        }
        db->insertSubtitlePath(task.fileId, newPath);
        // The media may have finished first: then the subtitle goes beside it now.
        if (renamed && media->download_state == 1 && !media->downloaded_path.isEmpty()) {
            const QString target = besideMedia(newPath, media->downloaded_path);
            QFile::rename(newPath, target);
            db->updateSubtitlePath(task.fileId, newPath, target);
        }
    }
    m_pending.remove(callbackId);
}

QStringList SubtitleDownloader::pendingFiles() const
{
    QStringList files;
    for (const SubtitleTask &task : m_pending)
        files << task.tempPath;
    return files;
}

void SubtitleDownloader::setMediaPath(int fileId, const QString &mediaPath)
{
    DownloaderDataBase *db = DownloaderDataBase::Instance();
    for (const QString &path : db->getSubtitlePaths(fileId)) {
        const QString target = besideMedia(path, mediaPath);
        QFile::rename(path, target);
        db->updateSubtitlePath(fileId, path, target);
    }
}
