/*
 * Builds the hover strip from its form and hands out its two buttons, whose clicks the owner
 * connects.
 */
#include "bgremove/thumbnail_tools_wd.h"
#include "ui_thumbnail_tools_wd.h"

#include <QEvent>

Thumbnail_tools_wd::Thumbnail_tools_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::Thumbnail_tools_wd)
{
    ui->setupUi(this);
    // A plain QWidget subclass paints its style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    retranslateTips();
}

Thumbnail_tools_wd::~Thumbnail_tools_wd()
{
    delete ui;
}

QPushButton* Thumbnail_tools_wd::zoomfitButton() const
{
    return ui->zoomfit_btn;
}

QPushButton* Thumbnail_tools_wd::downloadButton() const
{
    return ui->download_btn;
}

void Thumbnail_tools_wd::retranslateTips()
{
    ui->zoomfit_btn->setToolTip(tr("Reset image size & position"));
}

void Thumbnail_tools_wd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The tip is set in code, so it is translated again after the form's own texts.
        retranslateTips();
    }
    QWidget::changeEvent(event);
}
