// One pasted address all the way to a finished file, through our library
// and the local services.
#include "shell/settings/shelltestenv.h"
#include "services_fixture.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include "media/mediaprobe.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

// Each slot takes one kind of request to its finished file: a direct link, a page address, music,
// and separate video and audio streams. They share the manager, the database and the storage
// folder. directLinkBecomesAFinishedFile has to come first, as it expects exactly one downloaded
// item.
class TestDownloaderRoad : public QObject
{
    Q_OBJECT
public:
    // Only a reference is kept, so the environment must outlive this object.
    explicit TestDownloaderRoad(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;

    // Puts bytes on the result host; returns their address.
    QString serve(const QByteArray &bytes)
    {
        QNetworkAccessManager network;
        QNetworkRequest request(m_services.url(QStringLiteral("/__control/results")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        // Declared after network, so the reply is destroyed before the manager that made it.
        QScopedPointer<QNetworkReply> reply(network.post(request, bytes));
        // Attaching after the post loses nothing: the reply finishes from the event loop, which
        // first runs inside wait.
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        if (!finished.wait(60000))
            return QString();
        // An answer that is not JSON or has no url gives an empty string, just like a time-out.
        return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("url")).toString();
    }

    // Runs one request to its completion signal; returns the finished task.
    LibraryItemPtr finish(const DownloadRequest &request)
    {
        DownloaderDataManage *manage = DownloaderDataManage::Instance();
        // Both spies exist before the request is made, so a signal sent during add_download_urls
        // is recorded too.
        QSignalSpy completed(manage, &DownloaderDataManage::sDownloadComplete);
        QSignalSpy archived(manage, &DownloaderDataManage::sArchivesLibraryItem);
        if (add_download_urls(request) != 3)
            return {};
        // wait sees only signals from now on. isEmpty covers a completion that came before it,
        // which would otherwise look like a time-out.
        if (!completed.wait(60000) && completed.isEmpty())
            return {};
        // Can be read here because the archive signal comes before the completion signal, as
        // directLinkBecomesAFinishedFile checks. Without one, value() falls back to a null item.
        return archived.value(0).value(0).value<LibraryItemPtr>();
    }

    QByteArray served(const QString &path)
    {
        QNetworkAccessManager network;
        QScopedPointer<QNetworkReply> reply(network.get(QNetworkRequest(m_services.url(path))));
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        // The result is not looked at: after a time-out the caller gets whatever has arrived,
        // possibly nothing.
        finished.wait(60000);
        return reply->readAll();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // The constructor is what sets Instance(), so it must be null before and loaded after.
        // Being its parent, this object also deletes it.
        QVERIFY(Teskmobileutil::Instance() == nullptr);
        new Teskmobileutil(this);
        QVERIFY(Teskmobileutil::Instance()->isLoaded());
        // The folder name contains a blank. The slots append file names straight to
        // getStoragePath(), so the path has to end in a slash.
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies out/"));
    }

    void directLinkBecomesAFinishedFile()
    {
        const QByteArray media = served(QStringLiteral("/media/clip.mp4"));
        // Rules out an empty or very short answer, which would make the later comparison of bytes
        // worthless.
        QVERIFY(media.size() > 1000);
        const QString url = serve(media);
        QVERIFY(!url.isEmpty());

        DownloaderDataManage *manage = DownloaderDataManage::Instance();
        QStringList order;
        QList<LibraryItemPtr> finished;
        connect(manage, &DownloaderDataManage::sArchivesLibraryItem, this, [&](LibraryItemPtr item) {
            order << QStringLiteral("archive");
            finished << item;
        });
        connect(manage, &DownloaderDataManage::sDownloadComplete, this, [&] { order << QStringLiteral("complete"); });

        QCOMPARE(add_download_urls({url, 1080, QStringLiteral("mp4"), QString()}), 3);
        // Waits for both signals, so that the next line can compare their order.
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 60000);
        QCOMPARE(order, (QStringList{QStringLiteral("archive"), QStringLiteral("complete")}));
        const LibraryItemPtr item = finished.first();
        // The file is named by the address up to its first dot: "ab.c.mp4" would give "ab" plus
        // ".mp4".
        const QString expected = DownloaderStoragePath::getStoragePath() + QUrl(url).fileName().section(QLatin1Char('.'), 0, 0)
                                 + QStringLiteral(".mp4");
        QCOMPARE(item->downloaded_path, expected);
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), media);
        // Read back from the database, to show that the finished state was stored and not just set
        // on the item in memory.
        const LibraryItemPtr row = DownloaderDataBase::Instance()->getLibraryItem(item->fileId);
        QCOMPARE(row->download_state, 1);
        QCOMPARE(row->filesize, qint64(media.size()));
        QCOMPARE(row->source_url, url);
        // Nothing may be left at the temporary path once the file is in the storage folder.
        QVERIFY(!QFile::exists(item->downloading_path));
        // The file's facts follow once it is in the storage folder.
        QTRY_COMPARE(DownloaderDataBase::Instance()->getLibraryItem(item->fileId)->duration, QStringLiteral("00:02"));
        // The request asked for 1080; 240 is what the file itself has.
        QCOMPARE(DownloaderDataBase::Instance()->getLibraryItem(item->fileId)->quality, 240);
        QVERIFY(!manage->isFilesDownloading());
        QCOMPARE(manage->getDownloadedItems().size(), 1);
        QVERIFY(manage->getDownloadingItems().isEmpty());
        // The lambdas refer to locals of this slot, so they must be disconnected before a later
        // slot's download emits these signals.
        disconnect(manage, nullptr, this, nullptr);
    }

    void pageAddressBecomesATitledFile()
    {
        // The site's name is only part of a path on the local services, so the request stays on
        // this machine.
        const QString page = m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/7");
        const LibraryItemPtr item = finish({page, 1080, QStringLiteral("mp4"), QStringLiteral("en")});
        QVERIFY(item);
        // The page's title, as the library reads it, names the file.
        QVERIFY2(item->title.startsWith(QStringLiteral("Demo video 7 on www.tiktok.com")), qPrintable(item->title));
        QCOMPARE(item->downloaded_path, DownloaderStoragePath::getStoragePath() + item->title + QStringLiteral(".mp4"));
        QFile file(item->downloaded_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The page leads to the same clip, so the bytes must match it exactly.
        QCOMPARE(file.readAll(), served(QStringLiteral("/media/clip.mp4")));
        // Read from the file once it is in the storage folder.
        QTRY_COMPARE(item->quality, 240);
        QTRY_COMPARE(item->duration, QStringLiteral("00:02"));
        QCOMPARE(DownloaderDataBase::Instance()->getLibraryItem(item->fileId)->download_state, 1);
        // Its subtitles end up beside it, whichever download finished first.
        const QString subtitles = DownloaderStoragePath::getStoragePath() + item->title + QStringLiteral(".vtt");
        // Subtitles are a download of their own and may arrive after the video's completion
        // signal, hence the wait.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(subtitles), 60000);
        QCOMPARE(DownloaderDataBase::Instance()->getSubtitlePaths(item->fileId), QVector<QString>{subtitles});
    }

    void musicBecomesAnMp3()
    {
        const QString page = m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/8");
        // For music the number is the audio quality, 128, where the video requests pass 1080.
        const LibraryItemPtr item = finish({page, 128, QStringLiteral("mp3"), QString()});
        QVERIFY(item);
        QVERIFY2(item->title.startsWith(QStringLiteral("Demo video 8 on www.tiktok.com")), qPrintable(item->title));
        QCOMPARE(item->downloaded_path, DownloaderStoragePath::getStoragePath() + item->title + QStringLiteral(".mp3"));
        // The .mp3 name proves nothing about the content; the probe shows that there is sound and
        // no picture.
        MediaProbe probe;
        QVERIFY(probe.run(item->downloaded_path, 10000));
        QVERIFY(probe.hasAudio());
        QVERIFY(!probe.hasVideo());
    }

    void streamPairIsJoined()
    {
        DownloaderDataManage *manage = DownloaderDataManage::Instance();
        // Skips the page lookup: the item is inserted by hand, and a ready parse result is then
        // handed to the manager.
        LibraryItem created;
        created.title = QStringLiteral("Pair");
        created.source_url = m_services.baseUrl() + QStringLiteral("/www.tiktok.com/@demo/video/9");
        created.filetype = TeskComponent::FileTypeVideo;
        created.format = QStringLiteral("mp4");
        created.downloading_path = DownloaderStoragePath::getDownloadingPath() + QStringLiteral("{pair}.mp4");
        const LibraryItemPtr item = manage->insertLibrary(created);
        QSignalSpy completed(manage, &DownloaderDataManage::sDownloadComplete);
        // "param" carries the file id, which ties the answer to the item inserted above. Both
        // links go into a single arg call, so a percent sign in the first could not be taken for a
        // placeholder of the second.
        const QString answer = QStringLiteral("{\"param\":\"%1\",\"ext\":\"mp4\",\"name\":\"Pair\","
                                              "\"downloadInfo\":{\"bit\":3,\"video\":{\"link\":\"%2\",\"quality\":240},"
                                              "\"audio\":{\"link\":\"%3\",\"quality\":128}}}")
                                   .arg(item->fileId)
                                   .arg(m_services.baseUrl() + QStringLiteral("/media/clip-video.mp4"),
                                        m_services.baseUrl() + QStringLiteral("/media/clip-audio.m4a"));
        manage->createItemsFromParseResult(QJsonDocument::fromJson(answer.toUtf8()).object());
        // Both addresses share one field: video first, then a semicolon, then the audio address
        // with its quality appended.
        QCOMPARE(item->download_url, m_services.baseUrl() + QStringLiteral("/media/clip-video.mp4;")
                                         + m_services.baseUrl() + QStringLiteral("/media/clip-audio.m4a&dorvek_quality=128"));
        QVERIFY(completed.wait(60000) || !completed.isEmpty());
        QCOMPARE(item->downloaded_path, DownloaderStoragePath::getStoragePath() + QStringLiteral("Pair.mp4"));
        MediaProbe probe;
        QVERIFY(probe.run(item->downloaded_path, 10000));
        // Each source is a separate stream, so finding sound and picture in one file shows that
        // they were joined.
        QVERIFY(probe.hasAudio());
        QVERIFY(probe.hasVideo());
    }
};

SHELL_TEST_MAIN(TestDownloaderRoad)
#include "tst_downloader_road.moc"
