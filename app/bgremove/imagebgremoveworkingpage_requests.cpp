// Opening images, cut-out requests and their results, overlays, batch relay.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onOpenFile(QString, bool) {}
void ImageBgRemoveWorkingPage::onSelectFiles(QStringList) {}
void ImageBgRemoveWorkingPage::onAddFileClicked() {}
void ImageBgRemoveWorkingPage::onStartBtnClicked() {}
void ImageBgRemoveWorkingPage::onBatchAddImages(QStringList) {}
void ImageBgRemoveWorkingPage::onBatchCancle() {}
void ImageBgRemoveWorkingPage::onDoBatchRemoveBg(QString) {}
void ImageBgRemoveWorkingPage::onCompletedCount(int, int) {}
void ImageBgRemoveWorkingPage::onTotalCount(int) {}
void ImageBgRemoveWorkingPage::onBatchTryAgain(QString) {}
void ImageBgRemoveWorkingPage::onBatchAllComplete(int) {}
void ImageBgRemoveWorkingPage::onBatchCheckedNumber(int) {}
void ImageBgRemoveWorkingPage::onBatchReUpload() {}
void ImageBgRemoveWorkingPage::onAIWdClicked() {}
void ImageBgRemoveWorkingPage::onRemoveBgFileCancel() {}
void ImageBgRemoveWorkingPage::onRemoveBgFileBoost() {}
void ImageBgRemoveWorkingPage::onGetImageMattingResult(int, int, QString, QString) {}
void ImageBgRemoveWorkingPage::DecidingImageMattingResult(int, QString, QString, QString, int) {}
void ImageBgRemoveWorkingPage::onRemoveBtnClicked() {}
void ImageBgRemoveWorkingPage::onAddImageComplete(int) {}
void ImageBgRemoveWorkingPage::onhideLoading() {}
void ImageBgRemoveWorkingPage::onshowLoading(bool) {}
void ImageBgRemoveWorkingPage::showImageAndAdjustSize(bool) {}

bool ImageBgRemoveWorkingPage::abandonLocalRequest(QString) { return false; }
bool ImageBgRemoveWorkingPage::checkImportFile(QString, bool) { return false; }
bool ImageBgRemoveWorkingPage::openImageFile(QString, bool) { return false; }
void ImageBgRemoveWorkingPage::showPreparedResult(QString) {}
void ImageBgRemoveWorkingPage::startProcess(int) {}
bool ImageBgRemoveWorkingPage::rerunCutout() { return false; }
bool ImageBgRemoveWorkingPage::handleCropResult(bool, int, QString, QString, int) { return false; }
void ImageBgRemoveWorkingPage::showEmptyResult() {}
void ImageBgRemoveWorkingPage::sendTimeCostEvents() {}
bool ImageBgRemoveWorkingPage::checkSegmentationLimits(QString, int, bool, bool, bool) { return false; }
void ImageBgRemoveWorkingPage::showLoading(bool, int, bool, QString) {}
void ImageBgRemoveWorkingPage::hideLoading() {}
void ImageBgRemoveWorkingPage::layoutLoadingOverlays() {}
