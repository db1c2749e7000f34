/*
 * Drives the message and question dialogs as a user would, finding their widgets by object name
 * and then checking results, signals, geometry and texts. Where a call blocks in its own event
 * loop, the click is queued with a zero timer beforehand and runs once that loop spins. Dialogs
 * opened with show() are driven straight from the test body. The URL handler, the installed
 * translator and the question dialog's static flag are process-wide, so the tests that use them
 * set or undo them themselves.
 */
#include <QtTest>

#include "dialogs/messagedialog.h"
#include "dialogs/questiondialog.h"
#include "widgets/stdlabel.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

namespace {

// Runs `action` on the active modal dialog once the event loop spins.
template<typename Dialog, typename Action>
void whenShown(Action action)
{
    // Must be queued before the blocking call, because nothing after that call runs until the
    // dialog closes. The action is copied into the timer's lambda, and the wait covers a dialog
    // that becomes the active modal widget a little later than the first pass of the loop.
    QTimer::singleShot(0, [action] {
        QTRY_VERIFY(qobject_cast<Dialog*>(QApplication::activeModalWidget()));
        action(qobject_cast<Dialog*>(QApplication::activeModalWidget()));
    });
}

// Gives null when no child button has that object name. Callers dereference the result at once, so
// renaming a button in a dialog means changing the names used here.
QPushButton* button(QWidget* dialog, const char* name)
{
    return dialog->findChild<QPushButton*>(QLatin1String(name));
}

// Catches URLs of the test scheme instead of starting a browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // QDesktopServices invokes the handler by its method name, so "open" has to stay an invokable
    // slot taking a QUrl. The registration holds for the whole process, which is why the
    // destructor removes it before this object is gone.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("vantorixtest"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("vantorixtest")); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

class TestStdDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageLayout();
    void messageResultPerButton_data();
    void messageResultPerButton();
    void messageStaticVoidReturnsOnOk();
    void messageReportMode();
    void messageEscapeDoesNothing();
    void messageHeapFormDeletesItself();
    void messageLongTextGrows();
    void messageLongPathWrapsInside_data();
    void messageLongPathWrapsInside();
    void messageLongListScrollsOnScreen();
    void messageClickOpensTarget();

    void questionResultPerButton_data();
    void questionResultPerButton();
    void questionCheckBoxRow();
    void questionReportMode();
    void questionEscapeDoesNothing();
    void questionExistFlag();
    void questionButtonTexts();
    void questionTranslated();
    void questionSupportLink();
};

void TestStdDialogs::messageLayout()
{
    QWidget owner;
    owner.resize(800, 600);
    MessageDialog dialog(QStringLiteral("Disk full"), &owner);
    // windowType() masks out the other window flags, so this compares the type alone.
    QCOMPARE(dialog.windowType(), Qt::Tool);
    auto* label = dialog.findChild<StdLabel*>(QStringLiteral("msgLabel"));
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Disk full"));
    QCOMPARE(label->width(), 328);
    QCOMPARE(button(&dialog, "okBtn")->text(), QStringLiteral("OK"));
    // Style sheet colours put alpha first: ff is opaque, while the cc of the hover colour is 204
    // of 255, or 80 percent of the same blue.
    QVERIFY(button(&dialog, "okBtn")->styleSheet().contains(QStringLiteral("background-color: #ff128cf1;")));
    QVERIFY(button(&dialog, "okBtn")->styleSheet().contains(QStringLiteral(":hover {background-color: #cc128cf1;}")));
    QVERIFY(!button(&dialog, "closeBtn")->icon().isNull());
}

void TestStdDialogs::messageResultPerButton_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<bool>("result");
    QTest::newRow("ok") << "okBtn" << true;
    QTest::newRow("close") << "closeBtn" << false;
}

void TestStdDialogs::messageResultPerButton()
{
    QFETCH(QString, buttonName);
    QFETCH(bool, result);
    QWidget owner;
    owner.show();
    // The button name is captured by value because the lambda runs later, from inside the dialog's
    // event loop.
    whenShown<MessageDialog>([buttonName](MessageDialog* dialog) {
        QCOMPARE(button(dialog, "okBtn")->text(), QStringLiteral("Retry"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(buttonName), Qt::LeftButton);
    });
    QCOMPARE(MessageDialog::information(QStringLiteral("Network lost"), QStringLiteral("Retry"), &owner), result);
}

void TestStdDialogs::messageStaticVoidReturnsOnOk()
{
    bool clicked = false;
    // This overload returns nothing to compare, so the flag proves both that a modal dialog
    // appeared and that the call blocked until it was clicked. Had it returned at once, the flag
    // would still be false at the last check.
    whenShown<MessageDialog>([&clicked](MessageDialog* dialog) {
        clicked = true;
        QTest::mouseClick(button(dialog, "okBtn"), Qt::LeftButton);
    });
    MessageDialog::information(QStringLiteral("Done"), nullptr);
    QVERIFY(clicked);
}

void TestStdDialogs::messageReportMode()
{
    MessageDialog dialog(QStringLiteral("Upload failed"), nullptr);
    dialog.setReportBtn(true);
    dialog.setYesButtonText(QStringLiteral("Report"));
    QSignalSpy report(&dialog, &MessageDialog::repeortBtnClicked);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(button(&dialog, "okBtn"), Qt::LeftButton);
    QCOMPARE(report.count(), 1);
    // In report mode the OK button emits its own signal in place of accepting, so the dialog has
    // to stay open after the click.
    QCOMPARE(accepted.count(), 0);
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(button(&dialog, "closeBtn"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // Rejected is 0, which an unclosed dialog also reports, so the visibility check above carries
    // the proof of closing.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestStdDialogs::messageEscapeDoesNothing()
{
    MessageDialog dialog(QStringLiteral("Wait"), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());

    // A click on the text without a target URL opens nothing and keeps it open.
    QTest::mouseClick(dialog.findChild<StdLabel*>(QStringLiteral("msgLabel")), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
}

void TestStdDialogs::messageHeapFormDeletesItself()
{
    // This overload returns a non-modal dialog without blocking. QPointer turns null when the
    // object is destroyed, which lets the test observe the deletion without touching freed memory.
    QPointer<MessageDialog> dialog = MessageDialog::information(
        QStringLiteral("See <a href=\"https://example.invalid/\">help</a>"), QUrl(), nullptr);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    auto* label = dialog->findChild<StdLabel*>(QStringLiteral("msgLabel"));
    QCOMPARE(label->textFormat(), Qt::RichText);
    QVERIFY(label->openExternalLinks());
    QVERIFY(label->textInteractionFlags() & Qt::LinksAccessibleByMouse);

    QTest::mouseClick(button(dialog, "closeBtn"), Qt::LeftButton);
    // Closing alone does not prove deletion, and the retry lets the event loop run in case the
    // deletion is deferred to it.
    QTRY_VERIFY(dialog.isNull());
}

void TestStdDialogs::messageLongTextGrows()
{
    // The sentence is 40 characters with its trailing blank, so twelve copies give 480.
    const QString longText = QString(QStringLiteral("A rather long message that has to wrap. ")).repeated(12);
    MessageDialog shortDialog(QStringLiteral("Short"), nullptr);
    MessageDialog longDialog(longText, nullptr);
    shortDialog.show();
    longDialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&longDialog));
    QTRY_VERIFY(longDialog.height() > shortDialog.height());
    // The extra text may only add height; the label keeps the same 328 pixels as in the layout
    // test.
    QCOMPARE(longDialog.findChild<StdLabel*>(QStringLiteral("msgLabel"))->width(), 328);
}

void TestStdDialogs::messageLongPathWrapsInside_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("sentence");
    // 250 letters plus the 7 of "(1).svg" make a name of 257 characters, and the 23-character
    // folder prefix brings the unbroken path to 280. The sentence around it also tests ordinary
    // blanks before the path.
    QTest::newRow("250 letters") << QString(250, QLatin1Char('a')) + QStringLiteral("(1).svg")
                                 << QStringLiteral("The file could not be written to %1.");
    // U+6F22 takes three bytes in UTF-8, so 85 of them fill 255 bytes with far fewer characters.
    // Here the path is the whole message, with no blank anywhere.
    QTest::newRow("85 three-byte letters") << QString(85, QChar(0x6F22)) + QStringLiteral("(1).svg")
                                           << QStringLiteral("%1");
}

// A path with no blank in it breaks where the line ends: every line stays
// inside the text's own width, and the text itself is not changed.
void TestStdDialogs::messageLongPathWrapsInside()
{
    QFETCH(QString, name);
    QFETCH(QString, sentence);
    const QString text = sentence.arg(QStringLiteral("/home/someone/Pictures/") + name);
    MessageDialog dialog(text, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* label = dialog.findChild<StdLabel*>(QStringLiteral("msgLabel"));
    // Compares against the original string, so breaks made by inserting characters into the
    // label's text would fail here.
    QCOMPARE(label->text(), text);
    QCOMPARE(label->width(), 328);
    const int lineHeight = label->fontMetrics().height();
    // Broken into lines, and the box grown to hold them all.
    QVERIFY2(label->heightForWidth(328) >= 4 * lineHeight, qPrintable(QString::number(label->heightForWidth(328))));
    // heightForWidth() is what the wrapped text needs and height() is what the layout gave it; a
    // smaller height would cut off the last lines. The retry allows for a layout that settles
    // after showing.
    QTRY_VERIFY(label->height() >= label->heightForWidth(label->width()));
}

// Export All's failure list with 45 names: the list scrolls and the button
// stays on the screen.
void TestStdDialogs::messageLongListScrollsOnScreen()
{
    QStringList names;
    for (int i = 1; i <= 45; ++i)
        names << QStringLiteral("holiday_photo_%1_final.png").arg(i);
    MessageDialog dialog(QStringLiteral("45 of 45 images could not be exported.<br/>") + names.join(QStringLiteral(", ")),
                         nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Lets events that are already pending run, so the sizes read below include any adjustment
    // made on showing.
    QTest::qWait(0);
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.height() <= screen.height(), qPrintable(QString::number(dialog.height())));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okBtn"));
    QVERIFY(ok->isVisible());
    // A button pushed past the dialog's edge can still report itself visible, so its rectangle is
    // mapped into dialog coordinates and must fit entirely.
    QVERIFY(dialog.rect().contains(QRect(ok->mapTo(&dialog, QPoint(0, 0)), ok->size())));
    auto* scroll = dialog.findChild<QScrollArea*>(QStringLiteral("msgScrollArea"));
    QVERIFY(scroll);
    // The maximum is above zero only when the content is taller than the viewport, so the list
    // really scrolls.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Finding the last name shows that the list was not shortened to make it fit.
    QVERIFY(dialog.findChild<StdLabel*>(QStringLiteral("msgLabel"))->text().contains(names.last()));
}

void TestStdDialogs::messageClickOpensTarget()
{
    // Has to exist before the click so that the scheme is already handled, and it stays alive
    // until the test ends.
    UrlCatcher catcher;
    QPointer<MessageDialog> dialog = MessageDialog::information(
        QStringLiteral("Read the guide"), QUrl(QStringLiteral("vantorixtest://guide")), nullptr);
    QTest::mouseClick(dialog->findChild<StdLabel*>(QStringLiteral("msgLabel")), Qt::LeftButton);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("vantorixtest://guide"))});
    // The click on the text opened the target but is not relied on to close the dialog, so the
    // test closes it and then waits for the self-deletion.
    dialog->close();
    QTRY_VERIFY(dialog.isNull());
}

void TestStdDialogs::questionResultPerButton_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("result");
    QTest::newRow("yes") << "yesBtn" << int(QDialog::Accepted);
    QTest::newRow("cancel") << "cancelBtn" << int(QDialog::Rejected);
    QTest::newRow("close") << "closeBtn" << int(QDialog::Rejected);
}

void TestStdDialogs::questionResultPerButton()
{
    QFETCH(QString, buttonName);
    QFETCH(int, result);
    QuestionDialog dialog(QStringLiteral("Close the program?"), nullptr, false);
    QCOMPARE(dialog.windowType(), Qt::Tool);
    // With the dialog as context object, the timer call is dropped if the dialog is destroyed
    // first. It is queued before exec(), which returns only after the click closes the dialog.
    QTimer::singleShot(0, &dialog, [&dialog, buttonName] {
        QTest::mouseClick(dialog.findChild<QPushButton*>(buttonName), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
}

void TestStdDialogs::questionCheckBoxRow()
{
    QuestionDialog hidden(QStringLiteral("Q"), nullptr, false);
    QuestionDialog shown(QStringLiteral("Q"), nullptr, true);
    hidden.show();
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    // The check box exists even when its row is hidden, so callers can read its state without a
    // null check and get unchecked.
    QVERIFY(hidden.getCheckBox());
    QVERIFY(!hidden.getCheckBox()->isVisible());
    QVERIFY(!hidden.getCheckBox()->isChecked());
    QVERIFY(shown.getCheckBox()->isVisible());
    QCOMPARE(shown.getCheckBox()->text(), QStringLiteral("Don't show this again"));
    // The hidden row takes no space.
    QTRY_COMPARE(shown.height() - hidden.height(), 40);

    // The click is aimed near the left edge because a check box reacts only over its indicator and
    // label. The default centre could fall on empty space if the widget is stretched wider than
    // its text.
    QTest::mouseClick(shown.getCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
    QVERIFY(shown.getCheckBox()->isChecked());
}

void TestStdDialogs::questionReportMode()
{
    QuestionDialog dialog(QStringLiteral("Failed"), nullptr, false);
    dialog.setReportBtn(true);
    QSignalSpy report(&dialog, &QuestionDialog::repeortBtnClicked);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(button(&dialog, "cancelBtn"), Qt::LeftButton);
    QTest::mouseClick(button(&dialog, "closeBtn"), Qt::LeftButton);
    // Both negative buttons report here, one signal each, and neither closes the dialog. In the
    // message dialog it is the OK button that reports, while close still rejects.
    QCOMPARE(report.count(), 2);
    QVERIFY(dialog.isVisible());

    QTest::mouseClick(button(&dialog, "yesBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestStdDialogs::questionEscapeDoesNothing()
{
    QuestionDialog dialog(QStringLiteral("Sure?"), nullptr, false);
    // The keys arrive while exec() is running. Had either one closed the dialog, the visibility
    // check would fail; the Yes click then ends the loop so that exec() can return.
    QTimer::singleShot(0, &dialog, [&dialog] {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QTest::keyClick(&dialog, Qt::Key_Enter);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("yesBtn")), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

void TestStdDialogs::questionExistFlag()
{
    // The flag is static and shared by all instances, so it is reset first to make the check after
    // construction meaningful. It is a plain bool and not a count: two constructions set it, and
    // one destruction clears it.
    QuestionDialog::bExist = false;
    auto* first = new QuestionDialog(QStringLiteral("1"), nullptr, false);
    QVERIFY(QuestionDialog::bExist);
    auto* second = new QuestionDialog(QStringLiteral("2"), nullptr, false);
    delete second;
    // Any one closing clears the flag, even with the first still open.
    QVERIFY(!QuestionDialog::bExist);
    delete first;
    QVERIFY(!QuestionDialog::bExist);
}

void TestStdDialogs::questionButtonTexts()
{
    QuestionDialog dialog(QStringLiteral("Leave?"), nullptr, false);
    QCOMPARE(button(&dialog, "yesBtn")->text(), QStringLiteral("Yes"));
    QCOMPARE(button(&dialog, "cancelBtn")->text(), QStringLiteral("Cancel"));
    dialog.setYesButtonText(QStringLiteral("Leave"));
    dialog.setNoButtonText(QStringLiteral("Stay"));
    QCOMPARE(button(&dialog, "yesBtn")->text(), QStringLiteral("Leave"));
    QCOMPARE(button(&dialog, "cancelBtn")->text(), QStringLiteral("Stay"));
    // Alpha again comes first: 33 is 51 of 255, or 20 percent, and the f2 of the pressed colour is
    // 242 of 255, about 95 percent.
    QVERIFY(button(&dialog, "cancelBtn")->styleSheet().contains(QStringLiteral("border: 1px solid #33128cf1;")));
    QVERIFY(button(&dialog, "yesBtn")->styleSheet().contains(QStringLiteral(":pressed {background-color: #f2128cf1;}")));
}

void TestStdDialogs::questionTranslated()
{
    QTranslator translator;
    // The translations are read from the program's resources, so the .qm files must be built into
    // the test under these exact paths.
    QVERIFY(translator.load(QStringLiteral(":/ts/tesk_widgets_de.qm")));
    QCoreApplication::installTranslator(&translator);
    {
        // The dialog is built after the translator is installed, so its default texts are looked
        // up in German. The inner scope destroys it before the translator is removed.
        QuestionDialog question(QStringLiteral("?"), nullptr, true);
        QCOMPARE(button(&question, "yesBtn")->text(), QStringLiteral("Ja"));
        QCOMPARE(button(&question, "cancelBtn")->text(), QStringLiteral("Abbrechen"));
        QCOMPARE(question.getCheckBox()->text(), QStringLiteral("Nicht mehr anzeigen"));
    }
    QCoreApplication::removeTranslator(&translator);

    // Loading again discards the German contents of the same translator object, so it is taken out
    // of the application first and installed anew afterwards.
    QVERIFY(translator.load(QStringLiteral(":/ts/tesk_widgets_zh_CN.qm")));
    QCoreApplication::installTranslator(&translator);
    {
        MessageDialog message(QStringLiteral("!"), nullptr);
        QCOMPARE(button(&message, "okBtn")->text(), QString::fromUtf8("确定"));
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestStdDialogs::questionSupportLink()
{
    UrlCatcher catcher;
    QuestionDialog dialog(QStringLiteral("Failed. Contact <a href=\"support\">support</a>."), nullptr, false);
    // The href in the text is only a key; the address that gets opened is the one set here.
    dialog.setSupportUrl(QStringLiteral("vantorixtest://support/ticket"));
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("msgLabel"));
    // A label that opens external links handles them itself and does not emit linkActivated, so
    // the dialog would never get to choose the target.
    QVERIFY(!label->openExternalLinks());

    // A longer word that merely starts with the key, and a full web address, must both be ignored.
    // This rules out prefix matching and opening whatever the message text happens to contain.
    emit label->linkActivated(QStringLiteral("supports"));
    emit label->linkActivated(QStringLiteral("https://example.invalid/"));
    QVERIFY(catcher.opened.isEmpty());
    emit label->linkActivated(QStringLiteral("support"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl(QStringLiteral("vantorixtest://support/ticket"))});
}

QTEST_MAIN(TestStdDialogs)
#include "tst_stddialogs.moc"
