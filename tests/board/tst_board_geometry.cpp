/*
 * Checks the pure geometry behind strokes: the angle at a point, clamping to a rectangle, sampled
 * curves, and the outlines built from points with a width. No state is shared between the tests.
 * The first three functions run over data tables, and the outlines are judged by their bounds or
 * by the points they contain, not by exact vertices.
 */
#include "board/strokes/wbgeometry.h"

#include <QPainterPath>
#include <QtTest>
#include <cmath>

class TstBoardGeometry : public QObject
{
    Q_OBJECT
private slots:
    void angle_data();
    void angle();
    void clampPoint_data();
    void clampPoint();
    void quadraticBezierSizes_data();
    void quadraticBezierSizes();
    void singleSampleIsADisc();
    void flatAndRoundStarts();
    void lineOutlineCoversTheSegment();
    void repeatedSamplesGiveNoNaN();
};

void TstBoardGeometry::angle_data()
{
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3");
    QTest::addColumn<double>("expected");
    // The expected values carry a small excess and the tolerance is 5e-7, so an exact 90 would
    // fail. They match a conversion that takes pi as 3.14159: 180 / 3.14159 times the true pi is
    // 180.000152.
    QTest::newRow("right angle") << QPointF(10, 0) << QPointF(0, 0) << QPointF(0, 10) << 90.000076;
    // With two points together there is no direction to measure. The result is then exactly 180,
    // without the excess of the collinear row.
    QTest::newRow("p1 on p2") << QPointF(0, 0) << QPointF(0, 0) << QPointF(5, 5) << 180.0;
    QTest::newRow("p3 on p2") << QPointF(3, 4) << QPointF(1, 1) << QPointF(1, 1) << 180.0;
    QTest::newRow("collinear") << QPointF(0, 0) << QPointF(5, 0) << QPointF(10, 0) << 180.000152;
    QTest::newRow("folded back") << QPointF(10, 0) << QPointF(0, 0) << QPointF(5, 0) << 0.0;
}

void TstBoardGeometry::angle()
{
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);
    QFETCH(double, expected);
    QVERIFY2(std::abs(WbGeometry::angle(p1, p2, p3) - expected) < 5e-7,
             qPrintable(QString::number(WbGeometry::angle(p1, p2, p3), 'f', 9)));
}

void TstBoardGeometry::clampPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QPoint>("expected");
    // The far limit is x + width and y + height, 100 and 50 here, not QRect's right() and
    // bottom(), which are 99 and 49.
    QTest::newRow("beyond, one past the edge") << QPoint(500, 500) << QRect(0, 0, 100, 50) << QPoint(100, 50);
    QTest::newRow("before") << QPoint(-5, -7) << QRect(0, 0, 100, 50) << QPoint(0, 0);
    QTest::newRow("inside") << QPoint(30, 20) << QRect(0, 0, 100, 50) << QPoint(30, 20);
    // The limits move with the rectangle: x rises from 0 to 10, and y falls from 999 to 20 + 5.
    QTest::newRow("offset rectangle") << QPoint(0, 999) << QRect(10, 20, 5, 5) << QPoint(10, 25);
}

void TstBoardGeometry::clampPoint()
{
    QFETCH(QPoint, point);
    QFETCH(QRect, rect);
    QFETCH(QPoint, expected);
    QCOMPARE(WbGeometry::clampPoint(point, rect), expected);
}

void TstBoardGeometry::quadraticBezierSizes_data()
{
    QTest::addColumn<unsigned>("n");
    QTest::addColumn<int>("count");
    QTest::newRow("0") << 0u << 0;
    QTest::newRow("1") << 1u << 0;
    // From 2 on, n counts the steps and n + 1 points come back, both ends included. Below 2 the
    // list is empty, so first() and last() are guarded in the test.
    QTest::newRow("2") << 2u << 3;
    QTest::newRow("10") << 10u << 11;
}

void TstBoardGeometry::quadraticBezierSizes()
{
    QFETCH(unsigned, n);
    QFETCH(int, count);
    const QPointF start(0, 0), control(50, 80), end(100, 0);
    const QList<QPointF> points = WbGeometry::quadraticBezier(start, control, end, n);
    QCOMPARE(points.size(), count);
    if (count) {
        QCOMPARE(points.first(), start);
        QVERIFY((points.last() - end).manhattanLength() < 1e-6);
    }
}

void TstBoardGeometry::singleSampleIsADisc()
{
    // The 8 is the width of the stroke, hence a diameter: every vertex lies 4 from the centre.
    const QPolygonF disc = WbGeometry::curveToPolygon({{QPointF(10, 20), 8}}, true, true);
    QVERIFY(disc.size() > 8);
    const QRectF bounds = disc.boundingRect();
    QVERIFY(std::abs(bounds.width() - 8) < 0.01 && std::abs(bounds.height() - 8) < 0.01);
    QVERIFY((bounds.center() - QPointF(10, 20)).manhattanLength() < 0.01);
    for (const QPointF& p : disc)
        QVERIFY(std::abs(QLineF(p, QPointF(10, 20)).length() - 4) < 0.05);
}

void TstBoardGeometry::flatAndRoundStarts()
{
    // With a width of 10 a round cap reaches 5 beyond the sample. A flat start therefore begins at
    // 0 and a round one at -5, while the round end reaches 55 in the flat case too.
    const QList<WbStrokeSample> samples{{QPointF(0, 0), 10}, {QPointF(50, 0), 10}};
    const QRectF flat = WbGeometry::curveToPolygon(samples, false, true).boundingRect();
    const QRectF round = WbGeometry::curveToPolygon(samples, true, true).boundingRect();
    QVERIFY(std::abs(flat.left() - 0) < 0.01);
    QVERIFY(std::abs(round.left() + 5) < 0.01);
    QVERIFY(std::abs(flat.right() - 55) < 0.01);
    QVERIFY(std::abs(flat.height() - 10) < 0.01);
}

void TstBoardGeometry::lineOutlineCoversTheSegment()
{
    const QPolygonF outline = WbGeometry::lineToPolygon(QLineF(0, 0, 40, 30), 6);
    QPainterPath path;
    path.addPolygon(outline);
    for (qreal t = 0; t <= 1.0; t += 0.1)
        QVERIFY(path.contains(QPointF(40 * t, 30 * t)));
    // This point is 24 away from the line (30 * 40 / 50), far outside the half width of 3.
    QVERIFY(!path.contains(QPointF(40, 0)));
    // A second width makes the outline taper, from 2 at the start to 20 at the end, so the larger
    // one sets the height.
    const QRectF tapered = WbGeometry::lineToPolygon(QLineF(0, 0, 100, 0), 2, 20).boundingRect();
    QVERIFY(std::abs(tapered.height() - 20) < 0.01);
}

void TstBoardGeometry::repeatedSamplesGiveNoNaN()
{
    // Samples on the same spot give steps of length 0, and turning such a step into a direction
    // would divide zero by zero.
    const QPolygonF polygon =
        WbGeometry::curveToPolygon({{QPointF(5, 5), 4}, {QPointF(5, 5), 4}, {QPointF(5, 5), 4}}, true, true);
    for (const QPointF& p : polygon)
        QVERIFY(std::isfinite(p.x()) && std::isfinite(p.y()));
}

// Only value types are used here, so no application object is needed.
QTEST_APPLESS_MAIN(TstBoardGeometry)
#include "tst_board_geometry.moc"
