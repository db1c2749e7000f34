// The hints in the empty fields of the account windows are drawn light, so
// nobody takes them for typed text.
#include <QtTest>

#include "accountsetup.h"
#include "windowdriver.h"

#include "account/changepasswordwindow.h"
#include "account/forgetpwdwindow.h"
#include "account/loginwindow.h"
#include "account/signupwindow.h"

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <memory>

using namespace windowdriver;

using WindowMaker = std::function<BaseDialog*()>;
Q_DECLARE_METATYPE(WindowMaker)

namespace {

// #BABABA at half opacity on the fields' white.
constexpr int kPlaceholderGray = (0xBA + 0xFF) / 2;

// For a combo box this gives its inner editor, where the hint is drawn. Null when no child has the
// name or it is of another kind, since qobject_cast passes null through.
QLineEdit* field(QWidget* window, const QString& name)
{
    QWidget* widget = window->findChild<QWidget*>(name);
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->lineEdit();
    return qobject_cast<QLineEdit*>(widget);
}

// The darkest grey drawn inside the field, left of the eye button.
int darkestGray(QLineEdit* edit)
{
    // The picture is in device pixels and the widget's size in logical ones, so everything
    // measured on the widget is multiplied by the ratio: at 2, the margin of 4 becomes 8.
    const QImage image = edit->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Leaves out 4 pixels at the left, top and bottom for the frame and 40 at the right. A field
    // 300 wide at ratio 1 is read from x = 4 to 259.
    const QRect inside(int(4 * ratio), int(4 * ratio), int((edit->width() - 44) * ratio),
                       int((edit->height() - 8) * ratio));
    // White is the starting value, so a field with nothing drawn in it returns 255 and fails the
    // test's upper limit.
    int darkest = 255;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
    }
    return darkest;
}

} // namespace

class TestAccountPlaceholders : public QObject
{
    Q_OBJECT

private slots:
    // Drops remembered accounts, which could otherwise fill the login fields and hide their hints.
    void init() { accountsetup::forgetEverything(); }

    void placeholdersAreLight_data()
    {
        QTest::addColumn<WindowMaker>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        const WindowMaker login([] { return new LoginWindow; });
        const WindowMaker signup([] { return new SignupWindow; });
        QTest::newRow("Login, e-mail") << login << "loginEmailComboBox" << "Email";
        QTest::newRow("Login, password") << login << "loginPwdEdit" << "Password";
        QTest::newRow("Sign Up, e-mail") << signup << "signupEmailEdit" << "Email";
        QTest::newRow("Sign Up, password") << signup << "signupPwdEdit" << "Password (6-18 characters)";
        QTest::newRow("Forgot password, e-mail")
            << WindowMaker([] { return new ForgetpwdWindow; }) << "forgetEmailEdit"
            << "Please enter your registered email";
        QTest::newRow("Change password, current")
            << WindowMaker([] { return new ChangePasswordWindow; }) << "changePwdEdit"
            << "Enter your current password";
    }

    void placeholdersAreLight()
    {
        QFETCH(WindowMaker, make);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        std::unique_ptr<BaseDialog> window(make());
        QVERIFY(activate(window.get()));
        QLineEdit* edit = field(window.get(), name);
        QVERIFY(edit);
        // Qt draws a placeholder only while the field has no text.
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(edit->placeholderText(), hint);
        // Without the focus, so no text cursor is drawn.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        QTRY_VERIFY(!edit->hasFocus());
        const int darkest = darkestGray(edit);
        // Drawn at all, and no darker than the hint colour.
        QVERIFY2(darkest < 0xF0, qPrintable(QString::number(darkest, 16)));
        // (186 + 255) / 2 gives 220, and 4 less allows for rounding in the drawing. Together with
        // the check above, a darkest grey from 216 to 239 passes, while typed text in black would
        // come out near 0.
        QVERIFY2(darkest >= kPlaceholderGray - 4, qPrintable(QString::number(darkest, 16)));
    }
};

QTEST_MAIN(TestAccountPlaceholders)
#include "tst_account_placeholders.moc"
