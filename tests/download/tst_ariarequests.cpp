// ManagerAria and its call slots against a stand-in engine endpoint that
// records every call as it arrived.
#include "privateport.h"
#include "ariareplies.h"
#include "ariasettings.h"
#include "fakerpcserver.h"
#include "manageraria.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <set>
#include <system_error>

namespace {

// The token in the expected bodies. styledBodyText spells it out as a literal, so the two must
// change together.
const char secret[] = "test-secret";

// Builds a request from a test row. A field the row leaves out becomes an empty string, and a
// misspelt key is ignored without notice, so keys must match the table below exactly.
RequestMethod requestFrom(const QVariantMap &fields)
{
    RequestMethod request;
    // Pairs each key with the member it fills; a new text field needs one more line here. rpcId is
    // not among them, so a row cannot preset its call id.
    const std::pair<const char *, std::string *> text[] = {
        {"uri", &request.uri},
        {"gid", &request.gid},
        {"maxDownloadLimit", &request.maxDownloadLimit},
        {"dir", &request.dir},
        {"out", &request.out},
        {"allProxy", &request.allProxy},
        {"certificate", &request.certificate},
        {"userAgent", &request.userAgent},
        {"inputFile", &request.inputFile},
        {"fullID", &request.fullID},
    };
    for (const auto &field : text)
        *field.second = fields.value(field.first).toString().toStdString();
    for (const QString &header : fields.value("headers").toStringList())
        request.headers.push_back(header.toStdString());
    return request;
}

// Returns the call id the manager issued, or -1 when the request brought its own rpcId.
int pushState(int method, const RequestMethod &request)
{
    AriaQueueData<RequestMethod> element;
    element.id = method;
    element.data = request;
    return ManagerAria::Instance()->pushStateRequest(element);
}

} // namespace

// The slots share one manager and one server and depend on their order: callIdsAndFullIds expects
// untouched counters, and everyCallCarriesTheTwoHeaders reads the calls left by the slots before
// it.
class TestAriaRequests : public QObject {
    Q_OBJECT

private:
    // Finds a recorded call by the id inside its JSON body. Without a match it returns an empty
    // Call, so callers see an empty body and port 0.
    FakeRpcServer::Call callWithId(const std::string &rpcId);

    QTemporaryDir home;
    FakeRpcServer server;
    // Only its address matters: it shows that the pointer given to install is the one the manager
    // hands out.
    int parentMarker = 0;

private slots:
    void initTestCase();
    void callIdsAndFullIds();
    void requestBodies_data();
    void requestBodies();
    void styledBodyText();
    void everyCallCarriesTheTwoHeaders();
    void statusRepliesArePacedOnTheirOwnThread();
    void slotsRotateAndKeepTheirConnections();
    void failuresReachTheClient_data();
    void failuresReachTheClient();
    void concurrentProducersGetUniqueIds();
    void cleanupTestCase();
};

FakeRpcServer::Call TestAriaRequests::callWithId(const std::string &rpcId)
{
    for (const FakeRpcServer::Call &call : server.calls()) {
        const QJsonObject sent = QJsonDocument::fromJson(QByteArray::fromStdString(call.body)).object();
        if (sent.value("id").toString().toStdString() == rpcId)
            return call;
    }
    return FakeRpcServer::Call();
}

void TestAriaRequests::initTestCase()
{
    usePrivateRpcPort();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home.isValid());
    qputenv("HOME", home.path().toUtf8());
    // Must precede the first call, as the token is part of each expected body.
    QVERIFY(AriaSettings::setRpcSecret(secret));
    // An empty secret is refused, and the one set just before has to stay in force for the bodies
    // checked later.
    QVERIFY(!AriaSettings::setRpcSecret(""));
    AriaSettings::setCallTimeoutMs(3000);
    QVERIFY2(server.start(AriaSettings::rpcPort()), "the engine port is taken");

    ManagerAria *manager = ManagerAria::Instance();
    QCOMPARE(ManagerAria::Instance(), manager);
    // -1 marks a manager before InitAria; cleanupTestCase relies on it to see whether there is
    // anything to stop.
    QCOMPARE(manager->getSendIndex(), -1);
    AriaReplies::install(&parentMarker);
    QCOMPARE(manager->getQtParent(), static_cast<void *>(&parentMarker));
    manager->InitAria();
    QCOMPARE(manager->getSendIndex(), 0);

    // Stopping a manager whose threads never ran is a caller error, and must not
    // leave it unable to start.
    try {
        manager->exitAria();
        QFAIL("exitAria before InitThread did not throw");
    } catch (const std::system_error &error) {
        QCOMPARE(error.code(), std::make_error_code(std::errc::invalid_argument));
    }
    manager->InitThread();
}

void TestAriaRequests::callIdsAndFullIds()
{
    ManagerAria *manager = ManagerAria::Instance();
    // These exact numbers hold only while nothing has drawn an id yet. autoFullID hands out the
    // current value and then steps on, so the first full id is 10000000 and the counter shows
    // 10000001.
    QCOMPARE(manager->getFullID(), 10000000);
    const std::string fullID = std::to_string(manager->autoFullID());
    QCOMPARE(fullID, std::string("10000000"));
    QCOMPARE(manager->getFullID(), 10000001);

    RequestMethod plain;
    // Call ids count up from 0 and are shared by both queues: the high request below gets 2, right
    // after two state requests.
    QCOMPARE(pushState(int(aridMethod::tellStatus), plain), 0);

    RequestMethod withFullId;
    withFullId.fullID = fullID;
    QCOMPARE(pushState(int(aridMethod::tellStatus), withFullId), 1);

    AriaQueueData<RequestMethod> high;
    high.id = int(aridMethod::tellStatus);
    high.data.gid = "2089b05ecca3d829";
    QCOMPARE(manager->pushHighRequest(high), 2);

    // A request with its own rpcId keeps it and gets -1. It uses up no number either, as the next
    // push still receives 3.
    AriaQueueData<RequestMethod> preset;
    preset.id = int(aridMethod::getGlobalStat);
    preset.data.rpcId = "mine";
    QCOMPARE(manager->pushStateRequest(preset), -1);

    // The reply ids show how an id is built: call id, colon, method number. A full id follows
    // after "!", and the high queue adds the gid after a second colon. On the state queue a gid is
    // not added.
    QVERIFY(!AriaReplies::waitFor("0:2").isEmpty());
    QVERIFY(!AriaReplies::waitFor("1:2!10000000").isEmpty());
    QVERIFY(!AriaReplies::waitFor("2:2:2089b05ecca3d829").isEmpty());
    QVERIFY(!AriaReplies::waitFor("mine").isEmpty());

    QCOMPARE(manager->getFullIDByCallID(1), fullID);
    QCOMPARE(manager->getCallIDByFullID(fullID), std::list<int>{1});
    // Call 0 was issued without a full id and call 2 went through the high queue without one; both
    // look up as an empty string.
    QCOMPARE(manager->getFullIDByCallID(0), std::string());
    QCOMPARE(manager->getFullIDByCallID(2), std::string());
    QVERIFY(manager->getCallIDByFullID("nothing").empty());

    // Every call id of one full id is kept, in issue order.
    QCOMPARE(pushState(int(aridMethod::pause), withFullId), 3);
    QVERIFY(!AriaReplies::waitFor("3:5!10000000").isEmpty());
    QCOMPARE(manager->getCallIDByFullID(fullID), (std::list<int>{1, 3}));
}

// One row per method and parameter shape. The method numbers are written out, so a reordered
// aridMethod makes rows fail instead of changing along with them.
void TestAriaRequests::requestBodies_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("params"); // "T" stands for the token

    const QString uri = "http://127.0.0.1:9/clip.mp4";
    const QVariantMap gidOnly{{"gid", "2089b05ecca3d829"}};
    const QByteArray tokenOnly = R"(["T"])";
    const QByteArray tokenGid = R"(["T","2089b05ecca3d829"])";

    QTest::newRow("addUri, no options") << 0 << QVariantMap{{"uri", uri}} << "aria2.addUri"
        << QByteArray(R"(["T",["http://127.0.0.1:9/clip.mp4"],{}])");
    // Parameters are positional: the gid goes between the address list and the options.
    QTest::newRow("addUri with gid") << 0 << QVariantMap{{"uri", uri}, {"gid", "00000000000000aa"}}
        << "aria2.addUri"
        << QByteArray(R"(["T",["http://127.0.0.1:9/clip.mp4"],"00000000000000aa",{}])");
    // maxDownloadLimit is set but missing from the expected options, because addUri does not send
    // it.
    QTest::newRow("addUri, every option")
        << 0
        << QVariantMap{{"uri", uri}, {"dir", "/tmp/down"}, {"out", "a b.mp4"},
                       {"allProxy", "http://proxy:8080"}, {"certificate", "/etc/c.pem"},
                       {"userAgent", "UA/1.0"}, {"inputFile", "/tmp/in.txt"},
                       {"headers", QStringList{"Cookie: a=1", "Referer: http://x/"}},
                       {"maxDownloadLimit", "1K"}}
        << "aria2.addUri"
        << QByteArray(R"(["T",["http://127.0.0.1:9/clip.mp4"],{"all-proxy":"http://proxy:8080",)"
                      R"("certificate":"/etc/c.pem","dir":"/tmp/down",)"
                      R"("header":["Cookie: a=1","Referer: http://x/"],)"
                      R"("input-file":"/tmp/in.txt","out":"a b.mp4","user-agent":"UA/1.0"}])");
    // Rows that set a gid and expect only the token show that the method leaves the gid out.
    QTest::newRow("getGlobalStat") << 1 << gidOnly << "aria2.getGlobalStat" << tokenOnly;
    // An empty gid is dropped, not sent as an empty string.
    QTest::newRow("tellStatus, empty gid") << 2 << QVariantMap() << "aria2.tellStatus" << tokenOnly;
    QTest::newRow("tellStatus") << 2 << gidOnly << "aria2.tellStatus" << tokenGid;
    QTest::newRow("getGlobalOption") << 3 << gidOnly << "aria2.getGlobalOption" << tokenOnly;
    QTest::newRow("unpause") << 4 << gidOnly << "aria2.unpause" << tokenGid;
    QTest::newRow("pause") << 5 << gidOnly << "aria2.pause" << tokenGid;
    QTest::newRow("pauseAll") << 6 << gidOnly << "aria2.pauseAll" << tokenOnly;
    QTest::newRow("unpauseAll") << 7 << gidOnly << "aria2.unpauseAll" << tokenOnly;
    // The reverse of addUri: the limit is sent and dir is left out.
    QTest::newRow("changeOption, limit")
        << 8 << QVariantMap{{"gid", "2089b05ecca3d829"}, {"maxDownloadLimit", "100K"}, {"dir", "/x"}}
        << "aria2.changeOption"
        << QByteArray(R"(["T","2089b05ecca3d829",{"max-download-limit":"100K"}])");
    // Without a limit the options object is still sent, empty.
    QTest::newRow("changeOption, nothing to change") << 8 << gidOnly << "aria2.changeOption"
        << QByteArray(R"(["T","2089b05ecca3d829",{}])");
    QTest::newRow("getOption") << 9 << gidOnly << "aria2.getOption" << tokenGid;
    QTest::newRow("remove") << 10 << gidOnly << "aria2.remove" << tokenGid;
    QTest::newRow("forceShutdown") << 11 << gidOnly << "aria2.forceShutdown" << tokenOnly;
    QTest::newRow("listMethods") << 12 << gidOnly << "system.listMethods" << tokenOnly;
    QTest::newRow("tellActive") << 13 << gidOnly << "aria2.tellActive" << tokenOnly;
    QTest::newRow("tellWaiting") << 14 << gidOnly << "aria2.tellWaiting" << tokenGid;
    QTest::newRow("tellStopped") << 15 << gidOnly << "aria2.tellStopped" << tokenGid;
    QTest::newRow("getServers") << 16 << gidOnly << "aria2.getServers" << tokenGid;
    // A number outside the known methods gives an empty method name, yet the token and any gid are
    // sent as usual.
    QTest::newRow("unknown method with gid") << 17 << gidOnly << "" << tokenGid;
    QTest::newRow("unknown method") << 17 << QVariantMap() << "" << tokenOnly;
}

void TestAriaRequests::requestBodies()
{
    QFETCH(int, method);
    QFETCH(QVariantMap, fields);
    QFETCH(QString, name);
    QFETCH(QByteArray, params);

    const RequestMethod request = requestFrom(fields);
    const int callID = pushState(method, request);
    // For example, call 7 with method 2 becomes "7:2", the form the state queue uses for a request
    // without a full id.
    const std::string rpcId = std::to_string(callID) + ":" + std::to_string(method);
    // Once the reply is here the call has been to the server, so its log can be searched.
    QVERIFY(!AriaReplies::waitFor(rpcId).isEmpty());

    const FakeRpcServer::Call call = callWithId(rpcId);
    QVERIFY(!call.body.empty());
    QCOMPARE(call.body.back(), '\n');
    const QJsonObject sent = QJsonDocument::fromJson(QByteArray::fromStdString(call.body)).object();
    // keys() is sorted and complete, so an extra member in the body would fail as well.
    QCOMPARE(sent.keys(), (QStringList{"id", "jsonrpc", "method", "params"}));
    QCOMPARE(sent.value("jsonrpc").toString(), QString("2.0"));
    QCOMPARE(sent.value("id").toString().toStdString(), rpcId);
    QCOMPARE(sent.value("method").toString(), name);
    // The quotes are part of the search text, so only a parameter that is exactly "T" changes:
    // ["T"] becomes ["token:test-secret"].
    params.replace("\"T\"", QByteArray("\"token:") + secret + "\"");
    // Both sides go through the same compact writer, which removes differences in spacing and key
    // order. styledBodyText checks the literal text.
    QCOMPARE(QJsonDocument(sent.value("params").toArray()).toJson(QJsonDocument::Compact),
             QJsonDocument::fromJson(params).toJson(QJsonDocument::Compact));
}

void TestAriaRequests::styledBodyText()
{
    RequestMethod request;
    request.gid = "g1";
    const int callID = pushState(int(aridMethod::tellStatus), request);
    const std::string rpcId = std::to_string(callID) + ":2";
    QVERIFY(!AriaReplies::waitFor(rpcId).isEmpty());
    // Pins the body byte for byte: three spaces of indent, blanks around each colon and a final
    // newline. The slots that parse the body would not notice a change in these.
    const std::string expected = "{\n"
                                 "   \"id\" : \"" + rpcId + "\",\n"
                                 "   \"jsonrpc\" : \"2.0\",\n"
                                 "   \"method\" : \"aria2.tellStatus\",\n"
                                 "   \"params\" : [ \"token:test-secret\", \"g1\" ]\n"
                                 "}\n";
    QCOMPARE(callWithId(rpcId).body, expected);
}

void TestAriaRequests::everyCallCarriesTheTwoHeaders()
{
    const std::vector<FakeRpcServer::Call> calls = server.calls();
    // Keeps the loop from passing on an empty log. The calls come from the slots before this one,
    // chiefly the rows of requestBodies, so the slot fails when run alone.
    QVERIFY(calls.size() > 20);
    for (const FakeRpcServer::Call &call : calls) {
        QCOMPARE(call.contentType, std::string("application/json"));
        QCOMPARE(call.charsets, std::string("utf-8"));
        // The counts catch a header sent twice, which a look at its value alone could hide.
        QCOMPARE(call.contentTypeCount, size_t(1));
        QCOMPARE(call.charsetsCount, size_t(1));
    }
}

void TestAriaRequests::statusRepliesArePacedOnTheirOwnThread()
{
    // A status reply goes to the status results even when asked on the state queue.
    std::vector<std::string> statusIds;
    for (int i = 0; i < 3; ++i) {
        RequestMethod request;
        request.gid = "paced" + std::to_string(i);
        statusIds.push_back(std::to_string(pushState(int(aridMethod::tellStatus), request)) + ":2");
    }
    // Pushed last, on the same queue, to show that a reply to another method is delivered on a
    // different thread from the status replies.
    const std::string statId = std::to_string(pushState(int(aridMethod::getGlobalStat), RequestMethod())) + ":1";
    for (const std::string &id : statusIds)
        QVERIFY(!AriaReplies::waitFor(id).isEmpty());
    QVERIFY(!AriaReplies::waitFor(statId).isEmpty());

    std::vector<AriaReplies::Delivery> status;
    AriaReplies::Delivery stat;
    // deliveries() also holds the replies of earlier slots, so the four wanted ones are picked by
    // id. status keeps the order of delivery, which the gaps below are measured in.
    for (const AriaReplies::Delivery &delivery : AriaReplies::deliveries()) {
        const std::string id = delivery.reply.value("id").toString().toStdString();
        if (std::find(statusIds.begin(), statusIds.end(), id) != statusIds.end())
            status.push_back(delivery);
        if (id == statId)
            stat = delivery;
    }
    QCOMPARE(status.size(), size_t(3));
    for (size_t i = 0; i < status.size(); ++i) {
        QCOMPARE(status[i].method, int(aridMethod::tellStatus));
        QCOMPARE(status[i].thread, status[0].thread);
        // Each status reply waits 50 ms on its thread before it is handed on.
        if (i > 0)
            QVERIFY(status[i].at - status[i - 1].at >= std::chrono::milliseconds(50));
    }
    QCOMPARE(stat.method, int(aridMethod::getGlobalStat));
    QVERIFY(stat.thread != status[0].thread);
}

void TestAriaRequests::slotsRotateAndKeepTheirConnections()
{
    server.clear();
    ManagerAria *manager = ManagerAria::Instance();
    // Earlier slots have already moved the index, so the checks work relative to it.
    const int firstIndex = manager->getSendIndex();
    std::vector<int> ports;
    for (int i = 0; i < 11; ++i) {
        const int callID = pushState(int(aridMethod::getGlobalStat), RequestMethod());
        const std::string rpcId = std::to_string(callID) + ":1";
        // Waiting for each reply before the next push keeps one call in flight, so the slots are
        // taken strictly in turn.
        QVERIFY(!AriaReplies::waitFor(rpcId).isEmpty());
        // The client's port identifies the connection: it stays the same only while a slot reuses
        // its connection.
        ports.push_back(callWithId(rpcId).remotePort);
    }
    // Eleven calls over ten slots end one further on: from 7 the index goes to (7 + 11) % 10 = 8.
    QCOMPARE(manager->getSendIndex(), (firstIndex + 11) % 10);
    // Ten slots, ten connections; the eleventh call is back on the first slot.
    QCOMPARE(std::set<int>(ports.begin(), ports.begin() + 10).size(), size_t(10));
    QCOMPARE(ports[10], ports[0]);
}

void TestAriaRequests::failuresReachTheClient_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    // The message column holds only the beginning of the expected text; the check uses startsWith
    // and leaves the rest open.
    QTest::newRow("HTTP error") << "status" << "HTTP status 500";
    QTest::newRow("time-out") << "slow" << "Failed to perform request: Timeout";
    QTest::newRow("engine not running") << "down" << "Failed to perform request: Couldn't connect";
}

void TestAriaRequests::failuresReachTheClient()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);

    if (fault == "status")
        server.status = 500;
    if (fault == "slow") {
        // The call gives up after 300 ms while the server holds its answer for 2000 ms, so the
        // time-out comes first by a wide margin.
        AriaSettings::setCallTimeoutMs(300);
        server.delayMs = 2000;
    }
    if (fault == "down")
        server.stop();

    RequestMethod request;
    request.gid = "2089b05ecca3d829";
    const int callID = pushState(int(aridMethod::pause), request);
    const QJsonObject reply = AriaReplies::waitFor(std::to_string(callID) + ":5");

    // The fault is undone before anything is checked: a failing check leaves the slot at once, and
    // the next rows would run against a broken server.
    server.status = 200;
    server.delayMs = 0;
    AriaSettings::setCallTimeoutMs(3000);
    // Comes back on the same port, the one the manager calls.
    if (fault == "down")
        QVERIFY(server.start(AriaSettings::rpcPort()));

    QVERIFY2(!reply.isEmpty(), "the failure never reached the client");
    const QJsonObject error = reply.value("error").toObject();
    // An HTTP error, a time-out and a refused connection all reach the client as a JSON-RPC error
    // with this one code.
    QCOMPARE(error.value("code").toInt(), -32000);
    QVERIFY2(error.value("message").toString().startsWith(message),
             qPrintable(error.value("message").toString()));
    QVERIFY(!reply.contains("result"));

    // The slot is free again afterwards.
    QCOMPARE(AriaReplies::call(aridMethod::getGlobalStat).value("result").toString(), QString("OK"));
}

void TestAriaRequests::concurrentProducersGetUniqueIds()
{
    constexpr int producers = 4;
    constexpr int perProducer = 25;
    std::mutex idsMutex;
    std::vector<int> ids;
    std::vector<std::thread> threads;
    for (int p = 0; p < producers; ++p) {
        // p is captured by value because the loop goes on changing it while the thread runs; the
        // rest outlives the threads, which are joined below.
        threads.emplace_back([&, p] {
            for (int i = 0; i < perProducer; ++i) {
                RequestMethod request;
                request.gid = "p" + std::to_string(p);
                // Alternates the queues: per thread 13 even turns go to the high queue and 12 odd
                // ones to the state queue, 52 and 48 in total.
                const int id = (i % 2) ? pushState(int(aridMethod::getOption), request)
                                       : ManagerAria::Instance()->pushHighRequest(
                                             AriaQueueData<RequestMethod>{int(aridMethod::getOption), request});
                // Taken only after the push, so the pushes themselves really compete.
                std::lock_guard<std::mutex> lock(idsMutex);
                ids.push_back(id);
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    // A set drops duplicates, so an id issued twice would leave fewer than 4 * 25 = 100.
    QCOMPARE(std::set<int>(ids.begin(), ids.end()).size(), size_t(producers * perProducer));

    // Every request was answered, through both queues.
    const std::set<int> pushed(ids.begin(), ids.end());
    // Counts the replies to these pushes. Only the text before the first colon is read, so "57:9"
    // and "57:9:p1" both give 57, whichever queue formed the id.
    auto answered = [&] {
        size_t count = 0;
        for (const AriaReplies::Delivery &delivery : AriaReplies::deliveries()) {
            const int callID = delivery.reply.value("id").toString().section(':', 0, 0).toInt();
            if (delivery.method == int(aridMethod::getOption) && pushed.count(callID))
                ++count;
        }
        return count;
    };
    // Calls answered() again until the count matches, as replies are still arriving when the
    // producers end.
    QTRY_COMPARE_WITH_TIMEOUT(answered(), pushed.size(), 60000);
}

void TestAriaRequests::cleanupTestCase()
{
    ManagerAria *manager = ManagerAria::Instance();
    // True when initTestCase failed before InitAria, so no threads exist that could be stopped.
    if (manager->getSendIndex() < 0)
        return; // never started
    manager->exitAria();
    try {
        // A second stop must fail with the same error as the stop before InitThread.
        manager->exitAria();
        QFAIL("a second exitAria did not throw");
    } catch (const std::system_error &error) {
        QCOMPARE(error.code(), std::make_error_code(std::errc::invalid_argument));
    }
    server.stop();
}

QTEST_GUILESS_MAIN(TestAriaRequests)
#include "tst_ariarequests.moc"
