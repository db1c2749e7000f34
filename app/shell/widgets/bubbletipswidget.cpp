/*
 * Shows a small rounded tip with an arrow beside a target widget. A bubble that is not closable
 * follows the mouse through events filtered from the target; a closable one ignores them, so its
 * owner calls showAtTarget, and the button hides it and emits sTipResult. Placement starts from
 * the target, arrow side and ratio, then pushes the bubble sideways to fit the screen and the
 * owner window. That push is kept in m_arrowShift for the next paint, so target and arrow have to
 * be set before showing.
 */
#include "shell/widgets/bubbletipswidget.h"

#include "dialogs/basedialog.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

BubbleTipsWidget::BubbleTipsWidget(QWidget* parent, bool closable)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_closable(closable)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Applies to close() only: the button and the mouse leaving call hide(), which keeps the
    // object for the next showing.
    setAttribute(Qt::WA_DeleteOnClose);

    m_label = new QLabel(this);
    m_label->setStyleSheet(QStringLiteral("color: #FFFFFF;font-size: 12px;line-height: 18px;text-align: left;"));

    m_closeButton = new QPushButton(this);
    m_closeButton->setFixedSize(16, 16);
    QPixmap glyph = QPixmap(QStringLiteral(":/image/nav_close@2x.png"))
                        .scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!glyph.isNull()) {
        // Keep only the glyph's shape, in grey.
        QPainter painter(&glyph);
        // SourceIn takes the fill's colour and the glyph's alpha, so transparent pixels stay
        // transparent.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(glyph.rect(), QColor(QStringLiteral("#9C9C9C")));
    }
    m_closeButton->setIcon(QIcon(glyph));
    m_closeButton->setIconSize(QSize(16, 16));
    m_closeButton->setStyleSheet(
        QStringLiteral("QPushButton{background-color: rgba(%1, %2, %3, %4); border-radius:2px; }")
            .arg(m_colour.red())
            .arg(m_colour.green())
            .arg(m_colour.blue())
            .arg(m_colour.alpha()));
    m_closeButton->setVisible(closable);
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        hide();
        emit sTipResult();
    });

    // The body is painted kBodyInset in from the edges (room for the arrow):
    // the margins count from the body, so the text stays on it.
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_closeButton);
    layout->setContentsMargins(kBodyInset + m_horizontalMargin, kBodyInset + m_verticalMargin,
                               kBodyInset + (closable ? 4 : m_horizontalMargin), kBodyInset + m_verticalMargin);
}

// The inset is equal on all four sides, so the body stays put whichever edge carries the arrow.
QRect BubbleTipsWidget::bodyRect() const
{
    return rect().adjusted(kBodyInset, kBodyInset, -kBodyInset, -kBodyInset);
}

void BubbleTipsWidget::setText(const QString& text, const QColor& colour)
{
    // A fixed text width wraps, whichever of the two calls came first.
    m_label->setWordWrap(m_textWidth > 0);
    m_label->setText(text);
    m_label->setStyleSheet(QStringLiteral("background-color:transparent;color: rgb(%1, %2, %3);font-size: 12px;"
                                          "line-height: 18px; text-align: left;")
                               .arg(colour.red())
                               .arg(colour.green())
                               .arg(colour.blue()));
    fitToText();
}

void BubbleTipsWidget::setTextWidth(int width)
{
    m_textWidth = width;
    m_label->setFixedWidth(width);
    m_label->setWordWrap(true);
    fitToText();
}

// A shorter text after a longer one (another language) shrinks the bubble.
void BubbleTipsWidget::fitToText()
{
    // Applies the style sheet's font first; a label not shown yet would otherwise be measured in
    // its unstyled font.
    m_label->ensurePolished();
    // Drops the cached size hints, so adjustSize measures the new text.
    layout()->invalidate();
    adjustSize();
}

void BubbleTipsWidget::setTextAlignment(Qt::Alignment alignment)
{
    m_label->setAlignment(alignment);
}

// Side is the bubble's edge that carries the arrow: 1 left, 2 top, 3 right, 4 bottom; the bubble
// lies on the opposite side of the target. Ratio is the arrow's place along that edge, from the
// left or top. Neither moves nor repaints a visible bubble.
void BubbleTipsWidget::setArrow(int side, double ratio)
{
    m_arrowSide = side;
    m_arrowRatio = ratio;
}

// Null only detaches the old target, after which showAtTarget does nothing.
void BubbleTipsWidget::setTarget(QWidget* target)
{
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (m_target)
        m_target->installEventFilter(this);
}

// Also switches the hover behaviour, since eventFilter checks this flag.
void BubbleTipsWidget::setClosable(bool closable)
{
    m_closable = closable;
    m_closeButton->setVisible(closable);
}

void BubbleTipsWidget::showAtTarget()
{
    if (!m_target)
        return;
    // Shown before it is measured, so the layout has settled the size that the placement uses.
    show();
    const int w = width();
    const int h = height();
    const int tw = m_target->width();
    const int th = m_target->height();
    QWidget* parent = m_target->parentWidget();
    // pos() is relative to the parent, so the parent maps it; without one it is already global.
    const QPoint g = parent ? parent->mapToGlobal(m_target->pos()) : m_target->pos();

    int x = 0;
    int y = 0;
    switch (m_arrowSide) {
    case 1:
        x = g.x() + tw;
        y = int(g.y() - (th / 2) * m_arrowRatio);
        break;
    case 2:
        // Puts the arrow's tip under the target's middle: target at 300 and 40 wide, bubble 200
        // wide, ratio 0.25 give x = 300 - 50 + 20 = 270, and the tip at 270 + 50 = 320.
        x = int(g.x() - w * m_arrowRatio + tw / 2);
        y = g.y() + th;
        break;
    case 3:
        x = g.x() - w;
        y = int(g.y() - (th / 2) * m_arrowRatio);
        break;
    case 4:
        x = int(g.x() - w * m_arrowRatio + tw / 2);
        y = g.y() - h;
        break;
    default:
        break;
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const int available = screen ? screen->availableGeometry().width() : 0;
    if (x < -10) {
        // With x = -30 the shift is 28 and the bubble moves to -2.
        m_arrowShift = -2 - x;
        x = -2;
    } else if (x + w > available) {
        m_arrowShift = available - x - w;
        x = available + 2 - w;
    } else {
        m_arrowShift = 0;
    }
    // Has to follow the branches above: they assign m_arrowShift, while this call adds to it.
    keepInsideOwnerWindow(x);
    move(x, y);
    update();
}

// A bubble that belongs to a window stays within the part of it the user
// sees: one hanging past its edge looks detached from the button it points
// at. Our dialogs paint their frame inside a transparent shadow margin.
void BubbleTipsWidget::keepInsideOwnerWindow(int& x)
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner || !owner->isVisible())
        return;
    QRect room(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    if (const auto* dialog = qobject_cast<const BaseDialog*>(owner))
        room = dialog->frameGeometry();
    // A bubble wider than the room cannot fit, so it keeps its place.
    if (room.width() < width())
        return;
    // QRect::right() is the last column inside, hence the + 1. Room from 100, 400 wide, and a
    // bubble 200 wide at 350: 550 passes 500, so the shift is -50 and x becomes 300.
    int shift = 0;
    if (x < room.left())
        shift = room.left() - x;
    else if (x + width() > room.right() + 1)
        shift = room.right() + 1 - width() - x;
    x += shift;
    m_arrowShift += shift;
}

// Only watches: the event goes on to the base class, so the target still reacts to the mouse.
bool BubbleTipsWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target && m_target->isEnabled() && !m_closable) {
        if (event->type() == QEvent::Enter)
            showAtTarget();
        else if (event->type() == QEvent::Leave)
            hide();
    }
    return QWidget::eventFilter(watched, event);
}

void BubbleTipsWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_colour);
    const qreal w = width();
    const qreal h = height();
    painter.drawRoundedRect(QRectF(bodyRect()), m_radius, m_radius);

    const qreal r = m_arrowRatio;
    const qreal s = m_arrowShift;
    QPolygonF arrow;
    switch (m_arrowSide) {
    case 1:
        arrow << QPointF(10, h * r - 4) << QPointF(6, h * r) << QPointF(10, h * r + 4);
        break;
    case 2:
        arrow << QPointF(w * r - 4, 10) << QPointF(w * r, 6) << QPointF(w * r + 4, 10);
        break;
    case 3:
        arrow << QPointF(w - 10, h * r - 4) << QPointF(w - 4, h * r) << QPointF(w - 10, h * r + 4);
        break;
    case 4:
        // Subtracting the shift keeps the tip over the target: 200 wide, ratio 0.5 and pushed
        // right by 28, the tip is drawn at 72 instead of 100.
        arrow << QPointF(w * r - 4 - s, h - 10) << QPointF(w * r - s, h - 4) << QPointF(w * r + 4 - s, h - 10);
        break;
    default:
        return;
    }
    painter.drawPolygon(arrow);
}
