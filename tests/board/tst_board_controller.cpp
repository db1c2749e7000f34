/*
 * Tests the board controller together with its view, scene and document. The usual path is a test
 * page holding a named host widget, a board created on it, an edit picture loaded through the
 * board's task queue, and then checks on the board and on the slot calls the page recorded. Tests
 * of plain image reading skip the page and call the loader directly. Pictures are generated into
 * one temporary directory that the tests share. Pages are declared before their boards, so that a
 * board held by a scoped pointer is destroyed while its page still exists.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/document/wbdocumentproxy.h"
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"
#include "support/emission_count.h"

#include <QOpenGLWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

namespace {
// Filled while recordMessage() is installed; the test that uses it clears it first.
QStringList g_messages;
// The handler that was active before, kept for forwarding and for putting it back afterwards.
QtMessageHandler g_previousHandler = nullptr;

// Records the text and passes the message on, so the test log still shows it. The null check
// covers a message that arrives before qInstallMessageHandler() has returned the previous handler.
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    g_messages << text;
    if (g_previousHandler)
        g_previousHandler(type, context, text);
}
}

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test of the same name. A new test needs its declaration here to be
// run.
class TstBoardController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectionsByMode_data();
    void connectionsByMode();
    void pageLackingSlots();
    void pageWithoutBoardWidget();
    void loadImgSizes_data();
    void loadImgSizes();
    void loadImgBadInput_data();
    void loadImgBadInput();
    void fallbackOnce();
    void sourceImageSizeFromHeader();
    void editLoadOnCutOutBoard();
    void softEdgedPictureShownAsInFile();
    void secondEditLoadRefused();
    void brokenFirstEditLoad();
    void overlayScaleOnOverlayBoard();
    void reloadTask();
    void changeEditImageShowsNewest();
    void zoomSteps();
    void zoomLimits();
    void zoomPercentAndWheel();
    void keys();
    void panScrollAndResize();
    void pagesAndClearing();
    void shiftWheelAndDisabledWheel();
    void checkerboardOnlyBehindTransparentColour();
    void toolCursors_data();
    void toolCursors();
    void textAndOpacityOperations();
    void removalClearsActiveItemAndReportsClose();
    void closingBoardTakesItsViewAlong();
    void boardLeavesViewBehindWithoutClosing();
    void offscreenKeepsPlainViewport();

private:
    QString pngPath(const QString& name, QSize size, QColor top, QColor bottom);
    static bool loadEdit(WbBoardController& board, BoardTestPage* page, const QString& path);
    static WbBoardController* newBoard(BoardTestPage& page, int mode, bool isSource = false);

    // Removed with its contents when the test object is destroyed, so generated pictures last for
    // the whole run and can be shared between tests.
    QTemporaryDir m_dir;
};

void TstBoardController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sends standard locations to test directories, so a run does not touch the user's own
    // settings and data.
    QStandardPaths::setTestModeEnabled(true);
}

// Writes a two-coloured PNG on first use and returns its path. The file name alone is the key:
// asking for an existing name with another size or other colours gives back the old picture, so a
// test that needs a different picture must pick a new name.
QString TstBoardController::pngPath(const QString& name, QSize size, QColor top, QColor bottom)
{
    const QString path = m_dir.filePath(name);
    if (!QFile::exists(path))
        BoardTestImages::writePng(path, BoardTestImages::halves(size, top, bottom));
    return path;
}

// Creates a board on the page's host widget and makes it ready for loading. Mode and waiting time
// are set before init(), the order the other tests here follow too. The caller owns the result and
// deletes it before the page goes.
WbBoardController* TstBoardController::newBoard(BoardTestPage& page, int mode, bool isSource)
{
    auto* board = new WbBoardController(&page, page.host->objectName(), isSource);
    board->setBoardMode(mode);
    board->setWaitSeconds(0);
    board->init();
    return board;
}

// Starts an edit load and waits up to 60 seconds for its completion signal. True means that the
// load reported back, not that it succeeded: a broken file also ends in the signal, with -1
// instead of 0, so callers check page.addResults or mainItem() for the outcome.
bool TstBoardController::loadEdit(WbBoardController& board, BoardTestPage* page, const QString& path)
{
    // Set up before the load starts. wait() notices signals that arrive while it runs, and count()
    // also accepts one sent from within startLoadImage() itself.
    QSignalSpy added(&board, &WbBoardController::sAddImageComplete);
    board.startLoadImage(path, true, LoadImageTask, QSize(0, 0));
    const bool ok = added.wait(60000) || added.count() > 0;
    Q_UNUSED(page)
    return ok;
}

// Lists, for each kind of board, the page slots its signals must reach and those they must not.
// Matching is by exact name, and onExportProgress and onexportProgress are two different slots:
// the first belongs to cut-out boards, the second to overlay boards.
void TstBoardController::connectionsByMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("isSource");
    QTest::addColumn<QStringList>("reached");
    QTest::addColumn<QStringList>("notReached");
    const QStringList cutOut{"onImageBoardRateString", "onchangeExportState", "onBoardWheel", "onHandScroll",
                             "onShiftHandScroll", "onMergeChanged", "onExportProgress", "onhideLoading",
                             "onAddImageComplete", "onReloadEditImg"};
    const QStringList overlay{"onActiveTextItemChange", "onActiveImageItemChange", "onActiveNull",
                              "onexportProgress", "onitemClose"};
    QTest::newRow("cut-out result board") << 2 << false << cutOut << overlay;
    // A source board is wired like a result board except for two slots, which move over to the
    // list of slots that must stay silent.
    QStringList sourceReached = cutOut;
    sourceReached.removeAll("onImageBoardRateString");
    sourceReached.removeAll("onAddImageComplete");
    QTest::newRow("cut-out source board") << 2 << true << sourceReached << (overlay + QStringList{"onImageBoardRateString", "onAddImageComplete"});
    // Three slots are common to both kinds of board: hiding the loading display, the end of an
    // image load and the end of a reload.
    QTest::newRow("overlay board") << 0 << false << (overlay + QStringList{"onhideLoading", "onAddImageComplete", "onReloadEditImg"})
                                   << QStringList{"onImageBoardRateString", "onchangeExportState", "onBoardWheel",
                                                  "onHandScroll", "onShiftHandScroll", "onMergeChanged", "onExportProgress"};
}

// Emits the signals of board and view by hand, so the test covers the wiring alone and needs no
// picture or real input. The page counts the calls by slot name.
void TstBoardController::connectionsByMode()
{
    QFETCH(int, mode);
    QFETCH(bool, isSource);
    QFETCH(QStringList, reached);
    QFETCH(QStringList, notReached);
    BoardTestPage page(isSource ? "srcImg_wd" : "destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, mode, isSource));
    WbBoardView* view = board->view();
    QVERIFY(view);

    emit board->sZoomString("7");
    emit board->schangeExportState(0, false, "x");
    emit board->sMergeChanged();
    emit board->sExportProgress(10);
    emit board->sexportProgress(10);
    emit board->sitemClose();
    emit board->shideLoading();
    emit board->sAddImageComplete(0);
    emit view->sWheel(120, QPointF());
    emit view->sHandScroll(QPointF(1, 1), QPointF());
    emit view->sShiftHandScroll(3);
    emit view->sActiveTextItemChange();
    emit view->sActiveImageItemChange();
    emit view->sActiveNull();
    // The reload notice is provoked through the task queue rather than emitted directly, so it
    // arrives later than the calls above.
    board->startLoadImage(QString(), false, ReloadEditImageTask);
    // The second half lets a row pass that does not expect the reload slot; the present rows all
    // expect it, so each waits for exactly one call.
    QTRY_VERIFY(page.count("onReloadEditImg") == 1 || !reached.contains("onReloadEditImg"));
    QTRY_VERIFY(board->isEditImageReloaded());
    // Delivers calls that are still queued. Without this a forbidden call could arrive after the
    // counts were taken.
    QCoreApplication::processEvents();

    for (const QString& name : reached)
        QVERIFY2(page.count(name) >= 1, qPrintable(name));
    for (const QString& name : notReached)
        QVERIFY2(page.count(name) == 0, qPrintable(name));

    // The page's size signal reaches the view on every kind of board.
    board->container()->resize(640, 480);
    emit page.parentSizeChange();
    QCOMPARE(view->size(), QSize(640, 480));
}

// Uses a bare QWidget as the page, which has none of the slots the board looks for. The board must
// work all the same and must not make Qt print warnings about failed connections.
void TstBoardController::pageLackingSlots()
{
    QWidget page;
    page.resize(400, 300);
    auto* host = new QWidget(&page);
    host->setObjectName("destImg_wd");
    host->resize(400, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    g_messages.clear();
    g_previousHandler = qInstallMessageHandler(recordMessage);
    {
        // The inner block ends the board's life while messages are still being recorded, so
        // warnings from its destruction are caught as well.
        WbBoardController board(&page, "destImg_wd");
        board.setBoardMode(2);
        board.setWaitSeconds(0);
        board.init();
        QSignalSpy added(&board, &WbBoardController::sAddImageComplete);
        board.startLoadImage(pngPath("plain.png", QSize(40, 30), Qt::red, Qt::red), true);
        QVERIFY(added.wait(60000));
        QCOMPARE(added.first().first().toInt(), 0);
        // A plain widget from a form has no resized signal; the board still follows it.
        host->resize(300, 200);
        // Compared without waiting: container and view have to follow within the resize() call
        // itself.
        QCOMPARE(board.container()->size(), QSize(300, 200));
        QCOMPARE(board.view()->size(), QSize(300, 200));
    }
    // The handler goes back before the check, so messages printed by a failing check are not added
    // to the list being walked.
    qInstallMessageHandler(g_previousHandler);
    for (const QString& message : qAsConst(g_messages))
        QVERIFY2(!message.contains("QObject::connect") && !message.contains("No such"), qPrintable(message));
}

// A page without the named widget gives a board with neither view nor container. Zooming and
// scrolling must then do nothing, while loading still has to work and report to the page.
void TstBoardController::pageWithoutBoardWidget()
{
    BoardTestPage page("someOtherName");
    // Must be announced before the board looks for its widget. Qt Test also fails the test if the
    // expected warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No widget named .*destImg_wd"));
    WbBoardController board(&page, "destImg_wd");
    board.setBoardMode(2);
    board.setWaitSeconds(0);
    board.init();
    QVERIFY(!board.view());
    QVERIFY(!board.container());
    // These calls have nothing to check afterwards; the point is that they return although there
    // is no view to act on.
    board.zoomIn();
    board.setZoomPercent("100");
    board.handScroll(10, 10);
    board.zoomRestore();
    QVERIFY(loadEdit(board, &page, pngPath("noview.png", QSize(40, 30), Qt::red, Qt::red)));
    QCOMPARE(page.addResults, QList<int>{0});
    // The picture item lives in the scene, so it exists even though nothing displays it.
    QVERIFY(board.mainItem());
}

// An invalid size asks for the full picture; otherwise the picture is fitted into the box with its
// proportions kept. For 600 x 300 in a 400 x 100 box the height decides: 100 / 300 is smaller than
// 400 / 600, which gives 200 x 100.
void TstBoardController::loadImgSizes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("request");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("png full size") << "png" << QSize() << QSize(600, 300);
    QTest::newRow("png thumbnail") << "png" << QSize(200, 200) << QSize(200, 100);
    QTest::newRow("png thumbnail wide box") << "png" << QSize(400, 100) << QSize(200, 100);
    QTest::newRow("rotated jpeg full size") << "jpeg6" << QSize() << QSize(600, 300);
    QTest::newRow("rotated jpeg thumbnail") << "jpeg6" << QSize(200, 100) << QSize(200, 100);
    // Tells whether the box is applied before or after turning. The upright 600 x 300 fits at 100
    // / 600 and gives 100 x 50; fitting the stored 300 x 600 first would give 100 x 200, and 200 x
    // 100 once turned.
    QTest::newRow("rotated jpeg tall box") << "jpeg6" << QSize(100, 400) << QSize(100, 50);
}

void TstBoardController::loadImgSizes()
{
    QFETCH(QString, kind);
    QFETCH(QSize, request);
    QFETCH(QSize, expected);
    QString path;
    if (kind == "png") {
        path = pngPath("wide.png", QSize(600, 300), Qt::red, Qt::blue);
    } else {
        path = m_dir.filePath("rotated.jpg");
        QVERIFY(BoardTestImages::writeJpegWithOrientation(
            path, BoardTestImages::halves(QSize(300, 600), Qt::red, Qt::blue), 6));
    }
    // loadImg() needs no page, no view and no init(), so a bare board is enough here.
    WbBoardController board(nullptr, "destImg_wd");
    // The returned image belongs to the caller, hence the scoped pointer.
    QScopedPointer<QImage> image(board.loadImg(path, request));
    QCOMPARE(image->size(), expected);
    if (kind == "jpeg6") {
        // Shown upright: the stored top (red) turns to the right side.
        const QColor left = image->pixelColor(image->width() / 4, image->height() / 2);
        const QColor right = image->pixelColor(image->width() * 3 / 4, image->height() / 2);
        // Sampled a quarter of the width in from either side, for example at x = 150 and 450 of
        // 600, well away from the seam where the colours blend. The limits of 200 and 60 leave
        // room for JPEG losses.
        QVERIFY2(left.blue() > 200 && left.red() < 60, qPrintable(left.name()));
        QVERIFY2(right.red() > 200 && right.blue() < 60, qPrintable(right.name()));
    }
}

// Unreadable files must yield a stand-by picture, and unusual but valid file names must load
// normally. The names end in .png even where the content is no picture, so the suffix cannot
// decide the outcome.
void TstBoardController::loadImgBadInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        BoardTestImages::halves(QSize(64, 64), Qt::red, Qt::green).save(&buffer, "PNG");
    }
    QByteArray absurd = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452") ;
    absurd.append(QByteArray::fromHex("7fffffff7fffffff0806000000"));
    absurd.append(QByteArray(4, '\0'));
    QTest::newRow("empty file") << "empty.png" << QByteArray() << false;
    QTest::newRow("text file") << "notes.png" << QByteArray("just some words") << false;
    // Half of a proper PNG: it starts out valid and then runs out of data, and a partly decoded
    // picture must not be returned.
    QTest::newRow("cut short") << "short.png" << png.left(png.size() / 2) << false;
    QTest::newRow("absurd header") << "huge.png" << absurd << false;
    QTest::newRow("missing file") << "" << QByteArray() << false;
    QTest::newRow("blanks and non-ASCII") << "mein Bild äöü 写真.png" << png << true;
    QTest::newRow("leading dash") << "-rf.png" << png << true;
}

void TstBoardController::loadImgBadInput()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    // An empty name stands for a file that is not there; nothing is written and a path that does
    // not exist is used.
    const QString path = name.isEmpty() ? m_dir.filePath("does-not-exist.png") : m_dir.filePath(name);
    if (!name.isEmpty())
        QVERIFY(BoardTestImages::writeBytes(path, bytes));
    WbBoardController board(nullptr, "destImg_wd");
    // Gives the stand-by picture a size that differs from the 64 x 64 test picture, so the two
    // cannot be confused.
    board.setTargetSize(QSize(30, 20), false);
    QScopedPointer<QImage> image(board.loadImg(path, QSize()));
    if (valid) {
        QCOMPARE(image->size(), QSize(64, 64));
        return;
    }
    QCOMPARE(image->size(), QSize(30, 20));
    // The stand-by picture is fully transparent, so a failed load shows nothing.
    QCOMPARE(image->pixelColor(5, 5).alpha(), 0);
}

// The flag makes the next loadImg() return the stand-by picture even though the file is good, and
// is used up by that call: the second one reads the file and gets 50 x 40.
void TstBoardController::fallbackOnce()
{
    const QString path = pngPath("fallback.png", QSize(50, 40), Qt::red, Qt::red);
    WbBoardController board(nullptr, "destImg_wd");
    board.setTargetSize(QSize(30, 20), false);
    board.setFallbackOnce(true);
    QScopedPointer<QImage> first(board.loadImg(path));
    QCOMPARE(first->size(), QSize(30, 20));
    QCOMPARE(first->format(), QImage::Format_ARGB32);
    QCOMPARE(first->pixelColor(1, 1).alpha(), 0);
    QScopedPointer<QImage> second(board.loadImg(path));
    QCOMPARE(second->size(), QSize(50, 40));
    // Without a target size the fallback is an empty image.
    WbBoardController bare(nullptr, "destImg_wd");
    bare.setFallbackOnce(true);
    QScopedPointer<QImage> empty(bare.loadImg(path));
    // The pointer itself is still valid here; it is the image it points to that has no pixels.
    QVERIFY(empty->isNull());
}

// Keeps three sizes apart for a thumbnail load. The file stores 300 x 600, which is 600 x 300
// upright; the 120 x 120 box turns that into an edit image of 120 x 60. The source size stays the
// full upright one, and thumbnailSize() returns the box that was asked for, not the size reached.
void TstBoardController::sourceImageSizeFromHeader()
{
    const QString path = m_dir.filePath("rotated-source.jpg");
    QVERIFY(BoardTestImages::writeJpegWithOrientation(
        path, BoardTestImages::halves(QSize(300, 600), Qt::red, Qt::blue), 6));
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    board->startLoadImage(path, true, LoadImageTask, QSize(120, 120));
    QTRY_COMPARE(page.addResults.size(), 1);
    QCOMPARE(board->editImage()->size(), QSize(120, 60));
    QCOMPARE(board->sourceImageSize(), QSize(600, 300));
    QCOMPARE(board->thumbnailSize(), QSize(120, 120));
}

// Follows a first edit load through all its results: the page's report, the fit, the selection,
// the tool, the background item and the view's idea of the main and active item.
void TstBoardController::editLoadOnCutOutBoard()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QSignalSpy background(board.data(), &WbBoardController::backgroundChanged);
    // Sized so that the width decides the fit: 740 / 1480 = 0.5, while the height would allow 540
    // / 740, about 0.73.
    const QString path = pngPath("photo.png", QSize(1480, 740), Qt::red, Qt::blue);
    QVERIFY(loadEdit(*board, &page, path));
    QCOMPARE(page.addResults, QList<int>{0});
    WbGraphicsPixmapItem* main = board->mainItem();
    QVERIFY(main);
    // Fitted into 800 x 600 less the 30-unit margin on each side, centred on the origin.
    // Selectable pixmap items trim half a unit off each edge of their bounds.
    QVERIFY(qAbs(board->getImageRatio() - 0.5) < 0.001);
    QCOMPARE(page.zoomTexts.last(), QString("50"));
    QCOMPARE(board->zoomPercent(), 50);
    QVERIFY(main->sceneBoundingRect().center().manhattanLength() < 1);
    // The target size is that of the picture itself, not of its fitted appearance.
    QCOMPARE(board->targetSize(), QSize(1480, 740));
    QVERIFY(main->isSelected());
    QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Selector));
    // The transparent colour background lies under the picture.
    QVERIFY(board->backgroundItem());
    const QRectF under = board->backgroundRect();
    const QRectF picture = main->sceneBoundingRect();
    QVERIFY(qAbs(under.width() - picture.width()) < 1 && qAbs(under.height() - picture.height()) < 1);
    QVERIFY((under.center() - picture.center()).manhattanLength() < 1);
    QVERIFY(board->backgroundItem()->zValue() < main->zValue());
    // The background must not be selectable, or a click could pick it instead of the picture above
    // it.
    QVERIFY(!board->backgroundItem()->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QVERIFY(background.count() >= 2);
    QCOMPARE(board->view()->mainItem(), static_cast<QGraphicsItem*>(main));
    QCOMPARE(board->view()->activeItem(), static_cast<QGraphicsItem*>(main));
}

// A cut-out with soft edges is shown with the colours and opacity of its
// file, from the first row to the last (tall enough for several strips):
// half-clear, opaque, nearly clear and clear bands.
void TstBoardController::softEdgedPictureShownAsInFile()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    const QList<QColor> bands {QColor(200, 40, 10, 128), QColor(30, 60, 90, 255), QColor(10, 200, 40, 61),
                               QColor(0, 0, 0, 0)};
    const int bandHeight = 180;
    // A new QImage has undefined pixels; the four bands of 180 rows cover all 720 of them.
    QImage picture(301, bandHeight * bands.size(), QImage::Format_ARGB32);
    {
        QPainter painter(&picture);
        // Writes colour and alpha as given. The default mode would blend the half-clear bands with
        // the undefined pixels underneath and leave the clear band unpainted.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (int i = 0; i < bands.size(); ++i)
            painter.fillRect(0, i * bandHeight, picture.width(), bandHeight, bands.at(i));
    }
    const QString path = m_dir.filePath(QStringLiteral("soft.png"));
    QVERIFY(BoardTestImages::writePng(path, picture));
    QVERIFY(loadEdit(*board, &page, path));
    QVERIFY(board->mainItem());
    const QImage shown = board->mainItem()->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), picture.size());
    // Alpha has to match exactly, while colours may be off by 5. Storage with premultiplied alpha
    // rounds colours: at alpha 61 one stored step equals 255 / 61, about 4 levels. For a fully
    // clear pixel the colour means nothing, so alpha alone is compared.
    const auto near = [](const QColor& a, const QColor& b) {
        if (b.alpha() == 0)
            return a.alpha() == 0;
        return qAbs(a.red() - b.red()) <= 5 && qAbs(a.green() - b.green()) <= 5 && qAbs(a.blue() - b.blue()) <= 5
               && a.alpha() == b.alpha();
    };
    for (int i = 0; i < bands.size(); ++i) {
        // Takes the first pixel of the band's first row, the last pixel of its last row and its
        // middle. For the second band that is rows 180, 359 and 270, so a picture shifted by a
        // single row is noticed.
        for (const QPoint& at : {QPoint(0, i * bandHeight), QPoint(300, (i + 1) * bandHeight - 1),
                                 QPoint(150, i * bandHeight + bandHeight / 2)})
            QVERIFY2(near(shown.pixelColor(at), bands.at(i)), qPrintable(shown.pixelColor(at).name(QColor::HexArgb)));
    }
}

// Once a board has its edit picture, another ordinary edit load is ignored: no task is taken, the
// path stays and the page gets no second report. Replacing the picture goes through the reload
// task instead.
void TstBoardController::secondEditLoadRefused()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    const QString first = pngPath("first.png", QSize(40, 30), Qt::red, Qt::red);
    QVERIFY(loadEdit(*board, &page, first));
    const int taken = board->takenTaskCount();
    board->startLoadImage(pngPath("second.png", QSize(20, 20), Qt::green, Qt::green), true);
    // Gives a load that was started wrongly some time to show up before the counts are compared.
    QTest::qWait(50);
    QCOMPARE(board->takenTaskCount(), taken);
    QCOMPARE(board->editPath(), first);
    QCOMPARE(page.addResults.size(), 1);
}

// A first picture that cannot be read still ends in a completion report, with -1, and leaves the
// board without a main item.
void TstBoardController::brokenFirstEditLoad()
{
    const QString path = m_dir.filePath("broken.png");
    QVERIFY(BoardTestImages::writeBytes(path, "not a picture"));
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, path));
    QCOMPARE(page.addResults, QList<int>{-1});
    QVERIFY(!board->mainItem());
}

void TstBoardController::overlayScaleOnOverlayBoard()
{
    BoardTestPage page("board_wd", QSize(400, 300));
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 0));
    // The 400 x 300 host shows the 800 x 600 page at half size.
    QCOMPARE(board->fitScale(), 0.5);
    QVERIFY(loadEdit(*board, &page, pngPath("frame.png", QSize(320, 240), Qt::gray, Qt::gray)));
    QVERIFY(board->mainItem()->data(1).toBool());
    // Taken after the main picture is in place, so that the later comparison concerns the overlay
    // alone.
    const int before = page.count("onActiveImageItemChange");
    EmissionCount added(board.data(), &WbBoardController::sThreadAddImg);
    board->startLoadImage(pngPath("logo.png", QSize(100, 640), Qt::yellow, Qt::yellow), false);
    QVERIFY(added.waitFor());
    // The signal may come before the item is in the scene, so the list is polled.
    QTRY_COMPARE(board->overlayItems().size(), 1);
    QGraphicsItem* overlay = board->overlayItems().first();
    // At this scale the picture's 100 units of width cover 20 units of the scene.
    QCOMPARE(overlay->transform().m11(), 0.2);
    QVERIFY(overlay->flags().testFlag(QGraphicsItem::ItemIsSelectable));
    QCOMPARE(board->view()->activeItem(), overlay);
    // The new overlay becomes the view's active item, yet the page is not told through this slot.
    QCOMPARE(page.count("onActiveImageItemChange"), before);
}

// A reload is accepted on a board that already has its edit picture. It reads the file again and
// drops both the result image and the manually edited one, which belonged to the earlier state.
void TstBoardController::reloadTask()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    const QString path = pngPath("reload.png", QSize(40, 30), Qt::red, Qt::red);
    QVERIFY(loadEdit(*board, &page, path));
    board->setResultImage(new QImage(10, 10, QImage::Format_ARGB32));
    board->setManualEditImage(new QImage(10, 10, QImage::Format_ARGB32));
    QVERIFY(!board->isEditImageReloaded());
    // Forgets the calls of the first load, so that the first entry checked below comes from the
    // reload.
    page.calls.clear();
    board->startLoadImage(path, true, ReloadEditImageTask);
    QTRY_COMPARE(page.count("onReloadEditImg"), 1);
    QVERIFY(board->isEditImageReloaded());
    QVERIFY(!board->resultImage());
    QVERIFY(!board->manualEditImage());
    QCOMPARE(board->editImage()->size(), QSize(40, 30));
    // The loading display has to come before anything else the reload tells the page.
    QCOMPARE(page.calls.first(), QString("onshowLoading 0"));
    QVERIFY(page.count("onhideLoading") >= 1);
}

// The signal makes the main item show the newest image there is: the edit image of 40 x 30 as long
// as no result exists, then the result of 20 x 10. The checks follow without waiting, so the
// update must happen while the signal is being emitted.
void TstBoardController::changeEditImageShowsNewest()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("newest.png", QSize(40, 30), Qt::red, Qt::red)));
    page.calls.clear();
    emit board->schangeEditImage();
    QCOMPARE(page.count("onhideLoading"), 1);
    QCOMPARE(board->mainItem()->pixmap().size(), QSize(40, 30));
    auto* result = new QImage(20, 10, QImage::Format_ARGB32);
    result->fill(Qt::green);
    board->setResultImage(result);
    emit board->schangeEditImage();
    QCOMPARE(board->mainItem()->pixmap().size(), QSize(20, 10));
    QCOMPARE(board->mainItem()->pixmap().toImage().pixelColor(1, 1), QColor(Qt::green));
}

// The percentage shown is the relative scale times the image ratio. With a ratio of 0.25 one step
// of 1.41 shows 35, from 35.25, and the cap of 400 % is reached at a relative scale of 16.
void TstBoardController::zoomSteps()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("zoom.png", QSize(40, 30), Qt::red, Qt::red)));
    QCOMPARE(board->relativeScale(), 1.0);
    board->setImageRatio(0.25);
    board->zoomIn();
    QCOMPARE(page.zoomTexts.last(), QString("35"));
    QVERIFY(qFuzzyCompare(board->relativeScale(), 1.41));
    // Far more steps than needed: eight steps in total give about 15.6, and the ninth would pass
    // 16 and is cut to exactly that. The remaining ones must change nothing.
    for (int i = 0; i < 20; ++i)
        board->zoomIn();
    QCOMPARE(page.zoomTexts.last(), QString("400"));
    QVERIFY(qFuzzyCompare(board->relativeScale(), 16.0));
    board->zoomRestore();
    QCOMPARE(board->relativeScale(), 1.0);
    QCOMPARE(page.zoomTexts.last(), QString("25"));
}

// The lower limit works differently from the upper one. A step that would go below 5 % is not
// shortened but left out, while the text and zoomPercent() still change to 5.
void TstBoardController::zoomLimits()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("limits.png", QSize(40, 30), Qt::red, Qt::red)));
    board->setImageRatio(0.25);
    double before = 0;
    // With the factor 0.70922 seen in keys(), the steps from 25 % give about 17.7, 12.6, 8.9 and
    // 6.3; the fifth would give 4.5 and is refused. The count of 10 ends the loop if the limit is
    // never reported.
    for (int i = 0; i < 10 && page.zoomTexts.last() != "5"; ++i) {
        // Read before the step, so after the loop it holds the scale from just before the refused
        // one.
        before = board->relativeScale();
        board->zoomOut();
    }
    QCOMPARE(page.zoomTexts.last(), QString("5"));
    QCOMPARE(board->zoomPercent(), 5);
    // The step that would pass below 5 % leaves the view where it was.
    QCOMPARE(board->relativeScale(), before);
    // Confirms that the scale kept is itself within the limit, at about 6.3 %.
    QVERIFY(before * 0.25 * 100 >= 5);
}

void TstBoardController::zoomPercentAndWheel()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("percent.png", QSize(40, 30), Qt::red, Qt::red)));
    board->setImageRatio(0.5);
    // The percentage refers to the picture's own size, so at a ratio of 0.5 a value of 100 needs a
    // relative scale of 2.
    board->setZoomPercent("100");
    QVERIFY(qFuzzyCompare(board->relativeScale(), 2.0));
    QCOMPARE(page.zoomTexts.last(), QString("100"));
    // Back to 1, so that the wheel step below can be read directly from the relative scale.
    board->zoomRestore();
    // A scene point keeps its place on screen while the wheel zooms about it.
    const QPointF point(100, 50);
    const QPoint onScreen = board->view()->mapFromScene(point);
    board->wheelZoom(120, point);
    QVERIFY(qAbs(board->relativeScale() - 1.0618) < 0.0005);
    // mapFromScene() rounds to whole pixels, hence the one pixel of leeway.
    QVERIFY((board->view()->mapFromScene(point) - onScreen).manhattanLength() <= 1);
}

void TstBoardController::keys()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("keys.png", QSize(40, 30), Qt::red, Qt::red)));
    WbBoardView* view = board->view();
    view->setFocus();
    // Focus arrives through the event loop, so it is awaited before keys are sent.
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(qFuzzyCompare(board->relativeScale(), 1.41));
    QTest::keyClick(view, Qt::Key_O, Qt::ControlModifier);
    // The two factors nearly cancel out: 1.41 * 0.70922 is 1.0000002. Ctrl+0 below has to bring
    // the scale back to exactly 1.
    QVERIFY(qAbs(board->relativeScale() - 1.41 * 0.70922) < 1e-9);
    QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(board->relativeScale(), 1.0);

    QSignalSpy panned(board.data(), &WbBoardController::controlViewportChanged);
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier);
    QCOMPARE(panned.count(), 1);
    const QPointF moved = view->mapToScene(view->viewport()->rect().center());
    // The key moves the view by 100 screen pixels, which is 100 / fitScale() scene units at
    // relative scale 1. The inner qAbs() leaves the direction open, and 1.5 units allow for scroll
    // bars moving in whole pixels.
    QVERIFY2(qAbs(qAbs(moved.x() - centre.x()) - 100 / board->fitScale()) < 1.5,
             qPrintable(QString::number(moved.x() - centre.x())));
    QCOMPARE(moved.y(), centre.y());
    // Without Ctrl the keys leave the view alone.
    QTest::keyClick(view, Qt::Key_Plus);
    QCOMPARE(board->relativeScale(), 1.0);
}

void TstBoardController::panScrollAndResize()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("pan.png", QSize(400, 300), Qt::red, Qt::blue)));
    WbBoardView* view = board->view();
    // Pixels per scene unit, needed to turn the pointer steps below into scene distances.
    const double m11 = view->transform().m11();
    QSignalSpy panned(board.data(), &WbBoardController::controlViewportChanged);

    // The other board's pointer step, in view pixels, moves this one alike.
    const QPointF before = view->mapToScene(view->viewport()->rect().center());
    // The new position comes first, the previous one second: a step of 60 pixels to the right and
    // none down. The picture follows the pointer, so the scene point at the centre moves left by
    // 60 / m11.
    board->handScrollBy(QPointF(160, 100), QPointF(100, 100));
    const QPointF after = view->mapToScene(view->viewport()->rect().center());
    QVERIFY2(qAbs((before.x() - after.x()) - 60 / m11) < 1.5 / m11,
             qPrintable(QString::number(before.x() - after.x())));
    QVERIFY(qAbs(after.y() - before.y()) < 1 / m11);
    // The new position is stored in the view, where a following step can start from it.
    QCOMPARE(view->lastHandScrollPos(), QPointF(160, 100));
    // One step gives one notification, although it can move two scroll bars.
    QCOMPARE(panned.count(), 1);

    const int value = view->horizontalScrollBar()->value() + 37;
    board->setHorizontalScroll(value);
    QCOMPARE(view->horizontalScrollBar()->value(), value);

    // The page's board widget grows: container and view follow, the zoom text is sent again.
    const int texts = page.zoomTexts.size();
    // The page grows before its host, so the host stays inside it.
    page.resize(1000, 700);
    page.host->resize(1000, 700);
    QCOMPARE(board->container()->size(), QSize(1000, 700));
    // The container follows at once, whereas the view is given time to catch up.
    QTRY_COMPARE(view->size(), QSize(1000, 700));
    QVERIFY(page.zoomTexts.size() > texts);
    QCOMPARE(page.zoomTexts.last(), QString::number(board->zoomPercent()));
    // The smaller ratio wins so that the whole page stays visible: 1000 / 800 is 1.25 and 700 /
    // 600 about 1.17, so the height decides.
    QVERIFY(qFuzzyCompare(board->fitScale(), 1000.0 / 800.0 < 700.0 / 600.0 ? 1000.0 / 800.0 : 700.0 / 600.0));
}

void TstBoardController::pagesAndClearing()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("pages.png", QSize(400, 300), Qt::red, Qt::blue)));
    WbDocumentProxy* document = board->selectedDocument();
    QVERIFY(document);
    QCOMPARE(document->pageCount(), 1);

    // An index past the last page shows the last page.
    QSignalSpy selected(board.data(), &WbBoardController::pageSelectionChanged);
    board->setActiveScene(document, 7);
    QCOMPARE(board->activePageIndex(), 0);
    QCOMPARE(selected.count(), 1);
    // The signal carries the index actually shown, 0, and not the 7 that was asked for.
    QCOMPARE(selected.first().first().toInt(), 0);
    QCOMPARE(board->view()->scene(), static_cast<QGraphicsScene*>(board->activeScene()));

    // A new page size refits the view and stamps the document.
    const double fit = board->fitScale();
    // A placeholder that could not pass the check below, so a valid time there proves that
    // setPageSize() wrote it.
    document->setMetaData("UpdatedAt", "earlier");
    board->setPageSize(QSize(1600, 1200));
    QCOMPARE(board->activeScene()->nominalSize(), QSize(1600, 1200));
    // Twice the page in both directions on an unchanged view halves the scale.
    QVERIFY(qFuzzyCompare(board->fitScale(), fit / 2));
    const QString stamp = document->metaData("UpdatedAt").toString();
    QVERIFY2(stamp.endsWith('Z') && QDateTime::fromString(stamp, Qt::ISODate).isValid(), qPrintable(stamp));

    // Clearing forgets the picture and its background and leaves an empty scene.
    QVERIFY(board->mainItem() && board->backgroundItem());
    board->clearScene();
    QVERIFY(!board->mainItem());
    QVERIFY(!board->backgroundItem());
    // The view keeps its own references to these items; they have to be dropped too, or they would
    // point at items that are gone.
    QVERIFY(!board->view()->mainItem());
    QVERIFY(!board->view()->activeItem());
    for (QGraphicsItem* item : board->activeScene()->items())
        QVERIFY2(item->type() != WbItemKind::Pixmap, "a picture stayed on the cleared scene");
    // The view looks at the origin again.
    const QPoint origin = board->view()->mapFromScene(QPointF(0, 0));
    // Two pixels allow for rounding and for scroll bars that move in whole steps.
    QVERIFY((origin - board->view()->viewport()->rect().center()).manhattanLength() <= 2);
}

// With Shift the wheel scrolls sideways and must not zoom; without it the wheel zooms and the page
// is told; when disabled it does neither.
void TstBoardController::shiftWheelAndDisabledWheel()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(loadEdit(*board, &page, pngPath("wheel.png", QSize(40, 30), Qt::red, Qt::red)));
    WbBoardView* view = board->view();
    QSignalSpy shift(view, &WbBoardView::sShiftHandScroll);
    QSignalSpy wheel(view, &WbBoardView::sWheel);
    const int start = view->horizontalScrollBar()->value();
    const QPointF at(400, 300);
    QWheelEvent shifted(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::ShiftModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &shifted);
    QCOMPARE(shift.count(), 1);
    // The signal passes the scroll bar's new value rather than the distance, so a receiver can set
    // its own bar to the same value.
    QCOMPARE(shift.first().first().toInt(), start - 120);
    QCOMPARE(view->horizontalScrollBar()->value(), start - 120);
    QCOMPARE(board->relativeScale(), 1.0);
    QCOMPARE(wheel.count(), 0);

    QWheelEvent plain(at, view->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &plain);
    QCOMPARE(wheel.count(), 1);
    QCOMPARE(wheel.first().first().toDouble(), 120.0);
    QVERIFY(qAbs(board->relativeScale() - 1.0618) < 0.0005);
    QCOMPARE(page.count("onBoardWheel"), 1);

    view->setWheelEnabled(false);
    // Sends the same event again; with the wheel disabled the count has to stay at one.
    QApplication::sendEvent(view->viewport(), &plain);
    QCOMPARE(wheel.count(), 1);
}

void TstBoardController::checkerboardOnlyBehindTransparentColour()
{
    // Fully transparent, so that whatever lies behind the picture shows through at every point
    // sampled.
    QImage clear(200, 100, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QString path = m_dir.filePath("clear.png");
    QVERIFY(clear.save(path));
    struct Case {
        QString colour;
        bool grid;
        bool checker;
    };
    const QList<Case> cases{{"", true, true}, {"#default", true, true}, {"#00FF00", true, false}, {"", false, false}};
    for (int i = 0; i < cases.size(); ++i) {
        const Case& c = cases.at(i);
        BoardTestPage page("destImg_wd");
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QScopedPointer<WbBoardController> board(newBoard(page, 2));
        board->setBgColorName(c.colour);
        board->setShowTransparencyGrid(c.grid);
        QVERIFY(loadEdit(*board, &page, path));
        // Takes the selection away, so that no selection marks are mixed into the colours
        // collected below.
        board->mainItem()->setSelected(false);
        const QImage shot = board->view()->grab().toImage();
        const QRect onScreen = board->view()->mapFromScene(board->backgroundRect()).boundingRect();
        // Gathers the distinct colours inside the picture area, without their alpha byte. Sampling
        // at every third pixel is enough to meet both checker colours, and the margin of two
        // pixels keeps blended edges out.
        QSet<QRgb> inside;
        for (int y = onScreen.top() + 2; y < onScreen.bottom() - 2; y += 3)
            for (int x = onScreen.left() + 2; x < onScreen.right() - 2; x += 3)
                inside.insert(shot.pixel(x, y) & 0xFFFFFF);
        const QString label = c.colour + (c.grid ? " grid" : " no grid");
        // A point near the view's corner, outside the picture, must show the plain surround
        // whatever the background setting.
        QCOMPARE(shot.pixelColor(5, 5), QColor("#F1F4F8"));
        if (c.checker) {
            QVERIFY2(inside.contains(0xFFFFFF) && inside.contains(0xE3E6EA), qPrintable(label));
        } else if (c.colour == "#00FF00") {
            // A real colour hides the checkerboard even though the grid is switched on: nothing
            // but that colour may appear.
            QVERIFY2(inside.size() == 1 && inside.contains(0x00FF00), qPrintable(label));
        } else {
            // Without the grid the surround shows through the clear picture.
            QVERIFY2(inside.size() == 1 && inside.contains(0xF1F4F8), qPrintable(label));
        }
    }
}

// The hot spot matters for picture cursors only; rows with a standard shape carry an empty point
// that is not compared.
void TstBoardController::toolCursors_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("hotSpot");
    const int image = Qt::BitmapCursor;
    QTest::newRow("pen") << 0 << int(Qt::CrossCursor) << QPoint();
    QTest::newRow("eraser") << 1 << image << QPoint(5, 25);
    QTest::newRow("marker") << 2 << image << QPoint(3, 30);
    QTest::newRow("selector") << 3 << int(Qt::OpenHandCursor) << QPoint();
    QTest::newRow("play") << 4 << image << QPoint(6, 1);
    QTest::newRow("hand") << 5 << int(Qt::OpenHandCursor) << QPoint();
    QTest::newRow("zoom in") << 6 << image << QPoint(9, 9);
    QTest::newRow("zoom out") << 7 << image << QPoint(9, 9);
    QTest::newRow("pointer") << 8 << image << QPoint(2, 1);
    QTest::newRow("line") << 9 << int(Qt::CrossCursor) << QPoint();
    QTest::newRow("text") << 10 << int(Qt::ArrowCursor) << QPoint();
    QTest::newRow("capture") << 11 << int(Qt::CrossCursor) << QPoint();
    // A number that belongs to no tool falls back to the cross.
    QTest::newRow("unknown tool") << 42 << int(Qt::CrossCursor) << QPoint();
}

void TstBoardController::toolCursors()
{
    QFETCH(int, tool);
    QFETCH(int, shape);
    QFETCH(QPoint, hotSpot);
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    board->setToolCursor(tool);
    // The cursor is set on the viewport, the widget that actually lies under the mouse.
    const QCursor cursor = board->view()->viewport()->cursor();
    QCOMPARE(int(cursor.shape()), shape);
    if (shape == Qt::BitmapCursor) {
        // The picture comes from the program's resources.
        QVERIFY(!cursor.pixmap().isNull());
        QCOMPARE(cursor.hotSpot(), hotSpot);
    }
}

// Runs style changes through the view, which applies them to its active item. With no active item
// the view reports default values, and a change has no effect.
void TstBoardController::textAndOpacityOperations()
{
    BoardTestPage page("board_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 0));
    WbBoardView* view = board->view();
    const WbTextStyle defaults = view->activeTextStyle();
    QCOMPARE(defaults.font.family(), QString("Arial"));
    QCOMPARE(defaults.pointSize, 20);
    QCOMPARE(defaults.color, QColor(Qt::black));
    QCOMPARE(defaults.transparency, 0);
    QCOMPARE(defaults.align, 0);
    QVERIFY(defaults.isDefault);
    view->changeItemTransparency(50);
    QCOMPARE(view->activeItemTransparency(), 0);

    WbGraphicsTextItem* text = board->activeScene()->addTextHtml("Hello world");
    // Makes the text the active item and informs the page, so the changes below have something to
    // act on.
    view->setMovingItem(text, true);
    QCOMPARE(page.count("onActiveTextItemChange"), 1);
    QTextCursor cursor = text->textCursor();
    // Selects the first five characters, "Hello". textCursor() returns a copy, so the selection
    // counts only once it is handed back through setTextCursor().
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    view->changeTextColor(Qt::red);
    QTextCursor probe(text->document());
    // A cursor reports the format of the character before it: position 2 lies in "Hello", which
    // was recoloured, and position 8 in "world", which was not.
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));
    probe.setPosition(8);
    QVERIFY(probe.charFormat().foreground().color() != QColor(Qt::red));
    // Colouring a part leaves the default colour alone; with the whole text selected, as below,
    // the default changes too.
    QVERIFY(text->defaultTextColor() != QColor(Qt::red));
    cursor.select(QTextCursor::Document);
    text->setTextCursor(cursor);
    view->changeTextColor(Qt::blue);
    QCOMPARE(text->defaultTextColor(), QColor(Qt::blue));

    view->changeTextSize(31);
    view->changeTextAlign(2);
    view->changeItemTransparency(40);
    const WbTextStyle style = view->activeTextStyle();
    QCOMPARE(style.pointSize, 31);
    QCOMPARE(style.color, QColor(Qt::blue));
    QCOMPARE(style.align, 2);
    QCOMPARE(style.transparency, 40);
    QVERIFY(!style.isDefault);
    view->changeTextAlign(1);
    QCOMPARE(view->activeTextStyle().align, 1);

    // A null item ends the activity and is reported to the page through a slot of its own.
    view->setMovingItem(nullptr, true);
    QCOMPARE(page.count("onActiveNull"), 1);
    QCOMPARE(view->activeItem(), nullptr);
}

// Removing the active item from the scene must clear the view's references to it and tell the page
// once.
void TstBoardController::removalClearsActiveItemAndReportsClose()
{
    BoardTestPage page("board_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 0));
    WbBoardView* view = board->view();
    WbGraphicsTextItem* text = board->activeScene()->addTextHtml("gone soon");
    view->setMovingItem(text, true);
    QCOMPARE(view->activeItem(), static_cast<QGraphicsItem*>(text));
    board->activeScene()->removeItem(text, true);
    // From here on the text pointer is not used again; the view is asked for its state instead.
    QCOMPARE(view->activeItem(), nullptr);
    QCOMPARE(page.count("onitemClose"), 1);
    QCOMPARE(view->movingItem(), nullptr);

    board->setClosing();
    WbGraphicsTextItem* other = board->activeScene()->addTextHtml("quietly");
    board->activeScene()->removeItem(other, true);
    // Still one: after setClosing() a removal is no longer reported to the page.
    QCOMPARE(page.count("onitemClose"), 1);
}

// With setClosing() called first, deleting the board also removes its view and its container from
// the host.
void TstBoardController::closingBoardTakesItsViewAlong()
{
    BoardTestPage page("destImg_wd");
    auto* board = newBoard(page, 2);
    QVERIFY(loadEdit(*board, &page, pngPath("closing.png", QSize(40, 30), Qt::red, Qt::red)));
    // A QPointer turns null when its object is destroyed, so the view's end can be checked without
    // touching it.
    QPointer<WbBoardView> view = board->view();
    board->setClosing();
    delete board;
    QVERIFY(!view);
    QVERIFY(!page.host->findChild<QWidget*>("zpBoardControlContainer"));
    // The page outlives the board. A connection left over from it would now call into a deleted
    // object.
    emit page.parentSizeChange();
}

// The counterpart to the test before: without setClosing() the view outlives its board and must
// manage alone, with controller() returning null.
void TstBoardController::boardLeavesViewBehindWithoutClosing()
{
    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    auto* board = newBoard(page, 2);
    QVERIFY(loadEdit(*board, &page, pngPath("leave.png", QSize(40, 30), Qt::red, Qt::red)));
    QPointer<WbBoardView> view = board->view();
    delete board;
    QVERIFY(view);
    QVERIFY(!view->controller());
    // The view left behind paints and takes input without its board.
    view->grab();
    // This key zooms while a board is attached, so it leads through the code that would need the
    // controller.
    QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
    emit page.parentSizeChange();
}

// Expects a platform where the view finds no OpenGL, as when running offscreen; elsewhere the
// first check fails. The viewport must stay an ordinary widget both after init() and after a
// picture has been loaded.
void TstBoardController::offscreenKeepsPlainViewport()
{
    BoardTestPage page("destImg_wd");
    QScopedPointer<WbBoardController> board(newBoard(page, 2));
    QVERIFY(!WbBoardView::openGLAvailable());
    QVERIFY(!qobject_cast<QOpenGLWidget*>(board->view()->viewport()));
    QVERIFY(loadEdit(*board, &page, pngPath("plainvp.png", QSize(40, 30), Qt::red, Qt::red)));
    // Asking again after the load must not switch the viewport either.
    QVERIFY(!board->updateViewportKind());
    QVERIFY(!board->view()->hasOpenGLViewport());
}

// Supplies main() with an application object for the widgets. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TstBoardController)
#include "tst_board_controller.moc"
