#ifndef TESK_COMPONENT_DOWNLOADER_SUBTITLEDOWNLOADER_H
#define TESK_COMPONENT_DOWNLOADER_SUBTITLEDOWNLOADER_H

#include "tesk_component_downloader_global.h"

#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Fetches the subtitle (or lyrics) file of a task while its media downloads,
// parks it in the downloading folder, and moves it beside the finished media
// under a free name. Only the files it wrote are recorded for the task.
class TESK_COMPONENT_DOWNLOADER_EXPORT SubtitleDownloader : public QObject
{
    Q_OBJECT
public:
    struct SubtitleTask
    {
        QString baseName;
        QString tempPath;
        bool awaitsConversion = false;
        int fileId = -1;
    };

    static SubtitleDownloader *Instance();

    void download(int fileId, const QString &url, const QString &targetPath);
    void setMediaPath(int fileId, const QString &mediaPath);
    // Where the library is writing subtitle files right now.
    QStringList pendingFiles() const;

private slots:
    void onDownloadDone(int callbackId, int threadIdx);
    void onConvertSubtitleToLyric(int callbackId, QString resultfile);

private:
    SubtitleDownloader();
    void renameSubtitles(int callbackId);
    static QString besideMedia(const QString &subtitlePath, const QString &mediaPath);
    static bool isPlainFile(const QString &path);
    void moveBesideMedia(int fileId, const QString &path, const QString &mediaPath);

    QMap<int, SubtitleTask> m_pending;
};

#endif // TESK_COMPONENT_DOWNLOADER_SUBTITLEDOWNLOADER_H
