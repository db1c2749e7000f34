/*
 * Checks how toasts are placed, sized, closed and freed, both through the AutoCloseFloatTip
 * functions and on ToastWidget objects built directly. The functions return nothing, so the tests
 * look the toast up afterwards: among the window's children for the standard kind, among the
 * top-level widgets for compact or parentless ones. init() supplies the 600 by 400 window from
 * which the expected positions are worked out.
 */
#include <QtTest>

#include "dialogs/autoclosefloattip.h"
#include "dialogs/toastwidget.h"

#include <QLabel>
#include <QScreen>

namespace {

// A closed toast stays in this list until it is deleted, so an empty result means it is really
// gone, not just hidden.
QList<QDialog*> toastsOf(QWidget* parent)
{
    return parent->findChildren<QDialog*>(QString(), Qt::FindDirectChildrenOnly);
}

// Skips toasts that are closed but not yet deleted. If several are visible the last one found is
// returned, so a test using this must not leave its toast open.
QDialog* onlyTopLevelToast()
{
    QDialog* found = nullptr;
    const auto widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (auto* toast = dynamic_cast<ToastWidget*>(widget)) {
            if (toast->isVisible())
                found = toast;
        }
    }
    return found;
}

} // namespace

class TestToast : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void standardToastCentredInWindow_data();
    void standardToastCentredInWindow();
    void closesAfterItsTimeAndIsReleased();
    void modalCallReturnsAfterClose();
    void leftClickCloses_rightClickDoesNot();
    void zeroTimeClosesAtNextTurn();
    void missingIconCentresText();
    void compactToastWrapsToWindowWidth();
    void compactToastSitsAboveParent();
    void withoutParentUsesScreen();

private:
    QWidget* m_window = nullptr;
};

// Runs before each test and each data row. Deleting the old window also deletes toasts that are
// still its children.
void TestToast::init()
{
    delete m_window;
    m_window = new QWidget;
    m_window->setGeometry(50, 40, 600, 400);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestToast::standardToastCentredInWindow_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("message empty") << 0 << QString();
    QTest::newRow("message") << 0 << QStringLiteral("Saved to the output folder");
    QTest::newRow("success") << 1 << QStringLiteral("Done");
    QTest::newRow("error") << 2 << QStringLiteral("The file could not be read");
}

void TestToast::standardToastCentredInWindow()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    using Show = void (*)(QWidget*, const QString&, bool, int);
    // The order must match the kind column: 0 message, 1 success, 2 error.
    const Show show[] = {&AutoCloseFloatTip::message, &AutoCloseFloatTip::success, &AutoCloseFloatTip::error};
    show[kind](m_window, text, false, 5000);

    const auto toasts = toastsOf(m_window);
    QCOMPARE(toasts.size(), 1);
    QDialog* toast = toasts.first();
    QVERIFY(toast->isVisible());
    QCOMPARE(toast->height(), 42);
    // The toast is a child here, so its position is relative to the window: y is (400 - 42) / 2 =
    // 179.
    QCOMPARE(toast->pos(), QPoint((600 - toast->width()) / 2, (400 - 42) / 2));
    toast->close();
}

void TestToast::closesAfterItsTimeAndIsReleased()
{
    AutoCloseFloatTip::message(m_window, QStringLiteral("Copied"), false, 50);
    // QPointer turns null only when the object is destroyed, so the test proves deletion and not
    // mere hiding.
    QPointer<QDialog> toast = toastsOf(m_window).value(0);
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QTRY_VERIFY(toast.isNull());
}

void TestToast::modalCallReturnsAfterClose()
{
    bool sawToast = false;
    // The modal call blocks until the toast closes, so the look at it is scheduled beforehand and
    // runs inside that call, 10 ms into the toast's 100.
    QTimer::singleShot(10, m_window, [this, &sawToast] { sawToast = !toastsOf(m_window).isEmpty(); });
    AutoCloseFloatTip::success(m_window, QStringLiteral("Exported"), true, 100);
    QVERIFY(sawToast);
    // Returned after the toast closed; nothing is left behind.
    QVERIFY(toastsOf(m_window).isEmpty());
}

void TestToast::leftClickCloses_rightClickDoesNot()
{
    QTimer::singleShot(0, m_window, [this] {
        QDialog* toast = toastsOf(m_window).value(0);
        // A failing QVERIFY returns from the lambda only, not from the test.
        QVERIFY(toast);
        QTest::mouseClick(toast, Qt::RightButton);
        QVERIFY(toast->isVisible());
        QTest::mouseClick(toast, Qt::LeftButton);
    });
    // Longer than the test's own time-out: only the left click can end it.
    AutoCloseFloatTip::error(m_window, QStringLiteral("Failed"), true, 600000);
    QVERIFY(toastsOf(m_window).isEmpty());
}

void TestToast::zeroTimeClosesAtNextTurn()
{
    // Even with a time of 0 the toast outlives the call, because closing waits for the event loop.
    AutoCloseFloatTip::message(m_window, QStringLiteral("Now"), false, 0);
    QPointer<QDialog> toast = toastsOf(m_window).value(0);
    QVERIFY(toast);
    QTRY_VERIFY(toast.isNull());
}

void TestToast::missingIconCentresText()
{
    // The path gives a null pixmap, so the icon label is hidden and the text is centred instead of
    // left-aligned. Index 0 is the icon label and index 1 the text.
    ToastWidget toast(QStringLiteral("x"), QPixmap(QStringLiteral(":/image/none.png")), Qt::black, Qt::black,
                      Qt::white, 5000, m_window, false);
    const auto labels = toast.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    QVERIFY(labels.at(0)->isHidden());
    QCOMPARE(labels.at(1)->alignment(), Qt::AlignCenter);

    ToastWidget withIcon(QStringLiteral("x"), QPixmap(QStringLiteral(":/image/msg_success_icon@2x.png")), Qt::black,
                         Qt::black, Qt::white, 5000, m_window, false);
    const auto iconLabels = withIcon.findChildren<QLabel*>();
    QVERIFY(!iconLabels.at(0)->isHidden());
    QVERIFY(!iconLabels.at(0)->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(iconLabels.at(1)->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
}

void TestToast::compactToastWrapsToWindowWidth()
{
    const QString text = QString(QStringLiteral("A compact toast with a lot to say. ")).repeated(8);
    auto* toast = new ToastWidget(text, QPixmap(), Qt::white, Qt::black, Qt::black, 5000, m_window, true);
    QLabel* label = toast->findChildren<QLabel*>().at(1);
    const QFontMetrics metrics(label->font());
    // Makes sure the text is too wide for one line in the current font; otherwise nothing would
    // wrap.
    QVERIFY(metrics.horizontalAdvance(text) > 600 - 98);
    QCOMPARE(toast->width(), 600 - 98);
    // The height is a whole number of text lines plus 6: three lines of 16 pixels would give 54.
    QVERIFY((toast->height() - 6) % metrics.height() == 0);
    QVERIFY(toast->height() > metrics.height() + 6);
    // It detached from the parent.
    QVERIFY(toast->isWindow());
    QVERIFY(!toast->parentWidget());
    // With no parent left, the window will not free the toast, so the test does.
    delete toast;
}

void TestToast::compactToastSitsAboveParent()
{
    AutoCloseFloatTip::success2(m_window, QStringLiteral("Ok"), false, 5000);
    QDialog* toast = onlyTopLevelToast();
    QVERIFY(toast);
    const QPoint origin = m_window->mapToGlobal(QPoint(0, 0));
    QCOMPARE(toast->x(), origin.x() + (600 - toast->width()) / 2);
    // The toast sits above the window and overlaps its top by 6 pixels: with the origin at y 40
    // and a height of 30 it starts at 16.
    QCOMPARE(toast->y(), origin.y() - toast->height() + 6);
    QPointer<QDialog> guard(toast);
    QTest::mouseClick(toast, Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void TestToast::withoutParentUsesScreen()
{
    AutoCloseFloatTip::message(nullptr, QStringLiteral("Alone"), false, 5000);
    QDialog* toast = onlyTopLevelToast();
    QVERIFY(toast);
    // The expected screen is the one under the cursor, or the primary one if the cursor is on
    // none.
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    QCOMPARE(toast->pos(), QPoint((area.width() - toast->width()) / 2, (area.height() - toast->height()) / 2));
    QPointer<QDialog> guard(toast);
    toast->close();
    QTRY_VERIFY(guard.isNull());
}

QTEST_MAIN(TestToast)
#include "tst_toast.moc"
