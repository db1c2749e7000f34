/*
 * Drives a dialog that asks for the web address of an image. The static imageAddress() is checked
 * on its own first: it returns the trimmed address, or an empty string for text it refuses. The
 * other tests act on the real dialog through its child widgets and count sDownloadUrl, the signal
 * that carries an accepted address out. They cover leaving a modal run in different ways, refusing
 * text without closing, and falling back to an empty field on a language change.
 */
#include "kittestenv.h"

#include "shell/widgets/openimageurlwd.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

// QtTest keeps table cells as QVariant, so this function type has to be a known metatype before
// addColumn and QFETCH can use it for the "leave" column.
Q_DECLARE_METATYPE(std::function<void(OpenImageUrlWd*)>)

namespace {

// The three helpers find children by object name. A renamed widget gives a null pointer here, and
// the tests use the result unchecked.
QLineEdit* field(QWidget* dialog) { return dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit")); }
QPushButton* submit(QWidget* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("submitBtn")); }
QPushButton* closeButton(QWidget* dialog) { return dialog->findChild<QPushButton*>(QStringLiteral("closeBtn")); }

} // namespace

class TestOpenImageUrlWd : public QObject
{
    Q_OBJECT
public:
    explicit TestOpenImageUrlWd(ShellTestEnv&) {}

private slots:
    void onlyWebAddressesPass_data();
    void onlyWebAddressesPass();
    void ways_data();
    void ways();
    void notAnAddressStaysOpen();
    void emptyFieldReturnDoesNothing();
    void languageChangeEmptiesTheField();
};

void TestOpenImageUrlWd::onlyWebAddressesPass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("https") << "https://img.example.com/a.png" << "https://img.example.com/a.png";
    QTest::newRow("http with query") << "http://example.com/p?id=3&s=2" << "http://example.com/p?id=3&s=2";
    QTest::newRow("blanks around") << "  https://example.com/a.jpg \n" << "https://example.com/a.jpg";
    // The scheme is matched without regard to case, yet the address comes back as typed, not
    // lower-cased.
    QTest::newRow("upper-case scheme") << "HTTPS://example.com/a.jpg" << "HTTPS://example.com/a.jpg";
    QTest::newRow("blank") << " " << "";
    QTest::newRow("no scheme") << "example.com/a.png" << "";
    QTest::newRow("file") << "file:///etc/passwd" << "";
    QTest::newRow("ftp") << "ftp://example.com/a.png" << "";
    QTest::newRow("javascript") << "javascript:alert(1)" << "";
    // The third slash starts the path, so the host is empty and the address is refused although
    // its scheme is right.
    QTest::newRow("no host") << "https:///a.png" << "";
    // Outer blanks are trimmed, but a blank in the middle refuses the whole text; the first
    // address is not picked out.
    QTest::newRow("two addresses") << "https://a.com/1.png https://b.com/2.png" << "";
}

void TestOpenImageUrlWd::onlyWebAddressesPass()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(OpenImageUrlWd::imageAddress(text), address);
}

void TestOpenImageUrlWd::ways_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::function<void(OpenImageUrlWd*)>>("leave");
    QTest::addColumn<bool>("emitted");
    const QString url = QStringLiteral("https://example.com/cat.png");
    QTest::newRow("submit") << url << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) { submit(d)->click(); })
                            << true;
    // The key goes to the dialog rather than the line edit, so submitting must work wherever the
    // focus is.
    QTest::newRow("return") << url << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) {
        QTest::keyClick(d, Qt::Key_Return);
    }) << true;
    QTest::newRow("keypad enter") << url << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) {
        QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier);
    }) << true;
    QTest::newRow("close button") << url << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) {
        closeButton(d)->click();
    }) << false;
    QTest::newRow("escape") << url << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) {
        QTest::keyClick(d, Qt::Key_Escape);
    }) << false;
    // With the close button focused, Return has to close the dialog and emit nothing, even though
    // the same key submits when the field holds an address.
    QTest::newRow("return, empty, close focused") << "" << std::function<void(OpenImageUrlWd*)>([](OpenImageUrlWd* d) {
        closeButton(d)->setFocus();
        QTest::keyClick(closeButton(d), Qt::Key_Return);
    }) << false;
}

void TestOpenImageUrlWd::ways()
{
    QFETCH(QString, text);
    QFETCH(std::function<void(OpenImageUrlWd*)>, leave);
    QFETCH(bool, emitted);
    QWidget page;
    page.resize(800, 600);
    page.show();
    OpenImageUrlWd dialog(&page);
    QSignalSpy urls(&dialog, &OpenImageUrlWd::sDownloadUrl);
    bool hiddenWhenEmitted = false;
    // The lambda runs inside the emit, so it sees whether the dialog was already hidden when the
    // signal went out. Checking after exec() could not tell the two orders apart.
    connect(&dialog, &OpenImageUrlWd::sDownloadUrl, this, [&] { hiddenWhenEmitted = !dialog.isVisible(); });
    field(&dialog)->setText(text);
    // exec() blocks, so the action is queued first and runs once the dialog's own event loop is
    // turning. A failed QVERIFY in here leaves only the lambda, not the test.
    QTimer::singleShot(0, &dialog, [&] {
        QVERIFY(dialog.isVisible());
        leave(&dialog);
    });
    // A second timer ends a dialog that the action failed to close.
    QTimer::singleShot(3000, &dialog, [&] { dialog.done(42); });
    // 42 is neither Accepted (1) nor Rejected (0), so getting it back means that the fallback
    // timer ended the run.
    QVERIFY(dialog.exec() != 42);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(urls.count(), emitted ? 1 : 0);
    if (emitted) {
        QCOMPARE(urls.first().first().toString(), text);
        QVERIFY(hiddenWhenEmitted);
    }
}

void TestOpenImageUrlWd::notAnAddressStaysOpen()
{
    OpenImageUrlWd dialog;
    QSignalSpy urls(&dialog, &OpenImageUrlWd::sDownloadUrl);
    dialog.show();
    ToastCloser toasts;
    // One blank is enough to enable the button, but imageAddress() turns it into an empty string.
    // Click and Return then show one toast each, hence two texts below.
    field(&dialog)->setText(QStringLiteral(" "));
    QVERIFY(submit(&dialog)->isEnabled());
    submit(&dialog)->click();
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(urls.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(toasts.texts.size(), 2);
    QVERIFY(toasts.texts.first().contains(QLatin1String("http")));
}

void TestOpenImageUrlWd::emptyFieldReturnDoesNothing()
{
    OpenImageUrlWd dialog;
    QSignalSpy urls(&dialog, &OpenImageUrlWd::sDownloadUrl);
    dialog.show();
    QVERIFY(!submit(&dialog)->isEnabled());
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QCOMPARE(urls.count(), 0);
    field(&dialog)->setText(QStringLiteral("x"));
    QVERIFY(submit(&dialog)->isEnabled());
    // The button follows the text both ways: "x" enables it, though it is no address, and clearing
    // the field disables it again.
    field(&dialog)->clear();
    QVERIFY(!submit(&dialog)->isEnabled());
}

void TestOpenImageUrlWd::languageChangeEmptiesTheField()
{
    OpenImageUrlWd dialog;
    field(&dialog)->setText(QStringLiteral("https://example.com/a.png"));
    QVERIFY(submit(&dialog)->isEnabled());
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the checks below need no event loop.
    QApplication::sendEvent(&dialog, &change);
    QVERIFY(field(&dialog)->text().isEmpty());
    QVERIFY(!submit(&dialog)->isEnabled());
    QCOMPARE(field(&dialog)->placeholderText(), QStringLiteral("Paste only one image URL"));
    QCOMPARE(submit(&dialog)->text(), QStringLiteral("Submit"));
}

KIT_TEST_MAIN(TestOpenImageUrlWd)
#include "tst_openimageurlwd.moc"
