// The bridge with our online-video library, against the result host of the
// local services: a direct media link is parsed and downloaded for real.
#include "shell/settings/shelltestenv.h"
#include "services_fixture.h"

#include "engine/teskmobileutil.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {
// Runs the bridge against local services with data whose every byte is known. The set-up uploads a
// generated block and keeps the address the server answers with; the tests then parse and download
// that address and compare reports and files with the block. All slots share one bridge, block and
// address, and Qt Test runs them in the order they are declared. That order matters: the check
// that libcurl is not yet mapped has to come before the bridge's first request, and the last test
// deletes the shared bridge and puts a new one in its place.
bool curlMapped()
{
    // The kernel lists the files mapped into this process here, so a library loaded at run time
    // shows up by its path. When the list cannot be opened the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcurl");
}
} // namespace

class TestTeskmobileutilLibrary : public QObject
{
    Q_OBJECT
public:
    explicit TestTeskmobileutilLibrary(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;
    Teskmobileutil *m_bridge = nullptr;
    QByteArray m_media;
    QString m_url;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_bridge = new Teskmobileutil(this);
        QVERIFY(m_bridge->isLoaded());
        QCOMPARE(m_bridge->boundEntryPoints(), 43);
        // libcurl comes with the first request, not with the library.
        QVERIFY(!curlMapped());
        // The bytes run through 0 to 250 and repeat after 251, a length that is no power of two,
        // so blocks swapped or shifted by a usual buffer size would not compare equal. For example
        // i = 36 gives 252 % 251 = 1.
        for (int i = 0; i < 300000; ++i)
            m_media.append(char(i * 7 % 251));
        QNetworkAccessManager network;
        QNetworkRequest request(m_services.url(QStringLiteral("/__control/results")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        QNetworkReply *reply = network.post(request, m_media);
        // The reply finishes from the event loop, so a spy attached after post() still sees the
        // signal.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(60000));
        // An answer that is not JSON, or has no "url", ends up as an empty string here, which the
        // check below turns into a failed set-up.
        m_url = QJsonDocument::fromJson(reply->readAll()).object().value(QStringLiteral("url")).toString();
        reply->deleteLater();
        QVERIFY(!m_url.isEmpty());
    }

    void parseAnswersWithItsJson()
    {
        QSignalSpy answers(m_bridge, &Teskmobileutil::sRequestFromRemoteWwebServer);
        const QString save = m_env.path() + QStringLiteral("/clip.mp4");
        const int id = m_bridge->ParseUrl(Teskmobileutil::FILE_DOWNLOADING_VIDEO, m_url, 0, QString(), QString(), save,
                                          false, QStringLiteral("5"));
        QVERIFY(id > 0);
        QTRY_COMPARE_WITH_TIMEOUT(answers.count(), 1, 60000);
        QVERIFY(curlMapped());
        QCOMPARE(answers.at(0).at(0).toInt(), id);
        QCOMPARE(answers.at(0).at(1).toInt(), 200);
        const QJsonObject answer = QJsonDocument::fromJson(answers.at(0).at(2).toString().toUtf8()).object();
        // The last argument given to ParseUrl comes back unchanged in the answer.
        QCOMPARE(answer.value(QStringLiteral("param")).toString(), QStringLiteral("5"));
        const QJsonObject info = answer.value(QStringLiteral("downloadInfo")).toObject();
        QCOMPARE(info.value(QStringLiteral("bit")).toInt(), 2);
        QCOMPARE(info.value(QStringLiteral("video")).toObject().value(QStringLiteral("link")).toString(), m_url);
        QCOMPARE(answer.value(QStringLiteral("totalSize")).toInt(), m_media.size());
    }

    void downloadReportsReachTheGuiThreadInOrder()
    {
        QStringList events;
        QList<QThread *> threads;
        const auto note = [&](const QString &event) {
            events << event;
            threads << QThread::currentThread();
        };
        // As the context of the three connections it ends them when the test returns, so the
        // bridge, which lives on, cannot call lambdas whose captured locals are gone.
        QObject receiver;
        int id = -1;
        connect(m_bridge, &Teskmobileutil::sDownloadBegin, &receiver, [&](int callbackId, int code, qlonglong total) {
            if (callbackId == id)
                note(QStringLiteral("begin %1 %2").arg(code).arg(total));
        });
        connect(m_bridge, &Teskmobileutil::sDownloading, &receiver, [&](int callbackId) {
            // Repeated progress reports are folded into one entry, so begin, progress, progress,
            // done leaves three events. With no events yet the index is -1, for which value()
            // gives an empty string instead of reading out of range.
            if (callbackId == id && events.value(events.size() - 1) != QLatin1String("progress"))
                note(QStringLiteral("progress"));
        });
        connect(m_bridge, &Teskmobileutil::sDownloadDone, &receiver, [&](int callbackId, int code) {
            if (callbackId == id)
                note(QStringLiteral("done %1").arg(code));
        });
        const QString save = m_env.path() + QStringLiteral("/download.mp4");
        id = m_bridge->DownloadFile(m_url, save, QString(), false, TESKMOBILEUTIL_FLAG_VIDEO, 0);
        QVERIFY(id > 0);
        QTRY_VERIFY_WITH_TIMEOUT(events.size() >= 3 && events.last().startsWith(QLatin1String("done")), 60000);
        QCOMPARE(events.first(), QStringLiteral("begin 200 %1").arg(m_media.size()));
        QVERIFY(events.contains(QStringLiteral("progress")));
        QCOMPARE(events.last(), QStringLiteral("done -1"));
        for (QThread *thread : threads)
            QCOMPARE(thread, QThread::currentThread());
        QFile file(save);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_media);
    }

    // The program may end while a download runs: the bridge going ends the
    // library's work, so nothing more lands on disk and no callback is left
    // to reach it. A bridge made afterwards downloads as before.
    void bridgeGoingEndsRunningDownloads()
    {
        const QString slow = m_env.path() + QStringLiteral("/slow.bin");
        const int slowId = m_bridge->DownloadFile(m_services.baseUrl() + QStringLiteral("/media/blob/5000000.bin?rate=200000"),
                                                  slow, QString(), false, TESKMOBILEUTIL_FLAG_VIDEO, 0);
        QVERIFY(slowId > 0);
        // Some bytes have to be on disk first, otherwise the bridge would be deleted before the
        // download had really begun.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(slow).size() > 0, 60000);
        delete m_bridge;
        m_bridge = nullptr;
        const qint64 kept = QFileInfo(slow).size();
        // A size short of the full 5000000 shows that the download was cut off and had not simply
        // finished.
        QVERIFY(kept < 5000000);

        m_bridge = new Teskmobileutil(this);
        QSignalSpy done(m_bridge, &Teskmobileutil::sDownloadDone);
        const QString save = m_env.path() + QStringLiteral("/after.mp4");
        const int id = m_bridge->DownloadFile(m_url, save, QString(), false, TESKMOBILEUTIL_FLAG_VIDEO, 0);
        // Ids go on rising across bridges, so a report of the old download could not be mistaken
        // for one of the new.
        QVERIFY(id > slowId);
        QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && done.last().at(0).toInt() == id, 60000);
        for (const QList<QVariant> &report : done)
            QCOMPARE(report.at(0).toInt(), id);
        QFile file(save);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), m_media);
        // Measured again after a whole further download, which gave any leftover work of the old
        // bridge time to write.
        QCOMPARE(QFileInfo(slow).size(), kept);
    }
};

SHELL_TEST_MAIN(TestTeskmobileutilLibrary)
#include "tst_teskmobileutil_library.moc"
