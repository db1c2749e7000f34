/*
 * Shows a preset as a clickable tile. The owner fills in the labels and listens to sclicked.
 */
#include "cutout_panels/default_image_size_wd.h"
#include "ui_default_image_size_wd.h"

#include <QMouseEvent>
#include <QPixmap>

default_image_size_wd::default_image_size_wd(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::default_image_size_wd)
{
    ui->setupUi(this);
    // A subclassed QWidget paints its style-sheet background only when asked.
    setAttribute(Qt::WA_StyledBackground);
}

default_image_size_wd::~default_image_size_wd()
{
    delete ui;
}

void default_image_size_wd::setLogo(const QString& path)
{
    // An unreadable path gives a null pixmap and leaves the logo empty.
    ui->logo_lab->setPixmap(QPixmap(path));
}

void default_image_size_wd::setName(const QString& text)
{
    ui->name_lab->setText(text);
}

void default_image_size_wd::setSizeText(const QString& text)
{
    ui->size_lab->setText(text);
}

void default_image_size_wd::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the signal, so a slot may still restyle the tile. Nothing here removes the
    // highlight.
    setStyleSheet(QStringLiteral("background: #FFFFFF;border-radius: 4px;"));
    emit sclicked();
}
