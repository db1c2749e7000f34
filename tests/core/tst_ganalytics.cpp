/*
 * Drives the analytics client against the collector that the services fixture provides and checks
 * the requests that arrive there. A typical case queues events while sending is off, turns sending
 * on and waits for the posts. The client is one shared instance, so its queue, settings and on/off
 * state carry over between cases; init() empties the queue, pauses sending and then resets the
 * fixture. The opt-out case starts a copy of this same program as a child, and an environment
 * variable tells the child to skip the fixture.
 */
#include <QtTest>

#include "analytics/ganalytics.h"
#include "analytics/ganalyticsworker.h"
#include "services_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char kPath[] = "/mp/collect";
const char kSecret[] = "Zx9-secret_value_22chr";

// The fixture hands over the body as text inside the request object, so it needs a parse of its
// own. A malformed body ends as an empty name, which fails the comparison instead of crashing.
QString event_name(const QJsonObject& request)
{
    const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
    return body.value("events").toArray().first().toObject().value("name").toString();
}

// The worker is found as a child object of the shared instance; it gives the tests access to the
// queue length and the clock.
GAnalyticsWorker* worker()
{
    return GAnalytics::instance()->findChild<GAnalyticsWorker*>();
}

// Everything the library logs, to prove the secret never shows up.
QStringList g_log;
// Messages are kept here and not passed on, so they do not show in the test's output while this
// handler is installed.
void capture(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_log.append(message);
}

} // namespace

class TestGAnalytics : public QObject
{
    Q_OBJECT
private:
    ServicesFixture m_services;

    // Sends what an earlier case left behind, then stops the timer. Once the
    // queue is empty no post is in flight any more.
    void drainAndPause()
    {
        // Takes away the fixed clock that oldEntriesDropped leaves behind.
        worker()->setClock({});
        GAnalytics::instance()->enable(true);
        // Sending must be on for the queue to empty. On a timeout this returns from the helper
        // alone, which is why init() checks for a failure afterwards.
        QTRY_COMPARE_WITH_TIMEOUT(worker()->queueLength(), 0, 60000);
        GAnalytics::instance()->enable(false);
    }

private slots:
    void initTestCase()
    {
        // The child process checks the marker without any network, so it starts no fixture and
        // configures nothing.
        if (qEnvironmentVariableIsSet("VANTORIX_GA_CHILD"))
            return;
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        qInstallMessageHandler(capture);
        GAnalytics* ga = GAnalytics::instance();
        ga->setClientID("client-42");
        ga->setMeasurementId("G-TEST123456");
        ga->setApiSecret(kSecret);
        // A short interval keeps the cases quick: the waits of 200 ms further down span about four
        // rounds.
        ga->setSendInterval(50);
        ga->setLogLevel(GAnalytics::Debug);
        QCOMPARE(ga->sendInterval(), 50);
        QVERIFY(!ga->isEnabled());
    }

    void init()
    {
        if (qEnvironmentVariableIsSet("VANTORIX_GA_CHILD"))
            return;
        drainAndPause();
        if (QTest::currentTestFailed())
            return;
        // The reset comes after the drain, so posts of leftover events are forgotten too. The
        // other way round they would count as requests of the next case.
        QVERIFY(m_services.reset());
    }

    void exactBodyAndRequest()
    {
        GAnalytics::instance()->sendEvent("home_erase_watermark");
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 1));
        const QJsonObject request = m_services.requests(kPath).first();
        QCOMPARE(request.value("method").toString(), QString("POST"));
        // The body is compared as text, so key order and spacing matter as well; Qt writes object
        // keys sorted. The client id appears three times, also as session and user id.
        QCOMPARE(request.value("body").toString(),
                 QString(R"({"client_id":"client-42","events":[{"name":"home_erase_watermark","params":{)"
                         R"("category":"","engagement_time_msec":100,"operation_system":"Linux",)"
                         R"("session_id":"client-42"}}],"user_id":"client-42"})"));
        const QJsonObject query = request.value("query").toObject();
        QCOMPARE(query.value("measurement_id").toString(), QString("G-TEST123456"));
        QCOMPARE(query.value("api_secret").toString(), QString(kSecret));
        QCOMPARE(ServicesFixture::requestHeader(request, "Content-Type"), QString("application/json; charset=utf-8"));
        // Name and version come from the values main() sets on the application, so the two places
        // must change together.
        QCOMPARE(ServicesFixture::requestHeader(request, "User-Agent"), QString("tst_ganalytics/9.8.7"));
        QCOMPARE(ServicesFixture::requestHeader(request, "Connection").toLower(), QString("close"));
        // The header counts encoded bytes, hence the conversion to UTF-8 before taking the size.
        QCOMPARE(ServicesFixture::requestHeader(request, "Content-Length").toInt(), request.value("body").toString().toUtf8().size());
        // The collector can record a request before the client has handled the reply, so the queue
        // may need a moment longer to empty.
        QTRY_COMPARE(worker()->queueLength(), 0);
    }

    void eventNames_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("category");
        // A value that is not empty is joined to the event name with an underscore: "G_export" and
        // "PNG" give "G_export_PNG".
        QTest::newRow("value appended") << QStringList{"cat", "G_export", "format", "PNG"} << "G_export_PNG" << "cat";
        QTest::newRow("empty value") << QStringList{"cat", "G_export", "format", ""} << "G_export" << "cat";
        QTest::newRow("three arguments") << QStringList{"tools", "home_tools_add_watermar_image", "unused"}
                                         << "home_tools_add_watermar_image" << "tools";
        QTest::newRow("two arguments") << QStringList{"c", "n"} << "n" << "c";
    }
    void eventNames()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, name);
        QFETCH(QString, category);
        // QStringList::value gives an empty string past the end, so the shorter rows still make a
        // four-argument call, with empty strings at the end.
        GAnalytics::instance()->sendEvent(args.value(0), args.value(1), args.value(2), args.value(3));
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 1));
        const QJsonObject request = m_services.requests(kPath).first();
        QCOMPARE(event_name(request), name);
        const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
        const QJsonObject params = body.value("events").toArray().first().toObject().value("params").toObject();
        QCOMPARE(params.value("category").toString(), category);
        // The parameter name never reaches the body.
        QVERIFY(!request.value("body").toString().contains("format"));
        QVERIFY(!request.value("body").toString().contains("unused"));
    }

    void backlogDrainsInOrder()
    {
        for (const char* name : {"first", "second", "third"})
            GAnalytics::instance()->sendEvent(name);
        // With sending off, events are held and none is lost.
        QCOMPARE(worker()->queueLength(), 3);
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 3));
        const QList<QJsonObject> requests = m_services.requests(kPath);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(event_name(requests[0]), QString("first"));
        QCOMPARE(event_name(requests[1]), QString("second"));
        QCOMPARE(event_name(requests[2]), QString("third"));
        // The connection stays open while more events wait and is closed with the last one.
        QCOMPARE(ServicesFixture::requestHeader(requests[0], "Connection").toLower(), QString("keep-alive"));
        QCOMPARE(ServicesFixture::requestHeader(requests[2], "Connection").toLower(), QString("close"));
    }

    void errorKeepsEventForNextRound()
    {
        QVERIFY(m_services.fail(kPath, 500));
        GAnalytics::instance()->sendEvent("retry_me");
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 2));
        const QList<QJsonObject> requests = m_services.requests(kPath);
        QCOMPARE(event_name(requests[0]), QString("retry_me"));
        // The first post was answered with an error, so the event stayed queued and the second
        // post carries the same body. The success then removes it, and two requests remain the
        // total.
        QCOMPARE(requests[1].value("body"), requests[0].value("body"));
        QTRY_COMPARE(worker()->queueLength(), 0);
        QTest::qWait(200); // a few more intervals: nothing else goes out
        QCOMPARE(m_services.requests(kPath).size(), 2);
    }

    void networkErrorKeepsEvent()
    {
        // Nothing listens on the collector address for a while.
        const QByteArray saved = qgetenv("VANTORIX_ANALYTICS_URL");
        qputenv("VANTORIX_ANALYTICS_URL", "http://127.0.0.1:1");
        GAnalytics::instance()->sendEvent("offline");
        GAnalytics::instance()->enable(true);
        QTest::qWait(300);
        // About six intervals have passed without a connection, and the event must still be
        // waiting.
        QCOMPARE(worker()->queueLength(), 1);
        // Sending is still on, so a later round delivers the event. This works because the address
        // is looked up again and not kept from the start.
        qputenv("VANTORIX_ANALYTICS_URL", saved);
        QVERIFY(m_services.waitForRequests(kPath, 1));
        QCOMPARE(event_name(m_services.requests(kPath).first()), QString("offline"));
    }

    void oldEntriesDropped()
    {
        const QDateTime now = QDateTime::currentDateTime();
        // A frozen clock makes the ages exact; with a running one, the entry right at the limit
        // would be too old by the time it is looked at.
        worker()->setClock([now] { return now; });
        GAnalyticsWorker* w = worker();
        // The entries go straight to the worker because this call takes a time stamp. One
        // millisecond over the age limit is dropped, exactly at the limit is still sent.
        w->enqueue(w->buildEvent("", "too_old"), now.addMSecs(-GAnalyticsWorker::kMaxAgeMsecs - 1));
        w->enqueue(w->buildEvent("", "just_in_time"), now.addMSecs(-GAnalyticsWorker::kMaxAgeMsecs));
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 1));
        QTRY_COMPARE(worker()->queueLength(), 0);
        const QList<QJsonObject> requests = m_services.requests(kPath);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(event_name(requests.first()), QString("just_in_time"));
    }

    void fromOtherThreads()
    {
        QList<QThread*> threads;
        for (int i = 0; i < 4; ++i) {
            // The index is captured by value, since the loop variable changes while the threads
            // run.
            threads.append(QThread::create([i] {
                for (int k = 0; k < 5; ++k)
                    GAnalytics::instance()->sendEvent(QString("t%1_%2").arg(i).arg(k));
            }));
            threads.last()->start();
        }
        for (QThread* t : threads) {
            // A QThread must have finished before it is deleted.
            QVERIFY(t->wait(60000));
            delete t;
        }
        // Four threads with five events each make 20. No event loop runs between the waits and
        // this count, so sendEvent has to queue before it returns. Order is not checked, as the
        // threads interleave.
        QCOMPARE(worker()->queueLength(), 20);
        GAnalytics::instance()->enable(true);
        QVERIFY(m_services.waitForRequests(kPath, 20, 60000));
    }

    void secretNeverLogged()
    {
        // Qt Test runs slots in the order they are declared, so this case has to stay below those
        // with failing posts. The check also keeps an empty log from passing as proof.
        QVERIFY(!g_log.isEmpty()); // the failed posts above logged their status
        for (const QString& line : qAsConst(g_log))
            QVERIFY2(!line.contains(kSecret), qPrintable(line));
    }

    void optOutMarker()
    {
        if (qEnvironmentVariableIsSet("VANTORIX_GA_CHILD")) {
            // Running from a copy whose folder holds the "ga" marker.
            QVERIFY(QFile::exists(QCoreApplication::applicationDirPath() + "/ga"));
            // Both forms of the call are tried, and with the marker present neither may reach the
            // queue.
            GAnalytics::instance()->sendEvent("blocked");
            GAnalytics::instance()->sendEvent("cat", "blocked", "p", "v");
            QCOMPARE(worker()->queueLength(), 0);
            return;
        }
        // The marker lives in the program folder; a private copy of this test
        // keeps it away from every other test in build/bin.
        QTemporaryDir folder;
        const QString copy = folder.filePath("tst_ganalytics");
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QVERIFY(QFile::setPermissions(copy, QFile::permissions(copy) | QFileDevice::ExeOwner));
        const QDir bin(QCoreApplication::applicationDirPath());
        // The shared libraries are linked beside the copy, so that it can find them when it looks
        // in its own folder.
        for (const QString& lib : bin.entryList({"*.so", "*.so.*"}, QDir::Files))
            QVERIFY(QFile::link(bin.filePath(lib), folder.filePath(lib)));
        // The marker is an empty file: its presence counts, not its content.
        QFile marker(folder.filePath("ga"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("VANTORIX_GA_CHILD", "1");
        child.setProcessEnvironment(env);
        // The argument limits the child to this one case. initTestCase() and init() still run
        // there, which is why both look at the variable.
        child.start(copy, {"optOutMarker"});
        QVERIFY(child.waitForFinished(60000));
        // A failed check in the child gives a nonzero exit code, and its output then becomes the
        // message here.
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardOutput().constData());

        // Without the marker the same calls queue.
        GAnalytics::instance()->sendEvent("counted");
        GAnalytics::instance()->sendEvent("cat", "counted", "p", "v");
        // These two events stay queued; the init() of the next case sends them and forgets the
        // requests.
        QCOMPARE(worker()->queueLength(), 2);
    }

    void enableOnlyOnChange()
    {
        GAnalytics* ga = GAnalytics::instance();
        ga->enable(true);
        QVERIFY(ga->isEnabled());
        // Turning on what is already on must leave it on, and the single call below must be enough
        // to turn it off.
        ga->enable(true);
        QVERIFY(ga->isEnabled());
        ga->enable(false);
        QVERIFY(!ga->isEnabled());
        ga->sendEvent("held_back");
        QTest::qWait(200);
        // Four intervals pass with sending off: no request arrives, yet the event is still held.
        QCOMPARE(m_services.requests(kPath).size(), 0);
        QCOMPARE(worker()->queueLength(), 1);
    }

    void storedSettings()
    {
        GAnalytics* ga = GAnalytics::instance();
        ga->setLanguage("de-de");
        ga->setViewportSize("800x600");
        ga->setAnonymizeIPs(true);
        ga->setVertion(3);
        // This case covers the getters alone; no request is sent to show the values.
        QCOMPARE(ga->language(), QString("de-de"));
        QCOMPARE(ga->viewportSize(), QString("800x600"));
        QVERIFY(ga->anonymizeIPs());
        QCOMPARE(ga->version(), 3);
        QCOMPARE(ga->logLevel(), GAnalytics::Debug);
    }

    void cleanupTestCase()
    {
        // A null handler brings back Qt's default one, so later messages are printed again.
        qInstallMessageHandler(nullptr);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    app.setApplicationName("tst_ganalytics");
    // Name and version have to be in place before the first post, as they form the User-Agent that
    // exactBodyAndRequest expects.
    app.setApplicationVersion("9.8.7");
    QStandardPaths::setTestModeEnabled(true);
    TestGAnalytics test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_ganalytics.moc"
