/*
 * Follows the program's backend calls from end to end: Config fetches encrypted provider keys that
 * end up in TeskImgProcessor, while the error dialog and User post error records. Requests go to a
 * ServicesFixture server, and the tests read them back from its log or watch the signals that
 * Config emits once a reply is handled. Calls return before the reply arrives, so spies are
 * created first and results are awaited. Config, User and the processor are shared between tests;
 * init() resets the server and the keys, but not the client id or device code.
 */
#include <QtTest>

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>

#include "backends/teskimgprocessor.h"
#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "service_secrets.h"
#include "shell/settings/config.h"
#include "shell/backendlink/errordialog.h"
#include "shell/settings/shelltestenv.h"
#include "shell/backendlink/system_facts.h"
#include "shell/backendlink/user.h"
#include "support/services_fixture.h"

namespace {

const QString kKeyPath = QStringLiteral("/v1/tarnello/api/encryptionKey");
const QString kRecordPath = QStringLiteral("/v1/vantorix/errorRecord");

// The log holds the request body as text, so it has to be parsed a second time. Text that is not a
// JSON object gives an empty object.
QJsonObject bodyOf(const QJsonObject &logged)
{
    return QJsonDocument::fromJson(logged.value(QStringLiteral("body")).toString().toUtf8()).object();
}

// Type 5 sets no key and must be skipped without ending the loop, since type 4 comes after it.
// Type 2 is absent, so applying the others must not depend on a full list.
QByteArray keyList()
{
    const QJsonArray list{
        QJsonObject{{"type", 1}, {"access_key", ""}, {"access_key_secret", "service-1"}, {"limit", false}},
        QJsonObject{{"type", 3}, {"access_key", ""}, {"access_key_secret", "deep-3"}, {"limit", false}},
        QJsonObject{{"type", 5}, {"access_key", "x"}, {"access_key_secret", "ignored-5"}, {"limit", true}},
        QJsonObject{{"type", 4}, {"access_key", ""}, {"access_key_secret", "bria-4"}, {"limit", true}},
    };
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Looks at the source text of the labels, with tags and entities as written, and not at what is
// painted.
bool labelsContain(QWidget *dialog, const QString &text)
{
    const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (label->text().contains(text))
            return true;
    }
    return false;
}

} // namespace

class TestBackendLink : public QObject
{
    Q_OBJECT
public:
    explicit TestBackendLink(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;
    TeskImgProcessor *m_processor = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        // No library: the key setters still store the keys in memory.
        m_processor = new TeskImgProcessor(m_env.path() + QStringLiteral("/no-such-library.so"), this);
        // The constructor has to register the object as the shared instance, because the code
        // under test is given no pointer to it. Being a child of the test object, it is deleted
        // with it.
        QCOMPARE(TeskImgProcessor::instance(), m_processor);
    }

    void init()
    {
        QVERIFY(m_services.reset());
        // Emptied so that a key found later can only come from the reply to the current test's own
        // request.
        m_processor->setServiceKey(QString());
        m_processor->setDeepApiKey(QString());
        m_processor->setBriaApiToken(QString());
        m_processor->setBriaLimit(false);
    }

    void keyRequestBody_data()
    {
        QTest::addColumn<QString>("clientId");
        QTest::addColumn<QString>("sent");
        QTest::newRow("10 characters") << "1234567890" << "1234567890000000";
        QTest::newRow("16 characters") << "abcdefghijklmnop" << "abcdefghijklmnop";
        QTest::newRow("20 characters") << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst";
    }
    void keyRequestBody()
    {
        QFETCH(QString, clientId);
        QFETCH(QString, sent);
        Config::instance()->setGaClientId(clientId);
        // Must exist before the request is sent, because a spy records only what is emitted after
        // it was connected.
        QSignalSpy retry(Config::instance(), &Config::sReTryRemoveBg);
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 0);
        // Returns once the server has logged the request. The reply may still be on its way, hence
        // the separate wait for the retry signal below.
        QVERIFY(m_services.waitForRequests(kKeyPath));
        const QJsonObject logged = m_services.requests(kKeyPath).first();
        const QJsonObject body = bodyOf(logged);
        QCOMPARE(body.value("ClientId").toString(), sent);
        QCOMPARE(body.value("DeviceCode").toString(), User::instance()->getDeviceCode());
        QCOMPARE(body.value("invalidSecret").toString(), QStringLiteral("bria"));
        const QString time = body.value("Time").toString();
        QVERIFY(qAbs(time.toLongLong() - QDateTime::currentSecsSinceEpoch()) < 60);
        // Uses the Time found in the body, since the clock may have moved on. The signed text has
        // the padded id, for example ClientId=1234567890000000 in the first row, and the constant
        // follows the time directly.
        const QString expectedSign = md5_hex("DeviceCode=" + body.value("DeviceCode").toString() + "&ClientId=" + sent
                                             + "&Time=" + time
                                             + service_secret(TeskSecret::BackendSigningConstant));
        QCOMPARE(body.value("Sign").toString(), expectedSign);
        QVERIFY(logged.value("headers").toObject().value("Content-Type").toString().startsWith("application/json"));
        // The service accepted the signature and its reply decrypts with the
        // key built from this client id: the workspace is told to retry.
        QTRY_COMPARE(retry.count(), 1);
        QVERIFY(!m_processor->serviceKey().isEmpty());
    }

    void keysAppliedByType()
    {
        Config::instance()->setGaClientId(QStringLiteral("client-abc"));
        QVERIFY(m_services.control(QStringLiteral("provider-keys"), keyList()));
        QSignalSpy eraser(Config::instance(), &Config::sReTryEraser);
        QSignalSpy removeBg(Config::instance(), &Config::sReTryRemoveBg);
        // The second argument tells which tool is waiting: 1 ends in sReTryEraser, where 0 ends in
        // sReTryRemoveBg. Only the signal of the waiting tool may be emitted.
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 1);
        QTRY_COMPARE(eraser.count(), 1);
        QCOMPARE(removeBg.count(), 0);
        QCOMPARE(m_processor->serviceKey(), QStringLiteral("service-1"));
        QCOMPARE(m_processor->deepApiKey(), QStringLiteral("deep-3"));
        QCOMPARE(m_processor->briaApiToken(), QStringLiteral("bria-4"));
        QVERIFY(m_processor->briaLimit());
    }

    void emptyKeyListStillRetries()
    {
        // An empty array is a valid reply that decrypts properly. It sets no key, but the waiting
        // tool is still told to go on.
        QVERIFY(m_services.control(QStringLiteral("provider-keys"), "[]"));
        QSignalSpy eraser(Config::instance(), &Config::sReTryEraser);
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 1);
        QTRY_COMPARE(eraser.count(), 1);
        QVERIFY(m_processor->serviceKey().isEmpty());
    }

    void signInRequestNeverRetries()
    {
        QSignalSpy eraser(Config::instance(), &Config::sReTryEraser);
        QSignalSpy removeBg(Config::instance(), &Config::sReTryRemoveBg);
        QSignalSpy failed(Config::instance(), &Config::sEncryptionKeyFailed);
        // An empty first argument means that no tool is waiting, so neither a retry nor a failure
        // may be signalled, although the keys are stored as usual.
        Config::instance()->requestEncryptionKey(QString(), 0);
        QTRY_VERIFY(!m_processor->serviceKey().isEmpty());
        // The key has arrived by now; another 50 ms of event loop let a late signal show up before
        // the counts are compared.
        QTest::qWait(50);
        QCOMPARE(eraser.count() + removeBg.count() + failed.count(), 0);
    }

    // Refused or unreadable replies change no key; a waiting tool learns of it.
    void failedReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("error code") << 200 << QByteArray(R"({"code":{"error":"10002","msg":"bad sign"},"data":""})");
        QTest::newRow("data not a string") << 200 << QByteArray(R"({"code":{"error":"00000"},"data":5})");
        QTest::newRow("not json") << 200 << QByteArray("<html>");
        // AAAA is valid base64 but decodes to 3 bytes, less than one AES block, so there is
        // nothing to decrypt.
        QTest::newRow("undecryptable") << 200 << QByteArray(R"({"code":{"error":"00000"},"data":"AAAA"})");
        QTest::newRow("too many requests") << 429 << QByteArray();
        QTest::newRow("server error") << 500 << QByteArray();
    }
    void failedReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        // init() left the key empty, which could not show whether a failed reply cleared it, so a
        // recognizable value is stored first.
        m_processor->setServiceKey(QStringLiteral("kept"));
        QVERIFY(m_services.fail(kKeyPath, status, 0, 1, body));
        QSignalSpy failed(Config::instance(), &Config::sEncryptionKeyFailed);
        QSignalSpy eraser(Config::instance(), &Config::sReTryEraser);
        Config::instance()->requestEncryptionKey(QStringLiteral("bria"), 1);
        QTRY_COMPARE(failed.count(), 1);
        // Both arguments of the request come back unchanged, so the receiver can tell which
        // request failed.
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("bria"));
        QCOMPARE(failed.first().at(1).toInt(), 1);
        QCOMPARE(eraser.count(), 0);
        QCOMPARE(m_processor->serviceKey(), QStringLiteral("kept"));
    }

    void blankDeviceCodeIsReplacedAndStored()
    {
        // Blanks count as no code: getDeviceCode() then takes the device id and writes it back to
        // Config. A real value such as stored-code is returned as it is.
        Config::instance()->setDeviceCode(QStringLiteral("   "));
        const QString code = User::instance()->getDeviceCode();
        QCOMPARE(code, get_device_id());
        QCOMPARE(Config::instance()->getDeviceCode(), code);
        Config::instance()->setDeviceCode(QStringLiteral("stored-code"));
        QCOMPARE(User::instance()->getDeviceCode(), QStringLiteral("stored-code"));
    }

    void errorDialogShowsCodeAndPostsRecord()
    {
        QWidget parent;
        MessageDialog *dialog = show_error_dialog(QStringLiteral("404"), &parent);
        QVERIFY(dialog);
        QVERIFY(labelsContain(dialog, QStringLiteral("[Error 404]")));
        QVERIFY(m_services.waitForRequests(kRecordPath));
        const QJsonObject logged = m_services.requests(kRecordPath).first();
        const QJsonObject record = bodyOf(logged);
        QCOMPARE(record.value("errorCode").toString(), QStringLiteral("404"));
        QCOMPARE(record.value("ossUrl").toString(), QStringLiteral("ossUrl"));
        QCOMPARE(record.value("errorMessage").toString(), QStringLiteral("errorMessage"));
        const QJsonObject headers = logged.value("headers").toObject();
        QCOMPARE(headers.value("Content-Type").toString(), QStringLiteral("application/json; charset=utf-8"));
        QVERIFY(headers.value("User-Agent").toString().contains(QStringLiteral("Chrome/36.0.1985.143")));
        dialog->close();
    }

    void serviceTextIsEscaped()
    {
        QWidget parent;
        MessageDialog *dialog = show_error_dialog(QStringLiteral("<b>x</b>"), &parent);
        // QLabel::text() returns the source text, so escaped markup shows up as entities.
        // Unescaped tags could be rendered as rich text instead.
        QVERIFY(labelsContain(dialog, QStringLiteral("[Error &lt;b&gt;x&lt;/b&gt;]")));
        dialog->close();
    }

    void failureDialogKinds()
    {
        QWidget parent;
        BaseDialog *messageOnly = create_failure_dialog("7", &parent, true, QString(), QString(), "disk full", true);
        QVERIFY(qobject_cast<MessageDialog *>(messageOnly));
        QVERIFY(labelsContain(messageOnly, "please send the error information to technical support"));
        QVERIFY(labelsContain(messageOnly, "[disk full]"));
        QVERIFY(messageOnly->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(messageOnly->windowModality(), Qt::ApplicationModal);
        // WA_DeleteOnClose acts when a dialog is closed. This test closes neither dialog, so it
        // deletes both itself.
        delete messageOnly;

        // With an empty detail text the code is shown as [Error 7]; the dialog above showed its
        // detail in the brackets.
        BaseDialog *question = create_failure_dialog("7", &parent, false, "Retry", "Cancel", QString(), false);
        QVERIFY(qobject_cast<QuestionDialog *>(question));
        QVERIFY(labelsContain(question, "[Error 7]"));
        delete question;
    }

    void errorRecordWithBrokenReplyLeavesNoTrace()
    {
        // Status 200 with a body that is not JSON gets past a check of the status and is only
        // noticed when the reply is parsed.
        QVERIFY(m_services.fail(kRecordPath, 200, 0, 1, "not json"));
        User::instance()->errorRecord("{}");
        QVERIFY(m_services.waitForRequests(kRecordPath));
        // The wait above covers only the request, so this gives the reply time to be handled.
        // Nothing is compared afterwards; the test shows that the program survives such a reply.
        QTest::qWait(50);
    }

    void cleanupTestCase() { QVERIFY(m_services.stop()); }
};

int main(int argc, char **argv)
{
    // Declared first and so destroyed last, because the test object holds a reference to it.
    ShellTestEnv env;
    // The dialogs are widgets and need a full QApplication, which the guiless main macro used by
    // the other tests does not create.
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestBackendLink test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_backend_link.moc"
