// The overlay surface: drawing regions with the mouse, the ten-region limit,
// ids, item kinds, deletion and what it hands to the exports.

#include "picture_files.h"
#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"
#include "shell/settings/controls.h"
#include "overlay_input.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace overlay_input;

// Works one overlay surface with mouse, keyboard and direct calls, then checks its items, its
// count reports and the rectangles and pictures it hands to the exports. Each case starts with an
// empty 960 x 540 surface for a 1920 x 1080 video, so one widget pixel stands for two video pixels
// and the expected source rectangles are doubled unless a case changes a size. Texts and opacity
// reach an item by its id through the shared Controls object. A ToastCatcher has to exist before
// the step that opens a modal toast, because its timer is what closes it.
class TestContainerWd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dragUpLeftStartsAtPress();
    void dragDownRightKeepsItsSize();
    void clickMakesMinimumRegion();
    void eleventhRegionRefused();
    void addRegionRefusedAtTen();
    void idsRestartAfterClear();
    void textFontSize_data();
    void textFontSize();
    void noSourceSizeCreatesNothing();
    void drawingSwitchedOff();
    void closeButtonReportsCountAndHub();
    void unpaintedTextHasImage();
    void typedTextIsWholeInTheExport_data();
    void typedTextIsWholeInTheExport();
    void imageItems();
    void brokenImageRefused();
    void regionRectsInsideFrame();
    void resizeRelaysToItems();
    void dropsNotAccepted();

private:
    // Owned by the case and deleted in cleanup; the surface is its child.
    QWidget* m_host = nullptr;
    ContainerWd* m_surface = nullptr;
    // Shared by all cases, so the picture files in it need different names.
    QTemporaryDir m_dir;
};

void TestContainerWd::init()
{
    m_surface = overlay_input::showSurface(m_host);
    // Several cases check keyboard focus, which a widget gets only in an active window.
    QVERIFY(QTest::qWaitForWindowActive(m_host));
}

void TestContainerWd::cleanup()
{
    // Deletes the surface and its items along with the window, so m_surface is only reset and must
    // not be deleted itself.
    delete m_host;
    m_host = nullptr;
    m_surface = nullptr;
}

void TestContainerWd::dragUpLeftStartsAtPress()
{
    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    press(m_surface, QPoint(300, 200));
    moveHeld(m_surface, QPoint(200, 150));
    release(m_surface, QPoint(100, 100));
    QCOMPARE(m_surface->itemCount(), 1);
    TContainer* item = m_surface->itemList().first();
    QCOMPARE(item->itemId, 1);
    // The drag goes up and to the left, which gives no size of its own. The region stays at the
    // press point with the minimum of 50 x 26.
    QCOMPARE(item->pos(), QPoint(300, 200));
    QCOMPARE(item->lastMappedSize(), QSize(50, 26));
    // Twice the widget's values: 300 and 200 become 600 and 400, and 50 x 26 becomes 100 x 52.
    QCOMPARE(item->sourceRect(false), QRect(600, 400, 100, 52));
    QVERIFY(item->isVisible());
    QVERIFY(item->isFocused());
    // The whole drag gives one report, not one for every mouse event.
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 1);
}

void TestContainerWd::dragDownRightKeepsItsSize()
{
    press(m_surface, QPoint(100, 100));
    moveHeld(m_surface, QPoint(200, 150));
    release(m_surface, QPoint(300, 200));
    // The size is the way from press to release: 300 - 100 = 200 and 200 - 100 = 100.
    QCOMPARE(m_surface->itemList().first()->geometry(), QRect(100, 100, 200, 100));
}

void TestContainerWd::clickMakesMinimumRegion()
{
    QTest::mouseClick(m_surface, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(m_surface->itemCount(), 1);
    QCOMPARE(m_surface->itemList().first()->pos(), QPoint(400, 300));
    TContainer* item = m_surface->itemList().first();
    QCOMPARE(item->lastMappedSize(), QSize(50, 26));
    // The widget is the region: no minimum of the resize handles makes it taller,
    // and a move keeps the size it was drawn with.
    QCOMPARE(item->size(), QSize(50, 26));
    // The press is in the middle of the region, away from its edges, so this is a move. The way
    // from (25, 13) to (45, 33) is 20 pixels in both directions, which takes (400, 300) to (420,
    // 320).
    press(item, QPoint(25, 13));
    moveHeld(item, QPoint(45, 33));
    release(item, QPoint(45, 33));
    QCOMPARE(item->geometry(), QRect(420, 320, 50, 26));
    QCOMPARE(item->sourceRect(false), QRect(840, 640, 100, 52));
}

void TestContainerWd::eleventhRegionRefused()
{
    // The clicks lie 60 pixels apart and a region is 50 wide, so no click lands on an earlier
    // region and moves it instead of making a new one.
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(m_surface, Qt::LeftButton, Qt::NoModifier, QPoint(10 + i * 60, 20));
    QCOMPARE(m_surface->itemCount(), 10);
    ToastCatcher toasts(m_host);
    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    press(m_surface, QPoint(100, 400));
    release(m_surface, QPoint(200, 450));
    QCOMPARE(m_surface->itemCount(), 10);
    // A refused region is not reported, since the count has not changed.
    QCOMPARE(count.count(), 0);
    QCOMPARE(toasts.texts, QStringList{QStringLiteral("You can select 10 areas at most.")});
}

void TestContainerWd::addRegionRefusedAtTen()
{
    // Texts and images count toward the ten but are not limited themselves.
    for (int i = 0; i < 9; ++i)
        m_surface->addRegion();
    m_surface->addTextItem();
    QCOMPARE(m_surface->itemCount(), 10);
    m_surface->addTextItem();
    QCOMPARE(m_surface->itemCount(), 11);
    ToastCatcher toasts(m_host);
    // The surface already holds 11 items, so the refusal must not depend on the count being
    // exactly ten.
    m_surface->addRegion();
    QCOMPARE(m_surface->itemCount(), 11);
    QCOMPARE(toasts.texts.size(), 1);

    // The first region sits with its top-left at the centre.
    QCOMPARE(m_surface->itemList().first()->pos(), QPoint(480, 270));
}

void TestContainerWd::idsRestartAfterClear()
{
    for (int i = 0; i < 5; ++i)
        m_surface->addRegion();
    QCOMPARE(m_surface->itemList().last()->itemId, 5);
    // Deleting one does not give its id back.
    QTest::keyClick(m_surface->itemList().at(2), Qt::Key_Delete);
    QCOMPARE(m_surface->itemCount(), 4);
    m_surface->addRegion();
    QCOMPARE(m_surface->itemList().last()->itemId, 6);

    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    m_surface->clearItems();
    QCOMPARE(m_surface->itemCount(), 0);
    // Clearing reports once for all five items, with the final count.
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 0);
    m_surface->addRegion();
    QCOMPARE(m_surface->itemList().first()->itemId, 1);
    // The cleared widgets may stay children of the surface until the event loop has run, so this
    // waits until the new one is left alone.
    QTRY_COMPARE(m_surface->findChildren<TContainer*>().size(), 1);
}

void TestContainerWd::textFontSize_data()
{
    QTest::addColumn<int>("sourceWidth");
    QTest::addColumn<int>("fontSize");
    QTest::newRow("1280") << 1280 << 36;
    QTest::newRow("1499") << 1499 << 36;
    // The size changes at exactly 1500: 1499 still gets 36, 1500 gets 72.
    QTest::newRow("1500") << 1500 << 72;
    QTest::newRow("1920") << 1920 << 72;
}

void TestContainerWd::textFontSize()
{
    QFETCH(int, sourceWidth);
    QFETCH(int, fontSize);
    m_surface->sourceWidth = sourceWidth;
    // Controls is shared by the whole program, so the spy is set just before the step it counts.
    QSignalSpy focusText(Controls::instance(), &Controls::sFocusTextEdit);
    m_surface->addTextItem();
    TContainer* item = m_surface->itemList().first();
    QCOMPARE(item->shapeType, ShapeText);
    QCOMPARE(item->itemFontSize(), fontSize);
    QCOMPARE(item->itemFont().family(), QStringLiteral("Arial"));
    QCOMPARE(focusText.count(), 1);
}

void TestContainerWd::noSourceSizeCreatesNothing()
{
    // One missing dimension is enough. Without it there is no scale from the widget to the video,
    // so all three ways to add an item must do nothing.
    m_surface->sourceWidth = 0;
    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    m_surface->addRegion();
    m_surface->addTextItem();
    QTest::mouseClick(m_surface, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(m_surface->itemCount(), 0);
    QCOMPARE(count.count(), 0);
}

void TestContainerWd::drawingSwitchedOff()
{
    m_surface->regionDrawingEnabled = false;
    QTest::mouseClick(m_surface, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QCOMPARE(m_surface->itemCount(), 0);
    // The switch stops drawing with the mouse; items added by a call still arrive.
    m_surface->addTextItem();
    QCOMPARE(m_surface->itemCount(), 1);
}

void TestContainerWd::closeButtonReportsCountAndHub()
{
    m_surface->addRegion();
    m_surface->addRegion();
    TContainer* item = m_surface->itemList().last();
    item->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(item->isFocused());
    // Both spies come after the two regions and the focus, so they count the deletion alone.
    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    QSignalSpy deleted(Controls::instance(), &Controls::sWidgetDelete);
    // The close button sits in the top-right corner, inside the resize square's 12 x 12.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(item->width() - 9, 9));
    QCOMPARE(count.count(), 1);
    QCOMPARE(count.at(0).at(0).toInt(), 1);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(m_surface->itemCount(), 1);
    // A stray report of an item that is not in the list changes nothing.
    TContainer stranger(nullptr, 99, QPoint(0, 0), QSize(40, 40), QSize(1920, 1080), QSize(960, 540));
    m_surface->onDeleteTContainer(&stranger);
    QCOMPARE(count.count(), 1);
}

void TestContainerWd::unpaintedTextHasImage()
{
    m_surface->addTextItem();
    // The surface is new, so its first item has id 1.
    Controls::instance()->emitText(1, QStringLiteral("HELLO"));
    Controls::instance()->emitOpacity(1, 30);
    // Nothing forces a paint before this call, so the picture cannot depend on the item having
    // been drawn on screen.
    const QVector<ImageOverlayInfo> overlays = m_surface->overlayItems();
    QCOMPARE(overlays.size(), 1);
    const TContainer* item = m_surface->itemList().first();
    // A text has no file behind it, which leaves the export with the image alone. It is measured
    // in video pixels, not in widget pixels.
    QVERIFY(overlays[0].path.isEmpty());
    QCOMPARE(overlays[0].image.size(), item->sourceItemSize());
    QCOMPARE(overlays[0].rect, item->sourceRect(false));
    QCOMPARE(overlays[0].transparency, 30);
    // The text is in the picture: some pixels are not transparent.
    bool inked = false;
    for (int y = 0; y < overlays[0].image.height() && !inked; ++y)
        for (int x = 0; x < overlays[0].image.width() && !inked; ++x)
            inked = qAlpha(overlays[0].image.pixel(x, y)) > 0;
    QVERIFY(inked);
}

void TestContainerWd::typedTextIsWholeInTheExport_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("surface");
    QTest::addColumn<QString>("text");
    // The quotes, the $(id) and the percent sign have a meaning to shells and format strings, so
    // they would show if the text passed through one.
    const QString typed = QStringLiteral("WATERMARK 'q\" $(id) 100%");
    QTest::newRow("640x360 shown larger") << QSize(640, 360) << QSize(960, 540) << typed;
    QTest::newRow("640x360 shown smaller") << QSize(640, 360) << QSize(480, 270) << typed;
    // The scale differs by axis: 900 / 640 is about 1.41 across and 300 / 360 about 0.83 down.
    QTest::newRow("640x360 in a wide surface") << QSize(640, 360) << QSize(900, 300) << typed;
    QTest::newRow("two lines on 1920x1080") << QSize(1920, 1080) << QSize(960, 540)
                                            << QStringLiteral("First line of text\nsecond, longer line 100%");
}

namespace {

using picture_files::inkOf;

// The text as it looks with all the room it wants.
QImage unwrapped(const QString& text, QFont font, int pointSize)
{
    font.setPointSize(pointSize);
    QImage image(4000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // Without a word wrap flag the text breaks only at its own line feeds, which the two-line row
    // needs.
    painter.drawText(QRect(0, 0, image.width(), image.height()), Qt::AlignLeft | Qt::AlignTop, text);
    return image;
}

} // namespace

// The text item grows with its text: what goes to the export holds every
// typed character, as on one line with all the room it wants, and lies
// inside the video's frame.
void TestContainerWd::typedTextIsWholeInTheExport()
{
    QFETCH(QSize, source);
    QFETCH(QSize, surface);
    QFETCH(QString, text);
    // The window goes first, so that the surface fits inside it.
    m_host->resize(surface);
    m_surface->setGeometry(QRect(QPoint(0, 0), surface));
    m_surface->sourceWidth = source.width();
    m_surface->sourceHeight = source.height();
    m_surface->addTextItem();
    TContainer* item = m_surface->itemList().first();
    Controls::instance()->emitText(item->itemId, text);

    const QVector<ImageOverlayInfo> overlays = m_surface->overlayItems();
    QCOMPARE(overlays.size(), 1);
    const QRect ink = inkOf(overlays[0].image);
    // The same limit as in textFontSize: the 640 wide sources use 36 points, the 1920 wide one 72.
    const QRect wanted = inkOf(unwrapped(text, item->itemFont(), source.width() < 1500 ? 36 : 72));
    // Compares the size of the inked areas, not their position. A lost character or an extra line
    // break changes the width or the height.
    QCOMPARE(ink.size(), wanted.size());
    // The ink is measured within the item's picture, so it is moved by the item's place in the
    // video: ink at (2, 3) in an item at (100, 50) lies at (102, 53).
    const QRect inFrame = ink.translated(overlays[0].rect.topLeft());
    QVERIFY2(QRect(QPoint(0, 0), source).contains(inFrame),
             qPrintable(QStringLiteral("ink at %1,%2 %3x%4").arg(inFrame.x()).arg(inFrame.y())
                            .arg(inFrame.width()).arg(inFrame.height())));
}

void TestContainerWd::imageItems()
{
    const QString path = m_dir.filePath(QStringLiteral("logo.png"));
    QImage logo(400, 200, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    QVERIFY(logo.save(path));

    // A path without a file adds nothing and must not disturb the valid picture that follows.
    m_surface->addImageItem(m_dir.filePath(QStringLiteral("missing.png")));
    QCOMPARE(m_surface->itemCount(), 0);
    m_surface->addImageItem(path);
    QCOMPARE(m_surface->itemCount(), 1);
    TContainer* item = m_surface->itemList().first();
    QCOMPARE(item->shapeType, ShapeImage);
    // 64 px high, proportions of the picture: b = 1920 / 7 = 274, c = 200 / (400 / 274) = 137.
    QCOMPARE(item->size(), QSize(128, 64));
    // Centred on the surface, at (416, 238).
    QCOMPARE(item->pos(), QPoint((960 - 128) / 2, (540 - 64) / 2));
    m_host->repaint();
    const QVector<ImageOverlayInfo> overlays = m_surface->overlayItems();
    QCOMPARE(overlays[0].path, path);
    QCOMPARE(overlays[0].rect, QRect(item->pos() * 2, QSize(256, 128)));
    QVERIFY(!overlays[0].image.isNull());

    // Enlarged past the picture's own 400 x 200 by its bottom-right corner:
    // the export takes the size drawn, 640 x 320 in video pixels.
    press(item, QPoint(item->width() - 3, item->height() - 3));
    moveHeld(item, QPoint(320, 160));
    // The item has grown by now, so width() and height() give the new corner, (317, 157) in its
    // own coordinates. The release must leave the size as it is.
    release(item, QPoint(item->width() - 3, item->height() - 3));
    QCOMPARE(item->size(), QSize(320, 160));
    m_host->repaint();
    QCOMPARE(m_surface->overlayItems().at(0).rect, QRect(item->pos() * 2, QSize(640, 320)));
}

void TestContainerWd::brokenImageRefused()
{
    // The file exists and has the right ending, but its contents cannot be read as a picture.
    const QString path = m_dir.filePath(QStringLiteral("broken.png"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    ToastCatcher toasts(m_host);
    QSignalSpy count(m_surface, &ContainerWd::sWidgetCount);
    m_surface->addImageItem(path);
    QCOMPARE(m_surface->itemCount(), 0);
    QCOMPARE(count.count(), 0);
    QCOMPARE(toasts.texts, QStringList{QStringLiteral("Invalid file.")});
    m_surface->addRegion();
    // The refused picture has used up no id, so the region gets the first one.
    QCOMPARE(m_surface->itemList().first()->itemId, 1);
}

void TestContainerWd::regionRectsInsideFrame()
{
    press(m_surface, QPoint(0, 0));
    release(m_surface, QPoint(960, 540));
    m_surface->addItem(QRect(100, 50, 200, 100), 0);
    const QVector<QRect> rects = m_surface->regionRects();
    QCOMPARE(rects.size(), 2);
    // The drag covers the whole surface, which would be 0, 0, 1920 x 1080. The export gets one
    // pixel less on every side: 1 + 1918 = 1919.
    QCOMPARE(rects[0], QRect(1, 1, 1918, 1078));
    // A region away from the edges is only doubled, not trimmed.
    QCOMPARE(rects[1], QRect(200, 100, 400, 200));
}

void TestContainerWd::resizeRelaysToItems()
{
    m_surface->addItem(QRect(100, 50, 200, 100), 0);
    m_surface->resize(480, 270);
    // Half the surface gives half the geometry, while the place in the video stays: 1920 / 480 is
    // now 4, and 50 x 4 is the same 200 as 100 x 2 before.
    QCOMPARE(m_surface->itemList().first()->geometry(), QRect(50, 25, 100, 50));
    QCOMPARE(m_surface->regionRects().first(), QRect(200, 100, 400, 200));
}

void TestContainerWd::dropsNotAccepted()
{
    // Qt offers a drop to the nearest parent that accepts it, so files dropped on the surface are
    // left to the widgets around it.
    QVERIFY(!m_surface->acceptDrops());
    QCOMPARE(m_surface->objectName(), QStringLiteral("ContainerWd"));
}

QTEST_MAIN(TestContainerWd)
#include "tst_containerwd.moc"
