/*
 * Drives the drawing tools through the scene's press, move and release calls on a shown board,
 * then inspects the items left on the scene. init lays a white picture over (-100, -50) to (100,
 * 50) and sets pen colours, width and brush mode; the coordinates and colours expected later rest
 * on those values. Once a stroke is released its pieces sit in a strokes group, and a later check
 * run from the event loop either merges that group into the board or drops it. Tests of the
 * outcome therefore wait with QTRY_COMPARE, while tests of the pieces look straight after the
 * release. The last tests build strokes and groups by hand or send mouse events to the scene.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/strokes/wbgraphicspolygonitem.h"
#include "board/strokes/wbgraphicsstroke.h"
#include "board/strokes/wbgraphicsstrokesgroup.h"
#include "board/tools/wbdrawingcontroller.h"
#include "board/view/wbboardview.h"
#include "board/shownboard.h"

#include <QElapsedTimer>
#include <QGraphicsSceneMouseEvent>
#include <QtTest>

#include <atomic>

// Drawing on the scene of a board that takes paint input, with a picture
// of 200 x 100 scene units centred on the origin.
class TstBoardStylus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void penDotOutsideThePictureIsDropped();
    void penStrokeOnThePictureIsKept();
    void lineSnapsToFortyFiveDegrees_data();
    void lineSnapsToFortyFiveDegrees();
    void frameToolShowsOneRectangle();
    void circleToolClosesOneArea();
    void translucentPiecesKeepOneAlpha();
    void eraserCutsAPolygonInTwo();
    void pressWhilePressedActsAsMove();
    void penCircleFollowsHover();
    void oddPressuresMakeNoNaN_data();
    void oddPressuresMakeNoNaN();
    void simplifiedStrokes();
    void strokesGroupColoursAndClone();
    void lockedStrokesGroupDoesNotMove();

private:
    void useTool(int tool);
    QList<WbGraphicsStrokesGroup*> groups() const;
    QList<WbGraphicsPolygonItem*> loosePolygons() const;
    void draw(const QList<QPointF>& points, double pressure = 1.0);

    BoardTestPage* m_page = nullptr;
    WbBoardController* m_board = nullptr;
    // Fetched from the board in init and not deleted in cleanup, unlike the page and the board.
    WbGraphicsScene* m_scene = nullptr;
};

void TstBoardStylus::init()
{
    // A failed check in init makes QtTest skip the test function, so no test runs on a board that
    // did not open.
    QVERIFY(open_shown_board(m_page, m_board, true));
    m_scene = m_board->activeScene();
    QImage picture(200, 100, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    m_board->addImg(&picture, true);
    QVERIFY(m_board->mainItem());
    // From here one scene unit is one picture pixel: the scale is 1, the transforms are cleared
    // and the top left corner goes to (-100, -50), which puts the origin at the centre.
    m_board->setFitScale(1.0);
    m_board->view()->resetTransform();
    m_board->mainItem()->setTransform(QTransform());
    m_board->mainItem()->setPos(-100, -50);
    WbDrawingController::instance()->setPenColors(QStringLiteral("#0000FF"), QStringLiteral("#00FF00"), 1);
    WbDrawingController::instance()->setPenWidth(10);
    WbDrawingController::instance()->setBrushMode(1);
    // Called after the pen colours are set, so the circle is blue when penCircleFollowsHover looks
    // at it.
    m_scene->updatePenCircleColor();
}

void TstBoardStylus::cleanup()
{
    // The board works on the page, so it goes first.
    delete m_board;
    delete m_page;
    // The drawing controller is one shared instance that outlives the board; without this the next
    // test would start with the tool of the last one.
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

void TstBoardStylus::useTool(int tool)
{
    WbDrawingController::instance()->setStylusTool(tool);
}

QList<WbGraphicsStrokesGroup*> TstBoardStylus::groups() const
{
    QList<WbGraphicsStrokesGroup*> found;
    const auto all = m_scene->items();
    for (QGraphicsItem* item : all) {
        // static_cast checks nothing itself, so the type has to be compared first.
        if (item->type() == WbItemKind::StrokesGroup)
            found.append(static_cast<WbGraphicsStrokesGroup*>(item));
    }
    return found;
}

QList<WbGraphicsPolygonItem*> TstBoardStylus::loosePolygons() const
{
    QList<WbGraphicsPolygonItem*> found;
    const auto all = m_scene->items();
    for (QGraphicsItem* item : all) {
        // items() lists children too. A piece already gathered into a group has a parent, so this
        // test leaves just the pieces still lying directly on the scene.
        if (item->type() == WbItemKind::Polygon && !item->parentItem())
            found.append(static_cast<WbGraphicsPolygonItem*>(item));
    }
    return found;
}

void TstBoardStylus::draw(const QList<QPointF>& points, double pressure)
{
    // The list must hold at least one point. With exactly one the loop is skipped, and press and
    // release alone make a dot.
    m_scene->inputDevicePress(points.first(), pressure);
    for (int i = 1; i < points.size(); ++i)
        m_scene->inputDeviceMove(points.at(i), pressure);
    m_scene->inputDeviceRelease(-1);
}

void TstBoardStylus::penDotOutsideThePictureIsDropped()
{
    useTool(WbDrawingController::Pen);
    QSignalSpy merges(m_board, &WbBoardController::sMergeChanged);
    // (250, 180) lies well outside the picture, which ends at x = 100 and y = 50.
    draw({QPointF(250, 180)});
    // The group still exists right after the release, because the check that drops it needs the
    // event loop, which the next line runs.
    QCOMPARE(groups().size(), 1);
    QTRY_COMPARE(groups().size(), 0);
    // The scene keeps its own list of groups besides its items, and the dropped group has to leave
    // both.
    QVERIFY(m_scene->strokesGroups().isEmpty());
    QVERIFY(loosePolygons().isEmpty());
    QCOMPARE(merges.count(), 0);
    QVERIFY(!m_scene->currentStroke());
}

void TstBoardStylus::penStrokeOnThePictureIsKept()
{
    useTool(WbDrawingController::Pen);
    QSignalSpy merges(m_board, &WbBoardController::sMergeChanged);
    QList<QPointF> points;
    // 21 points from -80 to 80, swinging 10 units up and down, so the whole stroke stays on the
    // picture.
    for (int x = -80; x <= 80; x += 8)
        points.append(QPointF(x, 10 * std::sin(x / 20.0)));
    draw(points);
    QTRY_COMPARE(merges.count(), 1);
    QCOMPARE(groups().size(), 1);
    WbGraphicsStrokesGroup* group = groups().first();
    QCOMPARE(group->brushMode(), 1);
    QVERIFY(!group->childItems().isEmpty());
    QVERIFY(loosePolygons().isEmpty());
    QCOMPARE(m_scene->strokesGroups(), QList<WbGraphicsStrokesGroup*>{group});
    QCOMPARE(group->color().alpha(), 127);
}

void TstBoardStylus::lineSnapsToFortyFiveDegrees_data()
{
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QPointF>("expected");
    // This end is 1.7 degrees off the horizontal. Snapping turns the line but keeps its length:
    // sqrt(100 * 100 + 3 * 3) = 100.045. The diagonal row works the same way, with 101.14 /
    // sqrt(2) = 71.515 on both axes.
    QTest::newRow("near horizontal snaps") << QPointF(100, 3) << QPointF(100.045, 0);
    QTest::newRow("near diagonal snaps") << QPointF(70, -73) << QPointF(71.515, -71.515);
    // About 10 units long and 5.7 degrees off the horizontal: the end stays where it was drawn.
    // The next row is long enough but 16.7 degrees off, and stays too.
    QTest::newRow("ten units never snap") << QPointF(10, 1) << QPointF(10, 1);
    QTest::newRow("far from any snaps not") << QPointF(100, 30) << QPointF(100, 30);
}

void TstBoardStylus::lineSnapsToFortyFiveDegrees()
{
    QFETCH(QPointF, end);
    QFETCH(QPointF, expected);
    useTool(WbDrawingController::Line);
    m_scene->inputDevicePress(QPointF(0, 0), 0.5);
    m_scene->inputDeviceMove(end, 0.5);
    // The same end comes twice on purpose. The line shown so far has to be replaced by the new
    // one, so one polygon is left and not two.
    m_scene->inputDeviceMove(end, 0.5);
    const auto lines = loosePolygons();
    QCOMPARE(lines.size(), 1);
    const QLineF drawn = lines.first()->segmentLine();
    QCOMPARE(drawn.p1(), QPointF(0, 0));
    QVERIFY2(QLineF(drawn.p2(), expected).length() < 0.05,
             qPrintable(QStringLiteral("%1,%2").arg(drawn.p2().x()).arg(drawn.p2().y())));
    // The pen width of 10 holds at pressure 0.5, so pressure does not thin a line.
    QCOMPARE(lines.first()->segmentWidth(), 10.0);
    m_scene->inputDeviceRelease(-1);
}

void TstBoardStylus::frameToolShowsOneRectangle()
{
    m_board->setPaintInput(true);
    useTool(WbDrawingController::FrameSelect);
    m_scene->inputDevicePress(QPointF(-50, -20), 1.0);
    m_scene->inputDeviceMove(QPointF(0, 0), 1.0);
    m_scene->inputDeviceMove(QPointF(20, 30), 1.0);
    m_scene->inputDeviceMove(QPointF(40, 35), 1.0);
    const auto shown = loosePolygons();
    QCOMPARE(shown.size(), 1);
    // The rectangle spans the pressed corner (-50, -20) and the last point (40, 35), which makes
    // 90 by 55. The earlier moves leave nothing behind.
    QCOMPARE(shown.first()->polygon().boundingRect(), QRectF(-50, -20, 90, 55));
    m_scene->inputDeviceRelease(-1);
    QCOMPARE(groups().size(), 1);
    QCOMPARE(groups().first()->childItems().size(), 1);
}

void TstBoardStylus::circleToolClosesOneArea()
{
    useTool(WbDrawingController::CircleSelect);
    QSignalSpy merges(m_board, &WbBoardController::sMergeChanged);
    // A slow machine can only make the merge later, never earlier.
    QElapsedTimer clock;
    std::atomic<qint64> mergedAt{-1};
    // Context object for the connection. Declared after the clock and the time stamp, it is
    // destroyed before them, so the lambda can't run on locals that are gone.
    QObject watch;
    // A direct connection stamps the time while the signal is being emitted, not when an event
    // loop gets round to it.
    connect(m_board, &WbBoardController::sMergeChanged, &watch, [&] { mergedAt = clock.elapsed(); },
            Qt::DirectConnection);
    QList<QPointF> points;
    // 25 points in steps of 15 degrees. The last falls on the first and closes an ellipse 120 wide
    // and 60 high, which the size check below allows some slack.
    for (int i = 0; i <= 24; ++i)
        points.append(QPointF(60 * std::cos(i * M_PI / 12), 30 * std::sin(i * M_PI / 12)));
    clock.start();
    draw(points);
    QCOMPARE(merges.count(), 0);
    QCOMPARE(groups().size(), 1);
    const auto children = groups().first()->childItems();
    // The release leaves one closed area, not a string of separate pieces.
    QCOMPARE(children.size(), 1);
    const QRectF area = children.first()->boundingRect();
    QVERIFY(area.width() > 100 && area.height() > 50);
    QTRY_COMPARE(merges.count(), 1);
    // The closed area is merged after a pause, not in the release itself.
    QVERIFY2(mergedAt >= 90, qPrintable(QString::number(mergedAt)));
}

void TstBoardStylus::translucentPiecesKeepOneAlpha()
{
    useTool(WbDrawingController::Pen);
    // At width 30 the way back, 2 units lower, lies almost wholly on top of the way out.
    WbDrawingController::instance()->setPenWidth(30);
    // A stroke that doubles back over itself.
    draw({QPointF(-60, 0), QPointF(-30, 0), QPointF(0, 0), QPointF(30, 0), QPointF(0, 2), QPointF(-30, 2),
          QPointF(-60, 2)});
    QCOMPARE(groups().size(), 1);
    // With the picture hidden the stroke is painted straight onto the white image.
    m_board->mainItem()->hide();
    QImage shot(200, 100, QImage::Format_ARGB32);
    shot.fill(Qt::white);
    QPainter painter(&shot);
    // Rendered one to one, so pixel (x, 50) shows scene point (x - 100, 0). The samples below run
    // from scene x = -55 to 25.
    m_scene->render(&painter, QRectF(0, 0, 200, 100), QRectF(-100, -50, 200, 100));
    painter.end();
    QSet<int> blues;
    for (int x = 45; x <= 125; x += 5)
        blues.insert(qBlue(shot.pixel(x, 50)) - qRed(shot.pixel(x, 50)));
    // Blue at alpha 127 over white, everywhere along the overlap.
    for (int value : qAsConst(blues))
        QVERIFY2(qAbs(value - 128) <= 3, qPrintable(QString::number(value)));
}

void TstBoardStylus::eraserCutsAPolygonInTwo()
{
    useTool(WbDrawingController::Marker);
    draw({QPointF(-80, 0), QPointF(-40, 0), QPointF(0, 0), QPointF(40, 0), QPointF(80, 0)});
    QCOMPARE(groups().size(), 1);
    WbGraphicsStrokesGroup* group = groups().first();
    // The marker stroke is a single polygon, so two children later can only come from the cut.
    QCOMPARE(group->childItems().size(), 1);
    useTool(WbDrawingController::Eraser);
    // The eraser crosses the stroke from above to below at x = 0. Press and release return true
    // when the scene has dealt with them.
    QVERIFY(m_scene->inputDevicePress(QPointF(0, -40), 1.0));
    m_scene->inputDeviceMove(QPointF(0, 0), 1.0);
    m_scene->inputDeviceMove(QPointF(0, 40), 1.0);
    QVERIFY(m_scene->inputDeviceRelease(-1));
    const auto pieces = group->childItems();
    QCOMPARE(pieces.size(), 2);
    for (QGraphicsItem* piece : pieces) {
        auto* polygon = static_cast<WbGraphicsPolygonItem*>(piece);
        QCOMPARE(polygon->strokesGroup(), group);
        // The new pieces have to be linked to a stroke and to the old group, just as drawn ones
        // are.
        QVERIFY(polygon->stroke());
        // A cut piece no longer has the outline its line gave it, so it must not pass for one
        // built from a line.
        QVERIFY(!polygon->isBuiltFromLine());
        // Each piece ends more than 5 units from the cut, so the gap is over 10 wide.
        QVERIFY(polygon->sceneBoundingRect().right() < -5 || polygon->sceneBoundingRect().left() > 5);
    }
}

void TstBoardStylus::pressWhilePressedActsAsMove()
{
    useTool(WbDrawingController::Pen);
    m_scene->inputDevicePress(QPointF(0, 0), 1.0);
    // Has to be set before the second press. QtTest fails the test if this exact message does not
    // arrive.
    QTest::ignoreMessage(QtDebugMsg, "scene received input device pressed, without input device release, "
                                     "muting event as input device move");
    m_scene->inputDevicePress(QPointF(40, 0), 1.0);
    QVERIFY(m_scene->isInputDevicePressed());
    m_scene->inputDeviceRelease(-1);
    QVERIFY(!m_scene->isInputDevicePressed());
    // The second press went on with the running stroke, so there is one group and not two.
    QCOMPARE(groups().size(), 1);
}

void TstBoardStylus::penCircleFollowsHover()
{
    useTool(WbDrawingController::Pen);
    QSignalSpy drawn(m_scene, &WbGraphicsScene::sDrawPenCircle);
    // A move with no press before it is hovering: it shows the pen circle and draws nothing.
    QVERIFY(m_scene->inputDeviceMove(QPointF(10, 20), 0));
    QVERIFY(m_scene->penCircle()->isVisible());
    // The circle is as wide as the pen and centred on the pointer: 10 - 5 = 5 and 20 - 5 = 15,
    // with sides of 10.
    QCOMPARE(m_scene->penCircle()->rect(), QRectF(5, 15, 10, 10));
    QCOMPARE(m_board->view()->viewport()->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(drawn.count(), 1);
    QCOMPARE(m_scene->penCircle()->brush().color(), QColor(0, 0, 255, 153));
    m_scene->inputDevicePress(QPointF(10, 20), 1.0);
    QVERIFY(!m_scene->penCircle()->isVisible());
    m_scene->inputDeviceRelease(-1);
    QSignalSpy hidden(m_scene, &WbGraphicsScene::sHidePenCircle);
    m_scene->hideTool();
    QCOMPARE(hidden.count(), 1);
}

void TstBoardStylus::oddPressuresMakeNoNaN_data()
{
    QTest::addColumn<double>("pressure");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("above one") << 3.0;
}

void TstBoardStylus::oddPressuresMakeNoNaN()
{
    QFETCH(double, pressure);
    useTool(WbDrawingController::Pen);
    // Repeated points give pieces of length zero, where working out a direction can divide by
    // zero. Pressure 0 adds the case of a width of zero.
    draw({QPointF(0, 0), QPointF(0, 0), QPointF(30, 0), QPointF(30, 0), QPointF(60, 10)}, pressure);
    const auto all = m_scene->items();
    for (QGraphicsItem* item : all) {
        if (item->type() != WbItemKind::Polygon)
            continue;
        const QPolygonF polygon = static_cast<WbGraphicsPolygonItem*>(item)->polygon();
        for (const QPointF& p : polygon)
            QVERIFY(!qIsNaN(p.x()) && !qIsNaN(p.y()));
    }
}

void TstBoardStylus::simplifiedStrokes()
{
    useTool(WbDrawingController::Marker);
    WbGraphicsStroke two(m_scene);
    two.addPoint(QPointF(0, 0), 4, false);
    two.addPoint(QPointF(10, 0), 4, false);
    // With two points there is nothing to leave out, and simplify() returns null. Three are
    // enough, as the turn below shows.
    QVERIFY(!two.simplify());

    WbGraphicsStroke noScene;
    for (int x = 0; x < 5; ++x)
        noScene.addPoint(QPointF(x * 10, 0), 4, false);
    // Five points would do, but a stroke made without a scene can't be simplified either.
    QVERIFY(!noScene.simplify());

    WbGraphicsStroke straight(m_scene);
    for (int x = 0; x <= 10; ++x)
        straight.addPoint(QPointF(x * 10, 0), 4, false);
    WbGraphicsStroke* thin = straight.simplify();
    QVERIFY(thin);
    // Eleven points in a row shrink to the two ends, joined by one polygon.
    QCOMPARE(thin->drawnPoints().size(), 2);
    QCOMPARE(thin->polygons().size(), 1);
    // The list is copied first, because each deleted polygon takes itself off the stroke's own
    // list. The last one also deletes the stroke, so `thin` must not be deleted or used
    // afterwards.
    const auto thinPolygons = thin->polygons();
    qDeleteAll(thinPolygons);

    WbGraphicsStroke turn(m_scene);
    turn.addPoint(QPointF(0, 0), 4, false);
    turn.addPoint(QPointF(50, 0), 4, false);
    turn.addPoint(QPointF(50, 50), 4, false);
    WbGraphicsStroke* cut = turn.simplify();
    QVERIFY(cut);
    QCOMPARE(cut->polygons().size(), 2);
    // Both pieces cover the corner at (50, 0), so the bend shows no gap.
    QVERIFY(cut->polygons().at(0)->polygon().boundingRect().contains(QPointF(50, 0)));
    QVERIFY(cut->polygons().at(1)->polygon().boundingRect().contains(QPointF(50, 0)));
    // Winding fill keeps an outline solid where it crosses itself; the odd-even rule could leave
    // holes there.
    QCOMPARE(cut->polygons().at(0)->fillRule(), Qt::WindingFill);
    const auto cutPolygons = cut->polygons();
    qDeleteAll(cutPolygons);
}

void TstBoardStylus::strokesGroupColoursAndClone()
{
    WbGraphicsStrokesGroup empty;
    // A group with no polygons has no colour to report and returns an invalid one.
    QVERIFY(!empty.color(0).isValid());
    QCOMPARE(empty.type(), QGraphicsItem::UserType + 14);
    QCOMPARE(empty.data(WbItemRole::LayerKind).toInt(), -1000);
    QCOMPARE(empty.data(WbItemRole::ZLayer).toInt(), 2);
    QVERIFY(empty.flags() & QGraphicsItem::ItemIsMovable);

    auto* group = new WbGraphicsStrokesGroup();
    auto* stroke = new WbGraphicsStroke();
    for (int i = 0; i < 2; ++i) {
        auto* polygon = new WbGraphicsPolygonItem(QLineF(i * 20, 0, i * 20 + 10, 0), 4, 4);
        group->addToGroup(polygon);
        // addToGroup only sets the parent item. The links to the strokes group and to the stroke
        // are separate and have to be set as well.
        polygon->setStrokesGroup(group);
        polygon->setStroke(stroke);
    }
    group->setColor(QColor(255, 0, 0, 100), 0);
    group->setColor(Qt::black, 1);
    group->setColor(Qt::white, 2);
    QCOMPARE(group->color(0), QColor(255, 0, 0, 100));
    QCOMPARE(group->color(1), QColor(Qt::black));
    QCOMPARE(group->color(2), QColor(Qt::white));
    // An unknown index gives an invalid colour, not one of the three that were set.
    QVERIFY(!group->color(7).isValid());
    group->setPos(30, 40);
    group->setBrushMode(2);
    // The scene owns the group from here on, so the test does not delete it.
    m_scene->addItem(group);

    auto* copy = static_cast<WbGraphicsStrokesGroup*>(group->clone());
    QCOMPARE(copy->pos(), QPointF(30, 40));
    QCOMPARE(group->pos(), QPointF(30, 40));
    QCOMPARE(copy->childItems().size(), 2);
    QVERIFY(copy->uuid() != group->uuid());
    auto* first = static_cast<WbGraphicsPolygonItem*>(copy->childItems().first());
    QCOMPARE(first->strokesGroup(), copy);
    QVERIFY(first->stroke() && first->stroke() != stroke);
    // The two copied polygons share one new stroke, as the originals share theirs.
    QCOMPARE(first->stroke()->polygons().size(), 2);
    QCOMPARE(copy->mapRectToScene(copy->childrenBoundingRect()), group->mapRectToScene(group->childrenBoundingRect()));
    // Takes its child polygons along, and the last of them deletes the copied stroke.
    delete copy;
}

void TstBoardStylus::lockedStrokesGroupDoesNotMove()
{
    useTool(WbDrawingController::Marker);
    draw({QPointF(-40, 0), QPointF(0, 0), QPointF(40, 0)});
    // Hidden items get no mouse events, so the press can't land on the picture instead of the
    // group.
    m_board->mainItem()->hide();
    WbGraphicsStrokesGroup* group = groups().first();
    // Sends the events straight to the scene, so what is tested is how the group handles them,
    // with no part played by the view.
    const auto drag = [this](QPointF to) {
        QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
        press.setButton(Qt::LeftButton);
        press.setButtons(Qt::LeftButton);
        press.setScenePos(QPointF(0, 0));
        press.setButtonDownScenePos(Qt::LeftButton, QPointF(0, 0));
        QApplication::sendEvent(m_scene, &press);
        QGraphicsSceneMouseEvent move(QEvent::GraphicsSceneMouseMove);
        move.setButtons(Qt::LeftButton);
        move.setScenePos(to);
        move.setLastScenePos(QPointF(0, 0));
        // Qt works out a drag from the distance between the button-down point and the current one,
        // so both have to be filled in.
        move.setButtonDownScenePos(Qt::LeftButton, QPointF(0, 0));
        QApplication::sendEvent(m_scene, &move);
        QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
        release.setButton(Qt::LeftButton);
        release.setScenePos(to);
        QApplication::sendEvent(m_scene, &release);
    };
    const QPointF start = group->pos();
    // Only the data role is set and the movable flag stays on, so the group itself has to honour
    // the lock.
    group->setData(WbItemRole::Locked, true);
    drag(QPointF(30, 30));
    QCOMPARE(group->pos(), start);
    group->setData(WbItemRole::Locked, false);
    drag(QPointF(30, 30));
    QCOMPARE(group->pos(), start + QPointF(30, 30));
    QVERIFY(!group->isSelected());
}

QTEST_MAIN(TstBoardStylus)
#include "tst_board_stylus.moc"
