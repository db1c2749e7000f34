// The account road from the home window against the local account service
// and a secret store of the test's own: the account windows close on success
// however long the store takes.
#include "windowtestenv.h"

#include "private_keyring.h"
#include "services_fixture.h"

#include "shell/home/homepage.h"
#include "shell/settings/config.h"
#include "shell/settings/secretstore.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"
#include "shell/backendlink/user.h"

#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"

#include "../../account/windowdriver.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "hang_bound.h"

using namespace windowdriver;

namespace {

const QString kPassword = QStringLiteral("secret-123");

} // namespace

class TestAccountRoad : public QObject
{
    Q_OBJECT
public:
    explicit TestAccountRoad(ShellTestEnv &) {}

private:
    PrivateKeyring m_keyring;
    ServicesFixture m_services;
    DetailWindow *m_work = nullptr;
    MainWindow *m_home = nullptr;

    bool seed(const QString &email, const QString &password)
    {
        const QJsonObject body{{QStringLiteral("email"), email}, {QStringLiteral("password"), password}};
        return m_services.control(QStringLiteral("accounts"), QJsonDocument(body).toJson(QJsonDocument::Compact));
    }

    static QString storedPassword() { return SecretStore().read(QStringLiteral("member_remember_login_pwd")); }

    static void signOut()
    {
        Config::instance()->setAutoLogin(false);
        StdUserCenterMgr::getInstance()->setOnline(false);
        emit User::instance()->sUserInfoUpdate();
    }

    // A modal window still open after the hang bound is closed, so a fault
    // fails the test instead of hanging it.
    class ModalBound
    {
    public:
        ModalBound()
        {
            m_timer.setSingleShot(true);
            QObject::connect(&m_timer, &QTimer::timeout, [this] {
                if (QWidget *modal = QApplication::activeModalWidget()) {
                    stuck = true;
                    modal->close();
                }
            });
            m_timer.start(VANTORIX_HANG_BOUND_MS);
        }
        bool stuck = false;

    private:
        QTimer m_timer;
    };

    static void fillLogin(LoginWindow *window, const QString &email)
    {
        QLineEdit *emailEdit = child<QComboBox>(window, "loginEmailComboBox")->lineEdit();
        clearByKeys(emailEdit);
        keys(email);
        clearByKeys(child<QLineEdit>(window, "loginPwdEdit"));
        keys(kPassword);
        click(child<QAbstractButton>(window, "loginBtn"));
    }

    static void fillSignup(SignupWindow *window, const QString &email)
    {
        type(child<QLineEdit>(window, "signupEmailEdit"), email);
        type(child<QLineEdit>(window, "signupPwdEdit"), kPassword);
        click(child<QAbstractButton>(window, "signupBtn"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_keyring.start(), qPrintable(m_keyring.errorString()));
        SecretStore::setTimeout(20000);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_work = new DetailWindow;
        m_home = new MainWindow;
        m_home->show();
        QTRY_VERIFY(m_home->findChild<HomePage *>(QStringLiteral("homePage")));
        // The account manager is configured once the window has shown.
        QTRY_VERIFY(!StdUserCenterMgr::getInstance()->getLoginEmail().isEmpty());
    }

    void cleanupTestCase()
    {
        delete m_home;
        delete m_work;
    }

    void init() { signOut(); }

    void windowClosesWhileTheStoreIsSilent_data()
    {
        QTest::addColumn<bool>("signUp");
        QTest::addColumn<QString>("email");
        QTest::newRow("sign up") << true << QStringLiteral("new.user@example.com");
        QTest::newRow("login") << false << QStringLiteral("old.user@example.com");
    }

    // The store answers nothing until the window is gone: a success closes
    // the window and signs in all the same, and the password is kept once
    // the store answers.
    void windowClosesWhileTheStoreIsSilent()
    {
        QFETCH(bool, signUp);
        QFETCH(QString, email);
        if (!signUp)
            QVERIFY(seed(email, kPassword));
        StdUserCenterMgr *manager = StdUserCenterMgr::getInstance();
        bool filled = false;
        m_keyring.pause();
        ModalBound bound;
        if (signUp) {
            whenModal<SignupWindow>([&](SignupWindow *window) {
                fillSignup(window, email);
                filled = true;
            });
            emit manager->sOpenSignWin();
        } else {
            whenModal<LoginWindow>([&](LoginWindow *window) {
                fillLogin(window, email);
                filled = true;
            });
            manager->openForLoginDialog();
        }
        QVERIFY(filled);
        QVERIFY2(!bound.stuck, "the window stayed open after the success");
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(Config::instance()->isAutoLogin());
        QCOMPARE(manager->getRememberUserAccount(), email);

        m_keyring.resume();
        QTRY_COMPARE(storedPassword(), kPassword);
    }
};

WINDOW_TEST_MAIN(TestAccountRoad)
#include "tst_account_road.moc"
