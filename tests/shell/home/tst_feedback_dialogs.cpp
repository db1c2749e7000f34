/*
 * Drives the two feedback dialogs as a user would, with clicks and keys, against a local service
 * fixture that records requests and can delay or fail its replies. A typical test waits until the
 * option buttons are built, fills in the form, submits, and then compares the recorded request
 * body and the toasts seen by ToastWatcher. One fixture and one parent window serve all tests, and
 * the fixture is reset before each of them. Tests that stop the service or shorten the client's
 * timeout therefore put things back themselves. Other tests cover the text limit, Tab order,
 * option layout, translations, closing and dragging.
 */
#include <QtTest>

#include "dialogs/toastwidget.h"
#include "services_fixture.h"
#include "shell/backendlink/feedbackclient.h"
#include "shell/home/feedbackform.h"
#include "shell/home/imagenewfunctiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/languages.h"
#include "toast_watcher.h"

#include <QButtonGroup>
#include <QJsonDocument>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSysInfo>
#include <QTextEdit>
#include <QTranslator>

namespace {

// ImageNewFunctionDialog posts to the first path and ImageOneFeedbackDialog to the second; the
// fixture's delays, failures and recorded requests are all addressed by these paths.
const char kModulePath[] = "/feedback/tarnelloAddModuleFeedback";
const char kResultPath[] = "/feedback/tarnelloAddFeedback";
const QString kThanks = QStringLiteral("Thanks for your feedback.");
const QString kNetworkError = QStringLiteral("Network error, please check your network connection");

// Gathers the buttons of widget_one and then widget_two, at any depth below them. A dialog without
// one of the containers just contributes nothing for it, so the same helper serves both dialogs.
QList<QPushButton*> optionButtons(QDialog* dialog)
{
    QList<QPushButton*> buttons;
    for (const char* name : {"widget_one", "widget_two"}) {
        if (auto* container = dialog->findChild<QWidget*>(name))
            buttons += container->findChildren<QPushButton*>();
    }
    return buttons;
}

// Matches the whole visible text, so it works only with the untranslated English labels. Returns
// null when no button matches.
QPushButton* option(QDialog* dialog, const QString& text)
{
    for (QPushButton* button : optionButtons(dialog)) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QPushButton* submitButton(QDialog* dialog)
{
    return dialog->findChild<QPushButton*>("submitBtn");
}

// Reads the opacity out of the style sheet: for "rgba(18, 140, 241, 0.4)" the first cut leaves the
// text after the blue value and the second stops at the bracket, giving "0.4". The colour must be
// written with exactly these spaces, or the result is empty and both helpers return false.
bool submitLooksEnabled(QDialog* dialog)
{
    QPushButton* submit = submitButton(dialog);
    const QString opacity = submit->styleSheet().section("rgba(18, 140, 241, ", 1, 1).section(')', 0, 0);
    return submit->isEnabled() && opacity == "1";
}

// Not the plain opposite of submitLooksEnabled: a button that is disabled but still drawn at full
// opacity satisfies neither, so state and look are always checked together.
bool submitLooksDisabled(QDialog* dialog)
{
    QPushButton* submit = submitButton(dialog);
    const QString opacity = submit->styleSheet().section("rgba(18, 140, 241, ", 1, 1).section(')', 0, 0);
    return !submit->isEnabled() && opacity == "0.4";
}

} // namespace

class TestFeedbackDialogs : public QObject
{
    Q_OBJECT
private:
    ServicesFixture m_services;
    // Parent passed to every dialog, and the expected parent of the thank-you toasts, which have
    // to outlast the dialog.
    QWidget* m_window = nullptr;

    // A shown dialog whose option rows have been built.
    template<typename Dialog>
    bool ready(Dialog* dialog, int options)
    {
        dialog->show();
        // The buttons are polled for because they may not exist right after show(). The size is
        // compared first, so first() is never called on an empty list as long as options is at
        // least 1.
        return QTest::qWaitFor([&] { return optionButtons(dialog).size() == options
                                            && optionButtons(dialog).first()->isCheckable(); });
    }

private slots:
    void initTestCase()
    {
        // Test mode redirects the standard paths, keeping the user's real settings and data out of
        // the run. It is set before anything else is started.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_window = new QWidget;
        m_window->resize(900, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
    }

    // Qt Test calls this before every test function and every data row. Tests that count requests,
    // such as the zero expected in closeButtons, depend on it; if the reset fails, the test is not
    // run.
    void init() { QVERIFY(m_services.reset()); }

    void cleanupTestCase()
    {
        // Still null if the services failed to start in initTestCase, and deleting null does
        // nothing.
        delete m_window;
    }

    void trimKeepsTheLimit_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");
        const QString full(1000, 'a');
        // The rule behind these rows: text over the limit loses its surplus from just before the
        // cursor, where typing or pasting has put it, and the cursor moves back by the same
        // amount.
        QTest::newRow("within the limit") << QString(10, 'a') << 10 << QString(10, 'a') << 10;
        QTest::newRow("1001st typed") << full + "b" << 1001 << full << 1000;
        // 1200 characters are 200 too many, so positions 1000 to 1199, the q's, go and the cursor
        // falls from 1200 to 1000.
        QTest::newRow("300 pasted after 900")
            << QString(900, 'a') + QString(100, 'p') + QString(200, 'q') << 1200
            << QString(900, 'a') + QString(100, 'p') << 1000;
        // Again 200 too many, but the cursor is at 800, so positions 600 to 799 go. The tail of
        // z's after the cursor survives whole, which cutting at the end would not achieve.
        QTest::newRow("pasted in the middle")
            << QString(500, 'a') + QString(300, 'p') + QString(400, 'z') << 800
            << QString(500, 'a') + QString(100, 'p') + QString(400, 'z') << 600;
        // Nothing stands before the cursor, so the surplus of 2 comes off the end instead.
        QTest::newRow("cursor at the start") << QString(1000, 'a') + "bb" << 0 << full << 0;
        // Both ways combined: of 1002 characters 2 must go, but only "x" stands before the cursor.
        // It is removed, the cursor drops to 0, and the second character is taken from the end.
        QTest::newRow("cursor too close to the start") << "xy" + QString(1000, 'a') << 1
                                                       << "y" + QString(999, 'a') << 0;
    }
    void trimKeepsTheLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);
        const feedback_form::Trimmed trimmed = feedback_form::trimToLimit(text, cursor, 1000);
        QCOMPARE(trimmed.text, kept);
        QCOMPARE(trimmed.cursor, keptCursor);
    }

    void editorNeverHoldsMoreThanTheLimit()
    {
        ImageOneFeedbackDialog dialog(m_window, "good");
        QVERIFY(ready(&dialog, 6));
        auto* edit = dialog.findChild<QTextEdit*>("textEdit");
        edit->setPlainText(QString(1000, 'a'));
        // setPlainText leaves the cursor at the start, so it has to be moved before typing;
        // otherwise the final position could not be 1000.
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "b");
        QCOMPARE(edit->toPlainText(), QString(1000, 'a'));
        QCOMPARE(edit->textCursor().position(), 1000);

        edit->setPlainText(QString(900, 'a'));
        edit->moveCursor(QTextCursor::End);
        // Arrives as one change of 300 characters, as a paste would, so the editor has to cut 200
        // at once and not just the last key.
        edit->insertPlainText(QString(100, 'p') + QString(200, 'q'));
        QCOMPARE(edit->toPlainText(), QString(900, 'a') + QString(100, 'p'));
        QCOMPARE(edit->textCursor().position(), 1000);
    }

    void submitNeedsAnOptionOrText_data()
    {
        QTest::addColumn<bool>("resultDialog");
        QTest::newRow("new features") << false;
        QTest::newRow("result") << true;
    }
    void submitNeedsAnOptionOrText()
    {
        QFETCH(bool, resultDialog);
        // Typed as the base class so that one body can test both dialogs.
        QPointer<QDialog> dialog;
        if (resultDialog)
            dialog = new ImageOneFeedbackDialog(m_window, "bad");
        else
            dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(ready(dialog.data(), 6));
        QVERIFY(submitLooksDisabled(dialog));

        QPushButton* first = optionButtons(dialog).first();
        QPushButton* last = optionButtons(dialog).last();
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(submitLooksEnabled(dialog));
        // Options are not exclusive: with first and last both chosen, clicking first again clears
        // only that one, and last alone keeps Submit enabled. Clearing last as well disables it.
        QTest::mouseClick(last, Qt::LeftButton);
        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(submitLooksEnabled(dialog));
        QTest::mouseClick(last, Qt::LeftButton);
        QVERIFY(submitLooksDisabled(dialog));

        auto* edit = dialog->findChild<QTextEdit*>("textEdit");
        QTest::keyClicks(edit, "x");
        QVERIFY(submitLooksEnabled(dialog));
        // Submit must follow the text in both directions, so emptying the editor disables it
        // again.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(submitLooksDisabled(dialog));

        // The e-mail line plays no part.
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEdit"), "me@example.org");
        QVERIFY(submitLooksDisabled(dialog));
        delete dialog.data();
    }

    void optionRowsStayInsideTheirContainer()
    {
        ImageNewFunctionDialog* dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(ready(dialog, 6));
        QWidget* container = dialog->findChild<QWidget*>("widget_one");
        const QList<QPushButton*> buttons = optionButtons(dialog);
        QWidget* row = nullptr;
        int used = 0;
        int rows = 0;
        for (QPushButton* button : buttons) {
            // The narrowest width a button may have: its text in its own font plus 28 pixels of
            // padding. The row arithmetic below uses this value and not the actual width.
            const int width = QFontMetrics(button->font()).horizontalAdvance(button->text()) + 28;
            // Never squeezed below its text and padding.
            QVERIFY(button->width() >= width);
            // Each row is a widget of its own, so a change of parent marks the start of a new row.
            if (button->parentWidget() != row) {
                // A new row starts only when the button (after the gap) would have reached the width.
                if (row)
                    QVERIFY(used + 8 + width >= container->width());
                row = button->parentWidget();
                // Cancels the gap added below, since the first button has none before it: -8 + 8 +
                // width gives just width.
                used = -8;
                ++rows;
                QLayout* layout = row->layout();
                // A spacer closes the row, taking up the spare width so that the buttons are not
                // stretched across it.
                QVERIFY(layout->itemAt(layout->count() - 1)->spacerItem());
            }
            used += 8 + width;
            // A row stays strictly narrower than its container. With a container of 300 and 200
            // used, a button of 92 would make 200 + 8 + 92 = 300 and must wrap. The exception is a
            // button too wide for any row, which stands alone.
            QVERIFY(used < container->width() || used == width);
        }
        // With a single row the wrapping check above would never have run.
        QVERIFY(rows >= 2);
        QCOMPARE(buttons.first()->text(), QString("AI Image Enhancer"));
        QCOMPARE(buttons.last()->text(), QString("AI Image Extender"));
        dialog->close();
    }

    void newFeaturesBodyAndThanks()
    {
        // Must exist before Submit is clicked, so that no toast is missed.
        ToastWatcher toasts;
        // The dialog deletes itself on closing, so a plain pointer would dangle; the QPointer
        // turns null, which is how the end of the dialog is detected below.
        QPointer<ImageNewFunctionDialog> dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(ready(dialog.data(), 6));
        // Clicked in the reverse of the order expected in the body, which shows that the options
        // are not listed by order of clicking.
        QTest::mouseClick(option(dialog, "Blur Background"), Qt::LeftButton);
        QTest::mouseClick(option(dialog, "AI Photo Colorizer"), Qt::LeftButton);
        QTest::keyClicks(dialog->findChild<QTextEdit*>("textEdit"), "Batch \"sky\" fix");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEdit"), "me@example.org");
        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        // Open, and not sent twice, while the service decides; no verdict shown yet.
        QVERIFY(dialog && dialog->isVisible());
        QVERIFY(submitLooksDisabled(dialog));

        QVERIFY(m_services.waitForRequests(kModulePath, 1));
        QTRY_COMPARE(toasts.texts, QStringList{kThanks});
        // Success closes and thereby deletes the dialog, so the toast has to belong to the window
        // behind it.
        QTRY_VERIFY(!dialog);
        QCOMPARE(toasts.parents.first().data(), m_window);

        const QJsonObject request = m_services.requests(kModulePath).first();
        QCOMPARE(request.value("method").toString(), QString("POST"));
        QCOMPARE(ServicesFixture::requestHeader(request, "Content-Type"), QString("application/json; charset=utf-8"));
        // The order of the pairs here is irrelevant because QJsonObject sorts its keys. Each
        // chosen option is followed by a comma, the last one included.
        const QJsonObject expected{{"product", "Vantorix Linux 1.2.1"},
                                   {"osVersion", QSysInfo::prettyProductName()},
                                   {"email", "me@example.org"},
                                   {"options", "AI Photo Colorizer,Blur Background,"},
                                   {"description", "Batch \"sky\" fix"}};
        // Compared as text and not as parsed JSON, so indentation and the escaping of the quotes
        // in the description count too.
        QCOMPARE(request.value("body").toString(),
                 QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
    }

    // Keys alone: Space picks a focused option, Tab leaves the text for the
    // e-mail line and Submit, Enter in the e-mail line submits.
    void keyboardReachesEveryPart()
    {
        ToastWatcher toasts;
        QPointer<ImageNewFunctionDialog> dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(ready(dialog.data(), 6));
        dialog->activateWindow();
        // Keyboard focus exists only in the active window, so without this wait focusWidget()
        // could be null or belong elsewhere.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        const QList<QPushButton*> options = optionButtons(dialog);
        auto* text = dialog->findChild<QTextEdit*>("textEdit");
        auto* email = dialog->findChild<QLineEdit*>("lineEdit");

        // Tab goes from option to option (an arrow key too); Space picks one.
        options.first()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), options.first());
        for (int i = 1; i < options.size(); ++i) {
            // The step from the second option to the third uses the Right key, the others Tab;
            // both must move the focus by one.
            QTest::keyClick(QApplication::focusWidget(), i == 2 ? Qt::Key_Right : Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY2(focused == options.at(i),
                     qPrintable(QStringLiteral("option %1 expected, %2 \"%3\" has the focus")
                                    .arg(i)
                                    .arg(QString::fromLatin1(focused ? focused->metaObject()->className() : "nothing"),
                                         focused ? focused->property("text").toString() : QString())));
        }
        // One step back and one forward again, so that the focus is on the last option when Space
        // is pressed.
        QTest::keyClick(options.last(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), options.at(options.size() - 2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(options.last(), Qt::Key_Space);
        QVERIFY(options.last()->isChecked());
        // Needed for the steps below as well: Tab skips disabled widgets, so Submit can take the
        // focus only once something is chosen.
        QVERIFY(submitLooksEnabled(dialog));

        QTest::keyClick(options.last(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClicks(text, "Tab me out");
        // A QTextEdit normally inserts a tab character; here the text must stay unchanged and the
        // focus move on.
        QTest::keyClick(text, Qt::Key_Tab);
        QCOMPARE(text->toPlainText(), QString("Tab me out"));
        QCOMPARE(text->alignment(), Qt::AlignLeft);
        QCOMPARE(QApplication::focusWidget(), email);
        QTest::keyClick(email, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), submitButton(dialog));
        QTest::keyClick(submitButton(dialog), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), email);

        QTest::keyClicks(email, "me@example.org");
        QTest::keyClick(email, Qt::Key_Return);
        QVERIFY(m_services.waitForRequests(kModulePath, 1));
        // The body is parsed here because only the fields filled in by keyboard matter, not the
        // formatting.
        const QJsonObject body =
            QJsonDocument::fromJson(m_services.requests(kModulePath).first().value("body").toString().toUtf8()).object();
        QCOMPARE(body.value("options").toString(), QString("AI Image Extender,"));
        QCOMPARE(body.value("description").toString(), QString("Tab me out"));
        QTRY_VERIFY(!dialog);
    }

    // The Tab order is the same in every round and at every opening: the
    // options in order, the text, the e-mail line, Submit, and round again.
    void tabOrderHoldsOnEveryRound_data()
    {
        QTest::addColumn<bool>("result");
        QTest::newRow("new features") << false;
        QTest::newRow("result") << true;
    }
    void tabOrderHoldsOnEveryRound()
    {
        QFETCH(bool, result);
        // The second pass builds a new dialog after the first is deleted, so an order that is
        // right only at the first opening fails.
        for (int opening = 0; opening < 2; ++opening) {
            QPointer<QDialog> dialog = result ? static_cast<QDialog*>(new ImageOneFeedbackDialog(m_window, "good"))
                                              : new ImageNewFunctionDialog(m_window);
            QVERIFY(ready(dialog.data(), 6));
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            // The full ring has nine stops: six options, the text, the e-mail line and Submit.
            QList<QWidget*> expected;
            for (QPushButton* option : optionButtons(dialog))
                expected << option;
            expected << dialog->findChild<QTextEdit*>("textEdit") << dialog->findChild<QLineEdit*>("lineEdit")
                     << submitButton(dialog);
            // A chosen option lets Submit take its turn.
            expected.first()->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), expected.first());
            QTest::keyClick(expected.first(), Qt::Key_Space);
            QVERIFY(submitLooksEnabled(dialog));
            for (int round = 0; round < 2; ++round) {
                for (int i = 1; i <= expected.size(); ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QWidget* focused = QApplication::focusWidget();
                    // The remainder closes the ring: step 9 gives index 0, so Tab from Submit must
                    // return to the first option.
                    QWidget* wanted = expected.at(i % expected.size());
                    QVERIFY2(focused == wanted,
                             qPrintable(QStringLiteral("opening %1 round %2 step %3: %4 \"%5\" has the focus")
                                            .arg(opening).arg(round).arg(i)
                                            .arg(QString::fromLatin1(focused ? focused->metaObject()->className()
                                                                             : "nothing"),
                                                 focused ? focused->property("text").toString() : QString())));
                }
            }
            // Shift+Tab goes the same way back.
            for (int i = expected.size() - 1; i >= 0; --i) {
                // Starts from the first option, where the rounds above ended. The first step back
                // therefore wraps to Submit at index 8, and the last ends on the first option
                // again.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
                QCOMPARE(QApplication::focusWidget(), expected.at(i));
            }
            delete dialog;
        }
    }

    void resultBodyWithNothingChecked()
    {
        ImageOneFeedbackDialog dialog(m_window, "good");
        QVERIFY(ready(&dialog, 6));
        // Text alone is a valid form; the accented letter checks that characters outside ASCII
        // survive the encoding.
        dialog.findChild<QTextEdit*>("textEdit")->insertPlainText(QString::fromUtf8("Kanten ausgefranst \u00e9"));
        // Built directly, without submitting, so the body can be examined with no request sent.
        const QJsonObject body = QJsonDocument::fromJson(dialog.buildRequestBody()).object();
        // keys() comes back sorted with capitals first, hence "email" at the end. The spelling
        // matters: this dialog capitalises the other keys, while the new-features dialog sends
        // them in lower case.
        QCOMPARE(body.keys(), (QStringList{"Description", "Options", "OsVersion", "Product", "Rate", "email"}));
        QCOMPARE(body.value("Options").toString(), QString());
        QCOMPARE(body.value("Rate").toString(), QString("good"));
        QCOMPARE(body.value("email").toString(), QString());
        QCOMPARE(body.value("Description").toString(), QString::fromUtf8("Kanten ausgefranst \u00e9"));
    }

    void resultFeedbackOutlivesTheDialog()
    {
        ToastWatcher toasts;
        // The answer comes after the dialog is gone.
        QVERIFY(m_services.delay(kResultPath, 300));
        auto* dialog = new ImageOneFeedbackDialog(m_window, "bad");
        QVERIFY(ready(dialog, 6));
        QTest::mouseClick(option(dialog, "Damaged cutout"), Qt::LeftButton);
        QTest::mouseClick(option(dialog, "Cumbersome"), Qt::LeftButton);
        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        QVERIFY(submitLooksDisabled(dialog));
        QVERIFY(toasts.texts.isEmpty());
        // Deleted with the request still under way. Neither the request nor its toast may depend
        // on the dialog, so both are expected afterwards, the toast on the main window.
        delete dialog;

        QVERIFY(m_services.waitForRequests(kResultPath, 1));
        QTRY_COMPARE(toasts.texts, QStringList{kThanks});
        QCOMPARE(toasts.parents.first().data(), m_window);
        const QJsonObject request = m_services.requests(kResultPath).first();
        const QJsonObject expected{{"Product", "Vantorix Linux 1.2.1"},
                                   {"OsVersion", QSysInfo::prettyProductName()},
                                   {"email", ""},
                                   {"Rate", "bad"},
                                   {"Options", "Damaged cutout,Cumbersome,"},
                                   {"Description", ""}};
        QCOMPARE(request.value("body").toString(),
                 QString::fromUtf8(QJsonDocument(expected).toJson(QJsonDocument::Indented)));
        QCOMPARE(ServicesFixture::requestHeader(request, "Content-Type"), QString("application/json; charset=utf-8"));
    }

    void failuresSaySo_data()
    {
        QTest::addColumn<bool>("resultDialog");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        // Sent with status 200: the refusal is in the body, so the HTTP status alone cannot decide
        // success.
        const QByteArray rejected = R"({"code":{"error":"10001","msg":"bad request"}})";
        QTest::newRow("new features, server error") << false << 500 << QByteArray();
        QTest::newRow("new features, rejected") << false << 200 << rejected;
        QTest::newRow("result, server error") << true << 503 << QByteArray();
        QTest::newRow("result, rejected") << true << 200 << rejected;
        // Also status 200 but not JSON at all, as an intermediate server might answer. It has to
        // count as a failure, as do the replies below that are valid JSON but lack the error code.
        const QByteArray gatewayPage = "<html><body>Bad gateway</body></html>";
        QTest::newRow("new features, gateway page") << false << 200 << gatewayPage;
        QTest::newRow("result, gateway page") << true << 200 << gatewayPage;
        QTest::newRow("new features, empty object") << false << 200 << QByteArray("{}");
        QTest::newRow("result, no code") << true << 200 << QByteArray(R"({"code":{}})");
    }
    // A feedback that did not arrive leaves the form open over its text and
    // e-mail, says so there, and can be sent again.
    void failuresSaySo()
    {
        QFETCH(bool, resultDialog);
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        const QString path = resultDialog ? kResultPath : kModulePath;
        // Only the first request fails; the second submission below gets the normal answer.
        QVERIFY(m_services.fail(path, status, 0, 1, reply));
        ToastWatcher toasts;
        QPointer<QDialog> dialog;
        if (resultDialog)
            dialog = new ImageOneFeedbackDialog(m_window, "good");
        else
            dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(ready(dialog.data(), 6));
        QTest::keyClicks(dialog->findChild<QTextEdit*>("textEdit"), "hello");
        QTest::keyClicks(dialog->findChild<QLineEdit*>("lineEdit"), "me@example.org");
        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(toasts.texts, QStringList{kNetworkError});
        QVERIFY(dialog && dialog->isVisible());
        // Unlike the thank-you toast, the error belongs to the dialog, which stays open for
        // another try.
        QCOMPARE(toasts.parents.first().data(), dialog.data());
        QCOMPARE(dialog->findChild<QTextEdit*>("textEdit")->toPlainText(), QString("hello"));
        QCOMPARE(dialog->findChild<QLineEdit*>("lineEdit")->text(), QString("me@example.org"));
        // Submit was disabled while the request ran and must come back, or the form could not be
        // sent again.
        QVERIFY(submitLooksEnabled(dialog));

        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(toasts.texts, (QStringList{kNetworkError, kThanks}));
        // Covers both ways of closing: the new-features dialog deletes itself, while the result
        // dialog may only be hidden.
        QTRY_VERIFY(!dialog || dialog->isHidden());
        // One request per click: the client must not retry by itself after a failure.
        QCOMPARE(m_services.requests(path).size(), 2);
        // Harmless if the dialog has already gone, as the pointer is then null.
        delete dialog.data();
    }

    void unreachableServiceSaysSo()
    {
        ToastWatcher toasts;
        QVERIFY(m_services.stop());
        auto* dialog = new ImageNewFunctionDialog(m_window);
        QVERIFY(ready(dialog, 6));
        QTest::mouseClick(optionButtons(dialog).first(), Qt::LeftButton);
        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(toasts.texts, QStringList{kNetworkError});
        // The fixture is shared, so it has to run again for the tests that follow.
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
    }

    void silentServiceTimesOut()
    {
        ToastWatcher toasts;
        // Far shorter than the 3000 ms delay set next, so the error toast can only come from the
        // client giving up and not from a reply.
        FeedbackClient::instance()->setTimeout(200);
        QVERIFY(m_services.delay(kResultPath, 3000));
        auto* dialog = new ImageOneFeedbackDialog(m_window, "good");
        QVERIFY(ready(dialog, 6));
        QTest::mouseClick(optionButtons(dialog).first(), Qt::LeftButton);
        QTest::mouseClick(submitButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(toasts.texts, QStringList{kNetworkError});
        // The client is a single shared instance, so the short limit would otherwise carry over
        // into later tests.
        FeedbackClient::instance()->setTimeout(30000);
        delete dialog;
    }

    // The operation question names this program, in every language.
    void satisfactionQuestionNamesTheProgram()
    {
        for (const LanguageEntry& language : interface_languages()) {
            QTranslator translator;
            QVERIFY(translator.load(language.file, ":/translations"));
            // Installed before the dialog is built, so that its labels are translated from the
            // start.
            QCoreApplication::installTranslator(&translator);
            ImageOneFeedbackDialog dialog(m_window, "good");
            const QString question = dialog.findChild<QLabel*>("label_2")->text();
            // Removed as soon as the text is copied, because the checks below return at once on
            // failure.
            QCoreApplication::removeTranslator(&translator);
            QVERIFY2(question.contains("Vantorix"), qPrintable(language.code + ": " + question));
            // A missing translation falls back to the English source text, which would still
            // contain the program's name; this catches it. English itself is exempt.
            if (language.code != "en")
                QVERIFY2(!question.startsWith("How would"), qPrintable(language.code + ": " + question));
        }
    }

    void closeButtons()
    {
        auto* result = new ImageOneFeedbackDialog(m_window, "good");
        QSignalSpy closed(result, &ImageOneFeedbackDialog::sCloseBtnClicked);
        result->show();
        result->findChild<QPushButton*>("closeBtn")->click();
        QCOMPARE(closed.count(), 1);
        // This dialog is only hidden by its close button, so the test deletes it.
        QVERIFY(result->isHidden());
        delete result;

        QPointer<ImageNewFunctionDialog> features = new ImageNewFunctionDialog(m_window);
        features->show();
        features->findChild<QPushButton*>("closeBtn")->click();
        // Deletion on close is deferred to the event loop, so it has to be waited for.
        QTRY_VERIFY(!features);
        // Closing either dialog sends nothing.
        QCOMPARE(m_services.requests().size(), 0);
    }

    void dragMovesTheDialog()
    {
        ImageOneFeedbackDialog dialog(m_window, "good");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Read only once the window is exposed, since showing it may still move it.
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(30, 30));
        // The move itself has no button, but the held left button must be in the second argument,
        // the state of all buttons, for it to count as a drag. From (30, 30) to (70, 50) the
        // dialog shifts by (40, 20).
        QMouseEvent move(QEvent::MouseMove, QPointF(70, 50), Qt::NoButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&dialog, &move);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(70, 50));
        QCOMPARE(dialog.pos(), start + QPoint(40, 20));
    }
};

// Creates a full QApplication, which the widgets in these tests require.
QTEST_MAIN(TestFeedbackDialogs)
#include "tst_feedback_dialogs.moc"
