#ifndef VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H
#define VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H

// A long download history written straight into the downloader's database
// file in one transaction, the way years of use leave it: finished video
// rows "clip 1" .. "clip N", newest last, their files in folder (made when
// makeFiles is set; a folder that does not exist stands for a drive that is away).
#include "engine/downloaderdatabase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace uitest {

inline bool insertHistory(int count, const QString &folder, bool makeFiles = false)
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
        if (makeFiles && !file.open(QIODevice::WriteOnly))
            return false;
        query.addBindValue(QStringLiteral("https://www.tiktok.com/@demo/video/%1").arg(i));
        if (!query.exec()) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

inline bool removeHistory()
{
    QSqlDatabase db = QSqlDatabase::database(QStringLiteral("DownloaderDatabase"), false);
    QSqlQuery query(db);
    return query.exec(QStringLiteral("DELETE FROM library WHERE download_state = 1"));
}

} // namespace uitest

#endif // VANTORIX_TESTS_DOWNLOADER_UI_HISTORYROWS_H
