/*
 * Shows a short hint that closes itself when the focus leaves it. The hint's wording depends on
 * the supported site type and is set again after each language change.
 */
#include "ui/pastetips.h"
#include "ui_pastetips.h"

#include "engine/downloadersetting.h"

#include <QCoreApplication>
#include <QEvent>

PasteTips::PasteTips(QWidget *parent)
    : BaseDialog(parent, true), ui(new Ui::PasteTips)
{
    showCaption(false);
    // The form is built inside m_pMainFrame, not in the dialog itself, so retranslateUi needs the
    // same frame.
    ui->setupUi(m_pMainFrame);
    useFrameSize();
    setBorderRadius(5);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    applyModeText();
    // Without the focus there would be no focusOutEvent to close the hint.
    setFocus();
}

PasteTips::~PasteTips()
{
    delete ui;
}

QString PasteTips::hintText() const
{
    return ui->label_2->text();
}

void PasteTips::applyModeText()
{
    if (DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::SingleSite)
        ui->label_2->setText(tr("Copy a TikTok link, and then click \"Paste Link\" to download."));
}

void PasteTips::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(m_pMainFrame);
        // retranslateUi has just put the form's own text back, so the single-site wording must
        // follow it.
        applyModeText();
    }
    BaseDialog::changeEvent(event);
}

void PasteTips::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    close();
}
