/*
 * Drives a segmentation from its result file to clickable region items, and the crop frame and
 * mask overlay from creation to the cropped picture. newBoard() makes a page and a board and loads
 * a picture from the shared temporary directory; writeRegions() produces result files from masks,
 * and buildAndWatch() runs a build while recording how the item count grows. Builds and overlays
 * finish through the event loop, so the tests poll for completion. The crop item and the mask
 * overlay are reached through static functions and not through a board, so cleanup() confirms that
 * none outlives its test.
 */
#include "backends/cfullsegdata.h"
#include "backends/teskimgprocessor.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "picturemill/testpictures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

// A segmentation's regions become clickable index items on the source board,
// a few at a time; the matting overlays frame the part of the picture to cut.
class TstBoardSegmentation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void tenRegionsArriveInStepsOfThree();
    void secondStartWhileBusyIsIgnored();
    void fileWithoutRegionsEndsAtOnce_data();
    void fileWithoutRegionsEndsAtOnce();
    void realSegmentationGivesOneItemPerUniqueRegion();
    void mattingOverlayFramesThePicture();
    void frameCropsTheSourcePicture();
    void maskOverlayOfTheSourcePicture();

private:
    WbBoardController* newBoard(const QString& picture, bool isSource, QSize pageSize = QSize(600, 400));
    // With regions set, finds items whose index is above 0 and ignores the index argument;
    // otherwise finds those with exactly that index.
    QList<WbGraphicsPixmapItem*> itemsWithIndex(WbBoardController* board, bool regions, int index = 0) const;
    // Starts a build and notes each number of region items the event loop sees.
    QList<int> buildAndWatch(WbBoardController* board, const QString& file);
    QString writeRegions(const QString& name, const QList<QImage>& masks);

    QTemporaryDir m_dir;
    // Filled by newBoard() together with m_boards, so the first page belongs to the first board.
    QList<BoardTestPage*> m_pages;
    QList<WbBoardController*> m_boards;
};

void TstBoardSegmentation::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Points home and cache into the temporary directory before a board exists, so that files
    // written through these paths disappear with it.
    qputenv("HOME", m_dir.path().toUtf8());
    qputenv("XDG_CACHE_HOME", (m_dir.path() + "/cache").toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(BoardTestImages::writePng(m_dir.filePath("wide.png"),
                                      BoardTestImages::halves(QSize(200, 100), Qt::red, Qt::blue)));
    // Red above, blue below: frameCropsTheSourcePicture() relies on this to see which half it cut
    // out.
    QVERIFY(BoardTestImages::writePng(m_dir.filePath("tall.png"),
                                      BoardTestImages::halves(QSize(200, 400), Qt::red, Qt::blue)));
    QVERIFY(BoardTestImages::writePng(m_dir.filePath("discs.png"), testpictures::twoDiscs()));
}

void TstBoardSegmentation::cleanup()
{
    // The result board goes before the source board it refers to.
    while (!m_boards.isEmpty())
        delete m_boards.takeLast();
    qDeleteAll(m_pages);
    m_pages.clear();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    // With the boards gone these static pointers have to be null, or the next test would find an
    // item that no longer exists.
    QVERIFY(!WbGraphicsPixmapItem::cropItem());
    QVERIFY(!WbGraphicsPixmapItem::maskOverlayItem());
}

WbBoardController* TstBoardSegmentation::newBoard(const QString& picture, bool isSource, QSize pageSize)
{
    auto* page = new BoardTestPage(isSource ? "srcImg_wd" : "destImg_wd", pageSize);
    page->show();
    m_pages.append(page);
    auto* board = new WbBoardController(page, page->host->objectName(), isSource);
    m_boards.append(board);
    board->setBoardMode(2);
    board->setWaitSeconds(0);
    board->init();
    // The spy is set up before loading starts so that a signal sent during the call is not missed.
    // wait() looks for a further signal, so it is called only if none has arrived yet; otherwise
    // it would sit out the full minute.
    QSignalSpy added(board, &WbBoardController::sAddImageComplete);
    board->startLoadImage(m_dir.filePath(picture), true, LoadImageTask, QSize(0, 0));
    if (added.isEmpty())
        added.wait(60000);
    return board;
}

QList<WbGraphicsPixmapItem*> TstBoardSegmentation::itemsWithIndex(WbBoardController* board, bool regions,
                                                                  int index) const
{
    QList<WbGraphicsPixmapItem*> found;
    const auto all = board->activeScene()->items();
    for (QGraphicsItem* item : all) {
        // The scene also holds items of other types. This test on the type is what permits the
        // static cast below.
        if (item->type() != QGraphicsItem::UserType + 2)
            continue;
        auto* pixmapItem = static_cast<WbGraphicsPixmapItem*>(item);
        if (regions ? pixmapItem->index() > 0 : pixmapItem->index() == index)
            found.append(pixmapItem);
    }
    return found;
}

// Returns the distinct successive counts of region items, without zeros: ten regions give 3, 6, 9,
// 10. The file must lead to a finished build within a minute.
QList<int> TstBoardSegmentation::buildAndWatch(WbBoardController* board, const QString& file)
{
    QList<int> seen;
    auto look = [&] {
        const int count = itemsWithIndex(board, true).size();
        if (seen.isEmpty() || seen.last() != count)
            seen.append(count);
    };
    QTimer watch;
    // An interval of 0 fires whenever the event loop has handled its pending events, which gives
    // look() a chance to run between two steps of the build.
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, look);
    watch.start();
    board->startFullSegmentation(file);
    // The macro contains a plain return, which does not compile in a function returning a list, so
    // it sits in a lambda. On a timeout the failure is recorded, but this function carries on and
    // returns what it has seen.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(board->isSegmentationReady(), 60000); }();
    watch.stop();
    look(); // the last step also ends the build
    // Zero is what the watcher sees before the first step, and is not a step itself.
    seen.removeAll(0);
    return seen;
}

// Writes masks in the layout of a segmentation result: the PNG as base64 text, the number of
// bright pixels as area, and their bounding box as x, y, width, height. The second block of
// tenBlocks() gives area 200 and the box 20, 9, 20, 10.
QString TstBoardSegmentation::writeRegions(const QString& name, const QList<QImage>& masks)
{
    QJsonArray regions;
    for (const QImage& mask : masks) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A null mask stands for a region whose text is no image.
        if (mask.isNull() || !mask.save(&buffer, "PNG"))
            png = "no image";
        // Values for a null mask. The box lies far outside the test pictures, so it does not
        // overlap the box of a real region.
        QRect box(999, 999, 1, 1);
        int area = 1;
        if (!mask.isNull()) {
            area = 0;
            box = QRect();
            for (int y = 0; y < mask.height(); ++y)
                for (int x = 0; x < mask.width(); ++x)
                    if (qGray(mask.pixel(x, y)) > 127) {
                        ++area;
                        // Uniting with a null rectangle yields the other one, so the first bright
                        // pixel starts the box.
                        box |= QRect(x, y, 1, 1);
                    }
        }
        regions.append(QJsonObject{{"region", QString::fromLatin1(png.toBase64())},
                                   {"area", area},
                                   {"stability_score", 0.9},
                                   {"bbox", QJsonArray{box.x(), box.y(), box.width(), box.height()}}});
    }
    const QJsonObject doc{{"output", QJsonObject{{"regionInfo", regions}}}};
    const QString path = m_dir.filePath(name);
    BoardTestImages::writeBytes(path, QJsonDocument(doc).toJson());
    return path;
}

namespace {
// Ten white blocks on black, each at its own place, none a near-copy of another.
QList<QImage> tenBlocks()
{
    QList<QImage> masks;
    for (int i = 0; i < 10; ++i) {
        QImage mask(200, 100, QImage::Format_RGB32);
        mask.fill(Qt::black);
        // Block i starts at (20 * i, 9 * i), so the last one covers x 180 to 199 and y 81 to 90
        // and still fits the picture. The blocks share no column. The temporary painter ends with
        // this statement, before the mask is copied into the list.
        QPainter(&mask).fillRect(i * 20, i * 9, 20, 10, Qt::white);
        masks.append(mask);
    }
    return masks;
}
}

void TstBoardSegmentation::tenRegionsArriveInStepsOfThree()
{
    WbBoardController* board = newBoard("wide.png", true);
    QVERIFY(board->mainItem());
    const QString file = writeRegions("ten.json", tenBlocks());
    // Ten regions in steps of three leave one for the last step. The intermediate counts prove
    // that the event loop runs between the steps.
    QCOMPARE(buildAndWatch(board, file), QList<int>({3, 6, 9, 10}));

    QSet<int> indexes;
    const auto items = itemsWithIndex(board, true);
    for (WbGraphicsPixmapItem* item : items) {
        indexes.insert(item->index());
        QCOMPARE(item->ratio(), 0.1);
        QCOMPARE(item->opacity(), 0.01);
        QVERIFY(!(item->flags() & QGraphicsItem::ItemIsSelectable));
        // A tenth of the picture, shown over all of it.
        QCOMPARE(item->pixmap().size(), QSize(20, 10));
        QVERIFY(qAbs(item->sceneBoundingRect().width() - board->mainItemSceneRect().width()) < 2);
    }
    QCOMPARE(indexes, QSet<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    QVERIFY(!(board->mainItem()->flags() & QGraphicsItem::ItemIsSelectable));

    // Region colour: white becomes the selection blue at half strength, black nothing.
    WbGraphicsPixmapItem* item = items.first();
    // The format matters: ARGB32 holds colours that are not multiplied by alpha. In a
    // premultiplied image, half strength would pull blue down to about 127 and the test for more
    // than 200 would fail.
    const QImage pixels = item->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int blue = 0;
    int clear = 0;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x) {
            const QRgb p = pixels.pixel(x, y);
            clear += qAlpha(p) == 0;
            // Half strength is an alpha near 127. The range leaves room for rounding and for edge
            // pixels blended when the mask is scaled down to a tenth.
            blue += qAlpha(p) > 100 && qAlpha(p) < 160 && qBlue(p) > 200 && qRed(p) < 40;
        }
    QVERIFY(blue > 0);
    QVERIFY(clear > 0);
    // Under a display the masks are coloured on the GPU.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QVERIFY(board->segmentationFilters()->lastRenderOnGpu());

    // A click on an index item reaches the page.
    auto* page = m_pages.first();
    // The signals are emitted by hand, so this checks the connection to the page and not the hit
    // test. The page logs calls as text, with true written as 1.
    emit item->sIndexItmePressed(item->index(), true);
    emit item->sIndexItmeReplace(item->index(), -1);
    QCOMPARE(page->count(QStringLiteral("onClickedIndexItem %1 1").arg(item->index())), 1);
    QCOMPARE(page->count(QStringLiteral("onReplaceIndexItem %1 -1").arg(item->index())), 1);

    // A new build replaces the region items.
    QCOMPARE(buildAndWatch(board, file).last(), 10);
}

void TstBoardSegmentation::secondStartWhileBusyIsIgnored()
{
    WbBoardController* board = newBoard("wide.png", true);
    const QString ten = writeRegions("ten.json", tenBlocks());
    const QString one = writeRegions("one.json", tenBlocks().mid(0, 1));
    board->startFullSegmentation(ten);
    // The build needs the event loop, so it cannot be finished yet. The second call therefore
    // meets a busy board, and its single region must not replace the ten.
    QVERIFY(!board->isSegmentationReady());
    board->startFullSegmentation(one);
    QTRY_VERIFY_WITH_TIMEOUT(board->isSegmentationReady(), 60000);
    QCOMPARE(itemsWithIndex(board, true).size(), 10);
}

void TstBoardSegmentation::fileWithoutRegionsEndsAtOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no regions") << QByteArray("{\"output\":{\"regionInfo\":[]}}");
    QTest::newRow("not JSON") << QByteArray("garbage");
    QTest::newRow("missing file") << QByteArray();
}

void TstBoardSegmentation::fileWithoutRegionsEndsAtOnce()
{
    QFETCH(QByteArray, content);
    WbBoardController* board = newBoard("wide.png", true);
    const QString file = m_dir.filePath("empty.json");
    // The rows share one directory, so a file from an earlier row has to go first. Empty content
    // means that no file is written at all.
    QFile::remove(file);
    if (!content.isEmpty())
        QVERIFY(BoardTestImages::writeBytes(file, content));
    QSignalSpy hidden(board, &WbBoardController::shideLoading);
    board->startFullSegmentation(file);
    QTRY_VERIFY_WITH_TIMEOUT(board->isSegmentationReady(), 60000);
    // The loading display has to be taken down even if there is nothing to build, or it would stay
    // up for good.
    QVERIFY(!hidden.isEmpty());
    QCOMPARE(itemsWithIndex(board, true).size(), 0);

    // A region that does not decode adds no item; the others keep their numbers.
    QList<QImage> masks = tenBlocks().mid(0, 3);
    masks[1] = QImage();
    // Also shows that the board accepts a new build after one that ended without regions. Of three
    // regions the middle one cannot be decoded, which leaves two items.
    QCOMPARE(buildAndWatch(board, writeRegions("gap.json", masks)).last(), 2);
    QSet<int> indexes;
    for (WbGraphicsPixmapItem* item : itemsWithIndex(board, true))
        indexes.insert(item->index());
    QCOMPARE(indexes.size(), 2);
    QVERIFY(!indexes.contains(0));
}

void TstBoardSegmentation::realSegmentationGivesOneItemPerUniqueRegion()
{
    WbBoardController* board = newBoard("discs.png", true);
    TeskImgProcessor processor;
    QSignalSpy answered(&processor, &TeskImgProcessor::sUpdateFullSegmentationResult);
    processor.fullSegmentationByAliApi(m_dir.filePath("discs.png"));
    // wait() returns false if the answer came during the call itself, hence the second condition.
    QVERIFY(answered.wait(60000) || !answered.isEmpty());
    QCOMPARE(answered.first().at(1).toInt(), 0);
    const QString file = answered.first().at(2).toString();

    CFullSegData reference(file);
    int expected = 0;
    // Reads the same result file independently of the board. Regions whose image does not decode
    // are left out of the expected number, as the board adds no item for them.
    for (const auto& region : reference.uniqueRegions())
        expected += imageFromBase64(region->region) ? 1 : 0;
    QVERIFY(expected >= 2);

    buildAndWatch(board, file);
    const auto items = itemsWithIndex(board, true);
    QCOMPARE(items.size(), expected);
    QSet<int> indexes;
    for (WbGraphicsPixmapItem* item : items)
        indexes.insert(item->index());
    QCOMPARE(indexes.size(), expected);
    for (int index : qAsConst(indexes))
        QVERIFY(index >= 1 && index <= reference.uniqueRegions().size());
}

void TstBoardSegmentation::mattingOverlayFramesThePicture()
{
    WbBoardController* board = newBoard("tall.png", true);
    QVERIFY(board->backgroundItem());
    board->setMattingCropMode(true);
    // Any value other than 0 would do: starting the crop has to reset the flags, which is checked
    // below.
    board->setDelegateFlagsOn(5);
    board->startMattingCrop();
    QTRY_VERIFY_WITH_TIMEOUT(WbGraphicsPixmapItem::cropItem() && WbGraphicsPixmapItem::maskOverlayItem(), 60000);
    WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
    WbGraphicsPixmapItem* overlay = WbGraphicsPixmapItem::maskOverlayItem();
    QCOMPARE(board->delegateFlagsOn(), 0);
    QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::MattingCropMode));
    // 300 x 300 at most, and never wider than the picture.
    QCOMPARE(board->cropFrameSize(), QSizeF(200, 300));
    QCOMPARE(frame->index(), int(WbGraphicsPixmapItem::CropIndex));
    QCOMPARE(overlay->index(), int(WbGraphicsPixmapItem::MaskOverlayIndex));
    QVERIFY(frame->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(overlay->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(qAlpha(overlay->pixmap().toImage().pixel(5, 5)), 127);

    // The frame over all of the picture is the whole picture in source pixels.
    QSignalSpy sized(board, &WbBoardController::sEfficientSize);
    board->updateCropRect();
    QCOMPARE(sized.count(), 1);
    const QSize whole = sized.first().first().toSize();
    QVERIFY(qAbs(whole.width() - 200) <= 2 && qAbs(whole.height() - 400) <= 2);
    const QRectF path = WbGraphicsScene::cropPath().boundingRect();
    // The path is in scene coordinates with the picture centred on the origin, so a 200 x 400
    // picture starts at (-100, -200).
    QVERIFY(qAbs(path.left() + 100) <= 2 && qAbs(path.top() + 200) <= 2);

    // The frame's buttons reach the page.
    auto* page = m_pages.first();
    emit frame->sCropOK();
    emit frame->sCropCancle();
    QCOMPARE(page->count("onCropOK"), 1);
    QCOMPARE(page->count("onCropCancle"), 1);

    // Without the crop mode the plain crop tool is chosen.
    board->activeScene()->removeOverlayItems();
    QVERIFY(!WbGraphicsPixmapItem::cropItem());
    board->setMattingCropMode(false);
    board->startMattingCrop();
    QTRY_VERIFY_WITH_TIMEOUT(WbGraphicsPixmapItem::cropItem() != nullptr, 60000);
    QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::MattingCrop));
    // One overlay, not two: the one from the first round has really left the scene.
    QCOMPARE(itemsWithIndex(board, false, WbGraphicsPixmapItem::MaskOverlayIndex).size(), 1);
}

void TstBoardSegmentation::frameCropsTheSourcePicture()
{
    WbBoardController* board = newBoard("tall.png", true);
    board->startMattingCrop();
    QTRY_VERIFY_WITH_TIMEOUT(WbGraphicsPixmapItem::cropItem() != nullptr, 60000);
    WbGraphicsPixmapItem* frame = WbGraphicsPixmapItem::cropItem();
    // The user shrinks the frame to the lower half of the picture.
    const QRectF before = frame->sceneBoundingRect();
    // Combined with the existing transform, so the frame keeps its scale to the picture and is
    // merely halved in height. Moved down to the old middle, it covers the lower 200 of 400 rows.
    frame->setTransform(QTransform::fromScale(1, 0.5), true);
    frame->setPos(frame->pos().x(), before.center().y());
    QSignalSpy sized(board, &WbBoardController::sEfficientSize);
    board->updateCropRect();
    QCOMPARE(sized.count(), 1);
    const QSize half = sized.first().first().toSize();
    QVERIFY(qAbs(half.width() - 200) <= 2 && qAbs(half.height() - 200) <= 2);

    QSignalSpy changed(board, &WbBoardController::schangeEditImage);
    board->activeScene()->cropImage(QString());
    QCOMPARE(changed.count(), 1);
    QImage* result = board->resultImage();
    QVERIFY(result);
    // The cropped image must have exactly the size that updateCropRect() announced.
    QCOMPARE(result->size(), half);
    // Only the blue lower half is left.
    QCOMPARE(result->pixel(result->width() / 2, 5), qRgb(0, 0, 255));
    QCOMPARE(result->pixel(result->width() / 2, result->height() - 5), qRgb(0, 0, 255));
}

void TstBoardSegmentation::maskOverlayOfTheSourcePicture()
{
    WbBoardController* source = newBoard("wide.png", true);
    WbBoardController* result = newBoard("wide.png", false);
    // The result board refers to the source board from here on, which is why cleanup() deletes
    // boards in reverse order of creation.
    result->setSourceBoard(source);
    QVERIFY(result->backgroundItem());

    QSignalSpy background(result, &WbBoardController::backgroundChanged);
    result->setMaskOverlayVisible(true);
    // Showing the overlay twice must not stack a second item, yet the background change is still
    // signalled for both calls.
    result->setMaskOverlayVisible(true);
    QVERIFY(background.count() >= 2);
    QVERIFY(!result->isColourBackground());
    const auto overlays = itemsWithIndex(result, false, WbGraphicsPixmapItem::MaskOverlayIndex);
    QCOMPARE(overlays.size(), 1);
    QCOMPARE(WbGraphicsPixmapItem::maskOverlayItem(), overlays.first());
    QCOMPARE(overlays.first()->opacity(), 0.2);
    QCOMPARE(overlays.first()->pixmap().size(), source->editImage()->size());

    result->setMaskOverlayVisible(false);
    // Hiding the overlay returns the board to its colour background and clears the static pointer
    // along with the item.
    QVERIFY(result->isColourBackground());
    QVERIFY(!WbGraphicsPixmapItem::maskOverlayItem());
    QCOMPARE(itemsWithIndex(result, false, WbGraphicsPixmapItem::MaskOverlayIndex).size(), 0);
}

QTEST_MAIN(TstBoardSegmentation)
#include "tst_board_segmentation.moc"
