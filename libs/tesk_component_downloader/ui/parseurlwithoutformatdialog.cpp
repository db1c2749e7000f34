/*
 * Takes pasted addresses and adds them as downloads with a fixed format, quality and subtitle
 * language, without reading or writing settings. Each text change runs filter_tiktok_urls, which
 * decides whether the button works and the warning shows. A click sends the text to
 * add_download_urls, and the dialog closes once the addresses are added.
 */
#include "ui/parseurlwithoutformatdialog.h"
#include "ui_parseurlwithoutformatdialog.h"

#include "engine/downloadrequest.h"

#include "dialogs/messagedialog.h"

ParseUrlWithoutFormatDialog::ParseUrlWithoutFormatDialog(QWidget *parent)
    : DraggableDialog(parent), ui(new Ui::ParseUrlWithoutFormatDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Start state of an empty field, set by hand because textChanged has not fired yet.
    ui->button_download->setEnabled(false);
    ui->btnClose->raise();
    ui->widget_invalidUrl->hide();
    connect(ui->btnClose, &QPushButton::clicked, this, &ParseUrlWithoutFormatDialog::onCloseClicked);
    connect(ui->button_download, &QPushButton::clicked, this, &ParseUrlWithoutFormatDialog::onDownloadClicked);
    connect(ui->textEdit_urls, &QTextEdit::textChanged, this, &ParseUrlWithoutFormatDialog::onTextEditUrlsChanged);
}

ParseUrlWithoutFormatDialog::~ParseUrlWithoutFormatDialog()
{
    delete ui;
}

void ParseUrlWithoutFormatDialog::setUrlText(const QString &text)
{
    // Emits textChanged, so the new text is checked at once.
    ui->textEdit_urls->setPlainText(text.trimmed());
}

void ParseUrlWithoutFormatDialog::onTextEditUrlsChanged()
{
    const QString text = ui->textEdit_urls->toPlainText();
    // Text in which the filter finds no address leaves the button off and shows the warning; an
    // empty field hides the warning again below.
    const bool any = !filter_tiktok_urls(text).isEmpty();
    ui->button_download->setEnabled(any);
    ui->widget_invalidUrl->setVisible(!any);
    if (!text.isEmpty()) {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #101417"));
    } else {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #787878"));
        ui->widget_invalidUrl->hide();
    }
}

void ParseUrlWithoutFormatDialog::onDownloadClicked()
{
    DownloadRequest request;
    // The request carries the whole trimmed text, not the filtered result from
    // onTextEditUrlsChanged.
    request.urls = ui->textEdit_urls->toPlainText().trimmed();
    request.quality = 8640;
    request.format = QStringLiteral("mp4");
    request.subtitleLanguage = QStringLiteral("en");
    switch (add_download_urls(request)) {
    case AddUrlsNoAddress:
        ui->widget_invalidUrl->show();
        break;
    case AddUrlsAlreadyDownloading:
        MessageDialog::information(QObject::tr("The video download from this link is in process. Please paste a new one."), this);
        break;
    case AddUrlsAdded:
        accept();
        break;
    default:
        break;
    }
}

void ParseUrlWithoutFormatDialog::onCloseClicked()
{
    reject();
}
