/*
 * Checks the kit's spinner, slider and combo boxes through their getters, grabbed images and
 * synthetic input events. The test class holds no state: each test builds its own widgets, so the
 * order of the tests does not matter. Many checks depend on when Qt delivers resize and paint
 * events, so a widget is often shown, exposed or grabbed before its values are read. The popup
 * test measures a plain QComboBox next to the kit's one instead of relying on fixed screen
 * positions.
 */
#include "widgets/comboview.h"
#include "widgets/stdcombobox.h"
#include "widgets/stdicondropdown.h"
#include "widgets/stdloading.h"
#include "widgets/textqslider.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Sends one wheel notch towards the user, an angle delta of -120, which would move a plain combo
// box to its next item. sendEvent delivers it directly and at once, so neither focus nor the real
// cursor position plays a part.
void sendWheel(QWidget* target)
{
    const QPoint pos = target->rect().center();
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// Renders the widget through a paint event, so for the spinner each call also counts as one paint.
QImage grab(QWidget* widget)
{
    return widget->grab().toImage();
}

} // namespace

class TestKitWidgets : public QObject
{
    Q_OBJECT
private slots:
    void spinnerDiameters_data();
    void spinnerDiameters();
    void spinnerDotsFollowTheRingClockwise();
    void spinnerDotCountLastsUntilResize();
    void spinnerEveryPaintAdvances();
    void spinnerBarWidthFactor_data();
    void spinnerBarWidthFactor();
    void spinnerTimer();

    void sliderJumpsToClick_data();
    void sliderJumpsToClick();
    void sliderTextStaysInside_data();
    void sliderTextStaysInside();

    void comboBoxesIgnoreTheWheel();
    void comboEnterRelease();
    void comboPopupSignalsAndOffset_data();
    void comboPopupSignalsAndOffset();

    void dropdownArrowFollowsTheList();
    void dropdownStyleTemplate();
    void dropdownViewPutsIconsRight();
};

void TestKitWidgets::spinnerDiameters_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<float>("maxIn");
    QTest::addColumn<float>("minIn");
    QTest::addColumn<float>("maxOut");
    QTest::addColumn<float>("minOut");
    QTest::newRow("24px 5/2 kept") << 24 << 5.0f << 2.0f << 5.0f << 2.0f;
    QTest::newRow("24px defaults kept") << 24 << 8.0f << 3.0f << 8.0f << 3.0f;
    // 10 / 6 is about 1.67, so a 10 px spinner is expected to shrink its largest dot from 8 to
    // 1.67 and its smallest from 3 to 1.
    QTest::newRow("10px scaled down") << 10 << 8.0f << 3.0f << 10.0f / 6 << 1.0f;
    // 8.9 exceeds 8 by less than a whole pixel: kept.
    QTest::newRow("16px just under a pixel") << 16 << 8.9f << 3.0f << 8.9f << 3.0f;
}

void TestKitWidgets::spinnerDiameters()
{
    QFETCH(int, side);
    QFETCH(float, maxIn);
    QFETCH(float, minIn);
    QFETCH(float, maxOut);
    QFETCH(float, minOut);
    StdLoading spinner;
    spinner.setMaxDiameter(maxIn);
    spinner.setMinDiameter(minIn);
    spinner.resize(side, side);
    spinner.show();
    // The values are read only after exposure, when the resize event has been handled and the
    // diameters have been fitted to the side.
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    QCOMPARE(spinner.maxDiameter(), maxOut);
    QCOMPARE(spinner.minDiameter(), minOut);
    const QList<float> radii = spinner.dotRadii();
    QCOMPARE(radii.size(), 8);
    // Radii run from the largest dot to the smallest: diameters 5 and 2 give 2.5 for the first and
    // 1 for the last.
    QCOMPARE(radii.first(), maxOut / 2);
    // A tolerance is used because float steps from the largest to the smallest dot need not land
    // exactly on the end value.
    QVERIFY(qAbs(radii.last() - minOut / 2) < 1e-4);
    // Keeps the largest dot 1 px inside the edge: side 24 with a diameter of 5 gives 12 - 2.5 - 1
    // = 8.5.
    QCOMPARE(spinner.ringRadius(), side / 2.0f - maxOut / 2 - 1);
}

void TestKitWidgets::spinnerDotsFollowTheRingClockwise()
{
    StdLoading spinner;
    spinner.resize(24, 24);
    spinner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spinner));
    const QList<QPointF> centres = spinner.dotCenters();
    // With the default largest dot of 8 px, r is 12 - 4 - 1 = 7. Eight dots lie 45 degrees apart,
    // so dot 0 sits at (19, 12), dot 2 at (12, 19) and dot 4 at (5, 12).
    const float r = spinner.ringRadius();
    QCOMPARE(centres.size(), 8);
    // Dot 0 right of the centre, dot 2 straight below (screen y grows down).
    QVERIFY(qAbs(centres.at(0).x() - (12 + r)) < 1e-4 && qAbs(centres.at(0).y() - 12) < 1e-4);
    QVERIFY(qAbs(centres.at(2).x() - 12) < 1e-4 && qAbs(centres.at(2).y() - (12 + r)) < 1e-4);
    QVERIFY(qAbs(centres.at(4).x() - (12 - r)) < 1e-4);
}

void TestKitWidgets::spinnerDotCountLastsUntilResize()
{
    StdLoading spinner;
    spinner.resize(40, 40);
    // show() still delivers the pending resize event, but no window appears on the screen.
    spinner.setAttribute(Qt::WA_DontShowOnScreen);
    spinner.show();
    // Has to follow show(): a resize puts the count back to 8, and the resize event of a hidden
    // widget is held back until it is shown.
    spinner.setDotCount(5);
    QCOMPARE(spinner.dotCount(), 5);
    // Five dots: the place of dot 5 (upper left) stays empty.
    const auto isDot = [](QRgb pixel) { return qRed(pixel) < 100 && qBlue(pixel) > 200; };
    QImage image = grab(&spinner);
    QVERIFY(isDot(image.pixel(spinner.dotCenters().at(4).toPoint())));
    // dotCenters() still has an entry for index 5 although only five dots are drawn, which lets
    // the empty place be sampled.
    QVERIFY(!isDot(image.pixel(spinner.dotCenters().at(5).toPoint())));
    // One pixel more is enough to raise a resize event.
    spinner.resize(41, 41);
    QCOMPARE(spinner.dotCount(), 8);
    image = grab(&spinner);
    QVERIFY(isDot(image.pixel(spinner.dotCenters().at(5).toPoint())));
}

void TestKitWidgets::spinnerEveryPaintAdvances()
{
    StdLoading spinner;
    spinner.resize(24, 24);
    spinner.setAttribute(Qt::WA_DontShowOnScreen);
    spinner.show();
    // Stops the timer, so that only the grabs below cause paints and the frame count is exact.
    spinner.stop();
    const int before = spinner.frame();
    grab(&spinner);
    QCOMPARE(spinner.frame(), before + 1);

    spinner.setType(Loading_Rotate);
    // The rotating type turns in steps: twelve paints leave the angle alone and the thirteenth
    // adds 30 degrees. The dot frame stays where it was meanwhile.
    const int angle = spinner.angle();
    for (int i = 0; i < 12; ++i)
        grab(&spinner);
    QCOMPARE(spinner.angle(), angle);
    QCOMPARE(spinner.frame(), before + 1);
    grab(&spinner);
    // The modulo covers the wrap at a full turn: 330 + 30 is expected as 0.
    QCOMPARE(spinner.angle(), (angle + 30) % 360);
}

void TestKitWidgets::spinnerBarWidthFactor_data()
{
    // Widths are cut, not rounded: 3.6 becomes 3 and 2.88 becomes 2. A side one pixel larger can
    // therefore give a thinner bar.
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("width");
    // R = 14, L = 14 - 5 = 9, 9 * 0.4 = 3
    QTest::newRow("32 px") << 32 << 3;
    // R = 14 (29 / 2 = 14.5), L = 9, 9 * 0.32 = 2
    QTest::newRow("33 px") << 33 << 2;
}

void TestKitWidgets::spinnerBarWidthFactor()
{
    QFETCH(int, side);
    QFETCH(int, width);
    StdLoading spinner;
    // The spinner is never shown, so its resize event stays pending. barWidth() has to work from
    // the size the widget already reports.
    spinner.resize(side, side);
    QCOMPARE(spinner.barWidth(), width);
}

void TestKitWidgets::spinnerTimer()
{
    StdLoading spinner;
    QVERIFY(!spinner.isRunning());
    spinner.start();
    QVERIFY(spinner.isRunning());
    // In milliseconds, the time between two animation steps.
    QCOMPARE(spinner.interval(), 60);
    spinner.stop();
    QVERIFY(!spinner.isRunning());
}

void TestKitWidgets::sliderJumpsToClick_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    // The slider is 200 px wide, so the value is minimum + x * range / 200. For x = 100 and 10 to
    // 30 that is 10 + 10 = 20, and x = 3 gives 1.5, cut to 1.
    QTest::newRow("quarter") << 50 << 0 << 100 << 25;
    QTest::newRow("start") << 0 << 0 << 100 << 0;
    QTest::newRow("offset range") << 100 << 10 << 30 << 20;
    QTest::newRow("truncated") << 3 << 0 << 100 << 1;
}

void TestKitWidgets::sliderJumpsToClick()
{
    QFETCH(int, x);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    TextQSlider slider;
    slider.setRange(minimum, maximum);
    slider.resize(200, 40);
    QSignalSpy clicked(&slider, &TextQSlider::sliderClicked);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 20));
    // A click is a press and a release, yet the signal must come once. It carries the same value
    // the slider ends up with.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), value);
    QCOMPARE(slider.value(), value);
}

void TestKitWidgets::sliderTextStaysInside_data()
{
    QTest::addColumn<int>("value");
    QTest::newRow("minimum") << 0;
    QTest::newRow("middle") << 50;
    QTest::newRow("maximum") << 100;
}

void TestKitWidgets::sliderTextStaysInside()
{
    QFETCH(int, value);
    TextQSlider slider;
    slider.setRange(0, 100);
    slider.resize(120, 40);
    slider.setValue(value);
    // The right-edge check below holds only while this font, the default one at 8 points, is as
    // wide as the one the slider draws with.
    QFont font;
    font.setPointSize(8);
    const int textWidth = QFontMetrics(font).horizontalAdvance(QString::number(value));
    QVERIFY(slider.textX() >= 0);
    QVERIFY(slider.textX() + textWidth <= slider.width());
    // Only the middle row pins an exact position. At both ends the text is just required to stay
    // within the widget.
    if (value == 50)
        QCOMPARE(slider.textX(), 55);
}

void TestKitWidgets::comboBoxesIgnoreTheWheel()
{
    stdComboBox combo;
    combo.addItems({"a", "b", "c"});
    // The middle of three items leaves room in both directions, so an ignored wheel cannot be
    // confused with one stopped at the end of the list.
    combo.setCurrentIndex(1);
    StdIconDropdown dropdown;
    dropdown.addItems({"a", "b", "c"});
    dropdown.setCurrentIndex(1);
    sendWheel(&combo);
    sendWheel(&dropdown);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(dropdown.currentIndex(), 1);
}

void TestKitWidgets::comboEnterRelease()
{
    stdComboBox combo;
    combo.addItems({"a", "b", "c"});
    QSignalSpy enter(&combo, &stdComboBox::sigEnter);
    // Sends releases without presses: the signal hangs on the release, for the keypad key as well
    // as the main one.
    QTest::keyRelease(&combo, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyRelease(&combo, Qt::Key_Return);
    QCOMPARE(enter.count(), 2);
    // A Down press moves once; its release does not move again.
    QTest::keyClick(&combo, Qt::Key_Down);
    // Adding items to an empty combo box selects index 0, so one step gives 1 and a second one on
    // release would give 2.
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(enter.count(), 2);
}

void TestKitWidgets::comboPopupSignalsAndOffset_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<bool>("setOffset");
    QTest::newRow("default 4 down") << 0 << 4 << false;
    // Differs from the row above: an explicit offset of 0, 0 has to replace the default of 4 down,
    // not be taken as unset.
    QTest::newRow("zero") << 0 << 0 << true;
    QTest::newRow("shifted") << 7 << 9 << true;
}

void TestKitWidgets::comboPopupSignalsAndOffset()
{
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(bool, setOffset);

    // Where a plain combo box puts its list, for the same place and size.
    QWidget window;
    window.resize(300, 200);
    QComboBox plain(&window);
    plain.addItems({"a", "b", "c"});
    plain.setGeometry(10, 10, 150, 28);
    stdComboBox combo(&window);
    combo.addItems({"a", "b", "c"});
    combo.setGeometry(10, 10, 150, 28);
    // Window flags can affect where a popup is placed, so the plain list gets the same ones. This
    // is done before it is shown because setWindowFlags hides a visible widget.
    plain.view()->window()->setWindowFlags(combo.view()->window()->windowFlags());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    plain.showPopup();
    // The frame found is the popup container. As a window of its own it reports its position in
    // screen coordinates, so the two lists can be compared directly.
    const QPoint expected = plain.findChild<QFrame*>()->pos() + QPoint(dx, dy);
    plain.hidePopup();

    if (setOffset)
        combo.setPopupLocation(dx, dy);
    QSignalSpy popup(&combo, &stdComboBox::sigPopup);
    QSignalSpy hidden(&combo, &stdComboBox::sigHidePopup);
    combo.showPopup();
    QCOMPARE(popup.count(), 1);
    QWidget* container = combo.view()->window();
    QVERIFY(container->isVisible());
    QVERIFY(container->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(container->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(combo.findChild<QFrame*>()->pos(), expected);
    combo.hidePopup();
    QCOMPARE(hidden.count(), 1);
    QVERIFY(!container->isVisible());
}

void TestKitWidgets::dropdownArrowFollowsTheList()
{
    QWidget window;
    window.resize(300, 200);
    StdIconDropdown dropdown(&window);
    dropdown.addItems({"MP4", "MP3"});
    dropdown.setGeometry(10, 10, 160, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage down = QImage(QStringLiteral(":/image/std_dropdown.png"));
    const QImage up = QImage(QStringLiteral(":/image/std_dropup.png"));
    // Guards the comparisons below: missing or identical images would let the arrow checks pass
    // without showing anything.
    QVERIFY(!down.isNull() && !up.isNull() && down != up);
    QLabel* arrow = nullptr;
    // Looks at direct children only, to skip labels deeper down. isVisibleTo picks the label that
    // is in use, and the last visible one wins.
    for (QLabel* label : dropdown.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (label->isVisibleTo(&dropdown))
            arrow = label;
    QVERIFY(arrow);
    // Both sides are converted to one format because QImage's comparison takes the format into
    // account, and a trip through QPixmap may change it.
    const auto shows = [arrow](const QImage& image) {
        return arrow->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied)
               == image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QVERIFY(shows(down));
    QCOMPARE(arrow->size(), QSize(8, 5));

    QTest::mouseClick(&dropdown, Qt::LeftButton, Qt::NoModifier, QPoint(20, 15));
    QVERIFY(dropdown.isPopupOpen());
    QVERIFY(dropdown.view()->window()->isVisible());
    QVERIFY(shows(up));
    dropdown.hidePopup();
    QVERIFY(!dropdown.isPopupOpen());
    QVERIFY(shows(down));
}

void TestKitWidgets::dropdownStyleTemplate()
{
    StdIconDropdown dropdown;
    const QString fixed = StdIconDropdown::styleTemplate(30);
    QVERIFY(fixed.contains(QLatin1String("margin-top:6px")));
    // A fresh dropdown starts with the template for a height of 30, before it has been shown or
    // resized.
    QVERIFY(dropdown.styleSheet().startsWith(fixed));

    const QString extra = QStringLiteral("QComboBox{border:1px solid #C5C5C5;}");
    dropdown.setStyleSheet(extra);
    QCOMPARE(dropdown.styleSheet(), fixed + extra);
    // A sheet that already holds the template is applied unchanged.
    const QString full = QStringLiteral("/* mine */") + fixed + extra;
    // The leading CSS comment makes the point: the template is found anywhere in the sheet, not
    // just at its start.
    dropdown.setStyleSheet(full);
    QCOMPARE(dropdown.styleSheet(), full);

    // A new height puts its template in front; the older one stays further on.
    dropdown.resize(160, 40);
    // Showing delivers the resize event that switches the template. The check below polls in case
    // the new sheet is applied later.
    dropdown.setAttribute(Qt::WA_DontShowOnScreen);
    dropdown.show();
    QTRY_VERIFY(dropdown.styleSheet().startsWith(StdIconDropdown::styleTemplate(40)));
    QVERIFY(dropdown.styleSheet().contains(fixed));
}

void TestKitWidgets::dropdownViewPutsIconsRight()
{
    StdIconDropdown dropdown;
    QVERIFY(dynamic_cast<ComboView*>(dropdown.view()));
    QCOMPARE(dropdown.maxVisibleItems(), 6);
    // viewOptions() is protected, so a local subclass exposes it. The probe is a separate
    // ComboView, hence the cast above that ties the dropdown's own view to that class.
    struct Probe : ComboView
    {
        QStyleOptionViewItem options() const { return viewOptions(); }
    } probe;
    const QStyleOptionViewItem options = probe.options();
    QCOMPARE(options.decorationPosition, QStyleOptionViewItem::Right);
    QCOMPARE(options.displayAlignment, Qt::AlignLeft | Qt::AlignVCenter);
}

QTEST_MAIN(TestKitWidgets)
#include "tst_kit_widgets.moc"
