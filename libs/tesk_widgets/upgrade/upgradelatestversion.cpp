/*
 * Tells the user that nothing newer is offered and names the running version. The constructor
 * already takes that version from the manager, and setVersion() can replace it; both buttons close
 * the dialog.
 */
#include "upgradelatestversion.h"
#include "ui_upgradelatestversion.h"

#include "stdupgrademgr.h"
#include "upgradedialogsetup.h"

#include <QGraphicsDropShadowEffect>

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeLatestVersion)
{
    ui->setupUi(this);
    setModal(true);
    // A separate effect from the panel's shadow, since a widget holds one graphics effect and an
    // effect serves one widget.
    auto* shadow = new QGraphicsDropShadowEffect(ui->okBtn);
    shadow->setBlurRadius(16);
    // Alpha 50 of 255, about a fifth opaque.
    shadow->setColor(QColor(0, 76, 0, 50));
    shadow->setOffset(2, 4);
    ui->okBtn->setGraphicsEffect(shadow);
    connect(ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(StdUpgradeMgr::getInstance()->getClientCurrentVersion());
    upgrade_dialog::finishSetUp(this, ui->widget, {});
}

UpgradeLatestVersion::~UpgradeLatestVersion()
{
    delete ui;
}

void UpgradeLatestVersion::setVersion(QString version)
{
    ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}

void UpgradeLatestVersion::onCloseClicked()
{
    close();
}
