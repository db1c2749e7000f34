// Background, effects, size and export of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

#include "analytics/ganalytics.h"
#include "board/controller/wbboardcontroller.h"
#include "shell/settings/runningstate.h"

#include <QApplication>
#include <QTimer>

void ImageBgRemoveWorkingPage::onBgColorChange(QString) {}
void ImageBgRemoveWorkingPage::onItemClicked(QVariant) {}
void ImageBgRemoveWorkingPage::onPlainTxtItemClicked(QVariant) {}
void ImageBgRemoveWorkingPage::onAddBgBtnClicked() {}
void ImageBgRemoveWorkingPage::onChangeBgBtnClicked() {}
void ImageBgRemoveWorkingPage::onChangeSizeBtnClicked() {}
void ImageBgRemoveWorkingPage::onEffectBtnClicked() {}
void ImageBgRemoveWorkingPage::onEffectWdClicked(bool) {}
void ImageBgRemoveWorkingPage::onEffectWdSharpenSoftenClicked(bool) {}
void ImageBgRemoveWorkingPage::onEffectWdLightingClicked(bool) {}
void ImageBgRemoveWorkingPage::onExportSizeChange(QSize, bool, bool) {}
void ImageBgRemoveWorkingPage::onExportBtnClicked()
{
    // The single result's export comes with the result board's export panel.
    if (isSingleMode())
        return;
    GAnalytics* analytics = GAnalytics::instance();
    if (m_destBoard && m_destBoard->getUseShadow())
        analytics->sendEvent(QStringLiteral("cutout_edit_shadow"));
    if (m_bEraseUsed)
        analytics->sendEvent(QStringLiteral("cutout_edit_erase"));
    if (m_bRestoreUsed)
        analytics->sendEvent(QStringLiteral("cutout_edit_restore"));
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
    analytics->sendEvent(QStringLiteral("batch_cutout_export_all"));
    if (ui->complete_lab->text().toInt() > 1)
        showLoading(true, 4, true, QString());
    QTimer::singleShot(100, this, [this]() { emit sBatchExportImages(); });
}

void ImageBgRemoveWorkingPage::onExportComplete()
{
    RunningState* state = RunningState::instance();
    state->bgRemoveUnsaved = false;
    state->bgRemoveProcessing = false;
    hideLoading();
}
void ImageBgRemoveWorkingPage::onchangeExportState(int, bool, QString) {}
void ImageBgRemoveWorkingPage::onSaveRemoveBgFileSuccess(QString) {}

bool ImageBgRemoveWorkingPage::applyBgPhoto(QString, bool) { return false; }
void ImageBgRemoveWorkingPage::setBgPhoto(QString) {}
