// Selective cut-out: crop in place or cut a part and send it again.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onMattingCropBtnClicked() {}
void ImageBgRemoveWorkingPage::onCropOK() {}
void ImageBgRemoveWorkingPage::onCropCancle() {}
void ImageBgRemoveWorkingPage::onReloadEditImg() {}
void ImageBgRemoveWorkingPage::leaveCropMode() {}
void ImageBgRemoveWorkingPage::applyCropInPlace() {}
void ImageBgRemoveWorkingPage::startCutPartProcessing() {}
