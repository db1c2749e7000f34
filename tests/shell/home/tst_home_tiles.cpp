/*
 * Checks the three kinds of home tile and the text rectangle of CustomStyle in isolation. Each
 * case builds its own tile, so nothing carries over except an installed translator, which has to
 * be removed again. Real clicks are simulated on shown tiles, while hovering is imitated by
 * sending the enter and leave events straight to the widget that handles them, independent of the
 * mouse pointer. Results are read from named child widgets, their style sheets and signal spies,
 * and expected button widths are recomputed from font metrics.
 */
#include <QtTest>

#include "fake_translator.h"
#include "shell/startup/customstyle.h"
#include "shell/home/homepageitembtn.h"
#include "shell/home/homepagemainbtn.h"
#include "shell/home/homepagesecondbtn.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>

namespace {

// The width expected for a button: its text in its own font, the icon, and 48 pixels more. A text
// of 80 with an icon of 24 gives 152. Measuring at run time keeps the cases independent of the
// installed fonts.
int batchWidthFor(QPushButton* button, int iconWidth)
{
    return QFontMetrics(button->font()).horizontalAdvance(button->text()) + iconWidth + 48;
}

// Returns the spacer at the position following the widget in its parent's layout, or null if that
// item is not a spacer. The widget must sit directly in that layout; otherwise indexOf() gives -1
// and item 0 would be examined.
QSpacerItem* spacerBefore(QWidget* widget)
{
    QLayout* layout = widget->parentWidget()->layout();
    const int index = layout->indexOf(widget);
    return layout->itemAt(index + 1)->spacerItem();
}

// sendEvent() delivers before it returns, so callers can check the outcome on the next line. The
// event carries nothing but its type.
void sendToWidget(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestHomeTiles : public QObject
{
    Q_OBJECT
private slots:
    // Goes from one visible button to two on the same tile. The gap and both widths have to follow
    // each time adjustButtonWidths() is called after setButtonText().
    void mainTileHiddenSingleButtonDropsGap()
    {
        HomePageMainBtn tile;
        tile.setButtonText("Erase Now", false);
        tile.adjustButtonWidths();
        QPushButton* batch = tile.batchButton();
        QVERIFY(tile.singleButton()->isHidden());
        QCOMPARE(spacerBefore(tile.singleButton())->sizeHint().width(), 0);
        // With the single button hidden, only the batch text counts; the icon size is still read
        // from the hidden button.
        QCOMPARE(batch->width(), batchWidthFor(batch, tile.singleButton()->iconSize().width()));
        // Equal limits mean a fixed width that the layout cannot stretch.
        QCOMPARE(batch->minimumWidth(), batch->maximumWidth());

        tile.setButtonText("Batch Mode", true);
        tile.adjustButtonWidths();
        QCOMPARE(spacerBefore(tile.singleButton())->sizeHint().width(), 24);
        const int icon = tile.singleButton()->iconSize().width();
        // Two visible buttons share the width of the wider one: needs of 150 and 170 make both
        // 170.
        const int expected = qMax(batchWidthFor(batch, icon), batchWidthFor(tile.singleButton(), icon));
        QCOMPARE(batch->width(), expected);
        QCOMPARE(tile.singleButton()->width(), expected);
    }

    // adjustButtonWidths() is not called after the translator is installed, so the tile has to
    // resize its buttons by itself on a language change.
    void mainTileLanguageChangeResizesButtons()
    {
        HomePageMainBtn tile;
        tile.setButtonText("Batch", true);
        tile.adjustButtonWidths();
        const int before = tile.batchButton()->width();

        FakeTranslator translator;
        // Longer than "Batch", so the single button now sets the width of both.
        translator.add("HomePageMainBtn", "Single Mode", "Einzelbildverarbeitungsmodus");
        QCoreApplication::installTranslator(&translator);
        // The language change reaches widgets through a posted event.
        QTRY_COMPARE(tile.singleButton()->text(), QString("Einzelbildverarbeitungsmodus"));
        const int icon = tile.singleButton()->iconSize().width();
        QCOMPARE(tile.batchButton()->width(), batchWidthFor(tile.singleButton(), icon));
        QVERIFY(tile.batchButton()->width() > before);
        // Later cases compare English texts, so the translator must not stay installed.
        QCoreApplication::removeTranslator(&translator);
    }

    void mainTileClicks()
    {
        HomePageMainBtn tile;
        // Two spies, one on the tile and one on the inner button, show which of them takes a
        // click.
        QSignalSpy tileClicks(&tile, &StdWidget::sClicked);
        QSignalSpy batchClicks(tile.batchButton(), &QPushButton::clicked);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        // Near the corner, away from the button; the click further down has no position and lands
        // in the button's middle.
        QTest::mouseClick(&tile, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(tileClicks.count(), 1);
        QTest::mouseClick(tile.batchButton(), Qt::LeftButton);
        QCOMPARE(batchClicks.count(), 1);
        // A click on the button is not also a click on the tile.
        QCOMPARE(tileClicks.count(), 1);
    }

    // Hovering the button, not the tile, drives the shadow. The radius is polled rather than
    // compared at once, so it may reach 35 or 0 gradually.
    void mainTileShadowFollowsHover()
    {
        HomePageMainBtn tile;
        auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(tile.batchButton()->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->color(), QColor(0, 0, 0, 80));
        QTRY_COMPARE(effect->blurRadius(), 0.0);
        sendToWidget(tile.batchButton(), QEvent::HoverEnter);
        QTRY_COMPARE(effect->blurRadius(), 35.0);
        sendToWidget(tile.batchButton(), QEvent::HoverLeave);
        QTRY_COMPARE(effect->blurRadius(), 0.0);
    }

    void itemTileLooks()
    {
        HomePageItemBtn tile;
        tile.setTitle("Watermark", false);
        // A null hover text does not blank the label; "Start Now" remains.
        tile.setHoverText(QString());
        QCOMPARE(tile.hoverText(), QString("Start Now"));
        auto* icon = tile.findChild<QLabel*>("label_icon");
        auto* text = tile.findChild<QLabel*>("label_text");
        auto* arrow = tile.findChild<QLabel*>("label_arrow");
        auto* all = tile.findChild<QWidget*>("widget_all");
        // Stops here if a child was renamed, before the pointers are used.
        QVERIFY(icon && text && arrow && all);

        tile.setImage(":/image/home/erase_watermark.png", QSize(178, 99));
        QCOMPARE(icon->size(), QSize(178, 99));
        // An invalid size changes the picture only and keeps the 178 by 99 set before.
        tile.setImage(":/image/home/erase_text.png", QSize());
        QCOMPARE(icon->size(), QSize(178, 99));
        tile.setHoverImage(":/image/home/erase_text_h.png");

        // The tile reacts to events of its inner "widget_all", so they are sent there and not to
        // the tile itself.
        sendToWidget(all, QEvent::Enter);
        QVERIFY(tile.isHoverLook());
        QCOMPARE(text->text(), QString("Start Now"));
        QVERIFY(!arrow->isHidden());
        // The picture is set through the style sheet, so its file name shows which one is in use.
        QVERIFY(icon->styleSheet().contains("erase_text_h.png"));

        // A press drops the hover look though the pointer is still inside.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(all, &press);
        QVERIFY(!tile.isHoverLook());
        QCOMPARE(text->text(), QString("Watermark"));
        QVERIFY(arrow->isHidden());
        // "erase_text.png" is not contained in "erase_text_h.png", so this cannot pass while the
        // hover picture is still shown.
        QVERIFY(icon->styleSheet().contains("erase_text.png"));
    }

    void itemTileHoverColour_data()
    {
        QTest::addColumn<bool>("defaultColour");
        QTest::addColumn<QString>("colour");
        QTest::newRow("default") << true << "#128CF1";
        QTest::newRow("alternative") << false << "#6989FF";
    }
    // The pointer enters one child and the colour appears on another, so the tile has to pass the
    // hover state on.
    void itemTileHoverColour()
    {
        QFETCH(bool, defaultColour);
        QFETCH(QString, colour);
        HomePageItemBtn tile;
        tile.setDefaultHoverColour(defaultColour);
        sendToWidget(tile.findChild<QWidget*>("widget_all"), QEvent::Enter);
        QVERIFY(tile.findChild<QWidget*>("widget_text")->styleSheet().contains(colour));
    }

    // The flag of setTitle() picks the page and the label: true writes to "labName", false
    // switches to "pageOld" and writes to "label_text". A new tile starts on "pageNew".
    void itemTileTitlePages()
    {
        HomePageItemBtn tile;
        auto* stack = tile.findChild<QStackedWidget*>("stackedWidget");
        QCOMPARE(stack->currentWidget()->objectName(), QString("pageNew"));
        tile.setTitle("People", true);
        QCOMPARE(tile.findChild<QLabel*>("labName")->text(), QString("People"));
        tile.setTitle("People", false);
        QCOMPARE(stack->currentWidget()->objectName(), QString("pageOld"));
        QCOMPARE(tile.findChild<QLabel*>("label_text")->text(), QString("People"));
    }

    // Buttons are stored as int and cast back in the test.
    void itemTileClicks_data()
    {
        QTest::addColumn<int>("button");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }
    // All three mouse buttons must give exactly one click, in contrast to the wide tile, which
    // ignores the right one.
    void itemTileClicks()
    {
        QFETCH(int, button);
        HomePageItemBtn tile;
        tile.resize(178, 125);
        tile.setTitle("Text", false);
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QSignalSpy clicks(&tile, &StdWidget::sClicked);
        QTest::mouseClick(&tile, Qt::MouseButton(button), {}, QPoint(3, 3));
        QCOMPARE(clicks.count(), 1);
    }

    // The inner button must be reported as a click on the tile. click() works without showing the
    // tile.
    void itemTileEnterButtonClicks()
    {
        HomePageItemBtn tile;
        QSignalSpy clicks(&tile, &StdWidget::sClicked);
        tile.findChild<QPushButton*>("enterBtn")->click();
        QCOMPARE(clicks.count(), 1);
    }

    void secondTileReleases_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left") << int(Qt::LeftButton) << 1;
        QTest::newRow("right") << int(Qt::RightButton) << 0;
    }
    // The mouse event is sent to the tile, but the click is counted on its inner push button, so
    // the tile has to forward a left click and drop a right one.
    void secondTileReleases()
    {
        QFETCH(int, button);
        QFETCH(int, clicks);
        HomePageSecondBtn tile;
        tile.setButtonStyle("QPushButton{border-radius:12px;}");
        tile.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tile));
        QSignalSpy spy(tile.pushButton(), &QPushButton::clicked);
        QTest::mouseClick(&tile, Qt::MouseButton(button), {}, QPoint(10, 10));
        QCOMPARE(spy.count(), clicks);
    }

    // The hover look is the checked state of the inner button. QAbstractButton ignores
    // setChecked() unless it is checkable, so the tile must make it checkable on enter and undo
    // that on leave.
    void secondTileHoverTogglesCheckedLook()
    {
        HomePageSecondBtn tile;
        QVERIFY(tile.pushButton()->isChecked());
        tile.setButtonStyle("QPushButton{border-radius:12px;}");
        tile.setFrameStyles("normal-style", "hover-style");
        QVERIFY(!tile.pushButton()->isCheckable());
        QVERIFY(!tile.pushButton()->isChecked());
        auto* frame = tile.findChild<QWidget*>("widget_all");
        QCOMPARE(frame->styleSheet(), QString("normal-style"));

        QSignalSpy clicks(tile.pushButton(), &QPushButton::clicked);
        sendToWidget(&tile, QEvent::Enter);
        QVERIFY(tile.pushButton()->isChecked());
        QCOMPARE(frame->styleSheet(), QString("hover-style"));
        sendToWidget(&tile, QEvent::Leave);
        QVERIFY(!tile.pushButton()->isChecked());
        QVERIFY(!tile.pushButton()->isCheckable());
        QCOMPARE(frame->styleSheet(), QString("normal-style"));
        // Toggling the checked state must not look like a click, or mere hovering would start the
        // tool.
        QCOMPARE(clicks.count(), 0);
    }

    // The shown title and the source title are kept apart, so a tile can still be identified after
    // translation.
    void secondTileTitles()
    {
        HomePageSecondBtn tile;
        tile.setTitle("Videowasserzeichen", "Video Watermark Remover");
        QCOMPARE(tile.title(), QString("Videowasserzeichen"));
        QCOMPARE(tile.sourceTitle(), QString("Video Watermark Remover"));
    }

    // What counts is the line break, not the text after it: "Replace\n" needs the same 14 extra
    // pixels as a filled second line, and an empty text needs none.
    void badgeStyleTextRect_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("extra");
        QTest::newRow("one line") << "AI Image Enhancer" << 0;
        QTest::newRow("two lines") << "Replace Unwanted\nItems" << 14;
        QTest::newRow("empty second line") << "Replace\n" << 14;
        QTest::newRow("empty") << "" << 0;
    }
    // The rectangle may grow downwards only. For a text of two lines, 200 by 40 at (12, 4) becomes
    // 200 by 54 at the same corner.
    void badgeStyleTextRect()
    {
        QFETCH(QString, text);
        QFETCH(int, extra);
        const QRect rect(12, 4, 200, 40);
        const QRect drawn = CustomStyle::textRect(rect, text);
        QCOMPARE(drawn.topLeft(), rect.topLeft());
        QCOMPARE(drawn.width(), rect.width());
        QCOMPARE(drawn.height(), rect.height() + extra);
    }
};

QTEST_MAIN(TestHomeTiles)
#include "tst_home_tiles.moc"
