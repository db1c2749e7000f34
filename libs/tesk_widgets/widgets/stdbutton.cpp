/*
 * Swaps the button's icon as the pointer enters, leaves, presses and releases, and when the button
 * is enabled or disabled. The icon setters only store pixmaps; the event handlers put them on show
 * and then pass the event to the base class.
 */
#include "stdbutton.h"

#include <QEvent>
#include <QIcon>

StdButton::StdButton(QWidget* parent)
    : QPushButton(parent)
    , m_redPoint(this)
{
    // The badge is both a member and a child; members are destroyed before the base class deletes
    // its children, so it is freed once.
    m_redPoint.hide();
}

void StdButton::setNormalIcon(QPixmap pixmap) { m_normalIcon = pixmap; }
void StdButton::setHoverIcon(QPixmap pixmap) { m_hoverIcon = pixmap; }
void StdButton::setPressedIcon(QPixmap pixmap) { m_pressedIcon = pixmap; }
void StdButton::setDisabledIcon(QPixmap pixmap) { m_disabledIcon = pixmap; }
void StdButton::setUseHover(emStdButtonType type) { m_hoverMode = type; }

void StdButton::setUseHoverAndSize(emStdButtonType type, QSize normalSize, QSize hoverSize)
{
    m_hoverMode = type;
    m_normalIconSize = normalSize;
    m_hoverIconSize = hoverSize;
    setIconSize(normalSize);
}

void StdButton::setSelect(bool select) { m_selected = select; }
bool StdButton::IsSelect() { return m_selected; }

void StdButton::showRedPoint(bool show, QString colour, QRect rect)
{
    if (!show) {
        m_redPoint.hide();
        return;
    }
    m_redPoint.setGeometry(rect);
    // Only the size of rect counts: its position is replaced by the one kept at the right edge.
    m_redPoint.move(m_redPointX, 4);
    m_redPoint.raise();
    // Half the width as radius turns a square into a circle: 8 px wide gives 4 px.
    m_redPoint.setStyleSheet(QStringLiteral("background: %1;border-radius: %2px;").arg(colour).arg(rect.width() / 2));
    m_redPoint.show();
}

void StdButton::enterEvent(QEvent* event)
{
    if (isEnabled()) {
        setIcon(QIcon(m_hoverIcon));
        if (m_hoverMode == StdButtonHoverSize)
            setIconSize(m_hoverIconSize);
    }
    QPushButton::enterEvent(event);
}

void StdButton::leaveEvent(QEvent* event)
{
    if (isEnabled()) {
        setIcon(QIcon(m_normalIcon));
        if (m_hoverMode == StdButtonHoverSize)
            setIconSize(m_normalIconSize);
    }
    QPushButton::leaveEvent(event);
}

void StdButton::mousePressEvent(QMouseEvent* event)
{
    if (isEnabled()) {
        // Keeps the icon on show before the press, usually the hover one, for the release to put
        // back.
        m_releaseIcon = icon().pixmap(iconSize(), QIcon::Normal, QIcon::Off);
        setIcon(QIcon(m_pressedIcon));
    }
    QPushButton::mousePressEvent(event);
}

void StdButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (isEnabled())
        setIcon(QIcon(m_releaseIcon));
    QPushButton::mouseReleaseEvent(event);
}

void StdButton::changeEvent(QEvent* event)
{
    // The enabled state has already changed when this event arrives.
    if (event->type() == QEvent::EnabledChange)
        setIcon(QIcon(isEnabled() ? m_normalIcon : m_disabledIcon));
    QPushButton::changeEvent(event);
}

void StdButton::resizeEvent(QResizeEvent* event)
{
    // Keeps the badge 12 px from the right edge: a width of 100 puts it at 88.
    m_redPointX = width() - 12;
    m_redPoint.move(m_redPointX, 4);
    QPushButton::resizeEvent(event);
}
