/*
 * Checks strokes and their polygons as bare objects, with no scene or board behind them. The
 * polygon tests cover how long a stroke lives, what a clone carries over, the translucent flag and
 * the line constructor. The stroke tests feed points to addPoint with interpolation off and on,
 * and compare the samples it returns, the piece to draw next, with those the stroke stores.
 */
#include "board/items/wbitemroles.h"
#include "board/strokes/wbgraphicspolygonitem.h"
#include "board/strokes/wbgraphicsstroke.h"

#include <QPen>
#include <QtTest>
#include <cmath>

class TstBoardStrokes : public QObject
{
    Q_OBJECT
private slots:
    void lastPolygonDeletesTheStroke();
    void nullStrokeKeepsTheCurrentOne();
    void cloneKeepsLookButNotTheStroke();
    void translucentFlag_data();
    void translucentFlag();
    void lineConstructor();
    void addPointWithoutInterpolation();
    void addPointWithInterpolation();
};

void TstBoardStrokes::lastPolygonDeletesTheStroke()
{
    // Strokes with polygons go on the heap: the last polygon to leave deletes the stroke, so one
    // on the stack would be destroyed twice.
    auto* stroke = new WbGraphicsStroke();
    auto* first = new WbGraphicsPolygonItem(QPolygonF(QRectF(0, 0, 5, 5)));
    auto* second = new WbGraphicsPolygonItem(QPolygonF(QRectF(5, 0, 5, 5)));
    first->setStroke(stroke);
    second->setStroke(stroke);
    QCOMPARE(stroke->polygons().size(), 2);
    delete first;
    QCOMPARE(stroke->polygons().size(), 1);
    QCOMPARE(second->stroke(), stroke);
    // Moving the last polygon to another stroke deletes the old one too.
    auto* other = new WbGraphicsStroke();
    second->setStroke(other);
    QCOMPARE(second->stroke(), other);
    QCOMPARE(other->polygons().size(), 1);
    delete second; // deletes `other`; run under a sanitizer this also proves `stroke` is gone
}

void TstBoardStrokes::nullStrokeKeepsTheCurrentOne()
{
    auto* stroke = new WbGraphicsStroke();
    // As the stroke's last polygon, this one frees the stroke when it goes out of scope.
    WbGraphicsPolygonItem polygon(QPolygonF(QRectF(0, 0, 5, 5)));
    polygon.setStroke(stroke);
    // Null is ignored, so it can't be used to detach a polygon from its stroke.
    polygon.setStroke(nullptr);
    QCOMPARE(polygon.stroke(), stroke);
}

void TstBoardStrokes::cloneKeepsLookButNotTheStroke()
{
    auto* stroke = new WbGraphicsStroke();
    WbGraphicsPolygonItem source(QPolygonF(QRectF(0, 0, 8, 4)));
    source.setColor(QColor(10, 20, 30, 128));
    source.setColorOnDarkBackground(Qt::white);
    source.setColorOnLightBackground(Qt::black);
    source.setZValue(7);
    source.setStroke(stroke);
    // The caller owns what clone() returns. The cast gives null for a wrong type, and the next
    // check then stops the test.
    QScopedPointer<WbGraphicsPolygonItem> copy(dynamic_cast<WbGraphicsPolygonItem*>(source.clone()));
    QVERIFY(copy);
    QCOMPARE(copy->polygon(), source.polygon());
    QCOMPARE(copy->color(), source.color());
    QVERIFY(copy->isTranslucent());
    QCOMPARE(copy->colorOnDarkBackground(), QColor(Qt::white));
    QCOMPARE(copy->colorOnLightBackground(), QColor(Qt::black));
    QCOMPARE(copy->zValue(), 7.0);
    // Stroke and group links are not copied; a copy that should belong to either has to be linked
    // by hand.
    QCOMPARE(copy->stroke(), nullptr);
    QCOMPARE(copy->strokesGroup(), nullptr);
    QVERIFY(copy->uuid() != source.uuid());
    QCOMPARE(copy->data(WbItemRole::Uuid).toUuid(), copy->uuid());
    QCOMPARE(copy->type(), int(QGraphicsItem::UserType + 1));
}

void TstBoardStrokes::translucentFlag_data()
{
    QTest::addColumn<int>("alpha");
    QTest::addColumn<bool>("translucent");
    QTest::newRow("opaque") << 255 << false;
    QTest::newRow("half") << 128 << true;
}

void TstBoardStrokes::translucentFlag()
{
    QFETCH(int, alpha);
    QFETCH(bool, translucent);
    WbGraphicsPolygonItem polygon(QPolygonF(QRectF(0, 0, 5, 5)));
    polygon.setColor(QColor(0, 0, 255, alpha));
    QCOMPARE(polygon.isTranslucent(), translucent);
    QCOMPARE(polygon.pen().style(), Qt::NoPen);
}

void TstBoardStrokes::lineConstructor()
{
    WbGraphicsPolygonItem polygon(QLineF(0, 0, 40, 0), 4, 10);
    QVERIFY(polygon.isBuiltFromLine());
    QCOMPARE(polygon.segmentWidth(), 10.0);
    QCOMPARE(polygon.segmentLine(), QLineF(0, 0, 40, 0));
    QCOMPARE(polygon.data(WbItemRole::ZLayer).toInt(), 3);
    QVERIFY(std::abs(polygon.polygon().boundingRect().height() - 10) < 0.01);
    WbGraphicsPolygonItem plain(QPolygonF(QRectF(0, 0, 1, 1)));
    QVERIFY(!plain.isBuiltFromLine());
    // -1 marks a polygon not built from a line.
    QCOMPARE(plain.segmentWidth(), -1.0);
}

void TstBoardStrokes::addPointWithoutInterpolation()
{
    WbGraphicsStroke stroke;
    // The first point has no predecessor, so it comes back alone. The second call returns the
    // previous sample and the new one, yet only 1 + 2 - 1 = 2 samples are stored.
    QCOMPARE(stroke.addPoint(QPointF(0, 0), 4, false).size(), 1);
    const QList<WbStrokeSample> second = stroke.addPoint(QPointF(10, 0), 6, false);
    QCOMPARE(second.size(), 2);
    QCOMPARE(second.at(0), WbStrokeSample(QPointF(0, 0), 4));
    QCOMPARE(second.at(1), WbStrokeSample(QPointF(10, 0), 6));
    QCOMPARE(stroke.drawnSamples().size(), 2);
}

void TstBoardStrokes::addPointWithInterpolation()
{
    WbGraphicsStroke stroke;
    stroke.addPoint(QPointF(0, 0), 4);
    const QList<WbStrokeSample> second = stroke.addPoint(QPointF(10, 0), 8);
    QCOMPARE(second.size(), 2);
    // With interpolation the piece stops halfway: between (0, 0) and (10, 0) that is (5, 0), with
    // width (4 + 8) / 2 = 6.
    QCOMPARE(second.at(1), WbStrokeSample(QPointF(5, 0), 6));
    const QList<WbStrokeSample> third = stroke.addPoint(QPointF(10, 10), 10);
    // The next piece runs from that midpoint to the next one, (10, 5), in 11 samples.
    QCOMPARE(third.size(), 11);
    QCOMPARE(third.first().first, QPointF(5, 0));
    QVERIFY((third.last().first - QPointF(10, 5)).manhattanLength() < 1e-6);
    QCOMPARE(third.first().second, 6.0);
    // The last width is the new point's own 10, not the average of 8 and 10.
    QCOMPARE(third.last().second, 10.0);
    // The joint at (5, 0) is shared, not doubled.
    QCOMPARE(stroke.drawnSamples().size(), 2 + 11 - 1);
    QCOMPARE(stroke.receivedSamples().size(), 3);
}

QTEST_APPLESS_MAIN(TstBoardStrokes)
#include "tst_board_strokes.moc"
