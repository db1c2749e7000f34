// The movable overlay item: mapping between display and source pixels, hit
// zones, dragging, keys, the signal hub and painting.

#include "video/overlay/containerwd.h"
#include "video/overlay/tcontainer.h"
#include "shell/settings/controls.h"
#include "overlay_input.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

using namespace overlay_input;

// Registers the enum as a metatype so that it can be a test data column; hitZones_data stores
// cursor shapes by value and hitZones fetches them back.
Q_DECLARE_METATYPE(Qt::CursorShape)

class TestTContainer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and again for each data row,
    // so no test sees items or focus left on another test's surface.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its _data namesake by name and runs it once per row; renaming only
    // one of the two breaks the link.
    void mapping_data();
    void mapping();
    void clampedSourceRect_data();
    void clampedSourceRect();
    void displayResizeRoundTrip();
    void zeroFrameKeepsGeometry();
    void hitZones_data();
    void hitZones();
    void moveDragClampsToSurface();
    void moveReportsOnRelease();
    void unchangedReleaseReportsNothing();
    void resizeRightEdge();
    void resizeBelowMinimumKeepsThirty();
    void leftEdgePastRightEdge();
    void closeZoneTextAgainstRectangle();
    void deleteKeys_data();
    void deleteKeys();
    void nudges_data();
    void nudges();
    void controlsSlotsOwnIdOnly();
    void textBoxFollowsText();
    void cascadeSequence();
    void focusPublishesThroughControls();
    void paintedFill();
    void copyCarriesGeometryAndPoints();
    void polygonPointsAndScaledPolygon();

private:
    // The item is a child of the surface, so callers must not delete it.
    TContainer* addRect(QPoint pos, QSize size);
    void focusItem(TContainer* item);

    // Owns the whole widget tree of a test; showSurface fills it in.
    QWidget* m_host = nullptr;
    // Not owned separately: it goes away with m_host, so it is only reset and never deleted.
    ContainerWd* m_surface = nullptr;
};

// The expectations below rely on showSurface giving a surface of 960 x 540. Against the 1920 x
// 1080 source most tests use, that makes one display pixel two source pixels.
void TestTContainer::init()
{
    m_surface = overlay_input::showSurface(m_host);
    // Keyboard focus needs an active window. If this fails, Qt Test skips the test body instead of
    // letting the focus checks fail one by one.
    QVERIFY(QTest::qWaitForWindowActive(m_host));
}

void TestTContainer::cleanup()
{
    // Deleting the host also destroys the surface and the heap-allocated items parented to it,
    // including those left behind when a failed check returns early from a test.
    delete m_host;
    m_host = nullptr;
    m_surface = nullptr;
}

// Each item made here gets id 1, so a test that needs distinct ids builds its items itself.
TContainer* TestTContainer::addRect(QPoint pos, QSize size)
{
    auto* item = new TContainer(m_surface, 1, pos, size, QSize(1920, 1080), m_surface->size());
    item->show();
    return item;
}

void TestTContainer::focusItem(TContainer* item)
{
    item->setFocus(Qt::MouseFocusReason);
    // Focus may take a turn of the event loop to arrive, hence the retrying check. On failure the
    // macro returns from this helper only; the calling test carries on.
    QTRY_VERIFY(item->isFocused());
}

// Each row gives a display rectangle and the source rectangle it must map to. The scale is source
// pixels per display pixel of the fitted picture, and the empty bars beside the picture are
// subtracted after scaling.
void TestTContainer::mapping_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("display");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("sourcePos");
    QTest::addColumn<QSize>("sourceSize");
    QTest::addColumn<double>("scale");

    QTest::newRow("same aspect") << QSize(1920, 1080) << QSize(960, 540) << QPoint(100, 50) << QSize(200, 100)
                                 << QPoint(200, 100) << QSize(400, 200) << 2.0;
    // The height limits the fit: 1000 / 800 = 1.25. The picture is 800 wide with 400-pixel bars,
    // or 500 in source pixels, so x = 400 * 1.25 - 500 = 0 and y = 80 * 1.25 = 100.
    QTest::newRow("pillarbox offset 500") << QSize(1000, 1000) << QSize(1600, 800) << QPoint(400, 80)
                                          << QSize(80, 40) << QPoint(0, 100) << QSize(100, 50) << 1.25;
    QTest::newRow("letterbox offset 500") << QSize(1000, 1000) << QSize(800, 1600) << QPoint(80, 400)
                                          << QSize(80, 40) << QPoint(100, 0) << QSize(100, 50) << 1.25;
    // With a scale of 2.5 every value ends in a half: 1 gives 2.5 and becomes 3, 3 gives 7.5 and
    // becomes 8, 31 gives 77.5 and becomes 78. Truncation or rounding to even would fail here.
    QTest::newRow("halves away from zero") << QSize(1000, 1000) << QSize(400, 400) << QPoint(1, 3)
                                           << QSize(31, 33) << QPoint(3, 8) << QSize(78, 83) << 2.5;
}

void TestTContainer::mapping()
{
    QFETCH(QSize, source);
    QFETCH(QSize, display);
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QPoint, sourcePos);
    QFETCH(QSize, sourceSize);
    QFETCH(double, scale);

    m_surface->resize(display);
    // On the stack, the item is destroyed before cleanup and detaches itself from its parent, so
    // the host does not delete it a second time.
    TContainer item(m_surface, 1, pos, size, source, display);
    QCOMPARE(item.sourcePosition(), sourcePos);
    QCOMPARE(item.sourceItemSize(), sourceSize);
    QCOMPARE(item.sourceScale(), scale);
    QCOMPARE(item.lastMappedPos(), pos);
    QCOMPARE(item.lastMappedSize(), size);
    QCOMPARE(item.recordedPos, pos);
    QCOMPARE(item.recordedSize, size);
    QCOMPARE(item.recordedSourceFrame, source);
    QCOMPARE(item.recordedDisplayFrame, display);
}

// Clamping keeps the rectangle at least one pixel inside the 1920 x 1080 source frame on every
// side.
void TestTContainer::clampedSourceRect_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("unclamped");
    QTest::addColumn<QRect>("clamped");

    // A rectangle at the origin is shifted to (1, 1) and keeps its size, since there is room to
    // the right and below.
    QTest::newRow("top-left corner") << QPoint(0, 0) << QSize(100, 50) << QRect(0, 0, 200, 100)
                                     << QRect(1, 1, 200, 100);
    // The item reaches 40 display pixels past the surface. Its source right end would be 1800 +
    // 200 = 2000, so the width is cut to 119 and x + width stops at 1919.
    QTest::newRow("touches the right edge") << QPoint(900, 100) << QSize(100, 50) << QRect(1800, 200, 200, 100)
                                            << QRect(1800, 200, 119, 100);
    QTest::newRow("whole surface") << QPoint(0, 0) << QSize(960, 540) << QRect(0, 0, 1920, 1080)
                                   << QRect(1, 1, 1918, 1078);
}

void TestTContainer::clampedSourceRect()
{
    QFETCH(QPoint, pos);
    QFETCH(QSize, size);
    QFETCH(QRect, unclamped);
    QFETCH(QRect, clamped);
    TContainer* item = addRect(pos, size);
    QCOMPARE(item->sourceRect(false), unclamped);
    QCOMPARE(item->sourceRect(true), clamped);
    // QRect::right() is x + width - 1, so the widest permitted rectangle ends at 1918, just short
    // of the last source column, 1919.
    QVERIFY(item->sourceRect(true).right() < 1920 - 1);
}

// The source rectangle is the fixed quantity: every display size derives the geometry from it
// anew, so shrinking and growing again must not accumulate rounding errors.
void TestTContainer::displayResizeRoundTrip()
{
    TContainer* item = addRect(QPoint(100, 50), QSize(200, 100));
    const QRect source = item->sourceRect(false);
    item->updateDisplaySize(QSize(480, 270));
    QCOMPARE(item->geometry(), QRect(50, 25, 100, 50));
    QCOMPARE(item->sourceRect(false), source);
    item->updateDisplaySize(QSize(960, 540));
    QCOMPARE(item->geometry(), QRect(100, 50, 200, 100));
    QCOMPARE(item->sourceRect(false), source);

    // A surface of another aspect letterboxes: the item follows the picture.
    item->updateDisplaySize(QSize(1200, 540));
    // The 1920 x 1080 picture still fits at 960 x 540, leaving 240 spare columns. Half of them,
    // 120, lie to the left of the picture and shift the item.
    QCOMPARE(item->geometry(), QRect(100 + 120, 50, 200, 100));
    QCOMPARE(item->sourceRect(false), source);
}

// A zero width or height would mean dividing by zero in the scale, so such a frame must leave the
// last good mapping in place.
void TestTContainer::zeroFrameKeepsGeometry()
{
    TContainer* item = addRect(QPoint(100, 50), QSize(200, 100));
    item->updateDisplaySize(QSize(0, 0));
    QCOMPARE(item->geometry(), QRect(100, 50, 200, 100));
    // Only the source width is zero here, and that is enough to have the whole call ignored:
    // neither the new position nor the new size is taken over.
    item->mapToSource(QPoint(10, 10), QSize(40, 40), QSize(0, 1080), QSize(960, 540));
    QCOMPARE(item->sourceRect(false), QRect(200, 100, 400, 200));
    QVERIFY(qIsFinite(item->sourceScale()));

    // An item constructed with an empty display has no earlier mapping to fall back on, yet its
    // scale must still be finite.
    TContainer text(m_surface, 2, QString(), QFont(), 36, QSize(1920, 1080), QSize(0, 0));
    QVERIFY(qIsFinite(text.sourceScale()));
}

// The mode numbers run clockwise from the top-left corner: 2 is that corner, 3 the top edge, 4 the
// top-right corner, on to 9 for the left edge; 1 means move. The result is -1 only where a press
// would close the item.
void TestTContainer::hitZones_data()
{
    QTest::addColumn<bool>("text");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    QTest::addColumn<Qt::CursorShape>("cursor");

    // The rectangle lies at (100, 100), 200 x 100; cursors of resize zones.
    QTest::newRow("left") << false << QPoint(105, 150) << 9 << 0 << Qt::SizeHorCursor;
    QTest::newRow("right") << false << QPoint(295, 150) << 5 << 0 << Qt::SizeHorCursor;
    QTest::newRow("top") << false << QPoint(200, 105) << 3 << 0 << Qt::SizeVerCursor;
    QTest::newRow("bottom") << false << QPoint(200, 195) << 7 << 0 << Qt::SizeVerCursor;
    QTest::newRow("top-left") << false << QPoint(105, 105) << 2 << 0 << Qt::SizeFDiagCursor;
    QTest::newRow("bottom-right") << false << QPoint(295, 195) << 6 << 0 << Qt::SizeFDiagCursor;
    QTest::newRow("bottom-left") << false << QPoint(105, 195) << 8 << 0 << Qt::SizeBDiagCursor;
    // The top-right corner holds two zones that share mode 4. Only the result and the cursor tell
    // the outer resize square from the close zone just inside it.
    QTest::newRow("top-right outer square") << false << QPoint(297, 102) << 4 << 0 << Qt::SizeBDiagCursor;
    QTest::newRow("top-right close") << false << QPoint(290, 108) << 4 << -1 << Qt::PointingHandCursor;
    QTest::newRow("interior") << false << QPoint(200, 150) << 1 << 0 << Qt::OpenHandCursor;
    // A text item does not resize: its edges move it, its corner closes it.
    QTest::newRow("text left") << true << QPoint(105, 150) << 1 << 0 << Qt::ArrowCursor;
    QTest::newRow("text bottom-right") << true << QPoint(295, 195) << 1 << 0 << Qt::ArrowCursor;
    QTest::newRow("text outer square closes") << true << QPoint(297, 102) << 4 << -1 << Qt::PointingHandCursor;
}

void TestTContainer::hitZones()
{
    QFETCH(bool, text);
    QFETCH(QPoint, point);
    QFETCH(int, mode);
    QFETCH(int, result);
    QFETCH(Qt::CursorShape, cursor);

    TContainer* item = nullptr;
    if (text) {
        item = new TContainer(m_surface, 1, QString(), QFont(), 36, QSize(1920, 1080), m_surface->size());
        // Overrides the automatic text box so that the same surface points hit the same zones as
        // on the rectangle.
        item->setGeometry(100, 100, 200, 100);
    } else {
        item = addRect(QPoint(100, 100), QSize(200, 100));
    }
    // hitTest takes surface coordinates, unlike press and moveHeld elsewhere, whose points are
    // relative to the item. The call also sets the zone and cursor checked next.
    QCOMPARE(item->hitTest(point, false), result);
    QCOMPARE(item->dragZone(), mode);
    QCOMPARE(item->cursor().shape(), cursor);
}

void TestTContainer::moveDragClampsToSurface()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    press(item, QPoint(100, 50));
    // The pointer moved by (50, 30) from where it was pressed, so the item goes from (100, 100) to
    // (150, 130), and the source rectangle follows during the drag.
    moveHeld(item, QPoint(150, 80));
    QCOMPARE(item->pos(), QPoint(150, 130));
    QCOMPARE(item->sourceRect(false), QRect(300, 260, 400, 200));
    moveHeld(item, QPoint(-2000, -2000));
    QCOMPARE(item->pos(), QPoint(0, 0));
    // The far limit is the surface less the item: 960 - 200 = 760 and 540 - 100 = 440. The size
    // stays intact.
    moveHeld(item, QPoint(5000, 5000));
    QCOMPARE(item->geometry(), QRect(760, 440, 200, 100));
    release(item, QPoint(100, 50));
}

void TestTContainer::moveReportsOnRelease()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    // The spies start after the item has focus, so they count only what the drag itself emits.
    QSignalSpy moved(item, &TContainer::sMovePos);
    QSignalSpy resized(item, &TContainer::sResize);
    press(item, QPoint(100, 50));
    moveHeld(item, QPoint(110, 60));
    QCOMPARE(moved.count(), 0);
    // The item has moved by (10, 10), so its local point (100, 50) is again where the pointer
    // holds it. The final position is reported once, in display pixels.
    release(item, QPoint(100, 50));
    QCOMPARE(moved.count(), 1);
    QCOMPARE(moved.at(0).at(0).toInt(), 1);
    QCOMPARE(moved.at(0).at(1).toPoint(), QPoint(110, 110));
    QCOMPARE(resized.count(), 0);
}

// The report depends on a change of geometry, not on the release: a plain click must not look like
// an edit.
void TestTContainer::unchangedReleaseReportsNothing()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    QSignalSpy moved(item, &TContainer::sMovePos);
    QSignalSpy resized(item, &TContainer::sResize);
    press(item, QPoint(100, 50));
    release(item, QPoint(100, 50));
    QCOMPARE(moved.count() + resized.count(), 0);
}

void TestTContainer::resizeRightEdge()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    QSignalSpy resized(item, &TContainer::sResize);
    // x = 198 lies in the right-edge zone of a 200-pixel-wide item. The dragged width then equals
    // the pointer's local x, 250, not the old width plus the distance moved.
    press(item, QPoint(198, 50));
    moveHeld(item, QPoint(250, 50));
    QCOMPARE(item->geometry(), QRect(100, 100, 250, 100));
    // Never past the surface.
    moveHeld(item, QPoint(2000, 50));
    QCOMPARE(item->geometry().right(), 960);
    // Released on the edge it was dragging by.
    release(item, QPoint(item->width() - 2, 50));
    QCOMPARE(resized.count(), 1);
    // The arguments after the id are position, size, source frame and display frame, so a receiver
    // can map the rectangle by itself.
    QCOMPARE(resized.at(0).at(1).toPoint(), QPoint(100, 100));
    QCOMPARE(resized.at(0).at(2).toSize(), item->size());
    QCOMPARE(resized.at(0).at(3).toSize(), QSize(1920, 1080));
    QCOMPARE(resized.at(0).at(4).toSize(), QSize(960, 540));
}

void TestTContainer::resizeBelowMinimumKeepsThirty()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    press(item, QPoint(195, 95));
    moveHeld(item, QPoint(3, 2));
    // The pointer asks for about 3 x 2 pixels. Width and height each stop at 30, and the top-left
    // corner, opposite the dragged one, stays put.
    QCOMPARE(item->geometry(), QRect(100, 100, 30, 30));
    release(item, QPoint(3, 2));
}

void TestTContainer::leftEdgePastRightEdge()
{
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    press(item, QPoint(2, 50));
    // Local x 260 is surface x 360, well beyond the right edge. The item must neither flip over
    // nor be pushed along.
    moveHeld(item, QPoint(260, 50));
    // The old right edge (299) stays; the left edge is 30 pixels left of it.
    QCOMPARE(item->geometry().right(), 299);
    // QRect edges are inclusive, so left 269 and right 299 make a width of 31.
    QCOMPARE(item->geometry().left(), 269);
    release(item, QPoint(2, 50));
}

// The outermost corner square closes a text item but resizes a rectangle; a rectangle closes only
// from the zone further in.
void TestTContainer::closeZoneTextAgainstRectangle()
{
    auto* text = new TContainer(m_surface, 7, QStringLiteral("Hi"), QFont(), 36, QSize(1920, 1080),
                                m_surface->size());
    text->show();
    focusItem(text);
    QSignalSpy textDeleted(text, &TContainer::sDeleteMe);
    QPointer<TContainer> guard(text);
    press(text, QPoint(text->width() - 2, 2));
    QCOMPARE(textDeleted.count(), 1);
    // The signal comes at once, while the object goes only when the event loop runs, hence the
    // retrying check on the guard.
    QTRY_VERIFY(guard.isNull());

    TContainer* rect = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(rect);
    QSignalSpy rectDeleted(rect, &TContainer::sDeleteMe);
    press(rect, QPoint(198, 2));
    QCOMPARE(rectDeleted.count(), 0);
    QCOMPARE(rect->dragZone(), 4);
    release(rect, QPoint(198, 2));
    // Local (191, 9) is surface (291, 109), inside the close zone. The item may be on its way to
    // deletion after this press and is not touched again.
    press(rect, QPoint(191, 9));
    QCOMPARE(rectDeleted.count(), 1);
}

void TestTContainer::deleteKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("deleteSelf");
    QTest::newRow("Delete, self") << int(Qt::Key_Delete) << true;
    QTest::newRow("Backspace, self") << int(Qt::Key_Backspace) << true;
    QTest::newRow("Delete, kept") << int(Qt::Key_Delete) << false;
    QTest::newRow("Backspace, kept") << int(Qt::Key_Backspace) << false;
}

// Both keys act alike. With deleteSelf off, the item survives and emits sNoNeedDelete instead of
// sDeleteMe, leaving the decision to the receiver.
void TestTContainer::deleteKeys()
{
    QFETCH(int, key);
    QFETCH(bool, deleteSelf);
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    item->setDeleteSelf(deleteSelf);
    focusItem(item);
    QPointer<TContainer> guard(item);
    QSignalSpy deleteMe(item, &TContainer::sDeleteMe);
    QSignalSpy keep(item, &TContainer::sNoNeedDelete);
    // The key goes to whichever widget really holds the focus, so the test also covers how keys
    // reach the item.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(deleteMe.count(), deleteSelf ? 1 : 0);
    QCOMPARE(keep.count(), deleteSelf ? 0 : 1);
    // Carries out pending deleteLater calls now, so the guard can be checked without waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(guard.isNull(), deleteSelf);
}

// Ctrl with an arrow moves the item by one display pixel. Shift with an arrow moves its right or
// bottom edge, so left and up shrink it.
void TestTContainer::nudges_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("ctrl right") << int(Qt::Key_Right) << int(Qt::ControlModifier) << QRect(101, 100, 200, 100);
    QTest::newRow("ctrl left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << QRect(99, 100, 200, 100);
    QTest::newRow("ctrl up") << int(Qt::Key_Up) << int(Qt::ControlModifier) << QRect(100, 99, 200, 100);
    QTest::newRow("ctrl down") << int(Qt::Key_Down) << int(Qt::ControlModifier) << QRect(100, 101, 200, 100);
    QTest::newRow("shift right") << int(Qt::Key_Right) << int(Qt::ShiftModifier) << QRect(100, 100, 201, 100);
    QTest::newRow("shift left") << int(Qt::Key_Left) << int(Qt::ShiftModifier) << QRect(100, 100, 199, 100);
    QTest::newRow("shift down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << QRect(100, 100, 200, 101);
    QTest::newRow("shift up") << int(Qt::Key_Up) << int(Qt::ShiftModifier) << QRect(100, 100, 200, 99);
}

void TestTContainer::nudges()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QRect, geometry);
    TContainer* item = addRect(QPoint(100, 100), QSize(200, 100));
    focusItem(item);
    // Keyboard moves are reported through sResize as well, unlike mouse moves, which use sMovePos.
    QSignalSpy resized(item, &TContainer::sResize);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(item->geometry(), geometry);
    QCOMPARE(resized.count(), 1);
    QCOMPARE(resized.at(0).at(1).toPoint(), geometry.topLeft());
    QCOMPARE(resized.at(0).at(2).toSize(), geometry.size());
    // Mapped at once: the source rectangle follows the nudge.
    QCOMPARE(item->sourceRect(false), QRect(geometry.x() * 2, geometry.y() * 2, geometry.width() * 2,
                                            geometry.height() * 2));
}

// The hub is one shared object that broadcasts to every connected item, so each item has to filter
// by its own id.
void TestTContainer::controlsSlotsOwnIdOnly()
{
    auto* item = new TContainer(m_surface, 3, QStringLiteral("abc"), QFont(QStringLiteral("Arial")), 36,
                                QSize(1920, 1080), m_surface->size());
    Controls* hub = Controls::instance();
    hub->emitText(4, QStringLiteral("other"));
    hub->emitOpacity(4, 50);
    hub->emitFontSize(4, 12);
    hub->emitFontColor(4, Qt::red);
    QCOMPARE(item->itemText(), QStringLiteral("abc"));
    QCOMPARE(item->itemTransparency(), 0);
    QCOMPARE(item->itemFontSize(), 36);
    QCOMPARE(item->itemColor(), QColor(Qt::black));

    // Surrounding whitespace and the newline are stripped before the text is stored.
    hub->emitText(3, QStringLiteral("  mine \n"));
    hub->emitOpacity(3, 50);
    hub->emitFontSize(3, 48);
    hub->emitFontColor(3, Qt::red);
    // The font arrives with size 10 after the size was set to 48. The item takes the font but
    // keeps its own size, so this order of calls matters.
    hub->emitFont(3, QFont(QStringLiteral("Courier"), 10));
    QCOMPARE(item->itemText(), QStringLiteral("mine"));
    QCOMPARE(item->itemTransparency(), 50);
    QCOMPARE(item->itemFontSize(), 48);
    QCOMPARE(item->itemFont().pointSize(), 48);
    QCOMPARE(item->itemColor(), QColor(Qt::red));

    // Regions listen to nothing.
    TContainer* region = addRect(QPoint(10, 10), QSize(60, 60));
    // Gives the region the matching id, so that an unchanged opacity shows it ignores the hub
    // altogether and not merely because the id differs.
    region->itemId = 3;
    hub->emitOpacity(3, 70);
    QCOMPARE(region->itemTransparency(), 0);
}

void TestTContainer::textBoxFollowsText()
{
    auto* item = new TContainer(m_surface, 1, QString(), QFont(QStringLiteral("Arial")), 36, QSize(1920, 1080),
                                m_surface->size());
    // The first box is 1/3.5 of the picture, centred.
    QCOMPARE(item->sourceItemSize(), QSize(548, 308));
    QCOMPARE(item->size(), QSize(274, 154));
    QCOMPARE(item->pos(), QPoint((960 - 274) / 2, (540 - 154) / 2));
    item->relayoutText();
    QCOMPARE(item->sourceItemSize(), QSize(548, 308)); // empty text: no relayout

    Controls::instance()->emitText(1, QStringLiteral("Hello\n\nWorld"));
    // Measuring with the same family and size keeps the test independent of installed fonts: if
    // Arial is replaced, both sides get the same substitute.
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(36);
    const QFontMetrics metrics(font);
    // The box is as wide as its longest line and three lines high, because the blank line counts
    // too, plus 4 pixels each way. These are source pixels.
    const QSize expected(std::max(metrics.horizontalAdvance(QStringLiteral("Hello")),
                                  metrics.horizontalAdvance(QStringLiteral("World"))) + 4,
                         3 * metrics.height() + 4);
    // Shown at half size; on the video the box keeps the room its text takes.
    QCOMPARE(item->size(), QSize(qRound(expected.width() / 2.0), qRound(expected.height() / 2.0)));
    // The source size must come from the text, not from the rounded display size: a width of 101
    // shows as 51, which mapped back would give 102.
    QCOMPARE(item->sourceItemSize(), expected);

    // Moved to the surface's edge, a longer text stays on the surface.
    item->move(900, 500);
    Controls::instance()->emitText(1, QStringLiteral("A much longer line of text"));
    QVERIFY(item->geometry().right() <= 960);
    QVERIFY(item->geometry().bottom() <= 540);
}

// New text items step 2 pixels aside so that they don't hide each other. After the eleventh, at
// 20, the offset starts again at 0.
void TestTContainer::cascadeSequence()
{
    QVector<int> offsets;
    for (int i = 0; i < 13; ++i) {
        // Each item dies before the next is built, so the offset cannot depend on how many items
        // exist. It must also start at 0 here although earlier tests created text items on their
        // own surfaces.
        TContainer item(m_surface, i + 1, QString(), QFont(), 36, QSize(1920, 1080), m_surface->size());
        offsets << item.pos().x() - (960 - item.width()) / 2;
    }
    QCOMPARE(offsets, (QVector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 0, 2}));
}

void TestTContainer::focusPublishesThroughControls()
{
    QSignalSpy textValues(Controls::instance(), &Controls::sTextValueChange);
    QSignalSpy widgetValues(Controls::instance(), &Controls::sWidgetValue);
    auto* text = new TContainer(m_surface, 5, QStringLiteral("T"), QFont(), 36, QSize(1920, 1080),
                                m_surface->size());
    text->activate();
    // A lower bound, since activation may publish more than once; only the last values matter.
    QVERIFY(textValues.count() >= 1);
    QCOMPARE(textValues.last().at(0).toInt(), 5);
    QCOMPARE(textValues.last().at(1).toString(), QStringLiteral("T"));
    QVERIFY(text->isFocused());

    auto* rect = new TContainer(m_surface, 6, QPoint(100, 100), QSize(200, 100), QSize(1920, 1080),
                                m_surface->size());
    rect->show();
    auto* other = new TContainer(m_surface, 7, QPoint(500, 100), QSize(200, 100), QSize(1920, 1080),
                                 m_surface->size());
    other->show();
    // Takes the focus away from the first rectangle, so the press below meets an unfocused item.
    focusItem(other);
    QVERIFY(!rect->isFocused());
    // A press on an unfocused item focuses it, publishes it and starts a drag at once.
    press(rect, QPoint(100, 50));
    QVERIFY(rect->isFocused());
    QCOMPARE(widgetValues.last().at(0).toInt(), 6);
    QCOMPARE(widgetValues.last().at(1).value<ShapeType>(), ShapeRectangle);
    // The published value is in display pixels; the same position in source pixels would be 200.
    QCOMPARE(widgetValues.last().at(2).toDouble(), 100.0);
    moveHeld(rect, QPoint(120, 50));
    QCOMPARE(rect->pos(), QPoint(120, 100));
    release(rect, QPoint(120, 50));
    rect->clearFocusMark();
    QVERIFY(!rect->isFocused());
}

void TestTContainer::paintedFill()
{
    m_surface->addItem(QRect(500, 100, 200, 100), 0);
    m_surface->addItem(QRect(100, 100, 200, 100), 0);
    // The list keeps the order of insertion, and the item added last has the focus. The first one
    // is therefore the unfocused region at x = 500.
    TContainer* plainRegion = m_surface->itemList().at(0);
    TContainer* focusedRegion = m_surface->itemList().at(1);
    plainRegion->setFilled(false);
    QVERIFY(!plainRegion->isFocused());
    QVERIFY(focusedRegion->isFocused());
    // Blending the fill colour into a single transparent pixel of the same format gives the exact
    // expected value, including any rounding by the painter.
    QImage expected(1, 1, QImage::Format_ARGB32);
    expected.fill(Qt::transparent);
    {
        QPainter painter(&expected);
        painter.fillRect(0, 0, 1, 1, QColor(200, 0, 0, 100));
    }

    QImage canvas(960, 540, QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        // draw paints in surface coordinates, so a canvas of the surface's size shows both regions
        // at their real places.
        focusedRegion->draw(&painter);
        plainRegion->draw(&painter);
    }
    QCOMPARE(canvas.pixelColor(200, 150), expected.pixelColor(0, 0));
    QCOMPARE(canvas.pixelColor(600, 150).alpha(), 0);
    // The frame is grey on both.
    QCOMPARE(canvas.pixelColor(600, 100), QColor(165, 165, 165));

    // The surface paints them the same way on screen.
    const QImage shot = m_host->grab().toImage();
    // On screen the fill mixes with the background, so redness is tested with a margin. The sample
    // points assume that the surface starts at the host's origin and that one image pixel is one
    // widget pixel.
    const QColor inside = shot.pixelColor(200, 150);
    const QColor outside = shot.pixelColor(600, 150);
    QVERIFY2(inside.red() > inside.green() + 40, qPrintable(inside.name()));
    // The inside of the unfilled region must equal a spot that no item covers.
    QCOMPARE(outside, shot.pixelColor(50, 400));
}

void TestTContainer::copyCarriesGeometryAndPoints()
{
    const QVector<QPoint> global{m_surface->mapToGlobal(QPoint(110, 110)), m_surface->mapToGlobal(QPoint(200, 110)),
                                 m_surface->mapToGlobal(QPoint(150, 180))};
    auto* polygon = new TContainer(m_surface, 9, global, QPoint(100, 100), QSize(120, 100), QSize(1920, 1080),
                                   m_surface->size());
    polygon->setFilled(false);
    polygon->setDeleteSelf(false);
    // The surface points are computed only after control returns to the event loop, so the copy
    // has to wait for them or it would carry none.
    QTRY_COMPARE(polygon->surfacePoints().size(), 3);

    // The copy has no parent and stays hidden: it is a snapshot of the item's state, never part of
    // the surface.
    TContainer copy(*polygon);
    QCOMPARE(copy.parentWidget(), nullptr);
    QCOMPARE(copy.itemId, 9);
    QCOMPARE(copy.shapeType, ShapePolygon);
    QCOMPARE(copy.geometry(), QRect(100, 100, 120, 100));
    QCOMPARE(copy.sourceRect(false), polygon->sourceRect(false));
    QCOMPARE(copy.recordedPos, QPoint(100, 100));
    QCOMPARE(copy.recordedSize, QSize(120, 100));
    QCOMPARE(copy.globalPoints(), global);
    QCOMPARE(copy.surfacePoints(), polygon->surfacePoints());
    QVERIFY(!copy.isFilled());
    QCOMPARE(copy.itemTransparency(), 0);
    QVERIFY(copy.isHidden());
}

void TestTContainer::polygonPointsAndScaledPolygon()
{
    const QVector<QPoint> global{m_surface->mapToGlobal(QPoint(110, 110)), m_surface->mapToGlobal(QPoint(200, 110)),
                                 m_surface->mapToGlobal(QPoint(150, 180))};
    auto* polygon = new TContainer(m_surface, 1, global, QPoint(100, 100), QSize(120, 100), QSize(1920, 1080),
                                   m_surface->size());
    polygon->show();
    // Right after construction the points are not yet mapped; code that reads them too early gets
    // an empty list.
    QVERIFY(polygon->surfacePoints().isEmpty());
    QTRY_COMPARE(polygon->surfacePoints(), (QVector<QPoint>{{110, 110}, {200, 110}, {150, 180}}));
    // The scaled polygon is in source pixels: each surface point times 2, so (110, 110) becomes
    // (220, 220).
    QCOMPARE(polygon->scaledPolygon(), QPolygonF(QVector<QPointF>{{220, 220}, {400, 220}, {300, 360}}));
    // Not resizable: its edges move it.
    QCOMPARE(polygon->hitTest(QPoint(105, 150), false), 0);
    QCOMPARE(polygon->dragZone(), 1);

    // Dragged, the outline goes along.
    focusItem(polygon);
    press(polygon, QPoint(60, 50));
    // The drag of (10, 10) must shift every outline point along with the box.
    moveHeld(polygon, QPoint(70, 60));
    release(polygon, QPoint(70, 60));
    QCOMPARE(polygon->surfacePoints(), (QVector<QPoint>{{120, 120}, {210, 120}, {160, 190}}));

    // The surface halves: the outline follows the picture.
    polygon->updateDisplaySize(QSize(480, 270));
    QCOMPARE(polygon->surfacePoints(), (QVector<QPoint>{{60, 60}, {105, 60}, {80, 95}}));
    // At 480 x 270 the scale is 4, so (105, 60) gives (420, 240). That is the value the dragged
    // outline had at full size, 210 * 2 and 120 * 2.
    QCOMPARE(polygon->scaledPolygon(), QPolygonF(QVector<QPointF>{{240, 240}, {420, 240}, {320, 380}}));
}

// Supplies main() with the QApplication that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestTContainer)
#include "tst_tcontainer.moc"
