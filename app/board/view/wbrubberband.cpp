/*
 * Lets the user drag or resize a selection band with the mouse. A press fixes the grip under the
 * pointer, later moves turn pointer travel into a new geometry for that grip, and a release ends
 * the drag. Grip 0 also carries the captured board items along through the controller's view.
 * While no drag is on, moves just update the cursor.
 */
#include "board/view/wbrubberband.h"

#include "board/controller/wbboardcontroller.h"
#include "board/view/wbboardview.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleFactory>
#include <QTransform>

WbRubberBand::WbRubberBand(QRubberBand::Shape shape, QWidget* parent, WbBoardController* controller)
    : QRubberBand(shape, parent)
    , m_style(QStyleFactory::create(QStringLiteral("windows")))
    , m_controller(controller)
{
    // create gives null when the style is not available; the band then keeps the application's
    // style.
    if (m_style)
        setStyle(m_style);
    // QRubberBand makes itself transparent to the mouse, so without this the press and move
    // handlers would not be reached.
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // Tracking delivers moves with no button held, which the grip cursors need.
    setMouseTracking(true);
}

WbRubberBand::~WbRubberBand()
{
    // setStyle does not take ownership, so the style is freed here.
    delete m_style;
}

// Corners are squares of m_gripWidth and edges are the strips between them. With width 100 and a
// grip of 20, x 0 to 19 is left, 20 to 79 is middle and 80 to 99 is right.
int WbRubberBand::gripAt(const QPoint& p) const
{
    const int w = m_gripWidth;
    const int width = this->width();
    const int height = this->height();
    const struct {
        QRect rect;
        int grip;
    } grips[] = {
        {QRect(w, 0, width - 2 * w, w), 1},
        {QRect(w, height - w, width - 2 * w, w), 4},
        {QRect(0, w, w, height - 2 * w), 7},
        {QRect(width - w, w, w, height - 2 * w), 8},
        {QRect(0, 0, w, w), 2},
        {QRect(width - w, 0, w, w), 3},
        {QRect(0, height - w, w, w), 5},
        {QRect(width - w, height - w, w, w), 6},
    };
    for (const auto& grip : grips) {
        if (grip.rect.contains(p))
            return grip.grip;
    }
    return 0;
}

void WbRubberBand::showGripCursor(int grip)
{
    if (grip == 0) {
        unsetCursor();
        return;
    }
    // Grips 7 and 8 keep angle 0, so left and right use the picture unturned.
    qreal angle = 0;
    if (grip == 1 || grip == 4)
        angle = 90;
    else if (grip == 2 || grip == 6)
        angle = 45;
    else if (grip == 3 || grip == 5)
        angle = -45;
    const QPixmap image(QStringLiteral(":/image/cursors/resize.png"));
    QTransform turn;
    turn.translate(image.width() / 2.0, image.height() / 2.0);
    turn.rotate(angle);
    turn.translate(-image.width() / 2.0, -image.height() / 2.0);
    const QPixmap turned = image.transformed(turn, Qt::SmoothTransformation);
    setCursor(QCursor(turned, image.width() / 2, image.height() / 2));
}

int WbRubberBand::hitTest(const QPoint& pos)
{
    // The grip is frozen during a drag, so a pointer that slips off it does not change the mode.
    if (m_dragging)
        return m_gripMode;
    const int grip = gripAt(pos);
    showGripCursor(grip);
    return grip;
}

void WbRubberBand::mousePressEvent(QMouseEvent* event)
{
    // Must run before m_dragging is set, or hitTest would return the grip of the previous drag.
    m_gripMode = hitTest(event->pos());
    m_dragging = true;
    m_pressPos = event->pos();
    m_lastPos = event->pos();
    if (m_gripMode != 0)
        return;
    if (auto* view = m_controller ? m_controller->view() : nullptr)
        view->captureBandItems();
    setCursor(Qt::SizeAllCursor);
}

void WbRubberBand::mouseMoveEvent(QMouseEvent* event)
{
    hitTest(event->pos());
    if (m_dragging) {
        QRect r = geometry();
        const QPoint c = event->pos();
        const QPoint p = m_pressPos;
        const QPoint l = m_lastPos;
        // Positions are relative to the band. When the left or top edge moves, the origin follows
        // the pointer, so travel is measured from the press; the right and bottom edges leave the
        // origin alone, so travel is measured from the last move. Pressed at x 95 and moved to 98,
        // then 101, grip 8 adds 3 to the width twice.
        switch (m_gripMode) {
        case 0: {
            auto* view = m_controller ? m_controller->view() : nullptr;
            move(pos() + c - p);
            if (view)
                view->moveBandItems(view->mapToScene(c) - view->mapToScene(p));
            // Read again after move; the older rectangle would put the band back in setGeometry
            // below.
            r = geometry();
            break;
        }
        case 1:
            r.setY(r.y() + c.y() - p.y());
            break;
        case 2:
            r.setX(r.x() + c.x() - p.x());
            r.setY(r.y() + c.y() - p.y());
            break;
        case 3:
            r.setY(r.y() + c.y() - p.y());
            r.setWidth(r.width() + c.x() - l.x());
            break;
        case 4:
            r.setHeight(r.height() + c.y() - l.y());
            break;
        case 5:
            r.setX(r.x() + c.x() - p.x());
            r.setHeight(r.height() + c.y() - l.y());
            break;
        case 6:
            r.setWidth(r.width() + c.x() - l.x());
            r.setHeight(r.height() + c.y() - l.y());
            break;
        case 7:
            r.setX(r.x() + c.x() - p.x());
            break;
        case 8:
            r.setWidth(r.width() + c.x() - l.x());
            break;
        default:
            break;
        }
        setGeometry(r);
        m_lastPos = c;
    }
    QWidget::mouseMoveEvent(event);
}

void WbRubberBand::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    m_dragging = false;
    unsetCursor();
}
