/*
 * Runs one small drawn picture through background removal, then refines the cut-out with strokes,
 * clicks and buttons, and checks alpha values and button states. The slots share the window, the
 * picture and both boards, so most begin by resetting the history, and order matters: the first
 * needs a drawing controller without a chosen tool, the last replaces the picture. Strokes go to
 * the result board, while Select takes its clicks on the source board. Much of the work ends later
 * than the call that started it, so tests wait for a signal or result and for the loading overlay
 * to go before reading state.
 */
#include "shell/windows/windowtestenv.h"
#include "workingpage_harness.h"
#include "board_stroke.h"
#include "toasts.h"

#include "backends/removebg.h"
#include "backends/teskimgprocessor.h"
#include "bgremove/imagebgremovehomepage.h"
#include "bgremove/imagebgremoveworkingpage.h"
#include "bgremove/single_remove_bg_home_page.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "cutout_panels/image_bg_edit_wd.h"
#include "cutout_panels/manually_edit_wd.h"
#include "dialogs/messagedialog.h"
#include "dialogs/openfolderorfiledialog.h"
#include "dialogs/questiondialog.h"
#include "shell/home/imageonefeedbackdialog.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/runningstate.h"
#include "shell/windows/detailwindow.h"
#include "shell/windows/mainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>
#include <QtTest>
#include <cmath>

namespace {
// Points in picture pixels, tied to writePicture(): the ellipse is centred on (70, 90), and the
// rectangle from (150, 55), 60 by 70, has its middle at (180, 90). The corner is plain background.
// Move a shape and these must follow.
const QPoint kRedCentre(70, 90);
const QPoint kBlueCentre(180, 90);
const QPoint kCorner(4, 4);
}

// Refining a cut-out on the working page with real boards: the tools, the
// brush history, auto recognition and Select through the local library.
class TestWorkingPageRefine : public QObject, protected bgtest::WorkingPageHarness
{
    Q_OBJECT
public:
    explicit TestWorkingPageRefine(ShellTestEnv& env)
        : m_env(env)
    {
    }

private:
    ShellTestEnv& m_env;
    // Path of the drawn picture. The scribble test expects it back in the request, and the export
    // helper searches its folder for the new file.
    QString m_picture;

    Image_bg_edit_wd* edit() const { return child<Image_bg_edit_wd>("bg_edit_wd"); }
    Manually_edit_wd* manual() const { return qobject_cast<Manually_edit_wd*>(edit()->getEditWd()); }
    QAbstractButton* button(QWidget* widget) const { return qobject_cast<QAbstractButton*>(widget); }
    QAbstractButton* undoBtn() const { return button(edit()->getUndoBtn()); }
    QAbstractButton* redoBtn() const { return button(edit()->getRedoBtn()); }
    QAbstractButton* resetBtn() const { return button(edit()->getResetBtn()); }
    QString historyButtons() const
    {
        // Gives the three states as one string that is easy to compare: "U-X" means undo and reset
        // are enabled and redo is not.
        return QStringLiteral("%1%2%3")
            .arg(undoBtn()->isEnabled() ? 'U' : '-')
            .arg(redoBtn()->isEnabled() ? 'R' : '-')
            .arg(resetBtn()->isEnabled() ? 'X' : '-');
    }
    bool overlayShown() const
    {
        // Searches the whole application by class name, so an overlay in another window also
        // counts as busy.
        for (QWidget* widget : QApplication::allWidgets()) {
            if ((widget->inherits("LoadingWd") || widget->inherits("NewLoadingWd")) && widget->isVisible())
                return true;
        }
        return false;
    }

    static QString writePicture(const QString& path, const QSize& size)
    {
        // The format has no alpha channel, so any transparency found later comes from the removal
        // or the editing.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(QColor(235, 235, 225));
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(210, 30, 30));
        // Radii of 40 and 50 make the ellipse span 30 to 110 across and 40 to 140 down. It stays
        // clear of the rectangle, so the two can be recognised as separate objects.
        painter.drawEllipse(QPoint(70, 90), 40, 50);
        painter.setBrush(QColor(30, 40, 200));
        painter.drawRect(150, 55, 60, 70);
        // Painting must end before the image is saved. An empty return value tells the caller that
        // saving failed.
        painter.end();
        return picture.save(path) ? path : QString();
    }

    // A whole stroke with the mouse over the result board, across two picture points.
    bool strokeOnResult(QPoint from, QPoint to)
    {
        return bgtest::strokeOnBoard(resultBoard(), from, to);
    }

    bool clickAndMerge(QAbstractButton* which)
    {
        // Counting starts before the click, so a merge signalled during the click itself is not
        // missed. The result is false if none arrives in time.
        EmissionCount merged(resultBoard(), &WbBoardController::sMergeChanged);
        which->click();
        return merged.waitFor();
    }

    void chooseTool(EMTOOLBTN type, bool erase)
    {
        // Sets the panel's own state first, then sends its signal by hand, so that the page gets
        // exactly the erase or restore flag the test asks for.
        manual()->setToolType(type);
        emit edit()->sToolBtnClicked(type, erase);
    }

    void useAutoRecognition(bool on) { emit edit()->sManSwitchBtnClicked(on); }

    void resetHistory()
    {
        // A disabled Reset means there is nothing to clear, so the click is skipped. Either way
        // the helper ends by checking that all three buttons are off, which gives callers a known
        // start.
        if (resetBtn()->isEnabled())
            resetBtn()->click();
        QTRY_VERIFY(!overlayShown());
        QCOMPARE(historyButtons(), QStringLiteral("---"));
    }

    QList<WbGraphicsPixmapItem*> indexItems() const
    {
        QList<WbGraphicsPixmapItem*> found;
        for (QGraphicsItem* item : sourceBoard()->activeScene()->items()) {
            // The kind must be checked before the static_cast, which does no checking itself.
            // Pixmap items with an index of zero or less are not regions and are left out.
            if (item->type() != WbItemKind::Pixmap)
                continue;
            auto* pixmap = static_cast<WbGraphicsPixmapItem*>(item);
            if (pixmap->index() > 0)
                found.append(pixmap);
        }
        return found;
    }

    // The topmost region item over a picture point of the left board.
    WbGraphicsPixmapItem* indexItemAt(QPoint picturePoint) const
    {
        // The point goes through the main item into scene coordinates, since the item may be moved
        // or scaled. The scene lists items topmost first, so the first region found is the one a
        // click would meet.
        const QPointF scenePoint = sourceBoard()->mainItem()->mapToScene(QPointF(picturePoint));
        for (QGraphicsItem* item : sourceBoard()->activeScene()->items(scenePoint)) {
            auto* pixmap = item->type() == WbItemKind::Pixmap ? static_cast<WbGraphicsPixmapItem*>(item) : nullptr;
            if (pixmap && pixmap->index() > 0)
                return pixmap;
        }
        return nullptr;
    }

    // A user's click on the left board at a picture point.
    void clickSource(QPoint picturePoint)
    {
        WbBoardController* board = sourceBoard();
        WbBoardView* view = board->view();
        // Going from picture to scene to view takes zoom and scrolling into account. The click is
        // sent to the viewport, the widget through which a graphics view receives its mouse
        // events.
        const QPoint local = view->mapFromScene(board->mainItem()->mapToScene(QPointF(picturePoint)));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, local);
    }

    QLabel* selectHint() const
    {
        // The label is recognised by its text and by sitting directly on the page. Changing the
        // wording makes this return null.
        for (QLabel* label : page()->findChildren<QLabel*>()) {
            if (label->parentWidget() == page()
                && label->text() == QLatin1String("Click on objects on the left to erase or restore them."))
                return label;
        }
        return nullptr;
    }

    template <typename Dialog>
    static Dialog* visibleDialog()
    {
        // Hidden dialogs that still exist are passed over, so one left from an earlier step is not
        // mistaken for a new one.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<Dialog*>(window); dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }

    // A missing image gives -1, which is no valid alpha, so a check for 0 (erased) cannot pass by
    // accident.
    static int alphaAt(const QImage* image, QPoint p) { return image ? qAlpha(image->pixel(p)) : -1; }

    // Clicks Export, answers its dialogs with No or Close, and gives the new
    // file beside the picture once the after-export dialog showed.
    QString exportBesideSource()
    {
        // The search at the end relies on these two settings to put a .png file into the picture's
        // own folder.
        ImageSetting::instance()->setLocationType(0);
        ImageSetting::instance()->setFormatType(0);
        const QDir folder = QFileInfo(m_picture).dir();
        // The new file is found by comparing names before and after, so an export that overwrote
        // an existing file would count as none.
        const QStringList before = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
        bool ended = false;
        QTimer sweep;
        // Exporting may open one dialog after another, and a modal one holds up the code below.
        // The timer keeps firing inside the dialogs' event loops and dismisses them from there.
        connect(&sweep, &QTimer::timeout, this, [&ended]() {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                if (!dialog || !dialog->isVisible())
                    continue;
                // Just these two kinds mark the end of the export. Questions and the feedback
                // dialog are dismissed on the way without ending the wait.
                if (qobject_cast<OpenFolderOrFileDialog*>(dialog) || qobject_cast<MessageDialog*>(dialog))
                    ended = true;
                if (qobject_cast<OpenFolderOrFileDialog*>(dialog) || qobject_cast<MessageDialog*>(dialog)
                    || qobject_cast<QuestionDialog*>(dialog) || qobject_cast<ImageOneFeedbackDialog*>(dialog))
                    dialog->reject();
            }
        });
        // Must run before the click, which may not return until a dialog has been closed.
        sweep.start(20);
        QTest::mouseClick(child("exportBtn"), Qt::LeftButton);
        if (!QTest::qWaitFor([&ended]() { return ended; }, 60000) || !QTest::qWaitFor([this]() { return !overlayShown(); }, 60000))
            return QString();
        for (const QString& name : folder.entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (!before.contains(name))
                return folder.filePath(name);
        }
        return QString();
    }

    static bool softEdge(const QImage& image, int x, int y)
    {
        // A pixel counts as an edge if it is partly transparent itself or differs in alpha from a
        // direct neighbour. An opaque pixel beside a clear one is therefore an edge, though both
        // are 255 or 0. Neighbours outside the picture are skipped.
        const int a = qAlpha(image.pixel(x, y));
        if (a != 0 && a != 255)
            return true;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n(x + d.x(), y + d.y());
            if (image.rect().contains(n) && qAlpha(image.pixel(n)) != a)
                return true;
        }
        return false;
    }

    // The export at the picture's size: what the cut-out kept, less the red
    // ellipse, whose edge follows the ellipse to the pixel.
    void exportedIsCutOutWithoutTheRedObject(const QImage& cutOut)
    {
        const QString file = exportBesideSource();
        QVERIFY(!file.isEmpty());
        const QImage exported = QImage(file).convertToFormat(QImage::Format_ARGB32);
        // Must hold before the loop, which reads both pictures at the same coordinates.
        QCOMPARE(exported.size(), cutOut.size());
        int wrong = 0;
        QString first;
        for (int y = 0; y < exported.height(); ++y) {
            for (int x = 0; x < exported.width(); ++x) {
                // Measured from the pixel's centre in units of the radii, so r is 1 on the
                // ellipse's edge. Pixel (110, 90) gives dx = 40.5 / 40 = 1.0125, half a pixel
                // outside, and is skipped. Pixel (115, 90) is 5.5 pixels outside and is compared.
                // Scaling by 40 makes the skipped band 2.5 pixels wide at the top and bottom,
                // where the radius is 50.
                const double dx = (x + 0.5 - kRedCentre.x()) / 40.0;
                const double dy = (y + 0.5 - kRedCentre.y()) / 50.0;
                const double r = std::sqrt(dx * dx + dy * dy);
                // Two pixels either side of the ellipse's edge, and soft
                // edges of either picture, may go either way.
                if (std::abs(r - 1.0) * 40.0 < 2.0 || softEdge(cutOut, x, y) || softEdge(exported, x, y))
                    continue;
                // Inside the ellipse everything must be clear. Outside it the cut-out's own alpha
                // counts, so background that was already removed has to stay removed.
                const int wanted = r < 1.0 ? 0 : qAlpha(cutOut.pixel(x, y));
                // A difference of up to 8 is accepted. The counter is reached just for pixels
                // beyond that, so it counts each wrong pixel while the text keeps the first.
                if (std::abs(qAlpha(exported.pixel(x, y)) - wanted) > 8 && wrong++ == 0)
                    first = QStringLiteral("%1,%2: %3 not %4").arg(x).arg(y).arg(qAlpha(exported.pixel(x, y))).arg(wanted);
            }
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels, first %2").arg(wrong).arg(first)));
    }

private slots:
    void initTestCase()
    {
        // Sets up what all later slots use: the window, the picture, its finished cut-out and the
        // opened tool panel.
        QVERIFY(openWindows());
        m_picture = writePicture(m_env.path() + QStringLiteral("/two_objects.png"), QSize(240, 180));
        QVERIFY(!m_picture.isEmpty());

        m_home->gotoImageRemoveBgPage(RemoveBg::General);
        QCoreApplication::processEvents();
        m_work->resize(1400, 900);
        m_work->show();
        // Sends the home page's own signal, as if a file had been picked there, so the picture
        // takes the normal route through opening and removal.
        emit page()->homePage()->singleHomePage()->sOpenSingleFile(m_picture, false);
        QTRY_VERIFY_WITH_TIMEOUT(child<QAbstractButton>("editBtn")->isChecked(), 60000);
        // Wait for both: tests map points through the main item and compare pixels with the edit
        // image. The long limit leaves time for the removal itself.
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->mainItem() && resultBoard()->editImage(), 60000);
        QTRY_VERIFY(!overlayShown());
        QCOMPARE(child<QStackedWidget>("toolStacked_wd")->currentWidget()->objectName(), QStringLiteral("pageEdit"));
        manual()->openArrowBtn();
        QTRY_VERIFY(manual()->isSetUp());
    }

    void cleanupTestCase()
    {
        // The tests leave edits behind. Clearing the flag first keeps the closing window from
        // finding unsaved work.
        RunningState::instance()->bgRemoveUnsaved = false;
        closeWindows();
    }

    // Runs first: no tool has been chosen yet.
    void eraseOrRestoreBeforeAnyToolOnlyRecords()
    {
        // The drawing controller is one shared object, so any earlier chooseTool() would have
        // changed the mode that is expected to be 0 here.
        WbDrawingController* drawing = WbDrawingController::instance();
        QCOMPARE(drawing->brushMode(), 0);
        const int tool = drawing->currentStylusTool();
        QSignalSpy tools(edit(), &Image_bg_edit_wd::sToolBtnClicked);
        button(qobject_cast<QWidget*>(edit()->getEraseBtn()))->click();
        button(qobject_cast<QWidget*>(edit()->getRestoreBtn()))->click();
        QCOMPARE(drawing->brushMode(), 0);
        QCOMPARE(drawing->currentStylusTool(), tool);
        // Erase and Restore without a tool must not announce one. Otherwise the page would switch
        // the stylus to a tool nobody picked.
        QCOMPARE(tools.count(), 0);
    }

    void toolTable_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("erase");
        QTest::addColumn<int>("stylus");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<int>("brushMode");
        // Erase is expected as brush mode 1 and restore as 2, whatever the tool. Brush and box
        // take the slider's 37 as pen width, while the circle keeps its own width of 5.
        QTest::newRow("brush erase") << int(TOOL_BRUSH) << true << 0 << 37 << 1;
        QTest::newRow("brush restore") << int(TOOL_BRUSH) << false << 0 << 37 << 2;
        QTest::newRow("box erase") << int(TOOL_BOX) << true << 12 << 37 << 1;
        QTest::newRow("circle restore") << int(TOOL_CIRCLE) << false << 13 << 5 << 2;
    }

    void toolTable()
    {
        QFETCH(int, type);
        QFETCH(bool, erase);
        QFETCH(int, stylus);
        QFETCH(int, penWidth);
        QFETCH(int, brushMode);
        // Moved before the tool is chosen, because the width expected afterwards depends on the
        // slider's value at that point.
        qobject_cast<QSlider*>(edit()->getPenSizeSlider())->setValue(37);
        chooseTool(EMTOOLBTN(type), erase);
        WbDrawingController* drawing = WbDrawingController::instance();
        QCOMPARE(drawing->currentStylusTool(), stylus);
        QCOMPARE(drawing->penWidth(), penWidth);
        QCOMPARE(drawing->brushMode(), brushMode);
        QVERIFY(resultBoard()->mainItem()->isVisible());
        QVERIFY(!child<QAbstractButton>("compareBtn")->isChecked());
        // The faint source picture helps only the restore brush.
        QCOMPARE(WbGraphicsPixmapItem::maskOverlayItem() != nullptr, !erase);
    }

    void brushHistoryButtons_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("buttons");
        // Each letter pattern is that of historyButtons(). Undoing the sole stroke leaves "-RX":
        // nothing more to undo, but a redo is still possible and Reset stays available. With two
        // strokes and one undo all three are on, "URX".
        QTest::newRow("one stroke") << QStringList {"erase"} << "U-X";
        QTest::newRow("stroke, undo") << QStringList {"erase", "undo"} << "-RX";
        QTest::newRow("stroke, undo, redo") << QStringList {"erase", "undo", "redo"} << "U-X";
        QTest::newRow("two strokes, undo") << QStringList {"erase", "restore", "undo"} << "URX";
        QTest::newRow("stroke, reset") << QStringList {"erase", "reset"} << "---";
    }

    void brushHistoryButtons()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, buttons);
        // With auto recognition on, an erase stroke is sent off as a scribble request. These rows
        // are about plain brush strokes.
        useAutoRecognition(false);
        chooseTool(TOOL_BRUSH, true);
        resetHistory();
        int strokes = 0;
        for (const QString& step : steps) {
            if (step == QLatin1String("erase") || step == QLatin1String("restore")) {
                chooseTool(TOOL_BRUSH, step == QLatin1String("erase"));
                // Puts the first stroke at height 40 and the second at 70, both running nearly the
                // full width of the picture.
                const int y = 40 + 30 * strokes++;
                QVERIFY(strokeOnResult(QPoint(10, y), QPoint(230, y)));
            } else if (step == QLatin1String("undo")) {
                // Undo and redo are confirmed by the board's merge signal. Reset, below, is just
                // clicked, and the wait for the overlay covers it.
                QVERIFY(clickAndMerge(undoBtn()));
            } else if (step == QLatin1String("redo")) {
                QVERIFY(clickAndMerge(redoBtn()));
            } else {
                resetBtn()->click();
            }
            QTRY_VERIFY(!overlayShown());
        }
        QCOMPARE(historyButtons(), buttons);
        resetHistory();
    }

    void fiftyUndosAcceptedTheFiftyFirstRefused()
    {
        useAutoRecognition(false);
        chooseTool(TOOL_BRUSH, true);
        resetHistory();
        qobject_cast<QSlider*>(edit()->getPenSizeSlider())->setValue(5);
        chooseTool(TOOL_BRUSH, true);
        for (int i = 0; i < 51; ++i) {
            // Runs from 4 to 4 + 50 * 4 = 204, inside the 240-pixel width. The thin pen set above
            // suits the spacing of four pixels, and each stroke becomes a history step of its own.
            const int x = 4 + i * 4;
            QVERIFY2(strokeOnResult(QPoint(x, 10), QPoint(x, 170)), qPrintable(QString::number(i)));
            QTRY_VERIFY(!overlayShown());
        }
        // All 51 strokes are recorded; the limit of fifty applies to undoing, not to drawing.
        QCOMPARE(resultBoard()->mergeStepCount(), 51);
        WbGraphicsScene* scene = resultBoard()->activeScene();
        for (int i = 0; i < 50; ++i) {
            QVERIFY2(undoBtn()->isEnabled(), qPrintable(QString::number(i)));
            QVERIFY(clickAndMerge(undoBtn()));
            QTRY_VERIFY(!overlayShown());
        }
        QCOMPARE(scene->undoCount(), 50);
        // One stroke is still merged at this point, so the button is off because of the limit and
        // not because the history ran out.
        QVERIFY(!undoBtn()->isEnabled());
        // A disabled button ignores clicks, so the slot is called directly to show that it refuses
        // by itself. The count stays at 50 and no overlay appears.
        page()->onUndoMerge();
        QCOMPARE(scene->undoCount(), 50);
        QVERIFY(!overlayShown());

        // A redo gives one step back.
        QVERIFY(clickAndMerge(redoBtn()));
        QTRY_VERIFY(!overlayShown());
        QVERIFY(undoBtn()->isEnabled());

        // Reset returns to the cut-out as it arrived.
        resetBtn()->click();
        QTRY_VERIFY(!overlayShown());
        QCOMPARE(resultBoard()->mergeStepCount(), 0);
        QVERIFY(!resultBoard()->processedImage());
        // QImage treats different formats as unequal, so both sides are converted first.
        // Premultiplied alpha also drops colour left under fully clear pixels, which nobody can
        // see.
        QCOMPARE(resultBoard()->mainItem()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 resultBoard()->editImage()->convertToFormat(QImage::Format_ARGB32_Premultiplied));
        QCOMPARE(historyButtons(), QStringLiteral("---"));
        // The slider is shared with the tests that follow, and this one had set it to 5.
        qobject_cast<QSlider*>(edit()->getPenSizeSlider())->setValue(20);
    }

    void autoRecognitionEraseStrokeComesBackAsAScribbleResult()
    {
        chooseTool(TOOL_BRUSH, true);
        resetHistory();
        useAutoRecognition(true);
        QVERIFY(resultBoard()->scribbleSwitch());
        // Attached before the stroke, so that the request is counted however soon it is sent.
        QSignalSpy scribbles(page(), &ImageBgRemoveWorkingPage::sScribbleSegFile);
        QVERIFY(strokeOnResult(kRedCentre - QPoint(20, 0), kRedCentre + QPoint(20, 0)));
        QTRY_COMPARE(scribbles.count(), 1);
        QCOMPARE(scribbles.first().at(0).toString(), m_picture);
        // The second argument is true here because the stroke was drawn with the erase tool.
        QCOMPARE(scribbles.first().at(1).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(resultBoard()->processedImage(), 60000);
        QTRY_VERIFY(!overlayShown());
        const QImage* processed = resultBoard()->processedImage();
        QCOMPARE(alphaAt(processed, kRedCentre), 0);
        // This point, (70, 125), lies inside the ellipse but 35 pixels below the stroke, beyond
        // the reach of the 20-wide pen. Its being clear shows that the whole object was erased and
        // not just the painted line.
        QCOMPARE(alphaAt(processed, kRedCentre + QPoint(0, 35)), 0);
        useAutoRecognition(false);
        resetHistory();
    }

    void selectOnTwoObjects()
    {
        chooseTool(TOOL_BRUSH, true);
        resetHistory();
        QSignalSpy full(page(), &ImageBgRemoveWorkingPage::sFullSegFile);
        chooseTool(TOOL_SELECT, true);
        // The request goes out once and during the tool choice itself, so no wait is needed. The
        // regions it produces arrive later.
        QCOMPARE(full.count(), 1);
        QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Selector));
        QVERIFY(child<QAbstractButton>("compareBtn")->isChecked());
        // At least two, because the recognition may find more regions than the two drawn shapes.
        QTRY_VERIFY_WITH_TIMEOUT(indexItems().size() >= 2, 60000);
        QTRY_VERIFY(sourceBoard()->isSegmentationReady());
        QTRY_VERIFY(!overlayShown());

        // Nothing selected: the result waits behind the hint.
        QVERIFY(!resultBoard()->mainItem()->isVisible());
        QLabel* hint = selectHint();
        QVERIFY(hint);
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(historyButtons(), QStringLiteral("---"));
        QVERIFY(indexItemAt(kRedCentre));
        QVERIFY(indexItemAt(kBlueCentre));
        // Two separate regions are needed; if one covered both shapes, a single click would erase
        // them together.
        QVERIFY(indexItemAt(kRedCentre) != indexItemAt(kBlueCentre));

        // The first click shows the cut-out with that object erased; the
        // background it had cleared stays clear.
        const QImage cutOut = resultBoard()->editImage()->convertToFormat(QImage::Format_ARGB32);
        // Establishes the starting point. Without a clear corner and an opaque rectangle here, the
        // checks after the click would prove nothing.
        QCOMPARE(qAlpha(cutOut.pixel(kCorner)), 0);
        QCOMPARE(qAlpha(cutOut.pixel(kBlueCentre)), 255);
        QTRY_VERIFY(child<QWidget>("srcImg_wd")->isVisible());
        clickSource(kRedCentre);
        QTRY_VERIFY(resultBoard()->manualEditImage());
        QVERIFY(resultBoard()->mainItem()->isVisible());
        QVERIFY(!hint->isVisible());
        const QImage* edited = resultBoard()->manualEditImage();
        QCOMPARE(alphaAt(edited, kRedCentre), 0);
        // Forty pixels below the centre is still inside the ellipse, whose vertical radius is 50,
        // so the erasure covers the region and not just the clicked spot.
        QCOMPARE(alphaAt(edited, kRedCentre + QPoint(0, 40)), 0);
        QCOMPARE(alphaAt(edited, kBlueCentre), 255);
        QCOMPARE(alphaAt(edited, kCorner), 0);
        QCOMPARE(historyButtons(), QStringLiteral("U-X"));
        // Exporting comes in the middle on purpose of the sequence: the undo that follows must
        // still find the click in the history.
        CHECKED(exportedIsCutOutWithoutTheRedObject(cutOut));

        // Undo, then a click on the other object: nothing is left to redo.
        undoBtn()->click();
        // Undo in Select is checked straight after the click, without waiting for a merge signal
        // as the brush tests do.
        QCOMPARE(historyButtons(), QStringLiteral("-RX"));
        QCOMPARE(alphaAt(resultBoard()->manualEditImage(), kRedCentre), 255);
        clickSource(kBlueCentre);
        QCOMPARE(historyButtons(), QStringLiteral("U-X"));
        // Fetched again after the change instead of trusting the earlier pointer. The red object
        // is back at 255, so the undone erasure was not carried into the new step.
        edited = resultBoard()->manualEditImage();
        QCOMPARE(alphaAt(edited, kBlueCentre), 0);
        QCOMPARE(alphaAt(edited, kRedCentre), 255);

        resetHistory();
        chooseTool(TOOL_BRUSH, true);
        // Leaving Select must remove its regions and bring back the plain result view, or later
        // brush tests would start with leftovers.
        QVERIFY(indexItems().isEmpty());
        QVERIFY(!child<QAbstractButton>("compareBtn")->isChecked());
        QVERIFY(resultBoard()->mainItem()->isVisible());
    }

    // The library's answer is stood in for; the retry goes to the real library.
    void failedSelectOffersRetryFirstThenReportOnly()
    {
        chooseTool(TOOL_BRUSH, true);
        resetHistory();
        // A normal Select has to succeed first, so that the failure sent below reaches a page that
        // is already in this mode.
        chooseTool(TOOL_SELECT, true);
        QTRY_VERIFY_WITH_TIMEOUT(indexItems().size() >= 2, 60000);
        QTRY_VERIFY(!overlayShown());

        // Created after the first request, so its count covers the retry alone.
        QSignalSpy full(page(), &ImageBgRemoveWorkingPage::sFullSegFile);
        const QString info = QStringLiteral("<root><errorCode>-5</errorCode><errorMessage>failed</errorMessage></root>");
        // Sends the processor's result signal by hand, with a failure code, an empty path and
        // matching error text.
        emit m_processor->sUpdateFullSegmentationResult(1, -5, QString(), info);
        QuestionDialog* retry = nullptr;
        // The inner brackets keep the assignment together inside the macro, which evaluates it
        // again until a dialog is found.
        QTRY_VERIFY((retry = visibleDialog<QuestionDialog>()));
        QCOMPARE(retry->findChild<QAbstractButton*>(QStringLiteral("yesBtn"))->text(), QStringLiteral("Retry"));
        retry->accept();
        QTRY_COMPARE(full.count(), 1);
        // The retry succeeds here, yet the next failure must still not offer another one: success
        // does not renew the offer for this picture.
        QTRY_VERIFY_WITH_TIMEOUT(indexItems().size() >= 2 && sourceBoard()->isSegmentationReady(), 60000);
        QTRY_VERIFY(!overlayShown());

        // The second failure of the same picture only offers the report.
        emit m_processor->sUpdateFullSegmentationResult(1, -5, QString(), info);
        MessageDialog* report = nullptr;
        QTRY_VERIFY((report = visibleDialog<MessageDialog>()));
        QVERIFY(!visibleDialog<QuestionDialog>());
        // Still the one request from the retry, so the second failure has not started another by
        // itself.
        QCOMPARE(full.count(), 1);
        report->hide();
        report->deleteLater();
        chooseTool(TOOL_BRUSH, true);
    }

    // Last: it opens another picture.
    void selectRefusesAPictureOverTheSegmentationLimits()
    {
        const QString big = m_env.path() + QStringLiteral("/big.png");
        // The width of 5000 exceeds 4096 while the height of 3000 does not, so one side over the
        // limit is enough for refusal.
        QImage picture(5000, 3000, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QVERIFY(picture.save(big));
        m_home->gotoImageRemoveBgPage(RemoveBg::IdPhoto);
        QCoreApplication::processEvents();
        QVERIFY(page()->openImageFile(big, false));

        // Box is chosen first so that there is a known tool to return to once Select is refused.
        chooseTool(TOOL_BOX, true);
        QSignalSpy full(page(), &ImageBgRemoveWorkingPage::sFullSegFile);
        // Has to exist before Select is chosen, so that a message shown at once is caught.
        bgtest::ToastCatcher toasts;
        chooseTool(TOOL_SELECT, true);
        QTRY_VERIFY(!toasts.texts.isEmpty());
        QCOMPARE(toasts.texts.first(), QStringLiteral("The image resolution is up to 4096 x 4096 px."));
        // The size is checked before any request is sent.
        QCOMPARE(full.count(), 0);
        // The panel falls back to the box tool, so its buttons agree with the tool still in use.
        QTRY_VERIFY(manual()->findChild<QAbstractButton*>(QStringLiteral("frameBtn"))->isChecked());
        QVERIFY(!manual()->findChild<QAbstractButton*>(QStringLiteral("selectBtn"))->isChecked());
    }
};

WINDOW_TEST_MAIN(TestWorkingPageRefine)

#include "tst_working_page_refine.moc"
