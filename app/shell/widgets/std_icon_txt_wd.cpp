/*
 * Shows a card whose look follows one checked flag. A left press flips the flag and emits
 * sclicked, which the constructor connects to onClick, and onClick puts the styles and icon of the
 * current state on the form. Hovering borrows the checked look without touching the flag, and
 * leaving calls onClick to bring the real state back.
 */
#include "shell/widgets/std_icon_txt_wd.h"
#include "ui_std_icon_txt_wd.h"

#include <QMouseEvent>
#include <QPixmap>

std_icon_txt_wd::std_icon_txt_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::std_icon_txt_wd)
{
    ui->setupUi(this);
    ui->icon_lab->setScaledContents(true);
    // Connected before an owner can connect, so the card already has its new look when an owner's
    // directly connected slot runs.
    connect(this, &std_icon_txt_wd::sclicked, this, &std_icon_txt_wd::onClick);
}

std_icon_txt_wd::~std_icon_txt_wd()
{
    delete ui;
}

void std_icon_txt_wd::setChecked(bool checked, bool notify)
{
    m_checked = checked;
    // Both branches end in onClick. Without notify it is called directly, and listeners to
    // sclicked hear nothing.
    if (notify)
        emit sclicked();
    else
        onClick();
}

void std_icon_txt_wd::setNormalStyle(const QString& style)
{
    m_normalStyle = style;
    ui->add_wd->setStyleSheet(style);
}

void std_icon_txt_wd::setCheckedStyle(const QString& style)
{
    m_checkedStyle = style;
}

void std_icon_txt_wd::setTextStyle(const QString& normal, const QString& checked)
{
    m_normalTextStyle = normal;
    m_checkedTextStyle = checked.isEmpty() ? normal : checked;
    ui->name_lab->setStyleSheet(normal);
}

void std_icon_txt_wd::setIcon(const QString& normal, const QString& checked)
{
    m_normalIcon = normal;
    m_checkedIcon = checked.isEmpty() ? normal : checked;
    const QPixmap pixmap(normal);
    // The label gets half the picture's pixel size and scales the picture into it: a 48x48 file is
    // shown at 24x24. The size comes from the normal icon alone, so a checked icon is fitted into
    // the same box.
    ui->icon_lab->setFixedSize(pixmap.width() / 2, pixmap.height() / 2);
    ui->icon_lab->setPixmap(pixmap);
}

void std_icon_txt_wd::showIcon(const QString& path)
{
    if (!path.isEmpty())
        ui->icon_lab->setPixmap(QPixmap(path));
}

void std_icon_txt_wd::setText(const QString& text)
{
    ui->name_lab->setText(text);
    update();
}

void std_icon_txt_wd::setWordWrap(bool wrap)
{
    ui->name_lab->setWordWrap(wrap);
}

void std_icon_txt_wd::setNameMargins(int left, int top, int right, int bottom)
{
    ui->name_lay->setContentsMargins(left, top, right, bottom);
}

void std_icon_txt_wd::setTextMargins(int left, int top, int right, int bottom)
{
    // This is the same layout that setNameMargins changes, so the later of the two calls wins.
    ui->name_lay->setContentsMargins(left, top, right, bottom);
}

void std_icon_txt_wd::onClick()
{
    const QString& background = m_checked ? m_checkedStyle : m_normalStyle;
    const QString& text = m_checked ? m_checkedTextStyle : m_normalTextStyle;
    // The icon goes with the background: when the state has no background sheet, neither is
    // changed.
    if (!background.isEmpty()) {
        ui->add_wd->setStyleSheet(background);
        showIcon(m_checked ? m_checkedIcon : m_normalIcon);
    }
    if (!text.isEmpty())
        ui->name_lab->setStyleSheet(text);
}

void std_icon_txt_wd::enterEvent(QEvent* event)
{
    // A preview of the checked look.
    if (!m_checkedStyle.isEmpty())
        ui->add_wd->setStyleSheet(m_checkedStyle);
    if (!m_checkedTextStyle.isEmpty())
        ui->name_lab->setStyleSheet(m_checkedTextStyle);
    showIcon(m_checkedIcon);
    QWidget::enterEvent(event);
}

void std_icon_txt_wd::leaveEvent(QEvent* event)
{
    onClick();
    QWidget::leaveEvent(event);
}

void std_icon_txt_wd::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // never passed on to the parent
    if (event->button() != Qt::LeftButton)
        return;
    // The press is swallowed without a signal, so a selected card can only be unchecked through
    // setChecked.
    if (m_bKeepChecked && m_checked)
        return;
    m_checked = !m_checked;
    emit sclicked();
}
