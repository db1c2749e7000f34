/*
 * Tests frameless dialogs at two levels. The table tests call the pure geometry functions for edge
 * zones, stretching and drag limits, and the rest show real BaseDialog and ugBaseDialog windows
 * and send them mouse, key and focus events. A drag or stretch runs as press, moves and release,
 * with positions given in screen coordinates because the window moves under the cursor in between.
 * The remaining tests cover sizes, the dimming layer and the shadow effects, partly by reading
 * pixels from a grabbed image.
 */
#include <QtTest>

#include "dialogs/basedialog.h"
#include "dialogs/customshadoweffect.h"
#include "dialogs/framelessgeometry.h"
#include "upgrade/ugbasedialog.h"

#include <QFrame>
#include <QLabel>
#include <QGraphicsDropShadowEffect>
#include <QPushButton>
#include <QScreen>

using namespace FramelessGeometry;

namespace {

// Exposes the content frame the way subclasses use it.
class FormDialog : public BaseDialog
{
public:
    explicit FormDialog(QWidget* parent = nullptr, bool margins = true)
        : BaseDialog(parent, margins)
    {
    }
    // m_pMainFrame is a member inherited from BaseDialog; this getter lets test code outside the
    // class size the frame and put children in it.
    QFrame* frame() const { return m_pMainFrame; }
};

// Sends the event straight to the widget and returns after it has been handled. The local position
// is worked out anew for each call, so it stays right after the window has moved.
void sendMouse(QWidget* w, QEvent::Type type, const QPoint& global, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the buttons still held after the event, so a release carries none. Passing
    // Qt::NoButton with a move gives a plain hover.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, w->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// The dimming overlay: the one child of the central widget that is
// neither the caption nor the content frame.
QWidget* maskLayerOf(BaseDialog* dialog)
{
    auto* central = dialog->findChild<QWidget*>(QStringLiteral("mainCentralWidget"));
    const auto children = central->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // An empty object name marks the overlay, so giving another direct child no name would
        // make this helper return the wrong widget.
        if (child->objectName().isEmpty())
            return child;
    }
    return nullptr;
}

// A standard-dialog set-up: hidden caption, caption drag, 24 px zone.
void makeStandard(FormDialog& dialog, int captionHeight = 24)
{
    dialog.showCaption(false);
    dialog.enableCaptionCanMove(true);
    dialog.setCaptionHeight(captionHeight);
    // With the 20 px margin on each side this gives a window of 400 x 161. The frame is sized
    // first because useFrameSize() takes the window size from it.
    dialog.frame()->resize(360, 121);
    dialog.useFrameSize();
}

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT
private slots:
    void edgeZones_data();
    void edgeZones();
    void stretchGeometry_data();
    void stretchGeometry();
    void dragClamp_data();
    void dragClamp();

    void buildsTree();
    void sizesFromFrame();
    void centresOverParentWindow();
    void captionDragMovesWindow_data();
    void captionDragMovesWindow();
    void focusLossEndsDrag();
    void dragUpwardsIsPulledBack();
    void withoutMarginsIgnoresCaptionAndEdges();
    void cannotMoveIgnoresMoves();
    void stretchFromRightAndLeftEdges();
    void doubleClickMaximisesAndRestores();
    void keysAreSwallowedUnlessNeeded();
    void maskLayerGeometry();
    void noUseMaskLayerPropertyNotifiesEveryWrite();
    void shadowEffectAlpha_data();
    void shadowEffectAlpha();

    void ugDialogDrag();
    void ugDialogDefaults();

    void customShadowBounds();
    void customShadowWithoutSizeDrawsSourceOnly();
};

void TestBaseDialog::edgeZones_data()
{
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cursorEdges");
    QTest::addColumn<int>("pressEdges");
    QTest::addColumn<int>("cursor");

    // QRect::right() is left + width - 1, here 100 + 400 - 1 = 499; the distances in the rows
    // below are counted from that pixel.
    const QRect g(100, 100, 400, 300); // right 499, bottom 399
    QTest::newRow("centre") << g << QPoint(300, 250) << 0 << 0 << int(Qt::ArrowCursor);
    // The edges are bits that add up: right 1, bottom 2, left 4, top 8. The bottom-right corner is
    // therefore 1 + 2 = 3.
    QTest::newRow("bottom-right") << g << QPoint(490, 390) << 3 << 3 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-left") << g << QPoint(105, 105) << 12 << 12 << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << g << QPoint(495, 110) << 9 << 9 << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << g << QPoint(110, 395) << 6 << 6 << int(Qt::SizeBDiagCursor);
    QTest::newRow("right") << g << QPoint(490, 250) << 1 << 1 << int(Qt::SizeHorCursor);
    QTest::newRow("bottom") << g << QPoint(300, 390) << 2 << 2 << int(Qt::SizeVerCursor);
    // 119 is 19 px in from the left edge and still counts, while 120, the "left boundary" row, no
    // longer does.
    QTest::newRow("left") << g << QPoint(119, 250) << 4 << 4 << int(Qt::SizeHorCursor);
    QTest::newRow("top") << g << QPoint(300, 119) << 8 << 8 << int(Qt::SizeVerCursor);
    QTest::newRow("left boundary") << g << QPoint(120, 250) << 0 << 0 << int(Qt::ArrowCursor);
    // 17 px left of the right edge: arrow on hover, yet a press stretches.
    QTest::newRow("right 17px") << g << QPoint(482, 250) << 0 << 1 << int(Qt::ArrowCursor);
    // The bottom edge is at 399, so 382 is 17 px above it: too far for the hover zone but inside
    // the press zone.
    QTest::newRow("bottom 17px") << g << QPoint(300, 382) << 0 << 2 << int(Qt::ArrowCursor);
    QTest::newRow("right 15px") << g << QPoint(484, 250) << 0 << 1 << int(Qt::ArrowCursor);
    // With the row above this pins the hover limit on the right: 15 px from 499 is outside, 14 px
    // is inside.
    QTest::newRow("right 14px") << g << QPoint(485, 250) << 1 << 1 << int(Qt::SizeHorCursor);
}

void TestBaseDialog::edgeZones()
{
    QFETCH(QRect, geometry);
    QFETCH(QPoint, point);
    QFETCH(int, cursorEdges);
    QFETCH(int, pressEdges);
    QFETCH(int, cursor);

    // One function serves both zones; only the width passed in differs. The cursor shape is then
    // derived from the hover result, not from the press result.
    QCOMPARE(edgesAt(geometry, point, CursorSideZoneWidth), cursorEdges);
    QCOMPARE(edgesAt(geometry, point, PressSideZoneWidth), pressEdges);
    QCOMPARE(int(cursorForEdges(cursorEdges)), cursor);
}

void TestBaseDialog::stretchGeometry_data()
{
    QTest::addColumn<int>("edges");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");

    // Press geometry (100, 100, 400, 300); minimum 300 x 200.
    QTest::newRow("right grows") << 1 << QPoint(50, 0) << QRect(100, 100, 450, 300);
    // Dragging the right edge does not respect the minimum here: 400 - 350 = 50, well below 300.
    // Only the left and top edges are clamped.
    QTest::newRow("right not clamped") << 1 << QPoint(-350, 0) << QRect(100, 100, 50, 300);
    QTest::newRow("bottom grows") << 2 << QPoint(0, 40) << QRect(100, 100, 400, 340);
    QTest::newRow("left grows") << 4 << QPoint(-30, 0) << QRect(70, 100, 430, 300);
    // Moving by 250 would leave a width of 150. The width is held at 300 and x is worked back from
    // the fixed right edge: 499 - 300 + 1 = 200.
    QTest::newRow("left clamped") << 4 << QPoint(250, 0) << QRect(200, 100, 300, 300);
    QTest::newRow("top shrinks") << 8 << QPoint(0, 60) << QRect(100, 160, 400, 240);
    // Same rule downwards: the height stops at 200, so the top becomes 399 - 200 + 1 = 200.
    QTest::newRow("top clamped") << 8 << QPoint(0, 500) << QRect(100, 200, 400, 200);
    QTest::newRow("bottom-right") << 3 << QPoint(10, 20) << QRect(100, 100, 410, 320);
    QTest::newRow("top-left clamped") << 12 << QPoint(400, 400) << QRect(200, 200, 300, 200);
}

void TestBaseDialog::stretchGeometry()
{
    QFETCH(int, edges);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    const QRect result = stretchedGeometry(QRect(100, 100, 400, 300), edges, delta, QSize(300, 200));
    QCOMPARE(result, expected);
    // Clamping must stop the moving edge, not push the window along, so the opposite edge has to
    // stay where it was at the press.
    if (edges & EdgeLeft)
        QCOMPARE(result.right(), 499);
    if (edges & EdgeTop)
        QCOMPARE(result.bottom(), 399);
}

void TestBaseDialog::dragClamp_data()
{
    QTest::addColumn<QPoint>("target");
    QTest::addColumn<QPoint>("expected");
    // Available bottom 1039, combined screen width 1920.
    QTest::newRow("free") << QPoint(300, 300) << QPoint(300, 300);
    QTest::newRow("top -49 stays") << QPoint(10, -49) << QPoint(10, -49);
    // The limit jumps: up to -49 the position is kept, from -50 on it becomes -40. A window
    // dragged slowly upwards therefore springs back 10 px.
    QTest::newRow("top -50 pulled back") << QPoint(10, -50) << QPoint(10, -40);
    QTest::newRow("far above") << QPoint(10, -900) << QPoint(10, -40);
    // At least 50 px must stay above the bottom of the available area: 1039 - 50 = 989.
    QTest::newRow("too far down") << QPoint(10, 1000) << QPoint(10, 989);
    QTest::newRow("just above bottom") << QPoint(10, 989) << QPoint(10, 989);
    QTest::newRow("too far right") << QPoint(1870, 10) << QPoint(1870, 10);
    // 1920 - 50 = 1870 is the largest x, so 50 px stay reachable at the right.
    QTest::newRow("right limit") << QPoint(1871, 10) << QPoint(1870, 10);
    QTest::newRow("no left limit") << QPoint(-5000, 10) << QPoint(-5000, 10);
}

void TestBaseDialog::dragClamp()
{
    QFETCH(QPoint, target);
    QFETCH(QPoint, expected);
    QCOMPARE(clampDragPosition(target, 1039, 1920), expected);
}

void TestBaseDialog::buildsTree()
{
    FormDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(dialog.frame()->objectName(), QStringLiteral("baseMainFrame"));
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("mainCaptionTitle")));
    auto* close = dialog.findChild<QPushButton*>(QStringLiteral("mainCaptionCloseBtn"));
    QVERIFY(close);
    // A null pixmap would mean that the image resource is not built into the test program.
    QVERIFY(!QPixmap(QStringLiteral(":/image/main_window_shadow.png")).isNull());

    dialog.resize(400, 300);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A white box with the shadow in the 20-pixel margin, darker below it
    // than beside it, and nothing at the corner; none once the corners are
    // rounded (the box then draws no background).
    const auto alphaAt = [&dialog](int x, int y) { return qAlpha(dialog.grab().toImage().pixel(x, y)); };
    QCOMPARE(dialog.grab().toImage().pixelColor(200, 150), QColor(Qt::white));
    // The window is 400 x 300 and the box inside the margin ends at x 379 and y 279, so both
    // points lie 3 px outside it. alphaAt grabs the dialog on each call, so the check after
    // setBorderRadius() sees the new look.
    QVERIFY(alphaAt(200, 282) > alphaAt(382, 150));
    QVERIFY(alphaAt(382, 150) > 0);
    QCOMPARE(alphaAt(2, 2), 0);
    dialog.setBorderRadius(8);
    QCOMPARE(alphaAt(200, 282), 0);

    // The caption's close button has to work without any wiring by the subclass.
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestBaseDialog::sizesFromFrame()
{
    FormDialog dialog;
    makeStandard(dialog);
    // 360 + 2 x 20 = 400 and 121 + 2 x 20 = 161.
    QCOMPARE(dialog.size(), QSize(400, 161));

    dialog.setWindowSize(200, 100);
    // setWindowSize() takes the size of the content; the margins are added on top.
    QCOMPARE(dialog.size(), QSize(240, 140));

    // Built without margins, so content size and window size are the same.
    FormDialog bare(nullptr, false);
    bare.showCaption(false);
    bare.setWindowSize(200, 100);
    QCOMPARE(bare.size(), QSize(200, 100));

    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // frameGeometry() gives the content frame in screen coordinates, without the shadow margin,
    // and not the outer window rectangle as a plain QWidget would.
    QCOMPARE(dialog.frameGeometry(), QRect(dialog.pos() + QPoint(20, 20), dialog.frame()->size()));
}

void TestBaseDialog::centresOverParentWindow()
{
    QWidget owner;
    owner.setGeometry(100, 50, 600, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    FormDialog dialog(&owner);
    makeStandard(dialog);
    const QPoint origin = owner.mapToGlobal(QPoint(0, 0));
    // The dialog is already centred before it is shown. Integer division applies: (600 - 400) / 2
    // = 100 and (400 - 161) / 2 = 119.
    QCOMPARE(dialog.pos(), QPoint(origin.x() + (600 - 400) / 2, origin.y() + (400 - 161) / 2));
}

void TestBaseDialog::captionDragMovesWindow_data()
{
    QTest::addColumn<int>("captionHeight");
    QTest::addColumn<int>("pressY");
    QTest::addColumn<bool>("moves");
    // The zone starts at the window's top edge and includes the 20 px margin: 20 + 24 = 44, so y
    // 43 drags and y 44 does not.
    QTest::newRow("inside 24 px zone") << 24 << 43 << true;
    QTest::newRow("below 24 px zone") << 24 << 44 << false;
    // A hidden caption's height still sizes the zone: top 68 px for 48.
    QTest::newRow("inside 48 px zone") << 48 << 67 << true;
    QTest::newRow("below 48 px zone") << 48 << 68 << false;
}

void TestBaseDialog::captionDragMovesWindow()
{
    QFETCH(int, captionHeight);
    QFETCH(int, pressY);
    QFETCH(bool, moves);

    FormDialog dialog;
    makeStandard(dialog, captionHeight);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    // x 150 is well away from the sides, so only the height of the press decides the result.
    const QPoint press = start + QPoint(150, pressY);
    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(30, 20));
    sendMouse(&dialog, QEvent::MouseButtonRelease, press + QPoint(30, 20));
    QCOMPARE(dialog.pos(), moves ? start + QPoint(30, 20) : start);

    // After the release, moves no longer drag.
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(80, 80));
    QCOMPARE(dialog.pos(), moves ? start + QPoint(30, 20) : start);
}

void TestBaseDialog::focusLossEndsDrag()
{
    FormDialog dialog;
    makeStandard(dialog);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    // y 10 is in the shadow margin above the frame, which still belongs to the caption zone, so
    // this press does start a drag.
    const QPoint press = start + QPoint(150, 10);
    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    // Sent by hand, since losing the window focus for real would depend on the window system.
    // Without this reset a drag whose release never arrives would stay active.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(&dialog, &focusOut);
    // The button is still down, yet the drag is over.
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(30, 30));
    QCOMPARE(dialog.pos(), start);
}

void TestBaseDialog::dragUpwardsIsPulledBack()
{
    FormDialog dialog;
    makeStandard(dialog);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    const QPoint press = dialog.pos() + QPoint(150, 10);
    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    // The window starts at y 100, so the pointer's -149 puts it at -49, the last value that is
    // kept. The next move asks for -60 and is pulled back to -40.
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(0, -149));
    QCOMPARE(dialog.pos().y(), -49);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(0, -160));
    QCOMPARE(dialog.pos().y(), -40);

    // Right limit: combined screen width minus 50.
    int totalWidth = 0;
    // Widths are summed over all screens, as the right limit covers the whole row of screens and
    // not just the one the dialog is on.
    for (const QScreen* screen : QGuiApplication::screens())
        totalWidth += screen->geometry().width();
    const QPoint now = dialog.pos();
    // (150, 10) is where the window was gripped at the press. Adding it to the current position
    // gives a pointer that would leave the window in place, and the move then goes a full screen
    // row to the right.
    const QPoint cursor = now + QPoint(150, 10);
    sendMouse(&dialog, QEvent::MouseMove, cursor + QPoint(totalWidth, 0));
    QCOMPARE(dialog.pos().x(), totalWidth - 50);
    sendMouse(&dialog, QEvent::MouseButtonRelease, cursor);
}

void TestBaseDialog::withoutMarginsIgnoresCaptionAndEdges()
{
    // Caption drag, double click and stretching are all switched on below, yet without margins
    // none of them may react.
    FormDialog dialog(nullptr, false);
    dialog.showCaption(false);
    dialog.enableCaptionCanMove(true);
    dialog.enableCaptionCanDBClick(true);
    dialog.enableStretch(true);
    dialog.setWindowSize(300, 200);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect start = dialog.geometry();

    const QPoint press = start.topLeft() + QPoint(5, 5); // caption and corner zone
    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(40, 40));
    sendMouse(&dialog, QEvent::MouseButtonRelease, press + QPoint(40, 40));
    QCOMPARE(dialog.geometry(), start);

    // y 5 would be inside the caption zone of a dialog with margins.
    QTest::mouseDClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(100, 5));
    QVERIFY(!dialog.isMaximized());
}

void TestBaseDialog::cannotMoveIgnoresMoves()
{
    FormDialog dialog;
    makeStandard(dialog);
    // Stretching is enabled so that the test shows setCanMove(false) overriding it too, and not
    // merely the caption drag.
    dialog.enableStretch(true);
    dialog.setCanMove(false);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect start = dialog.geometry();

    const QPoint press = start.topLeft() + QPoint(150, 10);
    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(40, 40));
    QCOMPARE(dialog.geometry(), start);
    // Not even the cursor follows the edge zones.
    sendMouse(&dialog, QEvent::MouseMove, start.bottomRight() - QPoint(2, 2));
    // The pointer is 2 px from the bottom-right corner, where a movable dialog would show a
    // diagonal resize cursor.
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    sendMouse(&dialog, QEvent::MouseButtonRelease, press);
}

void TestBaseDialog::stretchFromRightAndLeftEdges()
{
    FormDialog dialog;
    dialog.showCaption(false);
    // The minimum belongs to the frame; for the window the margins come on top, 200 + 40 = 240
    // wide.
    dialog.frame()->setMinimumSize(200, 100);
    dialog.setWindowSize(400, 300);
    dialog.enableStretch(true);
    // Without mouse tracking Qt sends moves only while a button is down, so no hover cursor could
    // appear. The frame covers most of the dialog and needs it as well.
    QVERIFY(dialog.hasMouseTracking());
    QVERIFY(dialog.frame()->hasMouseTracking());
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect start = dialog.geometry();

    // Right edge, 17 px in: the cursor stays an arrow but the press stretches.
    const QPoint right(start.right() - 17, start.center().y());
    // A move without a button tests the hover zone alone; the press at the same point then tests
    // the wider press zone.
    sendMouse(&dialog, QEvent::MouseMove, right, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
    sendMouse(&dialog, QEvent::MouseButtonPress, right);
    sendMouse(&dialog, QEvent::MouseMove, right + QPoint(60, 0));
    sendMouse(&dialog, QEvent::MouseButtonRelease, right + QPoint(60, 0));
    // Only the width grows, by exactly the distance moved; the top-left corner stays.
    QCOMPARE(dialog.geometry(), QRect(start.topLeft(), start.size() + QSize(60, 0)));

    // Left edge pushed far right stops at the frame minimum + 40.
    const QRect wide = dialog.geometry();
    // 5 px in lies within both zones, so this time the cursor changes as well.
    const QPoint left(wide.left() + 5, wide.center().y());
    sendMouse(&dialog, QEvent::MouseMove, left, Qt::NoButton);
    QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
    sendMouse(&dialog, QEvent::MouseButtonPress, left);
    sendMouse(&dialog, QEvent::MouseMove, left + QPoint(1000, 0));
    sendMouse(&dialog, QEvent::MouseButtonRelease, left + QPoint(1000, 0));
    // A move of 1000 px is far more than the width of 500, so the left edge stops at the minimum
    // of 240 while the right edge has not moved.
    QCOMPARE(dialog.width(), 240);
    QCOMPARE(dialog.geometry().right(), wide.right());
}

void TestBaseDialog::doubleClickMaximisesAndRestores()
{
    FormDialog dialog;
    makeStandard(dialog, 48);
    dialog.enableCaptionCanDBClick(true);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // Below the caption zone: nothing.
    QTest::mouseDClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(100, 68));
    QVERIFY(!dialog.isMaximized());

    // Caption height + 10 maximises a normal window (any button counts) ...
    QTest::mouseDClick(&dialog, Qt::RightButton, Qt::NoModifier, QPoint(100, 58));
    // The window system may change the state only after the event has been handled, so it is
    // polled.
    QTRY_VERIFY(dialog.isMaximized());
    // ... but on a maximised window the zone is the caption height alone.
    QTest::mouseDClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(100, 58));
    // y 58 was inside the zone of the normal window (48 + 10), but the maximised one reaches only
    // to 48, so the state must not flip back.
    QVERIFY(dialog.isMaximized());
    QTest::mouseDClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    QTRY_VERIFY(!dialog.isMaximized());
    // After restoring, the top edge must be on the screen, or the caption could not be reached.
    QVERIFY(dialog.geometry().y() >= 0);
}

void TestBaseDialog::keysAreSwallowedUnlessNeeded()
{
    FormDialog dialog;
    makeStandard(dialog);
    auto* defaultButton = new QPushButton(QStringLiteral("Go"), dialog.frame());
    // In a plain QDialog, Return would click this default button and Escape would reject. That
    // makes it visible whether the keys were swallowed.
    defaultButton->setDefault(true);
    QSignalSpy clicked(defaultButton, &QPushButton::clicked);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(rejected.count(), 0);

    // A dialog that asks for the keys gets them from its first showing on.
    FormDialog keyed;
    makeStandard(keyed);
    // One switch lets Return through as well as Escape. It is set before show() so that the very
    // first key press already counts.
    keyed.setNeedESC(true);
    auto* keyedButton = new QPushButton(QStringLiteral("Go"), keyed.frame());
    keyedButton->setDefault(true);
    QSignalSpy keyedClicked(keyedButton, &QPushButton::clicked);
    QSignalSpy keyedRejected(&keyed, &QDialog::rejected);
    keyed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&keyed));
    // Return is tried before Escape because Escape closes the dialog, and no key could be tested
    // after that.
    QTest::keyClick(&keyed, Qt::Key_Return);
    QCOMPARE(keyedClicked.count(), 1);
    QTest::keyClick(&keyed, Qt::Key_Escape);
    QCOMPARE(keyedRejected.count(), 1);
    QVERIFY(!keyed.isVisible());
}

void TestBaseDialog::maskLayerGeometry()
{
    FormDialog dialog;
    makeStandard(dialog);
    dialog.setBorderRadius(16);

    // The first call may hide: the layer exists but stays hidden.
    dialog.setMaskLayer(false, false);
    QWidget* mask = maskLayerOf(&dialog);
    QVERIFY(mask);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!mask->isVisible());

    dialog.setMaskLayer(true, false);
    QVERIFY(mask->isVisible());
    // In a normal window the layer covers the content only: it starts after the 20 px margin and
    // is 2 x 20 px smaller each way.
    QCOMPARE(mask->geometry(), QRect(20, 20, dialog.width() - 40, dialog.height() - 40));
    // The corner radius is the one given to setBorderRadius(), so the dimmed area does not stick
    // out of the rounded content.
    QCOMPARE(mask->styleSheet(), QStringLiteral("background-color: rgba(16, 20, 23, 0.5); border-radius: 16px;"));

    dialog.setMaskLayer(true, true);
    // The second argument makes the layer fully transparent, yet it stays visible and so still
    // lies over the content.
    QCOMPARE(mask->styleSheet(), QStringLiteral("background-color: rgba(16, 20, 23, 0); border-radius: 16px;"));
    QVERIFY(mask->isVisible());

    dialog.setMaskLayer(false, false);
    QVERIFY(!mask->isVisible());
    // Hiding keeps the same widget, so repeated calls reuse it instead of stacking new layers.
    QCOMPARE(maskLayerOf(&dialog), mask);

    dialog.maximizedOrNormalWindow();
    QTRY_VERIFY(dialog.isMaximized());
    dialog.setMaskLayer(true, false);
    // A maximised dialog has no shadow margin, so the layer must cover the whole window. The
    // geometry is worked out at the call, not kept from before.
    QCOMPARE(mask->geometry(), QRect(QPoint(0, 0), dialog.size()));
}

void TestBaseDialog::noUseMaskLayerPropertyNotifiesEveryWrite()
{
    FormDialog dialog;
    QCOMPARE(dialog.property("m_bNoUseMaskLayer").toBool(), false);
    QSignalSpy spy(&dialog, &BaseDialog::myNoUseMaskLayerChanged);
    dialog.setNoUseMaskLayer(true);
    QVERIFY(dialog.setProperty("m_bNoUseMaskLayer", true));
    // The second write passes the value already held and still notifies. One write goes through
    // the setter and one through the property name, so both ways are covered.
    QCOMPARE(spy.count(), 2);
    QCOMPARE(dialog.getNoUseMaskLayer(), true);

    ugBaseDialog update;
    // ugBaseDialog starts with true, unlike BaseDialog. Writing true again therefore changes
    // nothing and must still emit once.
    QCOMPARE(update.property("m_bNoUseMaskLayer").toBool(), true);
    QSignalSpy updateSpy(&update, &ugBaseDialog::myNoUseMaskLayerChanged);
    update.setNoUseMaskLayer(true);
    QCOMPARE(updateSpy.count(), 1);
}

void TestBaseDialog::shadowEffectAlpha_data()
{
    QTest::addColumn<double>("opacity");
    QTest::addColumn<int>("alpha");
    // The opacity is scaled to 0..255 and the fraction dropped: 0.31 x 255 = 79.05 gives 79.
    QTest::newRow("0.31") << 0.31 << 79;
    QTest::newRow("1.0") << 1.0 << 255;
    QTest::newRow("0") << 0.0 << 0;
}

void TestBaseDialog::shadowEffectAlpha()
{
    QFETCH(double, opacity);
    QFETCH(int, alpha);

    FormDialog dialog;
    QWidget panel;
    // The widget takes ownership of an effect installed on it, so the test only looks at it and
    // does not delete it.
    dialog.setShadowEffect(&panel, opacity);
    auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(panel.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->color().alpha(), alpha);
    QCOMPARE(effect->blurRadius(), 20.0);
    QCOMPARE(effect->offset(), QPointF(0, 4));

    ugBaseDialog update;
    QWidget updatePanel;
    update.setShadowEffect(&updatePanel, opacity);
    effect = qobject_cast<QGraphicsDropShadowEffect*>(updatePanel.graphicsEffect());
    QVERIFY(effect);
    QCOMPARE(effect->color().alpha(), alpha);
}

void TestBaseDialog::ugDialogDrag()
{
    ugBaseDialog dialog;
    dialog.resize(300, 200);
    dialog.move(100, 100);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QPoint start = dialog.pos();

    // A right press does not start a drag.
    const QPoint press = start + QPoint(50, 50);
    sendMouse(&dialog, QEvent::MouseButtonPress, press, Qt::RightButton);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(20, 20), Qt::RightButton);
    sendMouse(&dialog, QEvent::MouseButtonRelease, press + QPoint(20, 20), Qt::RightButton);
    QCOMPARE(dialog.pos(), start);

    sendMouse(&dialog, QEvent::MouseButtonPress, press);
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(20, 10));
    QCOMPARE(dialog.pos(), start + QPoint(20, 10));
    // A second press while dragging keeps the first anchor.
    sendMouse(&dialog, QEvent::MouseButtonPress, press + QPoint(60, 60));
    // Had the second press set a new anchor at (60, 60), this move would count as (-30, -50).
    // Measured from the first anchor it is (30, 10).
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(30, 10));
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));
    sendMouse(&dialog, QEvent::MouseButtonRelease, press + QPoint(30, 10));
    sendMouse(&dialog, QEvent::MouseMove, press + QPoint(90, 90));
    QCOMPARE(dialog.pos(), start + QPoint(30, 10));

    // No drag while maximised.
    dialog.showMaximized();
    QTRY_VERIFY(dialog.isMaximized());
    // Taken after maximising, since that moves the window; the old start position is of no use for
    // this check.
    const QPoint maxPos = dialog.pos();
    sendMouse(&dialog, QEvent::MouseButtonPress, maxPos + QPoint(50, 50));
    sendMouse(&dialog, QEvent::MouseMove, maxPos + QPoint(90, 90));
    sendMouse(&dialog, QEvent::MouseButtonRelease, maxPos + QPoint(90, 90));
    QCOMPARE(dialog.pos(), maxPos);
}

void TestBaseDialog::ugDialogDefaults()
{
    ugBaseDialog dialog;
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
}

void TestBaseDialog::customShadowBounds()
{
    CustomShadowEffect effect;
    QCOMPARE(effect.distance(), 4.0);
    QCOMPARE(effect.blurRadius(), 10.0);
    QCOMPARE(effect.color(), QColor(0, 0, 0, 80));
    // The bounds grow on every side by distance plus blur radius, 4 + 10 = 14. So the width is 100
    // + 28 = 128 and the height 50 + 28 = 78.
    QCOMPARE(effect.boundingRectFor(QRectF(0, 0, 100, 50)), QRectF(-14, -14, 128, 78));

    QWidget widget;
    // The static helper builds and installs its own effect, with a wider and lighter look than the
    // constructor's defaults checked above.
    CustomShadowEffect::showShadow(&widget);
    auto* installed = dynamic_cast<CustomShadowEffect*>(widget.graphicsEffect());
    QVERIFY(installed);
    QCOMPARE(installed->blurRadius(), 20.0);
    QCOMPARE(installed->distance(), 6.0);
    QCOMPARE(installed->color(), QColor(200, 200, 200, 80));
}

void TestBaseDialog::customShadowWithoutSizeDrawsSourceOnly()
{
    // Paints a red 60 x 60 box on a white 120 x 120 host, with or without an effect. The effect is
    // handed to the box and dies with it when the host goes out of scope, so callers must not
    // touch their pointer after the call.
    auto render = [](CustomShadowEffect* effect) {
        QWidget host;
        host.setAutoFillBackground(true);
        QPalette palette = host.palette();
        palette.setColor(QPalette::Window, Qt::white);
        host.setPalette(palette);
        host.resize(120, 120);
        auto* box = new QWidget(&host);
        box->setAutoFillBackground(true);
        QPalette boxPalette = box->palette();
        boxPalette.setColor(QPalette::Window, Qt::red);
        box->setPalette(boxPalette);
        box->setGeometry(30, 30, 60, 60);
        if (effect) {
            effect->setParent(box);
            box->setGraphicsEffect(effect);
        }
        // Both images get the same format without an alpha channel, so comparing them looks at
        // visible colour only.
        return host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    const QImage plain = render(nullptr);
    auto* none = new CustomShadowEffect;
    // With distance and blur both 0 there is no room for a shadow around the box, and the result
    // must equal the plain image pixel for pixel.
    none->setDistance(0);
    none->setBlurRadius(0);
    QCOMPARE(render(none), plain);

    auto* shadow = new CustomShadowEffect;
    shadow->setColor(Qt::black);
    const QImage shaded = render(shadow);
    // The centre stays pure red: the shadow lies behind the box and must not tint it. The box ends
    // at x 89, so the point at x 92 checked next is 3 px beyond its edge.
    QCOMPARE(shaded.pixelColor(60, 60), QColor(Qt::red));
    // Just outside the box the shadow darkens the white background.
    QVERIFY(shaded.pixelColor(92, 60).lightness() < 255);
    // The counter-check: without an effect the same pixel is white, so the darkening comes from
    // the shadow and not from the box.
    QCOMPARE(plain.pixelColor(92, 60), QColor(Qt::white));
}

QTEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
