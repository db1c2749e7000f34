// Background, effects, size and export of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "analytics/ganalytics.h"
#include "board/controller/wbboardcontroller.h"

void ImageBgRemoveWorkingPage::onBgColorChange(QString) {}
void ImageBgRemoveWorkingPage::onItemClicked(QVariant) {}
void ImageBgRemoveWorkingPage::onPlainTxtItemClicked(QVariant) {}
void ImageBgRemoveWorkingPage::onAddBgBtnClicked() {}
void ImageBgRemoveWorkingPage::onChangeBgBtnClicked() {}

// The tabs show their panels; restoring the boards' saved edit state on the
// way is left to the background work.
void ImageBgRemoveWorkingPage::onChangeSizeBtnClicked()
{
    m_currentTab = 2;
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_tab_resize"));
    ui->toolStacked_wd->setCurrentWidget(ui->pageSize);
    ui->bg_size_wd->showPageForHomeType();
}

void ImageBgRemoveWorkingPage::onEffectBtnClicked()
{
    if (m_destBoard)
        m_destBoard->clearEffectSourceImage();
    m_currentTab = 1;
    GAnalytics::instance()->sendEvent(QStringLiteral("cutout_tab_background"));
    ui->toolStacked_wd->setCurrentWidget(ui->pageEffect);
}

void ImageBgRemoveWorkingPage::onEffectWdClicked(bool isCliked)
{
    if (!m_destBoard)
        return;
    Image_bg_effect_wd* panel = ui->bg_effect_wd;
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
    if (!otherOn)
        return own;
    return thisOn ? 15 : other;
}

} // namespace

void ImageBgRemoveWorkingPage::onEffectWdSharpenSoftenClicked(bool isClicked)
{
    if (!m_destBoard)
        return;
    if (isClicked) {
        m_destBoard->setUseSharpen(!m_destBoard->getUseSharpen());
        ui->bg_effect_wd->updateSharpenSoftenWd();
    }
    const Image_bg_effect_wd* panel = ui->bg_effect_wd;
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
    m_destBoard->startImageEffect(
        imageEffectCode(false, m_destBoard->getUseLighting(), m_destBoard->getUseSharpen()), panel->m_sharpen / 100.0f,
        panel->m_soften / 100.0f, panel->m_brightness / 100.0f, panel->m_contrast / 100.0f);
}

void ImageBgRemoveWorkingPage::onExportSizeChange(QSize size, bool, bool)
{
    if (!isSingleMode()) {
        // No spinner yet: nothing would hide it until the batch view answers.
        emit sBatchChangeSize(size);
        return;
    }
    for (WbBoardController* board : {m_srcBoard, m_destBoard}) {
        if (board)
            board->startChangeSize(size, true);
    }
}
void ImageBgRemoveWorkingPage::onExportBtnClicked() {}
void ImageBgRemoveWorkingPage::onExportComplete() {}
void ImageBgRemoveWorkingPage::onchangeExportState(int, bool, QString) {}
void ImageBgRemoveWorkingPage::onSaveRemoveBgFileSuccess(QString) {}

bool ImageBgRemoveWorkingPage::applyBgPhoto(QString, bool) { return false; }
void ImageBgRemoveWorkingPage::setBgPhoto(QString) {}
