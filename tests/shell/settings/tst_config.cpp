/*
 * Tests Config on top of a real DataBase file, comparing what the getters return with the raw rows
 * that SqlInspect reads from the same file. A new file, DataBase and Config are made before a test
 * and deleted after it, so cases don't see one another's values. The text and flag keys run
 * through data tables that pair a key with its getter and setter. The last test leaves these
 * objects aside and uses the shared instances.
 */
#include "shelltestenv.h"
#include "sqlpeek.h"

#include "shell/settings/config.h"
#include "shell/settings/database.h"

#include <QDateTime>
#include <QDir>
#include <QtTest>
#include <functional>

// Qt Test keeps data columns as metatypes, so addColumn and QFETCH need these declarations for the
// function types.
Q_DECLARE_METATYPE(std::function<QString(Config *)>)
Q_DECLARE_METATYPE(std::function<void(Config *, const QString &)>)
Q_DECLARE_METATYPE(std::function<bool(Config *)>)
Q_DECLARE_METATYPE(std::function<void(Config *, bool)>)

class TestConfig : public QObject
{
    Q_OBJECT
public:
    explicit TestConfig(ShellTestEnv &env) : m_env(env) {}

private:
    // SHELL_TEST_MAIN declares the environment before the test object, so this reference stays
    // valid for the whole run.
    ShellTestEnv &m_env;
    QString m_file;
    DataBase *m_db = nullptr;
    Config *m_config = nullptr;

private slots:
    // Qt Test calls this before each test function and again for each data row. The static counter
    // gives the first call "/config1/Vantorix", the next "/config2/Vantorix", so a run always
    // starts without a file.
    void init()
    {
        static int n = 0;
        const QString dir = m_env.path() + QStringLiteral("/config%1/Vantorix").arg(++n);
        QDir().mkpath(dir);
        m_file = dir + QStringLiteral("/.tesk.db");
        m_db = new DataBase;
        m_db->open(m_file);
        m_config = new Config(m_db);
    }

    // Config was built on m_db, so it is deleted first.
    void cleanup()
    {
        delete m_config;
        delete m_db;
    }

    void freshFileIsSeeded()
    {
        SqlInspect check(m_file);
        QCOMPARE(check.config(QStringLiteral("member_remember_login")), QStringLiteral("1"));
        QCOMPARE(check.config(QStringLiteral("auto_recognition")), QStringLiteral("1"));
        QVERIFY(m_config->isRememberLogin());
    }

    // The second Config is built over a file that already holds the choice "0". Seeding that
    // ignored existing rows would put the default "1" back.
    void seedingKeepsAChoice()
    {
        m_config->setRememberLogin(false);
        Config again(m_db);
        QVERIFY(!again.isRememberLogin());
    }

    // A member function pointer wrapped in std::function takes the Config as its first argument,
    // so one test body can drive all the pairs.
    void textKeys_data()
    {
        using Get = std::function<QString(Config *)>;
        using Set = std::function<void(Config *, const QString &)>;
        QTest::addColumn<QString>("key");
        QTest::addColumn<Get>("get");
        QTest::addColumn<Set>("set");
        QTest::newRow("APP_TS") << "APP_TS" << Get(&Config::getLanguageFile) << Set(&Config::setLanguageFile);
        QTest::newRow("APP_VERSION") << "APP_VERSION" << Get(&Config::getAppVersion) << Set(&Config::setAppVersion);
        QTest::newRow("ga_client_id") << "ga_client_id" << Get(&Config::getGaClientId) << Set(&Config::setGaClientId);
        QTest::newRow("js-device-code") << "js-device-code" << Get(&Config::getDeviceCode) << Set(&Config::setDeviceCode);
        QTest::newRow("account") << "member_remember_login_account" << Get(&Config::getRememberLoginAccount)
                                 << Set(&Config::setRememberLoginAccount);
        QTest::newRow("open_add_video_dir") << "open_add_video_dir" << Get(&Config::getOpenAddVideoDir)
                                            << Set(&Config::setOpenAddVideoDir);
        QTest::newRow("open_image_dir") << "open_image_dir" << Get(&Config::getOpenImageDir)
                                        << Set(&Config::setOpenImageDir);
        QTest::newRow("open_video_dir") << "open_video_dir" << Get(&Config::getOpenVideoDir)
                                        << Set(&Config::setOpenVideoDir);
    }

    // Checking the raw row as well as the getter matters: a getter and setter that agreed on a
    // wrong key would pass the round trip but fail the lookup by key.
    void textKeys()
    {
        QFETCH(QString, key);
        QFETCH(std::function<QString(Config *)>, get);
        QFETCH(std::function<void(Config *, const QString &)>, set);
        // These keys must not be seeded, so a fresh file gives an empty text.
        QCOMPARE(get(m_config), QString());
        // The apostrophe, the non-ASCII letters and the unfilled %1 must all be stored as they
        // are.
        const QString value = QStringLiteral("C:/it's/文件/%1");
        set(m_config, value);
        QCOMPARE(get(m_config), value);
        SqlInspect check(m_file);
        QCOMPARE(check.config(key), value);
    }

    void flagKeys_data()
    {
        using Get = std::function<bool(Config *)>;
        using Set = std::function<void(Config *, bool)>;
        QTest::addColumn<QString>("key");
        QTest::addColumn<Get>("get");
        QTest::addColumn<Set>("set");
        QTest::newRow("app_exit") << "app_exit" << Get(&Config::isAppExit) << Set(&Config::setAppExit);
        QTest::newRow("auto_login") << "auto_login" << Get(&Config::isAutoLogin) << Set(&Config::setAutoLogin);
        QTest::newRow("manual_service") << "manual_service" << Get(&Config::getManualService)
                                        << Set(&Config::setManualService);
        QTest::newRow("member_remember_login") << "member_remember_login" << Get(&Config::isRememberLogin)
                                               << Set(&Config::setRememberLogin);
    }

    // Both directions are checked in the file: true must be stored as "1" and false as "0", not as
    // words.
    void flagKeys()
    {
        QFETCH(QString, key);
        QFETCH(std::function<bool(Config *)>, get);
        QFETCH(std::function<void(Config *, bool)>, set);
        SqlInspect check(m_file);
        set(m_config, true);
        QCOMPARE(check.config(key), QStringLiteral("1"));
        QVERIFY(get(m_config));
        set(m_config, false);
        QCOMPARE(check.config(key), QStringLiteral("0"));
        QVERIFY(!get(m_config));
        // Only the exact text "1" is true.
        for (const QString &stored : {QStringLiteral("true"), QStringLiteral("01"), QStringLiteral(" 1"), QString()}) {
            // Written through the DataBase because the setter takes a bool and could not store
            // such texts.
            m_db->setValue(key, stored);
            QVERIFY2(!get(m_config), qPrintable(stored));
        }
    }

    void firstTimeInstall()
    {
        QCOMPARE(m_config->getFirstTimeInstall(), 0);
        // The stamp has whole seconds, so it is bracketed by clock readings taken before and after
        // instead of being compared with one value.
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        m_config->stampFirstTimeInstall();
        const int first = m_config->getFirstTimeInstall();
        QVERIFY(first >= before && first <= QDateTime::currentSecsSinceEpoch());
        // 1000 lies far from the current time, so finding it after the second stamp shows that an
        // existing value is kept.
        m_db->setValue(QStringLiteral("first_time_install"), QStringLiteral("1000"));
        m_config->stampFirstTimeInstall();
        QCOMPARE(m_config->getFirstTimeInstall(), 1000);
        // Text that is no number must read as 0, the same as a missing value.
        m_db->setValue(QStringLiteral("first_time_install"), QStringLiteral("soon"));
        QCOMPARE(m_config->getFirstTimeInstall(), 0);
    }

    // The rows pin the limit: with the dialog due, 121 gives false and 122 gives true. A due flag
    // of "0" wins over a version that is high enough.
    void upgradeSuccessDialog_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("due");
        QTest::addColumn<bool>("expected");
        QTest::newRow("121 due") << "121" << "1" << false;
        QTest::newRow("122 due") << "122" << "1" << true;
        QTest::newRow("122 not due") << "122" << "0" << false;
        QTest::newRow("absent") << QString() << "1" << false;
        QTest::newRow("garbage") << "x" << "1" << false;
    }

    void upgradeSuccessDialog()
    {
        QFETCH(QString, before);
        QFETCH(QString, due);
        QFETCH(bool, expected);
        // The null text of the "absent" row means that no version is written at all, which differs
        // from storing an empty one.
        if (!before.isNull())
            m_db->setValue(QStringLiteral("version_before_upgrade"), before);
        m_db->setValue(QStringLiteral("version_upgrade_success_dialog"), due);
        QCOMPARE(m_config->isShowUpgradeSuccessDialog(), expected);
    }

    // The flag and the version are stored separately and both count: (true, 121) stores "1" yet
    // shows nothing, (true, 130) shows the dialog, and (false, 130) hides it again.
    void setUpgradeSuccessDialog()
    {
        m_config->setUpgradeSuccessDialog(true, 121);
        SqlInspect check(m_file);
        QCOMPARE(check.config(QStringLiteral("version_upgrade_success_dialog")), QStringLiteral("1"));
        QCOMPARE(check.config(QStringLiteral("version_before_upgrade")), QStringLiteral("121"));
        QVERIFY(!m_config->isShowUpgradeSuccessDialog());
        m_config->setUpgradeSuccessDialog(true, 130);
        QVERIFY(m_config->isShowUpgradeSuccessDialog());
        m_config->setUpgradeSuccessDialog(false, 130);
        QCOMPARE(check.config(QStringLiteral("version_upgrade_success_dialog")), QStringLiteral("0"));
        QVERIFY(!m_config->isShowUpgradeSuccessDialog());
    }

    // The accented letter fixes the encoding: it is two bytes in UTF-8 but one in Latin-1, which
    // would give another digest.
    void md5Hex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digest");
        QTest::newRow("empty") << QString() << "d41d8cd98f00b204e9800998ecf8427e";
        QTest::newRow("abc") << "abc" << "900150983cd24fb0d6963f7d28e17f72";
        QTest::newRow("utf8") << QString::fromUtf8("é") << "66ddcd97cfdeabb2f6fb8a999b4bc76f";
    }

    void md5Hex()
    {
        QFETCH(QString, text);
        QFETCH(QString, digest);
        const QString result = md5_hex(text);
        QCOMPARE(result.size(), 32);
        QCOMPARE(result, result.toLower());
        QCOMPARE(result, digest);
    }

    // Writing through one shared instance and reading through the other shows that both work on
    // the same store. ShellTestEnv has already moved the home folder, so this is not the user's
    // own file.
    void instanceUsesTheSettingsFile()
    {
        QCOMPARE(Config::instance(), Config::instance());
        Config::instance()->setAppVersion(QStringLiteral("1.2.1"));
        QCOMPARE(DataBase::instance()->getValue(QStringLiteral("APP_VERSION")), QStringLiteral("1.2.1"));
    }
};

SHELL_TEST_MAIN(TestConfig)
#include "tst_config.moc"
