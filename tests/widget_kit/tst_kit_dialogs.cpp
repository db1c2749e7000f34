/*
 * Drives two kit dialogs the way a user would and checks the result code, the visible texts and
 * what the desktop was asked to open. Tests that need a modal dialog go through runModal, which
 * queues an action and then blocks until that action has closed the dialog. Child widgets are
 * found by object name, so renaming one in a form breaks these tests. The open-dialog tests share
 * one temporary file written in initTestCase, which Qt Test runs before the others.
 */
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/stddeletefilequestiondialog.h"

#include "../core/url_recorder.h"
#include "../support/toast_watcher.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Lets the function type travel through QVariant, which the data column "leave" and its QFETCH
// need. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(std::function<void(QDialog*)>)

namespace {

// Runs the dialog modally and lets `act` leave it once it shows.
int runModal(QDialog* dialog, const std::function<void(QDialog*)>& act)
{
    // Queued before exec() because exec() blocks: the zero timer fires in the dialog's own event
    // loop, once the dialog is shown. `act` has to close the dialog, otherwise exec() does not
    // return. Passing the dialog as context drops the call if the dialog dies first.
    QTimer::singleShot(0, dialog, [dialog, act] { act(dialog); });
    return dialog->exec();
}

QAbstractButton* button(QObject* dialog, const char* name)
{
    // The base class covers push buttons and check boxes alike, and findChild searches nested
    // children too.
    auto* found = dialog->findChild<QAbstractButton*>(QLatin1String(name));
    // A misspelt name stops a debug build here instead of at the null pointer's use in the caller.
    Q_ASSERT(found);
    return found;
}

} // namespace

class TestKitDialogs : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void openDialogPages_data();
    void openDialogPages();
    void openDialogButtons_data();
    void openDialogButtons();
    void openDialogMessageAndFolderStyle();

    void deleteDialogResults_data();
    void deleteDialogResults();
    void deleteDialogTexts();
    void deleteDialogIgnoresReturn();
    void deleteDialogDragsFromAnyPart();

private:
    // Removes the directory and the exported file in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_file;
};

void TestKitDialogs::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The space in the name means the later URL comparison also covers a path that needs encoding.
    m_file = m_dir.path() + QStringLiteral("/export result.png");
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("png");
}

void TestKitDialogs::openDialogPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("shown");
    QTest::newRow("two buttons") << 0 << 0;
    QTest::newRow("folder only") << 1 << 1;
    // Page 5 is expected to leave the stack at index 1, so a bad page number still gives a usable
    // dialog.
    QTest::newRow("unknown page keeps the form's") << 5 << 1;
}

void TestKitDialogs::openDialogPages()
{
    QFETCH(int, page);
    QFETCH(int, shown);
    OpenFolderOrFileDialog dialog(m_file, nullptr, page);
    QCOMPARE(dialog.findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), shown);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    // Both buttons are found whichever page is current, as findChild also returns children of
    // hidden pages.
    QCOMPARE(button(&dialog, "folderBtn")->text(), QStringLiteral("Open Folder"));
    QCOMPARE(button(&dialog, "fileBtn")->text(), QStringLiteral("Open File"));
}

void TestKitDialogs::openDialogButtons_data()
{
    // "opened" holds a keyword, not a path: "folder", "file" or empty for nothing. The test body
    // turns it into the expected path.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<bool>("desktopOpens"); // false: nothing on the desktop opens files or folders
    // No file manager answers on the test's bus: revealing opens the folder.
    QTest::newRow("close") << 0 << "closeBtn" << "" << true;
    QTest::newRow("open folder") << 0 << "folderBtn" << "folder" << true;
    QTest::newRow("open file") << 0 << "fileBtn" << "file" << true;
    QTest::newRow("open folder, one-button page") << 1 << "folderBtn_2" << "folder" << true;
    QTest::newRow("open folder, nothing opens") << 0 << "folderBtn" << "folder" << false;
    QTest::newRow("open file, nothing opens") << 0 << "fileBtn" << "file" << false;
    QTest::newRow("open folder, one-button page, nothing opens") << 1 << "folderBtn_2" << "folder" << false;
}

void TestKitDialogs::openDialogButtons()
{
    QFETCH(int, page);
    QFETCH(QString, buttonName);
    QFETCH(QString, opened);
    QFETCH(bool, desktopOpens);
    QWidget window;
    window.resize(600, 400);
    window.show();
    // Stays null in the rows where nothing opens. Those rows return before the recorder is read.
    QScopedPointer<UrlRecorder> desktop(desktopOpens ? new UrlRecorder : nullptr);
    ToastWatcher toasts;
    OpenFolderOrFileDialog dialog(m_file, &window, page);
    // Capturing by reference works here because runModal returns only after the dialog has closed,
    // while buttonName is still in scope.
    const int result = runModal(&dialog, [&](QDialog* d) { button(d, qPrintable(buttonName))->click(); });
    // The open buttons also end in Rejected, so the result code does not tell the caller what was
    // opened.
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    if (!desktopOpens) {
        // Said over the window below, with the path to open by hand.
        const QString text = opened == QLatin1String("file")
            ? QStringLiteral("No program could be started to open the file. Please open %1 by hand.")
                  .arg(QDir::toNativeSeparators(m_file))
            : QStringLiteral("No file manager could be started. Please open the folder %1 by hand.")
                  .arg(QDir::toNativeSeparators(m_dir.path()));
        // Polls while running the event loop, since the message may arrive after the dialog has
        // closed.
        QTRY_COMPARE(toasts.texts, QStringList{text});
        QCOMPARE(toasts.parents.first().data(), &window);
        return;
    }
    if (opened.isEmpty()) {
        // An absence cannot be polled for, so a fixed 50 ms gives a late request time to turn up.
        QTest::qWait(50);
        QVERIFY(desktop->urls.isEmpty());
        return;
    }
    const QString expected = opened == QLatin1String("file") ? m_file : m_dir.path();
    // Waiting for exactly one URL also makes the first() below valid.
    QTRY_COMPARE(desktop->urls.size(), 1);
    QCOMPARE(desktop->urls.first(), QUrl::fromLocalFile(expected));
    QVERIFY(toasts.texts.isEmpty());
}

void TestKitDialogs::openDialogMessageAndFolderStyle()
{
    OpenFolderOrFileDialog dialog(m_file, nullptr, 1);
    auto* message = dialog.findChild<QLabel*>(QStringLiteral("msgLabel"));
    QCOMPARE(message->text(), QStringLiteral("Congratulations! The file has been successfully exported."));
    dialog.setMessage(QStringLiteral("Done: 3 files"));
    QCOMPARE(message->text(), QStringLiteral("Done: 3 files"));
    // Checked before the call, so that finding the colour afterwards proves setFolderStyleSheet()
    // put it there.
    QVERIFY(!button(&dialog, "folderBtn_2")->styleSheet().contains(QLatin1String("#128CF1")));
    dialog.setFolderStyleSheet();
    QVERIFY(button(&dialog, "folderBtn_2")->styleSheet().contains(QLatin1String("border: 1px solid #128CF1")));
}

void TestKitDialogs::deleteDialogResults_data()
{
    QTest::addColumn<std::function<void(QDialog*)>>("leave");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("alsoDelete");
    // The lambda is wrapped explicitly because operator<< takes the cell type from its argument,
    // and a bare lambda would not match the column's type.
    QTest::newRow("delete") << std::function<void(QDialog*)>([](QDialog* d) { button(d, "btnDelete")->click(); })
                            << int(QDialog::Accepted) << false;
    QTest::newRow("delete with file") << std::function<void(QDialog*)>([](QDialog* d) {
        // The box has to be ticked first, as the delete button ends the dialog.
        button(d, "checkBox_alsoDeleteFile")->click();
        button(d, "btnDelete")->click();
    }) << int(QDialog::Accepted) << true;
    QTest::newRow("cancel") << std::function<void(QDialog*)>([](QDialog* d) { button(d, "btnCancel")->click(); })
                            << int(QDialog::Rejected) << false;
    QTest::newRow("close button") << std::function<void(QDialog*)>([](QDialog* d) { button(d, "closeBtn")->click(); })
                                  << int(QDialog::Rejected) << false;
    QTest::newRow("escape") << std::function<void(QDialog*)>([](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); })
                            << int(QDialog::Rejected) << false;
}

void TestKitDialogs::deleteDialogResults()
{
    QFETCH(std::function<void(QDialog*)>, leave);
    QFETCH(int, result);
    QFETCH(bool, alsoDelete);
    StdDeleteFileQuestionDialog dialog;
    QCOMPARE(runModal(&dialog, leave), result);
    // The dialog lives on the stack and outlasts exec(), so the choice can still be read after it
    // has closed.
    QCOMPARE(dialog.isAlsoDeleteFile(), alsoDelete);
}

void TestKitDialogs::deleteDialogTexts()
{
    StdDeleteFileQuestionDialog dialog;
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("label_title"));
    QCOMPARE(title->text(), QStringLiteral("Are you sure to delete the selected item?"));
    QCOMPARE(button(&dialog, "checkBox_alsoDeleteFile")->text(), QStringLiteral("Also delete the converted file"));
    dialog.setTitle(QStringLiteral("Delete 4 items?"));
    dialog.setDeleteFileCheckboxText(QStringLiteral("Also delete the downloads"));
    dialog.setAlsoDeleteFile(true);
    QCOMPARE(title->text(), QStringLiteral("Delete 4 items?"));
    QCOMPARE(button(&dialog, "checkBox_alsoDeleteFile")->text(), QStringLiteral("Also delete the downloads"));
    QVERIFY(dialog.isAlsoDeleteFile());

    // With a width of 420, the button's x of 370 puts its left edge 50 px from the right border.
    // The maximum width checked below keeps that distance fixed.
    QCOMPARE(dialog.width(), 420);
    QAbstractButton* close = button(&dialog, "closeBtn");
    QCOMPARE(close->pos(), QPoint(370, 10));
    QCOMPARE(close->toolTip(), QStringLiteral("Close"));
    // The close button keeps its place when the dialog grows in height.
    dialog.resize(420, 300);
    QCOMPARE(close->pos(), QPoint(370, 10));
    QCOMPARE(dialog.maximumWidth(), 420);
}

void TestKitDialogs::deleteDialogIgnoresReturn()
{
    StdDeleteFileQuestionDialog dialog;
    // In a plain QDialog both keys click the default button. A failing QVERIFY returns from the
    // lambda only, but the dialog is closed by then, so exec() still ends.
    const int result = runModal(&dialog, [](QDialog* d) {
        QTest::keyClick(d, Qt::Key_Return);
        QTest::keyClick(d, Qt::Key_Enter, Qt::KeypadModifier);
        // Still open after both keys: only then leave through Cancel.
        QVERIFY(d->isVisible());
        button(d, "btnCancel")->click();
    });
    QCOMPARE(result, int(QDialog::Rejected));
}

void TestKitDialogs::deleteDialogDragsFromAnyPart()
{
    StdDeleteFileQuestionDialog dialog;
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Read after exposure, because the window system may have placed the dialog somewhere other
    // than (100, 100).
    const QPoint start = dialog.pos();
    // The title label takes no press of its own: a right-button drag moves too.
    QWidget* title = dialog.findChild<QWidget*>(QStringLiteral("label_title"));
    // The press goes to the title in its own coordinates, while the moves go to the dialog, so the
    // same point is mapped into dialog coordinates.
    const QPoint at = title->mapTo(&dialog, title->rect().center());
    QTest::mousePress(title, Qt::RightButton, Qt::NoModifier, title->rect().center());
    // Built by hand to control both button arguments: no button causes a move, but the right one
    // is reported as held.
    QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &move);
    QTest::mouseRelease(&dialog, Qt::RightButton, Qt::NoModifier, at + QPoint(30, 20));
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
    // Released: further moves do nothing.
    QMouseEvent later(QEvent::MouseMove, at + QPoint(60, 60), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &later);
    QCOMPARE(dialog.pos(), start + QPoint(30, 20));
}

QTEST_MAIN(TestKitDialogs)
#include "tst_kit_dialogs.moc"
