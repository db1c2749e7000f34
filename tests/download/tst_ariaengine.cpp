// The real aria2 engine started in this process through LoadAria and driven
// through ManagerAria over loopback JSON-RPC.
#include "privateport.h"
#include "ariareplies.h"
#include "ariasettings.h"
#include "fileserver.h"
#include "loadaria.h"
#include "manageraria.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 3 * 1048576 + 17 = 3145745 bytes: the odd tail makes a transfer cut to whole blocks fail the
// length check.
const size_t fileSize = 3 * 1024 * 1024 + 17;

RequestMethod withGid(const QString &gid)
{
    RequestMethod request;
    request.gid = gid.toStdString();
    return request;
}

} // namespace

// The slots run in declaration order and share one engine. takenPortIsReported needs the port
// still free, listMethodsAnswers starts the engine for the slots after it, and
// stoppedEngineGivesFailures needs the shutdown done just before it.
class TestAriaEngine : public QObject {
    Q_OBJECT

private:
    QString statusOf(const QString &gid, QJsonObject *full = nullptr);
    bool waitForStatus(const QString &gid, const QStringList &wanted, int timeoutMs);
    QString addDownload(const std::string &path, const QString &out);

    QTemporaryDir home;
    QTemporaryDir downloads;
    FileServer files;
    LoadAria engine;
    // Lets cleanupTestCase know whether an engine may still have to be shut down.
    bool engineUp = false;

private slots:
    void initTestCase();
    void takenPortIsReported();
    void listMethodsAnswers();
    void addUriCompletes();
    void pauseUnpauseAndRemove();
    void wrongSecretFails();
    void secondEngineIsRefused();
    void forceShutdownEndsTheEngine();
    void stoppedEngineGivesFailures();
    void cleanupTestCase();
};

// An error reply has no result, so the answer is then an empty string and *full an empty object.
QString TestAriaEngine::statusOf(const QString &gid, QJsonObject *full)
{
    const QJsonObject reply = AriaReplies::call(aridMethod::tellStatus, withGid(gid), true);
    const QJsonObject result = reply.value("result").toObject();
    if (full)
        *full = result;
    return result.value("status").toString();
}

// Polls about every 50 ms, so a state that lasts shorter can be missed. The clock is read only
// between calls, and a slow call can overrun timeoutMs.
bool TestAriaEngine::waitForStatus(const QString &gid, const QStringList &wanted, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (wanted.contains(statusOf(gid)))
            return true;
        QTest::qWait(50);
    }
    return false;
}

QString TestAriaEngine::addDownload(const std::string &path, const QString &out)
{
    RequestMethod request;
    request.uri = files.url(path);
    request.dir = downloads.path().toStdString();
    request.out = out.toStdString();
    return AriaReplies::call(aridMethod::addUri, request).value("result").toString();
}

void TestAriaEngine::initTestCase()
{
    // Has to come before the port is used: the number travels in an environment variable. The
    // probing socket closes on return, which frees the port for the engine.
    usePrivateRpcPort();
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(home.isValid());
    QVERIFY(downloads.isValid());
    qputenv("HOME", home.path().toUtf8());
    AriaSettings::setCallTimeoutMs(5000);

    files.addFile("/data.bin", std::make_shared<const std::string>(patternBytes(fileSize)));
    // 4 MiB at 16 KiB every 50 ms: running for minutes unless paused or removed.
    files.addSlowFile("/slow.bin", 4 * 1024 * 1024, 16 * 1024, 50);
    QVERIFY(files.start());

    ManagerAria *manager = ManagerAria::Instance();
    AriaReplies::install(nullptr);
    manager->InitAria();
    manager->InitThread();
}

void TestAriaEngine::takenPortIsReported()
{
    // Holds the engine's port for this slot only; its destructor gives the port back before the
    // next slot starts the real engine.
    QTcpServer squatter;
    QVERIFY(squatter.listen(QHostAddress::LocalHost, AriaSettings::rpcPort()));
    LoadAria blocked;
    blocked.start();
    // wait is true once the engine has ended, so running into the time limit is the failure here.
    QVERIFY2(blocked.wait(60000), "the engine pretended to run on a taken port");
    QVERIFY(blocked.exitCode() != 0);
}

void TestAriaEngine::listMethodsAnswers()
{
    // No session was made above, so this process may still start its engine.
    engine.start();
    // Set before the first check, so that a failure below still makes cleanupTestCase shut the
    // engine down.
    engineUp = true;

    // The engine needs a moment to open its port; until then calls fail fast.
    QJsonArray methods;
    QElapsedTimer clock;
    clock.start();
    // The loop ends on a method list, after 20 s, or when the engine has ended; wait(0) only
    // polls. The two checks after it tell these cases apart.
    while (methods.isEmpty() && clock.elapsed() < 20000 && !engine.wait(0)) {
        methods = AriaReplies::call(aridMethod::listMethods).value("result").toArray();
        if (methods.isEmpty())
            QTest::qWait(100);
    }
    QVERIFY2(!engine.wait(0), qPrintable(QString("the engine ended with %1").arg(engine.exitCode())));
    QVERIFY2(!methods.isEmpty(), "the engine never answered system.listMethods");
    for (const char *name : {"aria2.addUri", "aria2.tellStatus", "aria2.pause", "aria2.unpause",
                             "aria2.remove", "aria2.changeOption", "aria2.forceShutdown"})
        QVERIFY2(methods.contains(QString(name)), name);
}

void TestAriaEngine::addUriCompletes()
{
    const QString gid = addDownload("/data.bin", "data.bin");
    QVERIFY(!gid.isEmpty());
    // Listing "error" ends the wait at once for a failed download; the comparison below then
    // reports it.
    QVERIFY(waitForStatus(gid, {"complete", "error"}, 60000));

    QJsonObject status;
    QCOMPARE(statusOf(gid, &status), QString("complete"));
    // The engine sends lengths as JSON strings, so the number is compared as the text "3145745".
    QCOMPARE(status.value("totalLength").toString(), QString::number(fileSize));
    QCOMPARE(status.value("completedLength").toString(), QString::number(fileSize));

    QFile file(downloads.filePath("data.bin"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll() == QByteArray::fromStdString(patternBytes(fileSize)));
}

void TestAriaEngine::pauseUnpauseAndRemove()
{
    const QString gid = addDownload("/slow.bin", "slow.bin");
    QVERIFY(!gid.isEmpty());
    QVERIFY(waitForStatus(gid, {"active"}, 60000));

    QCOMPARE(AriaReplies::call(aridMethod::pause, withGid(gid)).value("result").toString(), gid);
    // The reply to pause only names the gid. The state is awaited on its own, because unpause
    // below needs a download that is really paused.
    QVERIFY(waitForStatus(gid, {"paused"}, 60000));

    QCOMPARE(AriaReplies::call(aridMethod::unpause, withGid(gid)).value("result").toString(), gid);
    // A resumed download may queue before it runs, so "waiting" counts as well.
    QVERIFY(waitForStatus(gid, {"active", "waiting"}, 60000));

    // A changed option and the download's servers answer like any other call.
    RequestMethod limit = withGid(gid);
    limit.maxDownloadLimit = "100K";
    QCOMPARE(AriaReplies::call(aridMethod::changeOption, limit).value("result").toString(),
             QString("OK"));
    // The engine reports the limit in plain bytes: 100K is 100 * 1024 = 102400.
    QCOMPARE(AriaReplies::call(aridMethod::getOption, withGid(gid))
                 .value("result").toObject().value("max-download-limit").toString(),
             QString("102400"));

    QCOMPARE(AriaReplies::call(aridMethod::remove, withGid(gid)).value("result").toString(), gid);
    QVERIFY(waitForStatus(gid, {"removed"}, 60000));
}

void TestAriaEngine::wrongSecretFails()
{
    const std::string secret = AriaSettings::rpcSecret();
    QVERIFY(secret.size() >= 32);
    QVERIFY(AriaSettings::setRpcSecret("not-the-secret"));
    const QJsonObject reply = AriaReplies::call(aridMethod::getGlobalStat);
    // The right secret goes back before the reply is checked, since a failing check leaves the
    // slot at once and the later slots would be refused too.
    QVERIFY(AriaSettings::setRpcSecret(secret));

    // A refused call must still give a reply, one with an error and no result.
    QVERIFY(!reply.isEmpty());
    QVERIFY(!reply.contains("result"));
    QCOMPARE(reply.value("error").toObject().value("message").toString(), QString("Unauthorized"));
    QVERIFY(AriaReplies::call(aridMethod::getGlobalStat).contains("result"));
}

void TestAriaEngine::secondEngineIsRefused()
{
    // Unlike the taken port above, this engine meets one already running in the same process. The
    // last two checks make sure that the refusal left the first one running and answering.
    LoadAria second;
    second.start();
    QVERIFY2(second.wait(60000), "a second engine pretended to run");
    QVERIFY(second.exitCode() != 0);
    QVERIFY(!engine.wait(0));
    QVERIFY(AriaReplies::call(aridMethod::getGlobalStat).contains("result"));
}

void TestAriaEngine::forceShutdownEndsTheEngine()
{
    QCOMPARE(AriaReplies::call(aridMethod::forceShutdown).value("result").toString(), QString("OK"));
    // OK arrives while the engine is still closing down, so its thread is awaited before the exit
    // code is read.
    QVERIFY2(engine.wait(60000), "the engine thread did not end");
    QCOMPARE(engine.exitCode(), 0);
    engineUp = false;
}

void TestAriaEngine::stoppedEngineGivesFailures()
{
    // Covers both values of the last argument of call, which is true for tellStatus only. Each way
    // must hand back an error object instead of silence.
    for (aridMethod method : {aridMethod::getGlobalStat, aridMethod::tellStatus}) {
        const QJsonObject reply = AriaReplies::call(method, withGid("2089b05ecca3d829"),
                                                    method == aridMethod::tellStatus);
        QVERIFY2(!reply.isEmpty(), "no answer from a stopped engine");
        QVERIFY(reply.value("error").toObject().value("message").toString()
                    .startsWith("Failed to perform request: "));
    }
}

void TestAriaEngine::cleanupTestCase()
{
    // Still true only when a slot failed before the orderly shutdown was confirmed.
    if (engineUp) {
        AriaReplies::call(aridMethod::forceShutdown);
        engine.wait(60000);
    }
    // Comes after the shutdown call, which still needs the manager to carry it.
    ManagerAria::Instance()->exitAria();
    files.stop();
}

QTEST_GUILESS_MAIN(TestAriaEngine)
#include "tst_ariaengine.moc"
