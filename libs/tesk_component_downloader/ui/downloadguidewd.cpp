/*
 * Shows the copy and paste steps and passes a click on them to the shared data manager as its
 * paste signal, so this widget needs no pointer to the page that does the pasting. The texts of
 * the form stay in place unless all sites are supported; in that case code replaces them, at
 * construction and after each language change.
 */
#include "ui/downloadguidewd.h"
#include "ui_downloadguidewd.h"

#include "engine/downloaderdatamanage.h"
#include "engine/downloadersetting.h"

#include <QCoreApplication>
#include <QEvent>

DownloadGuideWd::DownloadGuideWd(QWidget *parent)
    : QWidget(parent), ui(new Ui::DownloadGuideWd)
{
    ui->setupUi(this);
    DownloaderDataManage *manage = DownloaderDataManage::Instance();
    connect(ui->widget_guide, &StdWidget::sClicked, manage, &DownloaderDataManage::sPasteLinkClicked);
    connect(ui->label_step, &StdLabel::sClicked, manage, &DownloaderDataManage::sPasteLinkClicked);
    if (isAllSites()) {
        ui->label_icon->setPixmap(QPixmap(QStringLiteral(":/image/download@2x.png")));
        ui->widget_guide->setStyleSheet(
            QStringLiteral("QWidget#widget_guide { background: rgb(247,249,252); border: none; border-radius: 4px; }"
                           "QWidget#widget_guide:hover { border: 1px solid #BD7DFF; }"));
        applyAllSitesTexts();
    }
    // label_step shows both steps in one text. The two single labels stay hidden, and the first
    // serves as the source for that text.
    ui->label_step2->hide();
    ui->label_step1->hide();
}

DownloadGuideWd::~DownloadGuideWd()
{
    delete ui;
}

bool DownloadGuideWd::isAllSites() const
{
    return DownloaderSetting::Instance()->getSupportedDownloadUrlType() == DownloaderSetting::AllSupportedSites;
}

void DownloadGuideWd::applyAllSitesTexts()
{
    // label_step1 has to be filled before label_step is put together, because its text is read
    // back from the label further down.
    ui->label_title->setText(tr("Download mp4/mp3"));
    ui->label_step1->setText(tr("Step 1: Copy the link from the audio or video."));
    const QString step2 = tr("<html><head/><body><p>Step 2: Click <b>+ Paste Link </b> to download from website.</p></body></html>");
    ui->label_step2->setText(step2);
    // The visible step text follows the mode, so all-sites users are not told about one site only.
    ui->label_step->setText(QStringLiteral("<html><head/><body style=\"width:420px\"><p style=\"margin:0px;\">%1</p>"
                                           "<p style=\"margin-top:20px;\">%2</p></body></html>")
                                .arg(ui->label_step1->text(), tr("Step 2: Click <b>+ Paste Link </b> to download from website.")));
}

void DownloadGuideWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi writes the form's own texts back, so the all-sites texts have to be
        // applied after it.
        ui->retranslateUi(this);
        if (isAllSites())
            applyAllSitesTexts();
    }
    QWidget::changeEvent(event);
}
