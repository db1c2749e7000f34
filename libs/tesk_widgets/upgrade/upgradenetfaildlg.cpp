/*
 * Reports a visible check that failed; the engine opens it from onCheckFailed() after telling the
 * checking window to close. From here the user can open the manager's download page and fetch the
 * installer by hand.
 */
#include "upgradenetfaildlg.h"
#include "ui_upgradenetfaildlg.h"

#include "upgradedialogsetup.h"

#include <QKeyEvent>
#include <QPixmap>

UpgradeNetFailDlg::UpgradeNetFailDlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeNetFailDlg)
{
    ui->setupUi(this);
    setModal(true);
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/image/upgrade/icon_upgrade.png")));
    connect(ui->retryBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeNetFailDlg::onClickHereDownloadClicked);
    upgrade_dialog::finishSetUp(this, ui->widget, Qt::Popup);
}

UpgradeNetFailDlg::~UpgradeNetFailDlg()
{
    delete ui;
}

void UpgradeNetFailDlg::onRetryBtnClicked()
{
    close();
}

void UpgradeNetFailDlg::onClickHereDownloadClicked()
{
    // Leaves the dialog open, so the page can be opened again.
    upgrade_dialog::openDownloadPage();
}

void UpgradeNetFailDlg::onCloseClicked()
{
    close();
}

void UpgradeNetFailDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // swallowed: the dialog stays
        return;
    }
    // QDialog is not called for other keys either, so Enter does not press a default button
    // through it.
    event->ignore();
}
