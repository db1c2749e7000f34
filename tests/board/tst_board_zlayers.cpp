/*
 * Tests how the scene and its layer controller number items for stacking, and how items move
 * within a layer. Each layer has its own starting z, and an item added without a usable z gets the
 * next number there. The cases add items to a scene, call changeZLevelOrder, and compare the
 * resulting z values, the returned value and the selection. An item's z is kept twice, in zValue
 * and under the OwnZ data role, and the two must agree. A last case checks the sort function
 * without a scene.
 */
#include "board/scene/wbgraphicsscene.h"
#include "board/scene/wbzlayercontroller.h"
#include "testitems.h"

#include <QtTest>

// The static counter needs exactly one definition in the program that uses TestBoardItem.
int TestBoardItem::deletions = 0;

using ZList = QList<double>;

class TstBoardZLayers : public QObject
{
    Q_OBJECT
private slots:
    void layerTableAnswers_data();
    void layerTableAnswers();
    void firstContentItems();
    void duplicateAndUniqueZ();
    void reorder_data();
    void reorder();
    void singleItemLayerKeepsSelection();
    void layerZeroNeverReordered();
    void unknownLayerGetsErrorZ();
    void stackingOrder();
};

// Lists the first z handed out per layer by a controller that has no scene. The layer number is
// not the stacking order: layer 10 starts at 1000999, below layer 6 at 1001001. Layer 0 and the
// unknown layer 12 get different values far below the real layers, so they can be told apart.
void TstBoardZLayers::layerTableAnswers_data()
{
    QTest::addColumn<int>("layer");
    QTest::addColumn<double>("first");
    QTest::newRow("background object") << 1 << -1000001.0;
    QTest::newRow("content") << 2 << -999999.0;
    QTest::newRow("polygons") << 3 << 2.0;
    QTest::newRow("pen circle") << 6 << 1001001.0;
    QTest::newRow("selected") << 10 << 1000999.0;
    QTest::newRow("selection frame") << 11 << 1009999.0;
    QTest::newRow("no layer") << 0 << -20000002.0;
    QTest::newRow("unknown") << 12 << -20000001.0;
}

void TstBoardZLayers::layerTableAnswers()
{
    QFETCH(int, layer);
    QFETCH(double, first);
    WbZLayerController controller(nullptr);
    QCOMPARE(controller.generateZLevel(layer), first);
}

// Default test items go to the content layer, counting up by one from -999999. The scene owns them
// once added, so the test deletes none.
void TstBoardZLayers::firstContentItems()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    ZList zs;
    for (int i = 0; i < 3; ++i) {
        auto* item = new TestBoardItem();
        scene.addItem(item);
        zs << item->zValue();
        QCOMPARE(item->data(WbItemRole::OwnZ).toDouble(), item->zValue());
    }
    QCOMPARE(zs, (ZList{-999999, -999998, -999997}));
    QCOMPARE(scene.itemCount(), 3);
}

// A z already taken in the layer is replaced by the next one, here -999998, while a free one such
// as -500 is kept. Later numbers continue from the highest in use, not from the first gap, so the
// next item gets -500 + 1 = -499.
void TstBoardZLayers::duplicateAndUniqueZ()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* first = new TestBoardItem();
    scene.addItem(first);
    auto* duplicate = new TestBoardItem();
    duplicate->setZValue(first->zValue());
    scene.addItem(duplicate);
    QCOMPARE(duplicate->zValue(), -999998.0);

    auto* unique = new TestBoardItem();
    unique->setZValue(-500);
    scene.addItem(unique);
    QCOMPARE(unique->zValue(), -500.0);
    auto* next = new TestBoardItem();
    scene.addItem(next);
    QCOMPARE(next->zValue(), -499.0);
}

// Destinations are 0 up, 1 down, 2 top and 3 bottom. Up and down swap values with the neighbour;
// top takes the highest plus one, so -999997 leads to -999996 and the others stay put. An item
// already at the end it is sent to keeps its value.
void TstBoardZLayers::reorder_data()
{
    QTest::addColumn<ZList>("initial");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("destination");
    QTest::addColumn<ZList>("expected");

    // Zeros count as unset: on being added these items become -999999, -999998 and -999997.
    const ZList fresh{0, 0, 0};
    QTest::newRow("up") << fresh << 0 << 0 << ZList{-999998, -999999, -999997};
    QTest::newRow("up on highest") << fresh << 2 << 0 << ZList{-999999, -999998, -999997};
    QTest::newRow("down") << fresh << 1 << 1 << ZList{-999998, -999999, -999997};
    QTest::newRow("down on lowest") << fresh << 0 << 1 << ZList{-999999, -999998, -999997};
    QTest::newRow("top") << fresh << 0 << 2 << ZList{-999996, -999998, -999997};
    QTest::newRow("top on highest") << fresh << 2 << 2 << ZList{-999999, -999998, -999997};
    // There is room below -10, so the moved item simply takes -11.
    QTest::newRow("bottom with gap") << ZList{-10, -5, -3} << 2 << 3 << ZList{-10, -5, -11};
    // The lowest item already holds the layer's first value, -999999. The moved item takes that
    // value and the others shift up by one.
    QTest::newRow("bottom without gap") << fresh << 2 << 3 << ZList{-999998, -999997, -999999};
    // Shifting stops as soon as a number is free: -999999 and -999998 move up to -999998 and
    // -999997, but -999990 is not in the way and stays.
    QTest::newRow("bottom push stops at gap")
        << ZList{-999999, -999998, -999990, -999980} << 3 << 3
        << ZList{-999998, -999997, -999990, -999999};
    QTest::newRow("bottom on lowest") << fresh << 0 << 3 << ZList{-999999, -999998, -999997};
}

void TstBoardZLayers::reorder()
{
    QFETCH(ZList, initial);
    QFETCH(int, moved);
    QFETCH(int, destination);
    QFETCH(ZList, expected);

    WbGraphicsScene scene(nullptr, false, nullptr);
    QList<TestBoardItem*> items;
    for (double z : initial) {
        auto* item = new TestBoardItem();
        WbGraphicsItem::assignZValue(item, z);
        scene.addItem(item);
        items << item;
    }
    // When another item is to be moved, the first one starts out selected, so the check at the end
    // proves that the move takes the selection over. When the first is moved, nothing is selected
    // beforehand.
    items.first()->setSelected(moved != 0);

    const double answer = scene.changeZLevelOrder(items.at(moved), destination);

    ZList zs;
    for (TestBoardItem* item : items) {
        zs << item->data(WbItemRole::OwnZ).toDouble();
        QCOMPARE(item->zValue(), item->data(WbItemRole::OwnZ).toDouble());
    }
    QCOMPARE(zs, expected);
    QCOMPARE(answer, expected.at(moved));
    QCOMPARE(scene.selectedItems(), QList<QGraphicsItem*>{items.at(moved)});
}

// With nothing to trade places with, the move returns the current z and leaves the selection
// alone, unlike a move in a layer of several items.
void TstBoardZLayers::singleItemLayerKeepsSelection()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* content = new TestBoardItem();
    auto* polygon = new TestBoardItem(WbItemKind::Polygon, 3);
    scene.addItem(content);
    scene.addItem(polygon);
    content->setSelected(true);
    QCOMPARE(scene.changeZLevelOrder(polygon, 2), polygon->zValue());
    QVERIFY(content->isSelected());
    QVERIFY(!polygon->isSelected());
}

// Two items share layer 0, so the refusal comes from the layer and not from a lack of neighbours.
// A refused move changes neither z nor selection.
void TstBoardZLayers::layerZeroNeverReordered()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* a = new TestBoardItem(WbItemKind::Pixmap, 0);
    auto* b = new TestBoardItem(WbItemKind::Pixmap, 0);
    scene.addItem(a);
    scene.addItem(b);
    const double z = a->zValue();
    QCOMPARE(scene.changeZLevelOrder(a, 0), WbZLayerController::errorZLevelValue);
    QCOMPARE(a->zValue(), z);
    QVERIFY(!a->isSelected());
}

void TstBoardZLayers::unknownLayerGetsErrorZ()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* item = new TestBoardItem(WbItemKind::Pixmap, 42);
    WbZLayerController* controller = scene.zLayerController();
    QCOMPARE(controller->generateZLevel(item), WbZLayerController::errorZLevelValue);
    // A layer number the controller does not know is reported as layer 0, and the move below is
    // refused in the same way.
    QCOMPARE(controller->layerType(item), 0);
    scene.addItem(item);
    QCOMPARE(scene.changeZLevelOrder(item, 2), WbZLayerController::errorZLevelValue);
}

// A child is placed by its group's z, not its own: -100 would put it first, but the group's 1 puts
// it between -10 and 5. The item that was never given a z sorts as 0 would. The child is on the
// heap because its parent item deletes it.
void TstBoardZLayers::stackingOrder()
{
    TestBoardItem group(WbItemKind::Group);
    TestBoardItem low;
    TestBoardItem high;
    auto* child = new TestBoardItem();
    child->setParentItem(&group);
    WbGraphicsItem::assignZValue(&low, -10);
    WbGraphicsItem::assignZValue(&high, 5);
    WbGraphicsItem::assignZValue(&group, 1);
    WbGraphicsItem::assignZValue(child, -100);
    TestBoardItem unset;

    QList<QGraphicsItem*> items{&high, child, &low, &unset};
    std::sort(items.begin(), items.end(), &WbGraphicsItem::lessByStackingOrder);
    QCOMPARE(items, (QList<QGraphicsItem*>{&low, &unset, child, &high}));
}

QTEST_MAIN(TstBoardZLayers)
#include "tst_board_zlayers.moc"
