/*
 * Shows one e-mail address with a remove button and reports two actions by signal: a click on the
 * row asks for the address's details, a click on the button asks for its removal. Both signals
 * carry m_email, and the item itself neither removes nor hides anything.
 */
#include "emailitem.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

EmailItem::EmailItem(QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(this))
    , m_removeBtn(new QToolButton(this))
{
    m_removeBtn->setObjectName(QStringLiteral("removeEmailBtn"));
    m_removeBtn->setIcon(QIcon(QStringLiteral(":/image/userCenter/userCenter_close.png")));
    m_removeBtn->setStyleSheet(QStringLiteral("background-color:transparent;border:none;"));
    m_removeBtn->setIconSize(QSize(12, 12));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    // The stretch keeps the button at the far edge, however short the address is.
    layout->addStretch();
    layout->addWidget(m_removeBtn);
    setCursor(Qt::PointingHandCursor);
    connect(m_removeBtn, &QToolButton::clicked, this, &EmailItem::onRemoveEmail);
}

void EmailItem::setEmail(QString email)
{
    m_email = email;
    m_label->setText(email);
}

QString EmailItem::getEmail() const
{
    return m_label->text();
}

void EmailItem::onRemoveEmail()
{
    emit signalRemoveEmail(m_email);
}

void EmailItem::mousePressEvent(QMouseEvent* event)
{
    // A left press on the remove button is taken by the button and does not arrive here, so
    // removing does not also show the details.
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    QWidget::mousePressEvent(event);
}

void EmailItem::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        // Cleared before the signal, so the item is already reset while the connected slots run.
        m_pressed = false;
        emit signalShowEmailInfo(m_email);
    }
    QWidget::mouseReleaseEvent(event);
}
