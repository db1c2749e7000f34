/*
 * Drives a pair of boards through Qt Test: a result board holding a 200 by 100 white picture and a
 * source board holding a red one of the same size. Tests feed pen input or region items into the
 * result board's scene, wait for a merge where one is started, then read pixels from the processed
 * image, the selection mask or the manually edited image. Because the pictures differ in colour, a
 * pixel shows which board it came from. The drawing controller is a shared instance that outlives
 * each test, so its tool, pen and brush mode have to be set before they are relied on.
 */
#include "backends/cfullsegdata.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgraphicsstrokesgroup.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "support/emission_count.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// Erase and restore strokes drawn on a result board merge into its picture,
// with the source board's picture brought back by restore strokes.
class TstBoardMerge : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this slot once before the tests, and runs init() and cleanup() around each one.
    // The other private slots are the tests themselves.
    void initTestCase();
    void init();
    void cleanup();
    void eraseThenRestoreWithUndoAndRedo();
    void scribbleStopsAfterTheMasks();
    void selectionMaskOfIndexItems();
    void selectionKeepsTheRegionsResolution();
    void indexItemOpacityAndRemoval();

private:
    // The caller owns the returned board and must delete it; the page has to exist first.
    WbBoardController* newBoard(BoardTestPage* page, bool isSource, const QString& path);
    // Draws a horizontal stroke across the picture's middle and waits for its merge.
    bool strokeAcross(int brushMode);
    // Takes a member function pointer so that undo and redo share the same wait.
    bool mergeAgain(void (WbBoardController::*step)());
    QRgb centre() const;
    QRgb corner() const;
    int groupCount() const;

    QTemporaryDir m_dir;
    BoardTestPage* m_resultPage = nullptr;
    BoardTestPage* m_sourcePage = nullptr;
    WbBoardController* m_result = nullptr;
    WbBoardController* m_source = nullptr;
};

void TstBoardMerge::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points the standard writable locations at test directories, so a run leaves the user's own
    // settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    BoardTestImages::writePng(m_dir.filePath("white.png"),
                              BoardTestImages::halves(QSize(200, 100), Qt::white, Qt::white));
    BoardTestImages::writePng(m_dir.filePath("red.png"), BoardTestImages::halves(QSize(200, 100), Qt::red, Qt::red));
}

WbBoardController* TstBoardMerge::newBoard(BoardTestPage* page, bool isSource, const QString& path)
{
    auto* board = new WbBoardController(page, page->host->objectName(), isSource);
    board->setBoardMode(2);
    board->setWaitSeconds(0);
    board->init();
    // The spy is connected before the load starts, so an early completion signal is still
    // recorded.
    QSignalSpy added(board, &WbBoardController::sAddImageComplete);
    board->startLoadImage(path, true, LoadImageTask, QSize(0, 0));
    if (!added.wait(60000) && added.isEmpty())
        return board;
    return board;
}

// Builds fresh pages and boards for each test, so no merge steps or scene items carry over. The
// source board is created before the result board is linked to it.
void TstBoardMerge::init()
{
    m_resultPage = new BoardTestPage("destImg_wd", QSize(600, 450));
    m_resultPage->show();
    m_sourcePage = new BoardTestPage("srcImg_wd", QSize(300, 200));
    m_source = newBoard(m_sourcePage, true, m_dir.filePath("red.png"));
    m_result = newBoard(m_resultPage, false, m_dir.filePath("white.png"));
    m_result->setPaintInput(true);
    m_result->setSourceBoard(m_source);
    QVERIFY(m_result->mainItem());
    QVERIFY(m_result->editImage());
    WbDrawingController::instance()->setPenColors(QStringLiteral("#FF3333"), QStringLiteral("#F7A3A6"), 1);
    WbDrawingController::instance()->setPenWidth(20);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Pen);
}

// Deletes the boards before the pages they were constructed on, then puts the shared controller
// back to the selector tool.
void TstBoardMerge::cleanup()
{
    delete m_result;
    delete m_source;
    delete m_resultPage;
    delete m_sourcePage;
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

bool TstBoardMerge::strokeAcross(int brushMode)
{
    WbDrawingController::instance()->setBrushMode(brushMode);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Pen);
    // Counting starts before any input is sent, so a merge that finishes during the release is not
    // missed.
    EmissionCount merged(m_result, &WbBoardController::sMergeChanged);
    WbGraphicsScene* scene = m_result->activeScene();
    const QRectF main = m_result->mainItemSceneRect();
    const double y = main.center().y();
    // The stroke starts 20 units left of the picture and ends 20 units right of it, so it crosses
    // both edges. It runs at mid height, covering the pixel centre() reads and staying clear of
    // the one corner() reads.
    scene->inputDevicePress(QPointF(main.left() - 20, y), 1.0);
    for (int i = 0; i <= 10; ++i)
        scene->inputDeviceMove(QPointF(main.left() + i * main.width() / 10, y), 1.0);
    scene->inputDeviceMove(QPointF(main.right() + 20, y), 1.0);
    scene->inputDeviceRelease(-1);
    return merged.waitFor();
}

bool TstBoardMerge::mergeAgain(void (WbBoardController::*step)())
{
    EmissionCount merged(m_result, &WbBoardController::sMergeChanged);
    (m_result->*step)();
    return merged.waitFor();
}

// Reads the middle pixel of the 200 by 100 image. With no processed image it returns 0, whose
// alpha matches an erased pixel, so a test that must tell the two apart has to check
// processedImage() as well.
QRgb TstBoardMerge::centre() const
{
    const QImage* image = m_result->processedImage();
    return image ? image->pixel(100, 50) : 0;
}

QRgb TstBoardMerge::corner() const
{
    const QImage* image = m_result->processedImage();
    return image ? image->pixel(2, 2) : 0;
}

// Scans the whole scene, child items included, and counts those whose type is UserType + 14.
int TstBoardMerge::groupCount() const
{
    int count = 0;
    const auto all = m_result->activeScene()->items();
    for (QGraphicsItem* item : all)
        count += item->type() == QGraphicsItem::UserType + 14 ? 1 : 0;
    return count;
}

void TstBoardMerge::eraseThenRestoreWithUndoAndRedo()
{
    QVERIFY(strokeAcross(1));
    QVERIFY(m_result->processedImage());
    QCOMPARE(m_result->processedImage()->size(), QSize(200, 100));
    QCOMPARE(qAlpha(centre()), 0);
    QCOMPARE(corner(), qRgb(255, 255, 255));
    // Polled rather than compared once, because the items may leave the scene after the merge
    // signal has arrived.
    QTRY_COMPARE(groupCount(), 0);
    QCOMPARE(m_result->mergeStepCount(), 1);

    // Restoring gives red, not the white that was there before the erase, which proves the pixels
    // come from the source board.
    QVERIFY(strokeAcross(2));
    QCOMPARE(centre(), qRgb(255, 0, 0));
    QCOMPARE(corner(), qRgb(255, 255, 255));

    QVERIFY(mergeAgain(&WbBoardController::mergeUndo));
    QCOMPARE(qAlpha(centre()), 0);
    QVERIFY(mergeAgain(&WbBoardController::mergeRedo));
    QCOMPARE(centre(), qRgb(255, 0, 0));

    // A new stroke after an undo drops the undone record.
    QVERIFY(mergeAgain(&WbBoardController::mergeUndo));
    QVERIFY(strokeAcross(1));
    // Erase and restore made two records and the undo took back the second. The new stroke takes
    // its place, giving 2; keeping the undone record would give 3.
    QCOMPARE(m_result->mergeStepCount(), 2);
    QCOMPARE(qAlpha(centre()), 0);

    // Undoing everything shows the base again.
    QVERIFY(mergeAgain(&WbBoardController::mergeUndo));
    QVERIFY(mergeAgain(&WbBoardController::mergeUndo));
    QVERIFY(!m_result->processedImage());

    m_result->mergeReset();
    QCOMPARE(m_result->mergeStepCount(), 0);
}

// With the scribble switch on, a stroke ends in one request signal and no processed image. The
// picture changes only once setScribbleResult() supplies two image files.
void TstBoardMerge::scribbleStopsAfterTheMasks()
{
    m_result->setScribbleSwitch(true);
    QSignalSpy scribble(m_result, &WbBoardController::sScribbleImgProcessing);
    QVERIFY(strokeAcross(1));
    QCOMPARE(scribble.count(), 1);
    QVERIFY(!m_result->processedImage());

    QImage removed(200, 100, QImage::Format_ARGB32);
    removed.fill(Qt::transparent);
    // The temporary painter ends with the statement, so the image is no longer being painted on
    // when it is saved.
    QPainter(&removed).fillRect(0, 0, 50, 100, Qt::black);
    QImage added(200, 100, QImage::Format_ARGB32);
    added.fill(Qt::transparent);
    QPainter(&added).fillRect(150, 0, 50, 100, Qt::blue);
    removed.save(m_dir.filePath("a.png"));
    added.save(m_dir.filePath("b.png"));
    m_result->setScribbleResult(m_dir.filePath("a.png"), m_dir.filePath("b.png"));
    QVERIFY(m_result->processedImage());
    // The first file's opaque area, x 0 to 49, is cut out, so x = 10 is transparent. The second
    // file's area, x 150 to 199, is laid on top, so x = 190 is blue. x = 100 lies in neither and
    // stays white.
    QCOMPARE(qAlpha(m_result->processedImage()->pixel(10, 50)), 0);
    QCOMPARE(m_result->processedImage()->pixel(100, 50), qRgb(255, 255, 255));
    QCOMPARE(m_result->processedImage()->pixel(190, 50), qRgb(0, 0, 255));
}

// A cut-out of the white picture: its left half kept, its right half cleared.
static QImage halfCutOut()
{
    QImage cutOut(200, 100, QImage::Format_ARGB32);
    cutOut.fill(Qt::transparent);
    QPainter(&cutOut).fillRect(0, 0, 100, 100, Qt::white);
    return cutOut;
}

void TstBoardMerge::selectionMaskOfIndexItems()
{
    WbGraphicsScene* scene = m_result->activeScene();
    // The mask has to be merged before it is fetched. With no index items it is still created, at
    // picture size and fully transparent.
    scene->mergeIndexMasks();
    QImage* mask = scene->maskImageA();
    QVERIFY(mask);
    QCOMPARE(mask->size(), QSize(200, 100));
    QCOMPARE(qAlpha(mask->pixel(100, 50)), 0);

    // Nothing selected: the cut-out stays as it was, whichever the mode.
    const QImage cutOut = halfCutOut();
    for (int mode : {1, 2}) {
        WbDrawingController::instance()->setBrushMode(mode);
        // The outcome is read from the board's manualEditImage(). Each call is given the same
        // cut-out, so the modes do not build on each other.
        scene->applyBrushMask(mask, cutOut);
        QVERIFY(m_result->manualEditImage());
        QCOMPARE(m_result->manualEditImage()->pixel(20, 50), qRgb(255, 255, 255));
        QCOMPARE(qAlpha(m_result->manualEditImage()->pixel(150, 50)), 0);
    }

    // A pressed index item over the middle becomes the selection.
    QPixmap region(200, 100);
    region.fill(Qt::transparent);
    // The region covers x 50 to 149, so it straddles the cut-out's edge at x = 100 and overlaps
    // both its kept and its cleared half.
    QPainter(&region).fillRect(50, 0, 100, 100, QColor(18, 140, 241));
    WbGraphicsPixmapItem* item = scene->addPixmap(region, nullptr);
    item->setIndex(1);
    item->setRatio(1.0);
    item->setPressed(true);
    scene->mergeIndexMasks();
    // Fetched again after the second merge, so the test does not depend on the earlier pointer
    // staying valid.
    mask = scene->maskImageA();
    QCOMPARE(qAlpha(mask->pixel(20, 50)), 0);
    QCOMPARE(qAlpha(mask->pixel(70, 50)), 255);
    QCOMPARE(qAlpha(mask->pixel(180, 50)), 0);

    // Erase takes the region out of the cut-out; restore adds the photo's
    // (red) pixels to it. What lies outside the region keeps the cut-out's.
    struct Expected
    {
        int mode;
        // Expected colours at x = 20 (outside the region, kept half), x = 70 (inside, kept half)
        // and x = 120 (inside, cleared half).
        QRgb kept, inside, insideCleared;
    };
    const QRgb cleared = qRgba(0, 0, 0, 0);
    for (const Expected& e : {Expected {1, qRgb(255, 255, 255), cleared, cleared},
                              Expected {2, qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(255, 0, 0)}}) {
        WbDrawingController::instance()->setBrushMode(e.mode);
        scene->applyBrushMask(mask, cutOut);
        const QImage edited = m_result->manualEditImage()->convertToFormat(QImage::Format_ARGB32);
        // Two fully transparent pixels count as equal whatever colour bits they carry; otherwise
        // the whole value must match.
        const auto same = [](QRgb a, QRgb b) { return qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b); };
        QVERIFY2(same(edited.pixel(20, 50), e.kept), qPrintable(QString::number(e.mode)));
        QVERIFY2(same(edited.pixel(70, 50), e.inside), qPrintable(QString::number(e.mode)));
        QVERIFY2(same(edited.pixel(120, 50), e.insideCleared), qPrintable(QString::number(e.mode)));
        QVERIFY2(same(edited.pixel(180, 50), cleared), qPrintable(QString::number(e.mode)));
    }
    scene->freeMaskImages();
    QVERIFY(!scene->maskImageA());
}

// The selection follows the region's own mask, not the tenth the item shows.
void TstBoardMerge::selectionKeepsTheRegionsResolution()
{
    QImage full(200, 100, QImage::Format_RGB32);
    full.fill(Qt::black);
    // A QRect built from two points includes both, so this fills x 55 to 144: 90 columns by 100
    // rows, matching the area and bbox written below.
    QPainter(&full).fillRect(QRect(QPoint(55, 0), QPoint(144, 99)), Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(full.save(&buffer, "PNG"));
    const QJsonObject region {{"region", QString::fromLatin1(png.toBase64())},
                              {"area", 90 * 100},
                              {"stability_score", 0.9},
                              {"bbox", QJsonArray {55, 0, 90, 100}}};
    const QJsonObject doc {{"output", QJsonObject {{"regionInfo", QJsonArray {region}}}}};
    QFile file(m_dir.filePath("regions.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(doc).toJson());
    // Closing flushes the data to disk before the loader opens the file by name.
    file.close();
    WbGraphicsScene* scene = m_result->activeScene();
    CFullSegData* regions = m_result->segmentationFilters();
    regions->loadRegions(file.fileName());
    QCOMPARE(regions->uniqueRegions().size(), 1);

    // The item shows the region at a tenth, as the board builds it.
    const QImage tenth = full.scaled(20, 10, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    WbGraphicsPixmapItem* item = scene->addPixmap(QPixmap::fromImage(tenth), nullptr);
    item->setIndex(1);
    // The ratio matches the scaling: 20 / 200 = 0.1.
    item->setRatio(0.1);
    item->setPressed(true);
    scene->mergeIndexMasks();
    const QImage* mask = scene->maskImageA();
    QVERIFY(mask);
    // Checks each column and its mirror image, so 54 also tests 145, the pixels just outside the
    // region. At a tenth, columns 50 to 59 share one pixel, so a mask enlarged from the item could
    // not be clear at 54 and set at 55.
    for (int x : {0, 52, 54}) {
        QVERIFY2(qAlpha(mask->pixel(x, 50)) == 0, qPrintable(QString::number(x)));
        QVERIFY2(qAlpha(mask->pixel(199 - x, 50)) == 0, qPrintable(QString::number(199 - x)));
    }
    for (int x : {55, 57, 100, 142, 144})
        QVERIFY2(qAlpha(mask->pixel(x, 50)) == 255, qPrintable(QString::number(x)));
    scene->freeMaskImages();
}

void TstBoardMerge::indexItemOpacityAndRemoval()
{
    WbGraphicsScene* scene = m_result->activeScene();
    QPixmap region(20, 20);
    region.fill(Qt::blue);
    QList<WbGraphicsPixmapItem*> items;
    // Two items share index 3, to show that the opacity change affects only the one added last.
    for (int index : {3, 2, 3}) {
        WbGraphicsPixmapItem* item = scene->addPixmap(region, nullptr);
        item->setIndex(index);
        item->setPressed(true);
        items.append(item);
    }
    scene->changeIndexItemOpacity(3, false);
    QVERIFY(items.at(0)->isPressed());
    QVERIFY(items.at(1)->isPressed());
    QVERIFY(!items.at(2)->isPressed());
    QVERIFY(items.at(2)->opacity() < 0.1);
    scene->removeIndexItems();
    // Adds 1 for each item of the pixmap type with an index above 0. The type is tested first, so
    // the cast is reached only for matching items.
    int left = 0;
    const auto all = scene->items();
    for (QGraphicsItem* item : all)
        left += item->type() == QGraphicsItem::UserType + 2 && static_cast<WbGraphicsPixmapItem*>(item)->index() > 0;
    QCOMPARE(left, 0);
    // Removing the index items must leave the board's main picture in place.
    QVERIFY(m_result->mainItem());
}

// Supplies main() with an application object, which the boards and pages need. The .moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstBoardMerge)
#include "tst_board_merge.moc"
