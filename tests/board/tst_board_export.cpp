// Exports, backgrounds, sizes and the saved edit state of real boards on a
// test page, with real files.
#include "backends/removebg.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbboardview.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "support/emission_count.h"

#include <QGraphicsDropShadowEffect>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Left half opaque `left`, right half fully transparent.
QImage halfTransparent(QSize size, QColor left)
{
    // A new QImage holds uninitialised pixels, so the transparent fill must come before the
    // painter draws. With a width of 400 the opaque half covers x 0 to 199 and the clear half x
    // 200 to 399, which is why callers sample near x 100 and x 300.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width() / 2, size.height(), left);
    return image;
}

// Three equal stripes across the long side.
QImage stripes(QSize size, bool vertical)
{
    QImage image(size, QImage::Format_RGB32);
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    QPainter painter(&image);
    // Each stripe is painted one pixel longer than a third so that integer division leaves no
    // unpainted line. For a length of 200 the stripes start at 0, 66 and 133 and are 67 long; with
    // 66, pixels 132 and 199 would stay uninitialised.
    for (int i = 0; i < 3; ++i) {
        if (vertical)
            painter.fillRect(size.width() * i / 3, 0, size.width() / 3 + 1, size.height(), colours[i]);
        else
            painter.fillRect(0, size.height() * i / 3, size.width(), size.height() / 3 + 1, colours[i]);
    }
    return image;
}

// Every pixel differs from its neighbours, so any resampling shows.
QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each call for a given size. Rows that share a
    // picture file therefore still hold a matching copy in memory.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        // Pixels are written straight into the row, and Format_RGB32 expects 0xff in its top byte,
        // so that byte is set by hand while the random value fills only the three colour bytes.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = 0xff000000u | (random.generate() & 0xffffffu);
    }
    return image;
}

// The size of a batch cell's board.
const QSize kCell(120, 120);

// Alpha is compared as well as the colour channels, so a transparent pixel cannot pass for an
// opaque one. The tolerance holds per channel, not for the sum; callers raise it where JPEG loss
// or scaling can shift a value further.
bool near(QColor a, QColor b, int tolerance = 8)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// A file that cannot be opened gives the same empty result as an empty file. Compare the result
// only with content that is not empty, and use QFileInfo where the file's existence is the
// question.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

// Records the export signals of a board.
struct ExportWatch
{
    // Build the watch before startExport(), because the spies record only what is emitted after
    // they connect. Two members listen to the same signal: state keeps its arguments, while
    // answers is used for the waiting.
    explicit ExportWatch(WbBoardController* board)
        : state(board, &WbBoardController::schangeExportState)
        , answers(board, &WbBoardController::schangeExportState)
        , progress(board, &WbBoardController::sExportProgress)
        , overlayProgress(board, &WbBoardController::sexportProgress)
    {
    }
    // Returns the first argument of the latest answer: in these tests 0 for a written file, -1 for
    // a failure and -2 for a cancelled run. A timeout gives 1000, which no test expects, so a
    // missing answer fails the comparison instead of hanging.
    int waitCode()
    {
        if (!answers.waitFor())
            return 1000;
        return state.last().at(0).toInt();
    }
    // Takes the first argument of each emission in order of arrival. Comparing the whole list
    // catches a step that is missing, repeated or out of order, which a check of the last value
    // would not.
    static QList<int> values(const QSignalSpy& spy)
    {
        QList<int> out;
        for (const QList<QVariant>& args : spy)
            out << args.at(0).toInt();
        return out;
    }
    QSignalSpy state;
    // The worker thread answers; this count also sees an answer sent before
    // the wait began.
    EmissionCount answers;
    // The two progress signals differ only in the case of one letter. The cut-out exports are
    // checked through this one and the watermark exports through overlayProgress, so mixing them
    // up gives an empty list.
    QSignalSpy progress;
    QSignalSpy overlayProgress;
};

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one it is named after. Each test builds its own page and board and shares only the folder. The
// page is declared before the board, so the board is destroyed first.
class TstBoardExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cutOutExportBehind_data();
    void cutOutExportBehind();
    void photoBehindCutOut();
    void exportFailures_data();
    void exportFailures();
    void renderedCutOutExport();
    void exportKeepsEveryPixel_data();
    void exportKeepsEveryPixel();
    void overlayRendersAtPictureResolution();
    void overlayExportPlacesWatermarks();
    void overlaySkipsHiddenAndEmpty();
    void overlayCancel();
    void overlayOnRotatedPicture();
    void addTextAndLock();
    void backgroundKeepsAspect_data();
    void backgroundKeepsAspect();
    void reduceLargeBackground();
    void sizeChangeAndRestore();
    void editStateRestoresView();
    void restoreViewWaitsForPanel();
    void finishReplaceBackground();
    void dropShadowOffsets();
    void dropShadowOff();

private:
    QString png(const QString& name, const QImage& image);
    WbBoardController* cutOutBoard(BoardTestPage& page, const QString& picture);
    WbBoardController* overlayBoard(BoardTestPage& page, const QString& picture);
    QList<QGraphicsItem*> addWatermarks(WbBoardController& board, int count, QSizeF sceneSize);

    // Shared by all the tests and deleted with its contents when the test object goes. File names
    // must therefore be unique across tests wherever the content differs.
    QTemporaryDir m_dir;
};

// Runs once before the other slots. Test mode sends the QStandardPaths locations to separate test
// folders, so that a run does not mix with the settings and data of the user's own account.
void TstBoardExport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
}

QString TstBoardExport::png(const QString& name, const QImage& image)
{
    const QString path = m_dir.filePath(name);
    // The name alone decides whether a picture is written: a second call with the same name
    // returns the first file even if the image differs. Rows and tests reuse pictures this way, so
    // new pixels need a new name.
    if (!QFile::exists(path))
        image.save(path, "PNG");
    return path;
}

// Hands over a board in mode 2 with its cut-out loaded, or null when the window does not appear or
// the load does not finish within 60 seconds. The caller owns the board and must check for null
// before using it.
WbBoardController* TstBoardExport::cutOutBoard(BoardTestPage& page, const QString& picture)
{
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return nullptr;
    auto* board = new WbBoardController(&page, page.host->objectName());
    board->setBoardMode(2);
    board->setWaitSeconds(0);
    board->init();
    // The load is asynchronous, so the spy has to be connected before it starts. mainItem() is
    // tested as well, because the tests use it straight away without a check of their own.
    QSignalSpy added(board, &WbBoardController::sAddImageComplete);
    board->startLoadImage(picture, true, LoadImageTask, QSize(0, 0));
    if (!added.wait(60000) || !board->mainItem()) {
        delete board;
        return nullptr;
    }
    return board;
}

WbBoardController* TstBoardExport::overlayBoard(BoardTestPage& page, const QString& picture)
{
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return nullptr;
    auto* board = new WbBoardController(&page, page.host->objectName());
    board->setBoardMode(0);
    board->setWaitSeconds(0);
    // Without a margin the picture can fill the page, and the resolution test depends on that: a
    // 4000 x 3000 picture on an 800 x 600 page must be shown 800 units wide to give a factor of
    // exactly 5.
    board->setFitMargin(0);
    board->init();
    QSignalSpy added(board, &WbBoardController::sAddImageComplete);
    board->startLoadImage(picture, true, LoadImageTask, QSize(0, 0));
    if (!added.wait(60000) || !board->mainItem()) {
        delete board;
        return nullptr;
    }
    return board;
}

// Image watermarks, each sized to sceneSize and placed left to right.
QList<QGraphicsItem*> TstBoardExport::addWatermarks(WbBoardController& board, int count, QSizeF sceneSize)
{
    const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
    QList<QGraphicsItem*> items;
    for (int i = 0; i < count; ++i) {
        QImage logo(200, 100, QImage::Format_RGB32);
        logo.fill(colours[i % 3]);
        const QString path = png(QStringLiteral("logo%1.png").arg(i), logo);
        // Watermarks load one at a time, and the wait for the list to grow makes last() the item
        // just added. The result then follows the order of loading. A load that times out returns
        // a shorter list, so callers check its size.
        const int before = board.overlayItems().size();
        board.startLoadImage(path, false);
        if (!QTest::qWaitFor([&] { return board.overlayItems().size() > before; }, 60000))
            return items;
        QGraphicsItem* item = board.overlayItems().last();
        const QRectF own = item->boundingRect();
        // The scale comes from the item's own bounds, one factor per axis, so the item covers
        // sceneSize whatever size it was loaded at. The positions are (-300,-200), (-100,-100) and
        // (100,0), which keeps marks of 100 x 50 from overlapping.
        item->setTransform(QTransform::fromScale(sceneSize.width() / own.width(), sceneSize.height() / own.height()));
        item->setPos(-300 + i * 200, -200 + i * 100);
        items << item;
    }
    return items;
}

void TstBoardExport::cutOutExportBehind_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QColor>("behind");
    // JPEG has no alpha channel, so the clear half must be filled with something, and white is
    // expected; PNG can keep it clear. "#default" is a marker of this test, meaning that no colour
    // is set on the board at all.
    QTest::newRow("jpg, no colour: white") << "jpg" << "#default" << QColor(Qt::white);
    QTest::newRow("png, no colour: transparent") << "png" << "#default" << QColor(0, 0, 0, 0);
    QTest::newRow("png, green") << "png" << "#00ff00" << QColor(Qt::green);
    QTest::newRow("jpg, green") << "jpg" << "#00ff00" << QColor(Qt::green);
}

void TstBoardExport::cutOutExportBehind()
{
    QFETCH(QString, suffix);
    QFETCH(QString, colour);
    QFETCH(QColor, behind);
    BoardTestPage page("destImg_wd");
    const QString picture = png("cutout.png", halfTransparent(QSize(400, 200), Qt::red));
    QScopedPointer<WbBoardController> board(cutOutBoard(page, picture));
    QVERIFY(board);
    if (colour != "#default") {
        QSignalSpy changed(board.data(), &WbBoardController::backgroundChanged);
        board->startChangeColor(colour);
        QVERIFY(changed.wait(60000));
    }
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("behind." + suffix);
    // Two rows write to the same name, so an earlier row's file is removed first. Otherwise a run
    // that wrote nothing could pass on the old picture.
    QFile::remove(out);
    board->startExport(out, LoadExportSourceTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    // This road loads the source itself, which accounts for the steps 10, 20 and 30. An export
    // from a scene that is already prepared starts at 50.
    QCOMPARE(ExportWatch::values(watch.progress), (QList<int>{10, 20, 30, 50, 70, 100}));
    QVERIFY(!board->isExportBusy());
    // The busy flag must be down by the time the answer is seen, while the export scene may be
    // released a little later, so its absence is polled for.
    QTRY_VERIFY(!board->exportScene());
    const QImage written(out);
    QCOMPARE(written.size(), QSize(400, 200));
    QVERIFY(near(written.pixelColor(100, 100), Qt::red, 20));
    // The sample lies in the middle of the clear half, away from the blended edge. A transparent
    // result is checked by alpha alone, since the colour channels mean nothing there.
    const QColor right = written.pixelColor(300, 100);
    if (behind.alpha() == 0)
        QCOMPARE(right.alpha(), 0);
    else
        QVERIFY2(near(right, behind, 20), qPrintable(right.name(QColor::HexArgb)));
}

void TstBoardExport::photoBehindCutOut()
{
    BoardTestPage page("destImg_wd");
    // Opaque only in the top-left quarter.
    QImage cut(200, 200, QImage::Format_ARGB32);
    cut.fill(Qt::transparent);
    // The temporary painter ends with this statement, so nothing is still painting on the image
    // when png() saves it.
    QPainter(&cut).fillRect(0, 0, 100, 100, Qt::red);
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("quarter.png", cut)));
    QVERIFY(board);
    // A 400 x 200 photo, blue left, yellow right: its centre square is half blue, half yellow.
    QImage photo(400, 200, QImage::Format_RGB32);
    photo.fill(Qt::yellow);
    QPainter(&photo).fillRect(0, 0, 200, 200, Qt::blue);
    board->setColourBackground(false);
    QSignalSpy finished(board.data(), &WbBoardController::sFinishBC);
    board->startLoadImage(png("photo.png", photo), false, LoadBackgroundTask);
    QVERIFY(finished.wait(60000));
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("photo-behind.png");
    board->startExport(out, LoadExportSourceTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    const QImage written(out);
    // The output takes the cut-out's size, not the photo's. The photo's centre square is x 100 to
    // 299, so its colour change at x 200 lands on output x 100. Red hides the photo only in the
    // top-left quarter, and the other three samples see it through the clear area.
    QCOMPARE(written.size(), QSize(200, 200));
    QVERIFY(near(written.pixelColor(50, 50), Qt::red, 20));
    QVERIFY(near(written.pixelColor(50, 150), Qt::blue, 20));
    QVERIFY(near(written.pixelColor(150, 150), Qt::yellow, 20));
    QVERIFY(near(written.pixelColor(150, 50), Qt::yellow, 20));
}

void TstBoardExport::exportFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("code");
    QTest::newRow("unwritable folder") << "folder" << -1;
    QTest::newRow("edit file gone, earlier file kept") << "kept" << -1;
    // The export never takes a name before its picture is written: an empty
    // file found there is someone else's, like any other.
    QTest::newRow("edit file gone, empty file found there kept") << "empty" << -1;
}

void TstBoardExport::exportFailures()
{
    QFETCH(QString, kind);
    QFETCH(int, code);
    BoardTestPage page("destImg_wd");
    // Each row saves its own source instead of going through png(), because two of the rows delete
    // it and a shared file would then be missing for others.
    const QString picture = m_dir.filePath("vanishing-" + kind + ".png");
    QVERIFY(halfTransparent(QSize(60, 40), Qt::red).save(picture));
    QScopedPointer<WbBoardController> board(cutOutBoard(page, picture));
    QVERIFY(board);
    QString out = m_dir.filePath("fail-" + kind + ".png");
    if (kind == "folder") {
        // A plain file where the folder should be.
        const QString blocker = m_dir.filePath("not-a-folder");
        // No file can be created below a path that is itself a plain file. This fails even for a
        // user who may write everywhere, so the row does not depend on permission bits.
        QVERIFY(BoardTestImages::writeBytes(blocker, "x"));
        out = blocker + "/out.png";
    } else {
        // The source is removed only after the board has loaded it. The board still shows the
        // picture, and the failure comes when the export reads the file again. The output file is
        // put there beforehand to show that a failed run leaves it as it was.
        QVERIFY(BoardTestImages::writeBytes(out, kind == "kept" ? QByteArray("earlier work") : QByteArray()));
        QVERIFY(QFile::remove(picture));
    }
    ExportWatch watch(board.data());
    board->startExport(out, LoadExportSourceTask, 0);
    QCOMPARE(watch.waitCode(), code);
    QVERIFY(!board->isExportBusy());
    if (kind == "kept")
        QCOMPARE(readAll(out), QByteArray("earlier work"));
    else if (kind == "empty")
        QVERIFY(QFileInfo(out).isFile() && QFileInfo(out).size() == 0);
    else
        QVERIFY(!QFile::exists(out));
    // Nothing of the failed export is left beside it.
    const QStringList left = QDir(QFileInfo(out).absolutePath()).entryList({".*.part*"}, QDir::Files | QDir::Hidden);
    // The search asks for hidden files too, since names with a leading dot are otherwise left out
    // on Unix and a leftover would go unseen.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
}

void TstBoardExport::renderedCutOutExport()
{
    // The working page's own road: prepare on the GUI thread, then task 3.
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("direct.png", halfTransparent(QSize(300, 150), Qt::blue))));
    QVERIFY(board);
    board->prepareExportScene();
    QVERIFY(board->exportScene());
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("direct-out.png");
    board->startExport(out, RenderExportTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    QCOMPARE(ExportWatch::values(watch.progress), (QList<int>{50, 70, 100}));
    const QImage written(out);
    QCOMPARE(written.size(), QSize(300, 150));
    QVERIFY(near(written.pixelColor(40, 75), Qt::blue, 20));
    QCOMPARE(written.pixelColor(250, 75).alpha(), 0);
}

void TstBoardExport::exportKeepsEveryPixel_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<QSize>("shownSize");
    QTest::addColumn<int>("code");
    QTest::newRow("shown whole, batch road") << QSize(641, 479) << QSize() << int(LoadExportSourceTask);
    QTest::newRow("shown whole, page road") << QSize(641, 479) << QSize() << int(RenderExportTask);
    // Fitting 641 x 479 gives 160 x 120, so the factors back to full size are 4.006 across and
    // 3.992 down. A single factor for both axes would miss the exact output size or resample the
    // picture.
    QTest::newRow("shown reduced, batch road") << QSize(641, 479) << QSize(160, 120) << int(LoadExportSourceTask);
    // A cell draws its frame and its reduced picture fitted apart: their
    // edges part by a unit or two, more than a pixel of the output.
    for (const QSize& size : {QSize(400, 328), QSize(328, 400), QSize(1001, 667), QSize(2000, 1001), QSize(1200, 628),
                              QSize(1080, 1350), QSize(251, 1999), QSize(999, 1000), QSize(50, 37)})
        QTest::addRow("%dx%d in a cell, batch road", size.width(), size.height())
            << size << kCell << int(LoadExportSourceTask);
}

void TstBoardExport::exportKeepsEveryPixel()
{
    QFETCH(QSize, pictureSize);
    QFETCH(QSize, shownSize);
    QFETCH(int, code);
    // The cell size doubles as the switch for the batch layout: such rows get a page of 120 x 120,
    // a margin of 1 and the second load. The 160 x 120 row is reduced as well but keeps the
    // ordinary page.
    const bool cell = shownSize == kCell;
    BoardTestPage page("destImg_wd", cell ? kCell : QSize(800, 600));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    WbBoardController board(&page, page.host->objectName());
    board.setBoardMode(2);
    board.setWaitSeconds(0);
    board.init();
    if (cell) {
        // As the batch grid lays out each cell's board.
        board.setPageSize(page.size());
        board.setFitMargin(1);
        board.setColourBackground(false);
    }
    const QImage picture = noise(pictureSize);
    const QString file = png(QStringLiteral("noise%1x%2.png").arg(pictureSize.width()).arg(pictureSize.height()), picture);
    QSignalSpy added(&board, &WbBoardController::sAddImageComplete);
    board.startLoadImage(file, true, LoadImageTask, shownSize);
    QVERIFY(added.wait(60000));
    if (cell) {
        // The cut-out comes in place of the source the cell showed first.
        board.startLoadImage(file, true, ReloadEditImageTask, shownSize);
        QTRY_VERIFY_WITH_TIMEOUT(page.count("onReloadEditImg") == 1, 60000);
    }
    // Makes sure the board really holds the fitted picture, so that full detail can come only from
    // the file. In a cell 400 x 328 becomes 120 x 98, and 50 x 37 is even enlarged, to 120 x 88.
    QCOMPARE(board.mainItem()->pixmap().size(), shownSize.isValid() ? picture.size().scaled(shownSize, Qt::KeepAspectRatio) : picture.size());

    if (code == RenderExportTask)
        board.prepareExportScene();
    ExportWatch watch(&board);
    const QString out = m_dir.filePath(QStringLiteral("noise-out-%1.png").arg(QTest::currentDataTag()));
    QFile::remove(out);
    board.startExport(out, code, 0);
    QCOMPARE(watch.waitCode(), 0);
    // The picture is written as it is, not resampled on its way out.
    const QImage written(out);
    QCOMPARE(written.size(), picture.size());
    // A PNG may be read back in another pixel format, and images of different formats never
    // compare equal, hence the conversion. The comparison is exact on purpose: one changed pixel
    // among the noise fails the row.
    QVERIFY(written.convertToFormat(QImage::Format_RGB32) == picture);
}

void TstBoardExport::overlayRendersAtPictureResolution()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::white);
    QScopedPointer<WbBoardController> board(overlayBoard(page, png("big.png", big)));
    QVERIFY(board);
    QVERIFY(qAbs(board->mainItemSceneRect().width() - 800) < 1);
    addWatermarks(*board, 2, QSizeF(100, 50));
    QCOMPARE(board->overlayItems().size(), 2);
    QString empty;
    board->addText(empty);
    QString words("Vantorix");
    board->addText(words);
    auto* text = static_cast<WbGraphicsTextItem*>(board->overlayItems().last());
    text->setPlainText("Vantorix");
    board->renderOverlayItems();
    // Four overlays are visible, but the empty text yields no image: two logos and one text are
    // rendered. The picture is shown at a fifth of its size, so a mark of 100 x 50 units must be
    // rendered at 500 x 250 pixels to stay sharp.
    QCOMPARE(board->imagePixmaps().size(), 2);
    QCOMPARE(board->textPixmaps().size(), 1);
    for (const QImage& image : board->imagePixmaps())
        QCOMPARE(image.size(), QSize(500, 250));
    QVERIFY(near(board->imagePixmaps().at(1).pixelColor(250, 125), Qt::green));
    QCOMPARE(board->visibleOverlayCount(), 4);
}

void TstBoardExport::overlayExportPlacesWatermarks()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QScopedPointer<WbBoardController> board(overlayBoard(page, png("plain.png", picture)));
    QVERIFY(board);
    const QList<QGraphicsItem*> items = addWatermarks(*board, 3, QSizeF(100, 50));
    QCOMPARE(items.size(), 3);
    // Item opacity has to survive the export. Green at one half over white leaves about 127 in red
    // and blue and 255 in green.
    items.at(1)->setOpacity(0.5);
    board->lockOverlayTexts();
    board->setExportCancelled(false);
    // The marks are rendered before the export starts, as in each overlay export here. Any change
    // to an item, such as its opacity, has to be made before this call.
    board->renderOverlayItems();
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("marked.png");
    board->startExport(out, ExportOverlayTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    // After 10 and 20 the span of 60 is divided among the drawn marks, so three of them give 40,
    // 60 and 80. The second 80 and the 100 belong to the steps after the drawing.
    QCOMPARE(ExportWatch::values(watch.overlayProgress), (QList<int>{10, 20, 40, 60, 80, 80, 100}));
    const QImage written(out);
    QCOMPARE(written.size(), QSize(800, 600));
    const QRectF main = board->mainItemSceneRect();
    // Turns scene units into picture pixels. A scene point must first be taken relative to the
    // top-left corner of the picture, because the scene's origin does not lie there.
    const double f = 800 / main.width();
    const QColor expected[3] = {Qt::red, QColor(255, 127, 127), Qt::blue};
    for (int i = 0; i < 3; ++i) {
        const QPointF centre = (items.at(i)->sceneBoundingRect().center() - main.topLeft()) * f;
        QVERIFY2(near(written.pixelColor(centre.toPoint()), i == 1 ? QColor(127, 255, 127) : expected[i], 12),
                 qPrintable(QString::number(i)));
        // Just outside the watermark the picture shows.
        const QPointF outside = (items.at(i)->sceneBoundingRect().topLeft() - main.topLeft()) * f - QPointF(3, 3);
        QVERIFY(near(written.pixelColor(outside.toPoint()), Qt::white));
    }
}

void TstBoardExport::overlaySkipsHiddenAndEmpty()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QScopedPointer<WbBoardController> board(overlayBoard(page, png("skip.png", picture)));
    QVERIFY(board);
    const QList<QGraphicsItem*> items = addWatermarks(*board, 2, QSizeF(100, 50));
    QCOMPARE(items.size(), 2);
    items.at(0)->setPos(-150, -100);
    items.at(1)->setPos(20, 20);
    items.at(0)->hide();
    QString empty;
    board->addText(empty);
    QCOMPARE(board->overlayItems().size(), 3);
    // A hidden item stays in overlayItems() but not in the visible count. The empty text is
    // counted as visible although nothing is rendered for it, so this count can be higher than the
    // number of marks drawn.
    QCOMPARE(board->visibleOverlayCount(), 2);
    board->renderOverlayItems();
    QCOMPARE(board->imagePixmaps().size(), 1);
    QVERIFY(board->textPixmaps().isEmpty());
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("skipped.jpg");
    board->startExport(out, ExportOverlayTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    // One item drawn: 20 + 60.
    QCOMPARE(ExportWatch::values(watch.overlayProgress), (QList<int>{10, 20, 80, 80, 100}));
    const QImage written(out);
    const QRectF main = board->mainItemSceneRect();
    // A hidden item keeps its geometry, so the sample falls exactly where the red mark would have
    // been drawn.
    const QPointF hidden = (items.at(0)->sceneBoundingRect().center() - main.topLeft()) * (400 / main.width());
    QVERIFY2(near(written.pixelColor(hidden.toPoint()), Qt::white, 12),
             qPrintable(written.pixelColor(hidden.toPoint()).name() + QString(" %1,%2").arg(hidden.x()).arg(hidden.y())));
    // Removing an item through the scene drops it from the list.
    board->activeScene()->removeItem(items.at(1), true);
    // The hidden logo and the empty text remain.
    QCOMPARE(board->overlayItems().size(), 2);
}

void TstBoardExport::overlayCancel()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QScopedPointer<WbBoardController> board(overlayBoard(page, png("cancel.png", picture)));
    QVERIFY(board);
    addWatermarks(*board, 1, QSizeF(100, 50));
    board->renderOverlayItems();
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("cancelled.png");
    // The flag is set before the start, so the worker finds it whenever it takes the task and the
    // result does not depend on timing. The extra code queued behind the export shows whether the
    // run carries on after the cancel.
    board->setExportCancelled(true);
    const int taken = board->takenTaskCount();
    board->startExport(out, ExportOverlayTask, 0);
    board->queueTask(99);
    QCOMPARE(watch.waitCode(), -2);
    QVERIFY(!QFile::exists(out));
    // The cancelled run clears the flag itself, so that the next export is not cancelled too.
    QVERIFY(!board->isExportCancelled());
    // The run ended with the cancel; the code behind it waits for the next start.
    QTest::qWait(50);
    // Only the export was taken, and the queued code is still pending. The short wait before this
    // gives the worker time to take it by mistake.
    QCOMPARE(board->takenTaskCount(), taken + 1);
    QCOMPARE(board->pendingTaskCount(), 1);
}

void TstBoardExport::overlayOnRotatedPicture()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    // Stored 300 x 600 with orientation 6: shown upright as 600 x 300.
    QImage stored(300, 600, QImage::Format_RGB32);
    stored.fill(Qt::white);
    const QString path = m_dir.filePath("turned.jpg");
    QVERIFY(BoardTestImages::writeJpegWithOrientation(path, stored, 6));
    QScopedPointer<WbBoardController> board(overlayBoard(page, path));
    QVERIFY(board);
    QCOMPARE(board->mainItem()->pixmap().size(), QSize(600, 300));
    const QList<QGraphicsItem*> items = addWatermarks(*board, 1, QSizeF(100, 50));
    QCOMPARE(items.size(), 1);
    items.first()->setPos(200, 0);
    board->renderOverlayItems();
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("turned-out.png");
    board->startExport(out, ExportOverlayTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    const QImage written(out);
    // The export must apply the orientation as the display does. A source read as stored would
    // come out 300 x 600, and the mark would land at the wrong place.
    QCOMPARE(written.size(), QSize(600, 300));
    const QRectF main = board->mainItemSceneRect();
    const QPointF centre = (items.first()->sceneBoundingRect().center() - main.topLeft()) * (600 / main.width());
    QVERIFY(near(written.pixelColor(centre.toPoint()), Qt::red, 12));
}

void TstBoardExport::addTextAndLock()
{
    BoardTestPage page("board_wd", QSize(800, 600));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QScopedPointer<WbBoardController> board(overlayBoard(page, png("text.png", picture)));
    QVERIFY(board);
    QString empty;
    board->addText(empty);
    auto* first = static_cast<WbGraphicsTextItem*>(board->overlayItems().last());
    QVERIFY(first->isSelected());
    // A new text is selected, becomes the view's active item and is centred on the scene origin;
    // the small allowance covers rounding.
    QVERIFY(first->sceneBoundingRect().center().manhattanLength() < 2);
    QCOMPARE(board->view()->activeItem(), static_cast<QGraphicsItem*>(first));
    board->addText(empty);
    auto* second = static_cast<WbGraphicsTextItem*>(board->overlayItems().last());
    QCOMPARE(board->view()->activeItem(), static_cast<QGraphicsItem*>(second));
    second->setPlainText("stamp");
    second->setTextInteractionFlags(Qt::TextEditorInteraction);
    first->setTextInteractionFlags(Qt::TextEditorInteraction);
    // The two texts differ in two ways: the second holds words and is the active item, the first
    // is empty and no longer active. Locking ends editing in the second and leaves the first as it
    // is.
    board->lockOverlayTexts();
    QCOMPARE(second->textInteractionFlags(), Qt::NoTextInteraction);
    QCOMPARE(first->textInteractionFlags(), Qt::TextEditorInteraction);
}

void TstBoardExport::backgroundKeepsAspect_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("photo");
    QTest::addColumn<bool>("vertical");
    // The sizes are chosen so that the centre cut matches the green stripe exactly. A 2:1 cut of
    // the 200 x 300 photo is y 100 to 199, and the portrait and square boxes take x 100 to 199 of
    // a photo 300 wide.
    QTest::newRow("landscape box, tall photo") << QSize(200, 100) << QSize(200, 300) << false;
    QTest::newRow("portrait box, wide photo") << QSize(100, 200) << QSize(300, 200) << true;
    QTest::newRow("square box, wide photo") << QSize(100, 100) << QSize(300, 100) << true;
}

void TstBoardExport::backgroundKeepsAspect()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, photo);
    QFETCH(bool, vertical);
    BoardTestPage page("destImg_wd");
    const QString name = QStringLiteral("aspect-%1x%2").arg(picture.width()).arg(picture.height());
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png(name + ".png", halfTransparent(picture, Qt::red))));
    QVERIFY(board);
    board->setColourBackground(false);
    QSignalSpy finished(board.data(), &WbBoardController::sFinishBC);
    board->startLoadImage(png(name + "-photo.png", stripes(photo, vertical)), false, LoadBackgroundTask);
    QVERIFY(finished.wait(60000));
    // The centre cut holds only the middle stripe: nothing was squeezed in.
    const QImage shown = board->backgroundItem()->pixmap().toImage();
    const QRectF box = board->mainRect();
    QVERIFY(qAbs(shown.width() - box.width()) <= 1 && qAbs(shown.height() - box.height()) <= 1);
    // The corner samples lie one pixel inside, clear of blending at the rim. A photo squeezed into
    // the box would show red at the first point and blue at the second.
    for (const QPoint& p : {QPoint(1, 1), QPoint(shown.width() - 2, shown.height() - 2),
                            QPoint(shown.width() / 2, shown.height() / 2)})
        QVERIFY2(near(shown.pixelColor(p), Qt::green, 30), qPrintable(shown.pixelColor(p).name()));
}

void TstBoardExport::reduceLargeBackground()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("reduce.png", halfTransparent(QSize(200, 100), Qt::red))));
    QVERIFY(board);
    board->setReduceLargeBackground(true);
    board->setColourBackground(false);
    QSignalSpy finished(board.data(), &WbBoardController::sFinishBC);
    board->startLoadImage(png("reduce-photo.png", stripes(QSize(3000, 1800), false)), false, LoadBackgroundTask);
    QVERIFY(finished.wait(60000));
    const QImage shown = board->backgroundItem()->pixmap().toImage();
    // The 2:1 cut of 3000 x 1800 is 3000 x 1500, which holds parts of all three stripes, so only
    // the shape and the centre are checked. The allowance of 2 covers a height rounded by one
    // pixel, which counts double here.
    QVERIFY(qAbs(shown.width() - 2 * shown.height()) <= 2);
    QVERIFY(near(shown.pixelColor(shown.width() / 2, shown.height() / 2), Qt::green, 30));
}

void TstBoardExport::sizeChangeAndRestore()
{
    // The working page with no panel open: a size change keeps the saved state.
    BoardTestPage page("destImg_wd");
    page.setProperty("sidePanelKind", 0);
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("sized.png", halfTransparent(QSize(400, 200), Qt::red))));
    QVERIFY(board);
    board->setColourBackground(false);
    QSignalSpy finished(board.data(), &WbBoardController::sFinishBC);
    board->startLoadImage(png("sized-photo.png", stripes(QSize(300, 300), true)), false, LoadBackgroundTask);
    QVERIFY(finished.wait(60000));
    board->saveEditState();
    QVERIFY(board->isEditStateSaved());
    finished.clear();
    // The new size is applied asynchronously, and sFinishBC tells when the background has been
    // rebuilt for it. The target size and rectangle are read only after that.
    board->startChangeSize(QSize(300, 300), true);
    QVERIFY(finished.wait(60000));
    QCOMPARE(board->targetSize(), QSize(300, 300));
    const QRectF square = board->backgroundRect();
    QVERIFY(qAbs(square.width() - square.height()) < 2);
    // Export at the new size.
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("sized-out.png");
    board->startExport(out, LoadExportSourceTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    // The output follows the target size, not the 400 x 200 source.
    QCOMPARE(QImage(out).size(), QSize(300, 300));
    // Cancelling the panel goes back through the crop size (task 10).
    finished.clear();
    board->restoreEditState();
    // restoreEditState() sets the crop size before it returns, while the target size follows only
    // once the background is finished. Hence one check stands before the wait and the other after
    // it.
    QCOMPARE(board->cropSize(), QSize(400, 200));
    QVERIFY(finished.wait(60000));
    QCOMPARE(board->targetSize(), QSize(400, 200));
    const QRectF wide = board->backgroundRect();
    QVERIFY(qAbs(wide.width() / wide.height() - 2.0) < 0.02);
}

void TstBoardExport::editStateRestoresView()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("state.png", halfTransparent(QSize(400, 200), Qt::red))));
    QVERIFY(board);
    QSignalSpy changed(board.data(), &WbBoardController::backgroundChanged);
    board->startChangeColor("#0000ff");
    QVERIFY(changed.wait(60000));
    board->zoomIn();
    // The expected values are read after the zoom and just before the save, so they are what the
    // saved state must hold. Everything is then changed on purpose: position, transform, zoom,
    // colour and visibility.
    const double scale = board->relativeScale();
    const QTransform transform = board->mainItem()->transform();
    const QPointF pos = board->mainItem()->pos();
    board->saveEditState();
    board->mainItem()->setPos(pos + QPointF(40, 20));
    board->mainItem()->setTransform(QTransform::fromScale(0.1, 0.1));
    board->zoomRestore();
    board->setBgColorName("#ff0000");
    board->setShowBgItem(false);
    board->restoreEditState();
    // A restore uses up the saved state, so going back a second time needs a new save. No wait is
    // needed here, because the view and colour are back when the call returns.
    QVERIFY(!board->isEditStateSaved());
    QCOMPARE(board->mainItem()->pos(), pos);
    QCOMPARE(board->mainItem()->transform(), transform);
    QVERIFY(qAbs(board->relativeScale() - scale) < 1e-6);
    QCOMPARE(board->backgroundColorName(), QString("#0000ff"));
    QVERIFY(board->isColourBackground());
    QVERIFY(board->backgroundItem()->isVisible());
}

void TstBoardExport::restoreViewWaitsForPanel()
{
    BoardTestPage page("destImg_wd");
    page.setProperty("sidePanelKind", 0);
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("panel.png", halfTransparent(QSize(400, 200), Qt::red))));
    QVERIFY(board);
    const QPointF pos = board->mainItem()->pos();
    board->saveEditState();
    board->mainItem()->setPos(pos + QPointF(40, 20));
    // The working page with no side panel open keeps its view.
    board->restoreView();
    QVERIFY(board->isEditStateSaved());
    QCOMPARE(board->mainItem()->pos(), pos + QPointF(40, 20));
    // The panel kind is read at the time of the call, and the refused attempt has not used up the
    // saved state. The same state therefore serves the second call.
    page.setProperty("sidePanelKind", 1);
    board->restoreView();
    QVERIFY(!board->isEditStateSaved());
    QCOMPARE(board->mainItem()->pos(), pos);
}

void TstBoardExport::finishReplaceBackground()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("replace.png", halfTransparent(QSize(80, 40), Qt::red))));
    QVERIFY(board);
    QSignalSpy replaced(board.data(), &WbBoardController::sFinishReplaceBg);
    // RemoveBg::instance() is shared by the whole process, so the value is remembered here and put
    // back at the end for the tests that follow.
    const int homeType = RemoveBg::instance()->homeType;
    RemoveBg::instance()->homeType = 1;
    board->setReplaceBackgroundPending(true);
    board->addBgColor("#ffffff");
    QCOMPARE(replaced.count(), 0);
    RemoveBg::instance()->homeType = RemoveBg::GenerateBackground;
    // The pending mark works once. The first colour, under another home type, neither signals nor
    // clears it; this one signals and clears it; the black one after it finds nothing pending, so
    // the count stays at 1.
    board->addBgColor("#ffffff");
    board->addBgColor("#000000");
    QCOMPARE(replaced.count(), 1);
    RemoveBg::instance()->homeType = homeType;
}

void TstBoardExport::dropShadowOffsets()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("shadow.png", halfTransparent(QSize(400, 200), Qt::red))));
    QVERIFY(board);
    QVERIFY(board->firstFitScale() > 0);
    QCOMPARE(board->fitScale(), board->firstFitScale());
    board->setUseShadow(true);
    board->updateDropShadow();
    QGraphicsDropShadowEffect* effect = board->mainShadowEffect();
    QVERIFY(effect);
    QCOMPARE(board->mainItem()->graphicsEffect(), static_cast<QGraphicsEffect*>(effect));
    // The offset has a length of 10 / 2.05 at 315 degrees: 4.878 x 0.7071 = 3.449, cut to 3. The
    // sine is negated because y runs downwards in a scene, so both parts are positive and the
    // shadow falls to the lower right.
    QCOMPARE(effect->offset(), QPointF(3, 3));
    QVERIFY(qAbs(effect->blurRadius() - 70 / 1.5) < 1e-9);
    QCOMPARE(effect->color(), QColor(0, 0, 0, 128));
    // A zoom step refreshes the shadow 200 ms later, scaled with the zoom.
    board->zoomIn();
    QVERIFY(board->shadowTimer()->isActive());
    QTRY_VERIFY(effect->offset().x() > 3);
    // The export copy is scaled to the output size.
    board->prepareExportScene();
    QVERIFY(board->exportScene());
    // items() lists the topmost item first, so this is the one drawn over everything else.
    // value(0) gives null for an empty scene, which the next check catches, where an index would
    // go out of range.
    QGraphicsItem* copy = board->exportScene()->items().value(0);
    QVERIFY(copy);
    auto* copyEffect = qobject_cast<QGraphicsDropShadowEffect*>(copy->graphicsEffect());
    QVERIFY(copyEffect);
    const QRectF r = board->mainItemSceneRect();
    // The larger ratio of the two axes is used. The cut to whole numbers comes after the scaling:
    // a factor of 3 would give 3.449 x 3 = 10, not 3 x 3 = 9.
    const double g = std::max(400 / (r.width() * board->firstFitScale()), 200 / (r.height() * board->firstFitScale()));
    QCOMPARE(copyEffect->offset(), QPointF(int(std::cos(315 * M_PI / 180) * 10 / 2.05 * g),
                                           int(-std::sin(315 * M_PI / 180) * 10 / 2.05 * g)));
    ExportWatch watch(board.data());
    const QString out = m_dir.filePath("shadow-out.png");
    board->startExport(out, RenderExportTask, 0);
    QCOMPARE(watch.waitCode(), 0);
    const QImage written(out);
    // The shadow darkens the transparent area just right of the cut-out's edge.
    QVERIFY(written.pixelColor(202, 100).alpha() > 0);
}

void TstBoardExport::dropShadowOff()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(cutOutBoard(page, png("noshadow.png", halfTransparent(QSize(400, 200), Qt::red))));
    QVERIFY(board);
    board->setUseShadow(true);
    board->updateDropShadow();
    // The shadow is turned on first so that there are values to clear. Turning it off keeps the
    // same effect object on the item and sets its offset, blur and colour to nothing, so a null
    // check on the effect does not tell whether a shadow is shown.
    board->setUseShadow(false);
    board->updateDropShadow();
    QGraphicsDropShadowEffect* effect = board->mainShadowEffect();
    QCOMPARE(board->mainItem()->graphicsEffect(), static_cast<QGraphicsEffect*>(effect));
    QCOMPARE(effect->offset(), QPointF(0, 0));
    QCOMPARE(effect->blurRadius(), 0.0);
    QCOMPARE(effect->color(), QColor(0, 0, 0, 0));
}

// Creates the application object, which the pages and scenes need, and runs the slots in the order
// they are declared. The moc file is included below because the class with Q_OBJECT is defined in
// a source file, not in a header.
QTEST_MAIN(TstBoardExport)
#include "tst_board_export.moc"
