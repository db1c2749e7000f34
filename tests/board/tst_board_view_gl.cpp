#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// One-pixel columns, black and white in turn.
QImage finestColumns(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return image;
}

// The lowest and highest red value of `count` pixels of a row.
QPair<int, int> redRange(const QImage& frame, QPoint from, int count)
{
    int low = 255;
    int high = 0;
    for (int i = 0; i < count; ++i) {
        const int red = qRed(frame.pixel(from.x() + i, from.y()));
        low = qMin(low, red);
        high = qMax(high, red);
    }
    return {low, high};
}
}

// On a display with OpenGL the board draws through a multisampled GL viewport.
class TstBoardViewGl : public QObject
{
    Q_OBJECT
private slots:
    void rotatedPhotoShowsUprightThroughOpenGL();
    void largePictureSmoothSmallAndSharpZoomedIn();
};

void TstBoardViewGl::rotatedPhotoShowsUprightThroughOpenGL()
{
    if (!WbBoardView::openGLAvailable())
        QSKIP("This display offers no OpenGL context");
    QTemporaryDir dir;
    const QString path = dir.filePath("portrait photo.jpg");
    QVERIFY(BoardTestImages::writeJpegWithOrientation(
        path, BoardTestImages::halves(QSize(600, 1200), Qt::red, Qt::blue), 6));

    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    WbBoardController board(&page, "destImg_wd");
    board.setBoardMode(2);
    board.setWaitSeconds(0);
    board.init();
    auto* gl = qobject_cast<QOpenGLWidget*>(board.view()->viewport());
    QVERIFY(gl);

    board.startLoadImage(path, true);
    QTRY_COMPARE(page.addResults, QList<int>{0});
    QVERIFY(board.updateViewportKind());
    QVERIFY(board.view()->hasOpenGLViewport());
    QCOMPARE(board.mainItem()->pixmap().size(), QSize(1200, 600));

    QTest::qWait(100);
    gl = qobject_cast<QOpenGLWidget*>(board.view()->viewport());
    QTRY_VERIFY(gl->isValid());
    // What the display shows of the page, GL viewport composed in.
    const QImage frame = page.screen()->grabWindow(page.winId()).toImage();
    const QRect inView = board.view()->mapFromScene(board.mainItemSceneRect()).boundingRect();
    const QRect picture = inView.translated(board.view()->mapTo(&page, QPoint(0, 0)));
    const QColor left = frame.pixelColor(picture.left() + picture.width() / 4, picture.center().y());
    const QColor right = frame.pixelColor(picture.left() + picture.width() * 3 / 4, picture.center().y());
    // Upright: the stored top (red) is on the right, the stored bottom (blue) on the left.
    QVERIFY2(left.blue() > 180 && left.red() < 80, qPrintable(left.name()));
    QVERIFY2(right.red() > 180 && right.blue() < 80, qPrintable(right.name()));

    const QString zoomBefore = page.zoomTexts.last();
    board.zoomIn();
    QVERIFY(page.zoomTexts.last() != zoomBefore);
    board.handScroll(50, 0);
    QVERIFY(board.view()->hasOpenGLViewport());
}

void TstBoardViewGl::largePictureSmoothSmallAndSharpZoomedIn()
{
    if (!WbBoardView::openGLAvailable())
        QSKIP("This display offers no OpenGL context");
    QTemporaryDir dir;
    const QString path = dir.filePath("columns.png");
    const QSize size(4000, 3000);
    QVERIFY(BoardTestImages::writePng(path, finestColumns(size)));

    BoardTestPage page("destImg_wd");
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    WbBoardController board(&page, "destImg_wd");
    board.setBoardMode(2);
    board.setWaitSeconds(0);
    board.init();
    board.startLoadImage(path, true);
    QTRY_COMPARE_WITH_TIMEOUT(page.addResults, QList<int>{0}, 60000);
    QVERIFY(board.view()->hasOpenGLViewport());
    auto* gl = qobject_cast<QOpenGLWidget*>(board.view()->viewport());
    QTRY_VERIFY(gl->isValid());
    // The item keeps every pixel for exports and edits, whatever it shows.
    QCOMPARE(board.mainItem()->pixmap().size(), size);

    const QPoint centre = board.view()->mapTo(&page, board.view()->viewport()->rect().center());
    auto grab = [&] { return page.screen()->grabWindow(page.winId()).toImage(); };
    // Seen at about a fifth of its size the columns blend to an even grey,
    // instead of sampling some columns and skipping others.
    // Waits for the drawn frame: an early grab may show only the page behind.
    QPair<int, int> fitted;
    QTRY_VERIFY2_WITH_TIMEOUT((fitted = redRange(grab(), centre - QPoint(30, 0), 60),
                               fitted.first >= 90 && fitted.second <= 165),
                              qPrintable(QStringLiteral("%1..%2").arg(fitted.first).arg(fitted.second)), 60000);

    // At 400 % every column is there again, each four screen pixels wide.
    board.setZoomPercent("400");
    QPair<int, int> zoomed;
    QTRY_VERIFY2_WITH_TIMEOUT((zoomed = redRange(grab(), centre, 8), zoomed.second - zoomed.first >= 150),
                              qPrintable(QStringLiteral("%1..%2").arg(zoomed.first).arg(zoomed.second)), 60000);
}

QTEST_MAIN(TstBoardViewGl)
#include "tst_board_view_gl.moc"
