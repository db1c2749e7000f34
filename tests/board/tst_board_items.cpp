/*
 * Exercises pixmap, text and group items together with the scene calls that create, group, copy,
 * clear and scale them. Each test gets a new scene from init(), and most items are made in it,
 * either directly or through calls such as addPixmap(), addTextHtml() and groupItems(). Presses,
 * releases and hovers are sent straight to an item, and the results are read from signals, data
 * roles, positions in the scene or rendered pixels. A few items stay outside a scene and are owned
 * by the test. Overlay registrations and the text clock are static, so they have to be undone when
 * a test ends.
 */
#include "board/delegates/wbgraphicsgroupcontaineritemdelegate.h"
#include "board/delegates/wbgraphicstextitemdelegate.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/items/wbgraphicsgroupcontaineritem.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/items/wbgraphicstextitem.h"
#include "board/items/wbitemroles.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontMetricsF>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QComboBox>
#include <QListView>
#include <QStringListModel>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include <cstdlib>
#include <cstring>

namespace {
// Milliseconds read by WbGraphicsTextItem once fakeClock() is installed; tests move it forward by
// hand instead of waiting.
qint64 s_now = 0;
qint64 fakeClock() { return s_now; }

QPixmap solid(int w, int h, const QColor& color)
{
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// Sent to the given item whatever lies above it. The item must be in a scene, which delivers the
// event and maps the position. No release follows by itself, so tests can check the state between
// the two.
void press(QGraphicsItem* item, const QPointF& scenePos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    event.setScenePos(scenePos);
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    event.setPos(item->mapFromScene(scenePos));
    item->scene()->sendEvent(item, &event);
}

// buttons() is left empty because nothing is held any more once the button is up, and the
// button-down point equals the release point, so this never looks like a drag.
void release(QGraphicsItem* item, const QPointF& scenePos)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
    event.setButton(Qt::LeftButton);
    event.setScenePos(scenePos);
    event.setButtonDownScenePos(Qt::LeftButton, scenePos);
    event.setPos(item->mapFromScene(scenePos));
    item->scene()->sendEvent(item, &event);
}

// An absolute tolerance, since positions that went through rotation and scaling are rounded and
// some expected values are 0.
bool fuzzy(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}
}

class TstBoardItems : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void indexPress_data();
    void indexPress();
    void nonIndexPressEmitsNothing();
    void hoverOpacity();
    void overlaysNeverOverlap();
    void largePictureSeenSmallEndsAveraged_data();
    void largePictureSeenSmallEndsAveraged();
    void pixmapBoundsAndClone();
    void textPlaceholderSize();
    void textHeightFloor();
    void textClicks();
    void textNotEditable();
    void textSizeSteps();
    void textColorOnHalfSelection();
    void textCloneAndRecolor();
    void textFontDialogTrimmed();
    void textSelectionClearedOnDeselect();
    void groupKeepsScenePositions();
    void groupFeaturesAndLock();
    void groupHiddenFromDisplay();
    void groupBadInput();
    void addPixmapPlacement();
    void scaleToFit();
    void groupingAGroup();
    void deepCopyOfLockedGroup();
    void dependencies();
    void clearContentDissolvesSingleChildGroup();
    void backgroundObjectScaling();

private:
    WbGraphicsPixmapItem* indexItem(int index, const QRectF& rect, bool pressed);
    // Owns the items added to it. A test that deletes one itself does so while the scene is alive,
    // which takes the item out of it.
    WbGraphicsScene* m_scene = nullptr;
};

void TstBoardItems::init()
{
    m_scene = new WbGraphicsScene(nullptr, false, nullptr);
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

void TstBoardItems::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    // Reset here because a failed check leaves a test early, and the fake time would then stay
    // frozen for later text tests.
    WbGraphicsTextItem::setClock(nullptr);
}

// Makes the pixmap as large as the rectangle and puts it at the rectangle's corner, so the item's
// area in the scene matches the rectangle that the data rows reason about. The scene owns the
// result.
WbGraphicsPixmapItem* TstBoardItems::indexItem(int index, const QRectF& rect, bool pressed)
{
    auto* item = new WbGraphicsPixmapItem();
    item->setPixmap(solid(int(rect.width()), int(rect.height()), Qt::red));
    item->setPos(rect.topLeft());
    item->setIndex(index);
    item->setPressed(pressed);
    m_scene->addItem(item);
    return item;
}

// Each row sets up a second item with index 1 and then presses the one with index 2. The replace
// column holds both arguments of the signal as text, and is empty where no replacement is
// expected.
void TstBoardItems::indexPress_data()
{
    QTest::addColumn<QRectF>("otherRect");
    QTest::addColumn<bool>("otherPressed");
    QTest::addColumn<QRectF>("clickedRect");
    QTest::addColumn<bool>("clickedPressed");
    QTest::addColumn<QString>("replaceSignal");
    QTest::addColumn<int>("pressedSignals");
    QTest::addColumn<bool>("clickedAfter");
    QTest::addColumn<bool>("otherAfter");

    const QRectF big(0, 0, 100, 100);
    const QRectF small(20, 20, 30, 30);
    const QRectF far(300, 300, 30, 30);
    // The pressed item surrounds the clicked one. The press takes the larger item back: 1 is
    // replaced by -1, which stands for no successor, and both end up unpressed.
    QTest::newRow("inside a larger pressed item") << big << true << small << false
                                                  << "1,-1" << 0 << false << false;
    // The other way round: the clicked item swallows the smaller pressed one and takes its place,
    // so the signal carries 1 and 2.
    QTest::newRow("containing a smaller pressed one") << small << true << big << false
                                                      << "1,2" << 0 << true << false;
    // Items that do not overlap leave each other alone, so the click is an ordinary toggle and
    // both end up pressed.
    QTest::newRow("disjoint pressed") << far << true << small << false << "" << 1 << true << true;
    // Overlap matters only if the other item is pressed. Here the click simply switches the
    // clicked item off.
    QTest::newRow("overlapping unpressed") << big << false << small << true << "" << 1 << false
                                           << false;
}

void TstBoardItems::indexPress()
{
    QFETCH(QRectF, otherRect);
    QFETCH(bool, otherPressed);
    QFETCH(QRectF, clickedRect);
    QFETCH(bool, clickedPressed);
    QFETCH(QString, replaceSignal);
    QFETCH(int, pressedSignals);
    QFETCH(bool, clickedAfter);
    QFETCH(bool, otherAfter);

    WbGraphicsPixmapItem* other = indexItem(1, otherRect, otherPressed);
    WbGraphicsPixmapItem* clicked = indexItem(2, clickedRect, clickedPressed);
    QSignalSpy replaced(clicked, &WbGraphicsPixmapItem::sIndexItmeReplace);
    QSignalSpy pressed(clicked, &WbGraphicsPixmapItem::sIndexItmePressed);
    press(clicked, clickedRect.center());

    QString replaceText;
    // The spy's first entry exists only after a signal, so the text stays empty otherwise and
    // matches the empty column.
    if (!replaced.isEmpty())
        replaceText = QStringLiteral("%1,%2").arg(replaced.first().at(0).toInt()).arg(replaced.first().at(1).toInt());
    QCOMPARE(replaceText, replaceSignal);
    QCOMPARE(replaced.count(), replaceSignal.isEmpty() ? 0 : 1);
    QCOMPARE(pressed.count(), pressedSignals);
    QCOMPARE(clicked->isPressed(), clickedAfter);
    QCOMPARE(other->isPressed(), otherAfter);
    // A replaced item fades to the same 0.01 that hoverOpacity() finds on an unpressed item once
    // the mouse has left.
    if (!replaceSignal.isEmpty())
        QCOMPARE(other->opacity(), 0.01);
}

void TstBoardItems::nonIndexPressEmitsNothing()
{
    WbGraphicsPixmapItem* item = indexItem(-1, QRectF(0, 0, 40, 40), false);
    // Set explicitly, so that the last check shows that the press left the opacity alone, whatever
    // the setters had made of it.
    item->setOpacity(1.0);
    QSignalSpy replaced(item, &WbGraphicsPixmapItem::sIndexItmeReplace);
    QSignalSpy pressed(item, &WbGraphicsPixmapItem::sIndexItmePressed);
    press(item, QPointF(20, 20));
    // An index of -1 takes the item out of this mechanism, so the press neither toggles it nor
    // emits either of the two signals.
    QCOMPARE(replaced.count() + pressed.count(), 0);
    QVERIFY(!item->isPressed());
    QCOMPARE(item->opacity(), 1.0);
}

void TstBoardItems::hoverOpacity()
{
    WbGraphicsPixmapItem* pressedItem = indexItem(3, QRectF(0, 0, 40, 40), true);
    WbGraphicsPixmapItem* plain = indexItem(4, QRectF(100, 0, 40, 40), false);
    QGraphicsSceneHoverEvent enter(QEvent::GraphicsSceneHoverEnter);
    m_scene->sendEvent(pressedItem, &enter);
    // A pressed item is shown in full under the mouse; an unpressed one goes to 0.5 and fades back
    // to 0.01 on leaving.
    QCOMPARE(pressedItem->opacity(), 1.0);
    m_scene->sendEvent(plain, &enter);
    QCOMPARE(plain->opacity(), 0.5);
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    m_scene->sendEvent(plain, &leave);
    QCOMPARE(plain->opacity(), 0.01);
}

void TstBoardItems::overlaysNeverOverlap()
{
    auto* mask = new WbGraphicsPixmapItem();
    mask->setPixmap(solid(60, 60, Qt::red));
    mask->setIndex(WbGraphicsPixmapItem::MaskOverlayIndex);
    auto* crop = new WbGraphicsPixmapItem();
    crop->setPixmap(solid(60, 60, Qt::blue));
    // The mask covers 0 to 60 and the crop 30 to 90 on both axes, so the two share the square from
    // 30 to 60.
    crop->setPos(30, 30);
    crop->setIndex(WbGraphicsPixmapItem::CropIndex);
    m_scene->addItem(mask);
    m_scene->addItem(crop);
    // The registration is static and not tied to the scene. Each of the two items finds the other
    // through it when it leaves out the shared part.
    WbGraphicsPixmapItem::setMaskOverlayItem(mask);
    WbGraphicsPixmapItem::setCropItem(crop);
    QSignalSpy efficient(crop, &WbGraphicsPixmapItem::sEfficientSize);

    const auto render = [this]() {
        QImage image(100, 100, QImage::Format_ARGB32);
        // Green appears in neither the items nor the page, so a pixel that was never painted would
        // stand out.
        image.fill(Qt::green);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(0, 0, 100, 100), QRectF(0, 0, 100, 100));
        return image;
    };
    QImage image = render();
    QCOMPARE(image.pixelColor(10, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(80, 80), QColor(Qt::blue));
    // The point (45, 45) lies in both items, and both leave it out, so the white page shows
    // through.
    QCOMPARE(image.pixelColor(45, 45), QColor(Qt::white));
    // The spy was connected after the items were set up, so the signal comes from painting. How
    // often a render paints is not fixed, hence at least once.
    QVERIFY(efficient.count() >= 1);

    // Deleting the item must also clear the static pointer; the next render would otherwise reach
    // for a crop that no longer exists.
    delete crop;
    QVERIFY(!WbGraphicsPixmapItem::cropItem());
    image = render();
    // With the crop gone nothing is left out, so the same point now shows the mask.
    QCOMPARE(image.pixelColor(45, 45), QColor(Qt::red));
    delete mask;
    QVERIFY(!WbGraphicsPixmapItem::maskOverlayItem());
}

// Seen at an eighth, the finest columns blend to an even mix once the
// averaged copy is made; a first frame may show a sampled one. Over the
// white page, a half-transparent red mix lets half the white through (the
// nearly clear columns keep alpha 1: a shape of thousands of columns would
// take minutes to clip).
void TstBoardItems::largePictureSeenSmallEndsAveraged_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("even");
    QTest::addColumn<QColor>("odd");
    QTest::addColumn<QColor>("mix");
    QTest::newRow("opaque black and white") << int(QImage::Format_RGB32) << QColor(Qt::black) << QColor(Qt::white)
                                            << QColor(128, 128, 128);
    // The alphas 255 and 1 average to 128, about a half. Red stays at 255 over white, while green
    // and blue keep roughly half of the white, 128.
    QTest::newRow("red and nearly clear") << int(QImage::Format_ARGB32) << QColor(Qt::red) << QColor(255, 0, 0, 1)
                                         << QColor(255, 128, 128);
    QTest::newRow("premultiplied red and nearly clear") << int(QImage::Format_ARGB32_Premultiplied)
                                                       << QColor(Qt::red) << QColor(255, 0, 0, 1)
                                                       << QColor(255, 128, 128);
    QTest::newRow("24-bit black and white") << int(QImage::Format_RGB888) << QColor(Qt::black) << QColor(Qt::white)
                                            << QColor(128, 128, 128);
}

void TstBoardItems::largePictureSeenSmallEndsAveraged()
{
    QFETCH(int, format);
    QFETCH(QColor, even);
    QFETCH(QColor, odd);
    QFETCH(QColor, mix);
    QImage columns(4096, 2048, QImage::Format(format));
    // Only the first row is set pixel by pixel, and the loop below copies it to the other 2047.
    // Setting more than eight million pixels singly would be slow.
    for (int x = 0; x < columns.width(); ++x)
        columns.setPixelColor(x, 0, x % 2 ? odd : even);
    // Rows may be padded, so the length comes from bytesPerLine() and not from the width; this
    // also holds for the 24-bit format.
    for (int y = 1; y < columns.height(); ++y)
        std::memcpy(columns.scanLine(y), columns.constScanLine(0), size_t(columns.bytesPerLine()));
    auto* item = new WbGraphicsPixmapItem();
    item->setPixmap(QPixmap::fromImage(columns));
    m_scene->addItem(item);
    // Draws 4096 x 2048 into 512 x 256, an eighth. Each target pixel covers eight columns, four of
    // each colour, so a true average is the even mix.
    const auto shown = [this]() {
        QImage image(512, 256, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QPainter painter(&image);
        m_scene->render(&painter, QRectF(0, 0, 512, 256), QRectF(0, 0, 4096, 2048));
        // The painter has to let go of the image before a pixel of it is read.
        painter.end();
        return image.pixelColor(256, 128);
    };
    // The margin of 37 allows for rounding and filtering. A merely sampled column would be off by
    // about 127 in some channel and is still rejected.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 37; };
    QColor colour;
    // The comma expression renders again at every attempt, so the test goes on drawing until the
    // averaged copy is in use, for up to a minute. The inner parentheses keep the commas within
    // one macro argument.
    QTRY_VERIFY2_WITH_TIMEOUT((colour = shown(), near(colour.red(), mix.red()) && near(colour.green(), mix.green())
                                                     && near(colour.blue(), mix.blue())),
                              qPrintable(colour.name()), 60000);
    // The reduced copy serves the drawing only; pixmap() still hands out the picture in its full
    // size.
    QCOMPARE(item->pixmap().size(), columns.size());
    delete item;
}

void TstBoardItems::pixmapBoundsAndClone()
{
    WbGraphicsPixmapItem item;
    item.setPixmap(solid(50, 20, Qt::red));
    QCOMPARE(item.boundingRect(), QRectF(0, 0, 50, 20));
    item.setFlag(QGraphicsItem::ItemIsSelectable, true);
    // A selectable item draws its bounds in by half a pixel on each side: 50 x 20 becomes 49 x 19,
    // starting at (0.5, 0.5).
    QCOMPARE(item.boundingRect(), QRectF(0.5, 0.5, 49, 19));
    QVERIFY(item.data(WbItemRole::BackgroundAllowed).toBool());
    QCOMPARE(item.data(WbItemRole::ZLayer).toInt(), 2);
    QCOMPARE(item.delegate()->features(), 0u);
    // The copy is in no scene, so the scoped pointer is its owner.
    QScopedPointer<WbGraphicsPixmapItem> copy(dynamic_cast<WbGraphicsPixmapItem*>(item.clone()));
    // A pixmap's copy keeps the identifier, unlike the copy of a text, which textCloneAndRecolor()
    // expects to have a new one.
    QCOMPARE(copy->data(WbItemRole::Uuid).toUuid(), item.data(WbItemRole::Uuid).toUuid());
    QCOMPARE(copy->pixmap().size(), QSize(50, 20));
    QVERIFY(!item.boardScene());
}

void TstBoardItems::textPlaceholderSize()
{
    WbGraphicsTextItem* text = m_scene->addTextHtml(QString());
    QVERIFY(text->document()->isEmpty());
    text->updatePlaceholderSize();
    const QFontMetricsF metrics(text->font());
    // With no text in the document the placeholder sets the size: its width plus 4, and one line
    // of the font plus the document margin above and below.
    QCOMPARE(text->size().width(), metrics.horizontalAdvance(text->placeholder()) + 4);
    QCOMPARE(text->size().height(), metrics.height() + 2 * text->document()->documentMargin());
    QVERIFY(!text->placeholder().isEmpty());
    QCOMPARE(text->delegate()->features() & 0x7u, 0x4u);
    // A text is resized by changing its box, not by scaling, so that the letters keep their size.
    QCOMPARE(text->delegate()->frame()->operationMode(), int(WbGraphicsDelegateFrame::ResizeMode));
}

void TstBoardItems::textHeightFloor()
{
    WbGraphicsTextItem text;
    text.setTextHeight(0);
    // The height never falls below one line plus both margins. Asking for 0 gives that floor,
    // while the 500 asked for below is taken as it is.
    QCOMPARE(text.textHeight(),
             QFontMetricsF(text.font()).height() + 2 * text.document()->documentMargin());
    text.setTextHeight(500);
    QCOMPARE(text.textHeight(), 500.0);
}

void TstBoardItems::textClicks()
{
    WbGraphicsTextItem::setClock(&fakeClock);
    s_now = 100000;
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("hello wide world"));
    text->resize(400, 40);
    // The width of "hello wi" plus 4 lands inside the word "wide", so a selection by word is
    // clearly told apart from its neighbours.
    const QPointF onWide = text->mapToScene(QPointF(QFontMetricsF(text->font()).horizontalAdvance(QStringLiteral("hello wi")) + 4, 15));
    press(text, onWide);
    release(text, onWide);
    QCOMPARE(text->clickCount(), 1);
    s_now += 150;
    press(text, onWide);
    release(text, onWide);
    // The second press, 150 ms after the first, selects the word under the mouse.
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("wide"));
    s_now += 150;
    press(text, onWide);
    // A third quick press ends the series: the count drops to 0 and the word stays selected, with
    // no wider selection taking its place.
    QCOMPARE(text->clickCount(), 0);
    QCOMPARE(text->textCursor().selectedText(), QStringLiteral("wide"));
    s_now += 250;
    press(text, onWide);
    // After 250 ms more, a press counts as the first of a new series.
    QCOMPARE(text->clickCount(), 1);
}

void TstBoardItems::textNotEditable()
{
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("some text"));
    text->resize(300, 40);
    auto* delegate = static_cast<WbGraphicsTextItemDelegate*>(text->delegate());
    QTextCursor cursor(text->document());
    // Something has to be selected beforehand, or the check that setEditable(false) clears the
    // selection would prove nothing.
    cursor.select(QTextCursor::Document);
    text->setTextCursor(cursor);
    delegate->setEditable(false);
    QVERIFY(!text->textCursor().hasSelection());
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!text->data(WbItemRole::Editable).toBool());
    // Focus is taken away first, so focus found after the press could only have come from the
    // press itself.
    text->clearFocus();
    press(text, text->mapToScene(QPointF(10, 10)));
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!text->hasFocus());
}

void TstBoardItems::textSizeSteps()
{
    WbGraphicsTextItem text;
    QTextCursor cursor(text.document());
    // 3 points is less than one step. A step takes off 5, so 12 becomes 7, while 3 would become -2
    // and is held at 1.
    QTextCharFormat small;
    small.setFontPointSize(3);
    cursor.insertText(QStringLiteral("abc"), small);
    QTextCharFormat large;
    large.setFontPointSize(12);
    large.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("DEF"), large);
    auto* delegate = static_cast<WbGraphicsTextItemDelegate*>(text.delegate());
    delegate->decreaseSize();
    QTextCursor probe(text.document());
    // charFormat() describes the character before the position: 1 stands for the "a", and 5 for
    // the "E" in the second run. Each run is stepped from its own size.
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().font().pointSize(), 1);
    probe.setPosition(5);
    QCOMPARE(probe.charFormat().font().pointSize(), 7);
    // Stepping the size must keep the rest of the format, here the bold weight.
    QVERIFY(probe.charFormat().font().bold());
    delegate->decreaseSize();
    probe.setPosition(1);
    // At the floor of 1 a further step changes nothing, so the size cannot reach 0, which Qt does
    // not accept as a point size.
    QCOMPARE(probe.charFormat().font().pointSize(), 1);
    QVERIFY(!delegate->snapshotHtml().isEmpty());

    WbGraphicsTextItem empty;
    auto* emptyDelegate = static_cast<WbGraphicsTextItemDelegate*>(empty.delegate());
    // An empty document has no characters to resize, so the call leaves it empty and takes no
    // snapshot either.
    emptyDelegate->increaseSize();
    QVERIFY(empty.toPlainText().isEmpty());
    QVERIFY(emptyDelegate->snapshotHtml().isEmpty());
}

void TstBoardItems::textColorOnHalfSelection()
{
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("abcdef"));
    QGraphicsView view(m_scene);
    QTextCursor cursor(text->document());
    cursor.setPosition(0);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    const QColor before = text->defaultTextColor();
    // pickColor() blocks in the event loop of a modal dialog. The timer is therefore started
    // before the call, and its handler runs inside that loop, where it chooses the colour and
    // closes the dialog.
    QTimer::singleShot(0, this, [] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QObject::tr("Text Color"));
        dialog->setCurrentColor(Qt::red);
        dialog->accept();
    });
    static_cast<WbGraphicsTextItemDelegate*>(text->delegate())->pickColor();
    QTextCursor probe(text->document());
    probe.setPosition(2);
    // Position 2 reads the "b" inside the selection and position 5 the "e" outside it, so the
    // colour must stop at the selection's end.
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));
    probe.setPosition(5);
    QVERIFY(probe.charFormat().foreground().color() != QColor(Qt::red));
    // The default colour applies to the whole text, so it must not change when only a part is
    // recoloured.
    QCOMPARE(text->defaultTextColor(), before);
}

void TstBoardItems::textCloneAndRecolor()
{
    // The colour is written into the markup as a character format, so the recolouring below has to
    // override it there; changing the default colour would have no effect.
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("<span style='color:#ff0000'>abcdef</span>"));
    QScopedPointer<WbGraphicsTextItem> copy(dynamic_cast<WbGraphicsTextItem*>(text->clone()));
    QVERIFY(copy->data(WbItemRole::Uuid).toUuid() != text->data(WbItemRole::Uuid).toUuid());
    QCOMPARE(copy->toPlainText(), QStringLiteral("abcdef"));

    QTextCursor cursor(text->document());
    cursor.setPosition(0);
    cursor.setPosition(2, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    // Changing the background recolours the selected "ab" and leaves the rest alone: position 1
    // turns black and position 5 stays red.
    m_scene->setBackground(true, ZpPageBackgroundPlain);
    QTextCursor probe(text->document());
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::black));
    probe.setPosition(5);
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::red));
}

void TstBoardItems::textFontDialogTrimmed()
{
    // Families that are kept stay in their order and in their own spelling, as the lower-case
    // "arial" shows; "DejaVu Sans" is dropped.
    QCOMPARE(WbGraphicsTextItemDelegate::trimFamilies({QStringLiteral("DejaVu Sans"),
                                                       QStringLiteral("arial"),
                                                       QStringLiteral("Verdana Pro"),
                                                       QStringLiteral("Impact")}),
             (QStringList{QStringLiteral("arial"), QStringLiteral("Verdana Pro"),
                          QStringLiteral("Impact")}));
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("abc"));
    QGraphicsView view(m_scene);
    QStringList families;
    // Starts as true, so the test fails if no combo box is found in the dialog.
    bool writingSystemEnabled = true;
    // Runs inside the modal loop of pickFont(), as in the colour test, and only collects what the
    // dialog shows. The checks follow once the dialog is closed.
    QTimer::singleShot(0, this, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        // Qt's font dialog holds several lists, and the families are in the leftmost one.
        // Positions are mapped to the dialog because the lists may sit in different parents.
        QListView* leftmost = nullptr;
        for (QListView* list : dialog->findChildren<QListView*>()) {
            if (!leftmost || list->mapTo(dialog, QPoint()).x() < leftmost->mapTo(dialog, QPoint()).x())
                leftmost = list;
        }
        if (auto* model = leftmost ? qobject_cast<QStringListModel*>(leftmost->model()) : nullptr)
            families = model->stringList();
        if (auto* combo = dialog->findChild<QComboBox*>())
            writingSystemEnabled = combo->isEnabled();
        // Queued, so the dialog closes after this handler has returned.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    static_cast<WbGraphicsTextItemDelegate*>(text->delegate())->pickFont();
    // Trimming the list a second time must change nothing, which means the dialog had already been
    // given trimmed families.
    QCOMPARE(WbGraphicsTextItemDelegate::trimFamilies(families), families);
    QVERIFY(!writingSystemEnabled);
    QCOMPARE(text->toPlainText(), QStringLiteral("abc"));
}

void TstBoardItems::textSelectionClearedOnDeselect()
{
    WbGraphicsTextItem* text = m_scene->addTextHtml(QStringLiteral("select me"));
    text->setSelected(true);
    QTextCursor cursor(text->document());
    cursor.select(QTextCursor::Document);
    text->setTextCursor(cursor);
    m_scene->deselectAllItems();
    QVERIFY(!text->textCursor().hasSelection());
    // A deselected text can still be marked with the mouse, in contrast to one that is not
    // editable, which takes no interaction at all.
    QCOMPARE(text->textInteractionFlags(), Qt::TextSelectableByMouse);
}

void TstBoardItems::groupKeepsScenePositions()
{
    auto* a = new WbGraphicsPixmapItem();
    a->setPixmap(solid(40, 20, Qt::red));
    a->setPos(100, 50);
    auto* b = new WbGraphicsPixmapItem();
    b->setPixmap(solid(30, 30, Qt::blue));
    b->setPos(-40, 10);
    b->setRotation(30);
    m_scene->addItem(a);
    m_scene->addItem(b);
    auto* group = new WbGraphicsGroupContainerItem();
    m_scene->addItem(group);
    // The group is shifted, turned and scaled unevenly, so a child keeps its place only if the
    // inverse of the whole transform goes into it. A plain group would hide a missing part.
    group->setPos(15, -20);
    group->setTransform(QTransform().rotate(25).scale(1.5, 0.8));
    // Corners away from the item's origin are compared, because the origin alone would still match
    // if rotation or scale were lost.
    const QPointF aCorner = a->mapToScene(40, 20);
    const QPointF bCorner = b->mapToScene(30, 0);
    group->addToGroup(a);
    group->addToGroup(b);
    QCOMPARE(a->parentItem(), group);
    QVERIFY(fuzzy(a->mapToScene(40, 20), aCorner));
    QVERIFY(fuzzy(b->mapToScene(30, 0), bCorner));
    // Inside a group the child belongs to the group, so the scene gives up ownership and the child
    // can no longer be selected by itself.
    QVERIFY(!m_scene->ownsItem(a));
    QVERIFY(!(a->flags() & QGraphicsItem::ItemIsSelectable));

    group->removeItem(b);
    QVERIFY(!b->parentItem());
    QVERIFY(fuzzy(b->mapToScene(30, 0), bCorner));
    // On leaving, ownership goes back to the scene along with the selectable and focusable flags,
    // while the movable flag stays off.
    QVERIFY(m_scene->ownsItem(b));
    QVERIFY(b->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(b->flags() & QGraphicsItem::ItemIsFocusable);
    QVERIFY(!(b->flags() & QGraphicsItem::ItemIsMovable));
}

void TstBoardItems::groupFeaturesAndLock()
{
    WbGraphicsGroupContainerItem group;
    QGraphicsRectItem rotatable;
    rotatable.setData(WbItemRole::CanRotate, true);
    rotatable.setData(WbItemRole::CanFlip, true);
    QGraphicsRectItem plain;
    QGraphicsRectItem locked;
    locked.setData(WbItemRole::CanRotate, true);
    locked.setData(WbItemRole::CanFlip, true);
    locked.setData(WbItemRole::Locked, true);

    group.addToGroup(&rotatable);
    // The first child sets what the group can do; later ones can only take away from it.
    QVERIFY(group.delegate()->features() & 0x4);
    QVERIFY(group.delegate()->features() & 0x3);
    group.addToGroup(&plain);
    // One child without the two roles is enough to take both abilities away from the whole group.
    QVERIFY(!(group.delegate()->features() & 0x4));
    QVERIFY(!(group.delegate()->features() & 0x3));
    group.removeFromGroup(&plain);
    // Abilities once lost do not come back when the child that lacked them leaves, although the
    // one remaining child has both roles.
    QVERIFY(!(group.delegate()->features() & 0x4));
    QVERIFY(!WbGraphicsItem::isLocked(&group));
    group.addToGroup(&locked);
    // A single locked child locks the whole group.
    QVERIFY(WbGraphicsItem::isLocked(&group));
    group.removeFromGroup(&locked);
    group.removeFromGroup(&rotatable);
}

void TstBoardItems::groupHiddenFromDisplay()
{
    WbGraphicsGroupContainerItem group;
    QGraphicsRectItem hidden;
    hidden.setData(WbItemRole::LayerKind, WbLayerKind::Control);
    group.addToGroup(&hidden);
    // The group takes over the layer kind of the hidden child, so it is hidden as a whole and not
    // in part.
    QCOMPARE(group.data(WbItemRole::LayerKind).toInt(), 2000);
    group.removeFromGroup(&hidden);
}

void TstBoardItems::groupBadInput()
{
    WbGraphicsGroupContainerItem group;
    // Has to come before the call it belongs to. Qt Test compares the whole text and fails the
    // test if the message never arrives, so these strings must match the ones in the group's code
    // exactly.
    QTest::ignoreMessage(QtWarningMsg, "ZpGraphicsGroupContainerItem::addToGroup: cannot add null item");
    group.addToGroup(nullptr);
    QTest::ignoreMessage(QtWarningMsg, "ZpGraphicsGroupContainerItem::addToGroup: cannot add a group to itself");
    group.addToGroup(&group);
    QTest::ignoreMessage(QtWarningMsg, "QGraphicsItemGroup::removeFromGroup: cannot remove null item");
    group.removeFromGroup(nullptr);
    // Unlike the calls above, this one takes a null without a warning being expected.
    group.removeItem(nullptr);
    QVERIFY(group.childItems().isEmpty());
    // An empty list still gives a group and not null, so callers need not check the result.
    WbGraphicsGroupContainerItem* empty = m_scene->groupItems({});
    QVERIFY(empty->childItems().isEmpty());
}

void TstBoardItems::addPixmapPlacement()
{
    WbGraphicsPixmapItem* first = m_scene->addPixmap(solid(50, 20, Qt::red), nullptr);
    WbGraphicsPixmapItem* item = m_scene->addPixmap(solid(50, 20, Qt::red), nullptr, QPointF(100, 100), 2.0);
    // The point given is the centre and the scale counts: 50 x 20 doubled is 100 x 40, so the
    // corner lies at 100 - 50 and 100 - 20.
    QCOMPARE(item->pos(), QPointF(50, 80));
    QCOMPARE(item->transform(), QTransform::fromScale(2, 2));
    // A new item goes directly above the one added before it.
    QCOMPARE(item->zValue(), first->zValue() + 1);
    // The whole rectangle counts as the shape, so clear parts of a picture can be clicked as well.
    QCOMPARE(item->shapeMode(), QGraphicsPixmapItem::BoundingRectShape);
}

void TstBoardItems::scaleToFit()
{
    WbGraphicsPixmapItem* item = m_scene->addPixmap(solid(100, 100, Qt::red), nullptr, QPointF(50, 50));
    m_scene->scaleToFitNominalSize(item, true, 30, false);
    // With the last argument false, an item that already fits is not enlarged.
    QCOMPARE(item->sceneBoundingRect().size(), QSizeF(100, 100));
    m_scene->scaleToFitNominalSize(item, true, 30, true);
    // Enlarging is allowed here. 540 is what a page 600 high leaves with a margin of 30 at the top
    // and the bottom, and the square picture is limited by the height.
    QCOMPARE(item->sceneBoundingRect().size(), QSizeF(540, 540));
    QVERIFY(fuzzy(item->sceneBoundingRect().center(), QPointF(0, 0)));
}

void TstBoardItems::groupingAGroup()
{
    WbGraphicsPixmapItem* a = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr);
    WbGraphicsPixmapItem* b = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr, QPointF(40, 0));
    WbGraphicsPixmapItem* c = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr, QPointF(80, 0));
    WbGraphicsGroupContainerItem* inner = m_scene->groupItems({a, b});
    WbGraphicsGroupContainerItem* outer = m_scene->groupItems({inner, c});
    // Groups are not nested: the children of the inner group move straight into the outer one
    // beside c. The emptied inner group leaves the scene.
    QCOMPARE(outer->childItems().size(), 3);
    QVERIFY(inner->childItems().isEmpty());
    QVERIFY(!inner->scene());
    QCOMPARE(a->parentItem(), outer);
    QVERIFY(!m_scene->fastAccessItems().contains(c));
}

void TstBoardItems::deepCopyOfLockedGroup()
{
    m_scene->setBackground(true, ZpPageBackgroundCrossed);
    m_scene->setNominalSize(QSize(1024, 768));
    WbGraphicsPixmapItem* a = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr);
    WbGraphicsPixmapItem* b = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr, QPointF(40, 0));
    WbGraphicsGroupContainerItem* group = m_scene->groupItems({a, b});
    // Moved after grouping, so the copy is right only if it takes over the group's own position
    // and not just that of the children.
    group->setPos(7, 9);
    group->delegate()->lock(true);
    // A third picture outside the group, so the copy has to carry over grouped and single items
    // alike.
    m_scene->addPixmap(solid(5, 5, Qt::blue), nullptr, QPointF(200, 200));

    QScopedPointer<WbGraphicsScene> copy(m_scene->sceneDeepCopy());
    QVERIFY(copy->isDarkBackground());
    QCOMPARE(copy->pageBackground(), ZpPageBackgroundCrossed);
    QCOMPARE(copy->nominalSize(), QSize(1024, 768));
    QVERIFY(!copy->board());
    WbGraphicsGroupContainerItem* groupCopy = nullptr;
    int pixmaps = 0;
    // items() lists children as well as top-level items, so the count of 3 is made up of two
    // pictures in the group and one beside it.
    for (QGraphicsItem* item : copy->items()) {
        if (item->type() == WbItemKind::Group)
            groupCopy = static_cast<WbGraphicsGroupContainerItem*>(item);
        if (item->type() == WbItemKind::Pixmap)
            ++pixmaps;
    }
    QVERIFY(groupCopy);
    QVERIFY(groupCopy->data(WbItemRole::Locked).toBool());
    QCOMPARE(groupCopy->childItems().size(), 2);
    // The children have to be copies too; sharing one would move it from one scene to the other.
    QVERIFY(!groupCopy->childItems().contains(a));
    QCOMPARE(pixmaps, 3);
    // The order of the children is not part of what is promised, so the copy's first child may
    // match either of the originals.
    QVERIFY(fuzzy(groupCopy->childItems().first()->sceneBoundingRect().topLeft(),
                  group->childItems().first()->sceneBoundingRect().topLeft())
            || fuzzy(groupCopy->childItems().first()->sceneBoundingRect().topLeft(),
                     group->childItems().last()->sceneBoundingRect().topLeft()));
}

void TstBoardItems::dependencies()
{
    WbGraphicsPixmapItem* a = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr);
    WbGraphicsPixmapItem* b = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr, QPointF(40, 0));
    m_scene->addTextHtml(QStringLiteral("text"));
    WbGraphicsPixmapItem* c = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr, QPointF(80, 0));
    // A group of one: the picture's file has to be found inside a group as well.
    m_scene->groupItems({b});
    const QList<QUrl> files = m_scene->relativeDependencies();
    // Three pictures give three files; the text adds none.
    QCOMPARE(files.size(), 3);
    QVERIFY(files.contains(QUrl(a->uuid().toString() + QStringLiteral(".png"))));
    QVERIFY(files.contains(QUrl(b->uuid().toString() + QStringLiteral(".png"))));
    QVERIFY(files.contains(QUrl(c->uuid().toString() + QStringLiteral(".png"))));
    // QUuid writes braces round its value, which a URL may hold percent-encoded, so the decoded
    // path is compared.
    QCOMPARE(files.first().path(QUrl::FullyDecoded), a->uuid().toString() + QStringLiteral(".png"));
    // b was added before c but comes last, since it now sits in the group that was made after
    // both.
    QCOMPARE(files.last().path(QUrl::FullyDecoded), b->uuid().toString() + QStringLiteral(".png"));
}

void TstBoardItems::clearContentDissolvesSingleChildGroup()
{
    WbGraphicsPixmapItem* a = m_scene->addPixmap(solid(10, 10, Qt::red), nullptr);
    auto* plain = new QGraphicsRectItem(0, 0, 10, 10);
    // A plain Qt item has no roles of its own, so it gets by hand the layer that
    // pixmapBoundsAndClone() finds on a picture.
    plain->setData(WbItemRole::ZLayer, 2);
    m_scene->addItem(plain);
    WbGraphicsGroupContainerItem* group = m_scene->groupItems({a, plain});
    group->setSelected(true);
    // A picture item is a QObject, so the guarded pointer turns null when it is deleted and the
    // address need not be touched.
    QPointer<WbGraphicsPixmapItem> guard(a);
    m_scene->clearContent(0);
    QVERIFY(guard.isNull());
    // Clearing removes the picture and leaves a group with one child. Such a group is dissolved,
    // and the child becomes a top-level item that takes over the selection.
    QVERIFY(!plain->parentItem());
    QVERIFY(plain->isSelected());
    QVERIFY(!group->scene());
}

void TstBoardItems::backgroundObjectScaling()
{
    WbGraphicsPixmapItem* big = m_scene->addPixmap(solid(1600, 600, Qt::red), nullptr);
    m_scene->setAsBackgroundObject(big, true, false);
    // Fitted to a width of 800: 1600 x 600 is halved to 800 x 300, with the aspect kept.
    QCOMPARE(big->sceneBoundingRect().size(), QSizeF(800, 300));
    QVERIFY(fuzzy(big->sceneBoundingRect().center(), QPointF(0, 0)));
    QCOMPARE(big->zValue(), -1000001.0);
    WbGraphicsPixmapItem* small = m_scene->addPixmap(solid(200, 100, Qt::red), nullptr);
    m_scene->setAsBackgroundObject(small, true, true);
    QVERIFY(!big->scene());
    // The last argument allows enlarging, so the width of 200 is scaled by 4 to 800, and the
    // height follows from 100 to 400.
    QCOMPARE(small->sceneBoundingRect().size(), QSizeF(800, 400));
    // Passing null clears the background: the result is null and no background object is left.
    QVERIFY(!m_scene->setAsBackgroundObject(nullptr, true, false));
    QVERIFY(!m_scene->backgroundObject());
    // Replaced backgrounds stay the scene's to delete.
    QVERIFY(m_scene->ownsItem(big));
}

// Text items, dialogs and the view need a widget application, which QTEST_MAIN sets up.
QTEST_MAIN(TstBoardItems)
#include "tst_board_items.moc"
