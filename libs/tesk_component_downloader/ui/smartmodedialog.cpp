/*
 * Edits the smart mode settings in DownloaderConfig. The constructor loads the stored values into
 * the controls; the slots then only enable the options or swap the quality lists. Nothing is
 * stored until Yes is clicked, and closing, Cancel or Escape leaves the settings as they were.
 */
#include "ui/smartmodedialog.h"
#include "ui_smartmodedialog.h"

#include "engine/downloaderconfig.h"
#include "ui/downloadchoices.h"

#include "theme/theme.h"
#include "theme/thememanager.h"

#include <QKeyEvent>

SmartModeDialog::SmartModeDialog(QWidget *parent)
    : DraggableDialog(parent), ui(new Ui::SmartModeDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(ui->btnClose, &QPushButton::clicked, this, &SmartModeDialog::onCancelClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &SmartModeDialog::onCancelClicked);
    connect(ui->btnYes, &QPushButton::clicked, this, &SmartModeDialog::onYesClicked);
    // Connected before the stored values are loaded, so both change slots can already run inside
    // the constructor.
    connect(ui->checkBox_enableSmartMode, &QCheckBox::stateChanged, this, &SmartModeDialog::onSmartModeChanged);
    // Looked up by name at run time, so a renamed slot still compiles but is no longer called.
    connect(ui->combobox_mediaFormat, SIGNAL(currentIndexChanged(int)), this, SLOT(onComboBoxMediaFormatIndexChanged(int)));

    DownloaderConfig *config = DownloaderConfig::Instance();
    ui->checkBox_enableSmartMode->setChecked(config->isSmartMode());
    DownloadChoices::fillFormats(ui->combobox_mediaFormat);
    DownloadChoices::select(ui->combobox_mediaFormat, config->getSmartModeMediaFormat());
    // Set directly, since no signal comes if the stored format is already the current entry. A
    // stored "mp3" shows the audio list and hides the video list.
    const bool audio = config->getSmartModeMediaFormat() == QLatin1String("mp3");
    ui->combobox_videoQuality->setVisible(!audio);
    ui->combobox_audioQuality->setVisible(audio);
    for (StdIconDropdown *box : {ui->combobox_mediaFormat, ui->combobox_videoQuality, ui->combobox_audioQuality,
                                 ui->combobox_subtitles}) {
        DownloadChoices::usePlainPopup(box, this);
        box->setStyleSheet(QString::fromLatin1(DownloadChoices::kListSheet));
    }
    DownloadChoices::fillVideoQualities(ui->combobox_videoQuality);
    DownloadChoices::select(ui->combobox_videoQuality, config->getSmartModeVideoQuality());
    DownloadChoices::fillAudioQualities(ui->combobox_audioQuality);
    DownloadChoices::select(ui->combobox_audioQuality, config->getSmartModeAudioQuality());
    // Each list is filled before its stored value is selected, as the value is looked for among
    // the entries.
    DownloadChoices::fillSubtitleLanguages(ui->combobox_subtitles);
    DownloadChoices::select(ui->combobox_subtitles, config->getSmartModeSubtitleLanguage());
    // An unchecked box that stays unchecked sends no stateChanged, so the options are set here for
    // that case.
    ui->widget_options->setEnabled(ui->checkBox_enableSmartMode->isChecked());
    ui->checkBox_enableSmartMode->setStyleSheet(
        QStringLiteral("QCheckBox::indicator:checked{ image: url(%1); }")
            .arg(ThemeManager::instance()->currentTheme()->getThemeIconPath(QStringLiteral(":/image/checkbox_checked.png"))));
}

SmartModeDialog::~SmartModeDialog()
{
    delete ui;
}

void SmartModeDialog::onSmartModeChanged(int)
{
    // Reads the box rather than the state argument. This changes only what can be edited; the
    // setting itself waits for onYesClicked.
    ui->widget_options->setEnabled(ui->checkBox_enableSmartMode->isChecked());
}

void SmartModeDialog::onComboBoxMediaFormatIndexChanged(int index)
{
    // Both quality lists stay filled and one is hidden, so a choice survives switching to "mp3"
    // and back.
    const bool audio = ui->combobox_mediaFormat->itemData(index).toString() == QLatin1String("mp3");
    ui->combobox_videoQuality->setVisible(!audio);
    ui->combobox_audioQuality->setVisible(audio);
}

void SmartModeDialog::onYesClicked()
{
    DownloaderConfig *config = DownloaderConfig::Instance();
    if (ui->checkBox_enableSmartMode->isChecked()) {
        config->setSmartMode(true);
        // Both qualities are stored, the hidden list's too, so each format keeps its own.
        config->setSmartModeMediaFormat(ui->combobox_mediaFormat->currentData().toString());
        config->setSmartModeVideoQuality(ui->combobox_videoQuality->currentData().toInt());
        config->setSmartModeAudioQuality(ui->combobox_audioQuality->currentData().toInt());
        config->setSmartModeSubtitleLanguage(ui->combobox_subtitles->currentData().toString());
    } else {
        // Only the switch is written: format, qualities and subtitle language keep their stored
        // values for when the mode is turned on again, and edits made to them here are dropped.
        config->setSmartMode(false);
    }
    accept();
}

void SmartModeDialog::onCancelClicked()
{
    reject();
}

// Escape goes to the standard dialog handling; Return and Enter stay swallowed.
void SmartModeDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // Calls QDialog directly, past DraggableDialog's handler. Escape ends in reject() there,
        // so nothing is stored.
        QDialog::keyPressEvent(event);
        return;
    }
    DraggableDialog::keyPressEvent(event);
}
