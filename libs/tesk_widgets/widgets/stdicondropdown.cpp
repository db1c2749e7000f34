/*
 * Draws a combo box without its item icon and lays two child labels over it, a leading icon and an
 * arrow. A mouse press flips the open flag, and opening also turns the arrow up; hidePopup puts
 * both back. Style sheets set through this class get the fixed template in front, and a resize
 * recomputes the label sizes and margins from the new height.
 */
#include "stdicondropdown.h"

#include "comboview.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStylePainter>
#include <QWheelEvent>

StdIconDropdown::StdIconDropdown(QWidget* parent)
    : QComboBox(parent)
{
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
    resize(width(), m_height);
    setAttribute(Qt::WA_TranslucentBackground);
    QWidget* container = view()->window();
    container->setAttribute(Qt::WA_TranslucentBackground);
    container->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setMaxVisibleItems(6);

    // Puts the fixed template in place before a caller adds styles of its own.
    setStyleSheet(QString());

    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    // Integer arithmetic: a height of 30 gives margins of 15 and 7 and labels of 20 by 20. The
    // first resizeEvent after this replaces the right margin and the arrow size.
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 4, 0);
    m_iconLabel = new QLabel(this);
    m_iconLabel->setScaledContents(true);
    m_iconLabel->setFixedSize(2 * m_height / 3, 2 * m_height / 3);
    m_iconLabel->hide();
    m_arrowLabel = new QLabel(this);
    m_arrowLabel->setScaledContents(true);
    m_arrowLabel->setFixedSize(2 * m_height / 3, 2 * m_height / 3);
    m_layout->addWidget(m_iconLabel);
    // The stretch pushes the arrow to the right end, whether or not the icon label is visible.
    m_layout->addStretch();
    m_layout->addWidget(m_arrowLabel);

    m_downArrow = QPixmap(QStringLiteral(":/image/std_dropdown.png"));
    m_upArrow = QPixmap(QStringLiteral(":/image/std_dropup.png"));
    m_arrowLabel->setPixmap(m_downArrow);

    // The combo box takes ownership of the view.
    setView(new ComboView(this));
}

QString StdIconDropdown::styleTemplate(int height)
{
    // The only placeholder is the popup's top margin, a fifth of the height: 30 gives 6px.
    return QStringLiteral(
               "QComboBox{background:#FFF;color:#000;border-radius:4px;padding-left:12px;"
               "border:1px solid #DFE5EA;font-size:12px;font-weight:400;}"
               "QComboBox::drop-down{border:none;width:8px;height:5px;margin-right:12px;}"
               "QComboBox QAbstractItemView{background:#FFF;border:1px solid rgba(197,197,197,1);"
               "font-size:12px;border-radius:4px;margin-top:%1px;margin-bottom:0px;margin-left:0px;margin-right:0px;outline:0px;}"
               "QComboBox QAbstractItemView::item{height:28px;padding:0 15px 0 9px;color:#000;"
               "border-top-left-radius:4px;border-top-right-radius:4px;border-bottom:1px solid rgba(0,0,0,0.05);}"
               "QComboBox QAbstractItemView::item:selected{background:rgba(247,247,247,1);}"
               "QComboBox:disabled{background:transparent;color:#c0c0c0;}")
        .arg(height / 5);
}

void StdIconDropdown::setStyleSheet(const QString& styleSheet)
{
    const QString fixed = styleTemplate(m_height);
    // A sheet that already holds the template for this height is passed on unchanged, so setting
    // the current sheet again does not make it longer.
    if (styleSheet.contains(fixed))
        QComboBox::setStyleSheet(styleSheet);
    else
        QComboBox::setStyleSheet(fixed + styleSheet);
}

void StdIconDropdown::onToggled(bool)
{
    setStyleSheet(styleSheet());
}

void StdIconDropdown::setIcon(QPixmap pixmap)
{
    m_iconLabel->setPixmap(pixmap);
    m_iconLabel->show();
}

void StdIconDropdown::setTailIcon(QPixmap pixmap)
{
    m_arrowLabel->setPixmap(pixmap);
}

void StdIconDropdown::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    // A resize may arrive before the constructor has made the layout and labels.
    if (!m_layout)
        return;
    m_height = height();
    m_layout->setContentsMargins(m_height / 2, 0, m_height / 2, 0);
    m_iconLabel->setFixedSize(2 * m_height / 3, 2 * m_height / 3);
    m_arrowLabel->setFixedSize(8, 5);
    setStyleSheet(styleSheet());
}

void StdIconDropdown::mousePressEvent(QMouseEvent* event)
{
    // The flag and arrow change before the base class gets the press, since its handling is what
    // opens the list.
    if (m_popupOpen) {
        m_popupOpen = false;
        clearFocus();
    } else {
        m_popupOpen = true;
        m_arrowLabel->setPixmap(m_upArrow);
    }
    QComboBox::mousePressEvent(event);
}

void StdIconDropdown::hidePopup()
{
    // Arrow and flag are reset together, so the next press counts as opening again.
    m_arrowLabel->setPixmap(m_downArrow);
    m_popupOpen = false;
    QComboBox::hidePopup();
}

// The base class never gets the event, so scrolling over the box leaves the current item alone.
void StdIconDropdown::wheelEvent(QWheelEvent* event)
{
    // Kept accepted, so an enclosing scroll area does not move either.
    event->accept();
}

void StdIconDropdown::paintEvent(QPaintEvent*)
{
    // The frame is drawn first and the text over it; the labels, being child widgets, paint later
    // and end up on top.
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The leading icon comes from the icon label only.
    option.currentIcon = QIcon();
    option.iconSize = QSize();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void StdIconDropdown::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
}
