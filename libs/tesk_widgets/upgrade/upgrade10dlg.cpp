/*
 * Offers an optional update: the engine fills in version and notes, then runs the dialog with
 * exec(). Accepting opens the download window and closes this one; the other two buttons just
 * close it.
 */
#include "upgrade10dlg.h"
#include "ui_upgrade10dlg.h"

#include "upgradedialogsetup.h"
#include "upgradeprogress10dlg.h"

#include <QPixmap>

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::Upgrade10Dlg)
{
    ui->setupUi(this);
    setModal(true);
    ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/image/upgrade/icon_upgrade.png")));
    upgrade_dialog::makeInert(ui->releaseNotesText);
    connect(ui->updateBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onUpdateClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &Upgrade10Dlg::onCloseClicked);
    upgrade_dialog::finishSetUp(this, ui->widget, {});
}

Upgrade10Dlg::~Upgrade10Dlg()
{
    delete ui;
}

void Upgrade10Dlg::setVersion(QString version)
{
    ui->versionText->setText(tr("A new version %1 is available.").arg(version));
}

void Upgrade10Dlg::setReleaseNotes(QString notes)
{
    ui->releaseNotesText->setHtml(notes);
}

void Upgrade10Dlg::onUpdateClicked()
{
    // Hiding ends the modal loop, but exec() returns to the engine only after this slot is done,
    // so the dialog still exists for the lines below.
    hide();
    // A window of its own, deleted when it is closed (see onCloseClicked).
    auto* download = new UpgradeProgress10Dlg;
    download->showMinimized();
    download->showNormal();
    download->raise();
    close();
}

void Upgrade10Dlg::onCloseClicked()
{
    close();
}
