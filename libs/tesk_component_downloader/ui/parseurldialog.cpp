/*
 * Takes pasted addresses and turns them, with the chosen format, quality and subtitles, into one
 * DownloadRequest. The lists and the check box start from DownloaderConfig. Each text change runs
 * split_urls to decide whether the download button works. A click on it first writes the choices
 * back to DownloaderConfig, then hands the request to add_download_urls, whose result decides
 * whether the dialog closes.
 */
#include "ui/parseurldialog.h"
#include "ui_parseurldialog.h"

#include "engine/downloaderconfig.h"
#include "engine/downloadrequest.h"
#include "ui/downloadchoices.h"

#include "dialogs/messagedialog.h"
#include "theme/theme.h"
#include "theme/thememanager.h"

#include <QCoreApplication>

ParseUrlDialog::ParseUrlDialog(QWidget *parent)
    : DraggableDialog(parent), ui(new Ui::ParseUrlDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Brought to the front so that no sibling from the form covers the button.
    ui->btnClose->raise();

    connect(ui->btnClose, &QPushButton::clicked, this, &ParseUrlDialog::onCloseClicked);
    connect(ui->button_download, &QPushButton::clicked, this, &ParseUrlDialog::onDownloadClicked);
    connect(ui->textEdit_urls, &QTextEdit::textChanged, this, &ParseUrlDialog::onTextEditUrlsChanged);
    // The string form is resolved at run time: renaming the slot still compiles, but the
    // connection is then lost.
    connect(ui->combobox_mediaFormat, SIGNAL(currentIndexChanged(int)), this, SLOT(onComboBoxMediaFormatIndexChanged(int)));

    // No textChanged has come yet, so the state for an empty field is set by hand: no download, no
    // warning.
    ui->button_download->setEnabled(false);
    ui->widget_invalidUrl->hide();

    for (StdIconDropdown *box : {ui->combobox_mediaFormat, ui->combobox_videoQuality, ui->combobox_audioQuality}) {
        DownloadChoices::usePlainPopup(box, this);
        box->setStyleSheet(QString::fromLatin1(DownloadChoices::kListSheet));
    }
    DownloaderConfig *config = DownloaderConfig::Instance();
    DownloadChoices::fillFormats(ui->combobox_mediaFormat);
    DownloadChoices::select(ui->combobox_mediaFormat, config->getSettingsMediaFormat());
    DownloadChoices::fillVideoQualities(ui->combobox_videoQuality);
    DownloadChoices::select(ui->combobox_videoQuality, config->getSettingsVideoDownloadQuality());
    DownloadChoices::fillAudioQualities(ui->combobox_audioQuality);
    DownloadChoices::select(ui->combobox_audioQuality, config->getSettingsAudioDownloadQuality());
    ui->checkBox_subtitles->setChecked(config->isSettingsDownloadSubtitle());
    // Set here as well as in the slot, because selecting an entry that is already current changes
    // no index and sends no signal. With "mp3" stored, the audio list shows and the video list is
    // hidden.
    const bool audio = config->getSettingsMediaFormat() == QLatin1String("mp3");
    ui->combobox_videoQuality->setVisible(!audio);
    ui->combobox_audioQuality->setVisible(audio);

    const Theme *theme = ThemeManager::instance()->currentTheme();
    ui->checkBox_subtitles->setStyleSheet(QStringLiteral("QCheckBox::indicator:checked{ image: url(%1); }")
                                              .arg(theme->getThemeIconPath(QStringLiteral(":/image/checkbox_checked.png"))));
    // The arguments follow the placeholder numbers: %1 to %4 are the backgrounds and %5 to %8 the
    // text colours, both in the order normal, hover, pressed, disabled.
    ui->button_download->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %5; }\n"
                                                      "QPushButton:hover { background: %2; color: %6; }\n"
                                                      "QPushButton:pressed { background: %3; color: %7; }\n"
                                                      "QPushButton:disabled { background: %4; color: %8; }")
                                           .arg(theme->getMainButtonNormalColor(), theme->getMainButtonHoverColor(),
                                                theme->getMainButtonPressedColor(), theme->getMainButtonDisabledColor(),
                                                theme->getMainButtonNormalTextColor(), theme->getMainButtonHoverTextColor(),
                                                theme->getMainButtonPressedTextColor(),
                                                theme->getMainButtonDisabledTextColor()));
}

// Frees the struct of pointers; the widgets themselves are children of the dialog and go with it.
ParseUrlDialog::~ParseUrlDialog()
{
    delete ui;
}

void ParseUrlDialog::setUrlText(const QString &text)
{
    // Setting the text emits textChanged, so onTextEditUrlsChanged brings the button and the
    // warning up to date.
    ui->textEdit_urls->setPlainText(text.trimmed());
}

void ParseUrlDialog::onComboBoxMediaFormatIndexChanged(int index)
{
    // An entry without data reads as an empty string and so counts as video.
    const bool audio = ui->combobox_mediaFormat->itemData(index).toString() == QLatin1String("mp3");
    ui->combobox_videoQuality->setVisible(!audio);
    ui->combobox_audioQuality->setVisible(audio);
    // Handles pending events before the slot returns, so other slots may run inside this call.
    QCoreApplication::processEvents();
}

void ParseUrlDialog::onTextEditUrlsChanged()
{
    const QString text = ui->textEdit_urls->toPlainText();
    const bool any = !split_urls(text).isEmpty();
    ui->button_download->setEnabled(any);
    // Button and warning are opposites while there is text: if split_urls finds nothing in "abc",
    // the button is off and the warning shows.
    ui->widget_invalidUrl->setVisible(!any);
    if (!text.isEmpty()) {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #101417"));
    } else {
        ui->textEdit_urls->setStyleSheet(QStringLiteral("color: #787878"));
        // An empty field is no mistake, so this takes back the warning switched on above.
        ui->widget_invalidUrl->hide();
    }
}

void ParseUrlDialog::onDownloadClicked()
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    const QString format = ui->combobox_mediaFormat->currentData().toString();
    // Stored before the addresses are tried, so the choices are kept even if the dialog stays
    // open. Both qualities are written, the hidden list's too.
    config->setSettingsMediaFormat(format);
    config->setSettingsVideoDownloadQuality(ui->combobox_videoQuality->currentData().toInt());
    config->setSettingsAudioDownloadQuality(ui->combobox_audioQuality->currentData().toInt());
    config->setSettingsDownloadSubtitle(ui->checkBox_subtitles->isChecked());

    DownloadRequest request;
    request.urls = ui->textEdit_urls->toPlainText().trimmed();
    request.format = format;
    // The quality comes from the list that belongs to the format; the other one is hidden and does
    // not count.
    request.quality = format == QLatin1String("mp3") ? ui->combobox_audioQuality->currentData().toInt()
                                                     : ui->combobox_videoQuality->currentData().toInt();
    request.subtitleLanguage = ui->checkBox_subtitles->isChecked() ? QStringLiteral("en") : QString();
    // Only AddUrlsAdded closes the dialog; with the other results it stays open and the text can
    // be edited.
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

void ParseUrlDialog::onCloseClicked()
{
    // The settings are written in onDownloadClicked alone, so closing drops changed choices.
    reject();
}
