/*
 * Puts a yes/no exit question to the user and ends the program on a yes. The static ask builds the
 * dialog on the stack, fills in the program's name and blocks in a nested event loop until an
 * answer is given. The other two buttons only close the dialog, so the caller carries on as
 * before.
 */
#include "upgradeprogressforce10closedlg.h"
#include "ui_upgradeprogressforce10closedlg.h"

#include "stdupgrademgr.h"
#include "upgradedialogsetup.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>

UpgradeProgressForce10CloseDlg::UpgradeProgressForce10CloseDlg(QWidget* parent)
    : ugBaseDialog(parent)
    , ui(new Ui::UpgradeProgressForce10CloseDlg)
{
    ui->setupUi(this);
    setModal(true);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setColor(QColor(0, 76, 0, 50));
    shadow->setOffset(2, 4);
    ui->noBtn->setGraphicsEffect(shadow);
    connect(ui->okBtn, &QPushButton::clicked, this, &UpgradeProgressForce10CloseDlg::onCloseClicked);
    connect(ui->noBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::close);
    upgrade_dialog::finishSetUp(this, ui->widget, {});
}

UpgradeProgressForce10CloseDlg::~UpgradeProgressForce10CloseDlg()
{
    delete ui;
}

void UpgradeProgressForce10CloseDlg::setContentText(QString text)
{
    ui->labContent->setText(text);
}

void UpgradeProgressForce10CloseDlg::onCloseClicked()
{
    // This only tells the running event loops to end and then returns, so the dialog is still
    // closed afterwards.
    QCoreApplication::exit(0);
    close();
}

void UpgradeProgressForce10CloseDlg::ask(QWidget* asking, const QString& question)
{
    UpgradeProgressForce10CloseDlg dialog(asking);
    dialog.setContentText(question.arg(StdUpgradeMgr::getInstance()->getClientSingleAppName()));
    dialog.exec();
}
