// The edit column over its three real sections: exclusive sections, the
// help hint, its anchors and the two layouts.
#include "backends/removebg.h"
#include "bgremove/bgremoveglobals.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "panelhost.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Takes the place of the browser for the http scheme. QDesktopServices finds the receiver by slot
// name, so handle has to stay a slot that takes one QUrl. The URLs are kept in order of arrival,
// and comparing the whole list also proves that no second one was opened.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;

public slots:
    void handle(const QUrl& url) { urls.append(url); }
};

namespace {

// The tests tell the hints apart by the anchor in their HTML, not by the wording, so a new text
// does not break them. The value inside the quotes is what the label passes on in linkActivated,
// and anchors() sends the same strings.
const char kAnother[] = "href=\"1\"";
const char kRefine[] = "href=\"2\"";
const char kManual[] = "href=\"3\"";
const char kBatch[] = "href=\"batch\"";

QLabel* hint(Image_bg_edit_wd& panel)
{
    return child<QLabel>(&panel, "labMore");
}

} // namespace

// Each test builds a panel of its own and works it through the buttons of the sections, the hint's
// links or the panel's public calls, then reads back the hint and the open state. The hint also
// depends on the category and on two globals outside the panel, so those are set before the step
// that is to pick them up.
class TestImageBgEditWd : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The globals and the RemoveBg singleton outlive a
    // panel: mergerChangeRefreshesHint() leaves the refine level at 2 and batchLayout() leaves the
    // batch flag set, which would otherwise change the next test's hint or layout.
    void init()
    {
        g_refineLevel = 0;
        g_batchClipModeEntered = false;
        RemoveBg::instance()->setHomeType(RemoveBg::General);
    }

    // The choice the rows pin down: batch mode gives the batch link whatever the rest says. In
    // single mode the general category offers the other mode first, the refine link once Mode II
    // is the current or the last mode, and the manual link at level 2. People and ID photo go from
    // Mode II straight to the manual link, and a signature starts with the refine link.
    void hintTable_data()
    {
        QTest::addColumn<int>("homeType");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lastMode");
        QTest::addColumn<int>("refineLevel");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("href");
        // The rows are filled by position, so the fields must keep this order. The type number is
        // cast to RemoveBgHomeType in the test.
        struct Row { const char* name; int type, mode, last, level; bool single; const char* href; };
        const Row rows[] = {
            {"general, Mode I", 0, 1, 1, 0, true, kAnother},
            {"general, Mode II now", 0, 2, 1, 0, true, kRefine},
            {"general, Mode II before", 0, 1, 2, 1, true, kRefine},
            {"general, refined by hand", 0, 1, 1, 2, true, kManual},
            {"people, Mode I", 1, 1, 1, 0, true, kAnother},
            {"people, Mode II", 1, 2, 2, 1, true, kManual},
            {"product, Mode I", 2, 1, 1, 0, true, kAnother},
            {"product, Mode II", 2, 1, 2, 1, true, kRefine},
            {"signature, Mode I", 4, 1, 1, 0, true, kRefine},
            {"signature, Mode II", 4, 2, 1, 1, true, kRefine},
            {"signature, refined", 4, 1, 1, 2, true, kManual},
            {"id photo, Mode I", 5, 1, 1, 0, true, kAnother},
            {"id photo, Mode II before", 5, 1, 2, 0, true, kManual},
            {"batch, general", 0, 1, 1, 0, false, kBatch},
            {"batch, refined", 5, 2, 2, 2, false, kBatch},
        };
        for (const Row& r : rows)
            QTest::newRow(r.name) << r.type << r.mode << r.last << r.level << r.single << QString(r.href);
    }
    void hintTable()
    {
        QFETCH(int, homeType);
        QFETCH(int, mode);
        QFETCH(int, lastMode);
        QFETCH(int, refineLevel);
        QFETCH(bool, single);
        QFETCH(QString, href);
        RemoveBg::instance()->setHomeType(static_cast<RemoveBg::RemoveBgHomeType>(homeType));
        g_refineLevel = refineLevel;
        // Built after the category and the refine level are in place, so the panel never works
        // with the values of init() in a row that wants others.
        Image_bg_edit_wd panel;
        panel.show();
        panel.setWdsEnabled(true);
        Ai_recognition_wd* ai = panel.getAiWd();
        panel.setSingleMode(single);
        // In batch mode nothing opens the section here, yet isAiOrManOpened() is still expected to
        // be true further down.
        if (single)
            ai->openArrowBtn();
        // A click stores the mode before it as the last one: click the last one, then the current one.
        QTest::mouseClick(child<QPushButton>(ai, lastMode == 2 ? "model2Btn" : "model1Btn"), Qt::LeftButton);
        // For "general, Mode II before" the clicks are Mode II, then Mode I, which leaves mode 1
        // with last mode 2. Where both are 1 the same button is clicked twice, and the second
        // click stores 1 as the last mode.
        QTest::mouseClick(child<QPushButton>(ai, mode == 2 ? "model2Btn" : "model1Btn"), Qt::LeftButton);
        // Checks the set-up itself, so a row whose clicks went wrong fails here and not with a
        // misleading hint.
        QCOMPARE(ai->getApiType(), mode);
        QCOMPARE(ai->getLastApiType(), lastMode);
        panel.updateMoreTips();
        QVERIFY(panel.isAiOrManOpened());
        QVERIFY(hint(panel)->isVisible());
        QVERIFY2(hint(panel)->text().contains(href), qPrintable(hint(panel)->text()));
    }

    // Opens the three sections one after another and checks that each opening closes the one
    // before, and that the hint goes away while only Selective Cutout is open.
    void sectionsStayExclusive()
    {
        Image_bg_edit_wd panel;
        panel.show();
        panel.setWdsEnabled(true);
        settle();
        panel.getAiWd()->openArrowBtn();
        QVERIFY(hint(panel)->isVisible());
        QVERIFY(panel.isAiOrManOpened());
        // A user opening Selective Cutout closes the AI section.
        QTest::mouseClick(child<QPushButton>(panel.getLocalMattingWd(), "arrowBtn"), Qt::LeftButton);
        QVERIFY(!panel.isAiOrManOpened());
        QVERIFY(!hint(panel)->isVisible());
        QVERIFY(!child<QPushButton>(panel.getAiWd(), "arrowBtn")->isChecked());

        QTest::mouseClick(child<QPushButton>(static_cast<QWidget*>(panel.getEditWd()), "arrowBtn"), Qt::LeftButton);
        QVERIFY(panel.isManOpened());
        QVERIFY(hint(panel)->text().contains(kManual));
        QVERIFY(!child<QPushButton>(panel.getLocalMattingWd(), "arrowBtn")->isChecked());
    }

    void anchors()
    {
        Image_bg_edit_wd panel;
        panel.show();
        panel.setWdsEnabled(true);
        Ai_recognition_wd* ai = panel.getAiWd();
        ai->openArrowBtn();
        QSignalSpy aiClicked(ai, &Ai_recognition_wd::sclicked);

        emit hint(panel)->linkActivated(QStringLiteral("1"));
        QCOMPARE(aiClicked.count(), 1);
        QCOMPARE(ai->getApiType(), 2);
        QCOMPARE(ai->getLastApiType(), 1);

        // The batch link raises sclicked once more but must leave the stored last mode at 1.
        emit hint(panel)->linkActivated(QStringLiteral("batch"));
        QCOMPARE(aiClicked.count(), 2);
        QCOMPARE(ai->getLastApiType(), 1);

        emit hint(panel)->linkActivated(QStringLiteral("2"));
        QVERIFY(panel.isManOpened());
        // Created only now that the manual section is open, to show that following the link again
        // does not open it a second time.
        QSignalSpy manOpen(static_cast<Manually_edit_wd*>(panel.getEditWd()), &Manually_edit_wd::sArrowBtnOpen);
        emit hint(panel)->linkActivated(QStringLiteral("2"));
        QCOMPARE(manOpen.count(), 0);
        QVERIFY(panel.isManOpened());

        emit hint(panel)->linkActivated(QStringLiteral("elsewhere"));
        QCOMPARE(aiClicked.count(), 2);

        // The site's base address is read from the environment, so the link is built on a local
        // one. The handler then catches the call before it reaches a browser.
        qputenv("VANTORIX_WEBSITE_URL", "http://127.0.0.1:9");
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "handle");
        emit hint(panel)->linkActivated(QStringLiteral("3"));
        // The handler is taken away before the comparison, because a failing QCOMPARE returns at
        // once and would leave QDesktopServices with a pointer to the dead catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl("http://127.0.0.1:9/background-remover/manual-services/")});
    }

    void batchLayout()
    {
        Image_bg_edit_wd panel;
        panel.show();
        panel.setSingleMode(false);
        QVERIFY(!child<QWidget>(&panel, "guideWd")->isVisible());
        QVERIFY(!static_cast<QWidget*>(panel.getEditWd())->isVisible());
        QVERIFY(!panel.getLocalMattingWd()->isVisible());
        QVERIFY(child<QWidget>(&panel, "bottomWd")->isVisible());
        QVERIFY(hint(panel)->isVisible());
        QVERIFY(hint(panel)->text().contains(kBatch));

        // The flag has no signal. The panel reads it in setSingleMode(), so the call is repeated
        // with the same value and must not be skipped as no change. Back in single mode the bottom
        // part shows again although the flag is still set.
        g_batchClipModeEntered = true;
        panel.setSingleMode(false);
        QVERIFY(!child<QWidget>(&panel, "bottomWd")->isVisible());
        panel.setSingleMode(true);
        QVERIFY(child<QWidget>(&panel, "bottomWd")->isVisible());
        QVERIFY(static_cast<QWidget*>(panel.getEditWd())->isVisible());
    }

    void resetAndDisableClosesAll()
    {
        Image_bg_edit_wd panel;
        panel.show();
        panel.setWdsEnabled(true);
        QVERIFY(panel.isAnyWdEnabled());
        panel.getAiWd()->openArrowBtn();
        // Moves the mode to 2 so that the reset has something to undo; both the current and the
        // last mode must be 1 afterwards.
        QTest::mouseClick(child<QPushButton>(panel.getAiWd(), "model2Btn"), Qt::LeftButton);
        panel.resetAndDisable(true);
        QVERIFY(!panel.isAnyWdEnabled());
        QVERIFY(!panel.isAiOrManOpened());
        QCOMPARE(panel.getAiWd()->getApiType(), 1);
        QCOMPARE(panel.getAiWd()->getLastApiType(), 1);
        QVERIFY(panel.isAutoRecognition());

        // A tool is chosen first so that 0 has a selection to clear. None of the four tool buttons
        // may stay checked.
        panel.setToolType(TOOL_BOX);
        panel.setToolType(0);
        for (const char* name : {"brushBtn", "frameBtn", "circleBtn", "selectBtn"})
            QVERIFY(!child<QAbstractButton>(&panel, name)->isChecked());
    }

    // The sections' signals carry only a bool. The panel has to turn them into one signal that
    // names the section, whichever bool came in. Nothing needs to be shown for that.
    void playButtonsSayWhichSection()
    {
        Image_bg_edit_wd panel;
        QSignalSpy played(&panel, &Image_bg_edit_wd::sPlayBtnClicked);
        emit static_cast<Manually_edit_wd*>(panel.getEditWd())->sPlayBtnClicked(true);
        emit panel.getLocalMattingWd()->sPlayBtnClicked(false);
        QCOMPARE(played.count(), 2);
        QCOMPARE(played.at(0).first().value<Image_bg_edit_wd::ImageEditPlay>(), Image_bg_edit_wd::PLAY_MANUALLY_EDIT);
        QCOMPARE(played.at(1).first().value<Image_bg_edit_wd::ImageEditPlay>(), Image_bg_edit_wd::PLAY_LOCAL_MATTING);
    }

    void mergerChangeRefreshesHint()
    {
        Image_bg_edit_wd panel;
        panel.show();
        panel.setWdsEnabled(true);
        panel.getAiWd()->openArrowBtn();
        QVERIFY(hint(panel)->text().contains(kAnother));
        // Writing the global tells the panel nothing. The hint changes from the "1" link to the
        // manual one only through onMergerChange().
        g_refineLevel = 2;
        panel.onMergerChange();
        QVERIFY(hint(panel)->text().contains(kManual));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // QSignalSpy stores arguments as QVariant, so the enum has to be a registered metatype before
    // playButtonsSayWhichSection() creates its spy.
    qRegisterMetaType<Image_bg_edit_wd::ImageEditPlay>();
    TestImageBgEditWd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_image_bg_edit_wd.moc"
