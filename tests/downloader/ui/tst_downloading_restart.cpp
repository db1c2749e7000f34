// A download begun by an earlier run of the program, killed mid-way,
// continues in the next run from the bytes on disk; one that failed still
// says how far it came and why, and deleting it leaves nothing behind.
#include "uitestsupport.h"
#include "services_fixture.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"
#include "ui/downloadingoperatewd.h"
#include "ui/downloadingwd.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QLabel>
#include <QPushButton>

using namespace uitest;

namespace {

// What the server sends for url, in one piece.
QByteArray servedSha256(const QUrl &url)
{
    // Sends its own GET and hashes the body. A timeout or network error gives an empty array
    // instead of the 32 raw bytes of a SHA-256.
    QNetworkAccessManager network;
    QScopedPointer<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    // The spy is attached before the event loop runs again, so the signal cannot slip past between
    // the request and the wait.
    QSignalSpy finished(reply.data(), &QNetworkReply::finished);
    if (!finished.wait(60000) || reply->error() != QNetworkReply::NoError)
        return QByteArray();
    return QCryptographicHash::hash(reply->readAll(), QCryptographicHash::Sha256);
}

// Feeds the file to the hash as a stream, so it is never held in memory whole. The result is raw
// bytes, not hex, to compare directly with servedSha256().
QByteArray fileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

// The temporary file of the one running download, empty while there is none.
QString downloadingFile()
{
    // Braces are literal in a QDir name filter and the pattern must match the whole name, so side
    // files such as "{x}.mp4.vtt" are not counted. Two or more matches also give an empty string,
    // since the running download would then be ambiguous.
    const QDir folder(DownloaderStoragePath::getDownloadingPath());
    const QStringList names = folder.entryList({QStringLiteral("{*}.mp4")}, QDir::Files);
    return names.size() == 1 ? folder.filePath(names.first()) : QString();
}

} // namespace

// Each case lets a separate process download into the storage folder, kills it, then opens a
// DownloadingWd in this process on what was left. QtTest runs the slots in the order declared, and
// both cases use the same folder and database, so the second clears the tasks first.
class TestDownloadingRestart : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloadingRestart(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;

    // Starts the earlier run on address; it is killed when the test ends.
    void startEarlierRun(QProcess &earlier, const QString &address)
    {
        // The child's output goes straight to the test's own, so nothing has to read its pipes.
        earlier.setProcessChannelMode(QProcess::ForwardedChannels);
        earlier.start(QStringLiteral(DOWNLOADER_INSTANCE_FILE), {address, m_env.path() + QStringLiteral("/Movies/")});
        QVERIFY(earlier.waitForStarted());
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        new Teskmobileutil(this);
        QVERIFY(Teskmobileutil::Instance()->isLoaded());
    }

    void killedDownloadResumesWithRange()
    {
        const qint64 size = 3 * 1000 * 1000;
        const QString blob = QStringLiteral("/media/padded/%1.mp4").arg(size);
        const QString storage = m_env.path() + QStringLiteral("/Movies/");
        QProcess earlier;
        earlier.setProcessChannelMode(QProcess::ForwardedChannels);
        earlier.start(QStringLiteral(DOWNLOADER_INSTANCE_FILE),
                      {m_services.baseUrl() + blob + QStringLiteral("?rate=1000000"), storage});
        QVERIFY(earlier.waitForStarted());
        // Waits for over 300000 of the 3000000 bytes, so there is something to resume. The
        // emptiness check covers the time before the child has created its file.
        QTRY_VERIFY_WITH_TIMEOUT(!downloadingFile().isEmpty() && QFileInfo(downloadingFile()).size() > 300000, 60000);
        // The child gets no chance to tidy up or save its state. Waiting for its end matters too:
        // the size read next must be final, because the expected Range is built from it.
        earlier.kill();
        QVERIFY(earlier.waitForFinished());
        const QString partial = downloadingFile();
        const qint64 onDisk = QFileInfo(partial).size();
        // The upper bound proves that the kill came before the download was complete.
        QVERIFY(onDisk > 300000 && onDisk < size);

        DownloadingWd list;
        list.loadItems();
        QCOMPARE(list.itemCount(), 1);
        DownloadingOperateWd *row = list.rows().first();
        // Created before the click, so that a completion during the click is recorded.
        QSignalSpy completed(DownloaderDataManage::Instance(), &DownloaderDataManage::sDownloadComplete);
        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("downloading_op_btn")), Qt::LeftButton);
        // wait() reports only signals that arrive after it is called; the second half accepts one
        // that was emitted earlier.
        QVERIFY(completed.wait(60000) || !completed.isEmpty());

        const LibraryItemPtr finished = completed.value(0).value(0).value<LibraryItemPtr>();
        QVERIFY(finished->downloaded_path.startsWith(storage));
        // The list is taken before servedSha256() below fetches the same blob, since that plain
        // GET carries no Range and would become the last request.
        const QList<QJsonObject> gets = m_services.requests(blob);
        QVERIFY(!gets.isEmpty());
        // The range starts at the first missing byte and is open-ended: with 400000 bytes on disk
        // it reads "bytes=400000-".
        QCOMPARE(ServicesFixture::requestHeader(gets.last(), QStringLiteral("Range")), QStringLiteral("bytes=%1-").arg(onDisk));
        // Comparing whole contents catches a part that was joined at the wrong offset, repeated or
        // left out, which the header check alone would not show.
        QCOMPARE(fileSha256(finished->downloaded_path), servedSha256(m_services.url(blob)));
        QVERIFY(!QFile::exists(partial));
    }

    void failedDownloadKeepsItsPlaceAndReason()
    {
        // Only this case's task may remain, because itemCount() and failureCodes() are checked for
        // the whole list and the whole database.
        removeAllTasks();
        const QString blob = QStringLiteral("/media/padded/%1.mp4").arg(3 * 1000 * 1000);
        QProcess earlier;
        startEarlierRun(earlier, m_services.baseUrl() + blob + QStringLiteral("?drop=1200000"));
        // The child records its failure in the database that this process reads too, so the kill
        // waits until the record is there.
        QTRY_VERIFY_WITH_TIMEOUT(!DownloaderDataBase::Instance()->failureCodes().isEmpty(), 60000);
        earlier.kill();
        QVERIFY(earlier.waitForFinished());
        const QString partial = downloadingFile();
        QCOMPARE(QFileInfo(partial).size(), qint64(1200000));
        // What the library keeps beside the partial file goes with it.
        QFile(partial + QStringLiteral(".vtt")).open(QIODevice::WriteOnly);
        // The ".resume" file may already exist, and is created only if it doesn't. Either way the
        // deletion below has three files to remove.
        QVERIFY(QFile::exists(partial + QStringLiteral(".resume")) || QFile(partial + QStringLiteral(".resume")).open(QIODevice::WriteOnly));

        DownloadingWd list;
        list.show();
        list.loadItems();
        QCOMPARE(list.itemCount(), 1);
        DownloadingOperateWd *row = list.rows().first();
        // 1200000 of 3000000 bytes is 40%, worked out before anything is downloaded in this run.
        QCOMPARE(row->findChild<QLabel *>(QStringLiteral("tesk_progesstxt"))->text(), QStringLiteral("40%"));
        const QLabel *status = row->findChild<QLabel *>(QStringLiteral("downloadingStatus"));
        QVERIFY(!status->isHidden());
        QVERIFY2(status->text().contains(QStringLiteral("Error Code(")), qPrintable(status->text()));
        QVERIFY(!row->findChild<QWidget *>(QStringLiteral("report_lab"))->isHidden());

        QTest::mouseClick(row->findChild<QPushButton *>(QStringLiteral("download_erase_btn")), Qt::LeftButton);
        QCOMPARE(list.itemCount(), 0);
        // Hidden files are listed as well, so a leftover with a leading dot would also fail the
        // check.
        const QStringList left = QDir(DownloaderStoragePath::getDownloadingPath()).entryList(QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('|'))));
        QVERIFY(DownloaderDataBase::Instance()->failureCodes().isEmpty());
    }
};

DOWNLOADER_UI_TEST_MAIN(TestDownloadingRestart)
#include "tst_downloading_restart.moc"
