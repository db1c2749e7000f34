// The account windows from the keyboard: Tab reaches every control in the
// order the window shows them, and Space and Enter work the focused one.
#include <QtTest>

#include "accountsetup.h"
#include "windowdriver.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"

#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <memory>

using namespace windowdriver;

using WindowMaker = std::function<BaseDialog*()>;
// Lets a test table carry the makers in a QVariant, as addColumn and QFETCH require; the macro has
// to stand outside any namespace.
Q_DECLARE_METATYPE(WindowMaker)

class TestAccountKeyboard : public QObject
{
    Q_OBJECT

private:
    // Owns the window under test; open() fills it and cleanup() empties it after each row.
    std::unique_ptr<BaseDialog> m_window;

    // The name in `names` of the focused widget or of the nearest parent
    // that has one (the e-mail drop-down's line edit answers for it).
    static QString focusedName(const QStringList& names)
    {
        for (QWidget* widget = focused(); widget; widget = widget->parentWidget()) {
            if (names.contains(widget->objectName()))
                return widget->objectName();
        }
        // Angle brackets keep this apart from the listed names, so a failed comparison tells where
        // the focus really went.
        return focused() ? QStringLiteral("<%1>").arg(QString::fromLatin1(focused()->metaObject()->className()))
                         : QStringLiteral("<none>");
    }

    // Takes ownership before the check, so cleanup() deletes the window even when it never became
    // active.
    void open(BaseDialog* window)
    {
        m_window.reset(window);
        QVERIFY(activate(window));
    }

    // From the first field, Tab count times.
    void tabTo(const QStringList& order, const QString& name)
    {
        // The start is fixed, so the number of Tabs is the index of the name: "rememberCheck" is
        // at 2 in loginOrder() and takes two. A name that is not in the list gives -1, no Tab is
        // pressed, and the comparison fails.
        focus(child<QWidget>(m_window.get(), qPrintable(order.first())));
        for (int i = 0; i < order.indexOf(name); ++i)
            press(Qt::Key_Tab);
        QCOMPARE(focusedName(order), name);
    }

    static QStringList loginOrder()
    {
        return {"loginEmailComboBox", "loginPwdEdit", "rememberCheck", "loginForgetBtn", "loginBtn", "loginSignupBtn"};
    }

private slots:
    void initTestCase()
    {
        accountsetup::configure();
    }

    // Runs before every data row, so no remembered account or changed tick carries over from the
    // row before.
    void init() { accountsetup::forgetEverything(); }

    void cleanup() { m_window.reset(); }

    void tabReachesEveryControl_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QStringList>("order");
        // The rows hold makers, not windows: each window is built when its row runs, after init()
        // has cleared the manager.
        QTest::newRow("Login") << WindowMaker([] { return new LoginWindow; }) << loginOrder();
        QTest::newRow("Sign Up") << WindowMaker([] { return new SignupWindow; })
                                 << QStringList{"signupEmailEdit", "signupPwdEdit", "signupBtn", "signupToLoginBtn"};
        QTest::newRow("Forgot password")
            << WindowMaker([] { return new ForgetpwdWindow; })
            << QStringList{"forgetEmailEdit", "sendMailBtn", "signupToLoginBtn"};
        QTest::newRow("Change password")
            << WindowMaker([] { return new ChangePasswordWindow; })
            << QStringList{"changePwdEdit", "changeNewPwdEdit", "changeNewPwd2Edit", "forgetBtn", "submitBtn"};
    }

    // Tab walks the controls top to bottom and round again; Backtab back.
    void tabReachesEveryControl()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QStringList, order);
        open(make());
        // The forgotten-password window shows its way back a moment later.
        QTRY_VERIFY(child<QWidget>(m_window.get(), qPrintable(order.last()))->isVisible());
        focus(child<QWidget>(m_window.get(), qPrintable(order.first())));
        QCOMPARE(focusedName(order), order.first());
        QStringList reached;
        // One Tab per control, so the last press has to come back to the start. With A B C D the
        // names reached are B C D A, which is what mid(1) + mid(0, 1) spells.
        for (int i = 0; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            reached.append(focusedName(order));
        }
        QVERIFY2(reached == order.mid(1) + order.mid(0, 1), qPrintable(reached.join(QLatin1Char(' '))));
        // The round ended on the first control, so one step back has to wrap to the last. Qt
        // reports Shift+Tab as Key_Backtab with Shift held.
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedName(order), order.last());
    }

    void spaceAndEnterTickRemember()
    {
        open(new LoginWindow);
        auto* remember = child<QCheckBox>(m_window.get(), "rememberCheck");
        // forgetEverything() switched remembering on, so the box starts ticked and the first key
        // has to clear it.
        QVERIFY(remember->isChecked());
        tabTo(loginOrder(), "rememberCheck");
        press(Qt::Key_Space);
        QVERIFY(!remember->isChecked());
        // The manager knows the new state at once, with no login in between.
        QVERIFY(!StdUserCenterMgr::getInstance()->getRememberUserLogin());
        // By default a QCheckBox answers to Space but not to Return, so this checks behaviour the
        // login window has to add.
        press(Qt::Key_Return);
        QVERIFY(remember->isChecked());
    }

    void enterOnLoginChecksTheFields()
    {
        open(new LoginWindow);
        tabTo(loginOrder(), "loginBtn");
        // Both fields are still empty, so the message about the missing e-mail proves that the key
        // started the login. Key_Enter is the keypad's key; the other tests use Key_Return.
        press(Qt::Key_Enter);
        QVERIFY(shows(child<QLabel>(m_window.get(), "loginEmailLabel"), QStringLiteral("Please enter your email.")));
    }

    void keysOpenTheNextWindow_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Forgot password?, Enter") << "loginForgetBtn" << int(Qt::Key_Return) << "ForgetpwdWindow";
        QTest::newRow("Forgot password?, Space") << "loginForgetBtn" << int(Qt::Key_Space) << "ForgetpwdWindow";
        QTest::newRow("Sign up link, Enter") << "loginSignupBtn" << int(Qt::Key_Return) << "SignupWindow";
        QTest::newRow("Sign up link, Space") << "loginSignupBtn" << int(Qt::Key_Space) << "SignupWindow";
    }

    void keysOpenTheNextWindow()
    {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, opens);
        open(new LoginWindow);
        tabTo(loginOrder(), control);
        // A failed check inside open() or tabTo() leaves only that helper, so the test has to stop
        // itself here before it presses a key on the wrong control.
        QVERIFY(!QTest::currentTestFailed());
        QString opened;
        QTimer poll;
        // The key may open a dialog that runs its own event loop and holds up press() until it
        // closes. The timer still fires in that loop, notes the class name and rejects the dialog.
        // The login window is left out, as it may be modal itself.
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != m_window.get() && modal->isVisible()) {
                opened = QString::fromLatin1(modal->metaObject()->className());
                static_cast<QDialog*>(modal)->reject();
            }
        });
        // Has to run before the key is pressed, since nothing after press() executes while a
        // dialog blocks it.
        poll.start(20);
        press(Qt::Key(key));
        // Keeps handling events for a while, so a dialog that opens only after press() has
        // returned is caught as well.
        QTRY_COMPARE(opened, opens);
        // The login window handed over and closed.
        QTRY_VERIFY(!m_window->isVisible());
    }
};

QTEST_MAIN(TestAccountKeyboard)
#include "tst_account_keyboard.moc"
