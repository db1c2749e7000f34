/*
 * Drives the button, label, line edit, search input and base widget with simulated mouse, key,
 * focus and enter/leave events, then checks the signals, icons, sizes and style sheets that
 * result. The test slots build their own widgets, so none depends on what another left behind.
 * Small helpers make one-colour icons, read back the icon on show, send bare events and find a
 * button's badge.
 */
#include <QtTest>

#include "widgets/stdbutton.h"
#include "widgets/stdlabel.h"
#include "widgets/stdlineedit.h"
#include "widgets/stdsearchinput.h"
#include "widgets/stdwidget.h"

#include <QPainter>

namespace {

QPixmap solid(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return pixmap;
}

// The colour shown by the button's current icon.
QColor iconColour(const QPushButton& button)
{
    // The pixmap is requested in the default Normal mode, so a grey result for a disabled button
    // means the button swapped its icon, not that Qt greyed it. With no icon set the image is null
    // and the colour comes back invalid, which matches none of the expected ones.
    return button.icon().pixmap(QSize(16, 16)).toImage().pixelColor(8, 8);
}

// Delivery is synchronous, so callers can check the result on the next line. The event carries
// nothing but its type, which suits Enter and Leave but not handlers that read mouse or key data.
void sendPlain(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(widget, &event);
}

// Takes the first direct child widget as the badge, so a child created before it in the button
// would be picked up instead. Gives null when there is no child.
QWidget* redPointOf(StdButton& button)
{
    const auto children = button.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return children.value(0);
}

} // namespace

class TestStdWidgets : public QObject
{
    Q_OBJECT
private slots:
    // QSignalSpy can only record argument types known to the meta-object system, so this pointer
    // type is registered before the first spy is made.
    void initTestCase() { qRegisterMetaType<QResizeEvent*>("QResizeEvent*"); }
    void stdWidgetSignals();
    void stdLabelClickAnyButton();

    void buttonIconsFollowState();
    void buttonReleaseRestoresPressTimeIcon();
    void disabledButtonIgnoresMouse();
    void buttonHoverSize_data();
    void buttonHoverSize();
    void buttonRedPoint();

    void lineEditEnterAndFocus();
    void lineEditEscapeDropsFocus();

    void searchInputDefaults();
    void searchInputColourAndClearButton();
    void searchInputEnterAndButtons();
    void searchInputSheetAccumulates();
    void searchInputIcons();
    void searchInputDestroyedEarly();
};

void TestStdWidgets::stdWidgetSignals()
{
    StdWidget widget;
    widget.resize(100, 50);
    QSignalSpy enter(&widget, &StdWidget::sEnter);
    QSignalSpy leave(&widget, &StdWidget::sLeave);
    QSignalSpy clicked(&widget, &StdWidget::sClicked);
    QSignalSpy resized(&widget, &StdWidget::resized);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    sendPlain(&widget, QEvent::Enter);
    sendPlain(&widget, QEvent::Leave);
    QCOMPARE(enter.count(), 1);
    QCOMPARE(leave.count(), 1);

    QTest::mouseClick(&widget, Qt::LeftButton);
    QTest::mouseClick(&widget, Qt::RightButton);
    QCOMPARE(clicked.count(), 2);

    // Showing the widget may already have caused resize signals, so only the increase is compared.
    const int before = resized.count();
    widget.resize(120, 60);
    QCOMPARE(resized.count(), before + 1);

    // The style-sheet background is painted on a plain widget subclass.
    widget.setStyleSheet(QStringLiteral("background: #00FF00;"));
    // Qt paints no style-sheet background for a QWidget subclass unless its paint code draws one,
    // so a green pixel shows that StdWidget does.
    QCOMPARE(widget.grab().toImage().pixelColor(5, 5), QColor(0, 255, 0));
}

void TestStdWidgets::stdLabelClickAnyButton()
{
    StdLabel label;
    label.setText(QStringLiteral("open"));
    QSignalSpy clicked(&label, &StdLabel::sClicked);
    label.show();
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    QTest::mouseClick(&label, Qt::MiddleButton);
    QCOMPARE(clicked.count(), 3);
}

// Follows one full cycle. Release returns to green because the hover icon was showing at the
// press, and enabling the button again shows the normal icon without a new Enter or Leave.
void TestStdWidgets::buttonIconsFollowState()
{
    StdButton button;
    button.resize(40, 40);
    button.setNormalIcon(solid(Qt::red));
    button.setHoverIcon(solid(Qt::green));
    button.setPressedIcon(solid(Qt::blue));
    button.setDisabledIcon(solid(Qt::gray));
    // The setters alone do not change what is shown.
    QVERIFY(button.icon().isNull());
    button.show();

    sendPlain(&button, QEvent::Enter);
    QCOMPARE(iconColour(button), QColor(Qt::green));
    QTest::mousePress(&button, Qt::LeftButton);
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::LeftButton);
    QCOMPARE(iconColour(button), QColor(Qt::green));
    sendPlain(&button, QEvent::Leave);
    QCOMPARE(iconColour(button), QColor(Qt::red));

    button.setEnabled(false);
    QCOMPARE(iconColour(button), QColor(Qt::gray));
    button.setEnabled(true);
    QCOMPARE(iconColour(button), QColor(Qt::red));

    button.setSelect(true);
    QVERIFY(button.IsSelect());
}

void TestStdWidgets::buttonReleaseRestoresPressTimeIcon()
{
    StdButton button;
    button.setNormalIcon(solid(Qt::red));
    button.setHoverIcon(solid(Qt::green));
    button.setPressedIcon(solid(Qt::blue));
    // The state setters do not touch the visible icon, so red is put on by hand to give the press
    // something to remember.
    button.setIcon(QIcon(solid(Qt::red)));
    button.show();

    // No enter event came first: release brings back the normal icon.
    QTest::mousePress(&button, Qt::RightButton);
    QCOMPARE(iconColour(button), QColor(Qt::blue));
    QTest::mouseRelease(&button, Qt::RightButton);
    QCOMPARE(iconColour(button), QColor(Qt::red));
}

// Qt itself withholds mouse presses from a disabled widget but still delivers Enter and Leave, so
// those two steps are the ones that test the button's own check of its enabled state.
void TestStdWidgets::disabledButtonIgnoresMouse()
{
    StdButton button;
    button.setNormalIcon(solid(Qt::red));
    button.setHoverIcon(solid(Qt::green));
    button.setPressedIcon(solid(Qt::blue));
    button.setDisabledIcon(solid(Qt::gray));
    button.show();
    button.setEnabled(false);

    sendPlain(&button, QEvent::Enter);
    QCOMPARE(iconColour(button), QColor(Qt::gray));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QCOMPARE(iconColour(button), QColor(Qt::gray));
    sendPlain(&button, QEvent::Leave);
    QCOMPARE(iconColour(button), QColor(Qt::gray));

    button.setEnabled(true);
    QCOMPARE(iconColour(button), QColor(Qt::red));
}

// Both rows give the button the same 16 and 24 pixel sizes. Only the mode differs, and it decides
// whether Enter switches to the second size.
void TestStdWidgets::buttonHoverSize_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("hovered");
    QTest::newRow("mode 1 follows hover") << 1 << QSize(24, 24);
    QTest::newRow("mode 0 keeps size") << 0 << QSize(16, 16);
}

void TestStdWidgets::buttonHoverSize()
{
    QFETCH(int, mode);
    QFETCH(QSize, hovered);
    StdButton button;
    button.setUseHoverAndSize(static_cast<emStdButtonType>(mode), QSize(16, 16), QSize(24, 24));
    QCOMPARE(button.iconSize(), QSize(16, 16));
    sendPlain(&button, QEvent::Enter);
    QCOMPARE(button.iconSize(), hovered);
    sendPlain(&button, QEvent::Leave);
    QCOMPARE(button.iconSize(), QSize(16, 16));
}

void TestStdWidgets::buttonRedPoint()
{
    StdButton button;
    QWidget* point = redPointOf(button);
    QVERIFY(point);
    // The button is not shown yet, so isVisible() would be false for any child. isHidden() tells
    // whether the badge itself is switched off.
    QVERIFY(point->isHidden());

    // Never resized: the badge sits at x 99.
    button.showRedPoint(true, QStringLiteral("#FF5555"), QRect(0, 0, 8, 8));
    QVERIFY(!point->isHidden());
    QCOMPARE(point->geometry(), QRect(99, 4, 8, 8));
    QCOMPARE(point->styleSheet(), QStringLiteral("background: #FF5555;border-radius: 4px;"));

    // A hidden widget gets its resize event when it is shown, so the badge position is read only
    // after the window is exposed.
    button.resize(60, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QCOMPARE(point->pos(), QPoint(48, 4));
    button.showRedPoint(true, QStringLiteral("#00FF00"), QRect(200, 200, 10, 10));
    // Only the size of the rectangle is used: its position 200, 200 has no effect. At a button
    // width of 60 the badge stays at x 48 though it grew from 8 to 10 pixels, and the radius is
    // half its width, 4 and then 5.
    QCOMPARE(point->geometry(), QRect(48, 4, 10, 10));
    QCOMPARE(point->styleSheet(), QStringLiteral("background: #00FF00;border-radius: 5px;"));

    button.showRedPoint(false, QString(), QRect());
    QVERIFY(point->isHidden());
}

void TestStdWidgets::lineEditEnterAndFocus()
{
    QWidget window;
    auto* edit = new StdLineEdit(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 40);
    QSignalSpy enter(edit, &StdLineEdit::sEnter);
    QSignalSpy returnPressed(edit, &QLineEdit::returnPressed);
    QSignalSpy editingFinished(edit, &QLineEdit::editingFinished);
    QSignalSpy focusIn(edit, &StdLineEdit::sStdLineEditFocusIn);
    QSignalSpy focusOut(edit, &StdLineEdit::sStdLineEditFocusOut);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    edit->setFocus();
    QTRY_COMPARE(focusIn.count(), 1);
    QTest::keyClicks(edit, QStringLiteral("name"));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(enter.count(), 2);
    QCOMPARE(returnPressed.count(), 0);
    // Both Enter keys raise sEnter in place of the standard signals, so code connected to
    // returnPressed hears nothing. This check has to come before focus moves away, because a
    // QLineEdit also emits editingFinished when it loses focus.
    QCOMPARE(editingFinished.count(), 0);
    QCOMPARE(edit->text(), QStringLiteral("name"));

    other->setFocus();
    QTRY_COMPARE(focusOut.count(), 1);
}

void TestStdWidgets::lineEditEscapeDropsFocus()
{
    QWidget window;
    auto* edit = new StdLineEdit(&window);
    new QLineEdit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClick(edit, Qt::Key_Escape);
    QVERIFY(!edit->hasFocus());
}

void TestStdWidgets::searchInputDefaults()
{
    StdSearchInput input;
    const QString sheet = input.styleSheet();
    // The rules are matched as exact text, down to the space after the border-radius rule, so a
    // change of spacing in the generated sheet fails here.
    QVERIFY(sheet.contains(QStringLiteral("StdSearchInput { border: 1px solid rgb(192, 192, 192); color: #B7B7B7; font-size: 18px; }")));
    QVERIFY(sheet.contains(QStringLiteral("StdSearchInput { padding: 0 70 0 10; }")));
    QVERIFY(sheet.contains(QStringLiteral("StdSearchInput { border-radius: 15px; } ")));
    // The three-space filler is cleared after 100 ms.
    QCOMPARE(input.text(), QStringLiteral("   "));
    QTRY_COMPARE(input.text(), QString());
    QVERIFY(input.styleSheet().contains(QStringLiteral("StdSearchInput { color: #B7B7B7; }")));
}

void TestStdWidgets::searchInputColourAndClearButton()
{
    StdSearchInput input;
    input.resize(200, 30);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    // The delayed clearing must be over before keys are sent, or it would wipe the typed text.
    QTRY_COMPARE(input.text(), QString());
    auto buttons = input.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 2);
    // Children are listed in the order they were added: index 0 is the clear button and index 1
    // the search button. The other search input tests rely on this order too.
    QPushButton* clear = buttons.at(0);
    QVERIFY(!clear->isVisible());

    QTest::keyClick(&input, Qt::Key_A);
    QVERIFY(clear->isVisible());
    // The rule for typed text replaces the one for empty text instead of joining it, and deleting
    // the last character swaps them back.
    QVERIFY(input.styleSheet().contains(QStringLiteral("StdSearchInput { color: #707070; }")));
    QVERIFY(!input.styleSheet().contains(QStringLiteral("StdSearchInput { color: #B7B7B7; }")));

    QTest::keyClick(&input, Qt::Key_Backspace);
    QVERIFY(!clear->isVisible());
    QVERIFY(input.styleSheet().contains(QStringLiteral("StdSearchInput { color: #B7B7B7; }")));
    QVERIFY(!input.styleSheet().contains(QStringLiteral("StdSearchInput { color: #707070; }")));

    // New colours: the old rule is no longer recognised, the new one follows it.
    input.setTextColor(QStringLiteral("#111111"), QStringLiteral("#222222"));
    // The input is empty here, so the second colour applies. Both rules have the same selector,
    // and in a style sheet the later one wins, so the order decides what is seen. indexOf gives -1
    // for a missing string, so the comparison also fails if the new rule is absent.
    const QString sheet = input.styleSheet();
    QVERIFY(sheet.indexOf(QStringLiteral("StdSearchInput { color: #222222; }"))
            > sheet.indexOf(QStringLiteral("StdSearchInput { color: #B7B7B7; }")));
}

void TestStdWidgets::searchInputEnterAndButtons()
{
    StdSearchInput input;
    input.resize(200, 30);
    QSignalSpy search(&input, &StdSearchInput::sEnterIconClicked);
    QSignalSpy cleaned(&input, &StdSearchInput::sCleanIconClicked);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    QTRY_COMPARE(input.text(), QString());

    QTest::keyClick(&input, Qt::Key_Return);
    QCOMPARE(search.count(), 1);
    // Return on an empty input still searches, with an empty string. takeFirst also removes the
    // record, which is why each later step expects a count of 1 again.
    QCOMPARE(search.takeFirst().at(0).toString(), QString());

    QTest::keyClicks(&input, QStringLiteral("cats"));
    QTest::keyClick(&input, Qt::Key_Enter);
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.takeFirst().at(0).toString(), QStringLiteral("cats"));

    const auto buttons = input.findChildren<QPushButton*>();
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(search.count(), 1);
    QCOMPARE(search.takeFirst().at(0).toString(), QStringLiteral("cats"));

    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QCOMPARE(cleaned.count(), 1);
    QCOMPARE(input.text(), QString());
}

// On this class setStyleSheet adds to the sheet instead of replacing it, so passing the same text
// twice leaves two copies.
void TestStdWidgets::searchInputSheetAccumulates()
{
    StdSearchInput input;
    const QString extra = QStringLiteral("StdSearchInput { background: #FAFAFA; }");
    input.setStyleSheet(extra);
    input.setStyleSheet(extra);
    QCOMPARE(input.styleSheet().count(extra), 2);

    // A sheet holding the exact padding rule suppresses the generated one.
    const QString padding = QStringLiteral("StdSearchInput { padding: 0 70 0 10; }");
    input.setStyleSheet(padding);
    QCOMPARE(input.styleSheet().count(padding), 1);

    // The rules follow the height.
    input.resize(200, 60);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    // At height 60 the font is six tenths of it, 36, and the radius half of it, 30.
    QVERIFY(input.styleSheet().contains(QStringLiteral("font-size: 36px;")));
    QVERIFY(input.styleSheet().contains(QStringLiteral("StdSearchInput { border-radius: 30px; } ")));
}

void TestStdWidgets::searchInputIcons()
{
    StdSearchInput input;
    const auto buttons = input.findChildren<QPushButton*>();
    input.setCleanIcon(QStringLiteral(":/image/x.png"), 20);
    input.setEnterIcon(QStringLiteral(":/image/search.png"), 0);
    // The icon rule has to come last in the button's sheet so that it overrides an earlier image
    // rule.
    QVERIFY(buttons.at(0)->styleSheet().endsWith(QStringLiteral("QPushButton {image: url(:/image/x.png);}")));
    QVERIFY(buttons.at(1)->styleSheet().endsWith(QStringLiteral("QPushButton {image: url(:/image/search.png);}")));

    input.resize(200, 30);
    input.show();
    QVERIFY(QTest::qWaitForWindowExposed(&input));
    QCOMPARE(buttons.at(0)->maximumWidth(), 20);
    // Size 0 keeps the earlier width.
    QCOMPARE(buttons.at(1)->maximumWidth(), 30);
    // The button widths 20 and 30 go with a right padding of 60, their sum plus 10, where a fresh
    // input has 70.
    QVERIFY(input.styleSheet().contains(QStringLiteral("padding: 0 60 0 10;")));

    input.setEnterButtonVisible(false);
    QVERIFY(!buttons.at(1)->isVisible());
    // The clear button can be forced on although nothing has been typed.
    input.setCleanButtonVisible(true);
    QVERIFY(buttons.at(0)->isVisible());
}

void TestStdWidgets::searchInputDestroyedEarly()
{
    // Deleted before the event loop runs, so the 100 ms clearing is still pending. The 150 ms wait
    // outlasts it, giving a callback that outlived the widget time to fire.
    auto* input = new StdSearchInput;
    delete input;
    // The delayed clearing must not touch the dead widget.
    QTest::qWait(150);
}

QTEST_MAIN(TestStdWidgets)
#include "tst_stdwidgets.moc"
