// The task pipeline against a stand-in library: intake, parse answers,
// downloads, completion, subtitles, removal and the clean-up pass.
#include "shell/settings/shelltestenv.h"

#include "engine/downloaderconfig.h"
#include "engine/downloaderdatabase.h"
#include "engine/downloaderdatamanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/downloadrequest.h"
#include "engine/subtitledownloader.h"
#include "engine/teskmobileutil.h"

#include "utils.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QLibrary>
#include <QSignalSpy>
#include <QUuid>
#include <QtTest>

namespace {

// JSON written with single quotes, to keep the test texts readable.
QByteArray quoted(const char *text)
{
    // Every single quote becomes a double quote, so a text passed here can't contain an
    // apostrophe. Placeholders such as %1 survive and are filled afterwards, which means that
    // inserted values keep their own quotes.
    return QByteArray(text).replace('\'', '"');
}

template <typename Fn>
Fn fakeEntry(const char *name)
{
    QLibrary library(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE));
    return reinterpret_cast<Fn>(library.resolve(name));
}

// The id belongs to whichever download was started last, so read it before anything else starts
// one. The subtitle tests use it because a subtitle has no LibraryItem whose callbackId they could
// read.
int lastId()
{
    return fakeEntry<int (*)()>("fake_last_id")();
}

// Plays the library's first report for a download. The same report carries good and bad news: 200
// and 206 start the task, 403 makes it fail or refresh its links, and a later call can deliver an
// error code for a running download.
void fireBegin(int id, int code, qint64 total = 100)
{
    fakeEntry<void (*)(int, int, int64_t)>("fake_fire_begin")(id, code, total);
}

void fireDone(int id, int code = -1)
{
    fakeEntry<void (*)(int, int)>("fake_fire_done")(id, code);
}

// Creates the missing parent folders first. QVERIFY returns from this helper alone, so after a
// failed open the calling test still runs on with the failure recorded. The file is closed on
// return, so its content is on disk before the next step.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// The opening bytes of an MP4 file: what arrives is media.
QByteArray media(const QByteArray &rest = QByteArray())
{
    // The explicit length of 12 is needed because the text starts with zero bytes, at which a
    // plain C string would end: 4 length bytes plus the 8 of "ftypisom". The literal is split
    // because the f after \x10 would otherwise be read as another hex digit.
    return QByteArray("\x00\x00\x00\x10" "ftypisom", 12) + rest;
}

QJsonObject json(const QByteArray &text)
{
    // Text that is not a JSON object yields an empty object rather than an error, so a typing
    // mistake in a test text shows up later as missing fields.
    return QJsonDocument::fromJson(text).object();
}

} // namespace

// Drives the one shared manager and database through the steps a real download takes. The tests
// play the library's side by firing its reports, then compare signals, database rows, files on
// disk and the calls the library logged. Storage folder and database are shared by all tests, so
// each test uses its own titles and addresses.
class TestDownloaderDataManage : public QObject
{
    Q_OBJECT
public:
    explicit TestDownloaderDataManage(ShellTestEnv &env) : m_env(env) {}

private:
    // Held by reference, so the environment has to outlive this object; main creates it first.
    ShellTestEnv &m_env;
    QString m_log;
    // Ends with a slash, because the expected file paths are made by appending names directly to
    // it.
    QString m_storage;
    Teskmobileutil *m_bridge = nullptr;

    DownloaderDataManage *manage() { return DownloaderDataManage::Instance(); }
    DownloaderDataBase *db() { return DownloaderDataBase::Instance(); }

    // Returns the arguments of the logged calls of one name, in order. "pauseDownload|7" gives "7"
    // for pauseDownload. Including the bar in the comparison keeps a name from matching a longer
    // one that starts the same way. A missing log gives an empty list, which is how tests prove
    // that no call was made.
    QStringList recorded(const QString &call) const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line.startsWith(call + QLatin1Char('|')))
                lines << line.mid(call.size() + 1);
        }
        return lines;
    }

    // A task as the intake makes it, then the answer that fills its links.
    LibraryItemPtr newTask(const QString &title, quint32 filetype = 2)
    {
        // Inserts the task without asking the library to parse it, so it has no request id yet.
        // Type 1 gets mp3 as its format and any other type gets mp4. The title also ends the
        // source address, so different titles give different addresses.
        LibraryItem item;
        item.title = title;
        item.source_url = QStringLiteral("https://page.example/") + title;
        item.filetype = filetype;
        item.format = filetype == 1 ? QStringLiteral("mp3") : QStringLiteral("mp4");
        // A fresh UUID in the file name keeps tasks with equal titles from sharing a temporary
        // file.
        item.downloading_path = DownloaderStoragePath::getDownloadingPath() + QStringLiteral("{%1}.%2")
                                                                                   .arg(QUuid::createUuid().toString(QUuid::WithoutBraces), item.format);
        return manage()->insertLibrary(item);
    }

    // Feeds the manager a one-video answer for the task. The file id goes into %1 first, then
    // name, extra and link fill %2, %3 and %4 in a single pass, so a percent sign in one of them
    // is not taken for a placeholder. The extra text is inserted after the quotes were converted,
    // so it must bring its own double quotes and a trailing comma.
    void answer(const LibraryItemPtr &item, const QString &link, const QString &name, const QString &extra = QString())
    {
        const QString text = QString::fromUtf8(quoted("{'param':'%1','ext':'mp4','name':'%2','totalSize':4,%3"
            "'downloadInfo':{'bit':2,'video':{'link':'%4','quality':720}}}"))
                                 .arg(item->fileId)
                                 .arg(name, extra, link);
        // A task that never asked has no request id, so 0 stands in. The answer still finds its
        // task through the file id in "param".
        manage()->onTeskDllParseResultCallback(item->requestId >= 0 ? item->requestId : 0, 200, text);
    }

    // Finishes the running download of a task with the given content.
    void complete(const LibraryItemPtr &item, const QByteArray &content = media("data"))
    {
        // The file has to exist before the done report, since completion inspects its content and
        // moves it.
        writeFile(item->downloading_path, content);
        fireBegin(item->callbackId, 200, content.size());
        fireDone(item->callbackId);
    }

    // A download carried through to its finished file in the storage folder.
    LibraryItemPtr finishedItem(const QString &tag, const QString &link, const QString &title)
    {
        const LibraryItemPtr item = newTask(tag);
        answer(item, link, title);
        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        complete(item);
        // The count is looked at first because wait() reacts only to signals still to come and
        // would time out if completion had already been announced. A null pointer tells the caller
        // that the download did not finish within five seconds.
        return completed.count() > 0 || completed.wait(5000) ? item : LibraryItemPtr();
    }

private slots:
    void initTestCase()
    {
        m_log = m_env.path() + QStringLiteral("/calls.log");
        // Set before the library is loaded below, so that its log path is known from the first
        // call on.
        qputenv("FAKE_TESKMOBILEUTIL_LOG", QFile::encodeName(m_log));
        m_bridge = new Teskmobileutil(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE), this);
        // A failure here makes Qt Test skip the test functions, which could do nothing without the
        // library.
        QVERIFY(m_bridge->isLoaded());
        m_storage = m_env.path() + QStringLiteral("/Storage/");
        QDir().mkpath(m_storage);
        DownloaderStoragePath::setStoragePath(m_storage);
        // The manager is first used after the bridge and the storage folder are in place.
        manage();
    }

    void init()
    {
        QFile::remove(m_log);
        // Undoes the change of a test that pointed the storage path elsewhere, even if that test
        // stopped halfway.
        DownloaderStoragePath::setStoragePath(m_storage);
    }

    // Nothing a test started keeps running into the next one.
    void cleanup()
    {
        for (const LibraryItemPtr &item : manage()->getDownloadingItems())
            manage()->removeLibraryItem(item->fileId, true);
    }

    // ---- intake ------------------------------------------------------------

    void splitUrls()
    {
        // The input holds the same address twice, once with spaces around it, plus a line without
        // any address. One entry is left, so lines are trimmed before they are compared and plain
        // words are dropped.
        const QString text = QStringLiteral("just words\n  https://a.example/v?id=1  \nhttps://a.example/v?id=1\n\n");
        QCOMPARE(split_urls(text), QSet<QString>{QStringLiteral("https://a.example/v?id=1")});
        QCOMPARE(filter_tiktok_urls(QStringLiteral("https://www.tiktok.com/@a/video/1\nhttps://other.example/v")),
                 QSet<QString>{QStringLiteral("https://www.tiktok.com/@a/video/1")});
        QVERIFY(split_urls(QStringLiteral(" \n\t")).isEmpty());
    }

    // fileType is the number sent to the library and filetype the one stored in the task. They
    // agree for mp4 and mp3 but differ for photo, with 8 sent and 4 stored, so the two can't be
    // swapped.
    void addUrls_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<quint32>("filetype");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("mp4") << QStringLiteral("mp4") << 2 << 2u << QStringLiteral(".mp4");
        QTest::newRow("mp3") << QStringLiteral("mp3") << 1 << 1u << QStringLiteral(".mp3");
        QTest::newRow("photo") << QStringLiteral("photo") << 8 << 4u << QStringLiteral(".photo");
    }

    void addUrls()
    {
        QFETCH(QString, format);
        QFETCH(int, fileType);
        QFETCH(quint32, filetype);
        QFETCH(QString, suffix);
        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        const QString url = QStringLiteral("https://intake.example/") + format;
        QCOMPARE(add_download_urls({url, 480, format, QStringLiteral("en")}), 3);
        QCOMPARE(inserted.count(), 1);
        const LibraryItemPtr item = inserted.at(0).at(0).value<LibraryItemPtr>();
        QCOMPARE(item->filetype, filetype);
        QCOMPARE(item->format, format);
        QCOMPARE(item->progressState, 8);
        // Until an answer supplies a name, the address serves as the title.
        QCOMPARE(item->title, url);
        QVERIFY(item->downloading_path.startsWith(DownloaderStoragePath::getDownloadingPath() + QLatin1Char('{')));
        QVERIFY(item->downloading_path.endsWith(suffix));
        QCOMPARE(recorded(QStringLiteral("parseUrl")),
                 QStringList{QStringLiteral("%1,%2,480,vtt,en,0|%3|,%4")
                                 .arg(fileType)
                                 .arg(url, item->downloading_path)
                                 .arg(item->fileId)});
    }

    // Pins down the three results of the intake: 1 when the text holds no address, 2 when an
    // address is already being downloaded, and 3 when the tasks were added.
    void addUrlsResults()
    {
        QCOMPARE(add_download_urls({QStringLiteral("no address here"), 0, QStringLiteral("mp4"), {}}), 1);
        const QString running = QStringLiteral("https://dup.example/running");
        QCOMPARE(add_download_urls({running, 0, QStringLiteral("mp4"), {}}), 3);
        const int before = manage()->getDownloadingItems().size();
        // One running duplicate turns down the whole batch: the new address in the same text is
        // not added either, so the number of tasks stays as it was.
        QCOMPARE(add_download_urls({QStringLiteral("https://dup.example/new\n") + running, 0, QStringLiteral("mp4"), {}}),
                 2);
        QCOMPARE(manage()->getDownloadingItems().size(), before);

        // A finished task of the same address is no duplicate.
        const LibraryItemPtr done = newTask(QStringLiteral("finished-dup"));
        // Marks the task finished in memory and in its row without running a download, since the
        // duplicate check is the only thing of interest here.
        done->download_state = 1;
        db()->updateLibraryItem(*done, TeskComponent::ColumnDownloadState);
        QCOMPARE(add_download_urls({done->source_url, 0, QStringLiteral("mp4"), {}}), 3);
        // With no language given, both subtitle fields of the request stay empty, where the
        // addUrls test expects "vtt,en".
        QVERIFY(recorded(QStringLiteral("parseUrl")).last().startsWith(QStringLiteral("2,%1,0,,,0|").arg(done->source_url)));
    }

    void manyLines()
    {
        QString text;
        // The remainder by 50 makes 50 different addresses, each appearing 20 times in the 1000
        // lines, so exactly 50 tasks must be inserted.
        for (int i = 0; i < 1000; ++i)
            text += QStringLiteral("https://many.example/v/%1\n").arg(i % 50);
        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        QCOMPARE(add_download_urls({text, 0, QStringLiteral("mp4"), {}}), 3);
        QCOMPARE(inserted.count(), 50);
        for (const QList<QVariant> &args : inserted)
            manage()->removeLibraryItem(args.at(0).value<LibraryItemPtr>()->fileId, true);
    }
    // ---- parse answers -----------------------------------------------------

    void twoStreamAnswer()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("pair"));
        manage()->createItemsFromParseResult(json(QString::fromUtf8(quoted("{'param':'%1','ext':'mp4','name':'Pair',"
            "'downloadInfo':{'bit':3,'video':{'link':'https://h/v','quality':1080},"
            "'audio':{'link':'https://h/a','quality':128}}}"))
                                                      .arg(item->fileId)
                                                      .toUtf8()));
        // Both links are stored in one field, joined by a semicolon, with the audio quality
        // attached as an extra parameter. The call checked below shows that this parameter is
        // stripped before the links go to the library, and that the audio part gets the video's
        // path with ".mp3" appended.
        QCOMPARE(item->download_url, QStringLiteral("https://h/v;https://h/a&dorvek_quality=128"));
        QCOMPARE(item->quality, 1080);
        QCOMPARE(item->title, QStringLiteral("Pair"));
        QCOMPARE(recorded(QStringLiteral("downloadFile")),
                 QStringList{QStringLiteral("https://h/v;https://h/a|%1;%1.mp3|1,2,1080,").arg(item->downloading_path)});
        QVERIFY(item->callbackId > 0);
        QCOMPARE(manage()->getLibraryItemByCallbackId(item->callbackId), item);
        // The links must reach the database row too, because a task loaded in a later run starts
        // from what is stored there.
        QCOMPARE(db()->getLibraryItem(item->fileId)->download_url, item->download_url);
    }

    void audioOnlyAnswers()
    {
        // A "param" of 0 names no task, so each answer creates its own item and takes the source
        // address from "downloadUrl". The first answer gives its numbers as strings and the second
        // as plain numbers, and both forms have to be read alike.
        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        manage()->createItemsFromParseResult(json(quoted("{'param':'0','ext':'','name':'Song',"
            "'downloadUrl':'https://music.example/s','downloadInfo':{'bit':'1','audio':{'link':'https://h/s','quality':'256'}}}")));
        manage()->createItemsFromParseResult(json(quoted("{'param':'0','ext':'m3u8','name':'Live song',"
            "'downloadUrl':'https://music.example/l','downloadInfo':{'bit':1,'audio':{'link':'https://h/l.m3u8','quality':128}}}")));
        QCOMPARE(inserted.count(), 4); // each inserted, then started
        const LibraryItemPtr song = inserted.at(0).at(0).value<LibraryItemPtr>();
        // Each item sends the signal twice, so the second item's first signal is at index 2, not
        // 1.
        const LibraryItemPtr stream = inserted.at(2).at(0).value<LibraryItemPtr>();
        QCOMPARE(song->format, QStringLiteral("mp3"));
        QCOMPARE(song->filetype, 1u);
        QCOMPARE(song->quality, 256);
        QCOMPARE(song->source_url, QStringLiteral("https://music.example/s"));
        // The icon address is built from scheme and host of the source address, dropping its path.
        QCOMPARE(song->favicon, QStringLiteral("https://music.example/favicon.ico"));
        // For a stream the final format and the temporary file differ: the item is to become an
        // mp3 while its download path ends in .m3u8.
        QCOMPARE(stream->format, QStringLiteral("mp3"));
        QCOMPARE(stream->filetype, 33u);
        QVERIFY(stream->downloading_path.startsWith(DownloaderStoragePath::getDownloadingPath() + QLatin1Char('{')));
        QVERIFY(stream->downloading_path.endsWith(QStringLiteral(".m3u8")));
        // Cutting from the second bar on leaves the numeric options, since the path before them
        // contains a random UUID.
        QCOMPARE(recorded(QStringLiteral("downloadFile")).at(1).section(QLatin1Char('|'), 2), QStringLiteral("1,5,128,"));
    }

    void imageAnswersAreNumbered()
    {
        const LibraryItemPtr asking = newTask(QStringLiteral("asker"));
        const QString folder = DownloaderStoragePath::getDownloadingPath();
        const QByteArray image = QString::fromUtf8(quoted("{'param':'%1','ext':'jpg','name':'Pic','saveLocation':'%2',"
            "'downloadInfo':{'bit':4,'image':{'link':'https://h/p.jpg'}}}"))
                                     .arg(asking->fileId)
                                     .arg(folder)
                                     .toUtf8();
        QStringList expected;
        for (const QString &name : {QStringLiteral("Pic.jpg"), QStringLiteral("Pic(1).jpg"), QStringLiteral("Pic(2).jpg")}) {
            manage()->createItemsFromParseResult(json(image));
            expected << QStringLiteral("https://h/p.jpg|") + folder + name + QStringLiteral("|0,0,0,");
            // Puts the image where its download would have left it, so the next identical answer
            // finds the name taken and has to move on from Pic.jpg to Pic(1).jpg and then
            // Pic(2).jpg.
            writeFile(folder + name, "jpg");
        }
        QCOMPARE(recorded(QStringLiteral("downloadFile")), expected);
        // Images are downloaded on their own; the task that asked gets neither a link nor a
        // callback id.
        QVERIFY(asking->download_url.isEmpty());
        QCOMPARE(asking->callbackId, -1);
    }

    // Each body keeps its %1 until the test knows the file id. The error code arrives as text:
    // "10002" is taken over as a number, while "bad" ends as 0. The last row has a usable link but
    // an extension with path parts in it, which must fail the task before any download starts.
    void errorAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("redirect");
        QTest::newRow("error") << quoted("{'param':'%1','ext':'','downloadInfo':{'code':{'error':'10002'}}}") << 10002
                               << QString();
        QTest::newRow("redirect") << quoted("{'param':'%1','ext':'','downloadInfo':{'code':{'error':'10003','redirect_url':'https://r'}}}")
                                  << 10003 << QStringLiteral("https://r");
        QTest::newRow("not numeric") << quoted("{'param':'%1','ext':'','downloadInfo':{'code':{'error':'bad'}}}") << 0
                                     << QString();
        QTest::newRow("unsafe ext") << quoted("{'param':'%1','ext':'mp4/../x','name':'x',"
            "'downloadInfo':{'bit':2,'video':{'link':'https://h/v','quality':1}}}") << 0 << QString();
    }

    void errorAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, code);
        QFETCH(QString, redirect);
        const LibraryItemPtr item = newTask(QStringLiteral("failing"));
        QSignalSpy updated(manage(), &DownloaderDataManage::sUpdateLibraryItem);
        manage()->onTeskDllParseResultCallback(0, 200, QString::fromUtf8(body).arg(item->fileId));
        QCOMPARE(item->progressState, 64);
        QCOMPARE(item->httpCode, code);
        QCOMPARE(item->redirectUrl, redirect);
        QVERIFY(updated.count() >= 1);
        QVERIFY(recorded(QStringLiteral("downloadFile")).isEmpty());
    }

    void failedParseRequest()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("unreachable"));
        manage()->parseLibraryItem(item);
        QVERIFY(item->hasRequestId());
        // A task that is still waiting for its answer already counts as downloading.
        QVERIFY(manage()->isFilesDownloading());
        // The report carries the request id and, as text, the file id. It is handled through the
        // event loop, hence the waiting comparison that follows.
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_remote")(item->requestId, 404,
                                                                         QByteArray::number(item->fileId).constData());
        QTRY_COMPARE(item->progressState, 64);
        QCOMPARE(item->httpCode, 404);
        // The request id is released on failure, so the task no longer looks as if an answer were
        // due.
        QVERIFY(!item->hasRequestId());
        QCOMPARE(item->errorText(), QStringLiteral("Error Code(404): ") + getNetworkErrorCodeMessage(404));
    }

    void answerThatIsNotJsonKeepsTheTaskWaiting()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("garbled"));
        manage()->parseLibraryItem(item);
        manage()->onTeskDllParseResultCallback(item->requestId, 200, QStringLiteral("<html>"));
        // An unreadable answer ends the request but not the task: the state is unchanged and just
        // the request id is cleared.
        QCOMPARE(item->progressState, 8);
        QVERIFY(!item->hasRequestId());
        // Well-formed JSON with a number where "ext" should be text, sent after the request id was
        // cleared. Nothing is compared afterwards; the call simply has to return.
        manage()->onTeskDllParseResultCallback(item->requestId, 200, QStringLiteral("{\"param\":1,\"ext\":5}"));
    }

    void saveLocationOutsideIsIgnored_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<bool>("kept");
        QTest::newRow("parent") << QStringLiteral("../../x") << false;
        QTest::newRow("outside") << QStringLiteral("/tmp/elsewhere/") << false;
        // This path starts with the permitted folder and climbs out of it through "..", so
        // comparing the beginnings of the paths would wrongly accept it.
        QTest::newRow("escaping") << DownloaderStoragePath::getDownloadingPath() + QStringLiteral("../../../x/") << false;
        QTest::newRow("storage") << QStringLiteral("STORAGE") << true;
    }

    void saveLocationOutsideIsIgnored()
    {
        QFETCH(QString, location);
        QFETCH(bool, kept);
        // The row holds a marker that is replaced here by a folder inside the storage path, the
        // one location of the four that is to be kept.
        if (location == QLatin1String("STORAGE"))
            location = m_storage + QStringLiteral("sub/");
        QSignalSpy inserted(manage(), &DownloaderDataManage::sInsertLibraryItem);
        manage()->createItemsFromParseResult(json(QString::fromUtf8(quoted("{'param':'0','ext':'mp4','name':'n','saveLocation':'%1',"
            "'downloadUrl':'https://loc.example/v','downloadInfo':{'bit':2,'video':{'link':'https://h/v','quality':1}}}"))
                                                      .arg(location)
                                                      .toUtf8()));
        QVERIFY(inserted.count() >= 1);
        const LibraryItemPtr item = inserted.at(0).at(0).value<LibraryItemPtr>();
        if (kept) {
            QCOMPARE(item->downloading_path, location);
        } else {
            // A rejected location does not fail the task; it falls back to a generated name in the
            // downloading folder.
            QVERIFY2(item->downloading_path.startsWith(DownloaderStoragePath::getDownloadingPath() + QLatin1Char('{')),
                     qPrintable(item->downloading_path));
        }
        manage()->removeLibraryItem(item->fileId, true);
    }

    // ---- downloads ---------------------------------------------------------

    void finishedDownloadMovesIntoStorage()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("clip"));
        // The colon and the question mark can't go into the file name and each becomes a space, so
        // "My: clip?" ends up as "My  clip .mp4" with two spaces after "My".
        answer(item, QStringLiteral("https://h/clip.mp4"), QStringLiteral("My: clip?"));
        QVERIFY(item->callbackId > 0);
        QCOMPARE(item->progressState, 8);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);
        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        QStringList order;
        // Both handlers append to one list, because two separate spies could count the signals but
        // not tell which came first. The item has to be archived before completion is announced.
        connect(manage(), &DownloaderDataManage::sArchivesLibraryItem, this, [&] { order << "archive"; });
        connect(manage(), &DownloaderDataManage::sDownloadComplete, this, [&] { order << "complete"; });
        const QString temp = item->downloading_path;
        complete(item, media("movie bytes"));
        QTRY_COMPARE(completed.count(), 1);
        // The handlers above refer to the local list, so they must be gone before this function
        // returns; later tests make the manager send the same signals again.
        disconnect(manage(), nullptr, this, nullptr);
        QCOMPARE(archived.count(), 1);
        QCOMPARE(order, (QStringList{"archive", "complete"}));
        QCOMPARE(item->downloaded_path, m_storage + QStringLiteral("My  clip .mp4"));
        QVERIFY(!QFile::exists(temp));
        QFile file(item->downloaded_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), media("movie bytes"));
        // Read anew from the database, so these checks cover what was stored and not merely the
        // object in memory.
        const LibraryItemPtr row = db()->getLibraryItem(item->fileId);
        QCOMPARE(row->download_state, 1);
        QCOMPARE(row->downloaded_path, item->downloaded_path);
        QCOMPARE(row->filesize, qint64(media("movie bytes").size()));
        // The duration is read after the file reached the storage folder.
        QTRY_COMPARE(db()->getLibraryItem(item->fileId)->duration, QStringLiteral("00:42"));
        QCOMPARE(item->duration, QStringLiteral("00:42"));
        // A finished task leaves the manager's list of running ones, while its row stays in the
        // database.
        QVERIFY(!manage()->getLibraryItem(item->fileId, true));
        QVERIFY(!manage()->isFilesDownloading());
        QCOMPARE(row->display_state, 1);
        // A newly finished item starts with display_state 1; clearing the mark must reach the
        // database as well as the object.
        item->clearNewMark();
        QVERIFY(!item->isNew());
        QCOMPARE(db()->getLibraryItem(item->fileId)->display_state, 0);
    }

    void emptyTitlesAreNumbered()
    {
        // The second round depends on the file of the first still lying in the storage folder:
        // "unknown.mp4" is taken, so the file becomes "unknown(1).mp4". The title is not numbered.
        for (const QString &expected : {QStringLiteral("unknown.mp4"), QStringLiteral("unknown(1).mp4")}) {
            const LibraryItemPtr item = newTask(QStringLiteral("untitled"));
            answer(item, QStringLiteral("https://h/u.mp4"), QString());
            QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
            complete(item);
            QTRY_COMPARE(completed.count(), 1);
            QCOMPARE(item->downloaded_path, m_storage + expected);
            QCOMPARE(item->title, QStringLiteral("unknown"));
        }
    }

    void storageThatRefusesTheFile()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("refused"));
        answer(item, QStringLiteral("https://h/r.mp4"), QStringLiteral("Refused"));
        // The proc file system lets nobody create files, not even root, so the move fails
        // whichever user runs the test. init() restores the real folder for the next test.
        DownloaderStoragePath::setStoragePath(QStringLiteral("/proc/"));
        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        QSignalSpy archived(manage(), &DownloaderDataManage::sArchivesLibraryItem);
        const QString temp = item->downloading_path;
        complete(item);
        QTRY_COMPARE(item->progressState, 64);
        // The folder takes no file: no permission, not a full disk.
        QCOMPARE(item->httpCode, int(TeskComponent::MoveNoPermission));
        QVERIFY2(item->errorText().startsWith(QStringLiteral("Error Code(98)")), qPrintable(item->errorText()));
        // The downloaded data survives a failed move, and the task stays unfinished in the
        // manager's list.
        QVERIFY(QFile::exists(temp));
        QCOMPARE(completed.count(), 0);
        QCOMPARE(archived.count(), 0);
        QCOMPARE(db()->getLibraryItem(item->fileId)->download_state, 0);
        QCOMPARE(manage()->getLibraryItem(item->fileId, true), item);
    }

    void nonMediaNeverBecomesAFinishedFile()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("liar"));
        answer(item, QStringLiteral("https://h/liar.mp4"), QStringLiteral("Liar"));
        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        const QString temp = item->downloading_path;
        // The transfer itself succeeds, but the content is a web page under an mp4 name. Unlike
        // after a refused move, the temporary file is deleted, since it holds nothing worth
        // keeping.
        complete(item, "<!DOCTYPE html>\n<html><body>Please sign in.</body></html>\n");
        QTRY_COMPARE(item->progressState, 64);
        QCOMPARE(item->httpCode, 10002);
        QCOMPARE(completed.count(), 0);
        QVERIFY(!QFile::exists(temp));
        QVERIFY(!QFile::exists(m_storage + QStringLiteral("Liar.mp4")));
        QCOMPARE(db()->getLibraryItem(item->fileId)->download_state, 0);
    }

    void staleLinksAreRefreshedOnce()
    {
        // A task from an earlier run: links stored, not refreshed in this run.
        const LibraryItemPtr created = newTask(QStringLiteral("stale"));
        // The link is written straight into the task and its row, without going through an answer,
        // because an answer would mark the links as refreshed in this run.
        created->download_url = QStringLiteral("https://h/old.mp4");
        db()->updateLibraryItem(*created, TeskComponent::ColumnDownloadUrl);
        LibraryItemPtr item = db()->getLibraryItem(created->fileId);
        QVERIFY(item->isLinksUnrefreshed());
        // The object loaded from the database is a different one from the task created above;
        // registering it lets the library's reports reach it.
        manage()->registerLibraryItem(item);
        manage()->startDownload(item);
        const int first = item->callbackId;
        // The first 403 does not fail the task. Its download is given up, the callback id is
        // cleared and a new parse request goes out for the source address.
        fireBegin(first, 403);
        QTRY_COMPARE(item->progressState, 4096);
        QCOMPARE(item->callbackId, -1);
        QVERIFY(item->hasRequestId());
        // The placeholder is filled in the literal alone before the two parts are joined, so a
        // percent sign in the source address could do no harm.
        QCOMPARE(recorded(QStringLiteral("requestFromRemoteWwebServer")),
                 QStringList{item->source_url + QStringLiteral("\"quality*1080p\"type*video\"subtitleLan*auto\"param*%1|")
                                                     .arg(item->fileId)});
        answer(item, QStringLiteral("https://h/new.mp4"), QStringLiteral("Stale"));
        QVERIFY(item->callbackId > first);
        QCOMPARE(item->download_url, QStringLiteral("https://h/new.mp4"));
        // The links now come from this run, so a second 403 is final. Without that limit a server
        // that keeps refusing would cause request after request.
        fireBegin(item->callbackId, 403);
        QTRY_COMPARE(item->progressState, 64);
        QCOMPARE(item->httpCode, 403);
    }

    void freshLinksFailAtOnce()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("fresh"));
        answer(item, QStringLiteral("https://h/f.mp4"), QStringLiteral("Fresh"));
        // The links came from an answer in this run, so the same 403 that made the stale task ask
        // again fails this one directly, as the missing parse request confirms.
        fireBegin(item->callbackId, 403);
        QTRY_COMPARE(item->progressState, 64);
        QVERIFY(recorded(QStringLiteral("requestFromRemoteWwebServer")).isEmpty());
    }

    void progressReports()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("progress"));
        answer(item, QStringLiteral("https://h/p.mp4"), QStringLiteral("Progress"));
        // A partial-content status starts the task just as 200 does, and its total of 1000 is
        // stored as the file size.
        fireBegin(item->callbackId, 206, 1000);
        QTRY_COMPARE(item->progressState, 1);
        QCOMPARE(item->filesize, 1000ll);
        QCOMPARE(db()->getLibraryItem(item->fileId)->filesize, 1000ll);
        // 500 of 1000 bytes gives a progress of 50, and the last argument is the speed.
        fakeEntry<void (*)(int, int, int64_t, int64_t, int64_t, int)>("fake_fire_downloading")(item->callbackId, -1, 1000,
                                                                                                 0, 500, 77);
        QTRY_COMPARE(item->downloadedSize, 500ll);
        QCOMPARE(item->progress(), 50);
        QCOMPARE(item->downloadSpeed, 77);
        // During conversion the progress comes from the reported 30 and no longer from the byte
        // counts, which would still give 50.
        fakeEntry<void (*)(int, int, int)>("fake_fire_convert")(item->callbackId, 2, 30);
        QTRY_COMPARE(item->progressState, 32);
        QCOMPARE(item->progress(), 30);
        fakeEntry<void (*)(int, int)>("fake_fire_operate")(item->callbackId, 1024);
        QTRY_COMPARE(item->progressState, 1024);
        QVERIFY(manage()->isFilesDownloading());
        // Reports for an id nobody holds change nothing.
        fireBegin(987654, 200);
        fireDone(987654);
        // Gives the two stray reports time to pass through the event loop before the task is
        // removed.
        QTest::qWait(20);
        manage()->removeLibraryItem(item->fileId, true);
        QVERIFY(!manage()->isFilesDownloading());
    }

    // A failure after the first byte: the task learns why, the library's
    // task is over, and starting again asks the library for a new one.
    void failureAfterTheFirstByte_data()
    {
        // "reported" is the code the library sends before the failed state, with 0 meaning that it
        // sends none. The task must then show 3007 in place of a missing code.
        QTest::addColumn<int>("reported");
        QTest::addColumn<int>("shown");
        QTest::newRow("with its code") << 28 << 28;
        QTest::newRow("state alone") << 0 << 3007;
    }

    void failureAfterTheFirstByte()
    {
        QFETCH(int, reported);
        QFETCH(int, shown);
        const LibraryItemPtr item = newTask(QStringLiteral("broken"));
        answer(item, QStringLiteral("https://h/broken.mp4"), QStringLiteral("Broken"));
        const int id = item->callbackId;
        fireBegin(id, 200, 1000);
        QTRY_COMPARE(item->progressState, 1);
        // The code arrives in a second begin report, after the download has already started, and
        // has to be remembered until the failed state follows.
        if (reported != 0)
            fireBegin(id, reported, 0);
        fakeEntry<void (*)(int, int)>("fake_fire_operate")(id, 64);
        QTRY_COMPARE(item->progressState, 64);
        QCOMPARE(item->httpCode, shown);
        // With the callback id cleared, starting again can't resume the old download and has to
        // request a new one, which the higher id further down proves.
        QCOMPARE(item->callbackId, -1);
        QVERIFY(!manage()->isFilesDownloading());

        const int downloads = recorded(QStringLiteral("downloadFile")).size();
        manage()->startDownload(item);
        QCOMPARE(recorded(QStringLiteral("downloadFile")).size(), downloads + 1);
        QVERIFY(item->callbackId > id);
        QCOMPARE(item->progressState, 8);
    }

    void pauseAndResume()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("pause"));
        answer(item, QStringLiteral("https://h/p.mp4"), QStringLiteral("Pause"));
        fireBegin(item->callbackId, 200);
        QTRY_COMPARE(item->progressState, 1);
        manage()->startDownload(item); // already running: nothing
        QVERIFY(recorded(QStringLiteral("goonDownload")).isEmpty());
        manage()->pauseDownload(item);
        QCOMPARE(item->progressState, 2);
        QCOMPARE(recorded(QStringLiteral("pauseDownload")), QStringList{QString::number(item->callbackId)});
        QVERIFY(!manage()->isFilesDownloading());
        manage()->startDownload(item);
        QCOMPARE(item->progressState, 8);
        // Resuming continues the library's existing download under the same id, in contrast to a
        // restart after a failure.
        QCOMPARE(recorded(QStringLiteral("goonDownload")), QStringList{QString::number(item->callbackId)});

        // This code marks the download as live. Pausing is then ignored: the state stays at 1 and
        // no second pause call reaches the library.
        fireBegin(item->callbackId, 10200);
        QTRY_VERIFY(item->isHttpLive);
        manage()->pauseDownload(item);
        QCOMPARE(item->progressState, 1);
        QCOMPARE(recorded(QStringLiteral("pauseDownload")).size(), 1);
        manage()->removeLibraryItem(item->fileId, true);
        // Removing an unfinished task also cancels its download in the library.
        QCOMPARE(recorded(QStringLiteral("cancelDownoad")), QStringList{QString::number(item->callbackId)});
    }

    // ---- subtitles ---------------------------------------------------------

    void subtitlesFollowTheirMedia()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("subbed"));
        answer(item, QStringLiteral("https://h/s.mp4"), QStringLiteral("Subbed"),
               QStringLiteral("\"subtitles\":\"https://h/s.vtt\","));
        QCOMPARE(item->has_cc, 1);
        const QStringList downloads = recorded(QStringLiteral("downloadFile"));
        QCOMPARE(downloads.size(), 2);
        // The logged arguments are link, path and options between bars, so field 1 is the path.
        // The media download is logged first and the subtitle second.
        const QString parkedAt = downloads.at(1).section(QLatin1Char('|'), 1, 1);
        QVERIFY(parkedAt.startsWith(DownloaderStoragePath::getDownloadingPath() + QLatin1Char('{')));
        QVERIFY(parkedAt.endsWith(QStringLiteral(".vtt")));
        // The subtitle was started last, so this is its id and not the one of the media.
        const int subtitleId = lastId();
        writeFile(parkedAt, "WEBVTT");
        fireDone(subtitleId);
        QTRY_COMPARE(db()->getSubtitlePaths(item->fileId).size(), 1);
        const QString parked = db()->getSubtitlePaths(item->fileId).first();
        // While the media is still loading, its final name is not settled, so the finished
        // subtitle waits under a "_temp" name that is already recorded in the database.
        QVERIFY2(parked.endsWith(QStringLiteral("_temp.vtt")), qPrintable(parked));
        QVERIFY(QFile::exists(parked));

        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        complete(item);
        QTRY_COMPARE(completed.count(), 1);
        // Once the media is in place, the subtitle takes over its base name, so "Subbed.mp4" gets
        // "Subbed.vtt", and the database path changes with it.
        const QString beside = m_storage + QStringLiteral("Subbed.vtt");
        QCOMPARE(db()->getSubtitlePaths(item->fileId), QVector<QString>{beside});
        QVERIFY(QFile::exists(beside));
        QVERIFY(!QFile::exists(parked));

        // Removing a finished item this way deletes the media, its subtitle and both database
        // entries.
        manage()->removeLibraryItem(item->fileId, true);
        QVERIFY(!QFile::exists(beside));
        QVERIFY(!QFile::exists(item->downloaded_path));
        QVERIFY(db()->getSubtitlePaths(item->fileId).isEmpty());
        QVERIFY(!db()->getLibraryItem(item->fileId));
    }

    void subtitleAfterItsMediaGoesBesideAtOnce()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("late"));
        answer(item, QStringLiteral("https://h/l.mp4"), QStringLiteral("Late"),
               QStringLiteral("\"subtitles\":\"https://h/l.vtt\","));
        const QString parkedAt = recorded(QStringLiteral("downloadFile")).at(1).section(QLatin1Char('|'), 1, 1);
        const int subtitleId = lastId();
        QSignalSpy completed(manage(), &DownloaderDataManage::sDownloadComplete);
        complete(item);
        QTRY_COMPARE(completed.count(), 1);
        // The subtitle arrives after its media was moved, so there is nothing to wait for and it
        // goes straight beside the finished file.
        writeFile(parkedAt, "WEBVTT");
        fireDone(subtitleId);
        const QString beside = m_storage + QStringLiteral("Late.vtt");
        QTRY_COMPARE(db()->getSubtitlePaths(item->fileId), QVector<QString>{beside});
        QVERIFY(QFile::exists(beside));
    }

    void lyricsWaitForTheConversion()
    {
        const int fileId = newTask(QStringLiteral("lyrics"), 1)->fileId;
        SubtitleDownloader::Instance()->download(fileId, QStringLiteral("https://h/l.vtt"),
                                                 DownloaderStoragePath::getDownloadingPath() + QStringLiteral("{x}.lrc"));
        const int id = lastId();
        const QString temp = recorded(QStringLiteral("downloadFile")).last().section(QLatin1Char('|'), 1, 1);
        QVERIFY(temp.endsWith(QStringLiteral(".lrc")));
        writeFile(temp, "[00:01]la");
        // Neither done report may record the lyrics, because the file is not ready until the
        // conversion reports. The short wait lets both be handled, so that the empty list means
        // something.
        fireDone(id);
        fireDone(id, 3);
        QTest::qWait(30);
        QVERIFY(db()->getSubtitlePaths(fileId).isEmpty());
        // The path in this report is not used: the stored name comes from the one given at the
        // start, "{x}.lrc", which becomes "{x}_temp.lrc".
        fakeEntry<void (*)(int, const char *)>("fake_fire_lyrics")(id, "/ignored.lrc");
        QTRY_COMPARE(db()->getSubtitlePaths(fileId).size(), 1);
        QCOMPARE(QFileInfo(db()->getSubtitlePaths(fileId).first()).fileName(), QStringLiteral("{x}_temp.lrc"));
    }

    // ---- clean-up ----------------------------------------------------------

    void deletedFilesLeaveTheList()
    {
        const LibraryItemPtr item = finishedItem(QStringLiteral("deleted"), QStringLiteral("https://h/d.mp4"),
                                                 QStringLiteral("Deleted"));
        QVERIFY(item);
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);

        // The storage folder itself gone (an unmounted drive): the row stays.
        const QString moved = m_env.path() + QStringLiteral("/Storage-away");
        QVERIFY(QDir().rename(m_storage, moved));
        // Long enough for a clean-up pass to run while the folder is away. The pass must tell a
        // missing folder from a single deleted file.
        QTest::qWait(1300);
        QCOMPARE(removed.count(), 0);
        QVERIFY(db()->getLibraryItem(item->fileId));
        QVERIFY(QDir().rename(moved, m_storage));

        QVERIFY(QFile::remove(item->downloaded_path));
        // With the folder back and just the file gone, the next passes have to drop the row. The
        // long limit is an upper bound; the test goes on as soon as the signal comes.
        QTRY_COMPARE_WITH_TIMEOUT(removed.count(), 1, 60000);
        QVERIFY(!db()->getLibraryItem(item->fileId));
    }

    // The drive of the storage folder unplugged while the list is watched
    // anew: the folder is not made again in its place, and the rows stay.
    void unpluggedStorageKeepsItsRows()
    {
        const LibraryItemPtr item = finishedItem(QStringLiteral("unplugged"), QStringLiteral("https://h/u.mp4"),
                                                 QStringLiteral("Unplugged"));
        QVERIFY(item);
        QSignalSpy removed(manage(), &DownloaderDataManage::sRemoveLibraryItem);

        const QString away = m_env.path() + QStringLiteral("/Drive-away");
        QVERIFY(QDir().rename(m_storage, away));
        // Sent by hand with an unchanged path, to make the listeners set up their watch again
        // while the folder is missing.
        emit DownloaderStoragePath::Instance()->sStoragePathChanged(m_storage);
        QTest::qWait(2500); // two passes of the clean-up
        // The result is noted now and checked only after the folder is back, so that a failure
        // here does not leave the following tests without storage. A folder made again has to be
        // deleted first, or the rename back would fail.
        const bool madeAgain = QFileInfo::exists(m_storage);
        if (madeAgain)
            QDir(m_storage).removeRecursively();
        QVERIFY(QDir().rename(away, m_storage));
        QVERIFY(!madeAgain);
        QCOMPARE(removed.count(), 0);
        QVERIFY(db()->getLibraryItem(item->fileId));
    }

    void copyLinkDropsTheBatchParameters()
    {
        const LibraryItemPtr item = newTask(QStringLiteral("copy"));
        LibraryItem batch(*item);
        // The batch form appends quality, type and subtitle language to the address. Copying the
        // link has to cut all of that off and leave the bare address.
        batch.source_url = Teskmobileutil::make_batch_parse_param_for_url(QStringLiteral("https://copy.example/v"),
                                                                          QStringLiteral("720p"), QStringLiteral("video"),
                                                                          QStringLiteral("auto"));
        const LibraryItemPtr stored = manage()->insertLibrary(batch);
        manage()->copyLink(stored->fileId);
        QCOMPARE(clipboard_text(), QStringLiteral("https://copy.example/v"));
        // An id without a row must leave the clipboard as it was.
        manage()->copyLink(999999);
        QCOMPARE(clipboard_text(), QStringLiteral("https://copy.example/v"));
    }
};

// The clipboard needs a GUI application.
int main(int argc, char **argv)
{
    // Created first and therefore destroyed last, after the test object that refers to it.
    ShellTestEnv env;
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    // Lets the item pointer travel inside a QVariant and through queued connections, which the
    // signal spies rely on when they hand out their arguments.
    qRegisterMetaType<LibraryItemPtr>();
    TestDownloaderDataManage test(env);
    return QTest::qExec(&test, argc, argv);
}
#include "tst_downloaderdatamanage.moc"
