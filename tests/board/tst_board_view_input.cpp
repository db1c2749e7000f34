/*
 * Sends mouse and tablet events to a shown board and checks what each tool makes of them. Tests
 * give positions in scene coordinates; at() turns them into viewport pixels, and send() and
 * tablet() deliver the event at once, so the result can be read on the next line. Only what hangs
 * on a timer or a later check is waited for. init opens the board without paint input and sets the
 * selector, because the tool lives in a shared controller and cleanup leaves it as it is. Tests
 * that draw switch paint input on first, since without it the pen acts as the selector.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/view/wbrubberband.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "board/shownboard.h"

#include <QtTest>

// Pointer input on a board with the plain viewport, inside the offscreen
// screen's 800 x 600.
class TstBoardViewInput : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void clickSelectsOnRelease();
    void dragMovesWithoutSelecting();
    void lockedItemIsNotMovedByTheView();
    void indexItemCannotBeDragged();
    void penToolActsAsSelectorWithoutPaintInput_data();
    void penToolActsAsSelectorWithoutPaintInput();
    void smallMovesAreDropped();
    void rightButtonIsIgnored();
    void handToolPans();
    void zoomToolsZoomAboutThePoint();
    void playToolLongPressSwitchesToSelector();
    void pressOffEveryScreen();
    void rubberBandSelectsAndDeselects();
    void rubberBandAfterAPictureIsGone();
    void textToolMakesATextItem();
    void captureBandFollowsThePointer();
    void penDragDrawsAStrokesGroup();
    void tabletEraserEndAndBack();
    void tabletPenDraws();

private:
    WbGraphicsPixmapItem* addPicture(QColor colour, QPointF centre);
    void press(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton);
    void moveTo(QPointF scenePoint, Qt::MouseButtons buttons = Qt::LeftButton);
    void release(QPointF scenePoint, Qt::MouseButton button = Qt::LeftButton);
    // Rounds to whole pixels and uses the view's present scroll and zoom, so the same scene point
    // can give another pixel after a pan or zoom.
    QPoint at(QPointF scenePoint) const { return m_view->mapFromScene(scenePoint); }
    void send(QEvent::Type type, QPointF scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons);
    void tablet(QEvent::Type type, QPointF scenePoint, QTabletEvent::PointerType pointer, qreal pressure);
    int strokesGroupCount() const;

    BoardTestPage* m_page = nullptr;
    WbBoardController* m_board = nullptr;
    WbBoardView* m_view = nullptr;
};

void TstBoardViewInput::init()
{
    QVERIFY(open_shown_board(m_page, m_board));
    m_view = m_board->view();
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

void TstBoardViewInput::cleanup()
{
    delete m_board;
    delete m_page;
}

WbGraphicsPixmapItem* TstBoardViewInput::addPicture(QColor colour, QPointF centre)
{
    QPixmap pixmap(100, 80);
    pixmap.fill(colour);
    // The picture is centred on the given point: with 100 by 80 pixels and centre (-80, 0) its
    // position is (-130, -40).
    WbGraphicsPixmapItem* item = m_board->activeScene()->addPixmap(pixmap, nullptr, centre);
    // Qt items are neither selectable nor movable unless told so.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    return item;
}

void TstBoardViewInput::send(QEvent::Type type, QPointF scenePoint, Qt::MouseButton button,
                             Qt::MouseButtons buttons)
{
    const QPoint local = at(scenePoint);
    // The global position matters as well as the local one: the view ignores a press that lies on
    // no screen.
    QMouseEvent event(type, local, m_view->viewport()->mapToGlobal(local), button, buttons, Qt::NoModifier);
    // A scroll area gets its mouse events through the viewport, so they are sent there and not to
    // the view.
    QApplication::sendEvent(m_view->viewport(), &event);
}

void TstBoardViewInput::press(QPointF scenePoint, Qt::MouseButton button)
{
    send(QEvent::MouseButtonPress, scenePoint, button, button);
}

void TstBoardViewInput::moveTo(QPointF scenePoint, Qt::MouseButtons buttons)
{
    // By Qt's convention a move names no button of its own and lists the held ones in `buttons`.
    send(QEvent::MouseMove, scenePoint, Qt::NoButton, buttons);
}

void TstBoardViewInput::release(QPointF scenePoint, Qt::MouseButton button)
{
    // The released button is named but no longer counts as held.
    send(QEvent::MouseButtonRelease, scenePoint, button, Qt::NoButton);
}

void TstBoardViewInput::clickSelectsOnRelease()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    // The view holds a press back until it is known to be a click or a drag. The picture is
    // selected on release, when no drag came between.
    press(QPointF(5, 5));
    QVERIFY(!item->isSelected());
    QVERIFY(m_view->hasSuspendedPress());
    release(QPointF(5, 5));
    QVERIFY(item->isSelected());
    QVERIFY(!m_view->hasSuspendedPress());
    QCOMPARE(m_view->activeItem(), static_cast<QGraphicsItem*>(item));
}

void TstBoardViewInput::dragMovesWithoutSelecting()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    const QPointF start = item->pos();
    QSignalSpy released(m_view, &WbBoardView::mouseReleased);
    press(QPointF(5, 5));
    moveTo(QPointF(25, 15));
    moveTo(QPointF(45, 25));
    release(QPointF(45, 25));
    // The way from (5, 5) to (45, 25) is (40, 20), however many moves it is split into.
    QCOMPARE(item->pos(), start + QPointF(40, 20));
    QVERIFY(!item->isSelected());
    QCOMPARE(released.count(), 1);
    QCOMPARE(m_view->movingItem(), nullptr);
}

void TstBoardViewInput::lockedItemIsNotMovedByTheView()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    // Both marks of a locked picture are set here, the data role and the missing movable flag.
    item->setData(WbItemRole::Locked, true);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
    const QPointF start = item->pos();
    press(QPointF(5, 5));
    moveTo(QPointF(35, 35));
    release(QPointF(35, 35));
    QCOMPARE(item->pos(), start);
}

void TstBoardViewInput::indexItemCannotBeDragged()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    // addPicture left the item movable, so the index alone has to stop the drag.
    item->setIndex(3);
    const QPointF start = item->pos();
    press(QPointF(5, 5));
    moveTo(QPointF(35, 35));
    release(QPointF(35, 35));
    QCOMPARE(item->pos(), start);
}

void TstBoardViewInput::penToolActsAsSelectorWithoutPaintInput_data()
{
    QTest::addColumn<int>("tool");
    QTest::newRow("pen") << int(WbDrawingController::Pen);
    QTest::newRow("frame select") << int(WbDrawingController::FrameSelect);
    QTest::newRow("circle select") << int(WbDrawingController::CircleSelect);
}

void TstBoardViewInput::penToolActsAsSelectorWithoutPaintInput()
{
    QFETCH(int, tool);
    WbDrawingController::instance()->setStylusTool(tool);
    // The view reports the selector although the controller still holds the pen tool.
    QCOMPARE(m_view->inputTool(), int(WbDrawingController::Selector));
    WbGraphicsPixmapItem* item = addPicture(Qt::blue, QPointF(0, 0));
    const QPointF start = item->pos();
    press(QPointF(5, 5));
    moveTo(QPointF(25, 25));
    release(QPointF(25, 25));
    QCOMPARE(item->pos(), start + QPointF(20, 20));
    // The picture has moved by (20, 20), and this point is still on it. A click without a drag
    // selects it.
    press(QPointF(25, 25));
    release(QPointF(25, 25));
    QVERIFY(item->isSelected());

    m_board->setPaintInput(true);
    // The chosen tool comes back without being set again, so the view had only set it aside.
    QCOMPARE(m_view->inputTool(), tool);
}

void TstBoardViewInput::smallMovesAreDropped()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    const QPointF start = item->pos();
    press(QPointF(5, 5));
    // Less than half a unit each way is not a drag; rounding may even put it on the pressed pixel.
    moveTo(QPointF(5.4, 5.4));
    QCOMPARE(item->pos(), start);
    release(QPointF(5.4, 5.4));
    // Still a click: the picture is selected, not moved.
    QVERIFY(item->isSelected());
    QCOMPARE(item->pos(), start);
}

void TstBoardViewInput::rightButtonIsIgnored()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    QSignalSpy released(m_view, &WbBoardView::mouseReleased);
    press(QPointF(5, 5), Qt::RightButton);
    QCOMPARE(m_view->movingItem(), nullptr);
    release(QPointF(5, 5), Qt::RightButton);
    // A right click starts no drag, selects nothing and does not even announce its release.
    QCOMPARE(released.count(), 0);
    QVERIFY(!item->isSelected());
}

void TstBoardViewInput::handToolPans()
{
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Hand);
    QSignalSpy hand(m_view, &WbBoardView::sHandScroll);
    const QPoint origin = at(QPointF(0, 0));
    press(QPointF(0, 0));
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::ClosedHandCursor);
    // Set in viewport pixels, because the signal carries viewport points and the pan changes which
    // scene point lies under them.
    const QPoint target = origin + QPoint(30, 20);
    QMouseEvent drag(QEvent::MouseMove, target, m_view->viewport()->mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &drag);
    QCOMPARE(hand.count(), 1);
    // The signal carries the new position first and the previous one second.
    QCOMPARE(hand.first().at(0).toPointF(), QPointF(target));
    QCOMPARE(hand.first().at(1).toPointF(), QPointF(origin));
    // The picture follows the hand.
    QCOMPARE(m_view->mapFromScene(QPointF(0, 0)), target);
    // After the pan scene point (0, 0) lies under the pointer, so this releases at the target.
    release(QPointF(0, 0));
    QCOMPARE(m_page->count("onHandScroll"), 1);
}

void TstBoardViewInput::zoomToolsZoomAboutThePoint()
{
    m_board->setImageRatio(0.5);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::ZoomIn);
    const QPointF point(60, 40);
    const QPoint onScreen = at(point);
    press(point);
    release(point);
    // One click multiplies the scale by 1.41.
    QVERIFY(qFuzzyCompare(m_board->relativeScale(), 1.41));
    // The clicked point stays where it is on screen, give or take a pixel of rounding.
    QVERIFY((at(point) - onScreen).manhattanLength() <= 1);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::ZoomOut);
    press(point);
    release(point);
    // 1.41 * 0.70922 is 1.0000002, so zooming out does not return to exactly 1, and the test
    // compares with the product.
    QVERIFY(qAbs(m_board->relativeScale() - 1.41 * 0.70922) < 1e-9);
}

void TstBoardViewInput::playToolLongPressSwitchesToSelector()
{
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Play);
    // Shortened to 30 ms so that the test need not wait for a real long press.
    m_view->setLongPressInterval(30);
    press(QPointF(250, 180));
    // Waiting here runs the event loop, which the long press timer needs to fire.
    QTRY_COMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Selector));
    release(QPointF(250, 180));

    // On an item, or once the pointer moved, the play tool stays.
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Play);
    addPicture(Qt::red, QPointF(0, 0));
    press(QPointF(5, 5));
    // 80 ms is well past the interval, so a long press would have switched the tool by now.
    QTest::qWait(80);
    release(QPointF(5, 5));
    QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Play));
}

void TstBoardViewInput::pressOffEveryScreen()
{
    WbGraphicsPixmapItem* item = addPicture(Qt::red, QPointF(0, 0));
    const QPoint local = at(QPointF(5, 5));
    // Built by hand because send() derives the global position from the local one. Here the local
    // point is on the picture while the global one is on no screen.
    QMouseEvent away(QEvent::MouseButtonPress, local, QPoint(-5000, -5000), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &away);
    // The press is accepted, yet it starts nothing, and the release that follows must not turn it
    // into a click.
    QVERIFY(away.isAccepted());
    QCOMPARE(m_view->movingItem(), nullptr);
    release(QPointF(5, 5));
    QVERIFY(!item->isSelected());
}

void TstBoardViewInput::tablet(QEvent::Type type, QPointF scenePoint, QTabletEvent::PointerType pointer,
                               qreal pressure)
{
    const QPointF local = at(scenePoint);
    // A move names no button and a release leaves none held; other types, entering proximity among
    // them, go out with the left button.
    const Qt::MouseButton button = type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent event(type, local, m_view->mapToGlobal(local.toPoint()), QTabletEvent::Stylus, pointer,
                       pressure, 0, 0, 0, 0, 0, Qt::NoModifier, 1, button, buttons);
    // Tablet events go to the view itself, not to its viewport like the mouse events.
    QApplication::sendEvent(m_view, &event);
}

int TstBoardViewInput::strokesGroupCount() const
{
    int count = 0;
    const auto all = m_board->activeScene()->items();
    for (QGraphicsItem* item : all)
        count += item->type() == WbItemKind::StrokesGroup ? 1 : 0;
    return count;
}

void TstBoardViewInput::rubberBandSelectsAndDeselects()
{
    WbGraphicsPixmapItem* left = addPicture(Qt::red, QPointF(-80, 0));
    WbGraphicsPixmapItem* right = addPicture(Qt::blue, QPointF(80, 0));
    // Starts on empty board: the pictures cover x from -130 to -30 and from 30 to 130, and y from
    // -40 to 40.
    press(QPointF(-200, -100));
    moveTo(QPointF(-150, -80));
    QVERIFY(m_view->selectionBand());
    moveTo(QPointF(200, 100));
    // The selection follows the band while it is being dragged, before the release.
    QVERIFY(left->isSelected());
    QVERIFY(right->isSelected());
    release(QPointF(200, 100));
    QVERIFY(!m_view->selectionBand());
    // A drag begun on empty board moves no picture, even when it passes over one.
    QCOMPARE(left->pos(), QPointF(-130, -40));

    // A second band over the right picture only leaves the left one.
    press(QPointF(200, 100));
    // This band spans x from 20 to 200. The left picture ends at -30, lies outside and loses the
    // selection the first band gave it.
    moveTo(QPointF(20, -100));
    release(QPointF(20, -100));
    QVERIFY(!left->isSelected());
}

// A picture a band selected goes (an undo, a new picture) while the pointer
// stays over the board; the next band must not touch it.
void TstBoardViewInput::rubberBandAfterAPictureIsGone()
{
    WbGraphicsPixmapItem* left = addPicture(Qt::red, QPointF(-80, 0));
    WbGraphicsPixmapItem* right = addPicture(Qt::blue, QPointF(80, 0));
    press(QPointF(-200, -100));
    moveTo(QPointF(200, 100));
    release(QPointF(200, 100));
    QVERIFY(left->isSelected() && right->isSelected());
    // `left` is not used below this line.
    m_board->activeScene()->removeItem(left, true);

    press(QPointF(200, 100));
    moveTo(QPointF(20, -100));
    // The band now also covers the place where the removed picture was, so one still remembered
    // from the first band would be touched here.
    moveTo(QPointF(-200, -100));
    release(QPointF(-200, -100));
    QVERIFY(right->isSelected());
    QCOMPARE(m_board->activeScene()->selectedItems(), QList<QGraphicsItem*>{right});
}

void TstBoardViewInput::textToolMakesATextItem()
{
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Text);
    QGraphicsScene* scene = m_board->activeScene();
    const int before = scene->items().size();
    press(QPointF(-150, -100));
    moveTo(QPointF(-100, -60));
    QVERIFY(m_view->toolBand());
    release(QPointF(-100, -60));
    QVERIFY(!m_view->toolBand());
    // The text tool works once and then hands over to the selector.
    QCOMPARE(WbDrawingController::instance()->currentStylusTool(), int(WbDrawingController::Selector));
    WbGraphicsTextItem* text = nullptr;
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() == WbItemKind::Text)
            text = static_cast<WbGraphicsTextItem*>(item);
    }
    QVERIFY(text);
    QVERIFY(scene->items().size() > before);
    // The text starts where the drag began; the 2 units leave room for rounding to pixels.
    QVERIFY(QLineF(text->pos(), QPointF(-150, -100)).length() < 2);
    // These flags let the user type into the new item.
    QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
}

void TstBoardViewInput::captureBandFollowsThePointer()
{
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Capture);
    const QPoint start = at(QPointF(-50, -50));
    press(QPointF(-50, -50));
    // The band is there from the press on, before any move.
    QVERIFY(m_view->toolBand());
    QMouseEvent drag(QEvent::MouseMove, start + QPoint(16, 30), m_view->viewport()->mapToGlobal(start + QPoint(16, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &drag);
    // A QRect made from two points includes both, so this one is 17 wide and 31 high.
    QCOMPARE(m_view->toolBand()->geometry(), QRect(start, start + QPoint(16, 30)).normalized());
    QMouseEvent up(QEvent::MouseButtonRelease, start + QPoint(16, 30),
                   m_view->viewport()->mapToGlobal(start + QPoint(16, 30)), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(m_view->viewport(), &up);
    QVERIFY(!m_view->toolBand());
}

void TstBoardViewInput::penDragDrawsAStrokesGroup()
{
    m_board->setPaintInput(true);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Marker);
    press(QPointF(-100, 0));
    // The cursor is hidden while the pen is down.
    QCOMPARE(m_view->viewport()->cursor().shape(), Qt::BlankCursor);
    QVERIFY(m_board->activeScene()->isInputDevicePressed());
    for (int x = -80; x <= 100; x += 20)
        moveTo(QPointF(x, 0));
    release(QPointF(100, 0));
    QVERIFY(!m_board->activeScene()->isInputDevicePressed());
    // Counted before the event loop runs again, while the finished group is still on the scene.
    QCOMPARE(strokesGroupCount(), 1);
    // No picture under the stroke: the check drops it.
    QTRY_COMPARE(strokesGroupCount(), 0);
}

void TstBoardViewInput::tabletEraserEndAndBack()
{
    m_board->setPaintInput(true);
    WbDrawingController* drawing = WbDrawingController::instance();
    drawing->setStylusTool(WbDrawingController::Pen);
    // Bringing the eraser end near the tablet is enough to switch the tool; no press is needed.
    tablet(QEvent::TabletEnterProximity, QPointF(0, 0), QTabletEvent::Eraser, 0);
    QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Eraser));
    QVERIFY(m_view->isEraserEndActive());
    // The pen tip arrives with no proximity event of its own. The view notices the other end and
    // brings back the tool used before the eraser.
    tablet(QEvent::TabletPress, QPointF(0, 0), QTabletEvent::Pen, 0.5);
    QCOMPARE(drawing->currentStylusTool(), int(WbDrawingController::Pen));
    QVERIFY(!m_view->isEraserEndActive());
    // That press is used up by the switch and starts no stroke.
    QVERIFY(!m_view->isTabletPressed());
    tablet(QEvent::TabletRelease, QPointF(0, 0), QTabletEvent::Pen, 0);
}

void TstBoardViewInput::tabletPenDraws()
{
    m_board->setPaintInput(true);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Pen);
    tablet(QEvent::TabletPress, QPointF(-60, 0), QTabletEvent::Pen, 0.8);
    QVERIFY(m_view->isTabletPressed());
    QVERIFY(m_board->activeScene()->isInputDevicePressed());
    for (int x = -40; x <= 60; x += 20)
        tablet(QEvent::TabletMove, QPointF(x, 5), QTabletEvent::Pen, 0.5);
    // The release comes with pressure 0 and still has to end the stroke.
    tablet(QEvent::TabletRelease, QPointF(60, 5), QTabletEvent::Pen, 0);
    QVERIFY(!m_view->isTabletPressed());
    QVERIFY(!m_board->activeScene()->isInputDevicePressed());
    // There is no picture here either, so the group has to be counted at once, before the later
    // check can drop it.
    QCOMPARE(strokesGroupCount(), 1);
}

QTEST_MAIN(TstBoardViewInput)
#include "tst_board_view_input.moc"
