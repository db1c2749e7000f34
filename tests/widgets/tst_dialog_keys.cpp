/*
 * Opens four dialogs in turn, moves keyboard focus to each visible button that accepts it, and
 * sends Return and Enter there. Each data row carries a factory, so the dialog is built inside the
 * test run and not while the table is being filled. Clicks, the finished signal and the result
 * code are then checked together. A separate test turns Escape on for one dialog and expects it to
 * close.
 */
#include <QtTest>

#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "dialogs/stddeletefilequestiondialog.h"

#include <QPushButton>
#include <functional>
#include <memory>

// Return and Enter do nothing in the standard dialogs, whichever of their
// buttons has the keyboard focus. Keys go to the focused widget, the way a
// real key press arrives.
class TestDialogKeys : public QObject
{
    Q_OBJECT
private slots:
    void returnAndEnterDoNothing_data();
    void returnAndEnterDoNothing();
    void escapeEnabledDialogStillCloses();
};

using DialogFactory = std::function<QDialog*()>;
// addColumn and QFETCH identify the column by its meta-type, which a std::function lacks until it
// is declared here.
Q_DECLARE_METATYPE(DialogFactory)

void TestDialogKeys::returnAndEnterDoNothing_data()
{
    QTest::addColumn<DialogFactory>("make");
    QTest::newRow("message") << DialogFactory([] { return new MessageDialog(QStringLiteral("Saved")); });
    QTest::newRow("question") << DialogFactory([] { return new QuestionDialog(QStringLiteral("Delete?"), nullptr, true); });
    QTest::newRow("open folder or file") << DialogFactory([] {
        return new OpenFolderOrFileDialog(QDir::tempPath() + QStringLiteral("/none.png"), nullptr, 0);
    });
    QTest::newRow("delete file question") << DialogFactory([] { return new StdDeleteFileQuestionDialog(); });
}

void TestDialogKeys::returnAndEnterDoNothing()
{
    QFETCH(DialogFactory, make);
    // Ownership sits here so that the dialog is freed even when a failed check returns early.
    std::unique_ptr<QDialog> dialog(make());
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));

    int pressed = 0;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (!button->isVisibleTo(dialog.get()))
            continue;
        connect(button, &QPushButton::clicked, this, [&pressed] { ++pressed; });
    }

    int focusedButtons = 0;
    for (QPushButton* button : buttons) {
        if (!button->isVisible() || button->focusPolicy() == Qt::NoFocus)
            continue;
        button->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(button));
        ++focusedButtons;
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            QVERIFY2(dialog->isVisible(), qPrintable(button->objectName()));
        }
    }
    // Without this count the test would pass when no button took focus and no key was sent.
    QVERIFY(focusedButtons > 0);
    QCOMPARE(pressed, 0);
    QCOMPARE(finished.count(), 0);
    // Zero is also the result of a dialog that was never closed, so the finished count is what
    // rules out a rejection.
    QCOMPARE(dialog->result(), 0);
}

void TestDialogKeys::escapeEnabledDialogStillCloses()
{
    // A dialog that asked for keys keeps Qt's handling.
    MessageDialog dialog(QStringLiteral("Saved"));
    dialog.setNeedESC(true);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Escape);
    QTRY_VERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestDialogKeys)
#include "tst_dialog_keys.moc"
