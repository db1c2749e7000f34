// A desktop without a session bus (no address given, no per-user bus): the
// program starts no bus or secret store of its own, nothing of it stays
// behind, and a remembered password is not kept, which the user is told once.
#include "windowtestenv.h"

#include "hang_bound.h"
#include "services_fixture.h"
#include "toast_watcher.h"

#include "shell/backendlink/user.h"
#include "shell/home/homepage.h"
#include "shell/settings/config.h"
#include "shell/settings/secretstore.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/windows/titlebar.h"

#include "account/loginwindow.h"
#include "account/stdusercentermgr.h"
#include "platform/session_bus.h"

#include "../../account/windowdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <unistd.h>

using namespace windowdriver;

namespace {

const QString kPassword = QStringLiteral("secret-123");

// Processes other than this one started with our private home: what this
// test (and the program inside it) left running.
QStringList processesWithHome(const QString &home, qint64 except)
{
    const QByteArray marker = "HOME=" + QFile::encodeName(home);
    QStringList found;
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 id = pid.toLongLong(&number);
        if (!number || id == ::getpid() || id == except)
            continue;
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(marker))
            continue;
        QFile command(QStringLiteral("/proc/%1/cmdline").arg(pid));
        command.open(QIODevice::ReadOnly);
        found << pid + QLatin1Char(' ') + QString::fromLocal8Bit(command.readAll().replace('\0', ' '));
    }
    return found;
}

} // namespace

class TestNoSessionBus : public QObject
{
    Q_OBJECT
public:
    explicit TestNoSessionBus(ShellTestEnv &env) : m_env(env) {}

private:
    ShellTestEnv &m_env;
    ServicesFixture m_services;
    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;

    bool seed(const QString &email)
    {
        const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), kPassword}};
        return m_services.control(QStringLiteral("accounts"), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    void logInRemembered(const QString &email)
    {
        bool filled = false;
        whenModal<LoginWindow>([&](LoginWindow *window) {
            QLineEdit *emailEdit = child<QComboBox>(window, "loginEmailComboBox")->lineEdit();
            clearByKeys(emailEdit);
            keys(email);
            clearByKeys(child<QLineEdit>(window, "loginPwdEdit"));
            keys(kPassword);
            QVERIFY(child<QCheckBox>(window, "rememberCheck")->isChecked());
            click(child<QAbstractButton>(window, "loginBtn"));
            filled = true;
        });
        click(m_home->titleBar()->findChild<QPushButton *>(QStringLiteral("loginBtn")));
        QVERIFY(filled);
        QTRY_VERIFY(Config::instance()->isAutoLogin());
    }

    static void signOut()
    {
        Config::instance()->setAutoLogin(false);
        StdUserCenterMgr::getInstance()->setOnline(false);
        emit User::instance()->sUserInfoUpdate();
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        QTRY_VERIFY(!StdUserCenterMgr::getInstance()->getLoginEmail().isEmpty());
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
        QVERIFY(m_services.stop());
        const QStringList left = processesWithHome(m_env.home, 0);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // Signed in with "Remember password": still signed in, the password kept
    // nowhere, one toast says so; a second login says nothing more.
    void rememberedPasswordIsNotKept()
    {
        const QString notKept = QStringLiteral("Your password is not remembered: no secret store (keyring) runs on this "
                                               "desktop.");
        const QString email = QStringLiteral("nobus.user@example.com");
        QVERIFY(seed(email));
        ToastWatcher toasts;
        logInRemembered(email);
        QTRY_COMPARE(toasts.texts, QStringList{notKept});
        QVERIFY(SecretStore().read(QStringLiteral("member_remember_login_pwd")).isEmpty());
        QCOMPARE(StdUserCenterMgr::getInstance()->getRememberUserAccount(), email);

        // The store's answer to the second write has come before the read.
        signOut();
        logInRemembered(email);
        QVERIFY(SecretStore().read(QStringLiteral("member_remember_login_pwd")).isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(toasts.texts, QStringList{notKept});

        const QStringList left = processesWithHome(m_env.home, m_services.processId());
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }

    // The store may answer while the login window is still up, just before
    // it closes: the notice shows over the home window, not inside the
    // window that goes.
    void noticeOutlivesTheLoginWindow()
    {
        ToastWatcher toasts;
        auto *login = new LoginWindow(m_home);
        login->setAttribute(Qt::WA_DeleteOnClose);
        login->show();
        login->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(login));
        emit Config::instance()->sPasswordNotKept();
        login->close();
        QTRY_COMPARE(toasts.texts.size(), 1);
        QCOMPARE(toasts.parents.value(0).data(), static_cast<QWidget *>(m_home));
    }
};

// As the program's main(): no session bus address, and the program's own
// guard against a bus launched on its behalf.
int main(int argc, char **argv)
{
    ShellTestEnv env;
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    platform::forbid_session_bus_autolaunch();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    GAnalytics::instance()->enable(false);
    TestNoSessionBus test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_no_session_bus.moc"
