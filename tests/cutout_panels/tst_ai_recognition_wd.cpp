/*
 * Drives Ai_recognition_wd through its child widgets, looked up by object name, and watches its
 * signals, its current and last API type and its maximum height, which tells a closed section (44)
 * from an open one (89). Each test builds its own panel, while the services fixture and the usage
 * event log are shared by all of them. Child names are part of the contract: a lookup that fails
 * ends the whole run in child() instead of failing one test.
 */
#include "cutout_panels/ai_recognition_wd.h"
#include "panelhost.h"
#include "services_fixture.h"
#include "usage_events.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

class TestAiRecognitionWd : public QObject
{
    Q_OBJECT
private:
    ServicesFixture m_services;
    // Built from m_services, so it must stay declared after it; members are initialised in
    // declaration order.
    UsageEvents m_events{m_services};

    static QPushButton* button(Ai_recognition_wd* panel, const char* name) { return child<QPushButton>(panel, name); }

private slots:
    void initTestCase()
    {
        // Moves QStandardPaths to test locations; done before the services start so that paths
        // they look up do not point at the user's own data.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(m_services.start(), qPrintable(m_services.errorString()));
        m_events.enable();
    }

    // Drops events left by the previous test, because the tests compare the complete list.
    void init() { m_events.take(); }

    void startsClosedInModeOne()
    {
        Ai_recognition_wd panel;
        QCOMPARE(panel.maximumHeight(), 44);
        QCOMPARE(panel.getApiType(), 1);
        QCOMPARE(panel.getLastApiType(), 1);
        // The panel is never shown here, so isVisible() would be false anyway; isVisibleTo() tells
        // whether the section would appear along with the panel.
        QVERIFY(!child<QWidget>(&panel, "widget_shedow")->isVisibleTo(&panel));
        // The lookup by name succeeds only if the enum is registered under exactly this spelling.
        QCOMPARE(QMetaType::type("Ai_recognition_wd::Ai_API_TYPE") != QMetaType::UnknownType, true);
        QCOMPARE(QVariant::fromValue(Ai_recognition_wd::API_TYPE_CLIP).value<Ai_recognition_wd::Ai_API_TYPE>(),
                 Ai_recognition_wd::API_TYPE_CLIP);
    }

    void modeTwoInCutoutVariant()
    {
        Ai_recognition_wd panel;
        panel.show();
        // A closed section is only 44 high, so it is opened before a mode button is clicked.
        panel.openArrowBtn();
        QSignalSpy clicked(&panel, &Ai_recognition_wd::sclicked);
        QTest::mouseClick(button(&panel, "model2Btn"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(panel.getApiType(), 2);
        // The last type is the one in force before the click: 1 here, while the current type is
        // already 2.
        QCOMPARE(panel.getLastApiType(), 1);
        QCOMPARE(m_events.take(), QStringList{"cutout_edit_api_clipdrop"});
    }

    void checkedModeStillEmits()
    {
        Ai_recognition_wd panel;
        panel.setApiType(1);
        panel.show();
        panel.openArrowBtn();
        QSignalSpy clicked(&panel, &Ai_recognition_wd::sclicked);
        // Mode one is already set, so this click changes no type. Signal and usage event must
        // still come, which means they cannot depend on a change.
        QTest::mouseClick(button(&panel, "model1Btn"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(panel.getApiType(), 1);
        QCOMPARE(panel.getLastApiType(), 1);
        QCOMPARE(m_events.take(), QStringList{"cutout_edit_api_general"});
    }

    void setApiTypeShowsWithoutEmitting_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("second");
        QTest::newRow("mode I") << 1 << true << false;
        QTest::newRow("mode II") << 2 << false << true;
        // Values that match no button uncheck both, yet getApiType returns them as given.
        QTest::newRow("none") << 0 << false << false;
        QTest::newRow("unknown") << 7 << false << false;
    }

    void setApiTypeShowsWithoutEmitting()
    {
        QFETCH(int, type);
        QFETCH(bool, first);
        QFETCH(bool, second);
        // Each variant has its own pair of buttons, and a fresh panel per pass keeps one from
        // influencing the other.
        for (const bool erase : {false, true}) {
            Ai_recognition_wd panel;
            if (erase)
                panel.setEraseMode();
            QSignalSpy clicked(&panel, &Ai_recognition_wd::sclicked);
            panel.setApiType(type);
            QCOMPARE(button(&panel, erase ? "generalBtn" : "model1Btn")->isChecked(), first);
            QCOMPARE(button(&panel, erase ? "proBtn" : "model2Btn")->isChecked(), second);
            QCOMPARE(panel.getApiType(), type);
            // Setting the type from code leaves the last type alone, even when the type becomes 2;
            // only the clicks above and below are followed by a signal.
            QCOMPARE(panel.getLastApiType(), 1);
            QCOMPARE(clicked.count(), 0);
        }
    }

    void eraserVariant()
    {
        Ai_recognition_wd panel;
        panel.setEraseMode();
        panel.setApiType(1);
        panel.show();
        // The eraser variant has its own height, and its buttons are used without opening a
        // section first.
        QCOMPARE(panel.maximumHeight(), 97);
        auto* title = child<QLabel>(&panel, "title_lab");
        QCOMPARE(title->text(), QString("Erase Mode"));
        QCOMPARE(child<QStackedWidget>(&panel, "stackedWidget")->currentWidget()->objectName(), QString("RemovePage"));

        QSignalSpy clicked(&panel, &Ai_recognition_wd::sclicked);
        QTest::mouseClick(button(&panel, "proBtn"), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(panel.getApiType(), 2);
        QCOMPARE(panel.getLastApiType(), 1);
        QVERIFY(button(&panel, "proBtn")->isChecked());
        QVERIFY(!button(&panel, "generalBtn")->isChecked());

        // A language change makes widgets set their texts again; the eraser title and height must
        // survive that and not fall back to the cutout variant.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(&panel, &change);
        QCOMPARE(title->text(), QString("Erase Mode"));
        QCOMPARE(panel.maximumHeight(), 97);
        // The click on proBtn above records no usage event, unlike the mode buttons of the cutout
        // variant.
        QCOMPARE(m_events.take(), QStringList{});
    }

    void titlePressOpensAndCloses()
    {
        Ai_recognition_wd panel;
        auto* title = child<QLabel>(&panel, "title_lab_new");
        QSignalSpy opened(&panel, &Ai_recognition_wd::sArrowBtnOpen);
        // A press alone toggles the section, without waiting for the release. It works on the
        // caption as well as on the title row, which is pressed below.
        QTest::mousePress(title, Qt::LeftButton);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.last().first().toBool(), true);
        QCOMPARE(panel.maximumHeight(), 89);
        QVERIFY(child<QWidget>(&panel, "widget_shedow")->isVisibleTo(&panel));
        QTest::mousePress(child<QWidget>(&panel, "widget_title"), Qt::LeftButton);
        QCOMPARE(opened.last().first().toBool(), false);
        QCOMPARE(panel.maximumHeight(), 44);
    }

    void hoverRecoloursTitle()
    {
        Ai_recognition_wd panel;
        auto* titleRow = child<QWidget>(&panel, "widget_title");
        auto* caption = child<QLabel>(&panel, "title_lab_new");
        sendHover(titleRow, true);
        QVERIFY(caption->styleSheet().contains("#128CF1"));
        // The old colour must be gone, not merely overruled by a rule added to the sheet.
        QVERIFY(!caption->styleSheet().contains("#797979"));
        sendHover(titleRow, false);
        QVERIFY(caption->styleSheet().contains("#797979"));
    }

    void openArrowOnOpenSectionReEmits()
    {
        Ai_recognition_wd panel;
        QSignalSpy opened(&panel, &Ai_recognition_wd::sArrowBtnOpen);
        QSignalSpy toggled(button(&panel, "arrowBtn"), &QAbstractButton::toggled);
        panel.openArrowBtn();
        panel.openArrowBtn();
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).first().toBool(), true);
        // QAbstractButton emits toggled only when the checked state changes, so two calls leave
        // the arrow's state where it began although the section is open. Do not read that state as
        // the open flag.
        QCOMPARE(toggled.count(), 2);
        QCOMPARE(panel.maximumHeight(), 89);
        panel.closeArrowBtn();
        QCOMPARE(opened.last().first().toBool(), false);
    }

    void batchLayoutIsOpenAndInert()
    {
        Ai_recognition_wd panel;
        QSignalSpy opened(&panel, &Ai_recognition_wd::sArrowBtnOpen);
        // Leaving single mode opens the section, announces it once and hides the arrow.
        panel.setSingleMode(false);
        QCOMPARE(opened.count(), 1);
        QVERIFY(!button(&panel, "arrowBtn")->isVisibleTo(&panel));
        QCOMPARE(panel.maximumHeight(), 89);

        auto* titleRow = child<QWidget>(&panel, "widget_title");
        auto* caption = child<QLabel>(&panel, "title_lab_new");
        // Taken before the hover and the press, to show that the title reacts to neither in this
        // layout.
        const QString sheet = caption->styleSheet();
        sendHover(titleRow, true);
        QTest::mousePress(titleRow, Qt::LeftButton);
        QCOMPARE(caption->styleSheet(), sheet);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(panel.maximumHeight(), 89);

        panel.setSingleMode(true);
        QVERIFY(button(&panel, "arrowBtn")->isVisibleTo(&panel));
        // The section stayed open on the way back to single mode, so the first press closes it.
        QTest::mousePress(titleRow, Qt::LeftButton);
        QCOMPARE(panel.maximumHeight(), 44);
    }

    void resetApiTypeKeepsButtons()
    {
        Ai_recognition_wd panel;
        panel.setApiType(2);
        panel.show();
        panel.openArrowBtn();
        QTest::mouseClick(button(&panel, "model2Btn"), Qt::LeftButton);
        panel.resetApiType();
        QCOMPARE(panel.getApiType(), 1);
        QCOMPARE(panel.getLastApiType(), 1);
        // The reset changes only the stored types: both are 1 while the button of mode two stays
        // checked. setApiType is the call that moves the buttons too.
        QVERIFY(button(&panel, "model2Btn")->isChecked());
        m_events.take();
    }

    void arrowMachineRunsOnlyWhenEnabled()
    {
        Ai_recognition_wd panel;
        auto* arrow = button(&panel, "arrowBtn");
        QStateMachine* machine = arrowMachine(arrow);
        QVERIFY(machine);
        // A machine starts through the event loop, so a few turns are needed before "not running"
        // means anything.
        settle();
        QVERIFY(!machine->isRunning());
        // The cache key changes when the icon is replaced, which shows a hover effect without
        // comparing pixels.
        const qint64 stoppedIcon = arrow->icon().cacheKey();
        sendHover(arrow, true);
        QCoreApplication::processEvents();
        QCOMPARE(arrow->icon().cacheKey(), stoppedIcon);

        panel.setMachineRunning(true);
        // Starting and stopping finish in later event-loop turns, hence the retrying checks.
        QTRY_VERIFY(machine->isRunning());
        sendHover(arrow, true);
        QTRY_VERIFY(arrow->icon().cacheKey() != stoppedIcon);
        panel.setMachineRunning(false);
        QTRY_VERIFY(!machine->isRunning());
    }
};

QTEST_MAIN(TestAiRecognitionWd)
#include "tst_ai_recognition_wd.moc"
