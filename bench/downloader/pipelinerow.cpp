#include "pipelinerow.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

double viaPipeline(const QString& url, const QString& storage)
{
    if (!Teskmobileutil::Instance())
        new Teskmobileutil(QString::fromUtf8(TESKMOBILEUTIL_FILE));
    DownloaderStoragePath::setStoragePath(storage);
    DownloaderDataManage* manage = DownloaderDataManage::Instance();
    QEventLoop loop;
    bool completed = false;
    QObject::connect(manage, &DownloaderDataManage::sDownloadComplete, &loop, [&] {
        completed = true;
        loop.quit();
    });
    QObject::connect(manage, &DownloaderDataManage::sUpdateLibraryItem, &loop, [&](LibraryItemPtr item) {
        if (item->progressState == TeskComponent::Failed)
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    if (add_download_urls({url, 1080, QStringLiteral("mp4"), QString()}) != 3)
        return -1;
    loop.exec();
    return completed ? timer.elapsed() / 1000.0 : -1;
}

double cleanupPass(int count, const QString& existingFile)
{
    // A few records whose files the user deleted: the pass is over once they are gone.
    const int deleted = 10;
    const QString gone = existingFile + QStringLiteral(".deleted");
    {
        // Rows written in one transaction through a connection of our own.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench-rows"));
        db.setDatabaseName(DownloaderStoragePath::getDatabasePath());
        if (!db.open())
            return -1;
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO library(title, filetype, download_state, downloaded_path, "
                                      "display_state) VALUES (?, 2, 1, ?, 0)"));
        for (int i = 0; i < count + deleted; ++i) {
            insert.addBindValue(QStringLiteral("row %1").arg(i));
            insert.addBindValue(i < count ? existingFile : gone);
            insert.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench-rows"));
    // The longest time the GUI thread gave no turn to a 1 ms timer.
    QEventLoop loop;
    QElapsedTimer sinceBeat;
    qint64 longestNs = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    QObject::connect(&heartbeat, &QTimer::timeout, &loop, [&] {
        longestNs = qMax(longestNs, sinceBeat.nsecsElapsed());
        sinceBeat.restart();
    });
    int removed = 0;
    QObject::connect(DownloaderDataManage::Instance(), &DownloaderDataManage::sRemoveLibraryItem, &loop, [&] {
        if (++removed == deleted)
            loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    heartbeat.start();
    sinceBeat.start();
    QTimer::singleShot(0, DownloaderDataManage::Instance(), &DownloaderDataManage::cleanAllDeletedFiles);
    loop.exec();
    longestNs = qMax(longestNs, sinceBeat.nsecsElapsed());
    return removed == deleted ? longestNs / 1e6 : -1;
}
