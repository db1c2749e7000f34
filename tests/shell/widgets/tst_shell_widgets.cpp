/*
 * Drives the shell's small custom widgets through Qt Test: an event filter, a tip bubble, a
 * switch, a slider, an icon button, an icon card and a file dialog. Input is mostly synthetic,
 * sent straight to a widget by the two helpers or by QTest's mouse functions, and the outcome is
 * read back from getters, signal spies, style sheets and rendered pixels. Cases share no state:
 * each builds its own widgets, usually on the stack, so parents are declared before their
 * children. Data-driven cases take their rows from a slot of the same name ending in _data.
 */
#include "shell/widgets/bubbletipswidget.h"
#include "shell/widgets/custom_switch_button.h"
#include "shell/widgets/qeleventfilter.h"
#include "shell/widgets/std_icon_button.h"
#include "shell/widgets/std_icon_txt_wd.h"
#include "shell/widgets/std_slider.h"
#include "shell/widgets/stdcustomfiledialog.h"

#include <QHoverEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariantAnimation>
#include <QtTest>

namespace {
// Counts the presses that reach it.
class PressCounter : public QWidget
{
public:
    // Goes up only when an event gets past the installed filter, so a count of 0 after a press
    // means the filter swallowed it.
    int presses = 0;

protected:
    // The base handler is not called on purpose to keep the event accepted; QWidget's own version
    // ignores the press, which would then go on to a parent.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// Sends an event that carries nothing but its type, which is enough for Enter and Leave here.
// Delivery is synchronous and takes no ownership, so the event can live on the stack and its
// effects can be checked on return.
void sendPlain(QObject* target, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(target, &event);
}

// Hover types need a QHoverEvent, because receivers may cast to it. The old position (-1, -1) lies
// outside the widget and the new one (1, 1) inside.
void sendHover(QObject* target, QEvent::Type type)
{
    QHoverEvent event(type, QPointF(1, 1), QPointF(-1, -1));
    QCoreApplication::sendEvent(target, &event);
}
} // namespace

class TestShellWidgets : public QObject
{
    Q_OBJECT
private slots:
    void eventFilterSignals();
    void inactiveFilterStopsPointerButNotShow();
    void disabledWidgetPressIsStopped();
    void fileDialogCurrentInstance();
    void bubblePlacement_data();
    void bubblePlacement();
    void bubbleFollowsEnabledTargetOnly();
    void closableBubble();
    void bubbleTextStaysOnItsBody_data();
    void bubbleTextStaysOnItsBody();
    void switchToggles();
    void switchRefusesWhenNotClickable();
    void switchSecondClickReverses();
    void switchPaint_data();
    void switchPaint();
    void sliderJumpsOnLeftClick();
    void iconButtonLooks();
    void iconButtonStyleSheet();
    void iconCardPresses();
    void iconCardIcon();
};

// Checks which events map to which signal while the filter is active, which it is without being
// told. Both Enter and HoverEnter count as entering, hence two sEnter signals from lines that send
// one of each.
void TestShellWidgets::eventFilterSignals()
{
    QWidget widget;
    // The filter is a child of the widget but also a stack object. Being declared later, it is
    // destroyed first and leaves the parent's child list; in the opposite order the widget would
    // try to delete it.
    QelEventFilter filter(&widget);
    widget.installEventFilter(&filter);
    QSignalSpy enter(&filter, &QelEventFilter::sEnter);
    QSignalSpy leave(&filter, &QelEventFilter::sLeave);
    QSignalSpy pressed(&filter, &QelEventFilter::sPressed);
    QSignalSpy focusOut(&filter, &QelEventFilter::sFocusOut);
    QSignalSpy showed(&filter, &QelEventFilter::sShowed);
    QSignalSpy hided(&filter, &QelEventFilter::sHided);

    sendPlain(&widget, QEvent::Enter);
    sendHover(&widget, QEvent::HoverEnter);
    sendHover(&widget, QEvent::HoverLeave);
    QTest::mousePress(&widget, Qt::LeftButton);
    QTest::mouseRelease(&widget, Qt::LeftButton);
    QTest::mouseDClick(&widget, Qt::LeftButton);
    // The widget never holds the focus here, so the loss of it is sent by hand.
    QFocusEvent out(QEvent::FocusOut);
    QCoreApplication::sendEvent(&widget, &out);
    widget.show();
    widget.hide();

    QCOMPARE(enter.count(), 2);
    QCOMPARE(leave.count(), 1);
    QCOMPARE(pressed.count(), 2); // press and double-click, not the release
    QCOMPARE(focusOut.count(), 1);
    QCOMPARE(showed.count(), 1);
    QCOMPARE(hided.count(), 1);
    // The signal's first argument is the watched object, which lets one receiver tell several
    // widgets apart.
    QCOMPARE(enter.first().at(0).value<QObject*>(), &widget);
}

// With active set to false the filter swallows hover and press events without a signal, yet still
// reports showing. Switching it back on takes effect at once, without installing the filter again.
void TestShellWidgets::inactiveFilterStopsPointerButNotShow()
{
    PressCounter widget;
    QelEventFilter filter(&widget);
    filter.active = false;
    widget.installEventFilter(&filter);
    QSignalSpy enter(&filter, &QelEventFilter::sEnter);
    QSignalSpy pressed(&filter, &QelEventFilter::sPressed);
    QSignalSpy showed(&filter, &QelEventFilter::sShowed);
    sendHover(&widget, QEvent::HoverEnter);
    QTest::mousePress(&widget, Qt::LeftButton);
    widget.show();
    QCOMPARE(enter.count(), 0);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(widget.presses, 0);
    QCOMPARE(showed.count(), 1);

    filter.active = true;
    QTest::mousePress(&widget, Qt::LeftButton);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(widget.presses, 1);
}

void TestShellWidgets::disabledWidgetPressIsStopped()
{
    PressCounter widget;
    QelEventFilter filter(&widget);
    widget.installEventFilter(&filter);
    widget.setEnabled(false);
    QSignalSpy pressed(&filter, &QelEventFilter::sPressed);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The filter is called directly so that its return value can be seen: true stops the event,
    // false lets it through. The press on a disabled widget has to be stopped without sPressed.
    QVERIFY(filter.eventFilter(&widget, &press));
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(widget.presses, 0);
    // It still paints and shows.
    QPaintEvent paint(QRect(0, 0, 1, 1));
    QVERIFY(!filter.eventFilter(&widget, &paint));
}

// currentInstance() follows the dialog created last. Deleting an older dialog must not clear it,
// so the first one is deleted while the second is still alive; only deleting the current one
// brings back null.
void TestShellWidgets::fileDialogCurrentInstance()
{
    QCOMPARE(StdCustomFileDialog::currentInstance(), nullptr);
    auto* first = new StdCustomFileDialog(nullptr, "Open", QDir::tempPath(), "Images (*.png)");
    QCOMPARE(StdCustomFileDialog::currentInstance(), first);
    QVERIFY(!first->dropAccepted);
    QCOMPARE(first->fileMode(), QFileDialog::ExistingFiles);
    QCOMPARE(first->acceptMode(), QFileDialog::AcceptOpen);
    QVERIFY(first->windowFlags() & Qt::FramelessWindowHint);
    auto* second = new StdCustomFileDialog(nullptr, "Open", QDir::tempPath(), "Images (*.png)");
    QCOMPARE(StdCustomFileDialog::currentInstance(), second);
    delete first;
    QCOMPARE(StdCustomFileDialog::currentInstance(), second);
    delete second;
    QCOMPARE(StdCustomFileDialog::currentInstance(), nullptr);
}

void TestShellWidgets::bubblePlacement_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("targetX");
    // Compared only in the rows that are not pushed to the edge. The edge rows hold -1 as a
    // filler, since their shift depends on where the window really lands.
    QTest::addColumn<int>("expectedShift");
    QTest::addColumn<bool>("pushedToEdge");
    QTest::newRow("above, free") << 4 << 400 << 0 << false;
    QTest::newRow("above, left edge") << 4 << 0 << -1 << true;
    QTest::newRow("below, left edge") << 2 << 0 << -1 << true;
    QTest::newRow("right of target") << 1 << 400 << 0 << false;
}

// Recomputes the position by hand for a 200 x 50 bubble and a 40 x 20 target, then renders the
// bubble to see that the arrow is where the shift says.
void TestShellWidgets::bubblePlacement()
{
    QFETCH(int, side);
    QFETCH(int, targetX);
    QFETCH(int, expectedShift);
    QFETCH(bool, pushedToEdge);

    QWidget window;
    window.setGeometry(0, 0, 800, 400);
    // Declared after its parent, so it is destroyed before the window can try to delete a stack
    // object.
    QWidget target(&window);
    target.setGeometry(targetX, 200, 40, 20);
    window.show();
    BubbleTipsWidget bubble(nullptr, false);
    // The bubble is on the stack, so closing it must not lead to a delete.
    bubble.setAttribute(Qt::WA_DeleteOnClose, false);
    bubble.setText("A tip that is fairly long", Qt::white);
    bubble.setArrow(side, 0.75);
    bubble.setTarget(&target);
    // The size the formulas below count on; it is set just before showing, after the text, arrow
    // and target.
    bubble.resize(200, 50);
    bubble.showAtTarget();
    QVERIFY(bubble.isVisible());

    // Global coordinates, because the parentless bubble is placed on the screen and not inside the
    // window.
    const QPoint g = window.mapToGlobal(target.pos());
    int x = 0;
    int y = 0;
    // Sides 2 and 4 put the point at 0.75 of the bubble's width over the middle of the target: x =
    // g.x - 150 + 20. Side 2 starts at the target's bottom edge, 20 down, and side 4 ends at its
    // top edge, 50 up. Side 1 starts at the target's right edge, 40 across.
    switch (side) {
    case 1: x = g.x() + 40; y = int(g.y() - 10 * 0.75); break;
    case 2: x = int(g.x() - 200 * 0.75 + 20); y = g.y() + 20; break;
    case 4: x = int(g.x() - 200 * 0.75 + 20); y = g.y() - 50; break;
    }
    // A bubble that would leave the screen on the left is held at x = -2, and the shift records
    // how far it was moved. With the target at global x 0, the free position is -130, so the shift
    // is -2 + 130 = 128.
    if (pushedToEdge) {
        QCOMPARE(bubble.pos(), QPoint(-2, y));
        QCOMPARE(bubble.arrowShift(), -2 - x);
        Q_UNUSED(expectedShift)
    } else {
        QCOMPARE(bubble.pos(), QPoint(x, y));
        QCOMPARE(bubble.arrowShift(), expectedShift);
    }

    // Side 4 draws its arrow shifted by the correction; side 2 keeps it in place.
    QImage image(bubble.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Children are left out of the rendering, so a painted pixel cannot come from the label.
    bubble.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // In the left edge row for side 4 with a shift of 128 this gives 150 - 128 = 22; the bubble
    // sits at -2, so the arrow is at 20 on the screen, the middle of the 40 px target.
    const int arrowX = int(200 * 0.75) - (side == 4 ? bubble.arrowShift() : 0);
    // Row 43 of 50 lies in the 10 px band under the body, where only the arrow can be expected.
    if (side == 4)
        QVERIFY(qAlpha(image.pixel(arrowX, 50 - 7)) > 0);
    // Row 8 lies in the 10 px band above the body.
    if (side == 2)
        QVERIFY(qAlpha(image.pixel(arrowX, 8)) > 0);
}

// A bubble that is not closable follows the pointer over its target: Enter shows it and Leave
// hides it. While the target is disabled both are ignored, so a bubble already on show stays up.
void TestShellWidgets::bubbleFollowsEnabledTargetOnly()
{
    QWidget window;
    QWidget target(&window);
    target.setGeometry(100, 100, 30, 30);
    window.show();
    auto* bubble = new BubbleTipsWidget(&window, false);
    bubble->setTarget(&target);
    sendPlain(&target, QEvent::Enter);
    QVERIFY(bubble->isVisible());
    sendPlain(&target, QEvent::Leave);
    QVERIFY(!bubble->isVisible());

    target.setEnabled(false);
    sendPlain(&target, QEvent::Enter);
    QVERIFY(!bubble->isVisible());
    target.setEnabled(true);
    // Shown while the target is still enabled, then the target is disabled, so that the Leave
    // below has something it could wrongly hide.
    bubble->showAtTarget();
    target.setEnabled(false);
    sendPlain(&target, QEvent::Leave);
    QVERIFY(bubble->isVisible());
}

// A closable bubble does not react to hovering: it appears only through showAtTarget() and goes
// away through its close button. The layout margins of 18 on the left and 14 elsewhere leave 8 and
// 4 px inside the body once the 10 px rim is taken off.
void TestShellWidgets::closableBubble()
{
    QWidget window;
    QWidget target(&window);
    target.setGeometry(100, 100, 30, 30);
    window.show();
    // QPointer turns null if the object is deleted, which is how the check after the click tells
    // hiding from deleting.
    QPointer<BubbleTipsWidget> bubble = new BubbleTipsWidget(&window, true);
    bubble->setTarget(&target);
    QVERIFY(bubble->isClosable());
    // isHidden() is used because isVisible() would be false for any child while the bubble itself
    // has not been shown.
    QVERIFY(!bubble->closeButton()->isHidden());
    // Margins counted from the painted body, 10 px in from the edges.
    QCOMPARE(bubble->layout()->contentsMargins(), QMargins(18, 14, 14, 14));
    QVERIFY(bubble->closeButton()->styleSheet().contains("rgba(92, 92, 92, 255)"));

    sendPlain(&target, QEvent::Enter);
    QVERIFY(!bubble->isVisible());
    bubble->showAtTarget();
    sendPlain(&target, QEvent::Leave);
    QVERIFY(bubble->isVisible());

    QSignalSpy result(bubble.data(), &BubbleTipsWidget::sTipResult);
    QTest::mouseClick(bubble->closeButton(), Qt::LeftButton);
    QVERIFY(!bubble->isVisible());
    QCOMPARE(result.count(), 1);
    QVERIFY(!bubble.isNull()); // hidden, not closed: the owner keeps it

    bubble->setClosable(false);
    QVERIFY(bubble->closeButton()->isHidden());
}

void TestShellWidgets::bubbleTextStaysOnItsBody_data()
{
    // 0 stands for no fixed width: the label then does not wrap and takes the width its text
    // needs.
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<bool>("widthFirst");
    QTest::addColumn<bool>("closable");
    QTest::addColumn<QString>("text");
    const QString sentence = "The AI module recognises what you mark and fills it in from its surroundings "
                             "automatically, so nothing has to be painted by hand.";
    QTest::newRow("one line") << 0 << false << false << "Operational Tips";
    QTest::newRow("three lines") << 0 << false << false
                                 << "\u2460 Use the brush.\n     Use the rectangle.\n\u2461 Click erase.";
    QTest::newRow("width, then text") << 374 << true << false << sentence;
    QTest::newRow("text, then width") << 374 << false << false << sentence;
    QTest::newRow("closable") << 0 << false << true << "Click here for quick operation instructions.";
}

// The text is laid out on the painted box, whole: wrapped at the fixed width
// whichever call came first, and again after a new text (a language change).
void TestShellWidgets::bubbleTextStaysOnItsBody()
{
    QFETCH(int, textWidth);
    QFETCH(bool, widthFirst);
    QFETCH(bool, closable);
    QFETCH(QString, text);

    QWidget window;
    QWidget target(&window);
    target.setGeometry(300, 300, 16, 16);
    window.resize(800, 600);
    window.show();
    BubbleTipsWidget bubble(nullptr, closable);
    bubble.setAttribute(Qt::WA_DeleteOnClose, false);
    bubble.setTarget(&target);
    bubble.setTextAlignment(Qt::AlignCenter);
    if (widthFirst)
        bubble.setTextWidth(textWidth);
    // A short text comes first, so that a size kept from it would show up as a label too small for
    // the real text.
    bubble.setText("Short", Qt::white);
    bubble.setText(text, Qt::white);
    // The other order of the two calls; rows with width 0 never call setTextWidth().
    if (textWidth && !widthFirst)
        bubble.setTextWidth(textWidth);

    // The second pass repeats the checks with the longer text set at the end of the first, so the
    // bubble must lay itself out again on the next show.
    for (int pass = 0; pass < 2; ++pass) {
        bubble.showAtTarget();
        QVERIFY(bubble.isVisible());
        QLabel* label = bubble.label();
        const QRect body = bubble.bodyRect();
        QCOMPARE(body, bubble.rect().adjusted(10, 10, -10, -10));
        QVERIFY2(body.contains(label->geometry()), qPrintable(QStringLiteral("label %1,%2 %3x%4 outside body")
                                                                  .arg(label->x()).arg(label->y())
                                                                  .arg(label->width()).arg(label->height())));
        if (closable)
            QVERIFY(body.contains(bubble.closeButton()->geometry()));
        QCOMPARE(label->wordWrap(), textWidth > 0);
        // With a fixed width the label is exactly that wide, and must be at least as tall as the
        // wrapped text needs, or the last lines would be cut off.
        if (textWidth) {
            QCOMPARE(label->width(), textWidth);
            QVERIFY(label->heightForWidth(textWidth) <= label->height());
            QVERIFY(label->height() > label->fontMetrics().height()); // wrapped onto several lines
        } else {
            QVERIFY(label->sizeHint().width() <= label->width());
            QVERIFY(label->sizeHint().height() <= label->height());
        }
        // Another language: a new text in the same bubble.
        bubble.hide();
        // left(20) returns the whole string when it is shorter, so "Operational Tips" simply
        // appears twice.
        bubble.setText(text + " " + text.left(20), Qt::white);
    }
}

// The checked state and the clicked signal change at once on a click, while the knob travels from
// 0.1 (off) to 1.0 (on) with an animation. setOn() and setOff() move the knob without one.
void TestShellWidgets::switchToggles()
{
    custom_switch_button sw;
    sw.resize(40, 20);
    QSignalSpy clicked(&sw, &custom_switch_button::clicked);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).toBool(), true);
    QVERIFY(sw.isChecked());
    // Polls until the animation has ended; a plain comparison would read a position on the way.
    QTRY_COMPARE(sw.knobPosition(), 1.0f);

    // Any button toggles.
    QTest::mouseClick(&sw, Qt::RightButton);
    QCOMPARE(clicked.last().at(0).toBool(), false);
    QVERIFY(!sw.isChecked());
    QTRY_COMPARE(sw.knobPosition(), 0.1f);

    sw.setOn();
    QVERIFY(sw.isChecked());
    QCOMPARE(sw.knobPosition(), 1.0f);
    sw.setOff();
    QCOMPARE(sw.knobPosition(), 0.1f);
    QCOMPARE(clicked.count(), 2); // setOn/setOff are silent

    sw.setClickable(false);
    sw.setOn();
    // reset() brings back everything at once: clickable, unchecked and the knob at 0.1.
    sw.reset();
    QVERIFY(sw.isClickable());
    QVERIFY(!sw.isChecked());
    QCOMPARE(sw.knobPosition(), 0.1f);
}

// A switch that is not clickable answers a click with disClicked in place of clicked, keeps its
// state and does not take on the hover look.
void TestShellWidgets::switchRefusesWhenNotClickable()
{
    custom_switch_button sw;
    sw.resize(40, 20);
    sw.setClickable(false);
    QSignalSpy clicked(&sw, &custom_switch_button::clicked);
    QSignalSpy refused(&sw, &custom_switch_button::disClicked);
    sendPlain(&sw, QEvent::Enter);
    QVERIFY(!sw.isHovered());
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(refused.count(), 1);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!sw.isChecked());
    QCOMPARE(sw.knobPosition(), 0.1f);

    sw.setClickable(true);
    sendPlain(&sw, QEvent::Enter);
    QVERIFY(sw.isHovered());
    QCOMPARE(sw.cursor().shape(), Qt::PointingHandCursor);
    sendPlain(&sw, QEvent::Leave);
    QVERIFY(!sw.isHovered());
}

// A click during the slide turns the running animation round instead of starting a new one, so the
// knob goes back from where it is without a jump.
void TestShellWidgets::switchSecondClickReverses()
{
    custom_switch_button sw;
    sw.resize(40, 20);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QVariantAnimation* animation = sw.animation();
    QVERIFY(animation);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    // Setting the time updates the value at once, so the knob can be read part of the way without
    // waiting.
    animation->setCurrentTime(75); // halfway
    const float halfway = sw.knobPosition();
    QVERIFY(halfway > 0.1f && halfway < 1.0f);
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(animation->state(), QAbstractAnimation::Running);
    QCOMPARE(animation->direction(), QAbstractAnimation::Backward);
    QVERIFY(sw.knobPosition() <= halfway);
    QTRY_COMPARE(sw.knobPosition(), 0.1f);
    QVERIFY(!sw.isChecked());
}

void TestShellWidgets::switchPaint_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("clickable");
    QTest::addColumn<int>("knobX");
    QTest::addColumn<int>("trackAlpha");
    // 40 x 20: r = 10, left 10, right 30.
    QTest::newRow("on") << true << true << 30 << 255;
    // The knob's centre is left + position * (right - left): off gives 10 + 0.1 * 20 = 12, and on
    // gives 10 + 1.0 * 20 = 30.
    QTest::newRow("off") << false << true << 12 << 128;
    QTest::newRow("off, not clickable") << false << false << 12 << 64;
}

void TestShellWidgets::switchPaint()
{
    QFETCH(bool, on);
    QFETCH(bool, clickable);
    QFETCH(int, knobX);
    QFETCH(int, trackAlpha);
    custom_switch_button sw;
    sw.resize(40, 20);
    sw.setClickable(clickable);
    on ? sw.setOn() : sw.setOff();
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // Empty flags leave out the window background, so the alpha read below comes from the switch's
    // own painting over a transparent image.
    sw.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QCOMPARE(image.pixel(knobX, 10), qRgba(255, 255, 255, 255));
    // A spot on the track away from the knob, which is on the right when on and on the left when
    // off.
    const int trackX = on ? 6 : 33;
    // The small tolerances, here and for the blue channel, absorb rounding when a half-transparent
    // colour is blended and read back.
    QVERIFY(qAbs(qAlpha(image.pixel(trackX, 10)) - trackAlpha) <= 1);
    QVERIFY(qAbs(QColor(image.pixel(trackX, 10)).blue() - QColor("#128CF1").blue()) <= 3);
}

void TestShellWidgets::sliderJumpsOnLeftClick()
{
    std_slider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.show();
    // The slider has to be on screen with its final geometry before a click position can be turned
    // into a value.
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    QCOMPARE(slider.style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons, nullptr, &slider),
             int(Qt::LeftButton));
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    // 150 of 200 px on a range of 0 to 100 is 75; the margin of 4 allows for the handle's width,
    // which the style takes off the groove.
    QVERIFY2(qAbs(slider.value() - 75) <= 4, qPrintable(QString::number(slider.value())));
    // Other buttons keep the style's page step.
    slider.setValue(10);
    QTest::mouseClick(&slider, Qt::RightButton, Qt::NoModifier, QPoint(150, 10));
    // A jump to the clicked point would give about 75, so staying under 50 shows that the right
    // button does not do that.
    QVERIFY(slider.value() < 50);
}

// The button shows its state through the style sheets of its two labels, so those are searched for
// the icon path and the colour. The default checked look equals the hover look, which is why
// distinct icons are set halfway through.
void TestShellWidgets::iconButtonLooks()
{
    std_icon_button button;
    button.resize(80, 60);
    // The hover icon's path ends in general_h.png and does not contain this string, so one search
    // tells the two looks apart.
    const QString normalIcon = ":/image/bg_remove/general.png";
    // The default images are in the program's resources.
    for (const char *image : {":/image/bg_remove/general.png", ":/image/bg_remove/general_h.png"})
        QVERIFY2(!QPixmap(QString::fromLatin1(image)).isNull(), image);
    QVERIFY(button.iconLabel()->styleSheet().contains(normalIcon));
    QVERIFY(button.textLabel()->styleSheet().contains("#9C9C9C"));
    QCOMPARE(button.textLabel()->text(), QString("General"));

    sendPlain(&button, QEvent::Enter);
    QVERIFY(button.iconLabel()->styleSheet().contains("general_h.png"));
    QVERIFY(button.textLabel()->styleSheet().contains("#128CF1"));
    sendPlain(&button, QEvent::Leave);
    QVERIFY(button.iconLabel()->styleSheet().contains(normalIcon));
    QVERIFY(button.textLabel()->styleSheet().contains("#9C9C9C"));

    sendPlain(&button, QEvent::Enter);
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    QVERIFY(button.iconLabel()->styleSheet().contains("general_h.png"));
    QVERIFY(button.textLabel()->styleSheet().contains("#128CF1"));
    // Hovering a checked button changes nothing.
    sendPlain(&button, QEvent::Leave);
    QVERIFY(button.textLabel()->styleSheet().contains("#128CF1"));

    // Distinct values per look: unchecking goes back to normal.
    button.setIcons(":/n.png", ":/h.png", ":/c.png", ":/d.png");
    button.setText("Mode I", "#111111", "#222222", "#333333", "#444444");
    button.setChecked(false);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/n.png"));
    button.setChecked(true);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/c.png"));
    button.setEnabled(false);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/c.png")); // checked stays as it is
    button.setChecked(false);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/c.png")); // nothing while disabled
    // Enabling brings the look in line with the state again: the uncheck made while disabled shows
    // only now.
    button.setEnabled(true);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/n.png"));
    // Unlike a checked button, an unchecked one does take the disabled icon.
    button.setEnabled(false);
    QVERIFY(button.iconLabel()->styleSheet().contains(":/d.png"));
    button.setEnabled(true);
    QVERIFY2(button.iconLabel()->styleSheet().contains(":/n.png"), qPrintable(button.iconLabel()->styleSheet()));
    // Applies the style sheet's font first; otherwise the hint and the metrics compared below
    // could be based on different fonts.
    button.ensurePolished();
    const int hinted = button.sizeHint().width();
    QCOMPARE(hinted, button.fontMetrics().horizontalAdvance("Mode I") + 10);
}

// An empty style sheet means back to the default one, not a button without styling.
void TestShellWidgets::iconButtonStyleSheet()
{
    std_icon_button button;
    QCOMPARE(button.styleSheet(), std_icon_button::defaultStyleSheet());
    button.setStyleSheet("QPushButton{color:red;}");
    QCOMPARE(button.styleSheet(), QString("QPushButton{color:red;}"));
    button.setStyleSheet(QString());
    QCOMPARE(button.styleSheet(), std_icon_button::defaultStyleSheet());
}

// The card reacts to the left press itself, without waiting for the release. Its inner widgets are
// found by object name, so renaming add_wd or name_lab makes the lookup return null and the test
// crash.
void TestShellWidgets::iconCardPresses()
{
    QWidget parent;
    std_icon_txt_wd card(&parent);
    card.setNormalStyle("background:white;");
    card.setCheckedStyle("background:blue;");
    card.setTextStyle("color:black;", QString());
    QSignalSpy clicked(&card, &std_icon_txt_wd::sclicked);

    QTest::mouseClick(&card, Qt::RightButton);
    QCOMPARE(clicked.count(), 0);
    QVERIFY(!card.isChecked());

    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(card.isChecked());
    QCOMPARE(card.findChild<QWidget*>("add_wd")->styleSheet(), QString("background:blue;"));
    QCOMPARE(card.findChild<QLabel*>("name_lab")->styleSheet(), QString("color:black;")); // empty checked text takes the normal

    // With this flag a press on a checked card neither unchecks it nor sends the signal again.
    card.m_bKeepChecked = true;
    QTest::mousePress(&card, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(card.isChecked());

    // The second argument decides whether sclicked is sent: false changes the state silently, and
    // true, further down, raises the count to 2.
    card.setChecked(false, false);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(card.findChild<QWidget*>("add_wd")->styleSheet(), QString("background:white;"));
    // Hovering borrows the checked style, and leaving an unchecked card gives the normal one back.
    sendPlain(&card, QEvent::Enter);
    QCOMPARE(card.findChild<QWidget*>("add_wd")->styleSheet(), QString("background:blue;"));
    sendPlain(&card, QEvent::Leave);
    QCOMPARE(card.findChild<QWidget*>("add_wd")->styleSheet(), QString("background:white;"));
    card.setChecked(true, true);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(card.findChild<QWidget*>("add_wd")->styleSheet(), QString("background:blue;"));
}

void TestShellWidgets::iconCardIcon()
{
    // Removed with its contents when the test ends; the card is declared later and so is gone by
    // then.
    QTemporaryDir dir;
    const QString icon = dir.filePath("icon.png");
    QImage image(44, 44, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(icon));
    std_icon_txt_wd card;
    card.setNormalStyle("background:white;");
    card.setCheckedStyle("background:blue;");
    // No checked icon is given, so the card must fall back to the normal one, which the pixmap
    // check after setChecked() confirms. A 44 x 44 image ends up in a 22 x 22 label.
    card.setIcon(icon, QString());
    QCOMPARE(card.findChild<QLabel*>("icon_lab")->size(), QSize(22, 22));
    card.setChecked(true, false);
    QVERIFY(!card.findChild<QLabel*>("icon_lab")->pixmap(Qt::ReturnByValue).isNull());
    card.setText("Brush");
    QCOMPARE(card.findChild<QLabel*>("name_lab")->text(), QString("Brush"));
    card.setTextMargins(0, 18, 0, 0);
    // The two margin setters act on different layouts: name_lay must report the top of 4 given
    // here, not the 18 set just before.
    card.setNameMargins(0, 4, 0, 0);
    QCOMPARE(card.findChild<QLayout*>("name_lay")->contentsMargins().top(), 4);
}

// Creates the application object that widgets need and runs the private slots. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestShellWidgets)
#include "tst_shell_widgets.moc"
