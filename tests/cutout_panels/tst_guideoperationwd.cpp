// The operation guide over plain target widgets in a parent window: steps,
// buttons, bubble placement, the dimmed area, and driving the edit column.
#include "backends/removebg.h"
#include "cutout_panels/ai_recognition_wd.h"
#include "cutout_panels/guideoperationwd.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/local_matting_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "panelhost.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The two middle steps show these pictures. The names must match the resource paths, since a path
// that is not found makes the step fall back to plain text (see missingGifShowsPlainText).
const QString kManuallyGif = QStringLiteral(":/image/samplegif/guide/manually.gif");
const QString kCropGif = QStringLiteral(":/image/samplegif/guide/loaclMatting.gif");

// A window with four targets at fixed places.
struct GuideHost
{
    // Owns everything below it: the targets and the guide are its children and go with it, so the
    // raw pointers are never deleted here.
    QWidget window;
    QWidget* targets[4];
    GuideOperationWd* guide;

    GuideHost()
    {
        window.resize(1000, 700);
        // The first three targets start at x = 700, which leaves room for a bubble on their left.
        // The fourth sits near the top, with room below it.
        const QRect places[] = {{700, 100, 200, 40}, {700, 200, 200, 120}, {700, 360, 200, 80}, {400, 40, 30, 30}};
        for (int i = 0; i < 4; ++i) {
            targets[i] = new QWidget(&window);
            targets[i]->setGeometry(places[i]);
        }
        guide = new GuideOperationWd(&window, 0);
        // The lists run in parallel, one entry per step: target, side, arrow fraction, picture.
        // Side 3 puts the bubble to the left of the target and side 2 puts it below; an empty
        // picture name means text only.
        guide->setGuideWidgets({targets[0], targets[1], targets[2], targets[3]}, {3, 3, 3, 2}, {0.3, 0.6, 0.6, 0.8},
                               {QString(), kManuallyGif, kCropGif, QString()}, 4);
        window.show();
        guide->show();
    }

    QWidget* bubble() const { return child<QWidget>(guide, "tipWd"); }
    QPushButton* back() const { return child<QPushButton>(guide, "backBtn"); }
    QPushButton* next() const { return child<QPushButton>(guide, "nextBtn"); }
    QString counter() const { return child<QLabel>(guide, "pageLab")->text(); }
    // The tests also call this just for the painting: picture visibility and bubble position are
    // read only after a grab. The conversion gives the pixel checks a known format with an alpha
    // channel.
    QImage grab() const
    {
        guide->repaint();
        return guide->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
};

} // namespace

// Each test builds its own window and guide, so no step carries over. The RemoveBg instance is
// shared by the whole process, and the test that changes it puts it back.
class TestGuideOperationWd : public QObject
{
    Q_OBJECT

private slots:
    void stepsAndButtons()
    {
        GuideHost host;
        QSignalSpy clicked(host.guide, &GuideOperationWd::sclicked);
        QSignalSpy finished(host.guide, &GuideOperationWd::sFinish);
        QCOMPARE(host.counter(), QStringLiteral("1/4"));
        QVERIFY(!host.back()->isVisible());
        QCOMPARE(child<QLabel>(host.guide, "titleLab")->text(), QStringLiteral("Choose proper AI mode"));
        host.grab();
        QVERIFY(!child<QLabel>(host.guide, "gifLab")->isVisible());

        QTest::mouseClick(host.next(), Qt::LeftButton);
        QCOMPARE(host.counter(), QStringLiteral("2/4"));
        QVERIFY(host.back()->isVisible());
        host.grab();
        QVERIFY(child<QLabel>(host.guide, "gifLab")->isVisible());
        // A step with a picture has square corners on its text part. A step without one rounds the
        // top corners, as the check on step 4 shows.
        QCOMPARE(child<QWidget>(host.guide, "txtWd")->styleSheet(),
                 QStringLiteral("QWidget#txtWd{background-color: rgb(255, 255, 255); }"));

        QTest::mouseClick(host.next(), Qt::LeftButton);
        host.grab();
        QVERIFY(child<QLabel>(host.guide, "gifLab")->isVisible());
        QTest::mouseClick(host.next(), Qt::LeftButton);
        QCOMPARE(host.counter(), QStringLiteral("4/4"));
        QCOMPARE(host.next()->text(), QStringLiteral("Done"));
        host.grab();
        QVERIFY(!child<QLabel>(host.guide, "gifLab")->isVisible());
        QVERIFY(child<QWidget>(host.guide, "txtWd")->styleSheet().contains("border-top-left-radius"));

        QTest::mouseClick(host.back(), Qt::LeftButton);
        QCOMPARE(host.counter(), QStringLiteral("3/4"));
        QTest::mouseClick(host.next(), Qt::LeftButton);
        QTest::mouseClick(host.next(), Qt::LeftButton);
        QVERIFY(!host.guide->isVisible());
        // Two clicks on Next lead here from step 3: the first goes to step 4, the second is
        // "Done", which hides the guide and reports the finish once.
        QCOMPARE(finished.count(), 1);
        QList<int> steps;
        for (const QList<QVariant>& args : clicked)
            steps.append(args.first().toInt());
        // Each click sends the index of the step it leads to: Next three times gives 1, 2, 3, Back
        // gives 2, Next gives 3, and "Done" gives 0.
        QCOMPARE(steps, (QList<int>{1, 2, 3, 2, 3, 0}));

        // Shown again: at the step it is on (0 after "Done"); Back there does not move.
        host.guide->show();
        QCOMPARE(host.counter(), QStringLiteral("1/4"));
        // Called by name because the Back button is hidden on the first step and cannot be clicked
        // there.
        QMetaObject::invokeMethod(host.guide, "onBackBtnChecked");
        QCOMPARE(host.guide->currentStep(), 0);
    }

    void bubblePlacement()
    {
        GuideHost host;
        host.grab();
        // Step 0, side 3: left of the enlarged target, 8 px away.
        const QRect target0(QPoint(700 - 7, 100 - 5), QSize(214, 50));
        QCOMPARE(host.guide->targetRect(), target0);
        const QWidget* bubble = host.bubble();
        QCOMPARE(bubble->x(), target0.x() - bubble->width() - 8);
        // The fraction says how much of the bubble's extra height lies above the target. A bubble
        // 150 high would start at 95 - (150 - 50) * 0.3 = 65. The cast cuts off the decimals, so
        // the test must do the same.
        QCOMPARE(bubble->y(), static_cast<int>(target0.y() - (bubble->height() - target0.height()) * 0.3));

        // Step 3, side 2: below the target, the arrow at 0.8 of the width on its middle.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(host.next(), Qt::LeftButton);
        host.grab();
        // Unlike step 0, this step does not enlarge its target.
        const QRect target3(400, 40, 30, 30);
        QCOMPARE(host.guide->targetRect(), target3);
        // The middle of the target is at 400 + 15 = 415. A bubble 300 wide would start at 415 -
        // 240 = 175, which puts its 0.8 point back on 415.
        QCOMPARE(bubble->x(), static_cast<int>(400 + 30 / 2 - bubble->width() * 0.8));
        QCOMPARE(bubble->y(), 40 + 30 + 12);
    }

    void dimmedArea_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal") << false;
        QTest::newRow("maximized") << true;
    }
    void dimmedArea()
    {
        QFETCH(bool, maximized);
        GuideHost host;
        if (maximized)
            host.window.showMaximized();
        // Gives the window system time to deliver the new size before the guide is painted.
        QTest::qWait(20);
        const QImage image = host.grab();
        const QRect target = host.guide->targetRect();
        const QColor dimmed = image.pixelColor(300, 500);
        QCOMPARE(dimmed.alpha(), 150);
        QCOMPARE(dimmed.red(), 0);
        // The target is a hole in the dimming: fully transparent, so that the widget below shows
        // at full brightness.
        QCOMPARE(image.pixelColor(target.topLeft() + QPoint(5, 5)).alpha(), 0);
        // In a normal window the dimming stops short of the corners; in a maximized one it reaches
        // them.
        QCOMPARE(image.pixelColor(10, 10).alpha(), maximized ? 150 : 0);
        QCOMPARE(image.pixelColor(image.width() - 5, image.height() - 5).alpha(), maximized ? 150 : 0);
    }

    void missingGifShowsPlainText()
    {
        QWidget window;
        auto* target = new QWidget(&window);
        target->setGeometry(500, 300, 50, 50);
        // Declared after the window so that it is destroyed first and leaves the window's child
        // list. The other way round, the window would try to delete an object on the stack.
        GuideOperationWd guide(&window, 0);
        guide.setGuideWidgets({target, target}, {3, 3}, {0.5, 0.5}, {QString(), QStringLiteral(":/image/none.gif")}, 2);
        const QString plain = child<QWidget>(&guide, "txtWd")->styleSheet();
        QTest::mouseClick(child<QPushButton>(&guide, "nextBtn"), Qt::LeftButton);
        // The second step names a picture that does not exist, so its text part must look the same
        // as in the first step, which has none.
        QCOMPARE(child<QWidget>(&guide, "txtWd")->styleSheet(), plain);
    }

    void drivesTheEditColumn_data()
    {
        QTest::addColumn<int>("homeType");
        QTest::addColumn<bool>("eraseOpenAfterDone");
        QTest::newRow("general") << 0 << false;
        QTest::newRow("signature") << 4 << true;
    }
    void drivesTheEditColumn()
    {
        QFETCH(int, homeType);
        QFETCH(bool, eraseOpenAfterDone);
        // Set before the panel is built, and put back to General at the end, because the instance
        // outlives this test.
        RemoveBg::instance()->setHomeType(static_cast<RemoveBg::RemoveBgHomeType>(homeType));
        QWidget window;
        window.resize(1000, 700);
        auto* panel = new Image_bg_edit_wd(&window);
        panel->move(700, 0);
        panel->setWdsEnabled(true);
        auto* guide = new GuideOperationWd(&window, 0);
        // Both objects live in one thread, so the panel has already reacted when mouseClick
        // returns and can be checked without waiting.
        QObject::connect(guide, &GuideOperationWd::sclicked, panel, &Image_bg_edit_wd::onGuideOperation);
        guide->setGuideWidgets({panel->getAiWd()->getBtnWidget(), static_cast<QWidget*>(panel->getEditWd()),
                                panel->getLocalMattingWd(), panel},
                               {3, 3, 3, 2}, {0.3, 0.6, 0.6, 0.8}, {QString(), kManuallyGif, kCropGif, QString()}, 4);
        window.show();
        guide->show();
        QPushButton* next = child<QPushButton>(guide, "nextBtn");
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(panel->isManOpened());
        QTest::mouseClick(next, Qt::LeftButton);
        // Step 2 closes the erase part and opens local matting; step 3 closes local matting again.
        QVERIFY(!panel->isAiOrManOpened());
        QVERIFY(child<QPushButton>(panel->getLocalMattingWd(), "arrowBtn")->isChecked());
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!child<QPushButton>(panel->getLocalMattingWd(), "arrowBtn")->isChecked());
        QTest::mouseClick(child<QPushButton>(guide, "backBtn"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(guide, "backBtn"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(guide, "backBtn"), Qt::LeftButton);
        // Three times Back runs 3, 2, 1, 0. Something is open and it is not the erase part, so it
        // is the AI part.
        QVERIFY(panel->isAiOrManOpened() && !panel->isManOpened());
        // From step 0, three clicks reach the last step and the fourth is "Done", which sends 0 to
        // the panel. What is open then depends on the home type: the erase part for signature, the
        // AI part for general.
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!guide->isVisible());
        QVERIFY(panel->isAiOrManOpened());
        QCOMPARE(panel->isManOpened(), eraseOpenAfterDone);
        RemoveBg::instance()->setHomeType(RemoveBg::General);
    }
};

// The class is defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestGuideOperationWd)
#include "tst_guideoperationwd.moc"
