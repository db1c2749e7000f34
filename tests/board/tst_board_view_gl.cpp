#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/view/wbboardview.h"
#include "board/boardtestimages.h"
#include "board/boardtestpage.h"

#include <QOpenGLWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// On a display with OpenGL the board draws through a multisampled GL viewport.
class TstBoardViewGl : public QObject
{
    Q_OBJECT
private slots:
    void rotatedPhotoShowsUprightThroughOpenGL();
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

QTEST_MAIN(TstBoardViewGl)
#include "tst_board_view_gl.moc"
