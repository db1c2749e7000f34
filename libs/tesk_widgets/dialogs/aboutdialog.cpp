/*
 * Shows application details set by the caller and lets the user close the dialog or ask for an
 * update check, which is announced by a signal before the dialog closes.
 */
#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include "aboutdialog_setup.h"

AboutDialog::AboutDialog(QWidget* parent)
    : BaseDialog(parent, true)
    , ui(new Ui::AboutDialog)
{
    // Must come before the connects, which use the buttons it sets up.
    about_dialog_setup(this, ui, m_pMainFrame);
    connect(ui->closeBtn, &QPushButton::clicked, this, &AboutDialog::onCloseClicked);
    connect(ui->checkUpdateBtn, &QPushButton::clicked, this, &AboutDialog::onCheckUpdateBtnClicked);
}

AboutDialog::~AboutDialog()
{
    delete ui;
}

void AboutDialog::setAppLogo(const QPixmap& logo) { ui->label_logo->setPixmap(logo); }
void AboutDialog::setAppName(const QString& name) { ui->label_2->setText(name); }
void AboutDialog::setAppVersion(const QString& version) { ui->label_5->setText(version); }
void AboutDialog::setUpgradeDate(const QString& date) { ui->labelDate->setText(date); }

void AboutDialog::onCloseClicked()
{
    close();
}

void AboutDialog::onCheckUpdateBtnClicked()
{
    // Directly connected slots run before the flag is set and while the dialog is still open.
    emit sCheckUpdate();
    m_bCheckUpdate = true;
    close();
}

void AboutDialog::resizeEvent(QResizeEvent* event)
{
    BaseDialog::resizeEvent(event);
    // Keeps the button 55 pixels from the right edge: at width 600 a 24-pixel button goes to x =
    // 521.
    ui->closeBtn->move(width() - ui->closeBtn->width() - 55, 20);
}

void AboutDialog::changeEvent(QEvent* event)
{
    // The base class sees only events the helper did not handle.
    if (!about_dialog_retranslate(event, this, ui))
        BaseDialog::changeEvent(event);
}
