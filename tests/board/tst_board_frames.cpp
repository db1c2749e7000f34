/*
 * Exercises an item's selection controls by sending hand-built mouse events to them and reading
 * back the item's transform, z value and data roles. The fixture makes a fresh scene before a test
 * or data row and deletes it afterwards, so items do not leak between them. The usual path is
 * addItem(), which puts a 200 x 100 item into the scene and selects it, then the frame fetched
 * from its delegate, then drag(), which picks a tool and plays press, move and release through
 * sendMouse(). The last press position and the fake time are file-level statics.
 */
#include "board/controller/wbboardcontroller.h"
#include "board/delegates/delegatebutton.h"
#include "board/frames/wbgraphicsdelegateframe.h"
#include "board/frames/wbselectionframe.h"
#include "board/frames/wbselectrectitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "delegatetestitems.h"

#include <QGraphicsSvgItem>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {
// Contains both bits of the 0x4000 | 0x400 mask used in handleVisibility(), so the handles that
// differ there depend on the remaining bits.
constexpr unsigned kPixmapFeatures = 0x5EFF;
// Milliseconds handed to DelegateButton. It is a static because the clock is installed as a plain
// function pointer, which cannot capture a variable of the test.
qint64 s_fakeNow = 0;
qint64 fakeClock() { return s_fakeNow; }
// Kept from the last press so that the move and release events that follow carry the same
// button-down point, as in a real gesture.
QPointF s_buttonDownPos;

// The tolerance is absolute, 0.01 on each axis, because several expected corners lie at 0, where a
// relative comparison would reject harmless rounding.
bool fuzzyPoint(const QPointF& a, const QPointF& b)
{
    return qAbs(a.x() - b.x()) < 0.01 && qAbs(a.y() - b.y()) < 0.01;
}

// Delivers the event straight to the target through its scene, with no view and no hit test in
// between, so the target must already be in a scene. What lies above it does not matter.
void sendMouse(QGraphicsItem* target, QEvent::Type type, const QPointF& scenePos,
               const QPointF& lastScenePos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(scenePos);
    event.setLastScenePos(lastScenePos);
    // Has to run before the button-down point is set below, so that a press reports its own
    // position and not that of the gesture before it.
    if (type == QEvent::GraphicsSceneMousePress)
        s_buttonDownPos = scenePos;
    event.setButtonDownScenePos(button, s_buttonDownPos);
    // Mapped anew for each event: an earlier move may have shifted or turned the target, and its
    // local coordinates with it.
    event.setPos(target->mapFromScene(scenePos));
    event.setButton(button);
    // Qt lists in buttons() what is still held after the event, so a release has none while
    // button() still names the one let go.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setModifiers(modifiers);
    // Qt creates events as accepted; clearing the flag leaves it to the receiver to take the
    // event.
    event.setAccepted(false);
    target->scene()->sendEvent(target, &event);
}
}

class TstBoardFrames : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cornerGestures_data();
    void cornerGestures();
    void edgeFlips_data();
    void edgeFlips();
    void rotationSticks();
    void moveChangesTranslationOnly();
    void frameTurnedWithItem();
    void handleVisibility();
    void lockedItemHitTest();
    void cropStyle();
    void flatItemRefusesGestures();
    void resizeModeTopLeft();
    void gripSignals();
    void buttonTiming_data();
    void buttonTiming();
    void transparentButtonIgnoresPress();
    void sizeLabelText();
    void sizeLabelReadsOnALightPicture();
    void controlsFollowSelection();
    void pressSelectsThenHandsToFrame();
    void releaseWithControlKeepsOthers();
    void selectionFrameOnFirstUpdate();
    void zOrderSlotsAndBackground();
    void lockRolesOnTree();
    void deletedWhileSelected();

private:
    DelegatedTestItem* addItem(unsigned features = kPixmapFeatures);
    void drag(WbGraphicsDelegateFrame* frame, int tool, const QPointF& from, const QPointF& to);

    // Made in init() and deleted in cleanup(). Items added to it are deleted with it unless a test
    // deletes them first.
    WbGraphicsScene* m_scene = nullptr;
};

void TstBoardFrames::init()
{
    m_scene = new WbGraphicsScene(nullptr, false, nullptr);
    // The controller is a shared instance and not part of the scene, so the tool is set again for
    // every test and does not depend on what ran before.
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
}

void TstBoardFrames::cleanup()
{
    delete m_scene;
    m_scene = nullptr;
    // Done here and not at the end of buttonTiming(), because a failed check returns from the test
    // at once and would leave the frozen clock installed for the tests after it.
    DelegateButton::setClock(nullptr);
}

// Returns an item owned by the scene and already selected with its controls shown, so callers can
// ask the delegate for the frame and the close button straight away. Tests that need an unselected
// or differently shaped item build it themselves.
DelegatedTestItem* TstBoardFrames::addItem(unsigned features)
{
    auto* item = new DelegatedTestItem(features);
    m_scene->addItem(item);
    item->delegate()->selectAndShowControls();
    return item;
}

// Plays a whole gesture with a single move, so the distance dragged is to - from. The tool is set
// directly instead of being found by hit testing, and it has to be set for each drag, since the
// frame falls back to Move after the release, as cornerGestures() checks.
void TstBoardFrames::drag(WbGraphicsDelegateFrame* frame, int tool, const QPointF& from,
                          const QPointF& to)
{
    frame->setTool(tool);
    sendMouse(frame, QEvent::GraphicsSceneMousePress, from, from);
    sendMouse(frame, QEvent::GraphicsSceneMouseMove, to, from);
    sendMouse(frame, QEvent::GraphicsSceneMouseRelease, to, to);
}

void TstBoardFrames::cornerGestures_data()
{
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<qreal>("scale");
    // The item is 200 x 100, so 220 / 200 and 110 / 100 both give 1.1 and the drag runs along the
    // diagonal.
    QTest::newRow("grow by +20,+10") << QPointF(20, 10) << 1.1;
    // This drag would leave 10 x 5, a scale of 0.05. The gesture is refused as a whole, so the
    // scale stays at 1.0 and is not clamped to some smallest size.
    QTest::newRow("below minimum") << QPointF(-190, -95) << 1.0;
}

void TstBoardFrames::cornerGestures()
{
    QFETCH(QPointF, delta);
    QFETCH(qreal, scale);
    DelegatedTestItem* item = addItem();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    QVERIFY(frame);
    // A precondition of the checks below, which expect the same factor in both directions.
    QVERIFY(frame->keepsAspect());
    const QPointF corner(200, 100);
    drag(frame, WbGraphicsDelegateFrame::ResizeBottomRight, corner, corner + delta);
    QCOMPARE(item->transform().m11(), scale);
    QCOMPARE(item->transform().m22(), scale);
    // The corner opposite the dragged one is the fixed point, so the top left must still be at the
    // origin after scaling.
    QVERIFY(fuzzyPoint(item->sceneBoundingRect().topLeft(), QPointF(0, 0)));
    QCOMPARE(frame->tool(), int(WbGraphicsDelegateFrame::Move));
}

void TstBoardFrames::edgeFlips_data()
{
    QTest::addColumn<qreal>("dx");
    QTest::addColumn<bool>("cropMinimum");
    QTest::addColumn<qreal>("m11");
    // The right edge goes from 200 to -50. The signed width of -50 over 200 gives -0.25, a
    // mirrored item at a quarter of its width.
    QTest::newRow("-250 mirrors at a quarter") << -250.0 << false << -0.25;
    // Plain arithmetic would leave 20 of 200, a scale of 0.1. The expected result is instead a
    // mirrored item at its full width, -1.0.
    QTest::newRow("-180 flips at full width") << -180.0 << false << -1.0;
    // With a minimum width of 120 the edge stops there and never mirrors: 120 / 200 is 0.6, for
    // this drag as for the shorter one below.
    QTest::newRow("-250 with crop minimum") << -250.0 << true << 0.6;
    QTest::newRow("-180 with crop minimum") << -180.0 << true << 0.6;
}

void TstBoardFrames::edgeFlips()
{
    QFETCH(qreal, dx);
    QFETCH(bool, cropMinimum);
    QFETCH(qreal, m11);
    DelegatedTestItem* item = addItem();
    if (cropMinimum)
        item->delegate()->setCropMinimumSize(120, 80);
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // Setting a crop minimum takes the frame out of free mode, and with it goes the mirroring that
    // the first two rows expect.
    QCOMPARE(frame->isFreeMode(), !cropMinimum);
    drag(frame, WbGraphicsDelegateFrame::ResizeRight, QPointF(200, 50), QPointF(200 + dx, 50));
    QCOMPARE(item->transform().m11(), m11);
    QCOMPARE(item->transform().m22(), 1.0);
    // The left edge stays where it was.
    const QRectF bounds = item->sceneBoundingRect();
    // A mirrored item lies to the left of x = 0, so its former left edge is now the right side of
    // its bounds. At -0.25 it spans -50 to 0.
    if (m11 < 0)
        QVERIFY(qAbs(bounds.right()) < 0.01);
    else
        QVERIFY(qAbs(bounds.left()) < 0.01);
}

void TstBoardFrames::rotationSticks()
{
    DelegatedTestItem* item = addItem();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // Taken before the turn starts, so the circle of mouse points keeps one fixed centre while the
    // item rotates.
    const QPointF k = frame->sceneBoundingRect().center();
    // Gives a point 300 away from the centre at a counterclockwise angle. The sine is negated
    // because y grows downwards in the scene: 90 degrees lies straight above the centre.
    const auto at = [&](qreal degrees) {
        const qreal r = qDegreesToRadians(degrees);
        return k + QPointF(300 * std::cos(r), -300 * std::sin(r));
    };
    frame->setTool(WbGraphicsDelegateFrame::Rotate);
    qreal theta = 90;
    sendMouse(frame, QEvent::GraphicsSceneMousePress, at(theta), at(theta));
    QMap<int, int> stuck;
    // 340 steps of 0.3 degrees sweep 102 degrees, so the angle runs past 90, the last value
    // checked, with 12 degrees to spare.
    for (int i = 0; i < 340; ++i) {
        const QPointF last = at(theta);
        theta += 0.3;
        sendMouse(frame, QEvent::GraphicsSceneMouseMove, at(theta), last);
        const qreal a = frame->angle();
        // A turn that followed the mouse freely would pass a given whole number at most once,
        // since each step adds 0.3. Several hits on the same whole angle therefore show that the
        // frame holds it.
        if (a == std::floor(a))
            ++stuck[int(a)];
    }
    sendMouse(frame, QEvent::GraphicsSceneMouseRelease, at(theta), at(theta));
    // At 0.3 degrees a step, three hits mean the angle held while the mouse moved on by at least
    // 0.6 degrees.
    for (int angle : {0, 30, 45, 60, 90})
        QVERIFY2(stuck.value(angle) >= 3, qPrintable(QString::number(angle)));
    QVERIFY(!frame->angleLabelCursor().pixmap().isNull());
    // The item now stands turned by the gathered angle.
    QVERIFY(!item->transform().isIdentity());
}

void TstBoardFrames::moveChangesTranslationOnly()
{
    DelegatedTestItem* item = addItem();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // Grabbed at y = -10, which is above the item and on the border of the frame. The drag covers
    // (30, 40), and that goes into the transform while pos() stays where it was.
    drag(frame, WbGraphicsDelegateFrame::Move, QPointF(100, -10), QPointF(130, 30));
    QCOMPARE(item->pos(), QPointF(0, 0));
    QCOMPARE(item->transform(), QTransform::fromTranslate(30, 40));
}

void TstBoardFrames::frameTurnedWithItem()
{
    DelegatedTestItem* item = addItem();
    // The middle of the 200 x 100 item, so that setRotation() turns it in place. This rotation is
    // a property of its own and not part of transform(), and the frame has to take account of it
    // as well.
    item->setTransformOriginPoint(100, 50);
    item->setRotation(120);
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // The item was turned directly and not by a gesture, so the frame is asked to lay itself out
    // again before its geometry is read.
    frame->layoutHandles();
    const QRectF r = frame->rect();
    const QLineF top(frame->mapToScene(r.topLeft()), frame->mapToScene(r.topRight()));
    // QLineF measures counterclockwise, while setRotation(120) turns clockwise, so the item's own
    // top edge points to 240 degrees. The frame's top edge points to 60, half a turn away, which
    // keeps it running from left to right.
    QVERIFY(qAbs(top.angle() - 60) < 0.01);
    QVERIFY(top.p2().x() > top.p1().x());
    // The frame goes round the outside of the item: its width is added on both sides, in the
    // item's own unscaled units.
    QCOMPARE(r.width(), 200 + 2 * frame->frameWidth());
    QCOMPARE(r.height(), 100 + 2 * frame->frameWidth());
    // Both mirror flags after taking a 120° turn apart, angle 60°.
    frame->decompose();
    // Mirroring in both directions equals half a turn. 120 degrees clockwise is 180 clockwise less
    // 60, so what remains is 60 degrees counterclockwise, the angle checked below.
    QVERIFY(frame->isMirroredX());
    QVERIFY(frame->isMirroredY());
    QVERIFY(qAbs(frame->angle() - 60) < 0.01);
}

void TstBoardFrames::handleVisibility()
{
    DelegatedTestItem* item = addItem(kPixmapFeatures);
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    QVERIFY(frame->isVisible());
    QVERIFY(frame->cornerHandle(WbGraphicsDelegateFrame::BottomRight)->isVisible());
    // With the full mask the top right corner has no visible handle, while the reduced mask below
    // does show one there.
    QVERIFY(!frame->cornerHandle(WbGraphicsDelegateFrame::TopRight)->isVisible());
    QVERIFY(frame->edgeHandle(WbGraphicsDelegateFrame::LeftEdge)->isVisible());
    QVERIFY(frame->moveHandle()->isVisible());
    QVERIFY(frame->rotateHandle()->isVisible());
    QVERIFY(item->delegate()->closeButton()->isVisible());

    DelegatedTestItem* plain = addItem(0x4000 | 0x400);
    WbGraphicsDelegateFrame* plainFrame = plain->delegate()->frame();
    QVERIFY(plainFrame->cornerHandle(WbGraphicsDelegateFrame::TopRight)->isVisible());
    // Without the edge feature the handle is not created at all, so the pointer itself is tested.
    // The move and rotate handles do exist here and are merely hidden.
    QVERIFY(!plainFrame->edgeHandle(WbGraphicsDelegateFrame::LeftEdge));
    QVERIFY(!plainFrame->moveHandle()->isVisible());
    QVERIFY(!plainFrame->rotateHandle()->isVisible());
    QVERIFY(!plain->delegate()->closeButton()->isVisible());
}

void TstBoardFrames::lockedItemHitTest()
{
    DelegatedTestItem* item = addItem();
    item->delegate()->lock(true);
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    QVERIFY(frame);
    QVERIFY(!frame->edgeHandle(WbGraphicsDelegateFrame::LeftEdge)->isVisible());
    QVERIFY(!frame->cornerHandle(WbGraphicsDelegateFrame::BottomRight)->isVisible());
    QVERIFY(!frame->cornerHandle(WbGraphicsDelegateFrame::TopLeft)->isVisible());
    // The same spot on the border starts a move in other tests; on a locked item it finds no tool.
    QCOMPARE(frame->hitTool(QPointF(100, -10)), int(WbGraphicsDelegateFrame::NoTool));
    // drag() sets the tool itself and so goes round hitTool(). This shows that the gesture is
    // refused too, and not just the hit test.
    drag(frame, WbGraphicsDelegateFrame::Move, QPointF(100, -10), QPointF(150, 40));
    QVERIFY(item->transform().isIdentity());

    // The frame pointer fetched while the item was locked is used again below, so unlocking has to
    // keep the existing frame.
    item->delegate()->lock(false);
    // boundingRect() is in the handle's own coordinates. It is mapped to the parent because
    // hitTool() is asked about points of the frame.
    const QRectF left = frame->edgeHandle(WbGraphicsDelegateFrame::LeftEdge)
                            ->mapRectToParent(frame->edgeHandle(WbGraphicsDelegateFrame::LeftEdge)->boundingRect());
    QCOMPARE(frame->hitTool(left.center()), int(WbGraphicsDelegateFrame::ResizeLeft));
    QCOMPARE(frame->hitTool(frame->rotateArea().center()), int(WbGraphicsDelegateFrame::Rotate));
}

void TstBoardFrames::cropStyle()
{
    DelegatedTestItem* item = addItem();
    WbGraphicsItemDelegate* delegate = item->delegate();
    delegate->setCropMinimumSize(120, 0);
    // A width alone gives the frame its crop style and its minimum, but crop mode starts only once
    // a height is set as well.
    QVERIFY(!delegate->isCropMode());
    QCOMPARE(delegate->frame()->minimumWidth(), 120.0);
    QVERIFY(delegate->frame()->isCropStyle());
    QVERIFY(!delegate->frame()->isFreeMode());
    delegate->setCropMinimumSize(120, 80);
    QVERIFY(delegate->isCropMode());
    delegate->setCropMinimumSize(0, 0);
    // Crop mode does not end when the minimum goes back to 0 x 0; once entered, it stays on.
    QVERIFY(delegate->isCropMode());
    delegate->frame()->layoutHandles();
    QVERIFY(!delegate->frame()->rotateHandle()->isVisible());
    // The rotate area still has a place in the layout, but a hit there falls through to Move
    // because cropping offers no rotation.
    QCOMPARE(delegate->frame()->hitTool(delegate->frame()->rotateArea().center()),
             int(WbGraphicsDelegateFrame::Move));
}

void TstBoardFrames::flatItemRefusesGestures()
{
    // Built by hand because addItem() cannot pass a rectangle. With a height of 0, a scale worked
    // out as new height over old would divide by zero.
    auto* item = new DelegatedTestItem(kPixmapFeatures, nullptr, QRectF(0, 0, 200, 0));
    m_scene->addItem(item);
    item->delegate()->selectAndShowControls();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    QVERIFY(frame && frame->scene());
    drag(frame, WbGraphicsDelegateFrame::ResizeBottomRight, QPointF(200, 0), QPointF(240, 20));
    drag(frame, WbGraphicsDelegateFrame::ResizeRight, QPointF(200, 0), QPointF(100, 0));
    QVERIFY(item->transform().isIdentity());
    // The frame is still laid out round the flat item: a height of 0 plus the border above and
    // below.
    QCOMPARE(frame->rect().height(), 2 * frame->frameWidth());
}

void TstBoardFrames::resizeModeTopLeft()
{
    auto* item = new ResizableTestItem(kPixmapFeatures);
    m_scene->addItem(item);
    item->delegate()->selectAndShowControls();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // In this mode a gesture changes the item's own size and leaves its transform alone.
    frame->setOperationMode(WbGraphicsDelegateFrame::ResizeMode);
    const QPointF from(0, 0);
    frame->setTool(WbGraphicsDelegateFrame::ResizeTopLeft);
    sendMouse(frame, QEvent::GraphicsSceneMousePress, from, from);
    sendMouse(frame, QEvent::GraphicsSceneMouseMove, QPointF(-10, -20), from);
    sendMouse(frame, QEvent::GraphicsSceneMouseRelease, QPointF(-10, -20), QPointF(-10, -20));
    // The top left corner moves out by 10 and 20, so 200 x 100 becomes 210 x 120. The two factors
    // differ, so the aspect is not kept here.
    QCOMPARE(item->size(), QSizeF(210, 120));
    // The bottom edge stays where it was.
    QVERIFY(qAbs(item->sceneBoundingRect().bottom() - 100) < 0.01);
    QVERIFY(item->transform().isIdentity());
}

void TstBoardFrames::gripSignals()
{
    WbSelectRectItem grip;
    grip.setRect(0, 0, 10, 10);
    grip.setFrameTool(9);
    QGraphicsScene scene;
    scene.addItem(&grip);
    QSignalSpy select(&grip, &WbSelectRectItem::sSelect);
    sendMouse(&grip, QEvent::GraphicsSceneMousePress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton);
    // The right button emits nothing; the two signals counted below come from the left button's
    // press and release.
    QCOMPARE(select.count(), 0);
    sendMouse(&grip, QEvent::GraphicsSceneMousePress, QPointF(5, 5), QPointF(5, 5));
    sendMouse(&grip, QEvent::GraphicsSceneMouseRelease, QPointF(5, 5), QPointF(5, 5));
    QCOMPARE(select.count(), 2);
    // The press reports the tool given to the grip, and the release reports 1 instead.
    QCOMPARE(select.at(0).first().toInt(), 9);
    QCOMPARE(select.at(1).first().toInt(), 1);
    // A scene deletes the items it still holds, and this one lives on the stack, so it has to be
    // taken out before the scene is destroyed.
    scene.removeItem(&grip);
}

void TstBoardFrames::buttonTiming_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("longPress");
    // The two rows stand on either side of the limit: 1200 ms already counts as a long press.
    QTest::newRow("1199 ms") << 1199 << false;
    QTest::newRow("1200 ms") << 1200 << true;
}

void TstBoardFrames::buttonTiming()
{
    QFETCH(int, held);
    QFETCH(bool, longPress);
    // Installed before the press, so that press and release read the same fake time and the test
    // does not have to wait.
    DelegateButton::setClock(&fakeClock);
    DelegatedTestItem* item = addItem();
    DelegateButton* button = item->delegate()->closeButton();
    QSignalSpy clicked(button, &DelegateButton::clicked);
    QSignalSpy longClicked(button, &DelegateButton::longClicked);
    // Cuts just the connections to the delegate, so that it does not act on the click of its close
    // button while the spies, connected to the same signals, still record it.
    button->disconnect(item->delegate());
    s_fakeNow = 1000;
    const QPointF p = button->sceneBoundingRect().center();
    sendMouse(button, QEvent::GraphicsSceneMousePress, p, p);
    QVERIFY(!button->progressTimerRunning());
    s_fakeNow += held;
    sendMouse(button, QEvent::GraphicsSceneMouseRelease, p, p);
    // The two signals exclude each other: a long press must not also count as a click.
    QCOMPARE(clicked.count(), longPress ? 0 : 1);
    QCOMPARE(longClicked.count(), longPress ? 1 : 0);
}

void TstBoardFrames::transparentButtonIgnoresPress()
{
    DelegatedTestItem* item = addItem();
    DelegateButton* button = item->delegate()->closeButton();
    button->transparentToMousePress = true;
    QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
    press.setButton(Qt::LeftButton);
    // Accepted beforehand, so the false checked at the end has to come from the button turning the
    // press down. sendMouse() clears the flag and keeps its event to itself, so it cannot be used
    // here.
    press.setAccepted(true);
    m_scene->sendEvent(button, &press);
    QVERIFY(!press.isAccepted());
}

void TstBoardFrames::sizeLabelText()
{
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    auto* item = new DelegatedTestItem(kPixmapFeatures, &board);
    m_scene->addItem(item);
    item->delegate()->selectAndShowControls();
    // Qt signals are public functions, so the test can stand in for whatever reports the size to
    // the board.
    emit board.sEfficientSize(QSize(640, 480));
    QCOMPARE(item->delegate()->sizeLabel()->toPlainText(),
             WbGraphicsItemDelegate::sizeLabelText(QSize(640, 480)));
    // These two checks do not depend on the wording: the comparison above would also hold if the
    // formatting dropped the numbers on both sides.
    QVERIFY(WbGraphicsItemDelegate::sizeLabelText(QSize(640, 480)).contains(QStringLiteral("640")));
    QVERIFY(WbGraphicsItemDelegate::sizeLabelText(QSize(640, 480)).contains(QStringLiteral("480")));
    // The item was given a pointer to the board, which is on the stack. It has to go first, since
    // the scene would otherwise keep it until cleanup(), after the board is gone.
    delete item;
}

// Over a white picture (the frame at its top edge) the label still shows
// white text on a dark ground of its own.
void TstBoardFrames::sizeLabelReadsOnALightPicture()
{
    WbBoardController board(nullptr, QStringLiteral("destImg_wd"));
    auto* item = new DelegatedTestItem(kPixmapFeatures, &board);
    m_scene->addItem(item);
    item->delegate()->selectAndShowControls();
    emit board.sEfficientSize(QSize(640, 480));
    QGraphicsTextItem* label = item->delegate()->sizeLabel();
    const QRectF box = label->boundingRect();
    QImage shot(box.size().toSize(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    {
        QPainter painter(&shot);
        // The label's bounds need not start at (0, 0), so they are shifted to the corner of the
        // image.
        painter.translate(-box.topLeft());
        QStyleOptionGraphicsItem option;
        option.exposedRect = box;
        // Painted directly and not through the scene, so the white of the image is the only thing
        // behind the label.
        label->paint(&painter, &option, nullptr);
    }
    int dark = 0;
    int light = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const int grey = qGray(shot.pixel(x, y));
            // Below 100 counts as dark and above 200 as light; the blended greys along the edges
            // of the letters count as neither.
            dark += grey < 100;
            // Inside the plate's rounded edge: only the text is light there.
            const bool inner = x > 6 && y > 6 && x < shot.width() - 7 && y < shot.height() - 7;
            light += inner && grey > 200;
        }
    }
    const int all = shot.width() * shot.height();
    // Mostly dark ground, and the text's light pixels inside it.
    QVERIFY2(dark > all / 2, qPrintable(QStringLiteral("%1 of %2 dark").arg(dark).arg(all)));
    QVERIFY(light > 0);
    delete item;
}

void TstBoardFrames::controlsFollowSelection()
{
    DelegatedTestItem* item = addItem();
    WbGraphicsItemDelegate* delegate = item->delegate();
    QVERIFY(delegate->hasControls());
    QCOMPARE(item->zValue(), 1000999.0);
    // Watches the object itself, because frame() returns null as soon as the item is deselected,
    // whether or not the old frame has been deleted.
    QPointer<WbGraphicsDelegateFrame> oldFrame(delegate->frame());
    item->setSelected(false);
    QVERIFY(!delegate->frame());
    QVERIFY(!delegate->closeButton());
    QCOMPARE(item->zValue(), -999999.0);
    // The frame is deleted later through the event queue. No event loop runs inside the test, so
    // the pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldFrame.isNull());
    m_scene->updateSelectionFrame();
    item->setSelected(true);
    // setSelected() is a plain selection with no call to the delegate, and updateSelectionFrame()
    // follows it before the controls are checked.
    m_scene->updateSelectionFrame();
    QVERIFY(delegate->frame());
    QVERIFY(delegate->frame()->isVisible());
    QVERIFY(delegate->closeButton()->isVisible());
}

void TstBoardFrames::pressSelectsThenHandsToFrame()
{
    // addItem() would select the item at once, and this test needs the first press to do that.
    auto* item = new DelegatedTestItem(kPixmapFeatures);
    m_scene->addItem(item);
    QVERIFY(!item->isSelected());
    QGraphicsSceneMouseEvent first(QEvent::GraphicsSceneMousePress);
    first.setButton(Qt::LeftButton);
    first.setScenePos(QPointF(50, 50));
    first.setPos(QPointF(50, 50));
    // True means the delegate used the press, here to select the item.
    QVERIFY(item->delegate()->mousePressEvent(&first));
    QVERIFY(item->isSelected());
    m_scene->updateSelectionFrame();
    QVERIFY(item->delegate()->frame());
    QGraphicsSceneMouseEvent second(QEvent::GraphicsSceneMousePress);
    second.setButton(Qt::LeftButton);
    second.setScenePos(QPointF(50, 50));
    second.setPos(QPointF(50, 50));
    // On an item that is already selected the delegate declines, which leaves the press to the
    // frame.
    QVERIFY(!item->delegate()->mousePressEvent(&second));
}

void TstBoardFrames::releaseWithControlKeepsOthers()
{
    DelegatedTestItem* a = addItem();
    DelegatedTestItem* b = addItem();
    // Both are selected explicitly, so the test does not depend on whether adding the second item
    // deselected the first.
    a->setSelected(true);
    b->setSelected(true);
    QGraphicsSceneMouseEvent release(QEvent::GraphicsSceneMouseRelease);
    release.setModifiers(Qt::ControlModifier);
    a->delegate()->mouseReleaseEvent(&release);
    QVERIFY(b->isSelected());
    // With Shift added to Control, the release keeps the released item alone and drops the rest of
    // the selection.
    release.setModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    a->delegate()->mouseReleaseEvent(&release);
    QVERIFY(!b->isSelected());
    QVERIFY(a->isSelected());
}

void TstBoardFrames::selectionFrameOnFirstUpdate()
{
    // Cleared first, so the check after the update shows that building the selection frame does
    // not count as a change to the document.
    m_scene->setModified(false);
    m_scene->updateSelectionFrame();
    QVERIFY(!m_scene->isModified());
    WbSelectionFrame* frame = nullptr;
    // The frame is found by its type among the scene's items, as the scene creates it during the
    // update.
    for (QGraphicsItem* item : m_scene->items()) {
        if (item->type() == WbItemKind::SelectionFrame)
            frame = static_cast<WbSelectionFrame*>(item);
    }
    QVERIFY(frame);
    QVERIFY(!frame->isVisible());
    QCOMPARE(frame->data(WbItemRole::LayerKind).toInt(), 2000);
    QCOMPARE(frame->data(WbItemRole::ZLayer).toInt(), 11);
    // The width is cut to a whole number before it is doubled. At a ratio of 1 this gives 40; at
    // 1.03, 20.6 is cut to 20 and the result is again 40.
    QCOMPARE(frame->boundingRect().width(), 2.0 * std::trunc(20 * frame->antiScaleRatio()));
}

void TstBoardFrames::zOrderSlotsAndBackground()
{
    DelegatedTestItem* a = addItem();
    DelegatedTestItem* b = addItem();
    // Selection raises an item's z value, as controlsFollowSelection() shows, so both are
    // deselected before their order is compared.
    a->setSelected(false);
    b->setSelected(false);
    a->delegate()->increaseZlevelTop();
    QVERIFY(a->data(WbItemRole::OwnZ).toDouble() > b->data(WbItemRole::OwnZ).toDouble());
    // Called by its name as text, so a renamed slot still compiles and shows up here as a failed
    // invocation.
    QVERIFY(QMetaObject::invokeMethod(b->delegate(), "setAsBackground"));
    QCOMPARE(m_scene->backgroundObject(), b);
    QCOMPARE(b->data(WbItemRole::LayerKind).toInt(), -2000);
    // Below the -999999 that an unselected item gets, so the background lies under the other
    // items.
    QCOMPARE(b->zValue(), -1000001.0);
    QVERIFY(fuzzyPoint(b->sceneBoundingRect().center(), QPointF(0, 0)));
}

void TstBoardFrames::lockRolesOnTree()
{
    DelegatedTestItem* item = addItem();
    // A plain Qt item without a delegate, so the roles it shows can only have been written down
    // the tree from its parent.
    auto* child = new QGraphicsRectItem(item);
    item->delegate()->lock(true);
    QVERIFY(child->data(WbItemRole::Locked).toBool());
    QSignalSpy shown(item->delegate(), &WbGraphicsItemDelegate::showOnDisplayChanged);
    item->delegate()->showHide(false);
    QCOMPARE(child->data(WbItemRole::LayerKind).toInt(), 2000);
    QCOMPARE(shown.count(), 1);
    QCOMPARE(shown.first().first().toBool(), false);
}

void TstBoardFrames::deletedWhileSelected()
{
    DelegatedTestItem* item = addItem();
    WbGraphicsDelegateFrame* frame = item->delegate()->frame();
    // There is no release on purpose: the item is deleted in the middle of a gesture, while its
    // frame is still handling the mouse.
    sendMouse(frame, QEvent::GraphicsSceneMousePress, QPointF(100, -10), QPointF(100, -10));
    delete item;
    QCOMPARE(m_scene->itemCount(), 0);
    QVERIFY(!m_scene->ownsItem(item));
    // Runs the deletions still queued for the controls while the scene exists, so a control
    // deleted twice would show up within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Scenes, pixmaps and cursors need a GUI application object, which QTEST_MAIN creates before the
// tests run.
QTEST_MAIN(TstBoardFrames)
#include "tst_board_frames.moc"
