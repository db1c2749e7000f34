/*
 * Loads a 200 x 100 picture whose red and green values hold each pixel's own column and row, crops
 * it through the scene, and reads those colours back to prove which region was cut out. Before
 * each test a new page and board are built and the picture is loaded; the test then places a
 * frame, sets the crop path as a separate step, calls cropImage and waits for two board signals.
 * The frame, the mask overlay and the crop path are read through static functions rather than from
 * one board, so tests have to leave them empty for each other.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "support/emission_count.h"

#include <QThreadPool>
#include <QtTest>

// A frame over the board's picture cuts the framed part out as the board's
// new result image, straight or rotated, on the GUI thread or from a pool.
class TstBoardCrop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void straightFrameGivesTheClippedRectangle();
    void rotatedFrameClearsTheCorners_data();
    void rotatedFrameClearsTheCorners();
    void unwritableSavePathStillCrops();
    void nothingHappensWithoutPathOrFrame_data();
    void nothingHappensWithoutPathOrFrame();
    void overlayItemsAreRemovedFromTheirOwnSceneOnly();

private:
    // A crop frame of `size` image pixels centred on `centre` (image pixels
    // from the picture's centre), turned by `angle` degrees.
    WbGraphicsPixmapItem* addFrame(QSizeF size, QPointF centre, double angle);
    // The crop path the board gives the scene for the frame: its bounds in image pixels.
    void frameToCropPath(WbGraphicsPixmapItem* frame);
    // True only if both board signals arrive; a pool run also has to have executed off the calling
    // thread.
    bool cropAndWait(const QString& savePath, bool fromPool);
    // Columns 0 to 199 and rows 0 to 99 each fit in one colour byte, so image pixel (50, 35) reads
    // as red 50, green 35.
    static QRgb pictureAt(int x, int y) { return qRgb(x, y, 128); }

    QTemporaryDir m_dir;
    BoardTestPage* m_page = nullptr;
    WbBoardController* m_board = nullptr;
};

void TstBoardCrop::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Moves the QStandardPaths locations to test folders, away from the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    // Every pixel tells where it came from.
    QImage picture(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, pictureAt(x, y));
    // PNG is lossless, which the exact pixel comparisons after loading depend on.
    QVERIFY(BoardTestImages::writePng(m_dir.filePath("picture.png"), picture));
}

void TstBoardCrop::init()
{
    m_page = new BoardTestPage("srcImg_wd", QSize(600, 400));
    m_page->show();
    m_board = new WbBoardController(m_page, m_page->host->objectName(), true);
    m_board->setBoardMode(2);
    m_board->setWaitSeconds(0);
    m_board->init();
    // The spy has to be connected before the load starts, or a signal sent during the call would
    // go uncounted.
    QSignalSpy added(m_board, &WbBoardController::sAddImageComplete);
    m_board->startLoadImage(m_dir.filePath("picture.png"), true, LoadImageTask, QSize(0, 0));
    // wait() reports only signals that arrive while it waits, so one already recorded is accepted
    // by the second test.
    QVERIFY(added.wait(60000) || !added.isEmpty());
    QVERIFY(m_board->mainItem());
    // addFrame multiplies by this ratio and frameToCropPath divides by it, so zero would break
    // both.
    QVERIFY(m_board->getImageRatio() > 0);
}

void TstBoardCrop::cleanup()
{
    // The path is cleared while there is still a scene to call, as the next test reads it through
    // the same static functions.
    m_board->activeScene()->setCropPath(QPainterPath());
    delete m_board;
    delete m_page;
    // Both static pointers must be null once the board is gone; otherwise the next test would
    // start with pointers to deleted items.
    QVERIFY(!WbGraphicsPixmapItem::cropItem());
    QVERIFY(!WbGraphicsPixmapItem::maskOverlayItem());
}

WbGraphicsPixmapItem* TstBoardCrop::addFrame(QSizeF size, QPointF centre, double angle)
{
    const double r = m_board->getImageRatio();
    QPixmap clear(size.toSize());
    clear.fill(Qt::transparent);
    WbGraphicsPixmapItem* frame = m_board->activeScene()->addPixmap(clear, nullptr);
    frame->setIndex(WbGraphicsPixmapItem::CropIndex);
    const QPointF half(size.width() / 2, size.height() / 2);
    // QTransform applies the last call first: the centre of a 60 x 40 frame, (30, 20), moves to
    // the origin, then the frame is turned and scaled. It therefore turns about its centre, not
    // its corner.
    frame->setTransform(QTransform().scale(r, r).rotate(angle).translate(-half.x(), -half.y()));
    frame->setPos(centre * r);
    WbGraphicsPixmapItem::setCropItem(frame);
    return frame;
}

// A turned frame gives its upright bounding box, not its own outline. For 60 x 40 at 30 degrees
// that is about 72.0 x 64.6 image pixels, once the division by the ratio has undone the scale from
// addFrame.
void TstBoardCrop::frameToCropPath(WbGraphicsPixmapItem* frame)
{
    const double r = m_board->getImageRatio();
    const QRectF scene = frame->sceneBoundingRect();
    QPainterPath path;
    path.addRect(QRectF(scene.topLeft() / r, scene.size() / r));
    m_board->activeScene()->setCropPath(path);
}

bool TstBoardCrop::cropAndWait(const QString& savePath, bool fromPool)
{
    EmissionCount changed(m_board, &WbBoardController::schangeEditImage);
    EmissionCount sized(m_board, &WbBoardController::sThreadChangeSize);
    WbGraphicsScene* scene = m_board->activeScene();
    if (fromPool) {
        QThread* gui = QThread::currentThread();
        QAtomicInt offGui = 0;
        QThreadPool::globalInstance()->start([scene, savePath, gui, &offGui] {
            // Stays 0 if the task ran on the calling thread, and the pool run then counts as
            // failed.
            offGui.storeRelease(QThread::currentThread() != gui);
            scene->cropImage(savePath);
        });
        // This blocks the GUI thread without running its event loop, so anything the crop posts to
        // it stays queued until the call returns. A crop that needed the GUI thread in order to
        // finish would be stuck here.
        QThreadPool::globalInstance()->waitForDone(30000);
        if (!offGui.loadAcquire())
            return false;
    } else {
        scene->cropImage(savePath);
    }
    return changed.waitFor() && sized.waitFor();
}

void TstBoardCrop::straightFrameGivesTheClippedRectangle()
{
    addFrame(QSizeF(60, 40), QPointF(-20, 5), 0);
    QPainterPath path;
    // The same rectangle as the frame, worked out by hand: left is -20 - 30 = -50 and top is 5 -
    // 20 = -15.
    path.addRect(QRectF(-50, -15, 60, 40));
    m_board->activeScene()->setCropPath(path);
    QCOMPARE(WbGraphicsScene::cropSize(), QSize(60, 40));
    // Stands in for the result of an earlier effect; the crop has to drop it, which is checked
    // below.
    m_board->setProcessedImage(new QImage(10, 10, QImage::Format_ARGB32));

    const QString saved = m_dir.filePath("straight.png");
    QVERIFY(cropAndWait(saved, false));
    QVERIFY(!m_board->processedImage());
    QImage* result = m_board->resultImage();
    QVERIFY(result);
    QCOMPARE(result->size(), QSize(60, 40));
    // Image pixel (50, 35) lies at (-50, -15) from the centre of a 200 x 100 picture.
    for (const QPoint& p : {QPoint(0, 0), QPoint(59, 0), QPoint(0, 39), QPoint(59, 39), QPoint(30, 20)})
        QCOMPARE(result->pixel(p), pictureAt(50 + p.x(), 35 + p.y()));
    QCOMPARE(m_board->targetSize(), QSize(60, 40));
    // The file may load in another pixel format than the result has, so both are converted before
    // comparing.
    QCOMPARE(QImage(saved).convertToFormat(QImage::Format_ARGB32), result->convertToFormat(QImage::Format_ARGB32));
    // The main item shows the crop.
    QCOMPARE(m_board->mainItem()->pixmap().size(), QSize(60, 40));
}

void TstBoardCrop::rotatedFrameClearsTheCorners_data()
{
    QTest::addColumn<bool>("fromPool");
    QTest::newRow("GUI thread") << false;
    QTest::newRow("pool thread") << true;
}

void TstBoardCrop::rotatedFrameClearsTheCorners()
{
    QFETCH(bool, fromPool);
    WbGraphicsPixmapItem* frame = addFrame(QSizeF(60, 40), QPointF(0, 0), 30);
    frameToCropPath(frame);
    const QSize size = WbGraphicsScene::cropSize();
    // The bool becomes 0 or 1, giving each row its own file, so one row cannot pass on the other's
    // output.
    const QString saved = m_dir.filePath(QStringLiteral("rotated%1.png").arg(fromPool));
    QVERIFY(cropAndWait(saved, fromPool));
    QImage* result = m_board->resultImage();
    QVERIFY(result);
    QCOMPARE(result->size(), size);
    // Last column and row; the points below lie one pixel inside each corner, in the triangles
    // that the turned frame leaves uncovered.
    const int w = size.width() - 1;
    const int h = size.height() - 1;
    for (const QPoint& p : {QPoint(1, 1), QPoint(w - 1, 1), QPoint(1, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(qAlpha(result->pixel(p)), 0);
    // Inside the frame the picture stays as it was.
    const QPoint mid(size.width() / 2, size.height() / 2);
    // The path is measured from the picture's centre, so adding half of 200 x 100 gives image
    // pixels: about (64.0, 17.7) here.
    const QPointF topLeft = WbGraphicsScene::cropPath().boundingRect().topLeft() + QPointF(100, 50);
    const QRgb inside = result->pixel(mid);
    QCOMPARE(qAlpha(inside), 255);
    // The box has fractional edges, so the colour may be off by one column or row.
    QVERIFY(qAbs(qRed(inside) - int(topLeft.x() + mid.x())) <= 1);
    QVERIFY(qAbs(qGreen(inside) - int(topLeft.y() + mid.y())) <= 1);
    // The saved file holds the straight crop, corners included.
    const QImage file(saved);
    QCOMPARE(file.size(), size);
    QCOMPARE(qAlpha(file.pixel(1, 1)), 255);
}

void TstBoardCrop::unwritableSavePathStillCrops()
{
    addFrame(QSizeF(40, 40), QPointF(0, 0), 0);
    QPainterPath path;
    path.addRect(QRectF(-20, -20, 40, 40));
    m_board->activeScene()->setCropPath(path);
    // The folders in this path are not created here; the crop still has to send both signals.
    QVERIFY(cropAndWait(m_dir.filePath("no/such/folder/crop.png"), false));
    QVERIFY(m_board->resultImage());
    QCOMPARE(m_board->resultImage()->size(), QSize(40, 40));
}

void TstBoardCrop::nothingHappensWithoutPathOrFrame_data()
{
    QTest::addColumn<bool>("withPath");
    QTest::addColumn<bool>("withFrame");
    QTest::newRow("empty path") << false << true;
    QTest::newRow("no frame") << true << false;
}

void TstBoardCrop::nothingHappensWithoutPathOrFrame()
{
    QFETCH(bool, withPath);
    QFETCH(bool, withFrame);
    if (withFrame)
        addFrame(QSizeF(40, 40), QPointF(0, 0), 0);
    QPainterPath path;
    if (withPath)
        path.addRect(QRectF(-20, -20, 40, 40));
    m_board->activeScene()->setCropPath(path);
    QSignalSpy changed(m_board, &WbBoardController::schangeEditImage);
    const QString saved = m_dir.filePath("nothing.png");
    QVERIFY(!m_board->activeScene()->renderCropRegion());
    m_board->activeScene()->cropImage(saved);
    // Delivers queued events first, so a signal posted by the crop would show up in the count.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QVERIFY(!m_board->resultImage());
    QVERIFY(!QFile::exists(saved));
    QCOMPARE(m_board->mainItem()->pixmap().size(), QSize(200, 100));
}

void TstBoardCrop::overlayItemsAreRemovedFromTheirOwnSceneOnly()
{
    // Declared before its board, so it is destroyed after it, the same order cleanup uses.
    BoardTestPage otherPage("destImg_wd", QSize(300, 200));
    WbBoardController other(&otherPage, otherPage.host->objectName(), false);
    other.setBoardMode(2);
    other.init();

    WbGraphicsPixmapItem* frame = addFrame(QSizeF(40, 40), QPointF(0, 0), 0);
    QPixmap dark(20, 20);
    dark.fill(Qt::black);
    WbGraphicsPixmapItem* overlay = m_board->activeScene()->addPixmap(dark, nullptr);
    WbGraphicsPixmapItem::setMaskOverlayItem(overlay);

    // The registered items belong to the first board's scene, so this call must leave both the
    // items and the static pointers alone.
    other.activeScene()->removeOverlayItems();
    QCOMPARE(WbGraphicsPixmapItem::cropItem(), frame);
    QCOMPARE(WbGraphicsPixmapItem::maskOverlayItem(), overlay);
    QVERIFY(m_board->activeScene()->items().contains(frame));

    // A QPointer turns null when its object is deleted, which proves that the items are destroyed
    // and not just taken out of the scene.
    QPointer<QObject> frameObject(frame);
    QPointer<QObject> overlayObject(overlay);
    m_board->activeScene()->removeOverlayItems();
    QVERIFY(!frameObject);
    QVERIFY(!overlayObject);
    QVERIFY(!WbGraphicsPixmapItem::cropItem());
    QVERIFY(!WbGraphicsPixmapItem::maskOverlayItem());
    QVERIFY(m_board->mainItem());
}

QTEST_MAIN(TstBoardCrop)
#include "tst_board_crop.moc"
