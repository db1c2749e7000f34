/*
 * Times one download through the application's pipeline and measures the processor cost of its
 * clean-up of finished rows. Both measurements start the work, then spin a local event loop so
 * that DownloaderDataManage can report or run on its own timing. A download that does not
 * complete, or a database that does not open, gives -1 instead of a figure.
 */
#include "pipelinerow.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <sys/resource.h>

double viaPipeline(const QString& url, const QString& storage)
{
    if (!Teskmobileutil::Instance())
        new Teskmobileutil(QString::fromUtf8(TESKMOBILEUTIL_FILE));
    DownloaderStoragePath::setStoragePath(storage);
    DownloaderDataManage* manage = DownloaderDataManage::Instance();
    QEventLoop loop;
    bool completed = false;
    QString saved;
    // The loop is the context object, so both connections end with it and a later round cannot
    // reach this call's locals.
    QObject::connect(manage, &DownloaderDataManage::sDownloadComplete, &loop, [&](LibraryItemPtr item) {
        completed = true;
        saved = item->downloaded_path;
        loop.quit();
    });
    // A failed item ends the wait early; completed stays false, so the result is -1.
    QObject::connect(manage, &DownloaderDataManage::sUpdateLibraryItem, &loop, [&](LibraryItemPtr item) {
        if (item->progressState == TeskComponent::Failed)
            loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    if (add_download_urls({url, 1080, QStringLiteral("mp4"), QString()}) != 3)
        return -1;
    QTimer::singleShot(300000, &loop, &QEventLoop::quit); // only against a hang
    loop.exec();
    // Read before the file is removed, so the deletion is not timed.
    const double seconds = timer.nsecsElapsed() / 1e9;
    // The next round downloads the same blob again; one copy on disk is enough.
    if (!saved.isEmpty())
        QFile::remove(saved);
    return completed ? seconds : -1;
}

namespace {

double threadCpuMs()
{
    // Counts the calling thread alone, user plus system time: 2 s and 500000 us give 2500 ms.
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

} // namespace

double cleanupPass(int count, const QString& existingFile)
{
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
        for (int i = 0; i < count; ++i) {
            insert.addBindValue(QStringLiteral("row %1").arg(i));
            insert.addBindValue(existingFile);
            insert.exec();
        }
        db.commit();
    }
    // Done outside the block because db and insert must be destroyed before their connection is
    // removed.
    QSqlDatabase::removeDatabase(QStringLiteral("bench-rows"));
    // The GUI thread's own processor time while the once-a-second pass runs
    // three times, per pass: waiting for a busy machine does not count.
    QEventLoop loop;
    QTimer::singleShot(3500, &loop, &QEventLoop::quit);
    QTimer::singleShot(0, DownloaderDataManage::Instance(), &DownloaderDataManage::cleanAllDeletedFiles);
    // Taken after the inserts, and the zero timer fires only inside exec(), so the reading covers
    // the loop alone.
    const double before = threadCpuMs();
    loop.exec();
    return (threadCpuMs() - before) / 3;
}
