#ifndef VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H
#define VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H

// A long download history written straight into the downloader's database
// file in one transaction, the way years of use leave it: finished video
// rows "clip 1" .. "clip N", newest last, their files in folder (made when
// makeFiles is set, holding content; a folder that does not exist stands for
// a drive that is away). And tasks an earlier run left unfinished after a
// failure, as the program keeps them.
#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/libraryitem.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>
#include <QVariant>

namespace uitest {

inline bool insertHistory(int count, const QString &folder, bool makeFiles = false, const QByteArray &content = {})
{
    if (makeFiles && !QDir().mkpath(folder))
        return false;
    DownloaderDataBase::Instance();
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("DownloaderDatabase"), false);
    if (!db.isOpen() || !db.transaction())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO library(title, filesize, format, filetype, download_state, display_state, "
                                 "downloaded_path, duration, quality, has_cc, source_url) "
                                 "VALUES (?, 4096, 'mp4', 2, 1, 0, ?, '00:30', 720, 0, ?)"));
    for (int i = 1; i <= count; ++i) {
        const QString title = QStringLiteral("clip %1").arg(i);
        query.addBindValue(title);
        const QString path = folder + title + QStringLiteral(".mp4");
        query.addBindValue(path);
        QFile file(path);
        if (makeFiles && (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()))
            return false;
        query.addBindValue(QStringLiteral("https://www.tiktok.com/@demo/video/%1").arg(i));
        if (!query.exec()) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

// A 720p video task from source, as a paste makes one.
inline LibraryItem videoTask(const QString &title, const QString &source, const QString &duration)
{
    LibraryItem task;
    task.title = title;
    task.source_url = source;
    task.filetype = TeskComponent::FileTypeVideo;
    task.format = QStringLiteral("mp4");
    task.quality = 720;
    task.duration = duration;
    return task;
}

// An unfinished video task of an earlier run whose last try failed with code.
inline int insertFailedTask(const QString &title, const QString &source, int code)
{
    LibraryItem task = videoTask(title, source, QStringLiteral("00:02"));
    task.download_state = 0;
    task.downloading_path = DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString() + QStringLiteral(".mp4");
    const int fileId = DownloaderDataBase::Instance()->insertLibraryItem(task);
    if (fileId > 0)
        DownloaderDataBase::Instance()->setFailureCode(fileId, code);
    return fileId;
}

inline bool removeHistory()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("DownloaderDatabase"), false);
    QSqlQuery query(db);
    return query.exec(QStringLiteral("DELETE FROM library WHERE download_state = 1"));
}

} // namespace uitest

#endif // VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H
