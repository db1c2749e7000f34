/*
 * Sends synthetic mouse events to a board view's rubber band and checks which grip a point belongs
 * to, how a grip drag resizes the band, and how a drag from its inside carries the captured items
 * along. init() gives a test a fresh board with the Selector tool chosen, and cleanup() takes it
 * down again. The two grip tests build a band of their own on that view, while the inside drag
 * uses the band the view makes from a viewport gesture.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicsgroupcontaineritem.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "board/view/wbrubberband.h"
#include "board/shownboard.h"

#include <QtTest>

// The band of a board view, grabbed by its grips or its inside.
class TstBoardRubberBand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void gripHitTest_data();
    void gripHitTest();
    void bottomRightGripGrowsExactly();
    void insideDragMovesCapturedItems();

private:
    void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons);
    WbGraphicsPixmapItem* addPicture(QPointF centre);

    BoardTestPage* m_page = nullptr;
    WbBoardController* m_board = nullptr;
    WbBoardView* m_view = nullptr;
};

void TstBoardRubberBand::init()
{
    QVERIFY(open_shown_board(m_page, m_board));
    m_view = m_board->view();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

void TstBoardRubberBand::cleanup()
{
    // m_view was handed out by the board and is not deleted separately.
    delete m_board;
    delete m_page;
}

// Delivers one event synchronously, so its effect can be checked on the next line. pos is in the
// target's own coordinates. button is the one that changed and buttons those held afterwards: a
// move passes NoButton with LeftButton held, a release passes LeftButton with none held.
void TstBoardRubberBand::mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button,
                               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

WbGraphicsPixmapItem* TstBoardRubberBand::addPicture(QPointF centre)
{
    QPixmap pixmap(60, 40);
    pixmap.fill(Qt::red);
    WbGraphicsPixmapItem* item = m_board->activeScene()->addPixmap(pixmap, nullptr, centre);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    return item;
}

// Positions are local to the 200 x 100 band of gripHitTest(), so (195, 95) lies 5 pixels from its
// right and bottom edges. Grip 0 is the inside. The last row probes a limit: (20, 19) still counts
// as the top edge and no longer as the corner.
void TstBoardRubberBand::gripHitTest_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("grip");
    QTest::newRow("top-left corner") << QPoint(5, 5) << 2;
    QTest::newRow("top edge") << QPoint(100, 5) << 1;
    QTest::newRow("centre") << QPoint(100, 50) << 0;
    QTest::newRow("top-right corner") << QPoint(195, 5) << 3;
    QTest::newRow("bottom edge") << QPoint(100, 95) << 4;
    QTest::newRow("bottom-left corner") << QPoint(5, 95) << 5;
    QTest::newRow("bottom-right corner") << QPoint(195, 95) << 6;
    QTest::newRow("left edge") << QPoint(5, 50) << 7;
    QTest::newRow("right edge") << QPoint(195, 50) << 8;
    QTest::newRow("last row of the top grip") << QPoint(20, 19) << 1;
}

void TstBoardRubberBand::gripHitTest()
{
    QFETCH(QPoint, pos);
    QFETCH(int, grip);
    WbRubberBand band(QRubberBand::Rectangle, m_view, m_board);
    band.setGeometry(10, 10, 200, 100);
    QCOMPARE(band.gripAt(pos), grip);
    mouse(&band, QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton);
    // Hovering must set a cursor exactly where a grip is hit. The band is new for each row, so no
    // cursor is left over from an earlier one.
    QCOMPARE(band.testAttribute(Qt::WA_SetCursor), grip != 0);
}

void TstBoardRubberBand::bottomRightGripGrowsExactly()
{
    WbRubberBand band(QRubberBand::Rectangle, m_view, m_board);
    band.setGeometry(10, 10, 200, 100);
    band.show();
    mouse(&band, QEvent::MouseButtonPress, QPoint(195, 95), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(band.gripMode(), 6);
    // The offset counts from the press point, (195, 95) to (205, 100), which grows 200 x 100 to
    // 210 x 105. Adding up the offsets of both moves would give 16 x 7 instead of 10 x 5.
    mouse(&band, QEvent::MouseMove, QPoint(201, 97), Qt::NoButton, Qt::LeftButton);
    mouse(&band, QEvent::MouseMove, QPoint(205, 100), Qt::NoButton, Qt::LeftButton);
    mouse(&band, QEvent::MouseButtonRelease, QPoint(205, 100), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(band.geometry(), QRect(10, 10, 210, 105));
    QVERIFY(!band.isDragging());
}

void TstBoardRubberBand::insideDragMovesCapturedItems()
{
    WbGraphicsPixmapItem* loose = addPicture(QPointF(-60, 0));
    WbGraphicsPixmapItem* first = addPicture(QPointF(40, -30));
    WbGraphicsPixmapItem* second = addPicture(QPointF(40, 30));
    // Grouping turns first and second into children, so the band has to list the group in their
    // place. The child's scene position then shows whether the group moved.
    WbGraphicsGroupContainerItem* group = m_board->activeScene()->groupItems({first, second});
    const QPointF looseStart = loose->scenePos();
    const QPointF childStart = first->scenePos();

    // A band left on screen: the view's gesture lost its release.
    const QPoint from = m_view->mapFromScene(QPointF(-150, -120));
    const QPoint to = m_view->mapFromScene(QPointF(150, 120));
    mouse(m_view->viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(m_view->viewport(), QEvent::MouseMove, from + QPoint(10, 10), Qt::NoButton, Qt::LeftButton);
    mouse(m_view->viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    WbRubberBand* band = m_view->selectionBand();
    QVERIFY(band);
    const QPoint inside = band->rect().center();
    mouse(band, QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(band->gripMode(), 0);
    QVERIFY(m_view->bandItems().contains(group));
    QVERIFY(!m_view->bandItems().contains(first));
    const QPoint bandStart = band->pos();
    mouse(band, QEvent::MouseMove, inside + QPoint(12, 8), Qt::NoButton, Qt::LeftButton);
    mouse(band, QEvent::MouseButtonRelease, inside + QPoint(12, 8), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(band->pos(), bandStart + QPoint(12, 8));
    // Taking the difference of two mapped points cancels the view's scroll offset and leaves the
    // drag distance in scene units.
    const QPointF delta = m_view->mapToScene(QPoint(12, 8)) - m_view->mapToScene(QPoint(0, 0));
    QVERIFY(QLineF(loose->scenePos(), looseStart + delta).length() < 1e-6);
    QVERIFY(QLineF(first->scenePos(), childStart + delta).length() < 1e-6);
    // Ends the gesture begun on the viewport. The view drops its band here, so the band pointer
    // must not be used afterwards.
    mouse(m_view->viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!m_view->selectionBand());
}

QTEST_MAIN(TstBoardRubberBand)
#include "tst_board_rubberband.moc"
