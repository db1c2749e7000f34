// What the user sees when a download goes wrong after it has begun, with
// the real pipeline, library and the media host's fault controls.
#include "uitestsupport.h"
#include "services_fixture.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QUuid>

using namespace uitest;

namespace {

// Byte i of the media host's blobs.
QByteArray blobBytes(qint64 size)
{
    // The size passes through int, so a blob must stay below 2 GiB; the tests here ask for 300000
    // and 400000 bytes.
    QByteArray bytes(int(size), '\0');
    for (qint64 i = 0; i < size; ++i) {
        // The pattern starts again after 65521 bytes, so data shifted by a 65536-byte block does
        // not match: byte 65536 has k = 15 and the value 173, while byte 0 is 0. The k >> 7 term
        // breaks the 256-byte period the product alone would have: byte 256 is 2, not 0.
        const qint64 k = i % 65521;
        bytes[int(i)] = char(((k * 131) + (k >> 7)) & 0xff);
    }
    return bytes;
}

QByteArray fileBytes(const QString &path)
{
    // A file that cannot be opened reads as empty, so a missing temporary file shows up as a
    // failed comparison in the calling test.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Takes one stored task at a time from the click to its end state. The tests write the task to the
// database, let a DownloadingWd load it, click the row's operate button, wait for a state or a
// signal, and then read the row's widgets by object name. They share the storage folder and the
// stall limit in the environment, so a test that changes either puts it back before its final
// checks.
class TestDownloadingFailures : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadingFailures(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;

    // The search is recursive and goes by object name, so a widget renamed in the UI has to be
    // renamed here too. An unknown name gives null.
    static QLabel *label(QWidget *row, const char *name) { return row->findChild<QLabel *>(QLatin1String(name)); }
    static QPushButton *button(QWidget *row, const char *name) { return row->findChild<QPushButton *>(QLatin1String(name)); }

    // A task as the pipeline stores it once its links are known, not started.
    static int storeTask(const QString &url, const QString &downloadingPath, quint32 filetype)
    {
        // The task goes straight into the database, not through DownloaderDataManage, so a list
        // shows it after loadItems(). A filled download_url marks the links as known. The returned
        // id finds the record again later.
        LibraryItem task;
        task.title = QStringLiteral("fault");
        task.source_url = url;
        task.download_url = url;
        task.filetype = filetype;
        task.format = QStringLiteral("mp4");
        task.downloading_path = downloadingPath;
        return DownloaderDataBase::Instance()->insertLibraryItem(task);
    }

    static QString newDownloadingPath()
    {
        // The folder must exist before the pipeline runs, because the full disk case creates a
        // link in it. The name is appended without a separator, so the path has to end in a slash.
        // A new UUID per call keeps an earlier run's bytes from serving as a resume point.
        QDir().mkpath(DownloaderStoragePath::getDownloadingPath());
        return DownloaderStoragePath::getDownloadingPath() + QUuid::createUuid().toString() + QStringLiteral(".mp4");
    }

    QByteArray served(const QString &path)
    {
        QNetworkAccessManager network;
        // Declared after the manager, so the reply is destroyed first, while its manager still
        // exists.
        QScopedPointer<QNetworkReply> reply(network.get(QNetworkRequest(m_services.url(path))));
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        finished.wait(60000);
        return reply->readAll();
    }

    static QStringList storedFiles()
    {
        // Counts plain files directly in the storage folder as it is set at the time of the call;
        // subfolders are left out.
        return QDir(DownloaderStoragePath::getStoragePath()).entryList(QDir::Files);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // Owned by the test object, so it lives through all the tests.
        new Teskmobileutil(this);
        QVERIFY(Teskmobileutil::Instance()->isLoaded());
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies/"));
        // A body that moves nothing for two seconds has stalled.
        qputenv("TESKMOBILEUTIL_STALL_SECONDS", "2");
    }

    // Runs before each test and each data row, so the one task a test stores is the one
    // rows().first() returns.
    void init() { removeAllTasks(); }

    // The rows break the download at different points: while the body arrives, while it is
    // written, when its content turns out not to be a video, and when the finished file is to be
    // stored. A -1 switches off a check that has no fixed value for that case.
    void failedRowTellsWhy_data()
    {
        QTest::addColumn<QString>("path");     // on the media host
        QTest::addColumn<bool>("toFullDisk");  // the temporary file is /dev/full
        QTest::addColumn<quint32>("filetype");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("kept");      // bytes left as the resume point, -1 unchecked
        QTest::addColumn<int>("bar");          // the progress bar's percent, -1 unchecked
        QTest::addColumn<QString>("storage");  // another storage folder for the finished file
        const quint32 video = TeskComponent::FileTypeVideo;
        // The playlist case needs the stream flag beside the video flag; the other rows are plain
        // files.
        const quint32 stream = TeskComponent::FileTypeVideo | TeskComponent::FileTypeStream;
        // 300000 of 1000000 bytes have arrived when the body stalls, so the bar must stand at 30
        // and the temporary file must hold exactly those bytes.
        QTest::newRow("stall mid-body") << "/media/blob/1000000.bin?stall=300000" << false << video
                                        << "The server stopped sending." << 28 << qint64(300000) << 30 << "";
        QTest::newRow("body shorter than its length") << "/media/blob/1000000.bin?drop=400000" << false << video
                                                      << "The connection broke off." << 18 << qint64(400000) << 40 << "";
        // The address asks for no fault; the failure comes from /dev/full, which refuses each
        // write for lack of space. A device keeps no bytes, so there is no resume point to
        // compare.
        QTest::newRow("full disk") << "/media/blob/1000000.bin" << true << video
                                   << "The file could not be saved. Is the disk full?" << 23 << qint64(-1) << -1 << "";
        // The bar must be at 0: the bytes of a page that is no video do not count as progress.
        QTest::newRow("web page as video/mp4") << "/media/liar.mp4" << false << video
                                               << "No video found at this address." << 10002 << qint64(-1) << 0 << "";
        QTest::newRow("broken HLS segment") << "/media/hls/gap.m3u8" << false << stream
                                            << "The download broke off." << 3007 << qint64(-1) << -1 << "";
        // The whole file arrived; the storage folder does not take it. Folders
        // that refuse whoever the user is: the kernel's process folder.
        QTest::newRow("read-only storage folder") << "/media/clip.mp4" << false << video
                                                  << "The download folder cannot be written to." << 98 << qint64(-1)
                                                  << -1 << "/proc/";
        // The folder is gone and cannot be made again, nor can the default
        // folder the program turns to then.
        QTest::newRow("storage folder gone") << "/media/clip.mp4" << false << video
                                             << "The download folder no longer exists and cannot be made again." << 10020
                                             << qint64(-1) << -1 << "/proc/vantorix-gone/";
    }

    void failedRowTellsWhy()
    {
        QFETCH(QString, path);
        QFETCH(bool, toFullDisk);
        QFETCH(quint32, filetype);
        QFETCH(QString, words);
        QFETCH(int, code);
        QFETCH(qint64, kept);
        QFETCH(int, bar);
        QFETCH(QString, storage);
        const QString downloading = newDownloadingPath();
        // The link stands where the pipeline will open its temporary file, so it must be in place
        // before the click.
        if (toFullDisk)
            QVERIFY(QFile::link(QStringLiteral("/dev/full"), downloading));
        const int fileId = storeTask(m_services.baseUrl() + path, downloading, filetype);

        DownloadingWd list;
        list.loadItems();
        QCOMPARE(list.itemCount(), 1);
        // A QPointer, because the list may delete the row while the test waits; the wait below
        // tests it before use.
        QPointer<DownloadingOperateWd> row = list.rows().first();
        // Remembered so that the real folder can be put back after the wait.
        const QString storedIn = DownloaderStoragePath::getStoragePath();
        if (!storage.isEmpty()) {
            // The clip is made on its first request: made before, its bytes flow at once.
            QVERIFY(!served(path).isEmpty());
            // Changed after the list has loaded and before the click, so the whole download runs
            // with the folder under test.
            DownloaderStoragePath::setStoragePath(storage);
        }
        // A plain file where the default folder would be made.
        const QString fallback = QDir::cleanPath(DownloaderStoragePath::getDefaultStoragePath());
        // True for /proc/vantorix-gone/, which does not exist, and false for /proc/, which does.
        // The second case must fail on the existing folder itself, so its fallback is left alone.
        const bool blockFallback = !storage.isEmpty() && !QFileInfo::exists(storage);
        if (blockFallback) {
            // The default folder has to go first, since a file cannot be created under the name of
            // an existing folder. The temporary QFile closes at the end of its statement and
            // leaves an empty file behind, on which making the folder fails.
            QVERIFY(QDir(fallback).removeRecursively());
            QVERIFY(QFile(fallback).open(QIODevice::WriteOnly));
        }
        QTest::mouseClick(button(row, "downloading_op_btn"), Qt::LeftButton);

        // The result is kept, not verified at once: a failing QVERIFY returns from the function
        // and would skip the cleanup below.
        const bool failed = QTest::qWaitFor([&row] { return row && row->state() == TeskComponent::Failed; }, 60000);
        if (blockFallback)
            QFile::remove(fallback);
        // Put back before the checks, because storedFiles() and the following data rows must look
        // at the real folder.
        DownloaderStoragePath::setStoragePath(storedIn);
        QVERIFY(failed);
        QLabel *status = label(row, "downloadingStatus");
        QVERIFY(!status->isHidden());
        // The sentence and the code are checked apart, so the text between them may change freely.
        QVERIFY2(status->text().startsWith(words), qPrintable(status->text()));
        QVERIFY2(status->text().contains(QStringLiteral("Error Code(%1)").arg(code)), qPrintable(status->text()));
        QVERIFY(status->styleSheet().contains(QStringLiteral("#FF5555")));
        QVERIFY(!label(row, "report_lab")->isHidden());
        QVERIFY(row->findChild<QWidget *>(QStringLiteral("downloadingData"))->isHidden());
        QVERIFY(button(row, "downloading_op_btn")->isEnabled());
        // The bytes left must be an exact prefix of the blob; a resumed download would otherwise
        // continue after wrong data.
        if (kept >= 0)
            QVERIFY(fileBytes(downloading) == blobBytes(kept));
        if (bar >= 0)
            QCOMPARE(row->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"))->value(), bar);
        QVERIFY(storedFiles().isEmpty());
        // The record still counts as unfinished, so the failed task remains in the library as a
        // download.
        QCOMPARE(DownloaderDataBase::Instance()->getLibraryItem(fileId)->download_state, 0);
    }

    // One click on Pause pauses, also while the server sends nothing; the
    // row stays paused after the library's last reports.
    void pauseTakesOnOneClick_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("bar");        // the row's progress before the click
        QTest::addColumn<QString>("speed");  // and its speed
        // 2000000 of 30000000 bytes is 6.67 percent, hence a bar of at least 6. The speed of
        // exactly zero makes sure the click comes during the stall and not before it.
        QTest::newRow("stalled") << "?stall=2000000" << 6 << "^0B/s$";
        QTest::newRow("flowing") << "?rate=4000000" << 0 << "^[1-9]";
    }

    void pauseTakesOnOneClick()
    {
        QFETCH(QString, query);
        QFETCH(int, bar);
        QFETCH(QString, speed);
        // The wait for the stalled row may take up to 30 seconds. With the usual limit of 2 the
        // task would fail before the click on Pause.
        qputenv("TESKMOBILEUTIL_STALL_SECONDS", "60");
        const QString downloading = newDownloadingPath();
        storeTask(m_services.baseUrl() + QStringLiteral("/media/padded/30000000.mp4") + query, downloading,
                  TeskComponent::FileTypeVideo);
        DownloadingWd list;
        list.loadItems();
        QPointer<DownloadingOperateWd> row = list.rows().first();
        QPushButton *operate = button(row, "downloading_op_btn");
        QTest::mouseClick(operate, Qt::LeftButton);
        auto *progress = row->findChild<QProgressBar *>(QStringLiteral("downloading_progressbar"));
        // All three must hold together, so the second click meets a running download in the
        // condition the data row names.
        QTRY_VERIFY_WITH_TIMEOUT(row->state() == TeskComponent::Downloading && progress->value() >= bar
                                     && label(row, "downloadingSpeedLabel")->text().contains(QRegularExpression(speed)),
                                 30000);

        // Attached before the click so no report is missed. The loop below ends at the first 3
        // seconds without an update, or after 20 rounds.
        QSignalSpy updates(DownloaderDataManage::Instance(), &DownloaderDataManage::sUpdateLibraryItem);
        QTest::mouseClick(operate, Qt::LeftButton);
        // Whatever the library still reports arrives within a few seconds.
        for (int i = 0; i < 20 && updates.wait(3000); ++i) {
        }
        // Put back ahead of the checks, since a failing one leaves the function.
        qputenv("TESKMOBILEUTIL_STALL_SECONDS", "2");
        QCOMPARE(row->state(), TeskComponent::Paused);
        QLabel *status = label(row, "downloadingStatus");
        QVERIFY(!status->isHidden());
        QCOMPARE(status->text(), QStringLiteral("Paused"));
        // The library's own record must agree with the row; a late report could otherwise leave
        // the two in different states.
        QCOMPARE(DownloaderDataManage::Instance()->getLibraryItem(row->fileId())->progressState, int(TeskComponent::Paused));
    }

    void speedFallsToZeroInAStallAndRecovers()
    {
        // The stall lasts 2.5 seconds, longer than the usual limit of 2, so the limit is raised to
        // let the download recover instead of failing.
        qputenv("TESKMOBILEUTIL_STALL_SECONDS", "30");
        const qint64 size = 1500 * 1000;
        const QString downloading = newDownloadingPath();
        // Kept without the fault query, so the same clip can be fetched undisturbed for the
        // comparison at the end.
        const QString clip = QStringLiteral("/media/padded/%1.mp4").arg(size);
        storeTask(m_services.baseUrl() + clip + QStringLiteral("?rate=1000000&stall=300000&stall_ms=2500"), downloading,
                  TeskComponent::FileTypeVideo);
        DownloadingWd list;
        list.loadItems();
        QPointer<DownloadingOperateWd> row = list.rows().first();
        QStringList speeds;
        // Notes the speed shown at each update. The row is tested first because it may be gone
        // once its task has completed.
        connect(DownloaderDataManage::Instance(), &DownloaderDataManage::sUpdateLibraryItem, this, [&] {
            if (row)
                speeds << label(row, "downloadingSpeedLabel")->text();
        });
        QSignalSpy completed(DownloaderDataManage::Instance(), &DownloaderDataManage::sDownloadComplete);
        QTest::mouseClick(button(row, "downloading_op_btn"), Qt::LeftButton);
        // wait() reports a new signal; the second test covers a completion that came before the
        // wait began.
        QVERIFY(completed.wait(60000) || !completed.isEmpty());
        // Ends the sampling, whose lambda refers to local variables. The list and the spy are
        // other receivers and stay connected.
        disconnect(DownloaderDataManage::Instance(), nullptr, this, nullptr);
        qputenv("TESKMOBILEUTIL_STALL_SECONDS", "2");

        // indexOf with an expression matches whole entries, so the pattern needs the trailing .*
        // to accept the rest of the text.
        const int firstMoving = speeds.indexOf(QRegularExpression(QStringLiteral("^[1-9].*")));
        QVERIFY2(firstMoving >= 0, qPrintable(speeds.join(QLatin1Char(' '))));
        // Searching from the first moving entry skips the zeros shown before any data came. If
        // entries 0 and 2 are zero and 1 and 3 are not, the three searches give 1, 2 and 3.
        const int stalled = speeds.indexOf(QStringLiteral("0B/s"), firstMoving);
        QVERIFY2(stalled > firstMoving, qPrintable(speeds.join(QLatin1Char(' '))));
        // The entry at stalled is zero and cannot match, so a hit lies behind it; -1 for no hit
        // fails the comparison too.
        QVERIFY2(speeds.indexOf(QRegularExpression(QStringLiteral("^[1-9].*")), stalled) > stalled,
                 qPrintable(speeds.join(QLatin1Char(' '))));
        const LibraryItemPtr finished = completed.value(0).value(0).value<LibraryItemPtr>();
        // Equal to the clip fetched without faults, so the stall has neither lost nor doubled
        // bytes.
        QVERIFY(fileBytes(finished->downloaded_path) == served(clip));
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
DOWNLOADER_UI_TEST_MAIN(TestDownloadingFailures)
#include "tst_downloading_failures.moc"
