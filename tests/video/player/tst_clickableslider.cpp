// The position slider: the value under the pointer, a click that jumps, a
// drag that follows.

#include "video/player/clickableslider.h"

#include <QSignalSpy>
#include <QTest>

// Checks how ClickableSlider turns a pointer position into a value and which signals its mouse
// handling sends. The table test calls valueAtPosition directly on a slider that is never shown;
// the other tests show one, send it mouse events, then count signals and read the value. The range
// is 0 to 1000 throughout, so a value is the travelled share of the track in thousandths.
class TestClickableSlider : public QObject
{
    Q_OBJECT

private slots:
    void valueAtPosition_data();
    void valueAtPosition();
    void clickJumpsOnce();
    void dragFollows();
    void otherButtonDoesNotJump();
};

void TestClickableSlider::valueAtPosition_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("value");
    // Horizontal 1000 x 40, handle 0 -> 20: travel 980 from x = 10.
    QTest::newRow("h start") << int(Qt::Horizontal) << 0 << QSize(1000, 40) << QPoint(5, 20) << 0;
    QTest::newRow("h middle") << int(Qt::Horizontal) << 0 << QSize(1000, 40) << QPoint(500, 20) << 500;
    // (256 - 10) / 980 * 1000 is 251.02, and the fraction is dropped.
    QTest::newRow("h truncated") << int(Qt::Horizontal) << 0 << QSize(1000, 40) << QPoint(256, 20) << 251;
    QTest::newRow("h past the end") << int(Qt::Horizontal) << 0 << QSize(1000, 40) << QPoint(5000, 20) << 1000;
    // A handle of 100 leaves 900 of travel from x = 50, and (500 - 50) / 900 is one half. In the
    // next row x = 45 lies before that start, so it gives 0.
    QTest::newRow("h handle 100") << int(Qt::Horizontal) << 100 << QSize(1000, 40) << QPoint(500, 20) << 500;
    QTest::newRow("h handle 100, left") << int(Qt::Horizontal) << 100 << QSize(1000, 40) << QPoint(45, 20) << 0;
    // Vertical 40 x 1000: the top end is the maximum.
    QTest::newRow("v top") << int(Qt::Vertical) << 0 << QSize(40, 1000) << QPoint(20, 0) << 1000;
    QTest::newRow("v bottom") << int(Qt::Vertical) << 0 << QSize(40, 1000) << QPoint(20, 1000) << 0;
    // 245 of 980 from the top is a quarter, taken off the maximum: 1000 - 250 = 750.
    QTest::newRow("v quarter") << int(Qt::Vertical) << 0 << QSize(40, 1000) << QPoint(20, 255) << 750;
    // A handle as wide as the slider leaves a travel of 0 to divide by; the answer has to be 0.
    QTest::newRow("no travel") << int(Qt::Horizontal) << 50 << QSize(50, 40) << QPoint(30, 20) << 0;
}

void TestClickableSlider::valueAtPosition()
{
    QFETCH(int, orientation);
    QFETCH(int, handle);
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(int, value);
    ClickableSlider slider(nullptr, quint16(handle));
    slider.setOrientation(Qt::Orientation(orientation));
    slider.setRange(0, 1000);
    slider.setFixedSize(size);
    QCOMPARE(slider.valueAtPosition(point), value);
}

void TestClickableSlider::clickJumpsOnce()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setFixedSize(1000, 40);
    slider.show();
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    QSignalSpy released(&slider, &QSlider::sliderReleased);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(500, 20));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    // The press and the release together give one sliderMoved, not one each.
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 500);
    QCOMPARE(slider.value(), 500);
}

void TestClickableSlider::dragFollows()
{
    ClickableSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 1000);
    slider.setFixedSize(1000, 40);
    slider.show();
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 20));
    QVERIFY(slider.isSliderDown());
    // A move has no button of its own, so the held left button goes into the buttons argument.
    // sendEvent delivers before it returns, so no event loop has to run.
    QMouseEvent move(QEvent::MouseMove, QPointF(300, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &move);
    QMouseEvent further(QEvent::MouseMove, QPointF(700, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &further);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(700, 20));
    // The press at x = 100 stands for value 91, which is not reported: only the two moves are, and
    // the release after a drag adds nothing.
    QCOMPARE(moved.count(), 2);
    // 290 / 980 * 1000 is 295.9, cut to 295 and not rounded up.
    QCOMPARE(moved.at(0).at(0).toInt(), 295);
    QCOMPARE(moved.at(1).at(0).toInt(), 704);
    QCOMPARE(slider.value(), 704);
    QVERIFY(!slider.isSliderDown());
}

void TestClickableSlider::otherButtonDoesNotJump()
{
    ClickableSlider slider;
    slider.setRange(0, 1000);
    slider.setOrientation(Qt::Horizontal);
    slider.setFixedSize(1000, 40);
    slider.show();
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    QTest::mouseClick(&slider, Qt::RightButton, Qt::NoModifier, QPoint(500, 20));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(slider.value(), 0);
}

QTEST_MAIN(TestClickableSlider)
#include "tst_clickableslider.moc"
