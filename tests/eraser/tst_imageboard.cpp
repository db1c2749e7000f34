/*
 * Checks the eraser's image board by loading picture files and sending it mouse and wheel input.
 * Each test builds its own board, loads a picture written to a shared temporary folder, and reads
 * the outcome from the board, its undo stack, its mark layer and the mask the layer makes. On the
 * exact picture the zoom is 1.0, so layer positions equal picture pixels and can be compared with
 * the mask directly.
 */
#include "boardfixture.h"
#include "eraser/eraseglobals.h"
#include "shell/settings/shelltestenv.h"
#include "video/overlay/tcontainer.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

using namespace boardtest;

class TestImageBoard : public QObject
{
    Q_OBJECT
public:
    // The parameter is unused, but a test object cannot be built without a ShellTestEnv.
    explicit TestImageBoard(ShellTestEnv&) {}

private:
    QTemporaryDir m_dir;

    // A board fitted at scale 1.0: the image fills it less the 12 px frame.
    QString exactPicture() { return writePicture(m_dir, "exact.png", QSize(576, 376)); }

    static void showBoard(ImageBoard& board, QSize size)
    {
        board.resize(size);
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCoreApplication::processEvents();
    }

    // The exact picture on a 600 x 400 board, its mark layer laid over the
    // fitted 576 x 376 picture.
    void showExactPicture(ImageBoard& board)
    {
        showBoard(board, QSize(600, 400));
        QVERIFY(board.loadImage(exactPicture()));
        QTRY_COMPARE(board.painter()->geometry(), QRect(12, 12, 576, 376));
    }

private slots:
    void fitTexts_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("board");
        QTest::addColumn<bool>("viewOnly");
        QTest::addColumn<QString>("rate");
        // The frame leaves 1000 x 744, so the ratios are 0.25 and 0.248; the smaller one cut to
        // two decimals is 0.24.
        QTest::newRow("4000 x 3000 in 1024 x 768") << QSize(4000, 3000) << QSize(1024, 768) << false << "24%";
        // 291 / 1000 is cut to 0.29, but 0.29 * 100 is slightly below 29 in floating point and is
        // cut to 28.
        QTest::newRow("0.29 reads 28%") << QSize(1000, 1000) << QSize(315, 2000) << false << "28%";
        QTest::newRow("tiny image stops at 10") << QSize(10, 10) << QSize(1024, 768) << false << "1000%";
        QTest::newRow("marking board") << QSize(1000, 100) << QSize(1024, 2000) << false << "100%";
        // One pixel less makes 999 / 1000, which is cut to 0.99.
        QTest::newRow("view-only one pixel narrower") << QSize(1000, 100) << QSize(1024, 2000) << true << "99%";
    }
    void fitTexts()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, board);
        QFETCH(bool, viewOnly);
        QFETCH(QString, rate);
        ImageBoard b;
        b.viewOnly = viewOnly;
        b.resize(board);
        QSignalSpy rates(&b, &ImageBoard::sRateString);
        QVERIFY(b.loadImage(writePicture(m_dir, "fit.png", image)));
        QCOMPARE(rates.last().first().toString(), rate);
    }

    void zoomSteps()
    {
        ImageBoard b;
        b.resize(1000, 768);
        QVERIFY(b.loadImage(writePicture(m_dir, "one.png", QSize(976, 744))));
        QCOMPARE(b.zoom(), 1.0);
        QCOMPARE(b.offset(), QPoint(12, 12));
        QSignalSpy rates(&b, &ImageBoard::sRateString);
        // On this 1000 x 768 board x goes to 12 - 500 * 0.04 = -8 and y to 12 - 384 * 0.04 =
        // -3.36, kept as -3.
        b.zoomIn();
        QCOMPARE(rates.last().first().toString(), QString("105%"));
        // k = 0.04 moves each offset by half the board times k.
        QCOMPARE(b.offset(), QPoint(-8, -3));

        ImageBoard three;
        // 324 less the frame is 300, so the 100-pixel image fits at exactly 3.0, where the offset
        // stops moving while the zoom still grows.
        three.resize(324, 324);
        QVERIFY(three.loadImage(writePicture(m_dir, "three.png", QSize(100, 100))));
        QCOMPARE(three.zoom(), 3.0);
        const QPoint before = three.offset();
        three.zoomIn();
        QCOMPARE(three.offset(), before); // k truncates to 0 above 3
        QVERIFY(three.zoom() > 3.0);

        ImageBoard top;
        top.resize(1024, 768);
        QVERIFY(top.loadImage(writePicture(m_dir, "tiny.png", QSize(10, 10))));
        QSignalSpy topRates(&top, &ImageBoard::sRateString);
        // The zoom is already at its cap of 10, so the step changes nothing and sends no text.
        top.zoomIn();
        QCOMPARE(topRates.count(), 0);
        QCOMPARE(top.zoom(), 10.0);
    }

    void badFilesLoadNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // A null QByteArray makes no file at all, while the empty one in the next row makes a file
        // of zero bytes.
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("not an image") << QByteArray("this is text, not a picture");
    }
    void badFilesLoadNothing()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.path() + "/bad.png";
        QFile::remove(path);
        // The QFile closes at the end of this block, so the bytes are written before the board
        // opens the path.
        if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        ImageBoard b;
        QVERIFY(!b.loadImage(path));
        QVERIFY(b.currentImage().isNull());
        QCOMPARE(b.imagePath(), path);
    }

    void clickMakesTwoDots()
    {
        ImageBoard b;
        showExactPicture(b);
        // A failed check inside showExactPicture leaves only that helper, so the test has to stop
        // here itself.
        QVERIFY(!QTest::currentTestFailed());
        ImagePainter* layer = b.painter();
        click(layer, QPoint(100, 100));
        QCOMPARE(layer->finishedStrokes().size(), 1);
        QCOMPARE(layer->finishedStrokes().first().size(), 2);
        QVERIFY(b.hasMarks());
        QVERIFY(b.touched());

        const QImage mask = layer->maskImage(QSize(576, 376));
        QCOMPARE(mask.size(), QSize(576, 376));
        // The brush is 20 wide, so a dot reaches 10 pixels from its centre: 108 is inside, 113
        // outside.
        QCOMPARE(mask.pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(108, 100), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(113, 100), QColor(Qt::black));
        QCOMPARE(mask.pixelColor(300, 300), QColor(Qt::black));
    }

    void strokeWidthFollowsZoom()
    {
        ImageBoard b;
        showExactPicture(b);
        QVERIFY(!QTest::currentTestFailed());
        ImagePainter* layer = b.painter();
        drag(layer, QPoint(50, 50), QPoint(150, 50));
        const Stroke first = layer->finishedStrokes().first();
        QVERIFY(first.size() > 2);
        QCOMPARE(first.last().width, 20);
        const QImage mask = layer->maskImage(QSize(576, 376));
        QCOMPARE(mask.pixelColor(100, 50), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(100, 62), QColor(Qt::black));

        b.zoomIn();
        QCoreApplication::processEvents();
        click(layer, QPoint(40, 40));
        // Widths are kept in picture pixels: 20 / 1.05 is 19.05, cut to 19. The stroke made before
        // zooming keeps its 20.
        QCOMPARE(layer->finishedStrokes().last().last().width, 19);
        QCOMPARE(layer->finishedStrokes().first().last().width, 20);
    }

    void undoLimitAndErasedHistory()
    {
        ImageBoard b;
        showExactPicture(b);
        QVERIFY(!QTest::currentTestFailed());
        ImagePainter* layer = b.painter();
        for (int i = 0; i < 12; ++i)
            click(layer, QPoint(20 + i * 30, 100));
        // The stack keeps the last 10 commands. The two oldest strokes stay on the layer but can
        // no longer be undone.
        QCOMPARE(b.undoStack()->count(), 10);
        QCOMPARE(layer->finishedStrokes().size(), 12);

        QImage result(576, 376, QImage::Format_RGB32);
        result.fill(Qt::green);
        const QString resultFile = m_dir.path() + "/result.png";
        QVERIFY(result.save(resultFile));
        QImage shown = b.currentImage();
        // A result that cannot be read is refused and leaves the history as it was.
        QVERIFY(!layer->applyEraseResult(shown, m_dir.path() + "/missing.png"));
        QCOMPARE(b.undoStack()->count(), 10);

        g_eraseSelfBuiltSelected = true;
        QVERIFY(layer->applyEraseResult(shown, resultFile));
        // Only the result is left: the mark commands since the last result are gone.
        QCOMPARE(b.undoStack()->count(), 1);
        QVERIFY(!b.hasMarks());
        QCOMPARE(b.currentImage().pixelColor(5, 5), QColor(Qt::green));
        QVERIFY(b.hasResultOnly());

        b.undoStack()->undo();
        QVERIFY(b.currentImage().pixelColor(5, 5) != QColor(Qt::green));
        QVERIFY(!b.hasMarks()); // same engine: the marks stay gone
        QVERIFY(!b.undoStack()->canUndo());

        // The redo still runs with the flag at true and only the undo sees it changed, so the flag
        // alone decides whether the marks return.
        b.undoStack()->redo();
        g_eraseSelfBuiltSelected = false;
        b.undoStack()->undo();
        QCOMPARE(layer->finishedStrokes().size(), 12); // engine switched: the marks come back
        QVERIFY(b.marksDrawn());
        g_eraseSelfBuiltSelected = true;
    }

    void rectangleMinimumAndClamp()
    {
        ImageBoard b;
        showExactPicture(b);
        QVERIFY(!QTest::currentTestFailed());
        ImagePainter* layer = b.painter();
        b.setRectMode();
        // The drag covers only 10 x 5, so the area grows from its top-left corner to the minimum
        // of 50 x 26.
        drag(layer, QPoint(10, 10), QPoint(20, 15));
        QCOMPARE(layer->areaCount(), 1);
        const auto placed = [layer](int i) {
            const TContainer* area = layer->areaItems().at(i);
            return QRect(area->recordedPos, area->recordedSize);
        };
        QCOMPARE(placed(0), QRect(10, 10, 50, 26));
        // At the minimum size this area would end at (610, 386), outside the 576 x 376 picture, so
        // it is moved back to (576 - 50, 376 - 26).
        drag(layer, QPoint(560, 360), QPoint(570, 370));
        QCOMPARE(placed(1), QRect(526, 350, 50, 26));
        QCOMPARE(b.undoStack()->count(), 2);

        b.undoStack()->undo();
        QCOMPARE(layer->areaCount(), 1);
        b.undoStack()->redo();
        QCOMPARE(layer->areaCount(), 2);

        const QImage mask = layer->maskImage(QSize(576, 376));
        QCOMPARE(mask.pixelColor(30, 20), QColor(Qt::white));
        QCOMPARE(mask.pixelColor(30, 40), QColor(Qt::black));
    }

    void eleventhAreaRefused()
    {
        ImageBoard b;
        showExactPicture(b);
        QVERIFY(!QTest::currentTestFailed());
        ImagePainter* layer = b.painter();
        b.setRectMode();
        for (int i = 0; i < 10; ++i) {
            // Two rows of five, 110 apart. Each drag exceeds the minimum size, so no area is
            // enlarged and none overlap.
            const QPoint at(10 + (i % 5) * 110, 10 + (i / 5) * 100);
            drag(layer, at, at + QPoint(60, 30));
        }
        QCOMPARE(layer->areaCount(), 10);
        QStringList seen;
        // Armed before the drag because the texts are checked as soon as the drag returns; they
        // have to be read while it is still running.
        QTimer::singleShot(200, [&seen] { seen = visibleTexts(); });
        drag(layer, QPoint(20, 300), QPoint(90, 340));
        QCOMPARE(layer->areaCount(), 10);
        QVERIFY2(seen.contains("You can select 10 areas at most."), qPrintable(seen.join('|')));

        // The limit counts areas only, so a brush mark is still accepted.
        b.setBrushMode();
        click(layer, QPoint(300, 300));
        QCOMPARE(layer->finishedStrokes().size(), 1);
    }

    void viewOnlyIgnoresInput()
    {
        ImageBoard b;
        // Set before loading because it changes the fit: 575 / 576 is cut to 0.99, the zoom that
        // the wheel must leave alone.
        b.viewOnly = true;
        b.setHandMode();
        showBoard(b, QSize(600, 400));
        QVERIFY(b.loadImage(exactPicture()));
        const QPoint before = b.offset();
        drag(&b, QPoint(100, 100), QPoint(200, 150));
        QCOMPARE(b.offset(), before);
        QWheelEvent wheel(QPointF(300, 200), b.mapToGlobal(QPoint(300, 200)), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&b, &wheel);
        QCOMPARE(b.zoom(), 0.99);
    }

    void handPans()
    {
        ImageBoard b;
        showBoard(b, QSize(600, 400));
        QVERIFY(b.loadImage(exactPicture()));
        b.setHandMode();
        const QPoint before = b.offset();
        // Sent to the layer, which lies over the picture: in hand mode a drag there moves the
        // picture by the same distance and leaves no mark.
        drag(b.painter(), QPoint(100, 100), QPoint(130, 110));
        QCOMPARE(b.offset(), before + QPoint(30, 10));
        QVERIFY(!b.hasMarks());
    }
};

int main(int argc, char** argv)
{
    // Declared before the application, so it is set up first and torn down last.
    ShellTestEnv env;
    QApplication app(argc, argv);
    // Set before the test object is built, since QTemporaryDir uses the application name in its
    // default folder name.
    QCoreApplication::setApplicationName(QStringLiteral("Vantorix"));
    TestImageBoard test(env);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_imageboard.moc"
