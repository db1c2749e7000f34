#include "shell/home/homepagesecondbtn.h"

#include "ui_homepagesecondbtn.h"

#include <QMouseEvent>

HomePageSecondBtn::HomePageSecondBtn(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::HomePageSecondBtn)
{
    ui->setupUi(this);
}

HomePageSecondBtn::~HomePageSecondBtn()
{
    delete ui;
}

void HomePageSecondBtn::setTitle(const QString& text, const QString& sourceText)
{
    ui->titleLab->setText(text);
    m_sourceTitle = sourceText;
}

QString HomePageSecondBtn::title() const
{
    return ui->titleLab->text();
}

void HomePageSecondBtn::setPicture(const QString& path)
{
    ui->icoLab->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(path));
}

void HomePageSecondBtn::setButtonStyle(const QString& style)
{
    ui->pushButton->setStyleSheet(style);
    ui->pushButton->setCheckable(false);
    ui->pushButton->setChecked(false);
}

void HomePageSecondBtn::setFrameStyles(const QString& normal, const QString& hover)
{
    m_normalStyle = normal;
    m_hoverStyle = hover;
    ui->widget_all->setStyleSheet(normal);
}

QPushButton* HomePageSecondBtn::pushButton() const
{
    return ui->pushButton;
}

void HomePageSecondBtn::enterEvent(QEvent* event)
{
    ui->widget_all->setStyleSheet(m_hoverStyle);
    ui->pushButton->setCheckable(true);
    ui->pushButton->setChecked(true);
    QWidget::enterEvent(event);
}

void HomePageSecondBtn::leaveEvent(QEvent* event)
{
    ui->widget_all->setStyleSheet(m_normalStyle);
    // Unchecking first: a button that is no longer checkable keeps its state.
    ui->pushButton->setChecked(false);
    ui->pushButton->setCheckable(false);
    QWidget::leaveEvent(event);
}

void HomePageSecondBtn::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        ui->pushButton->click();
    QWidget::mouseReleaseEvent(event);
}
