/*
 * Lets the user choose the export format and whether results go beside the source or into a custom
 * folder. The two radio-like icon buttons drive everything: clicking a row only checks its button,
 * and the toggled slot then stores the location type and shows the matching folder. The shown
 * folder is also what the open button opens. The kind decides which of two stored custom folders
 * is read and written, through kindFolder and onChangeBtnClicked.
 */
#include "shell/widgets/video_setting_dialog.h"

#include "ui_video_setting_dialog.h"

#include "shell/widgets/folderpicker.h"
#include "shell/widgets/settingsdialog_common.h"
#include "shell/widgets/shell_utils.h"
#include "shell/settings/videosetting.h"

#include "dialogs/autoclosefloattip.h"
#include "dialogs/openresult.h"

#include <utils.h>

#include <QButtonGroup>
#include <QMouseEvent>

video_setting_dialog::video_setting_dialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::video_setting_dialog)
    , m_group(new QButtonGroup(this))
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Lets the shadow around the frame blend with whatever lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);

    m_group->setExclusive(true);
    m_group->addButton(ui->sourceIconBtn);
    m_group->addButton(ui->customIconBtn);

    settings_dialog::use_plain_list(ui->fileFormatCombo);
    fillFormats();
    add_card_shadow(ui->frame);

    connect(ui->sourceBtn, &StdWidget::sClicked, this, &video_setting_dialog::onSourceBtnClicked);
    connect(ui->customBtn, &StdWidget::sClicked, this, &video_setting_dialog::onCustomBtnClicked);
    connect(ui->sourceIconBtn, &QPushButton::toggled, this, &video_setting_dialog::onSourceIconBtnToggled);
    connect(ui->customIconBtn, &QPushButton::toggled, this, &video_setting_dialog::onCustomIconBtnToggled);
    connect(ui->openBtn, &QPushButton::clicked, this, &video_setting_dialog::onOpenBtnClicked);
    connect(ui->changeBtn, &QPushButton::clicked, this, &video_setting_dialog::onChangeBtnClicked);
    connect(ui->fileFormatCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &video_setting_dialog::onFormatIndexChange);
    connect(ui->closeBtn, &QPushButton::clicked, this, &video_setting_dialog::onCloseBtnClicked);

    // The slots are connected by now, so checking a button also runs its toggled slot, which shows
    // a path and stores the same type again.
    if (VideoSetting::instance()->getLocationType() == 1) {
        ui->customIconBtn->setChecked(true);
    } else {
        ui->sourceIconBtn->setChecked(true);
        // setChecked emits nothing on a button that is already checked, so the change button is
        // hidden here as well.
        ui->changeBtn->hide();
    }
}

video_setting_dialog::~video_setting_dialog() { delete ui; }

void video_setting_dialog::fillFormats()
{
    // Refilling must not reach onFormatIndexChange. With format 1 stored, adding items to the
    // emptied list selects row 0, which would be stored as the format before the last line reads
    // it back.
    const QSignalBlocker blocker(ui->fileFormatCombo);
    ui->fileFormatCombo->clear();
    ui->fileFormatCombo->addItems({tr("MP4 (High-definition video)"), tr("MOV (Best for Apple devices)")});
    // The row number doubles as the stored format: 0 for MP4, 1 for MOV. Any other stored value
    // selects MP4.
    ui->fileFormatCombo->setCurrentIndex(VideoSetting::instance()->getFormatType() == 1 ? 1 : 0);
}

// Only records the kind and leaves the shown path as it is. Call it before setSourcePath, which
// picks the custom folder by kind.
void video_setting_dialog::setSettingType(int kind) { m_kind = kind; }

QString video_setting_dialog::kindFolder() const
{
    VideoSetting* setting = VideoSetting::instance();
    return m_kind == 1 ? setting->getAddVideoLocation() : setting->getLocation();
}

void video_setting_dialog::setSourcePath(QString sourceFolder)
{
    // Remembered even while the custom folder is shown, for a later switch back to the source.
    m_sourceFolder = sourceFolder;
    showPath(VideoSetting::instance()->getLocationType() == 1 ? kindFolder() : sourceFolder);
}

void video_setting_dialog::showPath(QString folder)
{
    m_shownFolder = folder;
    settings_dialog::show_folder(ui->pathLabel, folder);
}

void video_setting_dialog::onSourceBtnClicked() { ui->sourceIconBtn->setChecked(true); }
void video_setting_dialog::onCustomBtnClicked() { ui->customIconBtn->setChecked(true); }

void video_setting_dialog::onSourceIconBtnToggled(bool flag)
{
    if (flag) {
        VideoSetting::instance()->setLocationType(0);
        showPath(m_sourceFolder);
        ui->changeBtn->hide();
    } else {
        // The exclusive group unchecks this button when the custom one is checked, and only a
        // custom folder can be changed.
        ui->changeBtn->show();
    }
}

void video_setting_dialog::onCustomIconBtnToggled(bool flag)
{
    if (!flag)
        return;
    VideoSetting::instance()->setLocationType(1);
    showPath(kindFolder());
}

void video_setting_dialog::onChangeBtnClicked()
{
    VideoSetting* setting = VideoSetting::instance();
    const QString chosen = pick_folder(this, tr("Change file location"), kindFolder());
    // An empty result means that no folder was picked, and the stored one stays.
    if (!chosen.isEmpty()) {
        if (m_kind == 1)
            setting->setAddVideoLocation(chosen);
        else
            setting->setLocation(chosen);
    }
    // In source mode the new custom folder is stored but the source path stays on display.
    if (setting->getLocationType() == 1)
        showPath(kindFolder());
}

void video_setting_dialog::onOpenBtnClicked()
{
    // The folder may have been removed since it was stored, so it is checked at each click.
    if (!m_shownFolder.isEmpty() && dir_exists(m_shownFolder))
        open_result::openFolder(m_shownFolder, this);
    else
        AutoCloseFloatTip::message2(this, tr("The specified path does not exist."), true, 2000);
}

void video_setting_dialog::onFormatIndexChange(int index)
{
    // A combo box reports -1 when it has no current row, which is no format to store.
    if (index >= 0)
        VideoSetting::instance()->setFormatType(index);
}

void video_setting_dialog::onCloseBtnClicked() { close(); }

void video_setting_dialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // Where the cursor sits inside the window. Pressed at (500,300) with the window at
        // (400,200), this is (100,100); a move to (520,330) then puts the window at (420,230).
        m_dragOffset = event->globalPos() - pos();
    }
    QDialog::mousePressEvent(event);
}

void video_setting_dialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void video_setting_dialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void video_setting_dialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        // The format names are translated while the list is filled, so a new language needs a
        // refill; the selection is taken from the settings again.
        fillFormats();
    }
    QDialog::changeEvent(event);
}
