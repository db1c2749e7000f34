/*
 * Lets the user pick the format and folder of exported pictures and writes each choice straight to
 * ImageSetting. The combo box index is the stored format number. The path label follows the
 * location type: 1 shows the stored custom folder, 0 the source folder passed to setSourcePath().
 * m_shownFolder holds the folder the open button acts on and is empty while the label reads
 * "Source File". The window has no frame, so the mouse handlers move it.
 */
#include "shell/widgets/imagesettingdialog.h"

#include "ui_imagesettingdialog.h"

#include "shell/windows/detailwindow.h"
#include "shell/widgets/folderpicker.h"
#include "shell/settings/imagesetting.h"
#include "shell/widgets/settingsdialog_common.h"
#include "shell/widgets/shell_utils.h"

#include "dialogs/autoclosefloattip.h"
#include "dialogs/openresult.h"

#include <utils.h>

#include <QMouseEvent>
#include <QTimer>

ImageSettingDialog::ImageSettingDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ImageSettingDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    settings_dialog::use_plain_list(ui->fileFormatCombo);
    // Filled before the index signal is connected below, so building the list stores nothing.
    fillFormats();
    add_card_shadow(ui->frame);

    connect(ui->closeBtn, &QPushButton::clicked, this, &ImageSettingDialog::close);
    connect(ui->openBtn, &QPushButton::clicked, this, &ImageSettingDialog::onOpenBtnClicked);
    connect(ui->changeBtn, &QPushButton::clicked, this, &ImageSettingDialog::onChangeBtnClicked);
    connect(ui->fileFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImageSettingDialog::onFormatIndexChange);

    // Waits for the event loop, so what the creator sets right after construction counts in the
    // size. With this as context, the call is dropped if the dialog is deleted first.
    QTimer::singleShot(0, this, [this] {
        adjustSize();
        center_widget(this, DetailWindow::instance(), true);
    });
}

ImageSettingDialog::~ImageSettingDialog() { delete ui; }

void ImageSettingDialog::fillFormats()
{
    ui->fileFormatCombo->clear();
    // The order is the stored number, from 0 for PNG to 4 for TIFF, so moving an entry would
    // change what saved settings mean.
    ui->fileFormatCombo->addItems({tr("PNG (Bigger file size, transparency is saved)"),
                                   tr("JPG (Smaller file size, transparency is not saved)"),
                                   tr("SVG (No loss of quality, transparency is saved)"),
                                   tr("BMP (Transparency is not saved)"),
                                   tr("TIFF (Suitable for HD pictures, transparency is saved)")});
    const int stored = ImageSetting::instance()->getFormatType();
    // A stored number outside the list, such as 5 with five entries, selects PNG.
    ui->fileFormatCombo->setCurrentIndex(stored >= 0 && stored < ui->fileFormatCombo->count() ? stored : 0);
}

void ImageSettingDialog::initFormatList(QSize)
{
    // Refilling must not store the transient indexes.
    const QSignalBlocker blocker(ui->fileFormatCombo);
    fillFormats();
}

void ImageSettingDialog::setSourcePath(QString sourceFolder)
{
    ImageSetting* setting = ImageSetting::instance();
    const int locationType = setting->getLocationType();
    // Type 0 without a source file has no folder to name, so only that case gets the "Source File"
    // text.
    if (!sourceFolder.isEmpty() || locationType != 0) {
        m_sourceFolder = sourceFolder;
        showPath(locationType == 1 ? setting->getLocation() : sourceFolder);
    } else {
        m_sourceFolder.clear();
        m_shownFolder.clear();
        ui->pathLabel->setText(tr("Source File"));
    }
}

void ImageSettingDialog::showPath(QString folder)
{
    m_shownFolder = folder;
    settings_dialog::show_folder(ui->pathLabel, folder);
}

void ImageSettingDialog::onChangeBtnClicked()
{
    ImageSetting* setting = ImageSetting::instance();
    const QString chosen = pick_folder(this, tr("Change file location"), setting->getLocation());
    // Cancelling keeps whatever was chosen before.
    if (chosen.isEmpty())
        return;
    setting->setLocation(chosen);
    // From type 0, choosing the folder already shown keeps type 0; another folder switches to the
    // custom one.
    if (setting->getLocationType() == 0 && !settings_dialog::same_folder(chosen, m_shownFolder))
        setting->setLocationType(1);
    if (setting->getLocationType() == 1)
        showPath(setting->getLocation());
}

void ImageSettingDialog::onOpenBtnClicked()
{
    if (!m_shownFolder.isEmpty() && dir_exists(m_shownFolder))
        open_result::openFolder(m_shownFolder, this);
    else
        AutoCloseFloatTip::message(window(), tr("The specified path does not exist."), true, 2000);
}

void ImageSettingDialog::onFormatIndexChange(int index)
{
    // An emptied combo box reports index -1, which is no format.
    if (index >= 0)
        ImageSetting::instance()->setFormatType(index);
}

void ImageSettingDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The pointer's distance from the window's corner, kept for the whole drag: a press at
        // (310, 220) on a window at (300, 200) gives (10, 20), so a move to (350, 240) puts the
        // window at (340, 220).
        m_dragOffset = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void ImageSettingDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void ImageSettingDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void ImageSettingDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        initFormatList();
        // "Source File" is a translated text, so it is set again in the new language.
        if (m_shownFolder.isEmpty())
            setSourcePath(m_sourceFolder);
    }
    QDialog::changeEvent(event);
}
