/*
 * Runs a subtitle from request to its place beside the media. download() gives the library a
 * unique temporary name and keeps a task under the returned id; the done signal, or the conversion
 * signal for formats other than vtt, then renames the file and records it in the database.
 * Whichever of media and subtitle finishes last triggers the final move: setMediaPath() for
 * recorded subtitles, renameSubtitles() when the media is already there.
 */
#include "engine/subtitledownloader.h"

#include "engine/downloaderdatabase.h"
#include "engine/teskmobileutil.h"

#include "platform/own_file.h"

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
    // The bridge has to exist before the first Instance() call, as the connections are made only
    // here. Signals sent from a library thread are queued to this object's thread.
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
    // The unique name keeps parallel downloads apart. For /d/Song.vtt the file is first
    // /d/{uuid}.vtt, later /d/Song_temp.vtt.
    const QString tempPath =
        target.path() + QLatin1Char('/') + QUuid::createUuid().toString() + QLatin1Char('.') + suffix;
    Teskmobileutil *bridge = Teskmobileutil::Instance();
    const int id = bridge ? bridge->DownloadFile(url, tempPath, QString(), false, 0, 0) : -1;
    if (id < 0)
        return;
    // Only a vtt file is ready when its download ends; other suffixes wait for the conversion
    // signal.
    m_pending.insert(id, SubtitleTask{target.completeBaseName(), tempPath, suffix != QLatin1String("vtt"), fileId});
}

void SubtitleDownloader::onDownloadDone(int callbackId, int threadIdx)
{
    // The second argument holds the done code here, despite its name.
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

// /t/x_temp.srt and /v/Clip.mp4 give /v/Clip.srt.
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
    // Copied first, because removing the entry ends the iterator. With the entry gone, a second
    // signal for the same id does nothing.
    const SubtitleTask task = *it;
    m_pending.remove(callbackId);
    const QFileInfo temp(task.tempPath);
    const QString wanted =
        temp.absolutePath() + QLatin1Char('/') + task.baseName + QStringLiteral("_temp.") + temp.suffix();
    const QString newPath = platform::move_to_free_name(task.tempPath, wanted);
    qDebug() << "[Rename subtitles] " << task.tempPath << " to " << newPath << (newPath.isEmpty() ? "Failed." : "Done.");
    // Where the subtitle the library wrote is now; nothing when it wrote none.
    const QString parked = !newPath.isEmpty() ? newPath : (isPlainFile(task.tempPath) ? task.tempPath : QString());
    if (task.fileId == -1 || parked.isEmpty())
        return;
    DownloaderDataBase *db = DownloaderDataBase::Instance();
    const LibraryItemPtr media = db->getLibraryItem(task.fileId);
    if (!media) {
        // The task was deleted meanwhile: its subtitle goes with it.
        QFile::remove(parked);
        return;
    }
    // The row must exist before the move, since moveBesideMedia() finds it by the old path.
    db->insertSubtitlePath(task.fileId, parked);
    // The media may have finished first: then the subtitle goes beside it now.
    if (media->download_state == 1 && !media->downloaded_path.isEmpty())
        moveBesideMedia(task.fileId, parked, media->downloaded_path);
}

bool SubtitleDownloader::isPlainFile(const QString &path)
{
    // isFile() follows links, so a link to a file has to be ruled out separately.
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// Under the media's name, or the next free one: never over a file of the
// user's nor through a link. The row follows the file only when it moved.
void SubtitleDownloader::moveBesideMedia(int fileId, const QString &path, const QString &mediaPath)
{
    const QString wanted = besideMedia(path, mediaPath);
    if (wanted == path)
        return;
    const QString moved = platform::move_to_free_name(path, wanted);
    if (moved.isEmpty()) {
        qDebug() << "[Move subtitles]" << path << "to" << wanted << "Failed.";
        return;
    }
    DownloaderDataBase::Instance()->updateSubtitlePath(fileId, path, moved);
}

QStringList SubtitleDownloader::pendingFiles() const
{
    QStringList files;
    for (const SubtitleTask &task : m_pending)
        files << task.tempPath;
    return files;
}

// Subtitles still pending have no row yet and are not touched here; renameSubtitles() moves them
// once they arrive.
void SubtitleDownloader::setMediaPath(int fileId, const QString &mediaPath)
{
    DownloaderDataBase *db = DownloaderDataBase::Instance();
    for (const QString &path : db->getSubtitlePaths(fileId))
        moveBesideMedia(fileId, path, mediaPath);
}
