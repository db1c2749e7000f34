// One pasted address all the way to a finished file, through our library
// and the local services.
#include "shell/settings/shelltestenv.h"
#include "services_fixture.h"

#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/teskmobileutil.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

class TestDownloaderRoad : public QObject
{
    Q_OBJECT
public:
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
        QScopedPointer<QNetworkReply> reply(network.post(request, bytes));
        QSignalSpy finished(reply.data(), &QNetworkReply::finished);
        if (!finished.wait(5000))
            return QString();
        return QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("url")).toString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        QVERIFY(Teskmobileutil::Instance() == nullptr);
        new Teskmobileutil(this);
        QVERIFY(Teskmobileutil::Instance()->isLoaded());
        DownloaderStoragePath::setStoragePath(m_env.path() + QStringLiteral("/Movies out/"));
    }

    void directLinkBecomesAFinishedFile()
    {
        QByteArray media;
        for (int i = 0; i < 200000; ++i)
            media.append(char(i * 13 % 241));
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
        QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 20000);
        QCOMPARE(order, (QStringList{QStringLiteral("archive"), QStringLiteral("complete")}));
        const LibraryItemPtr item = finished.first();
        const QString expected = DownloaderStoragePath::getStoragePath() + QUrl(url).fileName().section(QLatin1Char('.'), 0, 0)
                                 + QStringLiteral(".mp4");
        QCOMPARE(item->downloaded_path, expected);
        QFile file(expected);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), media);
        const LibraryItemPtr row = DownloaderDataBase::Instance()->getLibraryItem(item->fileId);
        QCOMPARE(row->download_state, 1);
        QCOMPARE(row->filesize, qint64(media.size()));
        QCOMPARE(row->source_url, url);
        QVERIFY(!QFile::exists(item->downloading_path));
        QVERIFY(!manage->isFilesDownloading());
        QCOMPARE(manage->getDownloadedItems().size(), 1);
        QVERIFY(manage->getDownloadingItems().isEmpty());
    }
};

SHELL_TEST_MAIN(TestDownloaderRoad)
#include "tst_downloader_road.moc"
