/*
 * Shows application details in a form prepared by helpers from aboutdialog_setup.h. The setters
 * fill its labels, and the update button both signals and records the request before closing.
 */
#include "stdaboutdialog.h"
#include "ui_stdaboutdialog.h"

#include "aboutdialog_setup.h"

#include <QTimer>

StdAboutDialog::StdAboutDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::StdAboutDialog)
{
    // Must come first, because the connections below use the widgets it puts into ui.
    about_dialog_setup(this, ui, m_pMainFrame);
    // The form's measures are a floor; fit the translated texts once shown.
    QTimer::singleShot(0, this, [this]() { adjustSize(); });
    connect(ui->closeBtn, &QPushButton::clicked, this, &StdAboutDialog::onCloseClicked);
    connect(ui->checkUpdateBtn, &QPushButton::clicked, this, &StdAboutDialog::onCheckUpdateBtnClicked);
}

StdAboutDialog::~StdAboutDialog()
{
    delete ui;
}

void StdAboutDialog::setAppLogo(const QPixmap& logo) { ui->label_logo->setPixmap(logo); }
void StdAboutDialog::setAppName(const QString& name) { ui->label_2->setText(name); }
void StdAboutDialog::setAppVersion(const QString& version) { ui->label_5->setText(version); }
void StdAboutDialog::setUpgradeDate(const QString& date) { ui->labelDate->setText(date); }

void StdAboutDialog::onCloseClicked()
{
    close();
}

void StdAboutDialog::onCheckUpdateBtnClicked()
{
    // The signal goes out first, so directly connected receivers run while the dialog is still
    // open and m_bCheckUpdate is not yet set by this click.
    emit sCheckUpdate();
    m_bCheckUpdate = true;
    close();
}

void StdAboutDialog::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Keeps the button at a fixed distance from the right edge: width 600 and a button of 40 give
    // x 505.
    ui->closeBtn->move(width() - ui->closeBtn->width() - 55, 12);
}

void StdAboutDialog::changeEvent(QEvent* event)
{
    // An event the helper reports as handled does not reach the base class.
    if (!about_dialog_retranslate(event, this, ui))
        BaseDialog::changeEvent(event);
}
