/*
 * Checks the board scene's bookkeeping: which items it counts, owns and deletes, what clearing by
 * kind removes, how the grid is painted, and how items find their delegate and scene. Most tests
 * build a scene on the stack, add TestBoardItem objects and compare the scene's lists with the
 * static counter of deleted items. That counter is shared by the whole program, so init() resets
 * it before a test runs. Ownership is the recurring theme: an item can leave the scene and still
 * be deleted by it, or sit in the scene without belonging to it.
 */
#include "board/delegates/wbgraphicsitemdelegate.h"
#include "board/document/wbdocumentproxy.h"
#include "board/scene/wbgraphicsscene.h"
#include "testitems.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsView>
#include <QPainter>
#include <QtTest>

// Counts destroyed test items across all scenes, which lets a test tell an item that was merely
// removed from one that was deleted.
int TestBoardItem::deletions = 0;

class TstBoardScene : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestBoardItem::deletions = 0; }
    void newSceneFacts();
    void removeItemOwnedAndUnowned();
    void deleteItemOfAnotherOwner();
    void destructionDeletesOwnedItemsOnly();
    void groupOwnsItsChildren();
    void clearContentKinds_data();
    void clearContentKinds();
    void clearBackgroundKind();
    void selectAllOnKeyRelease();
    void otherKeysReachBase();
    void gridFade_data();
    void gridFade();
    void gridIgnoresBadSizes();
    void nominalSizeAndDocument();
    void controlViewByName();
    void selectionRaisesAndRestoresZ();
    void delegateFeatureRolesStaySet();
    void delegateOfKinds();
    void boardSceneOfItems();
};

// Pins the defaults of a scene without a document. The pen circle is a tool item: items() returns
// it even while hidden, but itemCount() is 0 and isEmpty() holds, so code that walks items() has
// to skip tool items itself.
void TstBoardScene::newSceneFacts()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    QCOMPARE(scene.objectName(), QStringLiteral("BoardScene"));
    QCOMPARE(scene.itemCount(), 0);
    QVERIFY(scene.isEmpty());
    QCOMPARE(scene.nominalSize(), QSize(800, 600));
    QCOMPARE(scene.backgroundGridSize(), 24);
    QVERIFY(!scene.uuid().isNull());
    QVERIFY(scene.penCircle());
    QVERIFY(!scene.penCircle()->isVisible());
    QVERIFY(scene.isToolItem(scene.penCircle()));
    QCOMPARE(scene.penCircle()->data(WbItemRole::LayerKind).toInt(), 2000);
    QCOMPARE(scene.penCircle()->zValue(), 1001001.0);
    QCOMPARE(scene.items().size(), 1);
    QVERIFY(scene.brushPool()->maxThreadCount() >= 1);
    QVERIFY(!scene.boardScene());
}

// The second argument of removeItem() decides between taking an item out and deleting it. With
// false the item leaves the scene and the fast access list but stays owned, so the scene still has
// to delete it later. With true it is deleted at once, provided the scene owns it.
void TstBoardScene::removeItemOwnedAndUnowned()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* kept = new TestBoardItem();
    auto* doomed = new TestBoardItem();
    scene.addItem(kept);
    scene.addItem(doomed);
    QCOMPARE(scene.itemCount(), 2);

    scene.removeItem(kept, false);
    QCOMPARE(TestBoardItem::deletions, 0);
    QVERIFY(!kept->scene());
    QVERIFY(scene.ownsItem(kept));
    QVERIFY(!scene.fastAccessItems().contains(kept));
    QCOMPARE(scene.itemCount(), 1);

    scene.removeItem(doomed, true);
    QCOMPARE(TestBoardItem::deletions, 1);
    QCOMPARE(scene.itemCount(), 0);
    QVERIFY(scene.isEmpty());

    // Added straight to the QGraphicsScene: not the board scene's to delete.
    TestBoardItem stranger;
    // The qualified call bypasses the board scene's own addItem(), so no ownership is recorded.
    // Asking for deletion then only removes the item, which matters here because it lives on the
    // stack.
    scene.QGraphicsScene::addItem(&stranger);
    scene.removeItem(&stranger, true);
    QCOMPARE(TestBoardItem::deletions, 1);
    QVERIFY(!stranger.scene());
}

void TstBoardScene::deleteItemOfAnotherOwner()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    TestBoardItem stranger;
    QVERIFY(!scene.deleteItem(&stranger));
    QVERIFY(!scene.deleteItem(nullptr));
    QCOMPARE(TestBoardItem::deletions, 0);
}

// Three items are created and two deletions expected when the inner scope ends: the one still in
// the scene and the one removed but still owned. The third has moved to another scene, which takes
// over its deletion.
void TstBoardScene::destructionDeletesOwnedItemsOnly()
{
    QGraphicsScene other;
    // Stays alive past the inner scope. It is deleted by the destructor of other after the last
    // check, and init() clears that count before the next test.
    auto* moved = new TestBoardItem();
    {
        WbGraphicsScene scene(nullptr, false, nullptr);
        scene.addItem(new TestBoardItem());
        auto* removed = new TestBoardItem();
        scene.addItem(removed);
        scene.removeItem(removed, false);
        scene.addItem(moved);
        other.addItem(moved);
    }
    QCOMPARE(TestBoardItem::deletions, 2);
    QCOMPARE(moved->scene(), &other);
}

void TstBoardScene::groupOwnsItsChildren()
{
    {
        WbGraphicsScene scene(nullptr, false, nullptr);
        auto* group = new TestBoardItem(WbItemKind::Group);
        auto* child = new TestBoardItem();
        scene.addItem(child);
        // The group is not in a scene yet, so Qt takes the child out of its scene here; adding the
        // group brings it back in. From then on the parent deletes the child. If the scene also
        // kept it as owned, it would be deleted twice, whereas the count must be exactly 2.
        child->setParentItem(group);
        scene.addItem(group);
        QVERIFY(!scene.ownsItem(child));
        QVERIFY(scene.ownsItem(group));
    }
    QCOMPARE(TestBoardItem::deletions, 2);
}

void TstBoardScene::clearContentKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("remaining");
    // Fixture: a pixmap, a text and a strokes group with delegates, a
    // pixmap without one, a group (no delegate of its own kind).
    const int pixmap = WbItemKind::Pixmap;
    const int text = WbItemKind::Text;
    const int strokes = WbItemKind::StrokesGroup;
    const int group = WbItemKind::Group;
    // The lists name what survives and must be in ascending type order, because the test sorts the
    // types it finds before comparing. The group and the pixmap without a delegate appear in all
    // four rows, and kind 7 removes nothing.
    QTest::newRow("everything") << 0 << QList<int>{pixmap, group};
    QTest::newRow("strokes only") << 1 << QList<int>{pixmap, pixmap, text, group};
    QTest::newRow("items") << 2 << QList<int>{pixmap, strokes, group};
    QTest::newRow("unknown kind") << 7 << QList<int>{pixmap, pixmap, text, strokes, group};
}

void TstBoardScene::clearContentKinds()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, remaining);

    auto* document = new WbDocumentProxy();
    auto* scene = new WbGraphicsScene(document, false, nullptr);
    scene->addItem(new TestBoardItem(WbItemKind::Pixmap, 2, true));
    scene->addItem(new TestBoardItem(WbItemKind::Text, 2, true));
    scene->addItem(new TestBoardItem(WbItemKind::StrokesGroup, 2, true));
    scene->addItem(new TestBoardItem(WbItemKind::Pixmap, 2, false));
    scene->addItem(new TestBoardItem(WbItemKind::Group, 2, true));

    scene->clearContent(kind);

    QList<int> kinds;
    for (QGraphicsItem* item : scene->fastAccessItems()) {
        // The pen circle is in the fast access list or not depending on the scene; skipping tool
        // items keeps the comparison to real content.
        if (!scene->isToolItem(item))
            kinds << item->type();
    }
    std::sort(kinds.begin(), kinds.end());
    QCOMPARE(kinds, remaining);
    QCOMPARE(scene->itemCount(), remaining.size());
    // The time stamp is expected for all rows, including the unknown kind that removes no item.
    QVERIFY(document->metaData(QStringLiteral("UpdatedAt")).toString().endsWith(QLatin1Char('Z')));
    delete document;
}

// The background survives kind 0 although it has a delegate, and goes with kind 3. Even then it is
// taken out and not deleted, and the scene's pointer to it is cleared.
void TstBoardScene::clearBackgroundKind()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* background = new TestBoardItem(WbItemKind::Pixmap, 1, true);
    scene.addItem(background);
    scene.setBackgroundObjectPointer(background);
    scene.clearContent(0);
    QCOMPARE(background->scene(), &scene);
    scene.clearContent(3);
    QVERIFY(!background->scene());
    QVERIFY(!scene.backgroundObject());
    QCOMPARE(TestBoardItem::deletions, 0);
}

// Selection happens on the release of Ctrl+A, sent through an exposed view so that the key takes
// the normal route to the scene. The pen circle has to stay unselected, or later actions on the
// selection would include a tool item.
void TstBoardScene::selectAllOnKeyRelease()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* a = new TestBoardItem();
    auto* b = new TestBoardItem();
    scene.addItem(a);
    scene.addItem(b);
    QGraphicsView view(&scene);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::keyRelease(view.viewport(), Qt::Key_A, Qt::ControlModifier);
    QVERIFY(a->isSelected());
    QVERIFY(b->isSelected());
    QVERIFY(!scene.penCircle()->isSelected());
}

void TstBoardScene::otherKeysReachBase()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* a = new TestBoardItem();
    scene.addItem(a);
    // A key without the shortcut's meaning, sent straight to the scene so that no view is needed.
    // It must leave the selection alone.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_B, Qt::NoModifier);
    release.ignore();
    QCoreApplication::sendEvent(&scene, &release);
    QVERIFY(!a->isSelected());
}

// Below the lower limit no lines are drawn, then they fade in until they are opaque. The alpha in
// the first row is not used, since gridFade() returns before blending.
void TstBoardScene::gridFade_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("lines");
    QTest::addColumn<int>("alpha");
    QTest::newRow("0.4 no grid") << 0.4 << false << 0;
    QTest::newRow("0.6 faded") << 0.6 << true << 76;
    QTest::newRow("0.8 full") << 0.8 << true << 255;
}

void TstBoardScene::gridFade()
{
    QFETCH(double, zoom);
    QFETCH(bool, lines);
    QFETCH(int, alpha);

    WbGraphicsScene scene(nullptr, false, nullptr);
    scene.setSceneRect(0, 0, 100, 100);
    scene.setBackground(false, ZpPageBackgroundCrossed);
    scene.setBackgroundGridSize(24);
    scene.setBackgroundZoomFactor(zoom);

    QImage image(100, 100, QImage::Format_ARGB32);
    // Starts from red, so a pixel the background did not paint cannot pass for white.
    image.fill(Qt::red);
    QPainter painter(&image);
    // Source and target rectangles are equal, so image pixels match scene units: with a grid of
    // 24, x = 24 is on a vertical line and y = 48 on a horizontal one, while (10, 10) lies between
    // lines.
    scene.render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
    painter.end();

    // A pixel between lines is plain white; on a line it carries the blend.
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
    const QColor onLine = image.pixelColor(24, 10);
    const QColor onCross = image.pixelColor(10, 48);
    if (!lines) {
        QCOMPARE(onLine, QColor(Qt::white));
        QCOMPARE(onCross, QColor(Qt::white));
        return;
    }
    QColor line(QStringLiteral("#A5E1FF"));
    // Line colour over white. For alpha 76 the red channel 165 gives (165 * 76 + 255 * 179) / 255
    // = 228 and green 225 gives 246; alpha 255 gives the line colour itself. The checks allow 2
    // steps for rounding in the painter.
    const auto blend = [&](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
    QVERIFY(qAbs(onLine.red() - blend(line.red())) <= 2);
    QVERIFY(qAbs(onLine.green() - blend(line.green())) <= 2);
    QVERIFY(qAbs(onCross.red() - blend(line.red())) <= 2);
}

void TstBoardScene::gridIgnoresBadSizes()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    scene.setBackgroundGridSize(0);
    scene.setBackgroundGridSize(-5);
    QCOMPARE(scene.backgroundGridSize(), 24);
    scene.setBackgroundGridSize(30);
    QCOMPARE(scene.backgroundGridSize(), 30);
}

void TstBoardScene::nominalSizeAndDocument()
{
    auto* document = new WbDocumentProxy();
    auto* scene = new WbGraphicsScene(nullptr, false, nullptr);
    scene->setDocument(document);
    QCOMPARE(scene->parent(), document);
    // Setting the size the scene already has writes nothing to the document; a different size
    // does.
    scene->setNominalSize(QSize(800, 600));
    QVERIFY(!document->metaDatas().contains(QStringLiteral("Size")));
    scene->setNominalSize(QSize(1024, 768));
    QCOMPARE(scene->nominalSize(), QSize(1024, 768));
    QCOMPARE(document->metaData(QStringLiteral("Size")).toSize(), QSize(1024, 768));
    QPointer<WbGraphicsScene> guard(scene);
    // setDocument() made the scene a child of the document, so deleting the document destroys the
    // scene too. The guarded pointer turns null to show it.
    delete document;
    QVERIFY(guard.isNull());
}

void TstBoardScene::controlViewByName()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    QGraphicsView plain(&scene);
    QVERIFY(!scene.controlView());
    QGraphicsView control(&scene);
    control.setObjectName(QStringLiteral("ControlView"));
    QCOMPARE(scene.controlView(), &control);
}

void TstBoardScene::selectionRaisesAndRestoresZ()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* item = new TestBoardItem();
    scene.addItem(item);
    scene.raiseItemForSelection(item);
    // The raised item stays just below the pen circle at 1001001. Its own z is kept in the OwnZ
    // role, from which restoreItemZ() brings it back.
    QCOMPARE(item->zValue(), 1000999.0);
    QCOMPARE(item->data(WbItemRole::OwnZ).toDouble(), -999999.0);
    scene.restoreItemZ(item);
    QCOMPARE(item->zValue(), -999999.0);
}

void TstBoardScene::delegateFeatureRolesStaySet()
{
    TestBoardItem item;
    WbGraphicsItemDelegate delegate(&item, nullptr, nullptr, 0);
    QVERIFY(!WbGraphicsItem::canFlip(&item));
    delegate.setFeatures(0x5EFF);
    QVERIFY(WbGraphicsItem::canFlip(&item));
    QVERIFY(WbGraphicsItem::canRotate(&item));
    // Features can be switched on but not off this way: the roles set on the item by the first
    // call remain after a call with 0.
    delegate.setFeatures(0);
    QVERIFY(WbGraphicsItem::canFlip(&item));
    QVERIFY(WbGraphicsItem::canRotate(&item));
}

void TstBoardScene::delegateOfKinds()
{
    TestBoardItem pixmap(WbItemKind::Pixmap, 2, true);
    TestBoardItem group(WbItemKind::Group, 2, true);
    TestBoardItem polygon(WbItemKind::Polygon, 3, true);
    QVERIFY(WbGraphicsItem::delegateOf(&pixmap));
    // delegateOf() goes by the kind of item, not by whether a delegate exists: this group has one
    // and still yields null, as does the polygon.
    QVERIFY(!WbGraphicsItem::delegateOf(&group));
    QVERIFY(group.delegate());
    QVERIFY(!WbGraphicsItem::delegateOf(&polygon));
    QGraphicsRectItem plain;
    QVERIFY(!WbGraphicsItem::delegateOf(&plain));
    QVERIFY(!WbGraphicsItem::delegateOf(nullptr));
}

void TstBoardScene::boardSceneOfItems()
{
    WbGraphicsScene scene(nullptr, false, nullptr);
    auto* item = new TestBoardItem(WbItemKind::Pixmap, 2, true);
    scene.addItem(item);
    QCOMPARE(item->delegate()->boardScene(), &scene);
    QGraphicsScene plain;
    TestBoardItem other(WbItemKind::Pixmap, 2, true);
    plain.addItem(&other);
    // In a plain QGraphicsScene there is no board scene to find, so the result is null instead of
    // a wrongly cast pointer.
    QVERIFY(!other.delegate()->boardScene());
    plain.removeItem(&other);
}

QTEST_MAIN(TstBoardScene)
#include "tst_board_scene.moc"
