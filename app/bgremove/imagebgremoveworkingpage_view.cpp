// View controls: compare, zoom, the two boards kept together, the brush-size circle.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onPenSizeChange(int) {}
void ImageBgRemoveWorkingPage::onPenSliderPressed() {}
void ImageBgRemoveWorkingPage::onPenSliderReleased() {}
void ImageBgRemoveWorkingPage::onHidePenTimeOut() {}
void ImageBgRemoveWorkingPage::onCompareBtnClicked(bool) {}
void ImageBgRemoveWorkingPage::onZoomInBtnClicked() {}
void ImageBgRemoveWorkingPage::onZoomOutBtnClicked() {}
void ImageBgRemoveWorkingPage::onHandBtnClicked() {}
void ImageBgRemoveWorkingPage::onFullScreenBtnClicked() {}
void ImageBgRemoveWorkingPage::onZoomCountLblClicked() {}
void ImageBgRemoveWorkingPage::onImageBoardRateString(QString) {}
void ImageBgRemoveWorkingPage::onBoardWheel(qreal, QPointF) {}
void ImageBgRemoveWorkingPage::onHandScroll(QPointF, QPointF) {}
void ImageBgRemoveWorkingPage::onShiftHandScroll(int) {}
