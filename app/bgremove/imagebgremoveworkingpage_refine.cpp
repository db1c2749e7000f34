// Refinement editing: brushes, segmentation, crop and cut part, compare and zoom.
#include "bgremove/imagebgremoveworkingpage.h"
#include "ui_imagebgremoveworkingpage.h"

void ImageBgRemoveWorkingPage::onEraseBtnClicked() {}
void ImageBgRemoveWorkingPage::onRestoreBtnClicked() {}
void ImageBgRemoveWorkingPage::onEditToolBtnClicked(EMTOOLBTN, bool) {}
void ImageBgRemoveWorkingPage::onEditManSwitchBtnClicked(bool) {}
void ImageBgRemoveWorkingPage::onEditManSwitchBtnDisClicked() {}
void ImageBgRemoveWorkingPage::onEditBtnClicked(bool) {}
void ImageBgRemoveWorkingPage::onPenSizeChange(int) {}
void ImageBgRemoveWorkingPage::onPenSliderPressed() {}
void ImageBgRemoveWorkingPage::onPenSliderReleased() {}
void ImageBgRemoveWorkingPage::onHidePenTimeOut() {}
void ImageBgRemoveWorkingPage::onUndoMerge() {}
void ImageBgRemoveWorkingPage::onRedoMerge() {}
void ImageBgRemoveWorkingPage::onResetMerge() {}
void ImageBgRemoveWorkingPage::onMergeChanged() {}
void ImageBgRemoveWorkingPage::onClickedIndexItem(int, bool) {}
void ImageBgRemoveWorkingPage::onReplaceIndexItem(int, int) {}
void ImageBgRemoveWorkingPage::onMattingCropBtnClicked() {}
void ImageBgRemoveWorkingPage::onCropOK() {}
void ImageBgRemoveWorkingPage::onCropCancle() {}
void ImageBgRemoveWorkingPage::onReloadEditImg() {}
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

void ImageBgRemoveWorkingPage::resetIndexItems()
{
    m_indexStates.clear();
}

void ImageBgRemoveWorkingPage::leaveCropMode() {}
void ImageBgRemoveWorkingPage::applyCropInPlace() {}
void ImageBgRemoveWorkingPage::startCutPartProcessing() {}

void ImageBgRemoveWorkingPage::onScribbleImgProcessing() {}
void ImageBgRemoveWorkingPage::onFullSegmentationResult(int, int, QString, QString) {}
void ImageBgRemoveWorkingPage::onScribbleSegmentationResult(QString, QString) {}
