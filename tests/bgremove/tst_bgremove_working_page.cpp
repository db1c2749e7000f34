/*
 * Drives the cut-out working page inside the real work window and checks what its widgets, signals
 * and global state show afterwards. Widgets are found by object name through child(), so renaming
 * one in the page breaks these tests. A typical test calls enterWorkspace() with a home type, uses
 * showWorkingArea() to get past the start screen without a cut-out, acts on the page and ends with
 * gotoHome(). The windows are opened once and shared by the tests, as are the RunningState flags
 * and g_refineLevel, so a test that changes them has to put them back. The final test builds a
 * page of its own, because it destroys it.
 */
#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "services_fixture.h"
#include "toasts.h"
#include "picture_files.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/bgremoveglobals.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "bgremove/cutoutevents.h"
#include "board/controller/wbboardcontroller.h"
#include "board/tools/wbdrawingcontroller.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "shell/settings/config.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// Stands in for the desktop's browser: remembers the opened addresses.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Addresses in the order they were opened. home() clears the list before acting and then
    // compares its size with pagesOpened.
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, "open", so it must remain a slot taking a single
    // QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

// The cut-out working page inside the real work window: its start state,
// the home types, the two modes, leaving it, keys, resets and quitting.
class TestBgRemoveWorkingPage : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestBgRemoveWorkingPage(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    // Supplies the folder where the tests write their picture files.
    ShellTestEnv& m_env;
    UrlCatcher m_urls;

    // Names the tool panel in front, which homeTypes() and localCutOutEndToEnd() compare with the
    // expected page.
    QString toolPage() const { return child<QStackedWidget>("toolStacked_wd")->currentWidget()->objectName(); }
    // Switches the page from its start screen to the working area by hand, so that tests of keys
    // and buttons need not run a cut-out first. Pending events are handled before returning, so
    // the caller finds the switch completed.
    void showWorkingArea()
    {
        child<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Created before the windows. The last test also uses it, to set the token for its web
        // request.
        m_processor = new TeskImgProcessor();
        // Both schemes are caught, so no test starts a real browser whichever kind of address the
        // page opens.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QVERIFY(openWindows(false));
    }

    void cleanupTestCase()
    {
        closeWindows();
        // The handlers refer to m_urls, a member of this object, so they are removed before it is
        // destroyed.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // Qt runs test slots in the order they are declared. This one has to stay first, since it
    // checks the page before any other test has entered the workspace or changed its mode.
    void freshPageIsAnEmptySingleStart()
    {
        QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
        QVERIFY(page()->isSingleMode());
        for (const char* name : {"editBtn", "effectBtn", "changeBgBtn", "changeSizeBtn"})
            QVERIFY2(!child(name)->isEnabled(), name);
        QVERIFY(!child("toolStacked_wd")->isEnabled());
        QVERIFY(!child("exportBtn")->isEnabled());
        QVERIFY(child("batch_result_wd")->isHidden());
        QVERIFY(child("widget_ceshi")->isHidden());
        QCOMPARE(page()->property("sidePanelKind").toInt(), 1);
        // One of the two boards is the result board destImg_wd. resetTwiceKeepsAFreshPage()
        // expects the same number after resets.
        QCOMPARE(page()->findChildren<WbBoardController*>().size(), 2);
        QVERIFY(page()->findChild<WbBoardController*>(QStringLiteral("destImg_wd")));
    }

    // A release with no press before it has no earlier tool to restore, so the Pen must stay
    // selected.
    void spaceReleaseAloneChangesNothing()
    {
        enterWorkspace(RemoveBg::General);
        WbDrawingController::instance()->setStylusTool(WbDrawingController::Pen);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(page(), &release);
        QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Pen));
    }

    // The types are plain numbers that homeTypes() casts to RemoveBgHomeType. The two last columns
    // say whether editBtn and effectBtn are shown: for 13 the panel is pageRepalceBg, disabled,
    // with both tabs hidden, while 0 opens an enabled pageEdit with both tabs.
    void homeTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("panelEnabled");
        QTest::addColumn<bool>("cutoutTab");
        QTest::addColumn<bool>("effectTab");
        QTest::newRow("ID photo") << 5 << "pageColor" << false << false << true;
        QTest::newRow("change background") << 12 << "pageColor" << false << true << true;
        QTest::newRow("generate background") << 13 << "pageRepalceBg" << false << false << false;
        QTest::newRow("general") << 0 << "pageEdit" << true << true << true;
        QTest::newRow("signature") << 4 << "pageEdit" << true << true << true;
    }

    void homeTypes()
    {
        QFETCH(int, type);
        QFETCH(QString, panel);
        QFETCH(bool, panelEnabled);
        QFETCH(bool, cutoutTab);
        QFETCH(bool, effectTab);
        enterWorkspace(static_cast<RemoveBg::RemoveBgHomeType>(type));
        QCOMPARE(m_work->pageStack()->currentWidget(), static_cast<QWidget*>(page()));
        QCOMPARE(toolPage(), panel);
        QWidget* shown = child(qPrintable(panel));
        // isEnabled() would also be false when only toolStacked_wd or something above it is
        // disabled, as on a fresh page. Asking relative to the parent gives the panel's own state.
        QCOMPARE(shown->isEnabledTo(shown->parentWidget()), panelEnabled);
        // isHidden() reports whether the button itself was hidden, which also works while the
        // window around it is not shown; isVisible() would be false then.
        QCOMPARE(child("editBtn")->isHidden(), !cutoutTab);
        QCOMPARE(child("effectBtn")->isHidden(), !effectTab);
        QCOMPARE(child<QStackedWidget>("bottom_wd")->currentWidget()->objectName(),
                 QStringLiteral("bottom_wdPageExport"));
        m_home->gotoHome();
    }

    // Entering again with the same type keeps the working area, so the user's work stays in view.
    // A different type goes back to the start screen.
    void aNewHomeTypeShowsTheStartScreen()
    {
        enterWorkspace(RemoveBg::Product);
        showWorkingArea();
        enterWorkspace(RemoveBg::Product);
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        enterWorkspace(RemoveBg::People);
        QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
        m_home->gotoHome();
    }

    // The tab that batch mode selects depends on the home type: editBtn for general, changeBgBtn
    // for the two background types.
    void batchMode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("checkedTab");
        QTest::newRow("general") << 0 << "editBtn";
        QTest::newRow("change background") << 12 << "changeBgBtn";
        QTest::newRow("ID photo") << 5 << "changeBgBtn";
    }

    void batchMode()
    {
        QFETCH(int, type);
        QFETCH(QString, checkedTab);
        enterWorkspace(static_cast<RemoveBg::RemoveBgHomeType>(type));
        // Batch mode swaps the result board and its zoom tool for the result list and the counter.
        // The tools become usable at once, but export stays disabled as there are no results yet.
        page()->setSingleMode(false);
        QVERIFY(!page()->isSingleMode());
        QVERIFY(!child("batch_result_wd")->isHidden());
        QVERIFY(child("destImg_wd")->isHidden());
        QVERIFY(child("zoom_tool")->isHidden());
        QVERIFY(!child("count_wd")->isHidden());
        QVERIFY(child("effectBtn")->isHidden());
        QVERIFY(child("toolStacked_wd")->isEnabled());
        auto* exportBtn = child<QPushButton>("exportBtn");
        QCOMPARE(exportBtn->text(), QStringLiteral("Export All"));
        QVERIFY(!exportBtn->isEnabled());
        // Polled, so the tab may also be selected a little after the mode switch.
        QTRY_VERIFY(child<QToolButton>(qPrintable(checkedTab))->isChecked());

        // A language change sets the button texts anew. The page has to choose by mode again, or
        // the button would fall back to "Export" in the middle of a batch.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(page(), &change);
        QCOMPARE(exportBtn->text(), QStringLiteral("Export All"));

        // A reset also leaves batch mode, so the shared page is back in its start state for the
        // next test.
        page()->resetPage();
        QVERIFY(page()->isSingleMode());
        QCOMPARE(exportBtn->text(), QStringLiteral("Export"));
        QVERIFY(child("batch_result_wd")->isHidden());
        for (const char* name : {"editBtn", "effectBtn", "changeBgBtn", "changeSizeBtn"})
            QVERIFY2(!child(name)->isEnabled(), name);
        m_home->gotoHome();
    }

    void batchCancelLeavesTheStartBar()
    {
        enterWorkspace(RemoveBg::General);
        page()->setSingleMode(false);
        auto* bottom = child<QStackedWidget>("bottom_wd");
        // No batch is running here, so the bar is switched by hand. Cancelling must bring back
        // bottom_wdPageExport, the page that homeTypes() expects after entering.
        bottom->setCurrentIndex(1);
        QSignalSpy cancelled(page(), &ImageBgRemoveWorkingPage::sBatchCancle);
        showWorkingArea();
        m_work->show();
        QTest::mouseClick(child("cancelBtn"), Qt::LeftButton);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(bottom->currentWidget()->objectName(), QStringLiteral("bottom_wdPageExport"));
        page()->resetPage();
        m_home->gotoHome();
    }

    // Each row sets the state in which homeBtn is clicked and lists the dialogs expected. Unsaved
    // work or a running cut-out brings the leave question. In single mode with a level above 0 and
    // unsaved work, a yes is followed by the service offer: accepting it opens one address and
    // stays on the page, declining it leaves. The batch row and the running row show no offer,
    // even though their level is above 0.
    void home_data()
    {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("running");
        // One inner list per dialog, holding the buttons to press: {{"yesBtn"}, {"cancelBtn"}}
        // confirms leaving in the first dialog and declines the offer in the second.
        QTest::addColumn<QList<QStringList>>("clicks"); // per dialog, in order
        QTest::addColumn<bool>("leaves");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<int>("pagesOpened");
        using Clicks = QList<QStringList>;
        const QString unsavedText = QStringLiteral("You have unsaved changes. Are you sure you want to leave?");
        // Only a fragment of the offer's text, which is enough because home() checks with
        // contains().
        const QString offer = QStringLiteral("manual service");
        QTest::newRow("nothing to lose") << true << 0 << false << false << Clicks() << true << QStringList() << 0;
        QTest::newRow("unsaved, stay") << true << 0 << true << false << Clicks {{"cancelBtn"}} << false
                                       << QStringList {unsavedText} << 0;
        QTest::newRow("unsaved, leave") << true << 0 << true << false << Clicks {{"yesBtn"}} << true
                                        << QStringList {unsavedText} << 0;
        QTest::newRow("running, leave") << true << 0 << false << true << Clicks {{"yesBtn"}} << true
                                        << QStringList {unsavedText} << 0;
        // After a web or refined cut-out the question comes first, then the offer.
        QTest::newRow("web cut-out, stay") << true << 1 << true << false << Clicks {{"cancelBtn"}} << false
                                           << QStringList {unsavedText} << 0;
        QTest::newRow("web cut-out, service taken") << true << 1 << true << false << Clicks {{"yesBtn"}, {"yesBtn"}}
                                                    << false << QStringList {unsavedText, offer} << 1;
        QTest::newRow("web cut-out, service declined") << true << 1 << true << false
                                                       << Clicks {{"yesBtn"}, {"cancelBtn"}} << true
                                                       << QStringList {unsavedText, offer} << 0;
        QTest::newRow("batch with web cut-out") << false << 1 << true << false << Clicks {{"yesBtn"}} << true
                                                << QStringList {unsavedText} << 0;
        QTest::newRow("refined, running") << true << 2 << false << true << Clicks {{"yesBtn"}} << true
                                          << QStringList {unsavedText} << 0;
    }

    void home()
    {
        QFETCH(bool, single);
        QFETCH(int, level);
        QFETCH(bool, unsaved);
        QFETCH(bool, running);
        QFETCH(QList<QStringList>, clicks);
        QFETCH(bool, leaves);
        QFETCH(QStringList, questions);
        QFETCH(int, pagesOpened);

        // Set for every row, so that no row inherits the setting from an earlier one.
        Config::instance()->setManualService(false);
        m_urls.urls.clear();
        enterWorkspace(RemoveBg::General);
        page()->setSingleMode(single);
        showWorkingArea();
        m_work->show();
        // Set only after entering, switching the mode and showing the working area, so none of
        // these steps can overwrite the state the row asks for.
        g_refineLevel = level;
        RunningState::instance()->bgRemoveUnsaved = unsaved;
        RunningState::instance()->bgRemoveProcessing = running;

        // Must exist before the click, since the questions come up while the click is being
        // handled. A row without dialogs passes one empty entry instead of an empty list; a
        // question that appears anyway is caught by the size check below.
        QuestionAnswerer answerer(clicks.isEmpty() ? QList<QStringList> {QStringList()} : clicks);
        // The search is limited to the working area, so a homeBtn elsewhere in the page cannot be
        // hit by mistake.
        QTest::mouseClick(child("page_removeBgWorking")->findChild<QWidget*>(QStringLiteral("homeBtn")),
                          Qt::LeftButton);
        QCoreApplication::processEvents();

        // Checked before the loop, which uses the same index for both lists.
        QVERIFY2(answerer.texts.size() == questions.size(), qPrintable(answerer.texts.join('|')));
        for (int i = 0; i < questions.size(); ++i)
            QVERIFY2(answerer.texts.at(i).contains(questions.at(i)), qPrintable(answerer.texts.join('|')));
        QCOMPARE(m_urls.urls.size(), pagesOpened);
        // Leaving has to reset the page completely: home window in front, level 0, start screen,
        // single mode and both flags cleared. Staying must touch none of the user's state.
        if (leaves) {
            QCOMPARE(m_home->pageKind(), MainWindow::KindHome);
            QCOMPARE(g_refineLevel, 0);
            QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
            QVERIFY(page()->isSingleMode());
            QVERIFY(!RunningState::instance()->bgRemoveUnsaved);
            QVERIFY(!RunningState::instance()->bgRemoveProcessing);
        } else {
            QCOMPARE(m_home->pageKind(), MainWindow::KindImageRemoveBg);
            QCOMPARE(g_refineLevel, level);
            QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
            QCOMPARE(RunningState::instance()->bgRemoveUnsaved, unsaved);
        }
        // Rows that stay leave their flags and level set. They are global, so they are cleared
        // here before the page is reset and the next row begins.
        RunningState::instance()->bgRemoveUnsaved = false;
        RunningState::instance()->bgRemoveProcessing = false;
        g_refineLevel = 0;
        page()->resetPage();
        m_home->gotoHome();
    }

    void spaceBarHoldsTheHandTool()
    {
        enterWorkspace(RemoveBg::General);
        showWorkingArea();
        m_work->show();
        m_work->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_work));
        // Key events go to the focused widget, and focus may arrive after the window becomes
        // active, so the test waits until board_wd has it.
        QTRY_VERIFY(QApplication::focusWidget() == child("board_wd"));
        WbDrawingController* drawing = WbDrawingController::instance();
        drawing->setStylusTool(WbDrawingController::Pen);

        QWidget* focused = QApplication::focusWidget();
        QTest::keyPress(focused, Qt::Key_Space);
        QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Hand));
        // A held key sends repeated presses, marked by the final true. If a repeat were treated as
        // a new press, Hand would be remembered as the tool to restore, and the release would give
        // Hand instead of Pen.
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
            QApplication::sendEvent(focused, &repeat);
        }
        QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Hand));
        QTest::keyRelease(focused, Qt::Key_Space);
        QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Pen));

        // The tool remembered by the first press must be used up by its release. Otherwise this
        // second release, with no press before it, would switch from Selector back to Pen.
        drawing->setStylusTool(WbDrawingController::Selector);
        QTest::keyRelease(focused, Qt::Key_Space);
        QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Selector));
        m_home->gotoHome();
    }

    void ctrlZClicksUndoOnlyWhenEnabled()
    {
        enterWorkspace(RemoveBg::General);
        showWorkingArea();
        m_work->show();
        m_work->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_work));
        auto* edit = child<Image_bg_edit_wd>("bg_edit_wd");
        // The panel hands out its buttons as a more general type; the cast gives access to the
        // clicked() signal that the shortcuts are expected to trigger.
        auto* undo = qobject_cast<QAbstractButton*>(edit->getUndoBtn());
        auto* redo = qobject_cast<QAbstractButton*>(edit->getRedoBtn());
        QVERIFY(undo && redo);
        QSignalSpy undone(undo, &QAbstractButton::clicked);
        QSignalSpy redone(redo, &QAbstractButton::clicked);

        // The shortcut has to respect the button's state: with undo disabled, Ctrl+Z must not
        // produce a click.
        undo->setEnabled(false);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(undone.count(), 0);

        // As after a cut-out: the sections around the buttons are usable.
        page()->setEditEnabled(true);
        // A widget counts as enabled only if its ancestors are too, so the whole chain from the
        // button up to, but not including, the page is switched on.
        for (QWidget* w = undo; w && w != page(); w = w->parentWidget())
            w->setEnabled(true);
        redo->setEnabled(true);
        QVERIFY(undo->isEnabled());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        // Exactly one click each: the earlier Ctrl+Z on the disabled button must not be made up
        // for later, and neither shortcut may fire twice.
        QCOMPARE(undone.count(), 1);
        QCOMPARE(redone.count(), 1);
        page()->resetPage();
        m_home->gotoHome();
    }

    void resetTwiceKeepsAFreshPage()
    {
        enterWorkspace(RemoveBg::General);
        showWorkingArea();
        // A QPointer turns null when its object is destroyed. Together with the count of two
        // below, it shows that the old result board is replaced and deleted instead of another one
        // being added at each reset.
        QPointer<WbBoardController> before = page()->findChild<WbBoardController*>(QStringLiteral("destImg_wd"));
        page()->resetPage();
        page()->resetPage();
        QCOMPARE(subPage(), QStringLiteral("imageBgRemoveHomePage"));
        const QList<WbBoardController*> boards = page()->findChildren<WbBoardController*>();
        QCOMPARE(boards.size(), 2);
        QVERIFY(before.isNull());
        QVERIFY(page()->isSingleMode());
        QVERIFY(!child("toolStacked_wd")->isEnabled());
        QVERIFY(!child("exportBtn")->isEnabled());
        QVERIFY(!child("board_wd")->isHidden());
        m_home->gotoHome();
    }

    // A result needs both markers with the start marker first. Otherwise the answer is empty, the
    // same as for two adjacent markers, so a caller cannot tell "missing" from "nothing between".
    void textBetween_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("tagged") << "<root><errorCode>500</errorCode></root>" << "500";
        QTest::newRow("no start") << "<root>500</errorCode>" << "";
        QTest::newRow("no end") << "<errorCode>500" << "";
        QTest::newRow("end first") << "</errorCode>500<errorCode>" << "";
        QTest::newRow("empty between") << "<errorCode></errorCode>" << "";
    }

    void textBetween()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The function is static and works on text alone, so this test needs neither the window
        // nor a home type.
        QCOMPARE(ImageBgRemoveWorkingPage::textBetween(text, QStringLiteral("<errorCode>"),
                                                       QStringLiteral("</errorCode>")),
                 expected);
    }

    void settingsOpenWithoutAResult()
    {
        enterWorkspace(RemoveBg::General);
        showWorkingArea();
        m_work->show();
        bool seen = false;
        // The dialog is modal and keeps the click below from returning until it is closed. The
        // timer therefore has to be started before the click; it fires inside the dialog's own
        // event loop and closes it.
        QTimer::singleShot(100, this, [&seen]() {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // The dialog is recognised by its class name, so the test does not need its
                // header.
                if (window->isVisible() && window->inherits("ImageSettingDialog")) {
                    seen = true;
                    static_cast<QDialog*>(window)->reject();
                }
            }
        });
        QTest::mouseClick(child("settingBtn"), Qt::LeftButton);
        // Checked right after the click, so the dialog must have been opened and closed while the
        // click was handled.
        QVERIFY(seen);
        m_home->gotoHome();
    }

    // The bytes in the first row are a valid PNG, so only the .txt name can cause the refusal. The
    // 12000 x 100 picture exceeds the limit in one direction only. Damaged pictures whose name
    // starts with "bomb" must be refused for their resolution, the others as invalid files.
    void importRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("toast");
        const auto png = [](int width, int height) { return picture_files::encoded(picture_files::noise({width, height}), "PNG"); };
        QTest::newRow("not an image name") << "notes.txt" << png(100, 100) << "The format is not supported.";
        QTest::newRow("empty file") << "empty.png" << QByteArray() << "Invalid file.";
        QTest::newRow("too small") << "tiny.png" << png(20, 20) << "Invalid file.";
        QTest::newRow("too large") << "huge.png" << png(12000, 100) << "The image resolution is up to";
        for (const picture_files::DamagedPicture& damaged : picture_files::damagedPictures()) {
            const bool bomb = QByteArray(damaged.name).startsWith("bomb");
            QTest::newRow(damaged.name) << QString::fromLatin1(damaged.name) << damaged.bytes
                                        << (bomb ? "The image resolution is up to" : "Invalid file.");
        }
    }

    void importRefusals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, toast);
        enterWorkspace(RemoveBg::General);
        const QString path = m_env.path() + QLatin1Char('/') + name;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
        // Closing writes out the buffered bytes before the page opens the same path.
        file.close();
        const QString shownBefore = subPage();
        bgtest::ToastCatcher toasts;
        QSignalSpy stubb(page(), &ImageBgRemoveWorkingPage::sStubbComplete);
        page()->onOpenFile(path, false);
        // The refusal is signalled with -1 before onOpenFile() returns, so it is checked at once.
        // The toast may come later and is waited for.
        QCOMPARE(stubb.count(), 1);
        QCOMPARE(stubb.first().first().toInt(), -1);
        QTRY_VERIFY(!toasts.texts.isEmpty());
        QVERIFY2(toasts.texts.first().contains(toast), qPrintable(toasts.texts.join('|')));
        // A refused file must leave the user on the screen they were on.
        QCOMPARE(subPage(), shownBefore);
        m_home->gotoHome();
    }

    // Runs a real local cut-out on a drawn picture: a red ellipse on a plain light background,
    // which makes it clear which pixels have to vanish and which have to stay.
    void localCutOutEndToEnd()
    {
        enterWorkspace(RemoveBg::General);
        m_work->show();
        QImage picture(240, 180, QImage::Format_RGB32);
        picture.fill(QColor(200, 220, 240));
        {
            // The inner block ends the painter before the picture is saved.
            QPainter painter(&picture);
            painter.setBrush(QColor(200, 60, 40));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPoint(120, 90), 50, 60);
        }
        const QString path = m_env.path() + QStringLiteral("/subject.png");
        QVERIFY(picture.save(path));
        // Emits the signal the start screen sends for a chosen file, so the test takes the same
        // way in as a user but without a file dialog.
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(path, false);
        QCOMPARE(subPage(), QStringLiteral("page_removeBgWorking"));
        QVERIFY(RunningState::instance()->bgRemoveProcessing);
        // This button becoming enabled marks the end of the cut-out. By then the work must count
        // as unsaved and no longer as running, which is what home() relies on for its question.
        QTRY_VERIFY_WITH_TIMEOUT(child("changeSizeBtn")->isEnabled(), 60000);
        QVERIFY(!RunningState::instance()->bgRemoveProcessing);
        QVERIFY(RunningState::instance()->bgRemoveUnsaved);
        auto* board = page()->findChild<WbBoardController*>(QStringLiteral("destImg_wd"));
        QVERIFY(board && board->editImage());
        const QImage result = *board->editImage();
        QCOMPARE(result.size(), picture.size());
        QVERIFY(result.hasAlphaChannel());
        // The ellipse covers x from 70 to 170 and y from 30 to 150. Point (2, 2) is therefore
        // background and must be fully transparent, while (120, 90) is the centre and must keep
        // some opacity.
        QCOMPARE(qAlpha(result.pixel(2, 2)), 0);
        QVERIFY(qAlpha(result.pixel(120, 90)) > 0);
        QVERIFY(child("exportBtn")->isEnabled());

        // The Effect and Resize tabs show their panels, and the panels drive the result board.
        QTest::mouseClick(child("effectBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageEffect"));
        QWidget* effects = child("bg_effect_wd");
        QTest::mouseClick(effects->findChild<QWidget*>(QStringLiteral("switchButton")), Qt::LeftButton);
        QVERIFY(board->getUseShadow());
        QCOMPARE(effects->findChild<QWidget*>(QStringLiteral("contentWd"))->height(), 294);
        QTest::mouseClick(child("changeSizeBtn"), Qt::LeftButton);
        QCOMPARE(toolPage(), QStringLiteral("pageSize"));
        // The size fields must start from the result's own size, 240 x 180.
        QCOMPARE(child<QLineEdit>("width_edit")->text(), QStringLiteral("240"));
        QCOMPARE(child<QLineEdit>("height_edit")->text(), QStringLiteral("180"));
        // The finished cut-out left this flag set; it is global and would otherwise reach the
        // tests that follow.
        RunningState::instance()->bgRemoveUnsaved = false;
        page()->resetPage();
        m_home->gotoHome();
    }

    // Tests the edges of the ranges. A lower limit belongs to its range: 4999 ms is still 1_5,
    // 5000 ms is already 5_10. For resolutions the longer side decides, so 1000 x 10 falls in
    // 1000_2000. The top range includes 10000 itself, and 10001 gives an empty name. File sizes
    // are in bytes, with 1M being 1048576.
    void cutoutEventTables()
    {
        QCOMPARE(cutoutTimeEvent(4999), QStringLiteral("cutout_time_cost_second_1_5"));
        QCOMPARE(cutoutTimeEvent(5000), QStringLiteral("cutout_time_cost_second_5_10"));
        QCOMPARE(cutoutTimeEvent(59999), QStringLiteral("cutout_time_cost_second_30_60"));
        QCOMPARE(cutoutTimeEvent(60000), QStringLiteral("cutout_time_cost_second_60_more"));
        QCOMPARE(cutoutResolutionEvent(QSize(999, 999)), QStringLiteral("cutout_resolution_0_1000"));
        QCOMPARE(cutoutResolutionEvent(QSize(1000, 10)), QStringLiteral("cutout_resolution_1000_2000"));
        QCOMPARE(cutoutResolutionEvent(QSize(8999, 1)), QStringLiteral("cutout_resolution_8000_9000"));
        QCOMPARE(cutoutResolutionEvent(QSize(10000, 10000)), QStringLiteral("cutout_resolution_9000_10000"));
        QCOMPARE(cutoutResolutionEvent(QSize(10001, 5)), QString());
        QCOMPARE(cutoutFileSizeEvent(1048575), QStringLiteral("cutout_file_size_0M_1M"));
        QCOMPARE(cutoutFileSizeEvent(1048576), QStringLiteral("cutout_file_size_1M_5M"));
        QCOMPARE(cutoutFileSizeEvent(20 * 1048576), QStringLiteral("cutout_file_size_20M_more"));
    }

    // Last: it needs its own page and the local services.
    void destroyingDuringAWebRequestReturnsQuickly()
    {
        ServicesFixture services;
        QVERIFY2(services.start(), qPrintable(services.errorString()));
        // The answer is held back for 20 seconds, far longer than the 5 seconds allowed below, so
        // a destructor that waited for it would fail the test.
        QVERIFY(services.delay(QStringLiteral("/v1/background/remove"), 20000));
        m_processor->setBriaApiToken(QStringLiteral("local-bria-token"));
        // No workspace is entered here, so the home type has to be set directly.
        RemoveBg::instance()->setHomeType(RemoveBg::General);

        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        const QString path = m_env.path() + QStringLiteral("/web_request.png");
        QVERIFY(picture.save(path));

        // Created without a parent, so this test owns the page and deletes it itself while the
        // shared one stays intact.
        auto* standalone = new ImageBgRemoveWorkingPage;
        emit standalone->sRemoveBgFile(path, true);
        // Waits until the request has reached the services; otherwise the page might be deleted
        // before anything was under way, and the test would prove nothing.
        QVERIFY(services.waitForRequests(QStringLiteral("/v1/background/remove"), 1, 60000));
        // Started only now, so that just the destructor is measured and not the time taken to send
        // the request.
        QElapsedTimer timer;
        timer.start();
        delete standalone;
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
        services.reset();
    }
};

WINDOW_TEST_MAIN(TestBgRemoveWorkingPage)

#include "tst_bgremove_working_page.moc"
