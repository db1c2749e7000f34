// Background, effects and output size of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "analytics/ganalytics.h"
#include "backends/downloadtask.h"
#include "backends/photodata.h"
#include "backends/removebg.h"
#include "board/controller/wbboardcontroller.h"
#include "board/items/wbgraphicspixmapitem.h"
#include "board/scene/wbgraphicsscene.h"
#include "board/tools/wbdrawingcontroller.h"
#include "media/image_utils.h"
#include "shell/settings/imagesetting.h"
#include "shell/settings/storagepath.h"
#include "start_folder.h"
#include "utils.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace {
// Inclusive limit for each side: a photo 9999 px wide passes, one of 10000 px is refused. The
// refusal message prints the same number.
constexpr int kMaxBgPhotoSide = 9999;
// Stands in the place of a colour value and asks onBgColorChange to open the picker.
const char* const kCustomColor = "#custom";

QString bgPhotoFilter()
{
    return ImageBgRemoveWorkingPage::tr("Image Files")
           + QStringLiteral("(*.jpg *.jpeg *.png *.bmp *.webp *.tif *.tiff *.heic *.psd *.raw *.svg )");
}
} // namespace

ImageBgRemoveWorkingPage::ColorPicker& ImageBgRemoveWorkingPage::colorPicker()
{
    // Empty until setColorPicker stores a function in it through the returned reference. While it
    // is empty, onBgColorChange falls back to QColorDialog.
    static ColorPicker picker;
    return picker;
}

void ImageBgRemoveWorkingPage::setColorPicker(ColorPicker picker)
{
    colorPicker() = std::move(picker);
}

// What the Background, Effect and Resize tabs share: the boards come back
// from the Cutout tab's state, the selector tool, no overlays.
void ImageBgRemoveWorkingPage::showBackgroundSide(int tab, const QString& event, QWidget* panel)
{
    if (isSingleMode()) {
        if (m_destBoard && m_destBoard->mainItem())
            m_destBoard->mainItem()->show();
        m_tipLabel->hide();
    }
    // Before the restore: the boards read the open tab.
    m_currentTab = tab;
    GAnalytics::instance()->sendEvent(event);
    for (WbBoardController* board : {m_destBoard, m_srcBoard}) {
        if (board)
            board->restoreEditState();
    }
    WbDrawingController::instance()->setStylusTool(WbDrawingController::Selector);
    ui->toolStacked_wd->setCurrentWidget(panel);
    // The result board is locked only for the GenerateBackground home type, while the source board
    // is locked on all of these tabs.
    if (m_destBoard)
        m_destBoard->setItemLocked(homeType() == RemoveBg::GenerateBackground);
    if (m_srcBoard)
        m_srcBoard->setItemLocked(true);
    ui->board_wd->setFocus();
    if (m_srcBoard && m_srcBoard->activeScene())
        m_srcBoard->activeScene()->removeIndexItems();
    for (WbBoardController* board : {m_destBoard, m_srcBoard}) {
        if (board && board->activeScene())
            board->activeScene()->removeOverlayItems();
    }
    onCompareBtnClicked(false);
}

void ImageBgRemoveWorkingPage::onChangeBgBtnClicked()
{
    // Both panels count as tab 1, so code that reads m_currentTab cannot tell them apart; it has
    // to ask homeType() as well.
    QWidget* panel = homeType() == RemoveBg::GenerateBackground ? ui->pageRepalceBg : ui->pageColor;
    showBackgroundSide(1, QStringLiteral("cutout_tab_background"), panel);
}

void ImageBgRemoveWorkingPage::onChangeSizeBtnClicked()
{
    showBackgroundSide(2, QStringLiteral("cutout_tab_resize"), ui->pageSize);
    ui->bg_size_wd->showPageForHomeType();
}

void ImageBgRemoveWorkingPage::onEffectBtnClicked()
{
    if (m_destBoard)
        m_destBoard->clearEffectSourceImage();
    showBackgroundSide(1, QStringLiteral("cutout_tab_background"), ui->pageEffect);
}

void ImageBgRemoveWorkingPage::onBgColorChange(QString color)
{
    // Remembered in a flag because color is overwritten with the chosen value below, and the kind
    // and the event still depend on where it came from.
    const bool custom = color == QLatin1String(kCustomColor);
    if (custom) {
        const QString title = tr("Select color");
        const QColor chosen = colorPicker()
                                  ? colorPicker()(this, m_customColor, title)
                                  : QColorDialog::getColor(m_customColor, this, title, QColorDialog::ShowAlphaChannel);
        // Cancelling leaves before any state changes, so the present background and a photo
        // download still on its way both stay in force.
        if (!chosen.isValid())
            return;
        // "#rrggbb": the alpha is dropped.
        color = chosen.name();
    }
    // 1 is a ready colour, 2 a colour from the picker; applyBgPhoto sets 3 for a photo.
    m_bgKind = custom ? 2 : 1;
    // Makes a photo download that is still running count as outdated in onBgPhotoDownloaded, so it
    // cannot replace the colour when it arrives.
    m_pendingPhotoUrl.clear();
    if (!isSingleMode()) {
        GAnalytics::instance()->sendEvent(custom ? QStringLiteral("batch_cutout_BG_color_custom")
                                                 : QStringLiteral("batch_cutout_BG_color"));
        emit sBatchChangeColor(color);
        return;
    }
    if (!m_destBoard)
        return;
    // These three flags are the counterpart of setBgPhoto, which sets all of them to false for a
    // photo.
    m_destBoard->setColourChosen(true);
    m_destBoard->setColourBackground(true);
    m_destBoard->setShowBgItem(true);
    m_destBoard->addBgColor(color);
}

void ImageBgRemoveWorkingPage::onAddBgBtnClicked()
{
    const QString folder =
        start_folder(ImageSetting::instance()->getOpenBgDir(), StoragePath::instance()->moviesPath());
    const QString caption = tr("Open file");
    // A cancelled choice gives an empty path in both branches, since value(0) of an empty list is
    // an empty string. applyBgPhoto then returns false without a message.
    const QString path = filePicker()
                             ? filePicker()(this, caption, folder, bgPhotoFilter(), false).value(0)
                             : QFileDialog::getOpenFileName(this, caption, folder, bgPhotoFilter());
    if (!applyBgPhoto(path, true))
        return;
    // Done only once the file is accepted: after a cancelled or refused choice, an earlier
    // download is still wanted.
    m_pendingPhotoUrl.clear();
    // Needed for batch mode, where applyBgPhoto only emits a signal; in single mode setBgPhoto has
    // already shown the overlay.
    showLoading(false, 0, false, QString());
    ui->bg_change_wd->clearPhotoSelection();
}

void ImageBgRemoveWorkingPage::onItemClicked(QVariant var)
{
    // Gives null when the variant holds another type, and the click is then ignored.
    const PhotoData* record = var.value<PhotoData*>();
    if (!record)
        return;
    showLoading(false, 0, false, QString());
    if (record->local) {
        m_pendingPhotoUrl.clear();
        // applyBgPhoto hides the overlay itself when it refuses a file, but not for an empty path.
        // This call covers that case.
        if (!applyBgPhoto(record->localFile, false))
            hideLoading();
        return;
    }
    // The last click wins: if photo A is clicked and then B, the field holds B's address and A's
    // file is dropped on arrival.
    m_pendingPhotoUrl = record->url;
    auto* task = new DownloadTask(record->url);
    // Connected before the start, because the pool may finish the task at once. The queued
    // connection runs the slot in the page's own thread.
    connect(task, &DownloadTask::taskCompleted, this, &ImageBgRemoveWorkingPage::onBgPhotoDownloaded,
            Qt::QueuedConnection);
    m_threadPool.start(task);
}

void ImageBgRemoveWorkingPage::onBgPhotoDownloaded(QString url, QString fileName)
{
    // A later choice replaced this photo while it was on its way.
    if (url != m_pendingPhotoUrl)
        return;
    // If the same photo was clicked twice, its second download now finds no match and is not
    // applied again.
    m_pendingPhotoUrl.clear();
    if (!applyBgPhoto(fileName, false))
        hideLoading();
}

void ImageBgRemoveWorkingPage::onPlainTxtItemClicked(QVariant var)
{
    const PhotoData* record = var.value<PhotoData*>();
    if (!record || !m_destBoard)
        return;
    m_pendingPhotoUrl.clear();
    // Set before setBgPhoto, which starts the load. This path goes straight to the result board,
    // without the file checks of applyBgPhoto.
    m_destBoard->setReplaceBackgroundPending(true);
    setBgPhoto(record->localFile);
}

// Returns true once the photo is accepted, not once it is visible: the board load or the batch
// work follows later. An empty path fails silently; other refusals hide the overlay and show a
// message.
bool ImageBgRemoveWorkingPage::applyBgPhoto(QString path, bool rememberFolder)
{
    if (path.isEmpty())
        return false;
    // A failed download leaves no file: the same answer as an empty one.
    if (QFileInfo(path).size() == 0) {
        hideLoading();
        toast(tr("Invalid file."));
        return false;
    }
    const QSize size = image_size(path);
    if (!size.isValid()) {
        // The board could not read it either; it would show nothing.
        hideLoading();
        toast(tr("Invalid file."));
        return false;
    }
    // A size of 0 x 50 is valid for QSize but empty, so it passes the check above and is caught
    // here.
    if (size.width() > kMaxBgPhotoSide || size.height() > kMaxBgPhotoSide || size.isEmpty()) {
        hideLoading();
        toast(tr("The image resolution is up to %1 x %2 px.").arg(kMaxBgPhotoSide).arg(kMaxBgPhotoSide));
        return false;
    }
    // Stored after the checks, so a refused file does not move the folder where the next dialog
    // opens.
    if (rememberFolder)
        ImageSetting::instance()->setOpenBgDir(file_dir(path));
    m_bgKind = 3;
    if (isSingleMode()) {
        setBgPhoto(path);
    } else {
        GAnalytics::instance()->sendEvent(QStringLiteral("batch_cutout_BG_photo"));
        emit sBatchChangeBg(path);
    }
    return true;
}

void ImageBgRemoveWorkingPage::setBgPhoto(QString path)
{
    if (!m_destBoard)
        return;
    showLoading(false, 0, false, QString());
    // A later return from the Cutout tab keeps the photo, not an older colour.
    m_destBoard->setColourChosen(false);
    m_destBoard->setColourBackground(false);
    m_destBoard->setShowBgItem(false);
    m_destBoard->startLoadImage(path, false, LoadBackgroundTask, QSize(0, 0));
}

void ImageBgRemoveWorkingPage::onEffectWdClicked(bool isCliked)
{
    if (!m_destBoard)
        return;
    Image_bg_effect_wd* panel = ui->bg_effect_wd;
    // A click toggles the shadow. With false, the switch stays as it is and only the panel's
    // current values are sent again.
    if (isCliked) {
        const bool use = !m_destBoard->getUseShadow();
        panel->setShadowOpened(use);
        m_destBoard->setUseShadow(use);
    }
    m_destBoard->setShadowAlpha(panel->m_opacity);
    m_destBoard->setShadowBlur(panel->m_blur);
    m_destBoard->setShadowDistance(panel->m_distance);
    m_destBoard->setShadowAngle(panel->m_angle);
    m_destBoard->updateDropShadow();
}

namespace {

// Effect codes of the board: 3 sharpen and soften, 12 lighting, 15 both.
int imageEffectCode(bool sharpenSlot, bool thisOn, bool otherOn)
{
    const int own = sharpenSlot ? 3 : 12;
    const int other = sharpenSlot ? 12 : 3;
    // With the other effect off, the own code is returned without looking at thisOn.
    if (!otherOn)
        return own;
    // Example for the sharpen slot with lighting on: sharpen on gives 15, sharpen just switched
    // off gives 12, so lighting stays applied.
    return thisOn ? 15 : other;
}

} // namespace

void ImageBgRemoveWorkingPage::onEffectWdSharpenSoftenClicked(bool isClicked)
{
    if (!m_destBoard)
        return;
    // Toggled before the effect code is worked out, so that the code reflects the new state.
    if (isClicked) {
        m_destBoard->setUseSharpen(!m_destBoard->getUseSharpen());
        ui->bg_effect_wd->updateSharpenSoftenWd();
    }
    const Image_bg_effect_wd* panel = ui->bg_effect_wd;
    // All four strengths go along whichever effect changed, because code 15 covers both. A panel
    // value of 50 is passed as 0.5.
    m_destBoard->startImageEffect(
        imageEffectCode(true, m_destBoard->getUseSharpen(), m_destBoard->getUseLighting()), panel->m_sharpen / 100.0f,
        panel->m_soften / 100.0f, panel->m_brightness / 100.0f, panel->m_contrast / 100.0f);
}

void ImageBgRemoveWorkingPage::onEffectWdLightingClicked(bool isClicked)
{
    if (!m_destBoard)
        return;
    if (isClicked) {
        m_destBoard->setUseLighting(!m_destBoard->getUseLighting());
        ui->bg_effect_wd->updateLightingWd();
    }
    const Image_bg_effect_wd* panel = ui->bg_effect_wd;
    // The two flags are swapped compared with the sharpen handler, as lighting is the own effect
    // here: lighting on with sharpen off gives 12.
    m_destBoard->startImageEffect(
        imageEffectCode(false, m_destBoard->getUseLighting(), m_destBoard->getUseSharpen()), panel->m_sharpen / 100.0f,
        panel->m_soften / 100.0f, panel->m_brightness / 100.0f, panel->m_contrast / 100.0f);
}

void ImageBgRemoveWorkingPage::onExportSizeChange(QSize size, bool, bool)
{
    if (!isSingleMode()) {
        // The batch view's sFinishBatchBg hides it.
        showLoading(false, 0, false, QString());
        emit sBatchChangeSize(size);
        return;
    }
    // Source and result get the same size request, in contrast to colours and photos, which go to
    // the result board alone.
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (board)
            board->startChangeSize(size, true);
    }
}
