/*
 * Checks where Config keeps the two passwords: in the secret store if one is reachable, and never
 * as clear text in the database file. The constructor's flag picks the run, initTestCase() sets up
 * the bus to match, and the tests then choose their expected values by that flag. Each test gets a
 * new database file and its own store name, so nothing carries over between them. Later runs of
 * the program are imitated by building another Config on the same database and store.
 */
#include "shelltestenv.h"
#include "sqlpeek.h"

#include "shell/settings/config.h"
#include "shell/settings/database.h"
#include "shell/settings/secretstore.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QtTest>

// Runs twice: with VANTORIX_TEST_KEYRING=1 a secret service is started in a
// private D-Bus session; otherwise no bus is reachable at all.
class TestSecrets : public QObject
{
    Q_OBJECT
public:
    // An unset or non-numeric variable reads as 0, which selects the run without a store.
    explicit TestSecrets(ShellTestEnv &env) : m_env(env), m_withStore(qEnvironmentVariableIntValue("VANTORIX_TEST_KEYRING") == 1) {}

private:
    ShellTestEnv &m_env;
    const bool m_withStore;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_file;
    // Owned by the fixture: made in init(), deleted in cleanup(). Config only borrows it, so
    // several Config objects can use it in turn.
    DataBase *m_db = nullptr;

    // The order matters: the bus must run and its address must be in the environment before the
    // keyring starts, because the child process inherits that environment and registers its
    // service there.
    void startSecretService()
    {
        m_bus.start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        QVERIFY2(m_bus.waitForStarted(), "dbus-daemon missing");
        QVERIFY(m_bus.waitForReadyRead(10000));
        // With --print-address=1 the daemon writes its address to standard output, so the first
        // line read is the address; trimming drops the line break.
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Must also come before the first use of QDBusConnection::sessionBus(), since Qt opens
        // that connection once and then reuses it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);

        m_keyring.start(QStringLiteral("gnome-keyring-daemon"),
                        {QStringLiteral("--unlock"), QStringLiteral("--components=secrets"), QStringLiteral("--foreground")});
        QVERIFY2(m_keyring.waitForStarted(), "gnome-keyring-daemon missing");
        // The keyring takes its password from standard input up to the end of the stream, so the
        // channel has to be closed for the unlock to go on.
        m_keyring.write("test-keyring-password");
        m_keyring.closeWriteChannel();
        // A started process is not yet a usable service; the tests may begin only once its name is
        // on the bus.
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")),
            60000);
    }

    // Asks the process to end, waits up to five seconds, then kills it. The last wait reaps a
    // killed process, so that QProcess is not destroyed while it still runs.
    void stop(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        if (m_withStore) {
            SecretStore::setTimeout(20000);
            startSecretService();
        } else {
            // No socket exists at this path, so connecting fails and the desktop's real keyring is
            // never reached.
            qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vantorix-test-bus");
        }
    }

    void cleanupTestCase()
    {
        // The keyring is a client of the bus, so it is stopped while the bus is still there.
        stop(m_keyring);
        stop(m_bus);
    }

    void init()
    {
        // Static because it has to count across tests: the first gets secrets1, the second
        // secrets2, and so on.
        static int n = 0;
        const QString dir = m_env.path() + QStringLiteral("/secrets%1/Vantorix").arg(++n);
        QDir().mkpath(dir);
        m_file = dir + QStringLiteral("/.tesk.db");
        m_db = new DataBase;
        m_db->open(m_file);
    }

    void cleanup()
    {
        delete m_db;
        m_db = nullptr;
    }

    void rememberedLoginPassword()
    {
        // The test's name is part of the store name, which keeps entries of one test out of
        // another within the same keyring.
        const SecretStore store(QStringLiteral("VantorixTest%1").arg(QTest::currentTestFunction()));
        {
            Config config(m_db, store);
            config.setRememberLoginPwd(QStringLiteral("pa'ss 密码"));
            // Without a store this password is not even kept for the current Config, unlike the
            // web password in the next test.
            QCOMPARE(config.getRememberLoginPwd(), m_withStore ? QStringLiteral("pa'ss 密码") : QString());
        }
        // The column keeps its place but never holds the password.
        SqlInspect check(m_file);
        QCOMPARE(check.value(QStringLiteral("SELECT COUNT(*) FROM config WHERE param = 'member_remember_login_pwd' "
                                            "AND value = ''")).toInt(), 1);

        // A later run (a new facade) gets it back from the store.
        Config later(m_db, store);
        QCOMPARE(later.getRememberLoginPwd(), m_withStore ? QStringLiteral("pa'ss 密码") : QString());
        // Setting an empty password is how the remembered one is forgotten; the getter must then
        // return nothing in both runs.
        later.setRememberLoginPwd(QString());
        QCOMPARE(later.getRememberLoginPwd(), QString());
    }

    void webPasswordFollowsRememberLogin()
    {
        const SecretStore store(QStringLiteral("VantorixTest%1").arg(QTest::currentTestFunction()));
        {
            Config config(m_db, store);
            QVERIFY(config.isRememberLogin());
            config.setWebPwd(QStringLiteral("web-secret"));
            // Expected with and without a store: the running Config remembers the web password
            // itself. Only the new Config below depends on the store.
            QCOMPARE(config.getWebPwd(), QStringLiteral("web-secret"));
        }
        QCOMPARE(Config(m_db, store).getWebPwd(), m_withStore ? QStringLiteral("web-secret") : QString());

        {
            Config config(m_db, store);
            // With remembering off, the password serves this Config only, and the one stored by
            // the block above must go as well.
            config.setRememberLogin(false);
            config.setWebPwd(QStringLiteral("this run only"));
            QCOMPARE(config.getWebPwd(), QStringLiteral("this run only"));
        }
        QCOMPARE(Config(m_db, store).getWebPwd(), QString());
        // Starts as true so that the check proves read() itself reported the missing entry.
        bool found = true;
        store.read(QStringLiteral("web_pwd"), &found);
        QVERIFY(!found);

        SqlInspect check(m_file);
        QCOMPARE(check.config(QStringLiteral("web_pwd")), QString());
    }

    void clearPasswordsOfOlderFilesMove()
    {
        const SecretStore store(QStringLiteral("VantorixTest%1").arg(QTest::currentTestFunction()));
        // Written straight to the database, before any Config exists, to look like a file that
        // still holds clear passwords. Building the Config below does the move.
        m_db->setValue(QStringLiteral("member_remember_login_pwd"), QStringLiteral("old-login"));
        m_db->setValue(QStringLiteral("web_pwd"), QStringLiteral("old-web"));

        Config config(m_db, store);
        SqlInspect check(m_file);
        // The columns are emptied even if no store took the passwords; in that run both getters
        // then return an empty string.
        QCOMPARE(check.config(QStringLiteral("member_remember_login_pwd")), QString());
        QCOMPARE(check.config(QStringLiteral("web_pwd")), QString());
        QCOMPARE(config.getRememberLoginPwd(), m_withStore ? QStringLiteral("old-login") : QString());
        QCOMPARE(config.getWebPwd(), m_withStore ? QStringLiteral("old-web") : QString());
    }

    // A config closed while its password is still on the way to the store:
    // the store's answer comes later and must find nothing of it.
    void configClosedBeforeTheStoreAnswers()
    {
        const SecretStore store(QStringLiteral("VantorixTest%1").arg(QTest::currentTestFunction()));
        // The message handler must be a plain function pointer, so its lambda cannot capture; what
        // it shares with the test has to be static.
        static bool notKept = false;
        notKept = false;
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("[secret store] not kept")))
                notKept = true;
            else if (previous)
                previous(type, context, text);
        });
        auto *config = new Config(m_db, store);
        config->setRememberLoginPwd(QStringLiteral("on its way"));
        // Deleted at once, without returning to the event loop, so that the answer finds its
        // Config gone.
        delete config;
        // The outcome arrives later in either run: with a store the value becomes readable,
        // without one the only trace is the logged message.
        if (m_withStore)
            QTRY_COMPARE_WITH_TIMEOUT(store.read(QStringLiteral("member_remember_login_pwd")), QStringLiteral("on its way"), 30000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(notKept, 30000);
        qInstallMessageHandler(previous);
    }

    void storeAvailability()
    {
        const SecretStore store(QStringLiteral("VantorixTest%1").arg(QTest::currentTestFunction()));
        QCOMPARE(store.write(QStringLiteral("k"), QStringLiteral("v")), m_withStore);
        // Starts as the opposite of what is expected, so a read() that leaves it untouched fails
        // the test.
        bool ok = !m_withStore;
        QCOMPARE(store.read(QStringLiteral("k"), &ok), m_withStore ? QStringLiteral("v") : QString());
        QCOMPARE(ok, m_withStore);
        QCOMPARE(store.remove(QStringLiteral("k")), m_withStore);
    }
};

SHELL_TEST_MAIN(TestSecrets)
#include "tst_secrets.moc"
