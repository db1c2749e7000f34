/*
 * Drives the page's help features in a real window and reads back what appears: bubbles, guide,
 * tip, dialog and animation. The slots share one window opened in initTestCase(), and Qt Test runs
 * them in declaration order, so state carries over. The guide brought up by
 * guideWaitsForEnabledSections() is the object the first-run test then steps through. Widgets are
 * found by object name through child(), and a button's bubble through its "tooltip" property, so
 * renaming either breaks these tests.
 */
#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"

#include "backends/removebg.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "cutout_panels/guideoperationwd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/keyboard_wd.h"
#include "shell/settings/firstrun.h"
#include "shell/widgets/bubbletipswidget.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

// The working page's help layer: the step guide, the view buttons' bubbles,
// the one-shot keyboard tip, the shortcuts dialog and the "Got it" panel.
class TestWorkingPageGuide : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWorkingPageGuide(ShellTestEnv&) {}

private:
    Image_bg_edit_wd* edit() const { return child<Image_bg_edit_wd>("bg_edit_wd"); }
    // Looked up afresh on each call and null until the page has made a guide, which is how the
    // tests tell "not started" from "started".
    GuideOperationWd* guide() const { return m_work->findChild<GuideOperationWd*>(); }
    BubbleTipsWidget* keyBubble() const
    {
        // The property holds a plain QObject pointer, so the cast is needed to reach the bubble's
        // own methods. A missing property or another type gives null.
        return qobject_cast<BubbleTipsWidget*>(child("keyboardBtn")->property("tooltip").value<QObject*>());
    }
    QString keyBubbleText() const { return keyBubble()->label()->text(); }

    void openWorkingArea()
    {
        // No picture is opened. The stack is switched to its first page by hand, and pending
        // events run so that later steps meet a settled layout.
        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        child<QStackedWidget>("stackedWidget")->setCurrentIndex(0);
        QCoreApplication::processEvents();
    }

    // Within the part of the window the user sees (inside its shadow
    // margin), its arrow still over the button.
    void checkBubbleInsideWindow(BubbleTipsWidget* bubble, QWidget* button)
    {
        // Compares screen coordinates, and just the horizontal extent. A failed QVERIFY2 returns
        // from this helper alone, not from the test, so callers wrap it in CHECKED.
        const QRect window = m_work->frameGeometry();
        const QRect shown = bubble->geometry();
        QVERIFY2(shown.left() >= window.left() && shown.right() <= window.right(),
                 qPrintable(QStringLiteral("bubble %1..%2, window %3..%4")
                                .arg(shown.left()).arg(shown.right()).arg(window.left()).arg(window.right())));
        // The arrow sits at the bubble's middle, moved left by a positive shift. With left 300,
        // width 200 and shift 40 it is at 300 + 100 - 40 = 360, which passes for a button spanning
        // 350 to 380.
        const int arrowX = shown.left() + int(shown.width() * 0.5) - bubble->arrowShift();
        const int buttonLeft = button->mapToGlobal(QPoint(0, 0)).x();
        QVERIFY2(arrowX >= buttonLeft && arrowX <= buttonLeft + button->width(),
                 qPrintable(QStringLiteral("arrow at %1, button %2..%3")
                                .arg(arrowX).arg(buttonLeft).arg(buttonLeft + button->width())));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(openWindows(false));
        // A short duration lets the keyboard tip close by itself well within the default
        // five-second wait of QTRY_VERIFY.
        page()->setKeyTipDuration(100);
    }

    void cleanupTestCase()
    {
        closeWindows();
    }

    void viewButtonsHaveTheirBubbles_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("compare") << "compareBtn" << "Compare";
        QTest::newRow("fit") << "fullscreenBtn" << "Zoom to Fit";
        QTest::newRow("hand") << "handBtn" << "Press the Spacebar and click to move canvas";
        QTest::newRow("zoom in") << "zoomInBtn" << "Zoom In";
        QTest::newRow("zoom out") << "zoomOutBtn" << "Zoom Out";
    }

    void viewButtonsHaveTheirBubbles()
    {
        QFETCH(QString, button);
        QFETCH(QString, text);
        auto* bubble = qobject_cast<BubbleTipsWidget*>(
            child(qPrintable(button))->property("tooltip").value<QObject*>());
        QVERIFY(bubble);
        QCOMPARE(bubble->label()->text(), text);
        // Being a child of the page, the bubble is destroyed with it. The cast gives QCOMPARE the
        // same type on both sides.
        QCOMPARE(bubble->parentWidget(), static_cast<QWidget*>(page()));
    }

    // The pointer over each view button, the window at its smallest, at
    // the screen's left edge and away from it.
    void viewButtonBubblesStayInsideTheWindow_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("windowX");
        for (const char* name : {"keyboardBtn", "handBtn", "zoomOutBtn", "zoomInBtn", "fullscreenBtn", "compareBtn"}) {
            // At 0 a bubble has no screen to the left of the window; at 300 it could spill out
            // over the desktop and still be seen. Six buttons at two positions make twelve rows.
            for (int x : {0, 300})
                QTest::addRow("%s at %d", name, x) << QString::fromLatin1(name) << x;
        }
    }

    void viewButtonBubblesStayInsideTheWindow()
    {
        QFETCH(QString, button);
        QFETCH(int, windowX);
        openWorkingArea();
        m_work->show();
        // The smallest window leaves a bubble the least room, so this is where the arrow shift
        // matters most.
        m_work->resize(m_work->minimumSize());
        m_work->move(windowX, 0);
        // A window system may apply the move later, and the geometry read further down must be the
        // final one. move() places the frame while geometry() excludes it, so the two agree just
        // for a window without a left border.
        QTRY_COMPARE(m_work->geometry().x(), windowX);
        QWidget* target = child(qPrintable(button));
        QTRY_VERIFY(target->isVisible() && target->isEnabled());
        auto* bubble = qobject_cast<BubbleTipsWidget*>(target->property("tooltip").value<QObject*>());
        QVERIFY(bubble);
        // Start away from the button, so that the next move enters it. A pointer left there by an
        // earlier row would cause no new enter event and no bubble.
        QTest::mouseMove(m_work, m_work->rect().center());
        QTest::mouseMove(target, target->rect().center());
        QTRY_VERIFY(bubble->isVisible());
        CHECKED(checkBubbleInsideWindow(bubble, target));
        QTest::mouseMove(m_work, m_work->rect().center());
        QTRY_VERIFY(!bubble->isVisible());
    }

    void guideWaitsForEnabledSections()
    {
        openWorkingArea();
        edit()->setWdsEnabled(false);
        // With the sections disabled, a click on the guide button must not even create the guide.
        QTest::mouseClick(edit()->findChild<QPushButton*>(QStringLiteral("guideBtn")), Qt::LeftButton);
        QVERIFY(!guide());

        // As after a first result: the side panel and its sections take input.
        child("toolStacked_wd")->setEnabled(true);
        edit()->setWdsEnabled(true);
        // Sends the panel's signal directly instead of clicking again. The guide stays open at
        // step 0, where the next test picks it up.
        emit edit()->sGuideBtnClicked();
        QVERIFY(guide());
        QTRY_VERIFY(guide()->isVisible());
        QCOMPARE(guide()->currentStep(), 0);
    }

    void guideEndShowsTheKeyboardTipOnceOnAFirstRun()
    {
        // A global flag, set by hand so that the end of the guide counts as a first run.
        g_firstRun = true;
        // A window well inside the screen, so the screen's edge cannot hide
        // a bubble hanging out of it.
        m_work->move(300, 100);
        QTRY_VERIFY(m_work->mapToGlobal(QPoint(0, 0)).x() >= 300);
        QVERIFY(guide());
        auto* next = guide()->findChild<QPushButton*>(QStringLiteral("nextBtn"));
        // Clicks at most four times and stops as soon as the guide hides, so a shorter guide
        // passes too. The guide object outlives its hiding and is used again below.
        for (int step = 0; step < 4 && guide()->isVisible(); ++step)
            QTest::mouseClick(next, Qt::LeftButton);
        QTRY_VERIFY(!guide()->isVisible());
        // The tip borrows the button's ordinary bubble, with a longer text and a way to close it.
        // Both must be put back afterwards, or hovering would go on showing the first-run text.
        QCOMPARE(keyBubbleText(), QStringLiteral("Click here for quick operation instructions."));
        QVERIFY(keyBubble()->isVisible());
        QVERIFY(keyBubble()->isClosable());
        CHECKED(checkBubbleInsideWindow(keyBubble(), child("keyboardBtn")));

        // It closes by itself, and the long text never comes back.
        QTRY_VERIFY(!keyBubble()->isVisible());
        QCOMPARE(keyBubbleText(), QStringLiteral("Operational Tips"));
        QVERIFY(!keyBubble()->isClosable());
        // Finishing a second time must leave the bubble alone, since the tip was already spent.
        emit guide()->sFinish();
        QCOMPARE(keyBubbleText(), QStringLiteral("Operational Tips"));
        QVERIFY(!keyBubble()->isVisible());
    }

    void keyboardButtonOpensTheShortcuts()
    {
        openWorkingArea();
        // The click below does not return while the dialog runs its own event loop, so the closing
        // step is queued beforehand and fires inside that loop.
        QTimer::singleShot(0, this, [] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            auto* keyboard = qobject_cast<Keyboard_wd*>(QApplication::activeModalWidget());
            QVERIFY(keyboard);
            keyboard->reject();
        });
        QTest::mouseClick(child("keyboardBtn"), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(page()->findChildren<Keyboard_wd*>().isEmpty()); // destroyed after use
    }

    void animationNames_data()
    {
        QTest::addColumn<int>("play");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("file");
        // In manual mode the tool picks the animation; for selective cutout both tools give the
        // same file. "loaclMatting" is the resource name as spelled on disk, so test, code and
        // resource must change together.
        const int manual = Image_bg_edit_wd::PLAY_MANUALLY_EDIT;
        const int local = Image_bg_edit_wd::PLAY_LOCAL_MATTING;
        QTest::newRow("box") << manual << int(TOOL_BOX) << "framePen";
        QTest::newRow("circle") << manual << int(TOOL_CIRCLE) << "circlePen";
        QTest::newRow("select") << manual << int(TOOL_SELECT) << "select";
        QTest::newRow("brush") << manual << int(TOOL_BRUSH) << "manually";
        QTest::newRow("selective cutout, box chosen") << local << int(TOOL_BOX) << "loaclMatting";
        QTest::newRow("selective cutout, brush chosen") << local << int(TOOL_BRUSH) << "loaclMatting";
    }

    void animationNames()
    {
        QFETCH(int, play);
        QFETCH(int, tool);
        QFETCH(QString, file);
        const QString name = ImageBgRemoveWorkingPage::gotItAnimation(play, tool);
        QCOMPARE(name, QStringLiteral(":image/samplegif/guide/%1.gif").arg(file));
        QVERIFY2(QMovie(name).isValid(), qPrintable(name)); // the animation is in the resources
    }

    void gotItPanelPlaysAndStaysOnAShortPage()
    {
        openWorkingArea();
        // The window cannot shrink below its minimum size, so the height check below uses the
        // page's actual height, not 420.
        m_work->resize(1100, 420);
        QCoreApplication::processEvents();
        emit edit()->sPlayBtnClicked(Image_bg_edit_wd::PLAY_LOCAL_MATTING);
        auto* panel = child("gotItPanel");
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        auto* label = panel->findChild<QLabel*>(QStringLiteral("gotItMovieLab"));
        QCOMPARE(label->movie()->fileName(), QStringLiteral(":image/samplegif/guide/loaclMatting.gif"));
        QCOMPARE(label->movie()->state(), QMovie::Running);
        // bottom() is the panel's last pixel row. On a page 400 high it may be 392 at most, which
        // leaves rows 393 to 399 free.
        QVERIFY2(panel->geometry().bottom() < page()->height() - 7,
                 qPrintable(QStringLiteral("%1 / %2").arg(panel->geometry().bottom()).arg(page()->height())));

        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("gotitBtn")), Qt::LeftButton);
        QVERIFY(!panel->isVisible());
    }

    void tabTextsFitAfterALanguageChange()
    {
        // Sent twice, because texts already broken into lines are set again. A second pass that
        // worked on its own output would add another hyphen, which the "- -" check catches.
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(page(), &change);
        QApplication::sendEvent(page(), &change);
        // Each tab's object name with the width its text is broken at. A line may exceed that by
        // one widest letter: 70 with a widest letter of 15 allows 85.
        const QList<QPair<const char*, int>> tabs {
            {"editBtn", 70}, {"changeBgBtn", 70}, {"effectBtn", 70}, {"changeSizeBtn", 68}};
        for (const auto& tab : tabs) {
            auto* button = child<QToolButton>(tab.first);
            QVERIFY2(!button->text().isEmpty(), tab.first);
            QVERIFY2(!button->text().contains(QStringLiteral("- -")), qPrintable(button->text()));
            // A long word is cut after the letter that passes the width.
            const int limit = tab.second + button->fontMetrics().maxWidth();
            for (const QString& line : button->text().split(QLatin1Char('\n')))
                QVERIFY2(button->fontMetrics().horizontalAdvance(line) <= limit, qPrintable(line));
        }
    }
};

WINDOW_TEST_MAIN(TestWorkingPageGuide)

#include "tst_working_page_guide.moc"
