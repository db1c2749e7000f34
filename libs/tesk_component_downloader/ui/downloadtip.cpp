/*
 * Fills a toast with an icon and a text; placing, timing and hiding come from the base class.
 */
#include "ui/downloadtip.h"
#include "ui_downloadtip.h"

DownloadTip::DownloadTip(QWidget *parent)
    : DownloadToast(parent), ui(new Ui::DownloadTip)
{
    ui->setupUi(this);
    // Must follow setupUi, as the toast is placed by the size the form gives it.
    finishSetup();
    connect(ui->closeBtn, &QPushButton::clicked, this, &DownloadTip::onCloseClicked);
}

DownloadTip::~DownloadTip()
{
    delete ui;
}

void DownloadTip::setIcon(const QPixmap &pixmap)
{
    ui->icon->setPixmap(pixmap);
}

void DownloadTip::setTipText(const QString &text)
{
    ui->label_tipText->setText(text);
}

QString DownloadTip::tipText() const
{
    return ui->label_tipText->text();
}
