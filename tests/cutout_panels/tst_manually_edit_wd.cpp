/*
 * Tests the manual edit panel from the outside: clicks and keystrokes go to its named child
 * widgets, and the results are read from its height, its signals and the recorded usage events.
 * The panel finishes its set-up after construction, so most tests use a helper that shows it and
 * waits for that, while a few use a bare panel to check the state before it. Choosing a tool
 * decides which rows are visible and therefore how tall the panel is. The services and the event
 * recorder are shared by all tests, so the recorder is emptied before each one.
 */
#include "cutout_panels/manually_edit_wd.h"
#include "panelhost.h"
#include "services_fixture.h"
#include "shell/widgets/custom_switch_button.h"
#include "usage_events.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>


// The panel's named children, looked up as a user-facing test would.
struct Children
{
    // The lookups run once, here, so the panel must already have its child widgets when this is
    // constructed. The pointers are borrowed from the panel and must not be used after it is gone.
    explicit Children(Manually_edit_wd* w)
        : arrowBtn(child<QPushButton>(w, "arrowBtn"))
        , brushBtn(child<QToolButton>(w, "brushBtn"))
        , frameBtn(child<QToolButton>(w, "frameBtn"))
        , circleBtn(child<QToolButton>(w, "circleBtn"))
        , selectBtn(child<QToolButton>(w, "selectBtn"))
        , restore_wd(child<QPushButton>(w, "restore_wd"))
        , menuFrameBtn(child<QPushButton>(w, "menuFrameBtn"))
        , size_wd(child<QLineEdit>(w, "size_wd"))
        , penSize_slider(child<QSlider>(w, "penSize_slider"))
        , switchButton(child<custom_switch_button>(w, "switchButton"))
        , undoBtn(child<QPushButton>(w, "undoBtn"))
        , stackedWidget(child<QStackedWidget>(w, "stackedWidget"))
        , pageFrame(child<QWidget>(w, "pageFrame"))
        , pageCircle(child<QWidget>(w, "pageCircle"))
        , widget_tool(child<QWidget>(w, "widget_tool"))
        , widget_silder(child<QWidget>(w, "widget_silder"))
        , widget_auto(child<QWidget>(w, "widget_auto"))
        , widget_undo(child<QWidget>(w, "widget_undo"))
    {
    }
    QPushButton* arrowBtn;
    QToolButton* brushBtn;
    QToolButton* frameBtn;
    QToolButton* circleBtn;
    QToolButton* selectBtn;
    QPushButton* restore_wd;
    QPushButton* menuFrameBtn;
    QLineEdit* size_wd;
    QSlider* penSize_slider;
    custom_switch_button* switchButton;
    QPushButton* undoBtn;
    QStackedWidget* stackedWidget;
    QWidget* pageFrame;
    QWidget* pageCircle;
    QWidget* widget_tool;
    QWidget* widget_silder;
    QWidget* widget_auto;
    QWidget* widget_undo;
};

// One panel, shown, after its deferred set-up.
struct Panel
{
    // The order of these members matters: c searches widget's children while it is being
    // constructed, so widget has to come first. The ui pointer stays valid because a QWidget
    // member makes the struct impossible to copy.
    Manually_edit_wd widget;
    Children c{&widget};
    Children* ui = &c;

    Panel()
    {
        widget.resize(248, 400);
        widget.show();
        // Runs the event loop until the deferred set-up is done, so tests that use this struct
        // start from a finished panel.
        QTRY_VERIFY(widget.isSetUp());
    }
};

class TestManuallyEditWd : public QObject
{
    Q_OBJECT
private:
    // Declared before m_events, which is built from it, and so also destroyed after it.
    ServicesFixture m_services;
    UsageEvents m_events{m_services};

private slots:
    void initTestCase()
    {
        // Registered before any spy is created, so that QSignalSpy can store the enum argument of
        // sToolBtnClicked and the tests can read it back.
        qRegisterMetaType<EMTOOLBTN>("EMTOOLBTN");
        // Sends the standard paths to test locations, and has to come before the services start so
        // that they don't use the user's real folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_events.enable();
    }

    // Runs before every test and every data row, dropping events left over from the previous one.
    void init() { m_events.take(); }

    void freshPanelIsCollapsed()
    {
        Manually_edit_wd panel;
        Children ui(&panel);
        // A panel that was never opened has a limit of 48, while one closed by resetTools() ends
        // at 44. No wait is used, so these defaults must come from the constructor.
        QCOMPARE(panel.maximumHeight(), 48);
        QVERIFY(ui.widget_tool->isHidden());
        QCOMPARE(ui.stackedWidget->currentWidget(), ui.pageFrame);
        QCOMPARE(ui.size_wd->text(), QString("20"));
    }

    void firstOpenWithoutTool()
    {
        Panel p;
        QSignalSpy opened(&p.widget, &Manually_edit_wd::sArrowBtnOpen);
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        QSignalSpy tool(&p.widget, &Manually_edit_wd::sToolBtnClicked);
        // Opening without a tool still reports the switch once, as off, but reports no tool and
        // records no event. Later tests therefore create their switch spies after opening.
        QTest::mouseClick(p.ui->arrowBtn, Qt::LeftButton);
        QCOMPARE(p.widget.maximumHeight(), 189);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toBool(), true);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), false);
        QCOMPARE(tool.count(), 0);
        QCOMPARE(m_events.take(), QStringList{});
    }

    // The heights follow from the visible rows. Box has the switch row and select does not, so
    // that row accounts for 279 - 237 = 42. Brush adds the slider row to what box shows, which
    // accounts for 354 - 279 = 75. A changed row height must be carried through to every figure
    // that includes it.
    void heightsPerTool_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("sliderRow");
        QTest::addColumn<bool>("switchRow");
        QTest::addColumn<bool>("switchOn");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<int>("type");
        // The brush records two events, and the list comparison makes their order count as well.
        QTest::newRow("brush") << "brushBtn" << 354 << true << true << true
                               << QStringList{"cutout_refine_tool_select", "cutout_refine_tool_brush"} << 1;
        QTest::newRow("box") << "frameBtn" << 279 << false << true << false
                             << QStringList{"cutout_refine_tool_marquee"} << 2;
        QTest::newRow("select") << "selectBtn" << 237 << false << false << false
                                << QStringList{"cutout_refine_tool_select"} << 4;
    }

    void heightsPerTool()
    {
        QFETCH(QString, tool);
        QFETCH(int, height);
        QFETCH(bool, sliderRow);
        QFETCH(bool, switchRow);
        QFETCH(bool, switchOn);
        QFETCH(QStringList, events);
        QFETCH(int, type);
        Panel p;
        p.widget.openArrowBtn();
        // Discards whatever opening recorded, so the later comparison covers the tool click alone.
        m_events.take();
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        QSignalSpy toolSpy(&p.widget, &Manually_edit_wd::sToolBtnClicked);
        QTest::mouseClick(p.widget.findChild<QWidget*>(tool), Qt::LeftButton);
        QCOMPARE(p.widget.maximumHeight(), height);
        QCOMPARE(p.ui->widget_silder->isVisibleTo(&p.widget), sliderRow);
        QCOMPARE(p.ui->widget_auto->isVisibleTo(&p.widget), switchRow);
        QVERIFY(p.ui->widget_undo->isVisibleTo(&p.widget));
        QCOMPARE(p.ui->switchButton->isChecked(), switchOn);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), switchOn);
        QCOMPARE(toolSpy.count(), 1);
        QCOMPARE(toolSpy.first().at(0).value<EMTOOLBTN>(), EMTOOLBTN(type));
        // The second argument carries the mode: true by default, and false once restore_wd has
        // been clicked, as restoreModeTravelsWithTool() checks.
        QCOMPARE(toolSpy.first().at(1).toBool(), true);
        QCOMPARE(m_events.take(), events);
    }

    void restoreModeTravelsWithTool()
    {
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->restore_wd, Qt::LeftButton);
        // Created after the mode click, so what it holds stems from the brush click, which has to
        // pass on the mode chosen earlier.
        QSignalSpy toolSpy(&p.widget, &Manually_edit_wd::sToolBtnClicked);
        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        QCOMPARE(toolSpy.last().at(1).toBool(), false);
    }

    // The size is kept between 5 and 400. Values are corrected while typing: "999" passes through
    // 9 and 99, which are in range, and becomes 400 at the third digit, while "60" is never
    // touched because 6 is already in range.
    void brushSizeRules_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("leave");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("slider");
        QTest::newRow("zero") << "0" << false << "5" << 5;
        QTest::newRow("three then leave") << "3" << true << "5" << 5;
        QTest::newRow("three") << "3" << false << "5" << 5;
        QTest::newRow("in range") << "60" << true << "60" << 60;
        // The correction doesn't wait for the field to lose focus: a lone 1 is below 5 and is
        // raised straight away.
        QTest::newRow("first digit clamps") << "1" << false << "5" << 5;
        QTest::newRow("too big") << "999" << false << "400" << 400;
        // An empty field is allowed during editing. Leaving it brings back 20, the value the
        // slider still holds.
        QTest::newRow("empty then leave") << "" << true << "20" << 20;
    }

    void brushSizeRules()
    {
        QFETCH(QString, typed);
        QFETCH(bool, leave);
        QFETCH(QString, text);
        QFETCH(int, slider);
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        p.ui->size_wd->setFocus();
        // Focus is granted through the event loop. Without it, moving on to the slider would cause
        // no focus-out, and the rows that leave the field would test nothing.
        QTRY_VERIFY(p.ui->size_wd->hasFocus());
        p.ui->size_wd->selectAll();
        QTest::keyClick(p.ui->size_wd, Qt::Key_Backspace);
        QTest::keyClicks(p.ui->size_wd, typed);
        if (leave)
            p.ui->penSize_slider->setFocus();
        // Polled, as the corrected text may arrive after the last keystroke. The slider is read
        // only once the text has settled.
        QTRY_COMPARE(p.ui->size_wd->text(), text);
        QCOMPARE(p.ui->penSize_slider->value(), slider);
        m_events.take();
    }

    void focusedFieldLeftAloneWhenPanelGoes()
    {
        // The emptied size would be refilled on its focus-out, which comes
        // while the panel is being deleted.
        auto* panel = new Manually_edit_wd;
        panel->resize(248, 400);
        panel->show();
        QTRY_VERIFY(panel->isSetUp());
        panel->openArrowBtn();
        auto* size = child<QLineEdit>(panel, "size_wd");
        size->setFocus();
        QTRY_VERIFY(size->hasFocus());
        size->selectAll();
        QTest::keyClick(size, Qt::Key_Backspace);
        // Confirms the starting point: the field is empty and has not been refilled, so the refill
        // is still due when the deletion begins.
        QCOMPARE(size->text(), QString());
        // The panel is on the heap because its deletion is part of the test. An empty list means
        // that the size field received no text during it.
        QCOMPARE(textsSetWhileDeleting(panel), QStringList());
    }

    void pastedTextIsRefused()
    {
        Panel p;
        p.ui->size_wd->setFocus();
        p.ui->size_wd->selectAll();
        // insert() replaces the selection and goes through the validator, much as a paste does.
        // Refused text must bring back the old 20 and leave the slider alone.
        p.ui->size_wd->insert(QStringLiteral("abc"));
        QCOMPARE(p.ui->size_wd->text(), QString("20"));
        QCOMPARE(p.ui->penSize_slider->value(), 20);
        // Checks the other direction: the slider limits 1000 to its maximum of 400 and writes the
        // result into the field.
        p.ui->penSize_slider->setValue(1000);
        QCOMPARE(p.ui->penSize_slider->value(), 400);
        QCOMPARE(p.ui->size_wd->text(), QString("400"));
    }

    void switchNotClickableOnlyReports()
    {
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        // Turns the switch off and blocks it. A click then emits only sManSwitchBtnDisClicked, and
        // neither remembered setting changes to on.
        p.widget.setAutoRecognition(false);
        QVERIFY(!p.ui->switchButton->isChecked());
        QSignalSpy dis(&p.widget, &Manually_edit_wd::sManSwitchBtnDisClicked);
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        QTest::mouseClick(p.ui->switchButton, Qt::LeftButton);
        QCOMPARE(dis.count(), 1);
        QCOMPARE(switched.count(), 0);
        QVERIFY(!p.widget.isBrushAutoRecognition());
        QVERIFY(!p.widget.isShapeAutoRecognition());

        p.widget.setAutoRecognition(true);
        QTest::mouseClick(p.ui->selectBtn, Qt::LeftButton);
        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        // Allowing recognition again doesn't switch it back on: the brush returns with the off
        // state it had when it was blocked.
        QVERIFY(!p.ui->switchButton->isChecked());
        m_events.take();
    }

    void switchClickRemembersPerFamily()
    {
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->frameBtn, Qt::LeftButton);
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        QTest::mouseClick(p.ui->switchButton, Qt::LeftButton);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), true);
        // The brush starts with recognition on and the shapes with it off. The click made with the
        // box tool turns on the shape setting, and the brush keeps its own, though the switch
        // showed off for the box.
        QVERIFY(p.widget.isShapeAutoRecognition());
        QVERIFY(p.widget.isBrushAutoRecognition());
        m_events.take();
    }

    void setToolTypeIsSilent()
    {
        Panel p;
        p.widget.openArrowBtn();
        QSignalSpy toolSpy(&p.widget, &Manually_edit_wd::sToolBtnClicked);
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        m_events.take();
        // Setting the tool from code updates the buttons and the height but emits no signal and
        // records no event, unlike a click. The stacked page also stays on the box, whereas
        // picking the circle from the menu changes it.
        p.widget.setToolType(3);
        QVERIFY(p.ui->circleBtn->isChecked());
        QCOMPARE(p.widget.maximumHeight(), 279);
        QCOMPARE(p.ui->stackedWidget->currentWidget(), p.ui->pageFrame);
        QCOMPARE(toolSpy.count(), 0);
        QCOMPARE(switched.count(), 0);
        // Zero means no tool: all four buttons are released and the height returns to the 189 of
        // an open panel without a tool.
        p.widget.setToolType(0);
        for (QAbstractButton* b : {static_cast<QAbstractButton*>(p.ui->brushBtn), static_cast<QAbstractButton*>(p.ui->frameBtn),
                                   static_cast<QAbstractButton*>(p.ui->circleBtn), static_cast<QAbstractButton*>(p.ui->selectBtn)})
            QVERIFY(!b->isChecked());
        QCOMPARE(p.widget.maximumHeight(), 189);
        QCOMPARE(m_events.take(), QStringList{});
    }

    void resetToolsCloses()
    {
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        QSignalSpy opened(&p.widget, &Manually_edit_wd::sArrowBtnOpen);
        QSignalSpy switched(&p.widget, &Manually_edit_wd::sManSwitchBtnClicked);
        // The brush had the switch on, so closing has to report it as off, once, besides reporting
        // the arrow as closed.
        p.widget.resetTools(false);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toBool(), false);
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().toBool(), false);
        QCOMPARE(p.widget.maximumHeight(), 44);
        QVERIFY(!p.ui->brushBtn->isChecked());
        m_events.take();
    }

    void toolMenuPlacement()
    {
        Panel p;
        p.widget.openArrowBtn();
        QWidget* menu = p.widget.toolMenu();
        QVERIFY(menu);
        // Converted through global coordinates into the panel's own, the system in which the
        // menu's position is compared below.
        const QPoint strip = p.widget.mapFromGlobal(p.ui->stackedWidget->mapToGlobal(p.ui->menuFrameBtn->pos()));

        QTest::mouseClick(p.ui->menuFrameBtn, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        // With no tool chosen the menu opens one strip height above the button. Once a tool is
        // active it opens the same distance below, shifted left by half the strip's width.
        QCOMPARE(menu->y(), strip.y() - p.ui->stackedWidget->height());
        menu->hide();

        QTest::mouseClick(p.ui->brushBtn, Qt::LeftButton);
        QTest::mouseClick(p.ui->menuFrameBtn, Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->y(), strip.y() + p.ui->stackedWidget->height());
        QCOMPARE(menu->x(), strip.x() - p.ui->stackedWidget->width() / 2);

        // The menu hides when it loses focus, so it must really have the focus before the size
        // field takes it away.
        QTRY_VERIFY(menu->hasFocus());
        p.ui->size_wd->setFocus();
        QTRY_VERIFY(!menu->isVisible());
        m_events.take();
    }

    void menuEntryPicksShape()
    {
        Panel p;
        p.widget.openArrowBtn();
        QTest::mouseClick(p.ui->menuFrameBtn, Qt::LeftButton);
        QTRY_VERIFY(p.widget.toolMenu()->isVisible());
        QSignalSpy toolSpy(&p.widget, &Manually_edit_wd::sToolBtnClicked);
        // Id 1 in the menu's button group is the circle and id 0 the box. One pick must change the
        // page, check the tool, hide the menu and emit a single tool signal.
        QTest::mouseClick(p.widget.toolMenuGroup()->button(1), Qt::LeftButton);
        QCOMPARE(p.ui->stackedWidget->currentWidget(), p.ui->pageCircle);
        QVERIFY(p.ui->circleBtn->isChecked());
        QVERIFY(!p.widget.toolMenu()->isVisible());
        QCOMPARE(toolSpy.count(), 1);
        QCOMPARE(toolSpy.first().at(0).value<EMTOOLBTN>(), TOOL_CIRCLE);
        QCOMPARE(m_events.take(), QStringList{"cutout_refine_tool_circle"});
    }

    void callsBeforeSetUpAreSafe()
    {
        // Built without the Panel helper, which would wait for the set-up; here the calls have to
        // arrive before it.
        Manually_edit_wd panel;
        Children ui(&panel);
        panel.setMachineRunning(true);
        QEvent change(QEvent::LanguageChange);
        // Qt sends this event when a translator is installed. Sent this early, it must do no harm,
        // and the tooltip and menu texts still have to be there after the set-up.
        QCoreApplication::sendEvent(&panel, &change);
        panel.openArrowBtn();
        // Opening takes effect at once, even though the deferred set-up has not been waited for.
        QCOMPARE(panel.maximumHeight(), 189);
        QTRY_VERIFY(panel.isSetUp());
        QVERIFY(!ui.undoBtn->toolTip().isEmpty());
        QCOMPARE(panel.toolMenuGroup()->button(0)->text(), QString("Box"));
        m_events.take();
    }
};

QTEST_MAIN(TestManuallyEditWd)
#include "tst_manually_edit_wd.moc"
