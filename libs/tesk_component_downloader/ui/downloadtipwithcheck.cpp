/*
 * Fills a toast that has a check button beside its close button and reports a click on it by a
 * signal.
 */
#include "ui/downloadtipwithcheck.h"
#include "ui_downloadtipwithcheck.h"

DownloadTipWithCheck::DownloadTipWithCheck(QWidget *parent)
    : DownloadToast(parent), ui(new Ui::DownloadTipWithCheck)
{
    ui->setupUi(this);
    finishSetup();
    connect(ui->closeBtn, &QPushButton::clicked, this, &DownloadTipWithCheck::onCloseClicked);
    connect(ui->downloadtips_checkBtn, &QPushButton::clicked, this, &DownloadTipWithCheck::onCheckClicked);
}

DownloadTipWithCheck::~DownloadTipWithCheck()
{
    delete ui;
}

void DownloadTipWithCheck::setIcon(const QPixmap &pixmap)
{
    ui->icon->setPixmap(pixmap);
}

void DownloadTipWithCheck::setTipText(const QString &text)
{
    ui->label_tipText->setText(text);
}

QString DownloadTipWithCheck::tipText() const
{
    return ui->label_tipText->text();
}

// The toast opens nothing itself: it tells its listeners first and then hides. Directly connected
// slots run before the hide, so they must not delete it.
void DownloadTipWithCheck::onCheckClicked()
{
    emit sOpenDownloaded();
    hide();
}
