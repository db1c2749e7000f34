// The bridge to the online-video library against a stand-in library whose
// callbacks the test fires from a thread of the library's own.
#include "shell/settings/shelltestenv.h"
#include "shell/settings/sqlpeek.h"

#include "engine/cookiesmanage.h"
#include "engine/downloaderstoragepath.h"
#include "engine/teskmobileutil.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

// JSON written with single quotes, to keep the test texts readable.
QByteArray quoted(const char *text)
{
    // Every single quote is replaced, so the texts can't hold an apostrophe inside a value:
    // {'a':'b'} becomes {"a":"b"}, but 'it's' would end its string early.
    return QByteArray(text).replace('\'', '"');
}

// Fn has to match the exported function exactly, as nothing checks the cast. An unknown name
// resolves to null, and calling that would crash the test.
template <typename Fn>
Fn fakeEntry(const char *name)
{
    // QLibrary doesn't unload in its destructor, so the returned pointer stays valid. Opening the
    // same file as the bridge reaches the same loaded copy, and with it the callbacks the bridge
    // registered there.
    QLibrary library(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE));
    return reinterpret_cast<Fn>(library.resolve(name));
}

// Records the thread each signal is handled on, as a GUI-thread receiver would.
class Receiver : public QObject
{
public:
    // Both lists grow together, one entry for each signal handled, so equal positions belong to
    // the same report.
    QList<QThread *> threads;
    QStringList events;
};

} // namespace

// Tests go in one of two directions: they call the bridge and read the line the fake library
// logged, or they fire one of the library's callbacks and catch the bridge's signal. The log is
// emptied before each test, but the loaded library, the cookie store and the CookiesManage
// singleton last for the whole run. Qt Test runs the slots in the order they are declared, and the
// cookie tests need it: missingStoreGivesNoCookies comes first, cookieStoreAppears next, and the
// tests that read cookies after both.
class TestTeskmobileutil : public QObject
{
    Q_OBJECT
public:
    // The environment is kept by reference and has to outlive the test object.
    explicit TestTeskmobileutil(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    QString m_log;
    // Shared by the tests. Those that build a bridge of their own replace this one before they
    // end, so that the next test works with a bridge built after theirs.
    QScopedPointer<Teskmobileutil> m_bridge;

    // Returns the logged lines of one library function, in call order. A line is the function
    // name, a bar and the arguments; an absent log means that nothing was called.
    QStringList recorded(const QString &call) const
    {
        QFile file(m_log);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // The bar is part of the match, so "search" doesn't also pick up a function whose name
            // merely starts that way. The second test is for calls logged without arguments.
            if (line.startsWith(call + QLatin1Char('|')) || line == call)
                lines << line;
        }
        return lines;
    }

    // Each row is host, name and value, in that order. The order of the rows matters too: the
    // first answer in loginCookieGivesThePairs lists the cookies as they were inserted.
    void writeCookieStore(const QList<QStringList> &rows)
    {
        const QString path = DownloaderStoragePath::getCookiesPath();
        // The directory may not exist yet, and opening the file wouldn't create it.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.resize(0); // in place: the manager's open connection sees the new store
        file.close();
        // Opened only after the file has been emptied and closed, so CREATE TABLE meets no table
        // from before.
        SqlInspect store(path);
        QVERIFY(store.exec(QStringLiteral("CREATE TABLE cookies (host_key TEXT, name TEXT, value TEXT)")));
        for (const QStringList &row : rows)
            QVERIFY(store.exec(QStringLiteral("INSERT INTO cookies VALUES (?, ?, ?)"), {row[0], row[1], row[2]}));
    }

private slots:
    void initTestCase()
    {
        m_log = m_env.path() + QStringLiteral("/calls.log");
        // Set before the bridge loads the library, so that the log path is in place however early
        // the library reads it.
        qputenv("FAKE_TESKMOBILEUTIL_LOG", QFile::encodeName(m_log));
        m_bridge.reset(new Teskmobileutil(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE)));
        QVERIFY(m_bridge->isLoaded());
    }

    // Qt Test calls this before every test and every data row, so recorded() sees only the calls
    // of the current one. Removing a log that isn't there does no harm.
    void init() { QFile::remove(m_log); }

    // The count drops by one for each function that can't be found, so it has to be raised when
    // the bridge binds a new one; the partial library below gives 42.
    void bindsEveryEntryPoint() { QCOMPARE(m_bridge->boundEntryPoints(), 43); }

    void missingStoreGivesNoCookies()
    {
        QFile::remove(DownloaderStoragePath::getCookiesPath());
        // Starting with old text shows that a failed lookup clears the caller's string instead of
        // leaving it as it was.
        QString cookies = QStringLiteral("stale");
        QVERIFY(!CookiesManage::Instance()->getCookies(QStringLiteral("https://missing.example/v"), cookies));
        QCOMPARE(cookies, QString());
        // Looking for cookies must not create the store as a side effect, as opening a database
        // easily does.
        QVERIFY(!QFile::exists(DownloaderStoragePath::getCookiesPath()));
    }

    // One store for every cookie test: each test has hosts of its own.
    void cookieStoreAppears()
    {
        // The manager has already been asked once while there was no store, so the later tests
        // also show that it finds one that appears afterwards. otherlogin.example ends in
        // login.example without a dot in between; its cookie x must not turn up among those of
        // login.example.
        writeCookieStore({
            {QStringLiteral(".search.example"), QStringLiteral("sid"), QStringLiteral("1")},
            {QStringLiteral(".login.example"), QStringLiteral("zeta"), QStringLiteral("1")},
            {QStringLiteral("login.example"), QStringLiteral("alpha"), QStringLiteral("2")},
            {QStringLiteral("m.login.example"), QStringLiteral("beta"), QStringLiteral("3")},
            {QStringLiteral("ample.example"), QStringLiteral("other"), QStringLiteral("4")},
            {QStringLiteral("otherlogin.example"), QStringLiteral("x"), QStringLiteral("5")},
            {QStringLiteral(".sub.example"), QStringLiteral("top"), QStringLiteral("1")},
            {QStringLiteral("m.sub.example"), QStringLiteral("sid"), QStringLiteral("2")},
            {QStringLiteral(".x.m.sub.example"), QStringLiteral("deep"), QStringLiteral("3")},
            {QStringLiteral(".plain.example"), QStringLiteral("a"), QStringLiteral("1")},
            {QStringLiteral(".example.org"), QStringLiteral("sid"), QStringLiteral("secret")},
            {QStringLiteral(".carry.example"), QStringLiteral("sid"), QStringLiteral("7")}});
    }



    void missingEntryPointIsNeverCalled()
    {
        Teskmobileutil partial(QStringLiteral(FAKE_TESKMOBILEUTIL_PARTIAL_FILE));
        // This library lacks a single function, the one behind Search(). The call has to return -1
        // without jumping through a null pointer, and nothing is logged.
        QCOMPARE(partial.boundEntryPoints(), 42);
        QCOMPARE(partial.Search(QStringLiteral("https://example.com/s"), 1, 2), -1);
        QVERIFY(recorded(QStringLiteral("search")).isEmpty());
        // With no library at all the bridge can still be built and called: calls that return a
        // number give -1, yes-or-no questions give false and texts come back empty.
        Teskmobileutil none(m_env.path() + QStringLiteral("/libnothing.so"));
        QCOMPARE(none.ParseUrl(2, QStringLiteral("https://example.com/v"), 0, {}, {}, {}, false, {}), -1);
        QCOMPARE(none.DownloadFile(QStringLiteral("u"), QStringLiteral("p"), {}, false, 0, 0), -1);
        QVERIFY(!none.IsUrlInSupportedSites(QStringLiteral("https://example.com")));
        QCOMPARE(none.RsaEncrypt(QStringLiteral("x")), QString());
        QCOMPARE(none.GetMediaDuration(QStringLiteral("x")), -1);
        // Built anew after the two bridges above, so that the following tests use the latest one.
        m_bridge.reset(new Teskmobileutil(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE)));
    }

    // A code above 10000 marks a live stream and has 10000 taken off: 10200 becomes 200 and live,
    // 10403 becomes 403 and live. 10000 itself is passed on unchanged and isn't live.
    void beginCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("httpCode");
        QTest::addColumn<bool>("live");
        QTest::newRow("live 200") << 10200 << 200 << true;
        QTest::newRow("200") << 200 << 200 << false;
        QTest::newRow("10000") << 10000 << 10000 << false;
        QTest::newRow("live 403") << 10403 << 403 << true;
    }

    void beginCodes()
    {
        QFETCH(int, code);
        QFETCH(int, httpCode);
        QFETCH(bool, live);
        QSignalSpy spy(m_bridge.data(), &Teskmobileutil::sDownloadBegin);
        fakeEntry<void (*)(int, int, int64_t)>("fake_fire_begin")(7, code, 1234);
        // QSignalSpy records in the emitting thread, with no event loop involved, so the signal is
        // counted as soon as the callback has run.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList{7, httpCode, qlonglong(1234), live}));
    }

    // The bit is 1 shifted by the thread index, so 3 gives 8. Index 0 gives 0 and not 1, the same
    // as the whole task; only the index that travels beside it tells those two apart.
    void threadBits_data()
    {
        QTest::addColumn<int>("threadIdx");
        QTest::addColumn<int>("bits");
        QTest::newRow("whole task") << -1 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("3") << 3 << 8;
    }

    void threadBits()
    {
        QFETCH(int, threadIdx);
        QFETCH(int, bits);
        QSignalSpy spy(m_bridge.data(), &Teskmobileutil::sDownloading);
        fakeEntry<void (*)(int, int, int64_t, int64_t, int64_t, int)>("fake_fire_downloading")(5, threadIdx, 100, 10,
                                                                                                 50, 9);
        QCOMPARE(spy.count(), 1);
        // The bits are slipped in as the second argument; the callback's own values follow in
        // their original order. The sizes are 64-bit, so the expected list needs qlonglong to
        // match.
        QCOMPARE(spy.at(0), (QVariantList{5, bits, threadIdx, qlonglong(100), qlonglong(10), qlonglong(50), 9}));
    }

    void reportsReachTheGuiThreadInOrder()
    {
        Receiver receiver;
        // Called by the five connections below. It captures the receiver by reference, which is
        // sound because the connections end when the receiver is destroyed.
        auto note = [&receiver](const QString &event) {
            receiver.threads << QThread::currentThread();
            receiver.events << event;
        };
        // Naming the receiver as context is what brings the call over: a signal emitted on another
        // thread is queued to the receiver's thread. Without a context object the lambda would run
        // on the emitting thread.
        connect(m_bridge.data(), &Teskmobileutil::sDownloadBegin, &receiver, [=] { note(QStringLiteral("begin")); });
        connect(m_bridge.data(), &Teskmobileutil::sDownloading, &receiver, [=] { note(QStringLiteral("progress")); });
        connect(m_bridge.data(), &Teskmobileutil::sConvertProgress, &receiver, [=] { note(QStringLiteral("convert")); });
        connect(m_bridge.data(), &Teskmobileutil::sDownloadOperateState, &receiver, [=] { note(QStringLiteral("state")); });
        connect(m_bridge.data(), &Teskmobileutil::sDownloadDone, &receiver, [=] { note(QStringLiteral("done")); });
        fakeEntry<void (*)(int, int, int64_t)>("fake_fire_begin")(1, 200, 10);
        fakeEntry<void (*)(int, int, int64_t, int64_t, int64_t, int)>("fake_fire_downloading")(1, -1, 10, 0, 5, 1);
        fakeEntry<void (*)(int, int, int)>("fake_fire_convert")(1, 1, 50);
        fakeEntry<void (*)(int, int)>("fake_fire_operate")(1, 2);
        fakeEntry<void (*)(int, int)>("fake_fire_done")(1, -1);
        // The queued calls run only while the event loop turns, which this macro sees to until all
        // five have arrived.
        QTRY_COMPARE(receiver.events.size(), 5);
        // The order has to survive the change of thread, or a task could be reported done before
        // its last progress.
        QCOMPARE(receiver.events, (QStringList{"begin", "progress", "convert", "state", "done"}));
        for (QThread *thread : receiver.threads)
            QCOMPARE(thread, QThread::currentThread());
    }

    void textCallbacks()
    {
        QSignalSpy associate(m_bridge.data(), &Teskmobileutil::sAssociate);
        QSignalSpy history(m_bridge.data(), &Teskmobileutil::sAssociateHistory);
        QSignalSpy perform(m_bridge.data(), &Teskmobileutil::sPerformRemoteUrl);
        QSignalSpy mp3(m_bridge.data(), &Teskmobileutil::sConvertVideoToMp3);
        QSignalSpy sites(m_bridge.data(), &Teskmobileutil::sSitesLoginUrlInfo);
        QSignalSpy remote(m_bridge.data(), &Teskmobileutil::sRequestFromRemoteWwebServer);
        QSignalSpy lyrics(m_bridge.data(), &Teskmobileutil::sConvertSubtitleToLyric);
        fakeEntry<void (*)(int)>("fake_fire_texts")(4);
        // The null text must reach the signal as an empty string, as the check on remote below
        // expects.
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_remote")(4, 200, nullptr);
        fakeEntry<void (*)(int, const char *)>("fake_fire_lyrics")(4, "/l.lrc");
        QCOMPARE(associate.at(0), (QVariantList{4, QString()}));
        QCOMPARE(history.at(0), (QVariantList{4, QStringLiteral("[\"h\"]")}));
        QCOMPARE(perform.at(0), (QVariantList{4, 500, QStringLiteral("p")}));
        QCOMPARE(mp3.at(0), (QVariantList{4, QStringLiteral("/m.mp3")}));
        // This signal carries no id, only the text.
        QCOMPARE(sites.at(0), (QVariantList{QStringLiteral("{\"s\":1}")}));
        QCOMPARE(remote.at(0), (QVariantList{4, 200, QString()}));
        QCOMPARE(lyrics.at(0), (QVariantList{4, QStringLiteral("/l.lrc")}));
    }

    void pageParseFillsTheStandbyCache()
    {
        const QString page = QStringLiteral("https://example.com/watch?v=9");
        QSignalSpy spy(m_bridge.data(), &Teskmobileutil::sParseUtubedlUrl);
        // The 3 and 4 mean nothing to the library; the bridge keeps them under the returned id and
        // adds them to the signal once the answer arrives.
        const int id = m_bridge->ParseUtubedlUrl(page, 3, 4, false);
        QVERIFY(id > 0);
        // Success is the text "0000" under code.error. The number in formatNote becomes the
        // quality key, so "1080p" is kept under 1080, while "hd" has no number and is kept under
        // 0.
        const QByteArray answer = quoted("{'code':{'error':'0000'},'data':{'videos':["
            "{'formatNote':'1080p','standby_items':[{'url':'https://a/1'},{'url':'https://b/1'}]},"
            "{'formatNote':'hd','standby_items':[{'url':'https://c/0'}]}]}}");
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_parse_utubedl")(id, 200, answer.constData());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0), (QVariantList{id, 200, QString::fromUtf8(answer), 3, 4}));
        // Both standby addresses of the 1080 entry come back as one text, joined with a semicolon
        // in the order of the answer.
        QCOMPARE(m_bridge->getParseUrl(64, page, 1080), QStringLiteral("https://a/1;https://b/1"));
        // A quality the answer didn't contain gives an empty text, not the nearest one.
        QCOMPARE(m_bridge->getParseUrl(64, page, 720), QString());
        QCOMPARE(m_bridge->getParseUrl(64, page, 0), QStringLiteral("https://c/0"));
        // The entry is found only with 64 as the first argument; 32 gives nothing for the same
        // page and quality.
        QCOMPARE(m_bridge->getParseUrl(32, page, 1080), QString());
        // The page address has to match in full; one extra character is another page.
        QCOMPARE(m_bridge->getParseUrl(64, page + QLatin1Char('x'), 1080), QString());

        // Answered once: a second answer for the id raises nothing.
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_parse_utubedl")(id, 200, answer.constData());
        QCOMPARE(spy.count(), 1);
    }

    // The last two rows hold a usable 720p entry, so a parser that ignored the code would cache
    // it. The number 0 isn't accepted in place of the text "0000".
    void pageParseFailuresLeaveTheCache_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("not json") << QByteArray("oops");
        QTest::newRow("array") << QByteArray("[1]");
        QTest::newRow("other code") << QByteArray(quoted("{'code':{'error':'0001'},'data':{'videos':["
            "{'formatNote':'720p','standby_items':[{'url':'https://x'}]}]}}"));
        QTest::newRow("code a number") << QByteArray(quoted("{'code':{'error':0},'data':{'videos':["
            "{'formatNote':'720p','standby_items':[{'url':'https://x'}]}]}}"));
    }

    void pageParseFailuresLeaveTheCache()
    {
        QFETCH(QByteArray, answer);
        // Each row gets a page address of its own, so nothing cached for another row can hide a
        // mistake.
        const QString page = QStringLiteral("https://example.com/fail/") + QTest::currentDataTag();
        QSignalSpy spy(m_bridge.data(), &Teskmobileutil::sParseUtubedlUrl);
        const int id = m_bridge->ParseUtubedlUrl(page, 1, 1, false);
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_parse_utubedl")(id, 200, answer.constData());
        // A failed answer is still reported once, so the caller learns of it; only the cache stays
        // as it was.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(m_bridge->getParseUrl(64, page, 720), QString());
    }

    void answersForUnknownIdsAreDropped()
    {
        QSignalSpy parse(m_bridge.data(), &Teskmobileutil::sParseUtubedlUrl);
        QSignalSpy search(m_bridge.data(), &Teskmobileutil::sSearchResult);
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_parse_utubedl")(999999, 200, "{}");
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_search")(999999, 200, "{}");
        // Gives any queued delivery time to arrive; counting at once could miss a signal that was
        // merely late.
        QTest::qWait(20);
        QCOMPARE(parse.count(), 0);
        QCOMPARE(search.count(), 0);
    }

    void searchesGetTheirOwnIndexIds()
    {
        // Index numbers are counted per bridge from 1, so a new bridge is needed for the 1 and 2
        // expected below.
        Teskmobileutil bridge(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE));
        auto lastId = fakeEntry<int (*)()>("fake_last_id");
        QSignalSpy spy(&bridge, &Teskmobileutil::sSearchResult);
        const int first = bridge.Search(QStringLiteral("https://example.com/s?q=a"), 11, 100);
        // The fake keeps only its latest id, so it has to be read before the next search.
        const int firstId = lastId();
        const int second = bridge.Search(QStringLiteral("https://example.com/s?q=b&QuintavoxSearch=1"), 12, 200);
        const int secondId = lastId();
        QCOMPARE(first, 1);
        QCOMPARE(second, 2);
        // Answered in reverse order and with different codes, so the bridge has to match by the
        // library's id and not by arrival.
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_search")(secondId, 200, "two");
        fakeEntry<void (*)(int, int, const char *)>("fake_fire_search")(firstId, 404, "one");
        QCOMPARE(spy.count(), 2);
        // The signal holds the index, the third argument of Search(), then its second, the HTTP
        // code and the text. Here 200 appears twice: first as the argument, then as the code.
        QCOMPARE(spy.at(0), (QVariantList{2, 200, 12, 200, QStringLiteral("two")}));
        QCOMPARE(spy.at(1), (QVariantList{1, 100, 11, 404, QStringLiteral("one")}));
        // The local bridge is about to go away, so the shared one is built again for the tests
        // that follow.
        m_bridge.reset(new Teskmobileutil(QStringLiteral(FAKE_TESKMOBILEUTIL_FILE)));
    }

    void searchWithoutMarkerSendsNoCookies()
    {
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("sid");
        // The message is required, not just tolerated: Qt Test fails the test if it is never
        // printed.
        QTest::ignoreMessage(QtDebugMsg, "[Cookies check failed]");
        m_bridge->Search(QStringLiteral("https://search.example/s?q=a"), 1, 1);
        // The marker is accepted with spaces around the equals sign as well. It stays in the
        // address that is sent; its effect is the cookie text in the last field of the log line.
        m_bridge->Search(QStringLiteral("https://search.example/s?q=a&QuintavoxSearch = 1"), 1, 1);
        QCOMPARE(recorded(QStringLiteral("search")),
                 (QStringList{QStringLiteral("search|https://search.example/s?q=a|"),
                              QStringLiteral("search|https://search.example/s?q=a&QuintavoxSearch = 1|sid=1")}));
        // The setting lives in the loaded library rather than in the bridge, so it would carry
        // over into later tests.
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }

    void answerBeforeTheRecordIsStored()
    {
        // The library now answers before the call that asked has returned, when the bridge can't
        // yet know the id. Such an answer must be kept until the record exists and not be dropped
        // as one for an unknown id.
        fakeEntry<void (*)(bool)>("fake_set_early_answers")(true);
        QSignalSpy parse(m_bridge.data(), &Teskmobileutil::sParseUtubedlUrl);
        QSignalSpy search(m_bridge.data(), &Teskmobileutil::sSearchResult);
        const int parseId = m_bridge->ParseUtubedlUrl(QStringLiteral("https://example.com/early"), 5, 6, false);
        const int searchIndex = m_bridge->Search(QStringLiteral("https://example.com/early-search"), 7, 8);
        fakeEntry<void (*)(bool)>("fake_set_early_answers")(false);
        // The held answer may be delivered after the call returns, so the event loop has to turn
        // before counting.
        QTRY_COMPARE(parse.count(), 1);
        QTRY_COMPARE(search.count(), 1);
        // The signal carries the id that the call returned and the caller's own 5 and 6, just as
        // for an answer that comes at the usual time.
        QCOMPARE(parse.at(0), (QVariantList{parseId, 200, QStringLiteral("{\"early\":true}"), 5, 6}));
        QCOMPARE(search.at(0), (QVariantList{searchIndex, 8, 7, 200, QStringLiteral("early")}));
    }

    void callsPassTheirArguments()
    {
        // The log line groups the arguments: kind, address, quality, subtitle format, language and
        // flag, then the path, then the cookies and the last text. No cookie is known for this
        // host, so nothing stands before the comma in ",17". The ü shows that the path travels as
        // UTF-8.
        const int id = m_bridge->ParseUrl(Teskmobileutil::FILE_DOWNLOADING_MUSIC, QStringLiteral("https://args.example/v"),
                                          128, QStringLiteral("vtt"), QStringLiteral("en"), QStringLiteral("/d/ü.mp3"),
                                          true, QStringLiteral("17"));
        // The bridge hands out the library's own id here, unlike Search(), which returns an index
        // of its own.
        QCOMPARE(id, fakeEntry<int (*)()>("fake_last_id")());
        QCOMPARE(recorded(QStringLiteral("parseUrl")),
                 QStringList{QStringLiteral("parseUrl|1,https://args.example/v,128,vtt,en,1|/d/ü.mp3|,17")});
        // The quote and star of the batch form must pass through unchanged, neither escaped nor
        // encoded.
        m_bridge->RequestFromRemoteWwebServer(QStringLiteral("https://args.example/b\"quality*1p"));
        QCOMPARE(recorded(QStringLiteral("requestFromRemoteWwebServer")),
                 QStringList{QStringLiteral("requestFromRemoteWwebServer|https://args.example/b\"quality*1p|")});
        m_bridge->ConvertVideoToMp3(QStringLiteral("/v.mp4"), 1, 2);
        // The library takes the last argument of the call first, so 2 leads the line and 1 ends
        // it.
        QCOMPARE(recorded(QStringLiteral("convertVideoToMp3")), QStringList{QStringLiteral("convertVideoToMp3|2|/v.mp4|1")});
        QCOMPARE(m_bridge->RsaEncrypt(QStringLiteral("ä")), QStringLiteral("enc(ä)"));
        QCOMPARE(m_bridge->RsaDecrypt(QStringLiteral("b")), QStringLiteral("dec(b)"));
        QCOMPARE(m_bridge->GetMediaDuration(QStringLiteral("/m.mp4")), 42);
        // The two questions get the same address and opposite answers, so binding one to the
        // other's function would fail.
        QVERIFY(m_bridge->IsSearchlistUrl(QStringLiteral("https://x/list")));
        QVERIFY(!m_bridge->IsSearchMixedUlr(QStringLiteral("https://x/list")));
        QVERIFY(m_bridge->IsUrlInSupportedSites(QStringLiteral("https://example.com")));
        QVERIFY(m_bridge->SetMediaMetadatas(QStringLiteral("a"), QStringLiteral("b")));
        m_bridge->SetDownloadTask(3);
        m_bridge->PauseDownload(4);
        m_bridge->GoonDownload(4);
        m_bridge->StopDownload(4);
        m_bridge->CancelDownoad(4);
        // Compared with a list of one, so a second call to the library would fail here too.
        QCOMPARE(recorded(QStringLiteral("setDownloadTask")), QStringList{QStringLiteral("setDownloadTask|3")});
        QCOMPARE(recorded(QStringLiteral("cancelDownoad")), QStringList{QStringLiteral("cancelDownoad|4")});
    }

    // The tail is cut from the last "&dorvek_quality=" to the end, so an earlier one stays in the
    // address. A marker at the very start is left alone, since cutting there would leave no
    // address.
    void qualityTailIsStripped_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("sent");
        QTest::newRow("pair") << QStringLiteral("https://h/v;https://h/a&dorvek_quality=128")
                              << QStringLiteral("https://h/v;https://h/a");
        QTest::newRow("last occurrence") << QStringLiteral("https://h/a&dorvek_quality=1&dorvek_quality=2")
                                         << QStringLiteral("https://h/a&dorvek_quality=1");
        QTest::newRow("at the start") << QStringLiteral("&dorvek_quality=128") << QStringLiteral("&dorvek_quality=128");
        QTest::newRow("none") << QStringLiteral("https://h/v") << QStringLiteral("https://h/v");
    }

    void qualityTailIsStripped()
    {
        QFETCH(QString, url);
        QFETCH(QString, sent);
        QVERIFY(m_bridge->DownloadFile(url, QStringLiteral("/d/p.mp4;/d/p.mp4.mp3"), QStringLiteral("s1;s2"), true, 6,
                                       720)
                > 0);
        // Only the address is changed: both paths and both subtitle parts go out with their
        // semicolons. An accepted download returns an id above 0.
        QCOMPARE(recorded(QStringLiteral("downloadFile")),
                 QStringList{QStringLiteral("downloadFile|%1|/d/p.mp4;/d/p.mp4.mp3|1,6,720,s1;s2").arg(sent)});
    }

    // The longest path accepted has 2159 characters. The one with 2160 is refused with -1 before
    // the library is called, which is why a single line is logged.
    void longSavePathIsRefused()
    {
        QCOMPARE(m_bridge->DownloadFile(QStringLiteral("u"), QString(2160, QLatin1Char('p')), {}, false, 0, 0), -1);
        QVERIFY(m_bridge->DownloadFile(QStringLiteral("u"), QString(2159, QLatin1Char('p')), {}, false, 0, 0) > 0);
        QCOMPARE(recorded(QStringLiteral("downloadFile")).size(), 1);
    }

    void batchParameters_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("language");
        QTest::newRow("video") << QStringLiteral("https://h/v?id=1") << QStringLiteral("1080p") << QStringLiteral("video")
                               << QStringLiteral("auto");
        // Percent marks in the address must survive. Building the text with chained arg() calls
        // would take the %1 inside the address for a placeholder and fill it in.
        QTest::newRow("percent signs") << QStringLiteral("https://h/%1%2") << QStringLiteral("%3")
                                       << QStringLiteral("music") << QStringLiteral("%4");
    }

    void batchParameters()
    {
        QFETCH(QString, url);
        QFETCH(QString, quality);
        QFETCH(QString, type);
        QFETCH(QString, language);
        const QString batch = Teskmobileutil::make_batch_parse_param_for_url(url, quality, type, language);
        QCOMPARE(batch, url + "\"quality*" + quality + "\"type*" + type + "\"subtitleLan*" + language + "\"param*");
        // The 12 stands for such a value; removal cuts from the quality part to the end, so it
        // goes as well. An address without these parts comes back unchanged.
        QCOMPARE(Teskmobileutil::remove_batch_parse_param_in_url(batch + QStringLiteral("12")), url);
        QCOMPARE(Teskmobileutil::remove_batch_parse_param_in_url(url), url);
    }

    // ---- site cookies ------------------------------------------------------

    void siteKeys_data()
    {
        // The key is the last two labels of the host, so a leading dot, sub-domains, scheme and
        // path make no difference. A name with a single label is its own key.
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("key");
        QTest::newRow("host") << QStringLiteral("example.com") << QStringLiteral("example.com");
        QTest::newRow("sub-domain") << QStringLiteral("m.video.example.com") << QStringLiteral("example.com");
        QTest::newRow("leading dot") << QStringLiteral(".example.com") << QStringLiteral("example.com");
        QTest::newRow("address") << QStringLiteral("https://www.example.com/watch?v=1")
                                 << QStringLiteral("example.com");
        QTest::newRow("single label") << QStringLiteral("localhost") << QStringLiteral("localhost");
    }

    void siteKeys()
    {
        QFETCH(QString, site);
        QFETCH(QString, key);
        QCOMPARE(CookiesManage::siteKeyOf(site), key);
    }

    void loginCookieGivesThePairs()
    {
        // Makes alpha the only name the library accepts as a login cookie; a site's cookies are
        // handed out only if one of them is accepted.
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("alpha");
        CookiesManage *manager = CookiesManage::Instance();
        QString cookies;
        QVERIFY(manager->getCookies(QStringLiteral("https://www.login.example/watch?v=1"), cookies));
        // The first answer follows the store's row order and takes in the sub-domain's beta.
        QCOMPARE(cookies, QStringLiteral("zeta=1;alpha=2;beta=3"));
        // Two questions, for zeta and then alpha: once a login cookie is found, the remaining
        // names aren't asked about.
        QCOMPARE(recorded(QStringLiteral("isLoginCookiesTagMatched")).size(), 2);

        // Now from the record, in name order, without asking again.
        QFile::remove(m_log);
        // The host differs from the first one, yet both share the record of login.example.
        QVERIFY(manager->getCookies(QStringLiteral("https://login.example/other"), cookies));
        QCOMPARE(cookies, QStringLiteral("alpha=2;beta=3;zeta=1"));
        QVERIFY(recorded(QStringLiteral("isLoginCookiesTagMatched")).isEmpty());
        QCOMPARE(manager->getCookieInfo(QStringLiteral("m.login.example")), manager->getCookieInfo(QStringLiteral("login.example")));
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }

    void subDomainQueriesItsOwnHost()
    {
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("sid");
        QString cookies;
        QVERIFY(CookiesManage::Instance()->getCookies(QStringLiteral("https://m.sub.example/v"), cookies));
        QCOMPARE(cookies, QStringLiteral("sid=2;deep=3"));
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }

    void noLoginCookieGivesNothingTwice()
    {
        QString cookies;
        QVERIFY(!CookiesManage::Instance()->getCookies(QStringLiteral("https://plain.example/v"), cookies));
        QCOMPARE(cookies, QString());
        // The site has one row, so one question is asked.
        QCOMPARE(recorded(QStringLiteral("isLoginCookiesTagMatched")).size(), 1);
        // Rows already read are not asked about again in this run.
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("a");
        // The name would be accepted now, but the earlier refusal stands and the library isn't
        // asked a second time.
        QVERIFY(!CookiesManage::Instance()->getCookies(QStringLiteral("https://plain.example/v"), cookies));
        QCOMPARE(recorded(QStringLiteral("isLoginCookiesTagMatched")).size(), 1);
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }

    // The text example.org ends in both ample.org and e.org, so a comparison of bare endings would
    // hand its cookie to a foreign site. The final lookup proves that the cookie was there to be
    // found.
    void similarHostGetsNothing()
    {
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("sid");
        QString cookies;
        QVERIFY(!CookiesManage::Instance()->getCookies(QStringLiteral("https://ample.org/v"), cookies));
        QCOMPARE(cookies, QString());
        QVERIFY(!CookiesManage::Instance()->getCookies(QStringLiteral("https://e.org/v"), cookies));
        QVERIFY(CookiesManage::Instance()->getCookies(QStringLiteral("https://example.org/v"), cookies));
        QCOMPARE(cookies, QStringLiteral("sid=secret"));
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }

    void parseCarriesTheCookies()
    {
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("sid");
        m_bridge->ParseUrl(2, QStringLiteral("https://carry.example/v"), 720, {}, {}, QStringLiteral("/d/x.mp4"),
                           false, QStringLiteral("3"));
        // The site's cookie text goes into the last field, ahead of the comma and the caller's 3,
        // where callsPassTheirArguments has nothing.
        QCOMPARE(recorded(QStringLiteral("parseUrl")),
                 QStringList{QStringLiteral("parseUrl|2,https://carry.example/v,720,,,0|/d/x.mp4|sid=7,3")});
        fakeEntry<void (*)(const char *)>("fake_set_login_cookie")("");
    }
};

// The test class needs the environment in its constructor, which the usual Qt macros, building the
// object without arguments, couldn't supply.
SHELL_TEST_MAIN(TestTeskmobileutil)
#include "tst_teskmobileutil.moc"
