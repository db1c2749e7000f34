/*
 * Drives the local matting panel through mouse presses, hover events and direct calls, then checks
 * its height, its signals and the colours in its style sheets. The panel folds between a maximum
 * height of 44 and 97, and its crop button toggles a mode of its own. The two are linked:
 * restarting the state machine behind the arrow button both folds the panel and ends the crop.
 * Each test constructs a fresh panel, so no state passes from one to the next.
 */
#include "cutout_panels/local_matting_wd.h"
#include "panelhost.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestLocalMattingWd : public QObject
{
    Q_OBJECT
private:
    static QWidget* cropButton(Local_Matting_wd* panel) { return child<QWidget>(panel, "widget_btn"); }
    static QLabel* cropLabel(Local_Matting_wd* panel) { return child<QLabel>(panel, "cropLab"); }
    // Needs the blue on both the label and the button, so a half-updated look counts as inactive.
    // The match ignores case, since the hex digits may be written either way.
    static bool looksActive(Local_Matting_wd* panel)
    {
        return cropLabel(panel)->styleSheet().contains("color:#128CF1", Qt::CaseInsensitive)
               && cropButton(panel)->styleSheet().contains("#128CF1", Qt::CaseInsensitive);
    }

private slots:
    void heights()
    {
        Local_Matting_wd panel;
        QCOMPARE(panel.maximumHeight(), 44);
        QSignalSpy opened(&panel, &Local_Matting_wd::sArrowBtnOpen);
        // A press alone toggles the panel, with no release needed, and both the title bar and the
        // label inside it react.
        QTest::mousePress(child<QWidget>(&panel, "widget_title"), Qt::LeftButton);
        QCOMPARE(panel.maximumHeight(), 97);
        // The panel is never shown in this test, so isVisible() would be false; isVisibleTo() asks
        // whether the row would appear along with the panel.
        QVERIFY(child<QWidget>(&panel, "widget_crop")->isVisibleTo(&panel));
        QTest::mousePress(child<QWidget>(&panel, "title_lab_new"), Qt::LeftButton);
        QCOMPARE(panel.maximumHeight(), 44);
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.at(1).first().toBool(), false);
    }

    void cropClicksKeepBlueWhileActive()
    {
        Local_Matting_wd panel;
        panel.show();
        panel.openArrowBtn();
        QSignalSpy crop(&panel, &Local_Matting_wd::sCropBtnClicked);
        QWidget* button = cropButton(&panel);
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &enter);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(crop.count(), 1);
        QCOMPARE(crop.last().first().toBool(), true);
        // Leaving is the critical moment, since hover styling is undone there. The blue has to
        // survive it right after the click and again after a second hover without a click.
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(looksActive(&panel));
        QCoreApplication::sendEvent(button, &enter);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(looksActive(&panel));

        QCoreApplication::sendEvent(button, &enter);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(crop.last().first().toBool(), false);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!looksActive(&panel));
        QVERIFY(cropLabel(&panel)->styleSheet().contains("#797979"));
    }

    void resetStateCloses()
    {
        Local_Matting_wd panel;
        panel.openArrowBtn();
        QSignalSpy opened(&panel, &Local_Matting_wd::sArrowBtnOpen);
        // Starts from an open panel, so exactly one signal carrying false is expected for the
        // close.
        panel.resetState();
        QCOMPARE(opened.count(), 1);
        QCOMPARE(opened.first().first().toBool(), false);
        QCOMPARE(panel.maximumHeight(), 44);
        QVERIFY(!panel.isCropActive());
    }

    void restartingMachineEndsCrop()
    {
        Local_Matting_wd panel;
        panel.show();
        panel.openArrowBtn();
        QTest::mouseClick(cropButton(&panel), Qt::LeftButton);
        QVERIFY(panel.isCropActive());
        auto* arrow = child<QPushButton>(&panel, "arrowBtn");
        // Lets pending events run first; the machine is then stopped, which makes the next call a
        // real restart.
        settle();
        QVERIFY(!arrowMachine(arrow)->isRunning());
        panel.setMachineRunning(true);
        QVERIFY(!panel.isCropActive());
        QVERIFY(!looksActive(&panel));
        QVERIFY(!arrow->isChecked());
        QCOMPARE(panel.maximumHeight(), 44);
        // QStateMachine starts through the event loop, so the running state is polled for, whereas
        // the panel's own state is checked at once.
        QTRY_VERIFY(arrowMachine(arrow)->isRunning());
    }

    void stoppedMachineKeepsIcon()
    {
        Local_Matting_wd panel;
        auto* arrow = child<QPushButton>(&panel, "arrowBtn");
        settle();
        QVERIFY(!arrowMachine(arrow)->isRunning());
        // The cache key changes when the icon is replaced, so an equal key shows that neither the
        // hover nor the opening touched it while the machine was stopped.
        const qint64 icon = arrow->icon().cacheKey();
        sendHover(arrow, true);
        panel.openArrowBtn();
        QCoreApplication::processEvents();
        QCOMPARE(arrow->icon().cacheKey(), icon);
    }

    void enabledRightAfterConstruction()
    {
        Local_Matting_wd panel;
        // There is no settle() before this call, so the request arrives before the event loop has
        // run, and the machine must still end up running.
        panel.setMachineRunning(true);
        auto* arrow = child<QPushButton>(&panel, "arrowBtn");
        QTRY_VERIFY(arrowMachine(arrow)->isRunning());
    }

    void noMachineNoCrash()
    {
        Local_Matting_wd panel;
        auto* arrow = child<QPushButton>(&panel, "arrowBtn");
        // With the machine gone, both calls have to cope with its absence and leave the panel
        // folded at 44.
        delete arrowMachine(arrow);
        panel.setMachineRunning(true);
        panel.setMachineRunning(false);
        QCOMPARE(panel.maximumHeight(), 44);
    }
};

QTEST_MAIN(TestLocalMattingWd)
#include "tst_local_matting_wd.moc"
