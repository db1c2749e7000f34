// What every account window does alike: Escape closes it as its close
// button does, and a link clicked while an empty field has the focus opens
// on that first click, although leaving the field shows its message and
// moves what stands below it.
#include <QtTest>

#include "accountsetup.h"
#include "sanitizer_slowdown.h"
#include "windowdriver.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"
#include "account/stdusercentermgr.h"
#include "account/ucwindow.h"
#include "account/usercenter.h"
#include "widgets/stdloading.h"

#include <QComboBox>
#include <QPointer>

#include <functional>

using namespace windowdriver;

using WindowOpener = std::function<void()>;
Q_DECLARE_METATYPE(WindowOpener)

namespace {

StdUserCenterMgr* manager()
{
    return StdUserCenterMgr::getInstance();
}

WindowOpener emitting(void (StdUserCenterMgr::*signal)())
{
    return [signal] { emit(manager()->*signal)(); };
}

// The field by name; the e-mail drop-down answers with its line edit.
QLineEdit* field(QWidget* window, const QString& name)
{
    QWidget* found = child<QWidget>(window, qPrintable(name));
    if (auto* combo = qobject_cast<QComboBox*>(found))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(found);
}

// Where a label's link is, found as the pointer finds it: moving along the
// label's middle until the label says a link is under it.
QPoint linkPoint(QLabel* label)
{
    QSignalSpy hovered(label, &QLabel::linkHovered);
    for (int x = 0; x < label->width(); x += 2) {
        const QPoint point(x, label->height() / 2);
        QMouseEvent move(QEvent::MouseMove, point, label->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        if (!hovered.isEmpty() && !hovered.last().first().toString().isEmpty())
            return point + QPoint(4, 0);
    }
    return QPoint(-1, -1);
}

// A click as a hand makes it: press, a moment, release at the same place on
// the screen. The release goes to the control that took the press, at the
// pointer's place in the control's geometry of that moment, as the window
// hands it over.
void clickInWindow(QWidget* control, const QPoint& point)
{
    const QPoint onScreen = control->mapToGlobal(point);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, point);
    QTest::qWait(60);
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, control->mapFromGlobal(onScreen));
}

// Rejects any modal window that stays open longer than a test allows, so a
// window that does not close fails the test instead of hanging it. The bound
// is a step's usual one: a test's own waits run inside the window.
class ModalBound
{
public:
    ModalBound()
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                stuck = true;
                modal->reject();
                QApplication::processEvents();
            }
        });
        m_timer.start(kStepWaitMs);
    }
    bool stuck = false;

private:
    QTimer m_timer;
};

} // namespace

class TestAccountWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { accountsetup::configure(); }

    void init()
    {
        accountsetup::configure();
        accountsetup::forgetEverything();
        manager()->setAccountCenterVisable(false);
    }

    void escapeClosesTheWindow_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("typed");
        const WindowOpener login = emitting(&StdUserCenterMgr::sOpenLoginWin);
        const WindowOpener signup = emitting(&StdUserCenterMgr::sOpenSignWin);
        const WindowOpener forget = emitting(&StdUserCenterMgr::sOpenForgetPwdWin);
        const WindowOpener change = emitting(&StdUserCenterMgr::sOpenChangePwdWin);
        QTest::newRow("Log in, e-mail") << login << "LoginWindow" << "loginEmailComboBox" << "";
        QTest::newRow("Log in, password") << login << "LoginWindow" << "loginPwdEdit" << "secret1";
        QTest::newRow("Log in from the title bar") << WindowOpener([] { manager()->openForLoginDialog(); })
                                                   << "LoginWindow" << "loginPwdEdit" << "";
        QTest::newRow("Sign up, e-mail") << signup << "SignupWindow" << "signupEmailEdit" << "ada@example.com";
        QTest::newRow("Sign up, password") << signup << "SignupWindow" << "signupPwdEdit" << "";
        QTest::newRow("Forgot password, e-mail") << forget << "ForgetpwdWindow" << "forgetEmailEdit" << "";
        QTest::newRow("Change password, current") << change << "ChangePasswordWindow" << "changePwdEdit" << "abc";
        QTest::newRow("Change password, confirmation")
            << change << "ChangePasswordWindow" << "changeNewPwd2Edit" << "";
    }

    // The opening call returns only when the window has closed.
    void escapeClosesTheWindow()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QString, window);
        QFETCH(QString, focused);
        QFETCH(QString, typed);
        QString shown;
        whenModal<QDialog>([&](QDialog* modal) {
            shown = QString::fromLatin1(modal->metaObject()->className());
            type(field(modal, focused), typed);
            press(Qt::Key_Escape);
        });
        ModalBound bound;
        open();
        QCOMPARE(shown, window);
        QVERIFY2(!bound.stuck, "Escape left the window open");
        QVERIFY(!QApplication::activeModalWidget());
    }

    void escapeRightAfterSendingWaitsForTheAnswer_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QStringList>("fields"); // name, text, name, text...
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status"); // 0: the service answers
        QTest::addColumn<bool>("signedInBefore"); // the account is remembered
        QTest::addColumn<bool>("signedInAfter");
        const QString email = QStringLiteral("grace@example.com");
        const QString password = QStringLiteral("secret1");
        const QStringList login{"loginEmailComboBox", email, "loginPwdEdit", password};
        QTest::newRow("Log in, accepted") << emitting(&StdUserCenterMgr::sOpenLoginWin) << login
                                          << "/web/v2/login" << 0 << false << true;
        QTest::newRow("Log in, service failing") << emitting(&StdUserCenterMgr::sOpenLoginWin) << login
                                                 << "/web/v2/login" << 503 << false << false;
        QTest::newRow("Change password, service failing")
            << emitting(&StdUserCenterMgr::sOpenChangePwdWin)
            << QStringList{"changePwdEdit", password, "changeNewPwdEdit", "secret2", "changeNewPwd2Edit", "secret2"}
            << "/web/v2/reset" << 500 << true << true;
        QTest::newRow("Sign up, service failing")
            << emitting(&StdUserCenterMgr::sOpenSignWin)
            << QStringList{"signupEmailEdit", "ada@example.com", "signupPwdEdit", password} << "/web/v2/register"
            << 500 << false << false;
        QTest::newRow("Forgot password, service failing")
            << emitting(&StdUserCenterMgr::sOpenForgetPwdWin) << QStringList{"forgetEmailEdit", email}
            << "/web/v2/password/email" << 500 << false << false;
    }

    // Enter sends; an Escape a moment later finds the window waiting and
    // leaves it open, so the answer reaches the window that asked.
    void escapeRightAfterSendingWaitsForTheAnswer()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QStringList, fields);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(bool, signedInBefore);
        QFETCH(bool, signedInAfter);
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        accountsetup::configure();
        const QString email = QStringLiteral("grace@example.com");
        QVERIFY(accountsetup::seed(services, email, QStringLiteral("secret1")));
        if (signedInBefore) {
            manager()->setRememberUserAccount(email);
            manager()->setOnline(true);
        }
        // The answer is held back long enough for the Escape to come first.
        QVERIFY(status ? services.fail(path, status, 400) : services.delay(path, 400));

        bool openAtRequest = false;
        bool answered = false;
        bool openAfterAnswer = false;
        whenModal<QDialog>([&](QDialog* modal) {
            const QPointer<QDialog> window(modal);
            for (int i = 0; i + 1 < fields.size(); i += 2)
                type(field(modal, fields.at(i)), fields.at(i + 1));
            press(Qt::Key_Return);
            press(Qt::Key_Escape);
            openAtRequest = services.waitForRequests(path) && window && window->isVisible();
            auto* spinner = modal->findChild<StdLoading*>();
            answered = QTest::qWaitFor([&] { return !window || !window->isVisible() || !spinner->isVisible(); },
                                       60000);
            openAfterAnswer = window && window->isVisible();
            if (window && window->isVisible())
                window->reject();
        });
        ModalBound bound;
        open();
        QVERIFY2(openAtRequest, "the window went before its request was answered");
        QVERIFY(answered);
        QVERIFY(!bound.stuck);
        QCOMPARE(manager()->getOnline(), signedInAfter);
        // A login that went through closes its window; a failure is said in the window.
        QCOMPARE(openAfterAnswer, status != 0);
        QCOMPARE(services.requests(path).size(), 1);
    }

    // The popup has no close button: Escape dismisses it as a click
    // elsewhere does.
    void escapeDismissesTheAccountPopup()
    {
        QWidget host;
        QPointer<UcWindow> popup = accountsetup::openAccountPopup(&host);
        QVERIFY(popup);
        QTest::keyClick(popup, Qt::Key_Escape);
        QVERIFY(popup.isNull() || !popup->isVisible());
        QTRY_VERIFY(popup.isNull());
        manager()->setShowDialogParent(nullptr);
    }

    void linkOpensOnTheFirstClick_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("message");
        const WindowOpener login = emitting(&StdUserCenterMgr::sOpenLoginWin);
        QTest::newRow("Log in: Sign up., from the e-mail")
            << login << "loginEmailComboBox" << "loginSignupBtn" << "SignupWindow" << "loginEmailLabel";
        QTest::newRow("Log in: Sign up., from the password")
            << login << "loginPwdEdit" << "loginSignupBtn" << "SignupWindow" << "loginPwdLabel";
        QTest::newRow("Log in: Forgot password?, from the e-mail")
            << login << "loginEmailComboBox" << "loginForgetBtn" << "ForgetpwdWindow" << "loginEmailLabel";
        QTest::newRow("Change password: Forgot password?, from the confirmation")
            << emitting(&StdUserCenterMgr::sOpenChangePwdWin) << "changeNewPwd2Edit" << "forgetBtn"
            << "ForgetpwdWindow" << "changeNewPwd2Label";
        QTest::newRow("Sign up: Log in., from the e-mail")
            << emitting(&StdUserCenterMgr::sOpenSignWin) << "signupEmailEdit" << "signupToLoginBtn" << "LoginWindow"
            << "signupEmailLabel";
        QTest::newRow("Forgot password: Back to Login, from the e-mail")
            << emitting(&StdUserCenterMgr::sOpenForgetPwdWin) << "forgetEmailEdit" << "signupToLoginBtn"
            << "LoginWindow" << "forgetEmailLabel";
    }

    void emailMessageSpeaksOfTheFieldAsItStands_data()
    {
        QTest::addColumn<WindowOpener>("open");
        QTest::addColumn<QString>("emailField");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("asked"); // its answer says something
        QTest::addColumn<bool>("answerBeforeEditing");
        const QString unknown = QStringLiteral("ada@example.com");
        const QString known = QStringLiteral("grace@example.com");
        const struct {
            const char* name;
            WindowOpener open;
            const char* field;
            const char* message;
            QString asked;
        } windows[] = {
            {"Log in", emitting(&StdUserCenterMgr::sOpenLoginWin), "loginEmailComboBox", "loginEmailLabel", unknown},
            {"Sign up", emitting(&StdUserCenterMgr::sOpenSignWin), "signupEmailEdit", "signupEmailLabel", known},
            {"Forgot password", emitting(&StdUserCenterMgr::sOpenForgetPwdWin), "forgetEmailEdit", "forgetEmailLabel",
             unknown},
        };
        for (const auto& window : windows) {
            QTest::newRow(qPrintable(QStringLiteral("%1, answered, then the address edited").arg(window.name)))
                << window.open << window.field << window.message << window.asked << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, address edited, then answered").arg(window.name)))
                << window.open << window.field << window.message << window.asked << false;
        }
    }

    // Leaving the e-mail asks the service about the address. Its answer
    // speaks of that address only: once the user edits the field, what was
    // said goes, and an answer that comes later says nothing.
    void emailMessageSpeaksOfTheFieldAsItStands()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QString, emailField);
        QFETCH(QString, message);
        QFETCH(QString, asked);
        QFETCH(bool, answerBeforeEditing);
        const QString status = QStringLiteral("/web/v2/getEmailStatus");
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        accountsetup::configure();
        QVERIFY(accountsetup::seed(services, QStringLiteral("grace@example.com"), QStringLiteral("secret1")));
        QVERIFY(services.delay(status, 600));

        bool asking = false;
        bool answered = false;
        bool hiddenAfterEdit = false;
        bool hiddenAtEnd = false;
        whenModal<QDialog>([&](QDialog* modal) {
            const QPointer<QDialog> window(modal);
            QLineEdit* email = field(modal, emailField);
            auto* label = child<QLabel>(modal, qPrintable(message));
            QSignalSpy answers(UserCenter::getInstance(), &UserCenter::sCheckEmailResponse);
            type(email, asked);
            press(Qt::Key_Tab); // leaves the field, which asks
            asking = services.waitForRequests(status);
            focus(email);
            if (answerBeforeEditing)
                answered = answers.wait(30000);
            clearByKeys(email);
            keys(QStringLiteral("linus@example.org"));
            hiddenAfterEdit = label->isHidden();
            if (!answerBeforeEditing)
                answered = answers.count() > 0 || answers.wait(30000);
            QApplication::processEvents();
            hiddenAtEnd = label->isHidden();
            if (window)
                window->reject();
        });
        ModalBound bound;
        open();
        QVERIFY(asking);
        QVERIFY(answered);
        QVERIFY2(hiddenAfterEdit, "a message about the earlier address stayed while the user edits it");
        QVERIFY2(hiddenAtEnd, "an answer about the earlier address was shown for the new one");
    }

    void linkOpensOnTheFirstClick()
    {
        QFETCH(WindowOpener, open);
        QFETCH(QString, focused);
        QFETCH(QString, link);
        QFETCH(QString, opens);
        QFETCH(QString, message);
        QString opened;
        bool messageShown = false;
        ModalBound bound;
        whenModal<BaseDialog>([&](BaseDialog* first) {
            // The way back to the login shows a moment after the window.
            QTest::qWait(50);
            auto* control = child<QWidget>(first, qPrintable(link));
            auto* label = qobject_cast<QLabel*>(control);
            const QPoint point = label ? linkPoint(label) : control->rect().center();
            QVERIFY2(point.x() >= 0, "no link found in the label");
            focus(field(first, focused));
            QVERIFY(field(first, focused)->text().isEmpty());
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                auto* next = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!next || next == first || !next->isVisible())
                    return;
                opened = QString::fromLatin1(next->metaObject()->className());
                messageShown = child<QLabel>(first, qPrintable(message))->isVisibleTo(first);
                next->reject();
            });
            poll.start(20);
            clickInWindow(control, point);
            QTest::qWait(300);
            if (opened.isEmpty())
                first->reject();
        });
        open();
        QCOMPARE(opened, opens);
        QVERIFY(!bound.stuck);
        // Leaving the empty field still says what it lacks.
        QVERIFY(messageShown);
    }
};

QTEST_MAIN(TestAccountWindows)
#include "tst_account_windows.moc"
