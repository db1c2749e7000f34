/*
 * Draws an SVG button that tells a click from a long press by how long it was held, and can show
 * the hold as a growing arc. A press records the time and, with showProgress set, arms a delay
 * before the repaint timer starts. Each tick updates the elapsed time that paint() turns into the
 * arc. The release stops the timer and emits one of the two signals.
 */
#include "board/delegates/delegatebutton.h"

#include "board/items/wbitemroles.h"

#include <QDateTime>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <QTimerEvent>

namespace {
qint64 systemClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}
DelegateButton::Clock s_clock = &systemClock;
}

DelegateButton::DelegateButton(const QString& svgFile, QGraphicsItem* item, QGraphicsItem* parent,
                               Qt::WindowFrameSection section)
    : QGraphicsSvgItem(svgFile, parent)
    , m_item(item)
    , m_section(section)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setData(WbItemRole::LayerKind, WbLayerKind::Control);
    setCacheMode(QGraphicsItem::NoCache);
}

DelegateButton::~DelegateButton() = default;

int DelegateButton::type() const
{
    return WbItemKind::DelegateButton;
}

// The clock is shared by all the buttons; null brings back the system clock.
void DelegateButton::setClock(Clock clock)
{
    s_clock = clock ? clock : &systemClock;
}

qint64 DelegateButton::now()
{
    return s_clock();
}

void DelegateButton::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (showProgress)
        QTimer::singleShot(300, this, &DelegateButton::startShowProgress);
    m_pressed = true;
    m_pressTime = now();
    if (transparentToMousePress)
        event->ignore();
    else
        event->accept();
}

// If the button is already up when the delay ends, no timer starts. The id check keeps a second
// delayed call from starting another one.
void DelegateButton::startShowProgress()
{
    if (m_pressed && m_progressTimerId == -1)
        m_progressTimerId = startTimer(37, Qt::CoarseTimer);
}

void DelegateButton::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_progressTimerId) {
        QGraphicsSvgItem::timerEvent(event);
        return;
    }
    m_elapsed = int(qAbs(now() - m_pressTime));
    update();
}

void DelegateButton::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (showProgress && m_progressTimerId != -1) {
        killTimer(m_progressTimerId);
        m_progressTimerId = -1;
        m_elapsed = 0;
    }
    m_pressed = false;
    // Measured from the press time rather than m_elapsed, which only advances while the progress
    // timer runs.
    const qint64 held = qAbs(now() - m_pressTime);
    if (transparentToMousePress)
        event->ignore();
    else
        event->accept();
    update();
    if (held >= LongPressMs)
        emit longClicked();
    else
        emit clicked(false);
}

void DelegateButton::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    QGraphicsSvgItem::paint(painter, option, widget);
    painter->restore();

    if (!m_pressed || !showProgress)
        return;
    const int penWidth = 3;
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(QPen(Qt::white, penWidth));
    painter->setBrush(QBrush(Qt::white));
    const QRectF ring = option->rect.adjusted(penWidth, penWidth, -penWidth, -penWidth);
    // Qt counts arcs in sixteenths of a degree, and a negative span runs clockwise, here from
    // twelve o'clock. Half the long-press time gives -180 * 16 = -2880; qMin stops at a full
    // circle.
    const int span = -(qMin(m_elapsed, LongPressMs) * 360 / LongPressMs) * 16;
    painter->drawArc(ring, 90 * 16, span);
    painter->restore();
}
