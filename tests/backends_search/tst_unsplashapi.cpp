// The photo search against the local search service: paging through the
// "Link" header, records by id, the request as sent, cancel and failures.
#include "services_fixture.h"
#include "shell/settings/shelltestenv.h"

#include "backends/photodata.h"
#include "record_freeing_api.h"
#include "http/http.h"

#include <service_endpoints.h>
#include <service_secrets.h>

#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends searches through UnsplashApi to the local service and compares what the client keeps,
// namely addresses, records and the next page link, with the requests the service recorded.
// searchAndWait() and nextAndWait() turn the result signal into a blocking call: their return
// value says that a result came, and ok says whether the client calls it a success. init() resets
// the service before each test, so recorded requests and armed failures do not carry over. The
// records outlive the client's own interest in them and are deleted by RecordFreeingApi or by the
// test.
const QString kSearchPath = QStringLiteral("/search/photos");

// The expected counts rest on 15 photos per page: 52 sky photos make pages of 15, 15, 15 and 7.
UnsplashSearchParam param(const QString& text, quint64 page = 1)
{
    UnsplashSearchParam p;
    p.query = text;
    p.page = page;
    p.perPage = 15;
    p.lang = QStringLiteral("en");
    return p;
}

} // namespace

class TestUnsplashApi : public QObject
{
    Q_OBJECT
public:
    explicit TestUnsplashApi(ShellTestEnv&) {}

private slots:
    void initTestCase();
    void init();
    void pagesThroughTheLinkHeader();
    void requestArrivesAsTyped();
    void onePhotoOneRecordWithTheLaterAddress();
    void setPhotoFileFindsTheRecord();
    void replyAfterCancelChangesNothing();
    void failures_data();
    void failures();
    void nextLink_data();
    void nextLink();

private:
    bool searchAndWait(UnsplashApi& api, const UnsplashSearchParam& p, bool* ok);
    bool nextAndWait(UnsplashApi& api, bool* ok);

    ServicesFixture m_services;
    QString m_searchUrl;
};

void TestUnsplashApi::initTestCase()
{
    QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    m_searchUrl = service_base_url(TeskService::ImageSearch) + kSearchPath;
    // The tests read the service's request log, so the client's address has to lead to that same
    // service.
    QVERIFY(m_searchUrl.startsWith(m_services.baseUrl()));
    PhotoData::registerMetaType();
}

void TestUnsplashApi::init()
{
    QVERIFY(m_services.reset());
}

// The spy is set up before the request goes out. On a timeout the result is false and ok keeps its
// old value.
bool TestUnsplashApi::searchAndWait(UnsplashApi& api, const UnsplashSearchParam& p, bool* ok)
{
    QSignalSpy spy(&api, &UnsplashApi::sGetImageListResult);
    api.searchImages(p);
    if (!spy.wait(60000))
        return false;
    *ok = spy.first().at(0).toBool();
    return true;
}

// Needs a stored next page address: without one nextPage() emits nothing and this would wait out
// the full minute.
bool TestUnsplashApi::nextAndWait(UnsplashApi& api, bool* ok)
{
    QSignalSpy spy(&api, &UnsplashApi::sGetImageListResult);
    api.nextPage();
    if (!spy.wait(60000))
        return false;
    *ok = spy.first().at(0).toBool();
    return true;
}

void TestUnsplashApi::pagesThroughTheLinkHeader()
{
    RecordFreeingApi api(m_searchUrl);
    bool ok = false;
    QVERIFY(searchAndWait(api, param("sky"), &ok));
    QVERIFY(ok);
    QCOMPARE(api.imageUrls().size(), 15);
    QCOMPARE(api.photos().size(), 15);
    QVERIFY(api.imageUrls().first().startsWith(m_services.baseUrl() + "/photos/"));
    QCOMPARE(QUrlQuery(QUrl(api.nextPageUrl())).queryItemValue("page"), QString("2"));

    // From page 2 on the header lists "prev" before "next".
    QVERIFY(nextAndWait(api, &ok));
    QVERIFY(ok);
    QCOMPARE(QUrlQuery(QUrl(api.nextPageUrl())).queryItemValue("page"), QString("3"));
    // The request log shows that page 2 was really asked for, not just that the stored link moved
    // on.
    const QJsonObject second = m_services.requests(kSearchPath).last();
    QCOMPARE(second.value("query").toObject().value("page").toString(), QString("2"));
    // Records pile up over the pages while imageUrls() holds the latest page only: 30 against 15
    // after two pages.
    QCOMPARE(api.photos().size(), 30);
    QCOMPARE(api.imageUrls().size(), 15);

    QVERIFY(nextAndWait(api, &ok));
    QVERIFY(nextAndWait(api, &ok)); // page 4 of 4: 52 sky photos
    // Three full pages take 45 of the 52 photos, which leaves 7.
    QCOMPARE(api.imageUrls().size(), 7);
    QVERIFY(api.nextPageUrl().isEmpty());
    const int sent = m_services.requests(kSearchPath).size();
    QCOMPARE(sent, 4);
    QSignalSpy spy(&api, &UnsplashApi::sGetImageListResult);
    api.nextPage();
    // On the last page nextPage() must neither signal nor send, so here the wait has to run out.
    QVERIFY(!spy.wait(300));
    QCOMPARE(m_services.requests(kSearchPath).size(), sent);
}

void TestUnsplashApi::requestArrivesAsTyped()
{
    RecordFreeingApi api(m_searchUrl);
    // Each special character breaks if it is not encoded: "&" would end the value, "+" would turn
    // into a space, "%41" into "A", and "#" would cut off the rest as a fragment.
    const QString typed = QStringLiteral("blue sky & sea + 100%41 #1");
    bool ok = false;
    QVERIFY(searchAndWait(api, param(typed), &ok));
    QVERIFY(ok);
    const QJsonObject sent = m_services.requests(kSearchPath).first();
    QCOMPARE(sent.value("method").toString(), QString("GET"));
    const QJsonObject query = sent.value("query").toObject();
    QCOMPARE(query.value("query").toString(), typed);
    QCOMPARE(query.value("client_id").toString(), service_secret(TeskSecret::ImageSearchAccessKey));
    QCOMPARE(query.value("page").toString(), QString("1"));
    QCOMPARE(query.value("per_page").toString(), QString("15"));
    QCOMPARE(query.value("lang").toString(), QString("en"));
    // Exactly the five fields checked above; a text split at "&" would show up as an extra one.
    QCOMPARE(query.keys().size(), 5);
    // Both words were understood by the service: sky and sea photos.
    QCOMPARE(api.imageUrls().size(), 15);
    // The next page from the "Link" header carries the same text.
    QVERIFY(nextAndWait(api, &ok));
    QVERIFY(ok);
    const QJsonObject next = m_services.requests(kSearchPath).last().value("query").toObject();
    // The address from the header is already encoded. Encoding it again would turn "%26" into
    // "%2526" and change the text.
    QCOMPARE(next.value("query").toString(), typed);
    QCOMPARE(next.value("page").toString(), QString("2"));
}

void TestUnsplashApi::onePhotoOneRecordWithTheLaterAddress()
{
    RecordFreeingApi api(m_searchUrl);
    bool ok = false;
    QVERIFY(searchAndWait(api, param("sky"), &ok));
    PhotoData* first = api.photos().first();
    // A copy, because the second search changes the address inside the same record.
    const QString earlier = first->url;
    QVERIFY(searchAndWait(api, param("sky forest"), &ok));
    QVERIFY(ok);
    // The same 15 sky photos lead the second search, under a new address.
    QCOMPARE(api.photos().size(), 15);
    // Compares pointers: the record is updated in place, so code that holds it from the first
    // search keeps a valid one.
    QCOMPARE(api.photos().first(), first);
    QVERIFY(first->url != earlier);
    QCOMPARE(api.imageUrls().first(), first->url);
}

void TestUnsplashApi::setPhotoFileFindsTheRecord()
{
    RecordFreeingApi api(m_searchUrl);
    bool ok = false;
    QVERIFY(searchAndWait(api, param("sea"), &ok));
    PhotoData* third = api.photos().at(2);
    // The added size parameters must not hide the record. The third one is used so that always
    // returning the first would fail.
    QCOMPARE(api.setPhotoFile(third->url + "&w=72&h=72&fit=clamp", "/cache/x.jpeg"), third);
    QCOMPARE(third->localFile, QString("/cache/x.jpeg"));
    // Only localFile is filled in; the other fields stay as they were.
    QVERIFY(!third->local);
    QVERIFY(third->eventName.isEmpty());
    QCOMPARE(api.setPhotoFile("http://elsewhere/none", "/cache/y.jpeg"), nullptr);
    // The pointer travels in a QVariant under its registered name.
    QCOMPARE(QVariant::fromValue(third).value<PhotoData*>(), third);
    QCOMPARE(QMetaType::type("PhotoData *"), qMetaTypeId<PhotoData*>());
    // clearResults() drops the pointers without deleting the records, so the list is copied first
    // and freed here. The destructor of RecordFreeingApi then finds none left to delete.
    const QList<PhotoData*> records = api.photos();
    api.clearResults();
    QVERIFY(api.photos().isEmpty());
    QVERIFY(api.imageUrls().isEmpty());
    qDeleteAll(records);
}

void TestUnsplashApi::replyAfterCancelChangesNothing()
{
    RecordFreeingApi api(m_searchUrl);
    bool ok = false;
    QVERIFY(searchAndWait(api, param("forest"), &ok));
    const QStringList before = api.imageUrls();
    const QString next = api.nextPageUrl();

    QVERIFY(m_services.delay(kSearchPath, 300, 2));
    QSignalSpy spy(&api, &UnsplashApi::sGetImageListResult);
    api.nextPage();
    // Makes sure a request is under way, as cancelling nothing would prove nothing.
    QVERIFY(api.pendingReply());
    api.cancel();
    QVERIFY(!api.pendingReply());
    QVERIFY(api.imageUrls().isEmpty());
    // Waits well beyond the delay of 300 ms, so a late reply would have had time to signal.
    QVERIFY(!spy.wait(800));
    // cancel() clears the image addresses but keeps the next page link and the records, so
    // nextPage() can be called again below.
    QCOMPARE(api.nextPageUrl(), next);
    QCOMPARE(api.photos().size(), 15);

    // The flag alone also silences a reply that is still connected.
    api.setCancelled(false);
    api.nextPage();
    api.setCancelled(true);
    QVERIFY(!spy.wait(800));
    QCOMPARE(api.photos().size(), 15);
    Q_UNUSED(before);
}

void TestUnsplashApi::failures_data()
{
    // The column expected is the success flag of the failing search, and urls is the number of
    // addresses held afterwards; 15 means that the list of the earlier search was kept.
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("urls");
    QTest::newRow("server error") << 500 << QByteArray("{}") << false << 15; // the kit repeats a 5xx once
    QTest::newRow("not found") << 404 << QByteArray() << false << 15;
    // A body that cannot be used counts as success but leaves the old addresses alone, whereas a
    // valid empty array replaces them with none.
    QTest::newRow("not JSON") << 200 << QByteArray("<html>busy</html>") << true << 15;
    QTest::newRow("results not an array") << 200 << QByteArray(R"({"results":{}})") << true << 15;
    QTest::newRow("empty results") << 200 << QByteArray(R"({"results":[]})") << true << 0;
    // Of the five elements only "d" has a raw address: 1 is no object, "a" has no urls, "b" has
    // text in their place and "c" lacks raw.
    QTest::newRow("elements without urls or raw")
        << 200 << QByteArray(R"({"results":[1,{"id":"a"},{"id":"b","urls":"x"},{"id":"c","urls":{"full":"y"}},)"
                             R"({"id":"d","urls":{"raw":"https://images.example/d"}}]})")
        << true << 1;
}

void TestUnsplashApi::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, expected);
    QFETCH(int, urls);
    RecordFreeingApi api(m_searchUrl);
    bool ok = !expected;
    // A good search comes first, so that a list which was kept can be told from one that was
    // emptied.
    QVERIFY(searchAndWait(api, param("city"), &ok));
    QVERIFY(ok);
    // The answer is armed twice because a 5xx is requested once more; with a single one the repeat
    // would succeed.
    QVERIFY(m_services.fail(kSearchPath, status, 0, 2, body));
    QVERIFY(searchAndWait(api, param("city"), &ok));
    QCOMPARE(ok, expected);
    QCOMPARE(api.imageUrls().size(), urls);
    // Without a "Link" header there is no next page any more.
    if (expected)
        QVERIFY(api.nextPageUrl().isEmpty());
}

void TestUnsplashApi::nextLink_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("next");
    // The wanted link stands between others, so taking the first or the last entry would give page
    // 1 or 9 instead of 4.
    QTest::newRow("prev before next") << QByteArray(R"(<http://h/a?page=1>; rel="first", <http://h/a?page=2>; rel="prev", )"
                                                    R"(<http://h/a?page=4>; rel="next", <http://h/a?page=9>; rel="last")")
                                      << "http://h/a?page=4";
    QTest::newRow("next only") << QByteArray(R"(<http://h/a?page=2>; rel="next")") << "http://h/a?page=2";
    QTest::newRow("no next") << QByteArray(R"(<http://h/a?page=1>; rel="first", <http://h/a?page=3>; rel="prev")")
                             << "";
    // Only the quoted form rel="next" is recognised; without quotes the result is empty, as for no
    // link at all.
    QTest::newRow("unquoted rel") << QByteArray("<http://h/a?page=2>; rel=next") << "";
    QTest::newRow("garbage") << QByteArray("next, next; rel=\"") << "";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestUnsplashApi::nextLink()
{
    QFETCH(QByteArray, header);
    QFETCH(QString, next);
    // The parser is static and works on the bare header, so these rows need no request.
    QCOMPARE(UnsplashApi::nextLink(header), next);
}

SHELL_TEST_MAIN(TestUnsplashApi)
#include "tst_unsplashapi.moc"
