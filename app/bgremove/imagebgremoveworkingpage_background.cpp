// Background, effects, size and export of the working page.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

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
void ImageBgRemoveWorkingPage::onExportBtnClicked() {}
void ImageBgRemoveWorkingPage::onExportComplete() {}
void ImageBgRemoveWorkingPage::onchangeExportState(int, bool, QString) {}
void ImageBgRemoveWorkingPage::onSaveRemoveBgFileSuccess(QString) {}

bool ImageBgRemoveWorkingPage::applyBgPhoto(QString, bool) { return false; }
void ImageBgRemoveWorkingPage::setBgPhoto(QString) {}
