/*
 * Shows an image watermark's opacity as a slider and a number. A user's move and a changed value
 * from setOpacity both pass through onSliderValueChanged, which updates the number and sends the
 * value out on two signals.
 */
#include "video/properties/imagepropertypage.h"
#include "ui_imagepropertypage.h"

#include <QCoreApplication>

ImagePropertyPage::ImagePropertyPage(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ImagePropertyPage)
{
    ui->setupUi(this);
    connect(ui->opacitySlider, &QSlider::valueChanged, this, &ImagePropertyPage::onSliderValueChanged);
}

ImagePropertyPage::~ImagePropertyPage()
{
    delete ui;
}

void ImagePropertyPage::setOpacity(int nOpacity)
{
    ui->opacityEdit->setText(QString::number(nOpacity));
    // QSlider emits valueChanged only for a real change, so loading the value already shown sends
    // nothing.
    ui->opacitySlider->setValue(nOpacity);
    // Re-applying the style sheet repaints the groove at once.
    ui->opacitySlider->setStyleSheet(ui->opacitySlider->styleSheet());
}

void ImagePropertyPage::onSliderValueChanged(int position)
{
    ui->opacityEdit->setText(QString::number(position));
    emit sOpacity(position);
    emit sChangeOpacity(position);
}

void ImagePropertyPage::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
